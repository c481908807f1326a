#include "core/Oefening.h"

#include "core/Alternatieven.h"
#include "core/Bestand.h"
#include "core/GemisteRegels.h"
#include "core/Logboek.h"
#include "core/Tekst.h"
#include "core/Teksten.h"
#include "core/Voortgang.h"
#include "core/Zinregel.h"

#include <chrono>

namespace tuinzin {
namespace {

Melding melding(std::string_view titel, std::string tekst, Stijl stijl) {
    Melding m;
    m.titel = std::string(titel);
    m.tekst = std::move(tekst);
    m.stijl = stijl;
    return m;
}

}  // namespace

Oefening::Oefening(OefeningView& view, Toeval& toeval, Mappen mappen, std::function<std::string()> naam,
                   std::function<std::int64_t()> klok)
    : view_(view),
      toeval_(toeval),
      naam_(std::move(naam)),
      zinnen_(toeval, mappen.werkmap),
      scores_(mappen.scoresBestand()),
      trekking_(toeval),
      voortgangBestand_(Voortgang::bestandIn(mappen.gegevensMap)),
      klok_(std::move(klok)) {
    if (!klok_) {
        klok_ = [] {
            return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
    }
}

// ---- the step queue ---------------------------------------------------------------------------

void Oefening::daarna(std::function<void()> stap) { vervolg_.push_back(std::move(stap)); }

void Oefening::verder() {
    // A window may report back from inside toonMelding or speel (a box answered at once, no
    // sound): the loop that runs the steps is then already on the stack and simply goes on.
    if (bezigMetVerder_) return;
    bezigMetVerder_ = true;
    while (wachtOp_ == Wachten::Niets && !vervolg_.empty()) {
        auto stap = std::move(vervolg_.front());
        vervolg_.pop_front();
        // Steps that this step adds come before the ones that were already waiting.
        std::deque<std::function<void()>> rest;
        rest.swap(vervolg_);
        stap();
        vervolg_.insert(vervolg_.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
    }
    bezigMetVerder_ = false;
}

void Oefening::meld(Melding m) {
    wachtOp_ = Wachten::Melding;
    view_.toonMelding(m);
}

void Oefening::speel(Effect effect) {
    wachtOp_ = Wachten::Geluid;
    view_.speel(effect);
}

void Oefening::meldingGesloten(Keuze) {
    if (wachtOp_ != Wachten::Melding) return;
    wachtOp_ = Wachten::Niets;
    verder();
}

void Oefening::geluidAfgelopen() {
    if (wachtOp_ != Wachten::Geluid) return;
    wachtOp_ = Wachten::Niets;
    verder();
}

// ---- the commands ------------------------------------------------------------------------------

void Oefening::toon(const Stand& stand) {
    stand_ = stand;
    view_.toonStand(stand_);
}

// A reset asked for while the flow waits (the settings closed during a sound) comes after the
// steps that are left, so the check it interrupts is finished and counted first.
void Oefening::Opnieuw() {
    if (wacht()) {
        daarna([this] { opnieuwNu(); });
        return;
    }
    opnieuwNu();
}

void Oefening::opnieuwNu() {
    view_.toonTitel(std::string(teksten::kTitel));

    view_.toonBloem(Beeldplek::Start, trekGetal(toeval_, kAantalBloemen));
    // The exercise is put away before the animation loads, so anything the load has to say comes
    // over a tidy window. A peek of the dropped series runs out on its own.
    toon(Stand{Fase::Gereed, false, false, Uitslag::Geen});

    view_.startAnimatie();

    teller_ = 0;
    aantalOef_ = view_.instellingen().aantalOefeningen;
    punten_ = 0;
    view_.toonTelling(punten_, teller_);

    niveau_ = static_cast<std::int16_t>(view_.instellingen().lengte);
    aantalRegels_ = static_cast<std::int16_t>(zinnen_.aantalRegels(niveau_));

    beeldNr_ = static_cast<std::int16_t>(trekGetal(toeval_, kAantalBloemen));

    reeks_.clear();
    nieuweTrekking_ = true;
}

// The line of the next sentence. The first draw of an exercise is the plain one; a sentence drawn
// before in this series is drawn again while the file has others. With "oefen wat nog moeilijk is"
// the draw favours what this child still gets wrong.
void Oefening::kiesZin() {
    const Instellingen instellingen = view_.instellingen();
    if (nieuweTrekking_ || instellingen.lengte != trekkingLengte_ || instellingen.oefenMoeilijk != trekkingMoeilijk_) {
        nieuweTrekking_ = false;
        // The count is that of the file the draw reads: the length chosen now, which may differ from
        // the one of the last reset (the files of the lengths differ in size, so a longer file's count
        // would draw lines a shorter file does not have), and a teacher's own file may have come or
        // gone since the reset (the browser reads its folder after the first reset).
        aantalRegels_ = static_cast<std::int16_t>(zinnen_.aantalRegels(instellingen.lengte));
        trekkingLengte_ = instellingen.lengte;
        trekkingMoeilijk_ = instellingen.oefenMoeilijk;
        if (instellingen.oefenMoeilijk) {
            const auto bestand = leesBestandUitkomst(zinnen_.bestandVoorLengte(instellingen.lengte));
            Voortgang voortgang(voortgangBestand_);
            voortgang.lees();
            trekking_.nieuweReeks(aantalRegels_, regelsPerZin(bestand.inhoud), voortgang.kind(naam_()));
        } else {
            trekking_.nieuweReeks(aantalRegels_);
        }
    }
    zinnen_.ZetRegel(trekking_.trek(), instellingen.lengte);
}

void Oefening::Starten() {
    if (wacht()) return;
    VolgendeOefening();
    verder();
}

void Oefening::VolgendeOefening() {
    view_.stopWekker();
    gespiekt_ = false;
    view_.wisAntwoord();

    beeldNr_ = static_cast<std::int16_t>(beeldNr_ + 1);
    if (beeldNr_ > 11) beeldNr_ = 1;
    view_.toonBloem(Beeldplek::Oefening, beeldNr_);

    kiesZin();
    ZinUitkomst uitkomst = zinnen_.LeesZin();
    if (!uitkomst.gelezen()) {
        zinNietGelezen(uitkomst);
        return;
    }
    // A line that breaks a rule of the sentence files is still practised; the trace tells the teacher.
    for (const Zinbevinding& b : controleerZinregel(uitkomst.zin, uitkomst.notitie)) {
        logboek(Logonderwerp::Zinnen, padTekst(zinnen_.ZinBestand()) + ", regel " + std::to_string(zinnen_.Regel()) +
                                          ": " + teksten::zinfoutTekst(b.soort, b.wat));
    }
    opdracht_ = std::move(uitkomst.zin);
    regelsVanOpdracht_ = regelsVanZin(uitkomst.notitie);
    view_.toonZin(opdracht_);
    toon(Stand{Fase::Onthouden, true, false, Uitslag::Geen});
}

// No sentence could be read: say which file and line, then offer "Starten" again so the child can
// try another draw (or choose another length in the settings). No exercise is counted.
void Oefening::zinNietGelezen(const ZinUitkomst& uitkomst) {
    const std::string bestand = padTekst(zinnen_.ZinBestand());
    const int regel = zinnen_.Regel();
    std::string tekst;
    switch (uitkomst.soort) {
    case ZinUitkomst::Soort::BestandOntbreekt:
        tekst = teksten::zinOntbreektTekst(bestand);
        break;
    case ZinUitkomst::Soort::BestandTeGroot:
        tekst = teksten::zinBestandTeGrootTekst(bestand);
        break;
    case ZinUitkomst::Soort::BestandOnleesbaar:
        tekst = teksten::zinBestandOnleesbaarTekst(bestand);
        break;
    case ZinUitkomst::Soort::TeWeinigRegels:
        tekst = teksten::regelOntbreektTekst(bestand, regel);
        break;
    case ZinUitkomst::Soort::OnleesbareRegel:
        tekst = teksten::onleesbareRegelTekst(bestand, regel);
        break;
    case ZinUitkomst::Soort::TeLangeRegel:
        tekst = teksten::teLangeRegelTekst(bestand, regel, kMaxZinLengte);
        break;
    case ZinUitkomst::Soort::LegeRegel:
    case ZinUitkomst::Soort::Gelezen:
        tekst = teksten::geenZinTekst(bestand, regel);
        break;
    }
    logboek(Logonderwerp::Zinnen, tekst);
    nieuweTrekking_ = true;  // the file may be mended before the next try: nothing counts as drawn
    opdracht_.clear();
    view_.toonZin("");
    toon(Stand{Fase::GeenZin, false, false, Uitslag::Geen});
    daarna([this, tekst] { meld(melding(teksten::kFoutTitel, tekst, Stijl::Waarschuwing)); });
}

void Oefening::Klaar() {
    if (wacht()) return;
    toon(Stand{Fase::Antwoorden, false, true, Uitslag::Geen});
}

void Oefening::Spieken() {
    if (wacht()) return;
    gespiekt_ = true;
    Stand stand = stand_;
    stand.spiekenKan = false;
    stand.zinInBeeld = true;
    toon(stand);
    view_.zetWekker(kSpiekDuur);
}

// The peek's time is up: the sentence hides again. The alarm may ring while a check waits for its
// box; the sentence then stays, as a check shows it for comparison.
void Oefening::TijdOm() {
    if (stand_.fase != Fase::Antwoorden) return;
    Stand stand = stand_;
    stand.zinInBeeld = false;
    toon(stand);
}

void Oefening::Controleer(const std::string& antwoord) {
    if (wacht()) return;
    teller_ = static_cast<std::int16_t>(teller_ + 1);
    view_.toonTelling(punten_, teller_);
    // The sentence shows again, for comparison; the peek picture stays as it was.
    toon(Stand{Fase::Beantwoord, true, stand_.spiekenKan, Uitslag::Geen});

    const bool goed = juistAntwoord(opdracht_, antwoord);
    // What the child got wrong, by rule, for the progress file and the summary at the end.
    const Vergelijking verschillen = goed ? Vergelijking{opdracht_, antwoord, {}} : vergelijk(opdracht_, antwoord);
    const OefeningUitslag resultaat = uitslagVan(verschillen, regelsVanOpdracht_, goed);
    reeks_.push_back(resultaat);
    // The progress is recorded at once, so that closing the program while a box is open loses none
    // of it (the top 10 follows after the boxes); any message about the file waits until then.
    const VoortgangNaOefening voortgang = bewaarVoortgang(resultaat);

    // The sound first; the points, the symbol and the box when it has ended.
    if (view_.instellingen().geluid) daarna([this, goed] { speel(goed ? Effect::Goed : Effect::Fout); });
    daarna([this, goed] {
        if (goed) {
            punten_ = static_cast<std::int16_t>(punten_ + niveau_);
            if (gespiekt_) punten_ = static_cast<std::int16_t>(punten_ - 1);
        }
        view_.toonTelling(punten_, teller_);
        Stand uitslag = stand_;
        uitslag.uitslag = goed ? Uitslag::Goed : Uitslag::Fout;
        toon(uitslag);
    });
    daarna([this, goed, verschillen] {
        if (goed) {
            meld(melding(teksten::kGoedTitel, std::string(teksten::kGoedTekst), Stijl::Informatie));
        } else {
            Melding fout =
                melding(teksten::kFoutAntwoordTitel, std::string(teksten::kFoutAntwoordTekst), Stijl::Waarschuwing);
            if (view_.instellingen().uitlegBijFout) fout.verschillen = verschillen;
            meld(std::move(fout));
        }
    });

    if (aantalOef_ == teller_) {
        daarna([this] { meld(melding(teksten::kEindeTitel, teksten::eindeTekst(aantalOef_), Stijl::Informatie)); });
        daarna([this] {
            const Samenvatting samenvatting = maakSamenvatting(reeks_);
            Melding m = melding(samenvatting.titel, samenvatting.tekst, Stijl::Informatie);
            m.samenvatting = samenvatting;
            meld(std::move(m));
        });
        daarna([this] {
            Stand einde = stand_;
            einde.fase = Fase::Afgelopen;
            toon(einde);
        });
    } else {
        daarna([this] { VolgendeOefening(); });
    }

    daarna([this] { bewaarScore(); });
    daarna([this, voortgang] { meldVoortgang(voortgang); });
    verder();
}

void Oefening::bewaarScore() {
    // A series owns one row of the top 10, from its first check on.
    if (teller_ == 1) reeksRij_.reset();
    const SchrijfUitkomst uitkomst = scores_.bewaarScore(naam_(), punten_, niveau_, reeksRij_);
    if (uitkomst.nietGelezen) {
        logboek(Logonderwerp::Bewaren, "Top 10 niet te lezen, dus niet vervangen: " + padTekst(scores_.bestand()));
    } else if (!uitkomst) {
        logboek(Logonderwerp::Bewaren,
                "Top 10 niet bewaard: " + padTekst(scores_.bestand()) + ": " + uitkomst.fout.message());
    }
    if (uitkomst.reservekopie) {
        // Kept aside once, so said once.
        logboek(Logonderwerp::Bewaren, "Oude top 10 bewaard als " + padTekst(*uitkomst.reservekopie));
        Melding m = melding(
            teksten::kFoutTitel,
            teksten::top10ApartTekst(padTekst(scores_.bestand()), padTekst(*uitkomst.reservekopie), uitkomst.teGroot),
            Stijl::Waarschuwing);
        daarna([this, m] { meld(m); });
    }
    if (!uitkomst && !bewaarFoutGemeld_) {
        bewaarFoutGemeld_ = true;
        const std::string bestand = padTekst(scores_.bestand());
        Melding m =
            melding(teksten::kFoutTitel,
                    uitkomst.nietGelezen ? teksten::nietGelezenTekst(bestand) : teksten::nietBewaardTekst(bestand),
                    Stijl::Waarschuwing);
        daarna([this, m] { meld(m); });
    } else if (uitkomst) {
        bewaarFoutGemeld_ = false;
    }
    scores_.LeesScores();
}

// Every check counts for each rule of the sentence: practised, and right or wrong. Nothing leaves
// the computer; a file that cannot be saved is reported once, until saving works again.
VoortgangNaOefening Oefening::bewaarVoortgang(const OefeningUitslag& uitslag) {
    return bewaarOefening(voortgangBestand_, naam_(), uitslag.regels, uitslag.gemist, klok_());
}

void Oefening::meldVoortgang(const VoortgangNaOefening& uitkomst) {
    const std::string bestand = padTekst(voortgangBestand_);
    if (uitkomst.bewaard.reservekopie) {
        const std::string kopie = padTekst(*uitkomst.bewaard.reservekopie);
        logboek(Logonderwerp::Bewaren, "Oude voortgang bewaard als " + kopie);
        const auto soort = uitkomst.gelezen.soort;
        Melding m = melding(teksten::kFoutTitel,
                            soort == VoortgangGelezen::Soort::TeGroot ? teksten::voortgangTeGrootTekst(bestand, kopie)
                            : soort == VoortgangGelezen::Soort::TeVeel
                                ? teksten::voortgangTeVeelTekst(bestand, kopie, Voortgang::kMaxKinderen)
                                : teksten::voortgangHersteldTekst(bestand, kopie),
                            Stijl::Waarschuwing);
        daarna([this, m] { meld(m); });
    }
    if (!uitkomst.bewaard) {
        logboek(Logonderwerp::Bewaren, "Voortgang niet bewaard: " + bestand + ": " + uitkomst.bewaard.fout.message());
        if (!voortgangFoutGemeld_) {
            voortgangFoutGemeld_ = true;
            Melding m = melding(teksten::kFoutTitel, teksten::voortgangNietBewaardTekst(bestand), Stijl::Waarschuwing);
            daarna([this, m] { meld(m); });
        }
    } else {
        voortgangFoutGemeld_ = false;
    }
}

}  // namespace tuinzin
