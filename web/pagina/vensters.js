// The windows around the exercise screen: the intro before the name prompt, the help scroller, the
// agreement page, and the closing window with what follows it in a browser. Each is a <dialog>;
// Escape closes it and the focus goes back to where it was. Their texts come from the core's text
// table, the help text and the agreement from the files built into the core.

const $ = (id) => document.getElementById(id);

const INTRO_MS = 3000;
const EINDE_MS = 3500;

// Opens a dialog modally and gives the focus back to where it was when it closes.
function openModaal(dialoog, focus) {
  const terug = document.activeElement;
  dialoog.addEventListener("close", () => {
    if (terug && terug !== document.body && document.contains(terug)) terug.focus();
  }, { once: true });
  dialoog.showModal();
  focus?.focus();
}

// A click on the backdrop (outside the dialog's box) is a click on the window behind it.
function opAchtergrond(dialoog, e) {
  const vak = dialoog.getBoundingClientRect();
  return e.target === dialoog && (e.clientX < vak.left || e.clientX > vak.right || e.clientY < vak.top ||
    e.clientY > vak.bottom);
}

// ---- the intro --------------------------------------------------------------------------------

// The intro shows for three seconds, then the name prompt follows (`daarna`). A click or a key
// goes on at once.
export function toonIntro(daarna) {
  const intro = $("intro");
  let klaar = false;
  const verder = () => {
    if (klaar) return;
    klaar = true;
    clearTimeout(wekker);
    intro.close();
  };
  const wekker = setTimeout(verder, INTRO_MS);
  intro.addEventListener("close", () => {
    verder();
    daarna();
  }, { once: true });
  intro.addEventListener("click", verder);
  intro.addEventListener("keydown", (e) => {
    if (e.key === "Enter" || e.key === " ") {
      e.preventDefault();
      verder();
    }
  });
  intro.tabIndex = -1;
  intro.showModal();
  intro.focus();
}

// ---- the help window --------------------------------------------------------------------------

// The lines rise one pixel every step over the gradient, in the colours the core gives per row;
// after the first pass "Sluiten" shows as well. The mouse over the text or Space holds it still;
// the arrows, Page Up/Down and the wheel scroll it.
class Helprol {
  constructor(kern) {
    this.kern = kern;
    this.rol = kern.helprol();
    this.doek = $("picEinde");
    this.stil = false;
    this.muisErop = false;
    this.wekker = 0;
    this.doek.addEventListener("mouseenter", () => { this.muisErop = true; });
    this.doek.addEventListener("mousemove", () => { this.muisErop = true; });
    this.doek.addEventListener("mouseleave", () => { this.muisErop = false; });
    this.doek.addEventListener("wheel", (e) => {
      e.preventDefault();
      const regels = Math.round(-e.deltaY / 100 * 3);
      if (regels) this.schuif(regels * this.rol.regelAfstand);
    }, { passive: false });
  }

  start() {
    const schaal = parseFloat(getComputedStyle(document.documentElement).getPropertyValue("--schaal")) || 1;
    const r = Math.max(1, schaal * (window.devicePixelRatio || 1));
    this.doek.width = Math.round(this.rol.breedte * r);
    this.doek.height = Math.round(this.rol.hoogte * r);
    this.pen = this.doek.getContext("2d");
    this.pen.setTransform(r, 0, 0, r, 0, 0);
    this.pen.font = `bold ${this.rol.letterGrootte * 4 / 3}px Arial, "Liberation Sans", Helvetica, sans-serif`;
    this.pen.textBaseline = "top";
    this.stil = false;
    this.muisErop = false;
    $("cmdEinde").hidden = true;
    this.openen();
    this.wekker = setInterval(() => {
      if (!this.stil && !this.muisErop) this.stap();
    }, this.rol.interval);
  }

  stop() {
    clearInterval(this.wekker);
    this.wekker = 0;
  }

  // The opening sequence, also at the end of every pass: the text read afresh, from the bottom.
  openen() {
    this.regels = this.kern.helpRegels();
    this.links = this.regels.map((r) => this.rol.breedte / 2 - this.pen.measureText(r).width / 2);
    this.verschuiving = this.rol.hoogte;
    $("helpTekst").textContent = this.regels.join("\n");
  }

  teken() {
    const { pen, rol } = this;
    for (let y = 0; y < rol.hoogte; ++y) {
      pen.fillStyle = rol.achtergrond[y];
      pen.fillRect(0, y, rol.breedte, 1);
    }
    const aantal = this.regels.length;
    for (let i = 1; i <= aantal; ++i) {
      const y = this.kern.helpRegelBoven(i, this.verschuiving);
      if (y >= rol.hoogte || y + rol.regelAfstand <= 0) continue;
      pen.fillStyle = rol.tekst[Math.min(Math.max(y, 0), rol.hoogte - 1)];
      pen.fillText(this.regels[i - 1], this.links[i - 1], y);
    }
  }

