// Puts the page's style and script into the page itself, so that the first screen needs one request:
// the style sheets it links to (stijl.css, ...) and pagina.js of the built folder go into index.html
// (the script at the end of the body, where it runs as a deferred one would) and leave the folder. The page's
// Content-Security-Policy allows exactly these two by their SHA-256, nothing else inline.
//
// node web/inpagina.cjs <built folder>

const fs = require("node:fs");
const path = require("node:path");
const crypto = require("node:crypto");

const map = process.argv[2];
const lees = (naam) => fs.readFileSync(path.join(map, naam), "utf8");
const hash = (tekst) => `'sha256-${crypto.createHash("sha256").update(tekst, "utf8").digest("base64")}'`;
const vervang = (pagina, oud, nieuw) => {
  if (!pagina.includes(oud)) throw new Error(`inpagina: index.html has no ${oud}`);
  return pagina.replace(oud, () => nieuw);
};

// Every style sheet the page links to in the folder, in its order, becomes one style element.
let pagina = lees("index.html");
const bladen = [...pagina.matchAll(/<link rel="stylesheet" href="([\w-]+\.css)">\n?/g)];
if (bladen.length === 0) throw new Error("inpagina: index.html links no style sheet");
const stijl = bladen.map(([, naam]) => lees(naam)).join("\n");
if (stijl.includes("</style")) throw new Error("inpagina: the style holds </style");
for (const [heel] of bladen.slice(1)) pagina = vervang(pagina, heel, "");
pagina = vervang(pagina, bladen[0][0].trimEnd(), `<style>${stijl}</style>`);
// "</" cannot end the element early inside it.
const script = lees("pagina.js").replace(/<\/(script)/gi, "<\\/$1");
pagina = vervang(pagina, '<script src="pagina.js" defer></script>\n', "");
pagina = vervang(pagina, "</body>", `<script>${script}</script>\n</body>`);
pagina = vervang(pagina, "style-src 'self'", `style-src 'self' ${hash(stijl)}`);
pagina = vervang(pagina, "script-src 'self'", `script-src 'self' ${hash(script)}`);
fs.writeFileSync(path.join(map, "index.html"), pagina);
for (const [, naam] of bladen) fs.rmSync(path.join(map, naam));
fs.rmSync(path.join(map, "pagina.js"));
