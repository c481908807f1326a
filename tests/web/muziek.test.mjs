// The music and the sounds in a real browser: no tune is fetched before the first key and none is in
// the service worker's list; the first key starts the start-up tune from our rendered files; the
// music panel opens and closes with the keyboard and the pointer and plays the chosen tune; the
// switch; the choice and the switch kept on the device; a tune played once plays offline; the check's sound with
// sound on, off and without Web Audio; the panel by touch; the rendered files themselves.
//
// Run from web/ (where the npm packages are): node ../tests/web/muziek.test.mjs ../build/web

import fs from "node:fs";
import path from "node:path";
import assert from "node:assert/strict";
import {
  afsluiten, aantalGeslaagd, buitenOorsprong, fouten, geefNaam, geval, map, nieuwePagina, oorsprong, ontvangen,
  schermen, sluitBericht, wachtOpKern, zetNetwerk, zichtbaar,
} from "./omgeving.mjs";

const tunesGevraagd = () => ontvangen.filter((u) => u.includes("/Muziek/"));
// The tune that plays: its file, and whether it is playing (not paused, its clock running).
const speler = (page) => page.$eval("#muziekSpeler", (a) => ({
  bestand: a.src ? new URL(a.src).pathname.replace(/^.*\/Muziek\//, "") : "", speelt: !a.paused,
  tijd: a.currentTime, schakelaar: document.getElementById("imgMuziek").getAttribute("aria-pressed"),
}));
async function wachtTotHetSpeelt(page, bestand) {
  await page.waitForFunction((b) => {
    const a = document.getElementById("muziekSpeler");
    return a && !a.paused && a.currentTime > 0.05 && a.src.endsWith(`/Muziek/${b}`);
  }, { timeout: 10000 }, bestand);
}
const opschriften = (page) => page.$$eval("#muziekKeuzes label", (ls) => ls.map((l) => l.textContent.trim()));

const page = await nieuwePagina({ width: 1366, height: 768 });

await geval("no tune is fetched before the first key, and no tune is in the service worker's list", async () => {
  await page.goto(`${oorsprong}/`);
  await wachtOpKern(page);
  await page.waitForFunction(() => document.querySelectorAll("#muziekKeuzes input").length === 7);
  await new Promise((k) => setTimeout(k, 300));
  assert.deepEqual(tunesGevraagd(), []);
  assert.equal((await speler(page)).speelt, false);
  const lijst = JSON.parse(/const BESTANDEN = (\[.*\]);/.exec(fs.readFileSync(path.join(map, "sw.js"), "utf8"))[1]);
  assert.ok(lijst.includes("Geluid/goed.wav"));
  assert.deepEqual(lijst.filter((f) => f.startsWith("Muziek/")), [], "the tunes are kept only once played");
});

await geval("the first key starts the start-up tune, rendered by us, in the form this browser plays", async () => {
  await geefNaam(page, "Noor");
  await wachtTotHetSpeelt(page, "cooleys.opus");
  assert.equal((await speler(page)).schakelaar, "true");
  assert.deepEqual(tunesGevraagd().map((u) => u.replace(/\?.*/, "")).filter((u, i, a) => a.indexOf(u) === i),
    ["/Muziek/cooleys.opus"]);
});

await geval("the panel opens and closes with the keyboard; arrows choose, Enter plays the chosen tune", async () => {
  await page.focus("#imgMuziek2");
  await page.keyboard.press("Enter");
  assert.ok(await zichtbaar(page, "fraMuziek"));
  assert.deepEqual(await opschriften(page), ["even dansen ?", "Iers deuntje 1", "kleine symfonie", "Iers deuntje 2",
    "piano-muziek", "regendansje", "Iers deuntje 3"]);
  assert.equal(await page.$eval("#imgMuziek2", (b) => b.disabled), true, "the icon rests while its panel is open");
  assert.equal(await page.evaluate(() => document.activeElement.id), "optMuziek3", "\"Iers deuntje 2\" is marked");
  await page.screenshot({ path: path.join(schermen, "1366-muziek.png") });
  const voor = tunesGevraagd().length;
  await page.keyboard.press("ArrowDown");
  assert.equal(await page.evaluate(() => document.activeElement.id), "optMuziek4");
  assert.equal(tunesGevraagd().length, voor, "choosing alone fetches nothing");
  assert.equal((await speler(page)).bestand, "cooleys.opus", "choosing alone changes nothing audible");
  await page.keyboard.press("Enter");
  assert.ok(!(await zichtbaar(page, "fraMuziek")));
  assert.equal(await page.$eval("#imgMuziek2", (b) => b.disabled), false);
  await wachtTotHetSpeelt(page, "furelise2.opus");
});

await geval("the panel opens and closes with the pointer; the switch stops the tune and plays it again", async () => {
  await page.click("#imgMuziek2");
  assert.equal(await page.$eval("#optMuziek4", (k) => k.checked), true, "the tune that plays is marked");
  await page.click("label:has(#optMuziek6)");
  await page.click("#cmdMuziekKeuze");
  assert.ok(!(await zichtbaar(page, "fraMuziek")));
  await wachtTotHetSpeelt(page, "singingrain.opus");
  await page.click("#imgMuziek");
  assert.deepEqual(await speler(page).then(({ speelt, schakelaar }) => ({ speelt, schakelaar })),
    { speelt: false, schakelaar: "false" });
  await page.click("#imgMuziek");
  await wachtTotHetSpeelt(page, "singingrain.opus");
});

await geval("the chosen tune is kept on the device: the next visit plays it at the first key", async () => {
  await page.reload();
  await wachtOpKern(page);
  const voor = tunesGevraagd().length;
  await new Promise((k) => setTimeout(k, 300));
  assert.equal(tunesGevraagd().length, voor, "nothing before the first key");
  await geefNaam(page, "Noor");
  await wachtTotHetSpeelt(page, "singingrain.opus");
  await page.click("#imgMuziek2");
  assert.equal(await page.$eval("#optMuziek6", (k) => k.checked), true);
  await page.click("#cmdMuziekKeuze");
});

await geval("music switched off stays off on the next visit, until the switch plays it again", async () => {
  await page.click("#imgMuziek");
  await page.reload();
  await wachtOpKern(page);
  await geefNaam(page, "Noor");
  await page.waitForFunction(() => document.querySelectorAll("#muziekKeuzes input").length === 7);
  await new Promise((k) => setTimeout(k, 300));
  assert.deepEqual(await speler(page).then(({ speelt, schakelaar }) => ({ speelt, schakelaar })),
    { speelt: false, schakelaar: "false" });
  await page.click("#imgMuziek");
  await wachtTotHetSpeelt(page, "singingrain.opus");
});

await geval("a tune once played is kept and plays offline", async () => {
  await page.waitForFunction(() => navigator.serviceWorker?.controller != null, { timeout: 10000 });
  // Played while the service worker serves the page: kept whole in its cache.
  await page.click("#imgMuziek2");
  await page.click("label:has(#optMuziek1)");
  await page.click("#cmdMuziekKeuze");
  await wachtTotHetSpeelt(page, "wilucome.opus");
  await page.waitForFunction(async () => {
    for (const naam of await caches.keys()) {
      if (await (await caches.open(naam)).match("Muziek/wilucome.opus")) return true;
    }
    return false;
  }, { timeout: 10000 });
  zetNetwerk(false);
  await page.setOfflineMode(true);
  await page.reload();
  await wachtOpKern(page);
  await geefNaam(page, "Noor");
  await wachtTotHetSpeelt(page, "wilucome.opus");
  await page.setOfflineMode(false);
  zetNetwerk(true);
});

// The check's sound: how many were started and whether the flow went on to its box.
const geluidGevallen = [
  { naam: "sound_on", geluid: true, webAudio: true, bronnen: 1 },
  { naam: "sound_switched_off", geluid: false, webAudio: true, bronnen: 0 },
  { naam: "no_web_audio", geluid: true, webAudio: false, bronnen: 0 },
];
for (const g of geluidGevallen) {
  await geval(`a check's sound plays from a decoded buffer and the flow goes on after it: ${g.naam}`, async () => {
    const p = await nieuwePagina({ width: 1366, height: 768 });
    await p.evaluateOnNewDocument((webAudio) => {
      window.gestarteGeluiden = 0;
      if (!webAudio) {
        delete window.AudioContext;
        delete window.webkitAudioContext;
        return;
      }
      const start = AudioBufferSourceNode.prototype.start;
      AudioBufferSourceNode.prototype.start = function (...a) {
        ++window.gestarteGeluiden;
        return start.apply(this, a);
      };
    }, g.webAudio);
    await p.goto(`${oorsprong}/`);
    await wachtOpKern(p);
    await geefNaam(p, "Sem");
    if (!g.geluid) {
      await p.click("#imgInstellen");
      await p.click("#chkGeluid");
      await p.click("#cmdInstellen");
    }
    await p.click("#cmdStarten");
    await p.click("#cmdKlaar");
    await p.type("#txtAntwoord", "fout");
    await p.click("#cmdControleer");
    assert.equal((await sluitBericht(p)).titel, "OEPS ! FOUT !");
    assert.equal(await p.evaluate(() => window.gestarteGeluiden), g.bronnen);
    await p.close();
  });
}

await geval("on a tablet (1024 x 768, touch) every row of the music panel is a touch target of its own", async () => {
  const tablet = await nieuwePagina({ width: 1024, height: 768, hasTouch: true, isMobile: true });
  await tablet.goto(`${oorsprong}/`);
  await wachtOpKern(tablet);
  await geefNaam(tablet, "Sem");
  await tablet.waitForFunction(() => document.querySelectorAll("#muziekKeuzes input").length === 7);
  await tablet.tap("#imgMuziek2");
  await tablet.screenshot({ path: path.join(schermen, "1024-muziek.png") });
  const rijen = await tablet.$$eval("#muziekKeuzes label, #cmdMuziekKeuze, #imgMuziek, #imgMuziek2", (els) => els.map((el) => {
    const r = el.getBoundingClientRect();
    return { tekst: el.textContent.trim() || el.id, x: r.x, y: r.y, breedte: r.width, hoogte: r.height };
  }));
  for (const r of rijen) assert.ok(r.hoogte >= 44 && r.breedte >= 44, `"${r.tekst}" is ${r.breedte} x ${r.hoogte}`);
  for (const [i, a] of rijen.entries()) {
    for (const b of rijen.slice(i + 1)) {
      const overlap = a.x < b.x + b.breedte - 1 && b.x < a.x + a.breedte - 1 && a.y < b.y + b.hoogte - 1 && b.y < a.y + a.hoogte - 1;
      assert.ok(!overlap, `"${a.tekst}" and "${b.tekst}" overlap`);
    }
  }
  await tablet.tap("label:has(#optMuziek0)");
  await tablet.tap("#cmdMuziekKeuze");
  await wachtTotHetSpeelt(tablet, "duits.opus");
  await tablet.close();
});

await geval("every tune is rendered in both forms, each at most 1 MB", async () => {
  const midi = fs.readdirSync(path.join(map, "..", "..", "assets", "Geluid")).filter((f) => f.endsWith(".mid"));
  assert.equal(midi.length, 8);
  for (const m of midi) {
    for (const soort of ["opus", "mp3"]) {
      const bestand = path.join(map, "Muziek", m.replace(/\.mid$/, `.${soort}`));
      assert.ok(fs.existsSync(bestand), bestand);
      assert.ok(fs.statSync(bestand).size <= 1024 * 1024, `${bestand}: ${fs.statSync(bestand).size} bytes`);
    }
  }
});

await geval("every request stayed on the origin and the page reported no errors", async () => {
  assert.deepEqual(buitenOorsprong, []);
  assert.deepEqual(fouten.filter((f) => !/Failed to load resource/.test(f)), []);
});

console.log(`browser tests: ${aantalGeslaagd()} passed; screenshots in ${schermen}`);
await afsluiten(0);
