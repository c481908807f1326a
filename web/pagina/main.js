// The browser edition's exercise screen. The core (WebAssembly, web/Binding.cpp) runs the exercise;
// this page is its window: it shows what the core says, reports the child's clicks and the closing
// of boxes and the end of sounds, and keeps the results folder in IndexedDB.

import { Berichten } from "./berichten.js";
import { Geluiden, Muziek } from "./muziek.js";
import { Opslag } from "./opslag.js";
import { haakOverzichtIn } from "./overzicht.js";
import { koppelEigenZinnen } from "./zinnen.js";
import { zetUitleg } from "./uitleg.js";
import { openHelp, openInfo, richtVenstersIn, toonEinde, toonIntro } from "./vensters.js";

const TWIPS_PER_PIXEL = 15;
const TITEL_TICK_MS = 600;
const $ = (id) => document.getElementById(id);

// ---- layout ----------------------------------------------------------------------------------
// The captions and the places of the controls are filled in at build time (web/vulpagina.cjs).

// The whole window scales to the page without distortion. An on-screen keyboard makes the visible
// part lower (the layout viewport shrinks with it, or only the visual one): the scale then stays as
// it was, so nothing gets smaller under the child's fingers, and the window moves up just enough
// to keep the answer field and "Juist ?" above the keyboard.
let volleHoogte = 0;
let vorigeBreedte = 0;
function pasSchaalAan() {
  const vv = window.visualViewport;
  const breedte = window.innerWidth;
  const zichtbaar = vv ? Math.min(vv.height, window.innerHeight) : window.innerHeight;
  if (breedte !== vorigeBreedte) {
    vorigeBreedte = breedte;
    volleHoogte = 0;
  }
  const veldActief = document.activeElement === $("txtAntwoord");
  const toetsenbord = veldActief && volleHoogte > 0 && zichtbaar < volleHoogte * 0.85;
  if (!toetsenbord) volleHoogte = Math.max(volleHoogte, zichtbaar);
  const schaal = Math.min(breedte / 800, (toetsenbord ? volleHoogte : zichtbaar) / 600);
  // The window takes its scale straight in its own style: the windows around it take it from the page
  // (--schaal), but the many controls inside the window need no new style then. The first scale thus
  // costs the screen one style pass, not two.
  document.documentElement.style.setProperty("--schaal", String(schaal));
  $("venster").style.transform = `translateX(-50%) scale(${schaal})`;
  let verschuiving = 0;
  if (toetsenbord) {
    const onderkant = (40 + (3360 + 735) / TWIPS_PER_PIXEL + 6) * schaal;
    verschuiving = Math.max(0, onderkant - zichtbaar);
  }
  $("venster").style.top = `${(vv ? vv.offsetTop : 0) - verschuiving}px`;
}

// ---- the view of the core --------------------------------------------------------------------

class Venster {
  constructor(teksten, berichten, opslag) {
    this.teksten = teksten;
    this.berichten = berichten;
    this.opslag = opslag;
    this.spel = null;
    this.naamSpeler = teksten.kStandaardNaam;
    this.titel = "";
    this.wekker = 0;
    this.geluiden = new Geluiden({ Goed: "Geluid/goed.wav", Fout: "Geluid/fout.wav" });
    this.fase = "Gereed";
    setInterval(() => this.schuifTitel(), TITEL_TICK_MS);
  }

  // Every call into the core goes through here: afterwards the results folder is saved, so that a
  // closed tab loses nothing. Until the folder has been read from IndexedDB a step waits for it
  // (only a child faster than the browser's storage notices).
  doe(stap) {
    if (!this.opslag.gelezen) {
      this.opslag.belofte.then(() => this.doe(stap));
      return;
    }
    stap();
    this.opslag.bewaar();
  }

