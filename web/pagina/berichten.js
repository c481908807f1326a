// The page's boxes: one <dialog>, shown modally, one box at a time; boxes asked for while one is
// open wait their turn. Keyboard (Enter, Escape, Tab) and pointer both work; Escape answers as
// the box's last button does.

const $ = (id) => document.getElementById(id);

const ICOON = { Informatie: "icons/info.svg", Waarschuwing: "icons/fout.svg", VraagJaNee: "icons/help.svg" };

export class Berichten {
  constructor(teksten) {
    this.teksten = teksten;
    this.rij = [];
    this.huidig = null;
    this.dialoog = $("bericht");
    this.dialoog.addEventListener("cancel", (e) => {
      e.preventDefault();
      if (this.huidig) this.sluit(this.huidig.annuleer);
    });
  }

  open() {
    return this.huidig !== null;
  }

  // A message of the core: title, text, style, and for a wrong answer what differs.
  toon(melding, gesloten) {
    const knoppen = melding.stijl === "VraagJaNee" ? ["Ja", "Nee"] : ["Ok"];
    this.zet({ titel: melding.titel, tekst: melding.tekst, stijl: melding.stijl, knoppen, gesloten,
      opbouw: melding.verschillen ? (vak) => this.verschillen(vak, melding.verschillen) : null });
  }

  vraag(titel, tekst, gesloten) {
    this.zet({ titel, tekst, stijl: "VraagJaNee", knoppen: ["Ja", "Nee"], gesloten });
  }

  vraagNaam(teksten, vorige, gesloten) {
    this.zet({ titel: teksten.kNaamTitel, tekst: teksten.kNaamVraagBrowser, stijl: "Informatie", knoppen: ["Ok"],
      invoer: vorige, gesloten: (keuze, naam) => gesloten(naam) });
  }

  top10(teksten, regels, gesloten) {
    this.zet({ titel: teksten.kTop10Titel, tekst: "", stijl: "Informatie", knoppen: ["Ok"], gesloten,
      opbouw: (vak) => {
        const lijst = document.createElement("pre");
        lijst.className = "top10";
        lijst.textContent = regels.join("\n");
        vak.append(lijst);
      } });
  }

  zet(box) {
    box.annuleer = box.knoppen[box.knoppen.length - 1];
    this.rij.push(box);
    if (!this.huidig) this.volgende();
  }

  volgende() {
    const box = this.rij.shift();
    this.huidig = box ?? null;
    if (!box) return;
    $("berichtTitel").textContent = box.titel;
    $("berichtTekst").textContent = box.tekst.replaceAll("\r\n", "\n");
    const icoon = $("berichtIcoon");
    icoon.src = ICOON[box.stijl];
    const vak = $("berichtVerschillen");
    vak.replaceChildren();
    if (box.opbouw) box.opbouw(vak);
    const invoer = $("berichtInvoer");
    invoer.hidden = box.invoer === undefined;
    $("berichtVeld").value = box.invoer ?? "";
    const knoppen = $("berichtKnoppen");
    knoppen.replaceChildren();
    for (const naam of box.knoppen) {
      const knop = document.createElement("button");
      knop.type = "button";
      knop.textContent = this.teksten[`kKnop${naam}`];
      knop.dataset.keuze = naam;
      knop.addEventListener("click", () => this.sluit(naam));
      knoppen.append(knop);
    }
    this.dialoog.showModal();
    if (box.invoer !== undefined) {
      const veld = $("berichtVeld");
      veld.focus();
      veld.select();
      veld.onkeydown = (e) => {
        if (e.key === "Enter" && !e.isComposing) {
          e.preventDefault();
          this.sluit("Ok");
        }
      };
    } else {
      knoppen.firstChild.focus();
    }
  }

  sluit(keuze) {
    const box = this.huidig;
    if (!box) return;
    const naam = $("berichtVeld").value;
    this.dialoog.close();
    this.huidig = null;
    // The next box first, so that whatever the answer leads to finds the right one open.
    this.volgende();
    box.gesloten(keuze, naam);
  }

  // The two texts one above the other with the marks, and the lines below.
  verschillen(vak, v) {
    const bijschrift = (tekst) => {
      const p = document.createElement("p");
      p.className = "bijschrift";
      p.textContent = tekst;
      vak.append(p);
    };
    const tekst = (tekens, soort) => {
      const div = document.createElement("div");
      div.className = "gemarkeerd";
      div.dataset.tekst = soort;
      const marks = v.markeringen.filter((m) => m.tekst === soort);
      const klasse = new Array(tekens.length).fill("");
      const plekken = new Set();
      for (const m of marks) {
        if (m.soort === "plek") plekken.add(m.begin);
        for (let i = m.begin; i < m.begin + m.lengte && i < tekens.length; ++i) klasse[i] = `m-${m.soort}`;
      }
      let stuk = null;
      for (let i = 0; i <= tekens.length; ++i) {
        if (plekken.has(i)) {
          const plek = document.createElement("span");
          plek.className = "m-plek";
          plek.setAttribute("aria-hidden", "true");
          div.append(plek);
          stuk = null;
        }
        if (i === tekens.length) break;
        if (!stuk || stuk.className !== klasse[i]) {
          stuk = document.createElement("span");
          if (klasse[i]) stuk.className = klasse[i];
          div.append(stuk);
        }
        stuk.textContent += tekens[i];
      }
      vak.append(div);
    };
    bijschrift(this.teksten.kJijTypte);
    tekst(v.antwoord, "antwoord");
    bijschrift(this.teksten.kZoIsHetGoed);
    tekst(v.zin, "zin");
    const uitleg = document.createElement("p");
    uitleg.className = "uitleg";
    uitleg.id = "uitleg";
    uitleg.textContent = v.uitleg.join("\n");
    vak.append(uitleg);
  }
}
