// The background music and the sound effects of the browser edition.
//
// Browsers play no MIDI: the tunes were rendered at build time (scripts/render-tunes) into
// Muziek/<name>.opus and Muziek/<name>.mp3; the page plays the first of the two the browser can.
// A tune is fetched only when it is to play. Browsers refuse sound until the child first touches
// the screen or presses a key: until then a tune that should play waits, and it starts at that
// first touch or key, without a word to the child.
//
// The music works as on the desktop, driven by the same procedures of the core (core/Muziek): the
// start-up tune plays once; the switch (imgMuziek) stops a playing tune or plays the last one again
// from its start; the panel (imgMuziek2) offers seven tunes, and "O.K." plays the chosen one (20
// times in a row). The options and their order come from the core too (core/Deuntjes). The chosen tune and the switch are kept on the device:
// the next visit starts with them.

const $ = (id) => document.getElementById(id);
const BEWAARD = "tuinzin.muziek";
// A sound effect lasts at most 5 s: a check goes on at the latest this long after its end was due.
const GELUID_SPEELRUIMTE_MS = 1500;

// Calls `f` at every touch, click or key: the moments at which a browser lets a page start sound.
function bijElkGebaar(f) {
  for (const soort of ["pointerup", "touchend", "click", "keydown"]) {
    window.addEventListener(soort, f, { capture: true, passive: true });
  }
}

// Which of the two rendered forms this browser plays: Opus in Ogg where it can (Chrome, Edge,
// Firefox), else MP3 (Safari on older iPads); none when it plays neither.
export function muziekSoort(audio = new Audio()) {
  if (audio.canPlayType('audio/ogg; codecs="opus"') !== "") return "opus";
  if (audio.canPlayType("audio/mpeg") !== "") return "mp3";
  return null;
}

export class Muziek {
  // klaar: the promise of the loaded core ({ kern }); its music procedures (core/Muziek) drive this
  // player.
  constructor(klaar) {
    this.audio = new Audio();
    this.audio.id = "muziekSpeler";
    this.audio.preload = "none";
    document.body.append(this.audio);
    this.soort = muziekSoort(this.audio);
    this.bestand = null;  // the tune the next play plays (its name without extension)
    this.herhalingen = 1;  // rounds of a tune started by the next play
    this.rondes = 0;  // rounds still to come of the tune that plays
    this.speelt = false;  // a tune plays, or waits for the first touch or key to start
    this.gekozen = 0;  // the option marked in the panel
    this.eigenKeuze = null;  // the tune the child confirmed with "O.K.", kept for the next visit
    this.audio.addEventListener("ended", () => this.afgelopen());
    this.audio.addEventListener("error", () => this.zetSpeelt(false));
    this.gebaar = false;  // the child has touched the screen or pressed a key on this page
    bijElkGebaar(() => {
      this.gebaar = true;
      if (this.speelt && this.audio.paused) this.begin();
    });
    // After the closing window the program has ended: the music ends with it (the kept choice stays).
    window.addEventListener("tuinzin:afgesloten", () => {
      this.rondes = 0;
      this.speelt = false;
      this.audio.pause();
    });

    $("imgMuziek").addEventListener("click", () => this.klaar.then(() => {
      this.procedures.muziekAanUit();
      this.bewaar();
    }));
    $("imgMuziek2").addEventListener("click", () => this.klaar.then(() => this.toonPaneel()));
    $("cmdMuziekKeuze").addEventListener("click", () => this.bevestig());
    // Enter in the panel is "O.K.", as it is on a button: the panel closes only through it.
    $("fraMuziek").addEventListener("keydown", (e) => {
      if (e.key === "Enter" && e.target.type === "radio") {
        e.preventDefault();
        $("cmdMuziekKeuze").click();
      }
    });

    this.klaar = klaar.then(({ kern: k }) => {
      const tabel = k.muziek();
      this.status = { speelt: tabel.speelt, gestopt: tabel.gestopt };
      this.procedures = new k.MuziekWeb(this);
      this.bouwPaneel(tabel.opties);
      const bewaard = leesBewaard();
      const eigen = tabel.opties.some((o) => o.deuntje === bewaard.deuntje);
      this.gekozen = eigen ? bewaard.deuntje : tabel.beginKeuze;
      this.eigenKeuze = eigen ? bewaard.deuntje : null;
      // As the desktop starts: the start-up tune, unless the child chose a tune here before; it
      // sounds at the first touch or key.
      if (eigen) this.procedures.speelKeuze(this.gekozen);
      else this.procedures.startMuziek();
      if (bewaard.aan === false) this.procedures.muziekAanUit();
    });
  }

  // ---- the player that the core's procedures drive ----

  zetBestand(naam) {
    this.bestand = naam;
  }

  speelStatus() {
    return this.speelt ? this.status.speelt : this.status.gestopt;
  }

  zetHerhalingen(n) {
    this.herhalingen = Math.max(1, n);
  }

  speel() {
    this.audio.pause();
    this.rondes = this.herhalingen;
    this.zetSpeelt(true);
    if (this.gebaar) this.begin();
  }

  stop() {
    this.rondes = 0;
    this.audio.pause();
    this.zetSpeelt(false);
  }

  // ---- the player ----

