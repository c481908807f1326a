// The windows around the exercise in a real browser: the intro before the name prompt, the help
// scroller, the agreement page, the closing question, the closing window with the rose and the calm
// screen after it. Each opens and closes with the keyboard and with the pointer, shows the program's
// texts and passes an accessibility scan; screenshots at 1366 x 768 and 1024 x 768.
//
// Run from web/ (where the npm packages are): node ../tests/web/vensters.test.mjs ../build/web

import path from "node:path";
import assert from "node:assert/strict";
import {
  afsluiten, aantalGeslaagd, axeBron, buitenOorsprong, fouten, geval, nieuwePagina, oorsprong, schermen, tekst,
} from "./omgeving.mjs";

const open = (page, id) => page.$eval(`#${id}`, (d) => d.open);
const wachtOpen = (page, id, timeout = 8000) =>
  page.waitForFunction((i) => document.getElementById(i).open, { timeout }, id);
const wachtDicht = (page, id, timeout = 8000) =>
  page.waitForFunction((i) => !document.getElementById(i).open, { timeout }, id);
const focusId = (page) => page.evaluate(() => document.activeElement?.id ?? "");
const scherm = (page, naam) => page.screenshot({ path: path.join(schermen, `${naam}.png`) });

// A fresh page past the intro and the name prompt, with the core loaded (the page's own CSP is
// lifted only so that the accessibility scan can be injected).
async function klaarVoorGebruik(viewport, naam = "Noor") {
  const page = await nieuwePagina(viewport);
  await page.setBypassCSP(true);
  await page.goto(`${oorsprong}/`);
  await wachtOpen(page, "intro");
  await page.keyboard.press("Enter");
  await wachtOpen(page, "bericht");
  await page.type("#berichtVeld", naam);
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => window.tuinzin && !document.getElementById("bericht").open);
  return page;
}