  toonStand(stand) {
    this.fase = stand.fase;
    for (const [naam, t] of Object.entries(stand.besturingen)) {
      const el = $(naam);
      if (!el) continue;
      el.hidden = !t.zichtbaar;
      if ("disabled" in el) el.disabled = !t.actief;
    }
    const controle = $("imgControle");
    if (stand.uitslag !== "Geen") {
      controle.src = stand.uitslag === "Goed" ? "icons/goed.svg" : "icons/fout.svg";
      controle.alt = stand.uitslag === "Goed" ? "goed" : "fout";
    }
    $("vlak").dataset.fase = stand.fase;
    if (stand.fase === "Antwoorden" && !this.berichten.open()) $("txtAntwoord").focus();
    if (stand.fase === "Onthouden" && !this.berichten.open()) $("cmdKlaar").focus();
    if ((stand.fase === "Gereed" || stand.fase === "GeenZin") && !this.berichten.open()) $("cmdStarten").focus();
    if (stand.fase === "Afgelopen" && !this.berichten.open()) $("cmdOpnieuw").focus();
  }
  toonZin(zin) {
    $("lblZin").textContent = zin;
    // "Klaar !" stays below a sentence that wraps.
    const hoogte = $("lblZin").offsetHeight * TWIPS_PER_PIXEL;
    $("cmdKlaar").style.top = `${Math.max(1200, 600 + hoogte + 120) / TWIPS_PER_PIXEL}px`;
  }
  toonTelling(punten, oefeningen) {
    $("lblScore").textContent = String(punten);
    $("lblMaxScore").textContent = String(oefeningen);
  }
  wisAntwoord() {
    $("txtAntwoord").value = "";
  }
  toonBloem(plek, bloem) {
    const nummer = typeof bloem === "number" ? bloem : Number(/bloem(\d+)\.jpg$/.exec(bloem)?.[1] ?? 0);
    const img = $(plek === "Start" ? "img01" : "img02");
    if (nummer >= 1) img.src = `Beeld/bloem${nummer}.jpg`;
  }
  zetWekker(ms) {
    this.stopWekker();
    this.wekker = setTimeout(() => {
      this.wekker = 0;
      this.doe(() => this.spel.tijdOm());
    }, ms);
  }
  stopWekker() {
    if (this.wekker) clearTimeout(this.wekker);
    this.wekker = 0;
  }
  toonMelding(melding) {
    this.berichten.toon(melding, (keuze) => {
      this.doe(() => this.spel.meldingGesloten(keuze));
      this.toonStandFocus();
    });
  }
  toonStandFocus() {
    if (this.berichten.open()) return;
    const doel = { Antwoorden: "txtAntwoord", Onthouden: "cmdKlaar", Gereed: "cmdStarten", GeenZin: "cmdStarten",
      Afgelopen: "cmdOpnieuw" }[this.fase];
    if (doel) $(doel).focus();
  }
  toonTitel(tekst) {
    this.titel = tekst.trimStart();
    this.titelRuimte = " ".repeat(30);
    this.schuif = 0;
    // The band holds the text twice, side by side, in a window exactly one text wide: a tick only
    // moves the band (no new text to lay out), and what shows is the text turned by that many
    // characters, as when it is written anew.
    const rij = this.titelRuimte + this.titel;
    const krant = $("lichtkrant");
    const loper = document.createElement("span");
    loper.className = "loper";
    loper.textContent = rij + rij;
    krant.replaceChildren(loper);
    const knoop = loper.firstChild;
    const bereik = document.createRange();
    bereik.setStart(knoop, 0);
    // Measured on the screen, where the window may be scaled: back to the window's own pixels.
    const factor = loper.offsetWidth / (loper.getBoundingClientRect().width || 1);
    this.posities = [];
    for (let i = 0; i <= rij.length; ++i) {
      bereik.setEnd(knoop, i);
      this.posities.push(bereik.getBoundingClientRect().width * factor);
    }
    krant.style.width = `${this.posities[rij.length]}px`;
    this.loper = loper;
    this.schuifTitel();
  }
  // The title marquee: the text moves one character to the left every tick, in the tab's title and
  // in the window's title bar.
  schuifTitel() {
    if (!this.titel || document.hidden) return;
    const rij = this.titelRuimte + this.titel;
    this.schuif = (this.schuif + 1) % rij.length;
    const tekst = rij.slice(this.schuif) + rij.slice(0, this.schuif);
    this.loper.style.transform = `translateX(${-this.posities[this.schuif]}px)`;
    document.title = tekst.trim() === "" ? this.titel : tekst;
  }
  instellingen() {
    return {
      lengte: Number(document.querySelector("input[name=lengte]:checked").value),
      aantalOefeningen: Number(document.querySelector("input[name=aantal]:checked").value),
      geluid: $("chkGeluid").checked,
      uitlegBijFout: $("chkUitleg").checked,
      oefenMoeilijk: $("chkMoeilijk").checked,
    };
  }
  startAnimatie() {
    const img = $("animatie");
    img.src = "";
    img.src = "Beeld/bloemen.gif";
  }
  speel(effect) {
    this.geluiden.speel(effect, () => this.doe(() => this.spel.geluidAfgelopen()));
  }
  naam() {
    return this.naamSpeler;
  }
}

