// The exercise in a real browser: one series of 10 with known mistakes (a forgotten comma or final
// mark, a lower-case start, a peek), the feedback box, the points, the summary; a reload keeps the
// top 10 and the progress; offline after the first visit; a tablet and a Chromebook viewport; no
// request leaves the origin; an accessibility scan.
//
// Run from web/ (where the npm packages are): node ../tests/web/oefening.test.mjs ../build/web

import path from "node:path";
import assert from "node:assert/strict";
import {
  afsluiten, aantalGeslaagd, axeBron, berichtOpen, buitenOorsprong, fouten, geefNaam, geval, nieuwePagina,
  oorsprong, ontvangen, schermen, sluitAlleBerichten, sluitBericht, tekst, wachtOpKern, zetNetwerk, zichtbaar,
} from "./omgeving.mjs";

// ---- the cases -------------------------------------------------------------------------------

const page = await nieuwePagina({ width: 1366, height: 768 });
let punten = 0;
let oefeningen = 0;
let vergetenKomma = false;

await geval("the first visit shows the exercise screen with the program's texts and asks the name", async () => {
  await page.goto(`${oorsprong}/`);
  await wachtOpKern(page);
  await page.screenshot({ path: path.join(schermen, "1366-naam.png") });
  await geefNaam(page, "Noor");
  assert.equal(await tekst(page, "#cmdStarten"), "Starten");
  assert.ok(await zichtbaar(page, "cmdStarten"));
  assert.ok(!(await zichtbaar(page, "cmdKlaar")));
  const veld = await page.$eval("#txtAntwoord", (el) => [el.getAttribute("autocapitalize"),
    el.getAttribute("autocorrect"), el.spellcheck, el.getAttribute("autocomplete")]);
  assert.deepEqual(veld, ["off", "off", false, "off"]);
  await page.screenshot({ path: path.join(schermen, "1366-start.png") });
});

await geval("without scripts the screen already shows the program's captions in their places, as the core's reset shows them", async () => {
  const kaal = await nieuwePagina({ width: 1366, height: 768 });
  await kaal.setJavaScriptEnabled(false);
  await kaal.goto(`${oorsprong}/`);
  const scherm = await kaal.evaluate(() => {
    const vak = (id) => document.getElementById(id).getBoundingClientRect();
    return { starten: document.getElementById("cmdStarten").textContent, startenVak: vak("cmdStarten").width,
      klaarZichtbaar: !document.getElementById("cmdKlaar").hidden, instellen: document.getElementById("imgInstellen").title,
      teksten: JSON.parse(document.getElementById("teksten").textContent).kNaamVraag };
  });
  assert.deepEqual(scherm, { starten: "Starten", startenVak: 105, klaarZichtbaar: false, instellen: "INSTELLINGEN",
    teksten: await page.evaluate(() => window.tuinzin.kern.teksten().kNaamVraag) });
  await kaal.close();
});

