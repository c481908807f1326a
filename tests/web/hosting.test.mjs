// The built folder as a school hosts it: copied under a path of a web server (/scholen/tuinzin/),
// online, offline after the first visit, beside a second copy under another path, and replaced by a
// new release at the next visit.
//
// Run from web/ (where the npm packages are): node ../tests/web/hosting.test.mjs ../build/web

import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import assert from "node:assert/strict";
import {
  afsluiten, aantalGeslaagd, buitenOorsprong, dienOnderPad, fouten, geefNaam, geval, map, nieuwePagina, oorsprong,
  ontvangen, schermen, sluitBericht, tekst, wachtOpKern, zetNetwerk,
} from "./omgeving.mjs";

const PAD = "/scholen/tuinzin/";
const ANDER_PAD = "/scholen/groep8/";
const kopieen = fs.mkdtempSync(path.join(os.tmpdir(), "tuinzin-school-"));
const school = path.join(kopieen, "tuinzin");
const groep8 = path.join(kopieen, "groep8");
fs.cpSync(map, school, { recursive: true });
fs.cpSync(map, groep8, { recursive: true });
dienOnderPad(PAD, school);
dienOnderPad(ANDER_PAD, groep8);

const page = await nieuwePagina({ width: 1366, height: 768 });
const cachesVan = (p) => p.evaluate(() => caches.keys());

// One sentence, typed back exactly: the box says "PRIMA !".
async function oefenEenZin(p) {
  await p.click("#cmdStarten");
  await p.waitForFunction(() => document.getElementById("vlak").dataset.fase === "Onthouden");
  const zin = await tekst(p, "#lblZin");
  await p.click("#cmdKlaar");
  await p.type("#txtAntwoord", zin);
  await p.keyboard.press("Enter");
  assert.equal((await sluitBericht(p)).titel, "PRIMA !");
}

async function gaOffline(p) {
  zetNetwerk(false);
  await p.setOfflineMode(true);
}
async function gaOnline(p) {
  await p.setOfflineMode(false);
  zetNetwerk(true);
}

await geval("under a sub-path every file is asked for under that path and the exercise works", async () => {
  const begin = ontvangen.length;
  await page.goto(`${oorsprong}${PAD}`);
  await wachtOpKern(page);
  await geefNaam(page, "Daan");
  await oefenEenZin(page);
  const buitenPad = ontvangen.slice(begin).filter((url) => !url.startsWith(PAD));
  assert.deepEqual(buitenPad, []);
  assert.ok(ontvangen.slice(begin).includes(`${PAD}tuinzin.wasm`));
});

await geval("the service worker is scoped to the sub-path and keeps every file of the folder", async () => {
  await page.waitForFunction(() => navigator.serviceWorker?.controller != null, { timeout: 10000 });
  const scope = await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).scope);
  assert.equal(scope, `${oorsprong}${PAD}`);
  const bewaard = await page.evaluate(async () => {
    const c = await caches.open((await caches.keys())[0]);
    return (await c.keys()).map((r) => new URL(r.url).pathname);
  });
  assert.ok(bewaard.includes(PAD) && bewaard.includes(`${PAD}tuinzin.wasm`) && bewaard.includes(`${PAD}Beeld/bloem1.jpg`),
    bewaard.join(" "));
});

await geval("reloaded with the network off the page comes from the sub-path's cache and the exercise works", async () => {
  await gaOffline(page);
  await page.reload();
  await wachtOpKern(page);
  await geefNaam(page, "Daan");
  await oefenEenZin(page);
  await page.screenshot({ path: path.join(schermen, "1366-school-offline.png") });
  await gaOnline(page);
});

await geval("a second copy under another path of the same server keeps the first copy's cache", async () => {
  const ander = await nieuwePagina({ width: 1024, height: 768 });
  await ander.goto(`${oorsprong}${ANDER_PAD}`);
  await wachtOpKern(ander);
  await ander.waitForFunction(() => navigator.serviceWorker?.controller != null, { timeout: 10000 });
  await ander.waitForFunction((n) => caches.keys().then((k) => k.length === n), { timeout: 10000 }, 2);
  await ander.close();
  await gaOffline(page);
  await page.reload();
  await wachtOpKern(page);
  await geefNaam(page, "Daan");
  await oefenEenZin(page);
  await gaOnline(page);
});

