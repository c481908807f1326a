// "Mijn leestekens" explains every practised rule's bar as the desktop window's tip does: under the
// pointer, on keyboard focus, and by a tap on a tablet.
//
// Run from web/ (where the npm packages are): node ../tests/web/leestekens.test.mjs ../build/web

import path from "node:path";
import assert from "node:assert/strict";
import {
  afsluiten, aantalGeslaagd, fouten, geefNaam, geval, nieuwePagina, oorsprong, schermen, sluitBericht, tekst,
  wachtOpKern,
} from "./omgeving.mjs";

// The tip that shows, and whether it lies under the bar of `tag`.
const tipVan = (p, tag) => p.evaluate((id) => {
  const t = document.getElementById("leestekensTip");
  if (!t || t.hidden) return null;
  const b = document.getElementById(id).getBoundingClientRect();
  const r = t.getBoundingClientRect();
  return { tekst: t.textContent, onderBalk: r.top >= b.bottom && r.top < b.bottom + 20 && r.left < b.right && r.right > b.left };
}, `balk_${tag}`);

// One sentence typed back right, then "Mijn leestekens": the capital at the start has been practised once.
async function oefenEnOpen(p, tik) {
  await p.goto(`${oorsprong}/`);
  await wachtOpKern(p);
  await geefNaam(p, "Mila");
  await (tik ? p.tap("#cmdStarten") : p.click("#cmdStarten"));
  await p.waitForFunction(() => document.getElementById("vlak").dataset.fase === "Onthouden");
  const zin = await tekst(p, "#lblZin");
  await (tik ? p.tap("#cmdKlaar") : p.click("#cmdKlaar"));
  await p.type("#txtAntwoord", zin);
  await p.keyboard.press("Enter");
  assert.equal((await sluitBericht(p)).titel, "PRIMA !");
  await (tik ? p.tap("#imgLeestekens") : p.click("#imgLeestekens"));
  await p.waitForFunction(() => document.getElementById("leestekens").open);
}

await geval("a practised rule's bar explains itself under the pointer and on keyboard focus; an unpractised one has nothing", async () => {
  const page = await nieuwePagina({ width: 1366, height: 768 });
  await oefenEnOpen(page, false);
  assert.equal(await tipVan(page, "hoofdletter-begin"), null);
  await page.hover("#balk_hoofdletter-begin");
  assert.deepEqual(await tipVan(page, "hoofdletter-begin"), { tekst: "1 van de 1 keer goed.", onderBalk: true });
  await page.screenshot({ path: path.join(schermen, "1366-leestekens-uitleg.png") });
  await page.hover("#balk_puntkomma");
  assert.equal(await tipVan(page, "puntkomma"), null, "a rule not practised has nothing to explain");
  await page.mouse.move(0, 0);
  // The first stop of Tab back from "Sluiten" is the last practised bar.
  await page.focus("#leestekensSluiten");
  await page.keyboard.down("Shift");
  await page.keyboard.press("Tab");
  await page.keyboard.up("Shift");
  const gefocust = await page.evaluate(() => document.activeElement.id);
  assert.match(gefocust, /^balk_/);
  assert.equal((await tipVan(page, gefocust.slice("balk_".length)))?.onderBalk, true);
  await page.keyboard.press("Tab");
  assert.equal(await tipVan(page, gefocust.slice("balk_".length)), null);
  await page.close();
});

await geval("on a tablet a tap on a bar shows its explanation", async () => {
  const tablet = await nieuwePagina({ width: 1024, height: 768, hasTouch: true, isMobile: true });
  await oefenEnOpen(tablet, true);
  await tablet.tap("#balk_hoofdletter-begin");
  assert.equal((await tipVan(tablet, "hoofdletter-begin"))?.onderBalk, true);
  await tablet.screenshot({ path: path.join(schermen, "1024-leestekens-uitleg.png") });
  await tablet.close();
});

await geval("the page reported no errors", async () => {
  assert.deepEqual(fouten.filter((f) => !/Failed to load resource/.test(f)), []);
});

console.log(`Mijn leestekens tests: ${aantalGeslaagd()} passed`);
await afsluiten(0);
