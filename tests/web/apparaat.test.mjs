// The device's id in the browser: apparaat.id lies in the results folder, which IndexedDB keeps, so
// the id survives a reload, and clearing what was read in (uitwisseling.dat) keeps it too.
//
// Run from web/ (where the npm packages are): node ../tests/web/apparaat.test.mjs ../build/web

import assert from "node:assert/strict";
import { afsluiten, aantalGeslaagd, buitenOorsprong, fouten, geefNaam, geval, nieuwePagina, oorsprong, wachtOpKern }
  from "./omgeving.mjs";

// Opens the page afresh and gives a name, so that the results folder has been read.
async function open(page) {
  await page.goto(`${oorsprong}/`);
  await wachtOpKern(page);
  await geefNaam(page, "juf");
  await page.evaluate(() => window.tuinzin.opslag.belofte);
}

// Exports every result through the core and stores what changed; returns the `van` line's id.
async function exporteer(page) {
  const tekst = await page.evaluate(async () => {
    const { kern, opslag } = window.tuinzin;
    const uit = kern.exporteerResultaten();
    opslag.bewaar();
    await opslag.klaar();
    return new TextDecoder("latin1").decode(uit.inhoud);
  });
  const van = /^TUINZIN UITWISSELING 1\r\nvan ([0-9a-f]{16})\r\n/.exec(tekst);
  assert.ok(van, tekst.slice(0, 60));
  return van[1];
}

const page = await nieuwePagina({ width: 1366, height: 768 });

await geval("the device's id survives a reload and deleting uitwisseling.dat", async () => {
  await open(page);
  const id = await exporteer(page);
  assert.equal(await page.evaluate(() => window.tuinzin.kern.FS.readFile("/gegevens/apparaat.id",
    { encoding: "utf8" })), `${id}\r\n`);
  await open(page);
  assert.equal(await exporteer(page), id, "after a reload");
  await page.evaluate(async () => {
    const { kern, opslag } = window.tuinzin;
    kern.FS.unlink("/gegevens/uitwisseling.dat");
    opslag.bewaar();
    await opslag.klaar();
  });
  await open(page);
  assert.equal(await page.evaluate(() => window.tuinzin.kern.FS.analyzePath("/gegevens/uitwisseling.dat").exists),
    false);
  assert.equal(await exporteer(page), id, "after uitwisseling.dat was deleted");
});

await geval("nothing left the origin and the page raised no error", async () => {
  assert.deepEqual(buitenOorsprong, []);
  assert.deepEqual(fouten, []);
});

console.log(`apparaat: ${aantalGeslaagd()} cases`);
await afsluiten(0);