await geval("a series of 10 with a forgotten mark, a lower-case start and a peek scores as the desktop does", async () => {
  await page.click("#cmdStarten");
  const verwachtePunten = [];
  for (let i = 0; i < 10; ++i) {
    await page.waitForFunction(() => document.getElementById("vlak").dataset.fase === "Onthouden" &&
      !document.getElementById("bericht").open);
    const zin = await tekst(page, "#lblZin");
    assert.ok(zin.length > 0);
    if (i === 0) await page.screenshot({ path: path.join(schermen, "1366-onthouden.png") });
    await page.click("#cmdKlaar");
    assert.ok(!(await zichtbaar(page, "lblZin")), "the sentence hides after Klaar !");
    let antwoord = zin;
    let verwachtUitleg = null;
    if (i === 1) {
      // A forgotten comma, or the final mark when the sentence has no comma.
      if (zin.includes(",")) {
        vergetenKomma = true;
        antwoord = zin.replace(",", "");
        verwachtUitleg = /komma/;
      } else {
        antwoord = zin.slice(0, -1);
        verwachtUitleg = /eind/i;
      }
    } else if (i === 4) {
      // The first capital (a sentence may open with a quote).
      const k = [...zin].findIndex((c) => c !== c.toLowerCase());
      antwoord = zin.slice(0, k) + zin[k].toLowerCase() + zin.slice(k + 1);
      verwachtUitleg = /hoofdletter/;
    } else if (i === 6) {
      await page.click("#imgSpieken");
      assert.ok(await zichtbaar(page, "lblZin"), "a peek shows the sentence");
      await page.waitForFunction(() => document.getElementById("lblZin").hidden, { timeout: 4000 });
      assert.ok(!(await zichtbaar(page, "imgSpieken")), "one peek per exercise");
    }
    await page.type("#txtAntwoord", antwoord);
    if (i === 6) await page.screenshot({ path: path.join(schermen, "1366-antwoorden.png") });
    if (i % 2 === 0) await page.keyboard.press("Enter");
    else await page.click("#cmdControleer");
    oefeningen += 1;
    if (verwachtUitleg === null) punten += i === 6 ? 1 : 2;
    verwachtePunten.push(punten);
    await page.waitForFunction(() => document.getElementById("bericht").open);
    // While the box is open the checked sentence stays in view; the next one waits.
    assert.equal(await page.$eval("#vlak", (v) => v.dataset.fase), "Beantwoord");
    assert.equal(await tekst(page, "#lblZin"), zin);
    if (verwachtUitleg) {
      if (i === 1) await page.screenshot({ path: path.join(schermen, "1366-fout.png") });
      const fout = await sluitBericht(page);
      assert.equal(fout.titel, "OEPS ! FOUT !");
      assert.match(fout.tekst, /Je hebt de {2}ZIN NIET JUIST ingetikt\./);
      assert.equal(fout.antwoord, antwoord);
      assert.match(fout.uitleg, verwachtUitleg);
      assert.ok(fout.marks > 0, "the differences are marked");
    } else {
      const goed = await sluitBericht(page);
      assert.equal(goed.titel, "PRIMA !");
    }
    assert.equal(await tekst(page, "#lblScore"), String(punten), `points after exercise ${i + 1}`);
    assert.equal(await tekst(page, "#lblMaxScore"), String(oefeningen));
  }
  const einde = await sluitAlleBerichten(page, "1366-einde");
  assert.equal(einde[0].titel, "EINDE VAN DE OEFENING !");
  assert.equal(einde.length, 2, "the end, then the summary");
  assert.ok(einde[1].tekst.length > 20, "the summary says something");
  assert.ok(await zichtbaar(page, "cmdOpnieuw"));
  await page.evaluate(() => window.tuinzin.opslag.klaar());
});

await geval("after the series \"Mijn leestekens\" shows the forgotten mark's rule with its bar and word", async () => {
  await page.click("#imgLeestekens");
  await page.waitForFunction(() => document.getElementById("leestekens").open);
  await page.screenshot({ path: path.join(schermen, "1366-leestekens.png") });
  const venster = await page.evaluate(() => ({
    titel: document.getElementById("leestekensTitel").textContent,
    naam: document.getElementById("leestekensNaam").textContent,
    uitleg: document.getElementById("leestekensUitleg").textContent,
    rijen: [...document.querySelectorAll("#leestekensLijst .balk")].map((b) => ({
      naam: b.previousElementSibling.textContent, tekst: b.textContent, niveau: b.classList[1],
      vulling: b.firstElementChild.getBoundingClientRect().width / b.getBoundingClientRect().width,
      woord: b.nextElementSibling.textContent, woordKleur: getComputedStyle(b.nextElementSibling).color })),
  }));
  assert.deepEqual([venster.titel, venster.naam, venster.uitleg],
    ["Mijn leestekens", "Noor", "Zo vaak had je het goed bij de laatste zinnen:"]);
  // The mastery rule as the desktop window words it: under 3 tries, under 50 %, under 80 %.
  const woordVoor = (goed, aantal) => (aantal < 3 ? "Oefen dit nog een paar keer." : goed * 10 < aantal * 5
    ? "Let hier nog op." : goed * 10 < aantal * 8 ? "Bijna!" : "Dit kun je goed!");
  const gemist = venster.rijen.filter((r) => {
    const [, goed, aantal] = /^(\d+) van de (\d+) goed$/.exec(r.tekst) ?? [];
    return aantal && Number(goed) < Number(aantal);
  });
  const vergeten = gemist.find((r) => (vergetenKomma ? /komma/.test(r.naam) : !/hoofdletter/.test(r.naam)));
  assert.ok(vergeten, `a missed rule for the forgotten mark: ${JSON.stringify(venster.rijen)}`);
  const [, goed, aantal] = /^(\d+) van de (\d+) goed$/.exec(vergeten.tekst).map(Number);
  assert.equal(vergeten.woord, woordVoor(goed, aantal));
  assert.ok(Math.abs(vergeten.vulling - goed / aantal) < 0.05, `the bar is ${vergeten.vulling} full`);
  assert.notEqual(vergeten.woordKleur, "rgb(128, 128, 128)");
  const nietGeoefend = venster.rijen.filter((r) => r.tekst === "nog niet geoefend");
  assert.ok(nietGeoefend.length > 0 && nietGeoefend.every((r) => r.woord === "" && r.vulling === 0));
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => !document.getElementById("leestekens").open);
});