// Serious and critical findings of axe-core inside one element.
async function scan(page, selector) {
  await page.addScriptTag({ content: axeBron });
  const r = await page.evaluate((s) => window.axe.run(s, { resultTypes: ["violations"] }), selector);
  return r.violations.filter((v) => v.impact === "serious" || v.impact === "critical")
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(", ")}`);
}

const groot = { width: 1366, height: 768 };
const tablet = { width: 1024, height: 768 };
const bevindingen = [];

await geval("the intro shows the name and the version, then the name prompt follows by itself", async () => {
  const page = await nieuwePagina(groot);
  await page.setBypassCSP(true);
  await page.goto(`${oorsprong}/`);
  await wachtOpen(page, "intro");
  const teksten = await page.evaluate(() => JSON.parse(document.getElementById("teksten").textContent));
  assert.equal(await tekst(page, "#lblTitel"), "Tuinzin");
  assert.match(await tekst(page, "#lblVersion"), /^Versie \d+\.\d+/);
  assert.equal(await tekst(page, "#lblVersion"), teksten.kVersie);
  assert.match(await tekst(page, "#lblDank"), /^Met dank aan/);
  assert.match(await tekst(page, "#lblIntro3"), /VRAAGTEKEN/, "the intro names the button this edition shows");
  await scherm(page, "vensters-1366-intro");
  bevindingen.push(...await scan(page, "#intro"));
  await wachtDicht(page, "intro");
  await wachtOpen(page, "bericht");
  const vraag = await tekst(page, "#berichtTekst");
  assert.match(vraag, /^Vul even je naam in\./);
  assert.match(vraag, /vraagteken/);
  assert.ok(!vraag.includes("HELP"), "the prompt names the button this edition shows");
  assert.equal(await focusId(page), "berichtVeld");
  await page.close();
});

await geval("a click or a key on the intro goes on to the name prompt at once", async () => {
  for (const manier of ["klik", "toets"]) {
    const page = await nieuwePagina(tablet);
    await page.goto(`${oorsprong}/`);
    await wachtOpen(page, "intro");
    if (manier === "klik") await page.click("#lblTitel");
    else await page.keyboard.press("Escape");
    await wachtOpen(page, "bericht", 2000);
    assert.ok(!(await open(page, "intro")));
    if (manier === "klik") await scherm(page, "vensters-1024-intro-naam");
    await page.close();
  }
});

const page = await klaarVoorGebruik(groot);

await geval("the help window scrolls the help text over its gradient and closes with Escape and with its button", async () => {
  await page.focus("#imgHelp");
  await page.keyboard.press("Enter");
  await wachtOpen(page, "help");
  assert.equal(await focusId(page), "helpVeld", "the focus is on the text, which Space holds still");
  assert.equal(await tekst(page, "#helpTitel"), "  UITLEG  bij  TUINZIN.");
  const helptekst = await tekst(page, "#helpTekst");
  assert.match(helptekst, /^Welkom bij Tuinzin!/);
  assert.match(helptekst, /SPIEKEN/);
  // The text rises from the bottom: after a while white letters stand over the dark lower part.
  await page.waitForFunction(() => {
    const d = document.getElementById("picEinde");
    const beeld = d.getContext("2d").getImageData(0, d.height * 0.6, d.width, d.height * 0.4).data;
    for (let i = 0; i < beeld.length; i += 4) if (beeld[i] > 200 && beeld[i + 1] > 200) return true;
    return false;
  }, { timeout: 15000 });
  await scherm(page, "vensters-1366-help");
  bevindingen.push(...await scan(page, "#help"));
  await page.keyboard.press("Escape");
  await wachtDicht(page, "help");
  assert.equal(await focusId(page), "imgHelp", "the focus is back on the icon");

  await page.click("#imgHelp");
  await wachtOpen(page, "help");
  await page.click("#cmdSluitHelp");
  await wachtDicht(page, "help");
});

await geval("the child can hold the help text still and move it on; after the whole text \"Sluiten\" shows and closes it", async () => {
  await page.click("#imgHelp");
  await wachtOpen(page, "help");
  assert.ok(!(await page.$eval("#cmdEinde", (k) => !k.hidden)));
  // Page Down moves the text up and holds it still; far enough, the last line has passed.
  for (let i = 0; i < 20; ++i) await page.keyboard.press("PageDown");
  await new Promise((k) => setTimeout(k, 400));
  assert.ok(!(await page.$eval("#cmdEinde", (k) => !k.hidden)), "held still, the pass does not end");
  await page.keyboard.press("Space");  // on again
  await page.waitForFunction(() => !document.getElementById("cmdEinde").hidden, { timeout: 3000 });
  await scherm(page, "vensters-1366-help-sluiten");
  await page.click("#cmdEinde");
  await wachtDicht(page, "help");
  assert.equal(await focusId(page), "imgHelp");
});

await geval("the agreement page shows the maker, the version and the agreement, and closes with its button and Escape", async () => {
  await page.click("#imgInfo");
  await wachtOpen(page, "info");
  assert.equal(await focusId(page), "cmdSluit");
  const teksten = await page.evaluate(() => JSON.parse(document.getElementById("teksten").textContent));
  assert.equal(await tekst(page, "#lblGebruik"), "GEBRUIKSOVEREENKOMST");
  assert.equal(await tekst(page, "#lblVersie"), teksten.kVersie);
  assert.equal(await tekst(page, "#cmdSluit"), "Ik heb de overeenkomst gelezen en ga akkoord");
  assert.equal(await page.$eval("#cmdSluit", (k) => k.accessKey), "a");
  assert.match(await tekst(page, "#txtAfspraak"), /freeware/);
  const links = await page.$$eval("#info a", (as) => as.map((a) => [a.id, a.getAttribute("href"), a.rel, a.target]));
  assert.deepEqual(links.map(([id]) => id), ["lblMail", "lblURL"]);
  assert.match(links[0][1], /^mailto:[^?]+\?subject=Een%20bedenking%2C%20/);
  assert.match(links[1][1], /^https:\/\//);
  for (const [, , rel] of links) assert.match(rel, /noopener/);
  assert.equal(links[1][3], "_blank");
  await scherm(page, "vensters-1366-info");
  bevindingen.push(...await scan(page, "#info"));
  await page.keyboard.press("Enter");
  await wachtDicht(page, "info");
  assert.equal(await focusId(page), "imgInfo");

  await page.focus("#imgInfo");
  await page.keyboard.press("Space");
  await wachtOpen(page, "info");
  await page.keyboard.press("Escape");
  await wachtDicht(page, "info");
});

await geval("on a tablet every control of these windows is a touch target of 44 pixels or more", async () => {
  const klein = await klaarVoorGebruik(tablet);
  const maten = [];
  const meet = (ids) => klein.evaluate((lijst) => lijst.map((id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return [id, Math.round(Math.min(r.width, r.height))];
  }), ids);
  maten.push(...await meet(["imgHelp", "imgInfo"]));
  await klein.click("#imgHelp");
  await wachtOpen(klein, "help");
  await scherm(klein, "vensters-1024-help");
  maten.push(...await meet(["cmdSluitHelp"]));
  await klein.keyboard.press("Escape");
  await klein.click("#imgInfo");
  await wachtOpen(klein, "info");
  await scherm(klein, "vensters-1024-info");
  maten.push(...await meet(["cmdSluit", "lblMail", "lblURL"]));
  await klein.keyboard.press("Escape");
  await klein.click("#imgSluiten");
  await wachtOpen(klein, "bericht");
  await klein.click("#berichtKnoppen button[data-keuze=Nee]");
  await wachtOpen(klein, "einde");
  await scherm(klein, "vensters-1024-einde");
  await wachtOpen(klein, "afgesloten");
  await scherm(klein, "vensters-1024-afgesloten");
  maten.push(...await meet(["cmdOpnieuwBeginnen"]));
  assert.deepEqual(maten.filter(([, m]) => m < 44), []);
  await klein.close();
});

await geval("the closing question leads through the top 10 to the closing window with the rose, then to a calm end", async () => {
  await page.click("#imgSluiten");
  await wachtOpen(page, "bericht");
  assert.equal(await tekst(page, "#berichtTekst"), "Wil je de 10 hoogste scores zien ?");
  await page.keyboard.press("Enter");  // "Ja"
  await page.waitForFunction(() => document.getElementById("berichtTitel").textContent === "DE 10 HOOGSTE SCORES");
  await page.keyboard.press("Enter");
  await wachtOpen(page, "einde");
  assert.equal(await tekst(page, "#lblBedankt"), "Bedankt,");
  assert.equal(await tekst(page, "#lblNaam"), "Noor");
  assert.match(await page.$eval("#lblAfscheid", (p) => p.innerText), /^Vond je het de moeite waard \?\nFijn zo !\n/);
  // The rose is our own conversion of the metafile: SVG shapes under the window's mapping.
  await page.waitForFunction(() => document.getElementById("imgEinde").complete);
  assert.ok(await page.$eval("#imgEinde", (i) => i.naturalWidth > 0 && i.src.endsWith("Beeld/roos.svg")));
  const roos = await page.evaluate(() => fetch("Beeld/roos.svg").then((r) => r.text()));
  assert.match(roos, /^<svg xmlns="http:\/\/www\.w3\.org\/2000\/svg"/);
  assert.ok((roos.match(/<(polygon|polyline|ellipse|path) /g) ?? []).length > 50);
  await scherm(page, "vensters-1366-einde");
  bevindingen.push(...await scan(page, "#einde"));
  await wachtOpen(page, "afgesloten");
  assert.ok(!(await open(page, "einde")));
  assert.ok(await page.$eval("#venster", (v) => v.hidden));
  assert.equal(await tekst(page, "#afgeslotenTekst"), "Je kunt deze pagina nu sluiten.");
  assert.equal(await focusId(page), "cmdOpnieuwBeginnen");
  await page.keyboard.press("Escape");
  assert.ok(await open(page, "afgesloten"), "the end stays until the child starts again");
  assert.ok(await page.$eval("#muziekSpeler", (a) => a.paused), "the music ends with the program, also after a key");
  await scherm(page, "vensters-1366-afgesloten");
  bevindingen.push(...await scan(page, "#afgesloten"));
  await page.keyboard.press("Enter");
  await wachtOpen(page, "intro");  // a new start
});

await geval("a key on the closing window ends at once; the pointer starts again", async () => {
  const p = await klaarVoorGebruik(tablet, "Sem");
  await p.click("#imgSluiten");
  await wachtOpen(p, "bericht");
  await p.keyboard.press("Tab");
  await p.keyboard.press("Enter");  // "Nee"
  await wachtOpen(p, "einde");
  assert.equal(await tekst(p, "#lblNaam"), "Sem");
  await p.keyboard.press("Escape");
  await wachtOpen(p, "afgesloten", 1000);
  await p.click("#cmdOpnieuwBeginnen");
  await wachtOpen(p, "intro");
  await p.close();
});

await geval("no window has a serious or critical accessibility finding", async () => {
  assert.deepEqual(bevindingen, []);
});

await geval("every request stayed on the origin and the page reported no errors", async () => {
  assert.deepEqual(buitenOorsprong, []);
  assert.deepEqual(fouten.filter((f) => !/Failed to load resource/.test(f)), []);
});

console.log(`browser tests: ${aantalGeslaagd()} passed; screenshots in ${schermen}`);
await afsluiten(0);
