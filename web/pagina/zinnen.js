// "Eigen zinnen": the teacher chooses a sentence file of their own for a length, or goes back to the
// shipped sentences. The core checks the file and keeps it (web/BindingZinnen.cpp); this dialog only
// shows, per length, what it uses and the Dutch lines the core gives back. It opens from a small
// button in the settings, out of the children's way.

const $ = (id) => document.getElementById(id);

export function koppelEigenZinnen(teksten, klaar) {
  const dialoog = $("eigenZinnen");
  const kiezer = $("eigenZinnenBestand");
  const meldingen = $("eigenZinnenMeldingen");
  let niveau = 0;

  const toonMeldingen = (regels, goed) => {
    meldingen.replaceChildren(...regels.map((r) => {
      const p = document.createElement("p");
      p.textContent = r;
      return p;
    }));
    meldingen.className = goed ? "goed" : "fout";
  };

  const toonStand = (kern) => {
    kern.eigenZinnen().forEach((stand, i) => {
      $(`eigenZinnenStand${i + 1}`).textContent = stand.tekst;
      $(`eigenZinnenTerug${i + 1}`).disabled = !stand.eigen;
    });
  };

  // One row per length: its name, what it uses, choose a file, back to the shipped sentences.
  const lijst = $("eigenZinnenLijst");
  for (let n = 1; n <= 5; ++n) {
    const naam = document.createElement("span");
    naam.className = "lengtenaam";
    naam.textContent = teksten[`kLengte${n}`];
    const stand = document.createElement("span");
    stand.id = `eigenZinnenStand${n}`;
    const kies = document.createElement("button");
    kies.type = "button";
    kies.id = `eigenZinnenKies${n}`;
    kies.textContent = teksten.kEigenZinnenKies;
    kies.setAttribute("aria-label", `${teksten.kEigenZinnenKies} (${teksten[`kLengte${n}`]})`);
    kies.addEventListener("click", () => {
      niveau = n;
      kiezer.value = "";
      kiezer.click();
    });
    const terug = document.createElement("button");
    terug.type = "button";
    terug.id = `eigenZinnenTerug${n}`;
    terug.textContent = teksten.kEigenZinnenTerug;
    terug.setAttribute("aria-label", `${teksten.kEigenZinnenTerug} (${teksten[`kLengte${n}`]})`);
    terug.addEventListener("click", () => klaar.then(async ({ kern, spel, venster, opslag }) => {
      await opslag.belofte;
      toonMeldingen([kern.terugNaarTuinzin(n)], true);
      toonStand(kern);
      venster.doe(() => spel.opnieuw());
    }));
    lijst.append(naam, stand, kies, terug);
  }

  kiezer.addEventListener("change", () => {
    const bestand = kiezer.files[0];
    if (!bestand || niveau === 0) return;
    klaar.then(async ({ kern, spel, venster, opslag }) => {
      // One byte more than any sentence file may have is enough for the core to say it is too large.
      const inhoud = new Uint8Array(await bestand.slice(0, kern.kMaxZinBestand + 1).arrayBuffer());
      await opslag.belofte;
      const uitkomst = kern.laadEigenZinnen(niveau, inhoud);
      toonMeldingen(uitkomst.meldingen, uitkomst.goed);
      toonStand(kern);
      venster.doe(() => spel.opnieuw());
    });
  });

  $("cmdEigenZinnen").addEventListener("click", () => klaar.then(async ({ kern, opslag }) => {
    await opslag.belofte;  // which lengths have a file of their own is in the results folder
    toonStand(kern);
    meldingen.replaceChildren();
    dialoog.showModal();
    $("eigenZinnenSluiten").focus();
  }));
  dialoog.addEventListener("close", () => $("cmdEigenZinnen").focus());
}
