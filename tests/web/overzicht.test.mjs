// The teacher's overview in a real browser: Ctrl+Shift+L and a long press on the title bar open it
// (a short press does not); its CSV is byte for byte the native core's for the same progress file;
// every result exported on one profile and read in on a fresh one gives the same overview; the
// exports of two devices with different children merge; the same file read in twice counts nothing
// twice, a damaged file changes nothing, and what was read in survives a reload.
//
// Run from web/ (where the npm packages are): node ../tests/web/overzicht.test.mjs ../build/web
// The native core's CSV comes from build/dev/bin/kernproef (or $KERNPROEF).

import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import assert from "node:assert/strict";
import {
  afsluiten, aantalGeslaagd, axeBron, browser, buitenOorsprong, fouten, geefNaam, geval, map, oorsprong, schermen, sluitBericht,
  wachtOpKern,
} from "./omgeving.mjs";

const TIJDZONE = "Europe/Amsterdam";
const kernproef = process.env.KERNPROEF ?? path.resolve(map, "..", "dev", "bin", "kernproef");
const werk = fs.mkdtempSync(path.join(os.tmpdir(), "tuinzin-overzicht-"));

// Four children: two to sort as numbers, an accent, and a name a spreadsheet must not take for a
// formula or split at its ";".
const VOORTGANG = [
  "TUINZIN VOORTGANG 1",
  'kind "Noor"',
  "regel hoofdletter-begin 25 21 1718000300 11110111111111111000",
  "regel punt 4 3 1718000300 1101",
  'kind "Kind 10"',
  "regel hoofdletter-begin 2 2 1718000100 11",
  "regel punt 2 0 1718000100 00",
  'kind "=1+1; Jan"',
  "regel hoofdletter-begin 1 1 1718000200 1",
  'kind "Zo\xEB"',
  "regel hoofdletter-begin 3 1 1718000000 001",
  "regel vraagteken 3 3 1718000000 111",
  "",
].join("\r\n");
const LOTTE = ["TUINZIN VOORTGANG 1", 'kind "Lotte"', "regel hoofdletter-begin 5 4 1718100000 11101",
  "regel punt 5 5 1718100000 11111", ""].join("\r\n");

// A page of its own profile (a fresh browser context: its own IndexedDB), files it hands out kept.
async function nieuwProfiel(viewport) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  await page.emulateTimezone(TIJDZONE);
  page.on("request", (r) => {
    const url = r.url();
    if (!url.startsWith(oorsprong) && !url.startsWith("data:") && !url.startsWith("blob:")) buitenOorsprong.push(url);
  });
  page.on("pageerror", (e) => fouten.push(String(e)));
  await page.evaluateOnNewDocument(() => {
    // Every download: its name and its bytes.
    window.downloads = [];
    const maak = URL.createObjectURL;
    const blobs = new Map();
    URL.createObjectURL = (blob) => {
      const url = maak.call(URL, blob);
      blobs.set(url, blob);
      return url;
    };
    HTMLAnchorElement.prototype.click = function () {
      const blob = blobs.get(this.href);
      if (blob) window.downloads.push({ naam: this.download, url: this.href, blob });
    };
  });
  await page.goto(`${oorsprong}/`);
  await wachtOpKern(page);
  await geefNaam(page, "juf");
  await page.evaluate(() => window.tuinzin.opslag.belofte);
  return page;
}

// Puts a file in the page's results folder, as the exercise would have written it.
async function zetBestand(page, naam, inhoud) {
  await page.evaluate(async (naam, bytes) => {
    const { kern, opslag } = window.tuinzin;
    kern.FS.writeFile(`/gegevens/${naam}`, new Uint8Array(bytes));
    opslag.bewaar();
    await opslag.klaar();
  }, naam, [...Buffer.from(inhoud, "latin1")]);
}
const zetVoortgang = (page, inhoud) => zetBestand(page, "voortgang.dat", inhoud);

// Clicks the button and returns the file it hands out (the results wait until they are stored).
async function download(page, knop) {
  const eerder = await page.evaluate(() => window.downloads.length);
  await page.click(knop);
  await page.waitForFunction((n) => window.downloads.length > n, {}, eerder);
  return page.evaluate(async () => {
    const d = window.downloads.at(-1);
    return { naam: d.naam, url: d.url, bytes: [...new Uint8Array(await d.blob.arrayBuffer())] };
  });
}