  stap() {
    if (this.kern.helpRondeVoorbij(this.regels.length, this.verschuiving)) {
      // The whole text has passed: a black frame, then again from the bottom, now with "Sluiten".
      this.openen();
      this.pen.fillStyle = "#000";
      this.pen.fillRect(0, 0, this.rol.breedte, this.rol.hoogte);
      $("cmdEinde").hidden = false;
    } else {
      this.teken();
    }
    --this.verschuiving;
  }

  // Moves the text down (back) or up (on) and shows it at once; no further back than the start.
  schuif(pixels) {
    this.verschuiving = Math.min(this.rol.hoogte, this.verschuiving + pixels);
    this.teken();
  }
}

let helprol = null;

export function openHelp(kern) {
  const help = $("help");
  if (help.open) return;
  helprol ??= new Helprol(kern);
  // The focus on the text itself, as on the desktop: Space holds it still, the arrows scroll it.
  openModaal(help, $("helpVeld"));
  helprol.start();
}

function richtHelpIn() {
  const help = $("help");
  const sluit = () => help.close();
  $("cmdSluitHelp").addEventListener("click", sluit);
  $("cmdEinde").addEventListener("click", sluit);
  help.addEventListener("close", () => helprol?.stop());
  help.addEventListener("click", (e) => {
    if (opAchtergrond(help, e)) sluit();
  });
  help.addEventListener("keydown", (e) => {
    if (!helprol) return;
    const stap = { ArrowUp: helprol.rol.regelAfstand, ArrowDown: -helprol.rol.regelAfstand,
      PageUp: helprol.rol.hoogte / 2, PageDown: -helprol.rol.hoogte / 2 }[e.key];
    if (stap !== undefined) {
      e.preventDefault();
      helprol.stil = true;
      helprol.schuif(Math.trunc(stap));
    } else if (e.key === " " && !(e.target instanceof HTMLButtonElement)) {
      e.preventDefault();
      helprol.stil = !helprol.stil;
    }
  });
}

// ---- the agreement page -----------------------------------------------------------------------

export function openInfo(kern) {
  const tekst = $("txtAfspraak");
  if (!tekst.textContent) tekst.textContent = kern.overeenkomst().replaceAll("\r\n", "\n").trimEnd();
  tekst.scrollTop = 0;
  openModaal($("info"), $("cmdSluit"));
}

function richtInfoIn(teksten) {
  const mail = $("lblMail");
  mail.textContent = teksten.kMailAdres;
  mail.href = teksten.kMailLink;
  const web = $("lblURL");
  web.textContent = teksten.kWebsite;
  web.href = teksten.kWebsite;
  // "&" marks the letter that Alt (with the browser's own keys) presses the button with.
  const knop = $("cmdSluit");
  const [voor, na] = teksten.kKnopAkkoord.split("&");
  const letter = document.createElement("u");
  letter.textContent = na?.[0] ?? "";
  knop.replaceChildren(voor, letter, na?.slice(1) ?? "");
  knop.accessKey = letter.textContent;
  knop.addEventListener("click", () => $("info").close());
}

// ---- the closing window and after --------------------------------------------------------------

// Thanks the child by name under the rose; three and a half seconds later (or at a click or a key)
// the program has ended: a tab cannot close itself, so a calm screen says so and offers a new start.
export function toonEinde(naam) {
  const einde = $("einde");
  $("lblNaam").textContent = naam;
  // The rose is loaded only now: most visits never come this far.
  $("imgEinde").src = "Beeld/roos.svg";
  let klaar = false;
  const afgelopen = () => {
    if (klaar) return;
    klaar = true;
    clearTimeout(wekker);
    einde.close();
    $("venster").hidden = true;
    window.dispatchEvent(new Event("tuinzin:afgesloten"));
    const slot = $("afgesloten");
    slot.addEventListener("cancel", (e) => e.preventDefault());
    slot.showModal();
    $("cmdOpnieuwBeginnen").focus();
  };
  const wekker = setTimeout(afgelopen, EINDE_MS);
  einde.addEventListener("cancel", (e) => {
    e.preventDefault();
    afgelopen();
  });
  einde.addEventListener("click", afgelopen);
  einde.addEventListener("keydown", (e) => {
    if (e.key === "Enter" || e.key === " ") afgelopen();
  });
  einde.tabIndex = -1;
  einde.showModal();
  einde.focus();
}

function richtEindeIn(teksten) {
  const afscheid = $("lblAfscheid");
  for (let i = 1; teksten[`kAfscheid${i}`] !== undefined; ++i) {
    if (i > 1) afscheid.append(document.createElement("br"));
    afscheid.append(teksten[`kAfscheid${i}`]);
  }
  $("cmdOpnieuwBeginnen").addEventListener("click", () => location.reload());
}

export function richtVenstersIn(teksten) {
  richtHelpIn();
  richtInfoIn(teksten);
  richtEindeIn(teksten);
}