await geval("a reload keeps the top 10 and the progress file, in the desktop's formats", async () => {
  await page.reload();
  await wachtOpKern(page);
  await geefNaam(page, "Noor");
  await page.evaluate(() => window.tuinzin.opslag.belofte);
  const { top10, voortgang, scores } = await page.evaluate(() => {
    const FS = window.tuinzin.kern.FS;
    return {
      top10: window.tuinzin.kern.top10(),
      voortgang: Array.from(FS.readFile("/gegevens/voortgang.dat")),
      scores: Array.from(FS.readFile("/gegevens/scores1.dat")),
    };
  });
  assert.match(top10[0], new RegExp(`Noor\\s+${punten}\\s+2`));
  const voortgangTekst = Buffer.from(voortgang).toString("utf8");
  assert.ok(voortgangTekst.startsWith("TUINZIN VOORTGANG 1\r\nkind \"Noor\"\r\n"), voortgangTekst.slice(0, 40));
  const scoresTekst = Buffer.from(scores).toString("latin1");
  assert.ok(scoresTekst.startsWith(`"Noor",${punten},2\r\n`), scoresTekst);
  // The closing icon asks about the top 10, as on the desktop; "Ja" shows it.
  await page.click("#imgSluiten");
  await page.waitForFunction(() => document.getElementById("bericht").open);
  assert.equal(await tekst(page, "#berichtTekst"), "Wil je de 10 hoogste scores zien ?");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => document.querySelector("#bericht[open] .top10"));
  await page.screenshot({ path: path.join(schermen, "1366-top10.png") });
  assert.match(await tekst(page, ".top10"), new RegExp(`Noor\\s+${punten}`));
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => !document.getElementById("bericht").open);
});

