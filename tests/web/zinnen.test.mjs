// A teacher's own sentences in the browser: a good file is used for its length (also after a reload),
// a file with a bad line is refused with the Dutch line that names it and the old sentences stay,
// and the length goes back to the shipped sentences.
//
// Run from web/ (where the npm packages are): node ../tests/web/zinnen.test.mjs ../build/web

import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import assert from "node:assert/strict";
import {
  afsluiten, aantalGeslaagd, fouten, geefNaam, geval, nieuwePagina, oorsprong, schermen, sluitBericht, tekst,
  wachtOpKern,
} from "./omgeving.mjs";

const bestanden = fs.mkdtempSync(path.join(os.tmpdir(), "tuinzin-zinnen-"));
// Written as a teacher's Windows editor saves it: Windows-1252 with CR LF.
const EIGEN = ["Zo\u00eb zwemt in de zee.", "Kom je ook, Daan?", "Wat een mooie dag!"];
const goed = path.join(bestanden, "groep4.txt");
fs.writeFileSync(goed, Buffer.from(
  "Zo\xEB zwemt in de zee.|trema; punt\r\nKom je ook, Daan?|komma-aanspreken; vraagteken\r\nWat een mooie dag!|uitroepteken\r\n",
  "latin1"));
const slecht = path.join(bestanden, "fout.txt");
fs.writeFileSync(slecht, "Het regent.|punt\nhet waait\nHet sneeuwt.|punt\n");

const page = await nieuwePagina({ width: 1366, height: 768 });

async function openDialoog() {
  await page.click("#imgInstellen");
  await page.click("#cmdEigenZinnen");
  await page.waitForFunction(() => document.getElementById("eigenZinnen").open);
}
async function sluitDialoogEnInstellingen() {
  await page.keyboard.press("Escape");
  await page.waitForFunction(() => !document.getElementById("eigenZinnen").open);
  await page.click("#cmdInstellen");
}
async function kiesBestand(niveau, bestand) {
  const [kiezer] = await Promise.all([page.waitForFileChooser(), page.click(`#eigenZinnenKies${niveau}`)]);
  await kiezer.accept([bestand]);
  await page.waitForFunction(() => document.getElementById("eigenZinnenMeldingen").childElementCount > 0);
  return page.$$eval("#eigenZinnenMeldingen p", (ps) => ps.map((p) => p.textContent));
}
// The sentences of `aantal` exercises, each typed back right.
async function zinnen(aantal) {
  const gezien = [];
  await page.click("#cmdStarten");
  for (let i = 0; i < aantal; ++i) {
    await page.waitForFunction(() => document.getElementById("vlak").dataset.fase === "Onthouden" &&
      !document.getElementById("bericht").open);
    const zin = await tekst(page, "#lblZin");
    gezien.push(zin);
    await page.click("#cmdKlaar");
    await page.type("#txtAntwoord", zin);
    await page.keyboard.press("Enter");
    assert.equal((await sluitBericht(page)).titel, "PRIMA !");
  }
  return gezien;
}

await geval("a good file of a teacher is taken for its length and its sentences come, with the shipped ones elsewhere", async () => {
  await page.goto(`${oorsprong}/`);
  await wachtOpKern(page);
  await geefNaam(page, "Juf Anna");
  await openDialoog();
  assert.equal(await tekst(page, "#eigenZinnenStand2"), "de zinnen van Tuinzin");
  assert.deepEqual(await kiesBestand(2, goed), ["Gelukt! Bij \"kort\" oefenen de kinderen nu met 3 eigen zinnen."]);
  assert.equal(await tekst(page, "#eigenZinnenStand2"), "3 eigen zinnen");
  assert.equal(await tekst(page, "#eigenZinnenStand3"), "de zinnen van Tuinzin");
  await page.screenshot({ path: path.join(schermen, "1366-eigen-zinnen.png") });
  await sluitDialoogEnInstellingen();
  const gezien = await zinnen(3);
  assert.deepEqual([...gezien].sort(), [...EIGEN].sort());
});

await geval("a file with a bad line is refused with the line's number and problem, and the old sentences stay", async () => {
  await openDialoog();
  const meldingen = await kiesBestand(2, slecht);
  await page.screenshot({ path: path.join(schermen, "1366-eigen-zinnen-fout.png") });
  assert.deepEqual(meldingen, [
    "Dit bestand is niet gebruikt. De zinnen blijven zoals ze waren.",
    "Regel 2: De zin eindigt niet met een punt, een vraagteken of een uitroepteken.",
  ]);
  assert.equal(await tekst(page, "#eigenZinnenStand2"), "3 eigen zinnen");
  await sluitDialoogEnInstellingen();
  assert.ok(EIGEN.includes((await zinnen(1))[0]));
});

await geval("the teacher's sentences are kept on the device over a reload", async () => {
  await page.evaluate(() => window.tuinzin.opslag.klaar());
  await page.reload();
  await wachtOpKern(page);
  await geefNaam(page, "Juf Anna");
  assert.ok(EIGEN.includes((await zinnen(1))[0]));
});

await geval("going back to the shipped sentences, by keyboard, brings them back for that length", async () => {
  await openDialoog();
  await page.focus("#eigenZinnenTerug2");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => document.getElementById("eigenZinnenTerug2").disabled);
  assert.deepEqual(await page.$$eval("#eigenZinnenMeldingen p", (ps) => ps.map((p) => p.textContent)),
    ["Bij \"kort\" oefenen de kinderen weer met de zinnen van Tuinzin."]);
  assert.equal(await tekst(page, "#eigenZinnenStand2"), "de zinnen van Tuinzin");
  await sluitDialoogEnInstellingen();
  assert.ok(!EIGEN.includes((await zinnen(1))[0]));
});

await geval("on a tablet the dialog's buttons are touch targets and the settings button opens it by touch", async () => {
  const tablet = await nieuwePagina({ width: 1024, height: 768, hasTouch: true, isMobile: true });
  await tablet.goto(`${oorsprong}/`);
  await wachtOpKern(tablet);
  await geefNaam(tablet, "Juf Anna");
  await tablet.tap("#imgInstellen");
  await tablet.screenshot({ path: path.join(schermen, "1024-instellingen-eigen-zinnen.png") });
  const knop = await (await tablet.$("#cmdEigenZinnen")).boundingBox();
  assert.ok(knop.height >= 44, `the settings button is ${knop.height} px high`);
  await tablet.tap("#cmdEigenZinnen");
  await tablet.waitForFunction(() => document.getElementById("eigenZinnen").open);
  await tablet.screenshot({ path: path.join(schermen, "1024-eigen-zinnen.png") });
  const hoogtes = await tablet.$$eval("#eigenZinnen button", (bs) => bs.map((b) => b.getBoundingClientRect().height));
  assert.ok(hoogtes.every((h) => h >= 44), hoogtes.join(" "));
  await tablet.close();
});

await geval("the page reported no errors", async () => {
  assert.deepEqual(fouten.filter((f) => !/Failed to load resource/.test(f)), []);
});

fs.rmSync(bestanden, { recursive: true, force: true });
console.log(`teacher's sentences tests: ${aantalGeslaagd()} passed`);
await afsluiten(0);