const overzichtOpen = (page) => page.$eval("#overzicht", (d) => d.open);
async function openMetToetsen(page) {
  await page.keyboard.down("Control");
  await page.keyboard.down("Shift");
  await page.keyboard.press("KeyL");
  await page.keyboard.up("Shift");
  await page.keyboard.up("Control");
  await page.waitForFunction(() => document.getElementById("overzicht").open);
  await page.waitForFunction(() => document.querySelectorAll("#overzichtKop th").length > 0);
}
async function sluitOverzicht(page) {
  await page.click("#cmdOverzichtSluiten");
  await page.waitForFunction(() => !document.getElementById("overzicht").open);
}
// The table as text, row by row.
const tabel = (page) => page.$$eval("#overzicht tr", (rijen) => rijen.map((r) =>
  [...r.children].map((c) => c.textContent).join("|")));

async function leesIn(page, bytes) {
  const bestand = path.join(werk, `inlezen-${Date.now()}.tuinzin`);
  fs.writeFileSync(bestand, Buffer.from(bytes));
  const invoer = await page.$("#bestandResultaten");
  await invoer.uploadFile(bestand);
  return sluitBericht(page);
}

// ---- the cases -------------------------------------------------------------------------------

const juf = await nieuwProfiel({ width: 1366, height: 768 });
let export1 = null;

