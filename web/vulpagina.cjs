// Fills the exercise screen in at build time, so that it shows before any script has run: the
// captions and labels from the core's text table (the WebAssembly module itself, run in Node), the
// places of the controls from their twips as style rules, and the texts as a data block that the
// page reads before the core has loaded.
//
// node web/vulpagina.cjs <tuinzin.js> <index.html in> <stijl.css in> <folder out>

const fs = require("node:fs");
const path = require("node:path");

const [kernJs, htmlIn, cssIn, uit] = process.argv.slice(2);
const TWIPS_PER_PIXEL = 15;

const html = (s) => s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");

(async () => {
  const wasmBinary = fs.readFileSync(path.join(path.dirname(kernJs), "tuinzin.wasm"));
  const kern = await require(path.resolve(kernJs))({ wasmBinary });
  const teksten = { ...kern.teksten(), ...kern.zinnenTeksten() };
  const tekst = (naam) => {
    if (typeof teksten[naam] !== "string") throw new Error(`no text ${naam} in the core`);
    return teksten[naam];
  };
  let pagina = fs.readFileSync(htmlIn, "utf8");
  // The controls as the core shows them after its reset: which show and which respond.
  let stand = null;
  const view = new Proxy({}, { get: (_, naam) => ({
    toonStand: (s) => { stand = s; },
    instellingen: () => ({ lengte: 2, aantalOefeningen: 10, geluid: true, uitlegBijFout: true, oefenMoeilijk: false }),
    naam: () => teksten.kStandaardNaam,
  })[naam] ?? (() => {}) });
  new kern.Spel(view).opnieuw();
  if (!stand) throw new Error("the core showed no state after its reset");
  for (const [id, t] of Object.entries(stand.besturingen)) {
    pagina = pagina.replace(new RegExp(`<(\\w+) id="${id}"`), (open, tag) =>
      `${open}${t.zichtbaar ? "" : " hidden"}${t.actief || !["button", "input"].includes(tag) ? "" : " disabled"}`);
  }
  // <x ... data-tekst="kNaam" ...></x>: the text goes between the tags.
  pagina = pagina.replace(/(<(\w+)\b[^>]*\bdata-tekst="(\w+)"[^>]*>)(<\/\2>)/g,
    (_, open, _tag, naam, sluit) => `${open}${html(tekst(naam))}${sluit}`);
  // data-tekst-label="kNaam": the name a screen reader says and the tip.
  pagina = pagina.replace(/\bdata-tekst-label="(\w+)"/g,
    (heel, naam) => `${heel} aria-label="${html(tekst(naam))}" title="${html(tekst(naam))}"`);
  const json = JSON.stringify(teksten).replace(/</g, "\\u003c");
  pagina = pagina.replace("<!--TEKSTEN-->", `<script type="application/json" id="teksten">${json}</script>`);
  if (!pagina.includes('id="teksten"')) throw new Error("index.html has no <!--TEKSTEN--> place");

  let stijl = fs.readFileSync(cssIn, "utf8");
  stijl += "\n/* The places of the controls on the design, in pixels (filled in by web/vulpagina.cjs). */\n";
  for (const [, id, twips] of pagina.matchAll(/\bid="(\w+)"[^>]*\bdata-twips="([\d ]+)"/g)) {
    const [x, y, b, h] = twips.split(" ").map((t) => Number(t) / TWIPS_PER_PIXEL);
    stijl += `#${id} { left: ${x}px; top: ${y}px; width: ${b}px; height: ${h}px; }\n`;
  }
  fs.writeFileSync(path.join(uit, "index.html"), pagina);
  fs.writeFileSync(path.join(uit, "stijl.css"), stijl);
})().catch((fout) => {
  console.error(`vulpagina: ${fout.message}`);
  process.exit(1);
});