await geval("offline after the first visit the page loads, and a sentence typed with a tablet's quotes is right", async () => {
  await page.waitForFunction(() => navigator.serviceWorker?.controller != null, { timeout: 10000 });
  zetNetwerk(false);
  await page.setOfflineMode(true);
  await page.reload();
  await wachtOpKern(page);
  await geefNaam(page, "Noor");
  await page.click("#cmdStarten");
  const zin = await tekst(page, "#lblZin");
  await page.click("#cmdKlaar");
  // Typed as a tablet keyboard types it: typographic quotes and apostrophes count as the plain ones.
  let open = true;
  const tablet = zin.replace(/"/g, () => ((open = !open) ? "\u201D" : "\u201C")).replace(/'/g, "\u2019");
  await page.type("#txtAntwoord", tablet);
  await page.keyboard.press("Enter");
  assert.equal((await sluitBericht(page)).titel, "PRIMA !", tablet);
  await page.setOfflineMode(false);
  zetNetwerk(true);
});

await geval("on a tablet (1024 x 768, touch) every control is at least 44 px and works by touch", async () => {
  const tablet = await nieuwePagina({ width: 1024, height: 768, hasTouch: true, isMobile: true });
  await tablet.goto(`${oorsprong}/`);
  await wachtOpKern(tablet);
  await geefNaam(tablet, "Sem");
  await tablet.screenshot({ path: path.join(schermen, "1024-start.png") });
  await tablet.tap("#cmdStarten");
  await tablet.waitForFunction(() => document.getElementById("vlak").dataset.fase === "Onthouden");
  const zin = await tekst(tablet, "#lblZin");
  await tablet.tap("#cmdKlaar");
  for (const id of ["txtAntwoord", "cmdControleer", "imgSpieken", "imgInstellen", "imgSluiten", "imgLeestekens"]) {
    const vak = await (await tablet.$(`#${id}`)).boundingBox();
    assert.ok(vak.width >= 44 && vak.height >= 44, `${id} is ${vak.width} x ${vak.height}`);
  }
  // An on-screen keyboard takes the lower 340 px: the field and "Juist ?" stay above it, as large.
  await tablet.focus("#txtAntwoord");
  await tablet.setViewport({ width: 1024, height: 428, hasTouch: true, isMobile: true });
  await tablet.waitForFunction(() => {
    const r = document.getElementById("cmdControleer").getBoundingClientRect();
    return r.bottom <= window.innerHeight && r.height >= 44;
  }, { timeout: 3000 });
  for (const id of ["txtAntwoord", "cmdControleer"]) {
    const vak = await (await tablet.$(`#${id}`)).boundingBox();
    assert.ok(vak.y >= 0 && vak.y + vak.height <= 428 && vak.height >= 44, `${id} above the keyboard: ${JSON.stringify(vak)}`);
  }
  await tablet.screenshot({ path: path.join(schermen, "1024-toetsenbord.png") });
  await tablet.setViewport({ width: 1024, height: 768, hasTouch: true, isMobile: true });
  await tablet.type("#txtAntwoord", zin.slice(0, -1));
  await tablet.screenshot({ path: path.join(schermen, "1024-antwoorden.png") });
  await tablet.tap("#cmdControleer");
  await tablet.waitForFunction(() => document.getElementById("bericht").open);
  await tablet.screenshot({ path: path.join(schermen, "1024-fout.png") });
  const knop = await tablet.$("#berichtKnoppen button");
  const vak = await knop.boundingBox();
  assert.ok(vak.height >= 44, `the box's button is ${vak.height} px high`);
  await knop.tap();
  await tablet.waitForFunction(() => !document.getElementById("bericht").open);
  // "Mijn leestekens" opens by touch, its button as large as the others.
  await tablet.tap("#imgLeestekens");
  await tablet.waitForFunction(() => document.getElementById("leestekens").open);
  await tablet.screenshot({ path: path.join(schermen, "1024-leestekens.png") });
  assert.ok((await (await tablet.$("#leestekensSluiten")).boundingBox()).height >= 44);
  await tablet.tap("#leestekensSluiten");
  await tablet.waitForFunction(() => !document.getElementById("leestekens").open);
  // Every row of the settings panels is a touch target of its own, apart from the icons below.
  await tablet.tap("#imgInstellen");
  await tablet.screenshot({ path: path.join(schermen, "1024-instellingen.png") });
  const rijen = await tablet.$$eval(".paneel label, #cmdInstellen, #imgInstellen, #imgSluiten", (els) => els.map((el) => {
    const r = el.getBoundingClientRect();
    return { tekst: el.textContent.trim() || el.getAttribute("aria-label"), x: r.x, y: r.y, breedte: r.width, hoogte: r.height };
  }));
  for (const r of rijen) assert.ok(r.hoogte >= 44 && r.breedte >= 44, `"${r.tekst}" is ${r.breedte} x ${r.hoogte}`);
  for (const [i, a] of rijen.entries()) {
    for (const b of rijen.slice(i + 1)) {
      const overlap = a.x < b.x + b.breedte - 1 && b.x < a.x + a.breedte - 1 && a.y < b.y + b.hoogte - 1 && b.y < a.y + a.hoogte - 1;
      assert.ok(!overlap, `"${a.tekst}" and "${b.tekst}" overlap`);
    }
  }
  await tablet.close();
});

// The sentence hidden at "Klaar !" leaves nothing on the screen where it stood: at a scale like a
// tablet's (1.28) the browser used to leave a few of its pixels behind in most rounds.
await geval("at a tablet's scale the hidden sentence leaves none of its pixels behind", async () => {
  const p = await nieuwePagina({ width: 1024, height: 768 });
  await p.goto(`${oorsprong}/`);
  await wachtOpKern(p);
  await geefNaam(p, "Anouk");
  await p.click("#cmdStarten");
  const achtergebleven = [];
  for (let ronde = 0; ronde < 6; ronde++) {
    await p.waitForFunction(() => document.getElementById("vlak").dataset.fase === "Onthouden" &&
      !document.getElementById("bericht").open);
    const zin = await tekst(p, "#lblZin");
    const plek = await p.$eval("#lblZin", (el) => {
      const r = el.getBoundingClientRect();
      return { x: Math.floor(r.x), y: Math.floor(r.y), width: Math.ceil(r.width) + 2, height: Math.ceil(r.height) + 4 };
    });
    await p.click("#cmdKlaar");
    // The whole screen as it is shown (a clipped screenshot would draw its part anew), decoded by the
    // page, which counts the pixels of the sentence's colour, rgb(128, 0, 0), where it stood.
    const png = await p.screenshot();
    achtergebleven.push(await p.evaluate(async (bytes, r) => {
      const beeld = await createImageBitmap(new Blob([new Uint8Array(bytes)], { type: "image/png" }));
      const ctx = new OffscreenCanvas(r.width, r.height).getContext("2d");
      ctx.drawImage(beeld, r.x, r.y, r.width, r.height, 0, 0, r.width, r.height);
      const d = ctx.getImageData(0, 0, r.width, r.height).data;
      let n = 0;
      for (let i = 0; i < d.length; i += 4) n += d[i] > 90 && d[i + 1] < 60 && d[i + 2] < 60;
      return n;
    }, [...png], plek));
    await p.type("#txtAntwoord", zin.slice(0, -1));
    await p.keyboard.press("Enter");
    await sluitBericht(p);
  }
  assert.deepEqual(achtergebleven, [0, 0, 0, 0, 0, 0]);
  await p.close();
});

await geval("the settings panels open and close with the keyboard and the pointer, and start again", async () => {
  await page.click("#imgInstellen");
  assert.ok(await zichtbaar(page, "fraInstellen4"));
  await page.screenshot({ path: path.join(schermen, "1366-instellingen.png") });
  await page.click("input[name=lengte][value='3']");
  await page.focus("#cmdInstellen");
  await page.keyboard.press("Enter");
  assert.ok(!(await zichtbaar(page, "fraInstellen4")));
  assert.ok(await zichtbaar(page, "cmdStarten"));
  assert.equal(await tekst(page, "#lblMaxScore"), "0");
});

await geval("an accessibility scan finds nothing serious or critical", async () => {
  const scan = await nieuwePagina({ width: 1366, height: 768 });
  await scan.setBypassCSP(true);
  await scan.goto(`${oorsprong}/`);
  await wachtOpKern(scan);
  const uitkomsten = [];
  const scanNu = async () => {
    await scan.addScriptTag({ content: axeBron });
    const r = await scan.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
    uitkomsten.push(...r.violations.filter((v) => v.impact === "serious" || v.impact === "critical"));
  };
  await scanNu();  // with the name box open
  await geefNaam(scan, "Lotte");
  await scan.click("#cmdStarten");
  await scan.click("#cmdKlaar");
  await scanNu();  // the answer field
  await scan.type("#txtAntwoord", "fout");
  await scan.click("#cmdControleer");
  await scan.waitForFunction(() => document.getElementById("bericht").open);
  await scanNu();  // the wrong answer's box
  await scan.close();
  assert.deepEqual(uitkomsten.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(", ")}`), []);
});

await geval("every request stayed on the origin and the page reported no errors", async () => {
  assert.deepEqual(buitenOorsprong, []);
  assert.deepEqual(fouten.filter((f) => !/Failed to load resource/.test(f)), []);
});

console.log(`browser tests: ${aantalGeslaagd()} passed; screenshots in ${schermen}`);
await afsluiten(0);