// "Mijn leestekens": what the core read from the progress file, as bars.
function toonLeestekens(leestekens) {
  $("leestekensNaam").textContent = leestekens.naam;
  $("leestekensUitleg").textContent = leestekens.uitleg;
  const lijst = $("leestekensLijst");
  lijst.replaceChildren();
  for (const rij of leestekens.rijen) {
    const naam = document.createElement("span");
    naam.className = `regelnaam ${rij.niveau}`;
    naam.textContent = rij.naam;
    const balk = document.createElement("span");
    balk.className = `balk ${rij.niveau}`;
    balk.id = `balk_${rij.tag}`;
    balk.setAttribute("role", "img");
    balk.setAttribute("aria-label", rij.tekst);
    const vulling = document.createElement("i");
    vulling.style.width = `${rij.aandeel * 100}%`;
    const tekst = document.createElement("span");
    tekst.textContent = rij.tekst;
    tekst.setAttribute("aria-hidden", "true");
    balk.append(vulling, tekst);
    const woord = document.createElement("span");
    woord.className = `woord ${rij.niveau}`;
    woord.id = `woord_${rij.tag}`;
    woord.textContent = rij.woord;
    if (rij.uitleg) zetUitleg(balk, rij.uitleg);
    lijst.append(naam, balk, woord);
  }
  $("leestekens").showModal();
  $("leestekensSluiten").focus();
}

// ---- start -----------------------------------------------------------------------------------