  begin() {
    if (!this.soort || !this.bestand) {
      this.zetSpeelt(false);
      return;
    }
    const bron = new URL(`Muziek/${this.bestand}.${this.soort}`, document.baseURI).href;
    if (this.audio.src !== bron) this.audio.src = bron;
    else this.audio.currentTime = 0;
    // Refused before the first touch or key: the tune stays waiting for it (bijElkGebaar).
    this.audio.play().catch((fout) => {
      if (fout?.name !== "NotAllowedError" && fout?.name !== "AbortError") this.zetSpeelt(false);
    });
  }

  afgelopen() {
    if (--this.rondes > 0) {
      this.audio.currentTime = 0;
      this.audio.play().catch(() => this.zetSpeelt(false));
    } else {
      this.zetSpeelt(false);
    }
  }

  // The switch shows whether music plays: a coloured tile, or a grey one crossed out.
  zetSpeelt(speelt) {
    this.speelt = speelt;
    const knop = $("imgMuziek");
    knop.setAttribute("aria-pressed", String(speelt));
    knop.querySelector("img").src = speelt ? "icons/muziek.svg" : "icons/muziekuit.svg";
  }

  // ---- the panel ----

  bouwPaneel(opties) {
    const keuzes = $("muziekKeuzes");
    keuzes.replaceChildren();
    for (const o of [...opties].sort((a, b) => a.rij - b.rij)) {
      const label = document.createElement("label");
      const knop = document.createElement("input");
      knop.type = "radio";
      knop.name = "muziek";
      knop.id = `optMuziek${o.element}`;
      knop.value = String(o.deuntje);
      // Choosing changes nothing audible: only "O.K." plays the tune.
      knop.addEventListener("change", () => {
        this.gekozen = o.deuntje;
      });
      const tekst = document.createElement("span");
      tekst.textContent = o.opschrift;
      label.append(knop, " ", tekst);
      keuzes.append(label);
    }
  }

  toonPaneel() {
    const knop = $("imgMuziek2");
    if (knop.disabled) return;
    knop.disabled = true;
    knop.setAttribute("aria-expanded", "true");
    const gekozen = document.querySelector(`#muziekKeuzes input[value="${this.gekozen}"]`);
    if (gekozen) gekozen.checked = true;
    $("fraMuziek").hidden = false;
    (gekozen ?? $("cmdMuziekKeuze")).focus();
  }

  bevestig() {
    $("fraMuziek").hidden = true;
    const knop = $("imgMuziek2");
    knop.disabled = false;
    knop.setAttribute("aria-expanded", "false");
    this.procedures.speelKeuze(this.gekozen);  // the panel opens only once the core is there
    this.eigenKeuze = this.gekozen;
    this.bewaar();
    knop.focus();
  }

  // The chosen tune and the switch, kept on this device for the next visit.
  bewaar() {
    try {
      localStorage.setItem(BEWAARD, JSON.stringify({ deuntje: this.eigenKeuze, aan: this.speelt }));
    } catch {
      // a browser that keeps nothing: the next visit starts as the first
    }
  }
}

function leesBewaard() {
  try {
    const b = JSON.parse(localStorage.getItem(BEWAARD) ?? "{}");
    return { deuntje: Number(b?.deuntje) || 0, aan: b?.aan };
  } catch {
    return { deuntje: 0, aan: undefined };
  }
}

// The two sound effects after a check, decoded ahead so that they start at once. The flow goes on
// when the sound has ended (`klaar`); without a sound (no Web Audio, nothing decoded, the browser
// not yet allowing sound) it goes on at once, and never waits longer than the sound lasts.
export class Geluiden {
  constructor(bestanden) {
    this.context = null;
    this.buffers = {};
    const Context = window.AudioContext ?? window.webkitAudioContext;
    this.bytes = Object.fromEntries(Object.entries(bestanden).map(([effect, pad]) => [effect,
      fetch(pad).then((r) => (r.ok ? r.arrayBuffer() : null)).catch(() => null)]));
    if (!Context) return;
    // The context is made at the first touch or key (before it a browser would keep it silent, and
    // say so in the console); the sounds are decoded then, long before the first check.
    bijElkGebaar(() => {
      if (!this.context) {
        try {
          this.context = new Context();
        } catch {
          return;
        }
        for (const [effect, bytes] of Object.entries(this.bytes)) {
          bytes.then((b) => b && this.context.decodeAudioData(b))
            .then((buffer) => {
              if (buffer) this.buffers[effect] = buffer;
            })
            .catch(() => {});
        }
      }
      if (this.context.state === "suspended") this.context.resume().catch(() => {});
    });
  }

  speel(effect, klaar) {
    let gedaan = false;
    const einde = () => {
      if (gedaan) return;
      gedaan = true;
      clearTimeout(wacht);
      klaar();
    };
    let wacht = 0;
    const buffer = this.buffers[effect];
    if (!buffer || this.context?.state !== "running") {
      queueMicrotask(einde);
      return;
    }
    try {
      const bron = this.context.createBufferSource();
      bron.buffer = buffer;
      bron.connect(this.context.destination);
      bron.onended = einde;
      bron.start();
      wacht = setTimeout(einde, buffer.duration * 1000 + GELUID_SPEELRUIMTE_MS);
    } catch {
      queueMicrotask(einde);
    }
  }
}