await geval("a new release replaces the old cache at the next visit and is what shows from then on, also offline", async () => {
  const oud = await cachesVan(page);
  // A new release: a changed page and, as scripts/build-web makes it, a service worker with a new version.
  const html = path.join(school, "index.html");
  fs.writeFileSync(html, fs.readFileSync(html, "utf8").replace("<html lang=\"nl\">", "<html lang=\"nl\" data-uitgave=\"nieuw\">"));
  const sw = path.join(school, "sw.js");
  const oudeVersie = /const VERSIE = "(\w+)"/.exec(fs.readFileSync(sw, "utf8"))[1];
  fs.writeFileSync(sw, fs.readFileSync(sw, "utf8").replace(`"${oudeVersie}"`, '"nieuweversie"'));

  await page.reload();  // the next visit: the old release shows, the new one is fetched meanwhile
  await wachtOpKern(page);
  await page.waitForFunction((oudeNaam) => caches.keys().then((k) => !k.includes(oudeNaam) && k.some((n) => n.endsWith(" nieuweversie"))),
    { timeout: 15000 }, oud.find((n) => n.includes(PAD)));
  const nu = await cachesVan(page);
  assert.deepEqual(nu.filter((n) => n.includes(PAD)), [`tuinzin ${oorsprong}${PAD} nieuweversie`]);
  assert.ok(nu.some((n) => n.includes(ANDER_PAD)), "the other path's cache stays");

  await gaOffline(page);
  await page.reload();
  await wachtOpKern(page);
  assert.equal(await page.evaluate(() => document.documentElement.dataset.uitgave), "nieuw");
  await geefNaam(page, "Daan");
  await oefenEenZin(page);
  await gaOnline(page);
});

// A wrong answer, its box, and the next exercise's answer field, as screenshots to look at.
async function foutEnSchermen(p, naam) {
  await p.click("#cmdStarten");
  await p.waitForFunction(() => document.getElementById("vlak").dataset.fase === "Onthouden");
  const zin = await tekst(p, "#lblZin");
  await p.click("#cmdKlaar");
  await p.type("#txtAntwoord", zin.slice(0, -1));
  await p.keyboard.press("Enter");
  await p.waitForFunction(() => document.getElementById("bericht").open);
  await p.screenshot({ path: path.join(schermen, `${naam}-fout.png`) });
  assert.equal((await sluitBericht(p)).titel, "OEPS ! FOUT !");
  await p.waitForFunction(() => document.getElementById("vlak").dataset.fase === "Onthouden" &&
    !document.getElementById("bericht").open);
  await p.screenshot({ path: path.join(schermen, `${naam}-volgende.png`) });
  await p.click("#cmdKlaar");
  await p.screenshot({ path: path.join(schermen, `${naam}-antwoorden.png`) });
}

await geval("screenshots of a wrong answer online and offline at 1366 x 768 and 1024 x 768", async () => {
  for (const breedte of [1366, 1024]) {
    const p = await nieuwePagina({ width: breedte, height: 768 });
    await p.goto(`${oorsprong}${PAD}`);
    await wachtOpKern(p);
    await geefNaam(p, "Daan");
    await foutEnSchermen(p, `${breedte}-school-online`);
    await p.waitForFunction(() => navigator.serviceWorker?.controller != null, { timeout: 10000 });
    await gaOffline(p);
    await p.reload();
    await wachtOpKern(p);
    await geefNaam(p, "Daan");
    await foutEnSchermen(p, `${breedte}-school-offline`);
    await gaOnline(p);
    await p.close();
  }
});

await geval("every request stayed on the origin and the page reported no errors", async () => {
  assert.deepEqual(buitenOorsprong, []);
  assert.deepEqual(fouten.filter((f) => !/Failed to load resource/.test(f)), []);
});

fs.rmSync(kopieen, { recursive: true, force: true });
console.log(`hosting tests: ${aantalGeslaagd()} passed`);
await afsluiten(0);