// The screen and the name box show at once, from the page itself; the core is compiled and the
// results folder read meanwhile. A click that comes before the core is ready is done when it is.
function start() {
  const teksten = JSON.parse($("teksten").textContent);
  pasSchaalAan();
  window.addEventListener("resize", pasSchaalAan);
  window.visualViewport?.addEventListener("resize", pasSchaalAan);
  window.visualViewport?.addEventListener("scroll", pasSchaalAan);
  $("txtAntwoord").addEventListener("focus", () => setTimeout(pasSchaalAan, 300));
  $("txtAntwoord").addEventListener("blur", () => setTimeout(pasSchaalAan, 300));
  const berichten = new Berichten(teksten);

  const klaar = laadKern(teksten, berichten);
  new Muziek(klaar);
  const zodra = (stap) => () => klaar.then(stap);
  richtVenstersIn(teksten);
  toonIntro(() => berichten.vraagNaam(teksten, localStorage.getItem("tuinzin.naam") ?? "", (naam) => {
    localStorage.setItem("tuinzin.naam", naam.trim());
    klaar.then(({ venster }) => {
      venster.naamSpeler = naam.trim() === "" ? teksten.kStandaardNaam : naam.trim();
      venster.toonStandFocus();
    });
  }));
  performance.mark("tuinzin-scherm");  // the intro is open and takes keys; the name box follows

  $("cmdStarten").addEventListener("click", zodra(({ venster, spel }) => venster.doe(() => spel.starten())));
  $("cmdKlaar").addEventListener("click", zodra(({ venster, spel }) => venster.doe(() => spel.klaar())));
  $("imgSpieken").addEventListener("click", zodra(({ venster, spel }) => venster.doe(() => spel.spieken())));
  const controleer = zodra(({ venster, spel }) => venster.doe(() => spel.controleer($("txtAntwoord").value)));
  $("cmdControleer").addEventListener("click", controleer);
  $("txtAntwoord").addEventListener("keydown", (e) => {
    if (e.key === "Enter" && !e.isComposing && !$("cmdControleer").hidden && !$("cmdControleer").disabled) {
      e.preventDefault();
      controleer();
    }
  });
  $("cmdOpnieuw").addEventListener("click", zodra(({ venster, spel }) => venster.doe(() => spel.opnieuw())));

  const panelen = ["fraInstellen2", "fraInstellen3", "fraInstellen", "fraInstellen4"].map($);
  $("imgInstellen").addEventListener("click", () => {
    for (const p of panelen) p.hidden = false;
    document.querySelector("input[name=lengte]:checked").focus();
  });
  $("cmdInstellen").addEventListener("click", () => {
    for (const p of panelen) p.hidden = true;
    klaar.then(({ venster, spel }) => venster.doe(() => spel.opnieuw()));
  });
  $("imgSluiten").addEventListener("click", () => {
    berichten.vraag(teksten.kSluitTitel, teksten.kSluitVraag, (keuze) => {
      klaar.then(({ kern, venster }) => {
        if (keuze === "Ja") berichten.top10(teksten, kern.top10(), () => toonEinde(venster.naam()));
        else toonEinde(venster.naam());
      });
    });
  });
  $("imgHelp").addEventListener("click", zodra(({ kern }) => openHelp(kern)));
  $("imgInfo").addEventListener("click", zodra(({ kern }) => openInfo(kern)));
  $("imgLeestekens").addEventListener("click", zodra(({ kern, venster }) => {
    venster.doe(() => toonLeestekens(kern.leestekens(venster.naam())));
  }));
  $("leestekens").addEventListener("close", () => klaar.then(({ venster }) => venster.toonStandFocus()));
  haakOverzichtIn(klaar, berichten);
  koppelEigenZinnen(teksten, klaar);

  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("sw.js").catch(() => {});
  }
}

// The core's loader (preloaded by the page) runs after the screen is up.
function laadScript(bron) {
  return new Promise((klaar, mis) => {
    const script = document.createElement("script");
    script.src = bron;
    script.onload = klaar;
    script.onerror = mis;
    document.head.append(script);
  });
}

async function laadKern(teksten, berichten) {
  await laadScript("tuinzin.js");
  const kern = await TuinzinKern({ locateFile: (bestand) => bestand });
  performance.mark("tuinzin-kern");
  // The results folder is read from IndexedDB while the core starts; the reset below touches no
  // file, and every later step waits for the folder (Venster.doe).
  const opslag = new Opslag(kern.FS);
  opslag.belofte = opslag.open(teksten.kOpslagNietBeschikbaar).then((probleem) => {
    performance.mark("tuinzin-opslag");
    if (probleem) berichten.toon({ titel: teksten.kFoutTitel, tekst: probleem, stijl: "Waarschuwing" }, () => {});
  });
  const venster = new Venster(teksten, berichten, opslag);
  const spel = new kern.Spel(venster);
  venster.spel = spel;
  spel.opnieuw();
  window.tuinzin = { kern, spel, venster, opslag };
  return { kern, spel, venster, opslag };
}

start();
