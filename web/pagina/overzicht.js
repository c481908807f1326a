// The teacher's overview: every child on this device and on the devices whose results were read in
// here, per rule the share right (rows, cells, tips and the CSV bytes come from the core, as in the
// desktop window). Opened with Ctrl+Shift+L, or on a tablet by holding a finger on the title bar for
// three seconds: a child tapping around never gets there by chance. Files leave as downloads of a
// Blob URL and come in through a file input; nothing is sent anywhere.

const $ = (id) => document.getElementById(id);
export const LANG_DRUKKEN_MS = 3000;

function download(bytes, naam, soort) {
  const url = URL.createObjectURL(new Blob([bytes], { type: soort }));
  const a = document.createElement("a");
  a.href = url;
  a.download = naam;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

export function haakOverzichtIn(klaar, berichten) {
  let kolom = "Naam";
  let oplopend = true;
  let deel = null;  // {kern, venster} once the core is ready

  function vul() {
    const o = deel.kern.overzicht(kolom, oplopend);
    $("overzichtUitleg").textContent = o.uitleg;
    $("cmdBewaren").disabled = o.leeg;
    const kop = document.createElement("tr");
    for (const k of o.koppen) {
      const th = document.createElement("th");
      th.scope = "col";
      const knop = document.createElement("button");
      knop.type = "button";
      knop.textContent = k.tekst;
      if (k.tip) knop.title = k.tip;
      knop.addEventListener("click", () => {
        oplopend = kolom === k.kolom ? !oplopend : true;
        kolom = k.kolom;
        vul();
      });
      if (kolom === k.kolom) th.setAttribute("aria-sort", oplopend ? "ascending" : "descending");
      th.append(knop);
      kop.append(th);
    }
    const rijen = o.rijen.map((r) => {
      const tr = document.createElement("tr");
      const naam = document.createElement("th");
      naam.scope = "row";
      naam.textContent = r.naam;
      const zinnen = document.createElement("td");
      zinnen.textContent = String(r.zinnen);
      const laatst = document.createElement("td");
      laatst.textContent = r.laatst;
      tr.append(naam, zinnen, laatst);
      for (const c of r.cellen) {
        const td = document.createElement("td");
        td.className = c.niveau;
        td.textContent = c.tekst;
        td.title = c.tip;
        tr.append(td);
      }
      return tr;
    });
    $("overzichtKop").replaceChildren(kop);
    $("overzichtRijen").replaceChildren(...rijen);
  }

  function open() {
    klaar.then(async (d) => {
      await d.opslag.belofte;  // every step below touches the results folder
      deel = d;
      if ($("overzicht").open) return;
      const t = d.kern.overzichtTeksten();
      for (const el of $("overzicht").querySelectorAll("[data-overzicht-tekst]")) {
        el.textContent = t[el.dataset.overzichtTekst];
      }
      $("bestandResultaten").accept = ".tuinzin";
      d.venster.doe(vul);
      $("overzicht").showModal();
      $("cmdOverzichtSluiten").focus();
    });
  }

  document.addEventListener("keydown", (e) => {
    if (e.ctrlKey && e.shiftKey && !e.altKey && !e.metaKey && e.code === "KeyL") {
      e.preventDefault();
      open();
    }
  });

  // A long press on the title bar; moving away or lifting the finger earlier does nothing.
  const balk = $("titelbalk");
  let wekker = 0;
  const stop = () => {
    clearTimeout(wekker);
    wekker = 0;
  };
  balk.addEventListener("pointerdown", () => {
    stop();
    wekker = setTimeout(() => {
      wekker = 0;
      open();
    }, LANG_DRUKKEN_MS);
  });
  for (const soort of ["pointerup", "pointercancel", "pointerleave"]) balk.addEventListener(soort, stop);
  balk.addEventListener("contextmenu", (e) => e.preventDefault());

  $("cmdBewaren").addEventListener("click", () => {
    const t = deel.kern.overzichtTeksten();
    download(deel.kern.overzichtCsv(kolom, oplopend), t.kRekenbladBestand, "text/csv;charset=utf-8");
  });
  $("cmdResultatenBewaren").addEventListener("click", async () => {
    let uit = null;
    deel.venster.doe(() => {
      uit = deel.kern.exporteerResultaten();
    });
    // The first export gives this device its id: it is in IndexedDB before the file leaves.
    await deel.opslag.klaar();
    if (uit.inhoud) {
      download(uit.inhoud, deel.kern.overzichtTeksten().kResultatenBestand, "application/octet-stream");
    } else {
      berichten.toon({ titel: uit.titel, tekst: uit.tekst, stijl: "Waarschuwing" }, () => {});
    }
  });
  $("cmdResultatenInlezen").addEventListener("click", () => $("bestandResultaten").click());
  $("cmdTop10Samen").addEventListener("click", () => {
    const t = deel.kern.overzichtTeksten();
    berichten.top10({ kTop10Titel: t.kTop10Titel }, [t.kTop10SamenTekst, "", ...deel.kern.top10Samen()],
      () => $("cmdTop10Samen").focus());
  });
  $("bestandResultaten").addEventListener("change", async (e) => {
    const bestand = e.target.files?.[0];
    e.target.value = "";
    if (!bestand) return;
    // Of a file larger than the core takes, no more than it needs to say so is read.
    const inhoud = new Uint8Array(await bestand.slice(0, deel.kern.resultatenMaxBytes() + 1).arrayBuffer());
    let uit = null;
    deel.venster.doe(() => {
      uit = deel.kern.importeerResultaten(inhoud);
      vul();
    });
    await deel.opslag.klaar();
    berichten.toon({ titel: uit.titel, tekst: uit.tekst, stijl: uit.fout ? "Waarschuwing" : "Informatie" },
      () => $("cmdOverzichtSluiten").focus());
  });
  $("overzicht").addEventListener("close", () => klaar.then(({ venster }) => venster.toonStandFocus()));
}