await geval("Ctrl+Shift+L opens the overview with every child and rule, as the desktop shows them", async () => {
  await zetVoortgang(juf, VOORTGANG);
  await openMetToetsen(juf);
  const rijen = await tabel(juf);
  assert.equal(rijen.length, 5);
  assert.match(rijen[0], /^Naam\|Zinnen\|Laatst geoefend\|hoofdletter-begin\|/);
  assert.deepEqual(rijen.slice(1).map((r) => r.split("|")[0]), ["=1+1; Jan", "Kind 10", "Noor", "Zo\u00EB"]);
  const noor = rijen[3].split("|");
  assert.deepEqual(noor.slice(1, 2), ["25"]);
  assert.equal(noor[3], "80 %  (25\u00D7)");
  const tip = await juf.$eval("#overzichtRijen tr:nth-child(3) td:nth-child(4)", (td) => [td.title, td.className]);
  assert.deepEqual(tip, ["Noor \u2013 de hoofdletter aan het begin: 16 van de laatste 20 keer goed, in totaal 25 " +
    "keer geoefend, het laatst op 10-06-2024 08:18", "Goed"]);
  await juf.screenshot({ path: path.join(schermen, "1366-overzicht.png") });
  await juf.evaluate(axeBron);  // through the debugger, past the page's CSP
  const scan = await juf.evaluate(() => window.axe.run(document.getElementById("overzicht"),
    { resultTypes: ["violations"] }));
  const ernstig = scan.violations.filter((v) => v.impact === "serious" || v.impact === "critical");
  assert.deepEqual(ernstig.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(", ")}`), []);
  // A click on a header sorts by it.
  await juf.click("#overzichtKop th:nth-child(2) button");
  assert.deepEqual((await tabel(juf)).slice(1).map((r) => r.split("|")[0]), ["=1+1; Jan", "Kind 10", "Zo\u00EB", "Noor"]);
  await juf.click("#overzichtKop th:nth-child(1) button");
});

await geval("its CSV is byte for byte the native core's for the same progress file, as a Blob download", async () => {
  const csv = await download(juf, "#cmdBewaren");
  assert.equal(csv.naam, "leestekens-overzicht.csv");
  assert.ok(csv.url.startsWith("blob:"));
  const gegevens = path.join(werk, "juf");
  fs.mkdirSync(gegevens);
  fs.writeFileSync(path.join(gegevens, "voortgang.dat"), Buffer.from(VOORTGANG, "latin1"));
  const natief = execFileSync(kernproef, ["--overzicht", gegevens], { env: { ...process.env, TZ: TIJDZONE } });
  assert.ok(natief.length > 200);
  assert.deepEqual(Buffer.from(csv.bytes), natief);
  assert.ok(natief.toString("utf8").includes('"\'=1+1; Jan"'));
});

await geval("every result exported on one profile and read in on a fresh one gives the same overview", async () => {
  const voor = await tabel(juf);
  export1 = await download(juf, "#cmdResultatenBewaren");
  assert.equal(export1.naam, "tuinzin-resultaten.tuinzin");
  assert.match(Buffer.from(export1.bytes).toString("latin1"), /^TUINZIN UITWISSELING 1\r\nvan [0-9a-f]{16}\r\n/);
  await sluitOverzicht(juf);

  const ander = await nieuwProfiel({ width: 1366, height: 768 });
  await openMetToetsen(ander);
  assert.equal((await tabel(ander)).length, 1, "a fresh profile has no child");
  assert.equal(await ander.$eval("#overzichtUitleg", (p) => p.textContent),
    "Er is nog niet geoefend op dit apparaat, en er zijn nog geen resultaten ingelezen.");
  const bericht = await leesIn(ander, export1.bytes);
  assert.deepEqual([bericht.titel, bericht.tekst],
    ["RESULTATEN INGELEZEN", "De resultaten uit dit bestand tellen nu mee in het overzicht."]);
  assert.deepEqual(await tabel(ander), voor);

  const nogEens = await leesIn(ander, export1.bytes);
  assert.deepEqual([nogEens.titel, nogEens.tekst],
    ["RESULTATEN INLEZEN", "Alles uit dit bestand stond al in het overzicht. Er is niets veranderd."]);
  assert.deepEqual(await tabel(ander), voor, "the same file twice counts nothing twice");
  await ander.close();
});

await geval("the exports of two devices with different children merge, and survive a reload", async () => {
  const tablet = await nieuwProfiel({ width: 1024, height: 768, hasTouch: true, isMobile: true });
  await zetVoortgang(tablet, LOTTE);
  await zetBestand(tablet, "scores1.dat", '"Lotte",7,2\r\n');
  await openMetToetsen(tablet);
  const export2 = await download(tablet, "#cmdResultatenBewaren");
  await tablet.close();

  const school = await nieuwProfiel({ width: 1024, height: 768 });
  await openMetToetsen(school);
  await leesIn(school, export1.bytes);
  await leesIn(school, export2.bytes);
  await leesIn(school, export2.bytes);
  const namen = (await tabel(school)).slice(1).map((r) => r.split("|").slice(0, 2).join(" "));
  assert.deepEqual(namen, ["=1+1; Jan 1", "Kind 10 2", "Lotte 5", "Noor 25", "Zo\u00EB 3"]);
  await school.screenshot({ path: path.join(schermen, "1024-overzicht.png") });
  await school.click("#cmdTop10Samen");
  await school.waitForFunction(() => document.getElementById("bericht").open);
  await school.screenshot({ path: path.join(schermen, "1024-overzicht-top10.png") });
  const top10 = await school.$eval("#berichtVerschillen .top10", (p) => p.textContent.split("\n"));
  assert.deepEqual(top10.slice(0, 3), ["De 10 hoogste scores van alle apparaten samen:", "",
    "1. Lotte                      7    2"]);
  assert.equal((await sluitBericht(school)).titel, "DE 10 HOOGSTE SCORES");
  await sluitOverzicht(school);
  await school.reload();
  await wachtOpKern(school);
  await geefNaam(school, "juf");
  await openMetToetsen(school);
  assert.deepEqual((await tabel(school)).slice(1).map((r) => r.split("|").slice(0, 2).join(" ")), namen);

  const kapot = await leesIn(school, [...Buffer.from("TUINZIN UITWISSELING 1\r\nvan x\r\nbron", "latin1")]);
  assert.equal(kapot.titel, "OEPS ! EEN FOUT !");
  assert.match(kapot.tekst, /^Dit bestand kan niet ingelezen worden: .*Er is niets veranderd\.$/s);
  const later = await leesIn(school, [...Buffer.from("TUINZIN UITWISSELING 7\r\n", "latin1")]);
  assert.match(later.tekst, /nieuwere versie/);
  assert.deepEqual((await tabel(school)).slice(1).map((r) => r.split("|").slice(0, 2).join(" ")), namen);
  await school.close();
});

await geval("on a tablet a long press on the title bar opens it, a short one does not", async () => {
  const tablet = await nieuwProfiel({ width: 1024, height: 768, hasTouch: true, isMobile: true });
  const balk = await tablet.$eval("#titelbalk", (el) => {
    const r = el.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
  await tablet.touchscreen.touchStart(balk.x, balk.y);
  await new Promise((klaar) => setTimeout(klaar, 1000));
  await tablet.touchscreen.touchEnd();
  await new Promise((klaar) => setTimeout(klaar, 2500));
  assert.equal(await overzichtOpen(tablet), false, "a short press does nothing");
  await tablet.touchscreen.touchStart(balk.x, balk.y);
  await tablet.waitForFunction(() => document.getElementById("overzicht").open, { timeout: 6000 });
  await tablet.touchscreen.touchEnd();
  await tablet.screenshot({ path: path.join(schermen, "1024-overzicht-leeg.png") });
  await sluitOverzicht(tablet);
  await tablet.close();
});

await geval("nothing left the origin and the pages raised no error", async () => {
  assert.deepEqual(buitenOorsprong, []);
  assert.deepEqual(fouten, []);
});

fs.rmSync(werk, { recursive: true, force: true });
console.log(`overzicht: ${aantalGeslaagd()} cases`);
await afsluiten(0);
