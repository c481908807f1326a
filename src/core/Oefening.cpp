#include "core/Oefening.h"

#include "core/Bestand.h"
#include "core/GemisteRegels.h"
#include "core/Logboek.h"
#include "core/Tekst.h"
#include "core/Teksten.h"
#include "core/Voortgang.h"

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
      programMap_(mappen.programMap),
      werkmap_(mappen.werkmap),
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

std::filesystem::path Oefening::beeldPad(int n) const {
    return programMap_ / "Beeld" / ("bloem" + std::to_string(n) + ".jpg");
}

void Oefening::toon(const Stand& stand) {
    stand_ = stand;
    view_.toonStand(stand_);
}

void Oefening::Opnieuw() {
    view_.startTitel(std::string(30, ' ') + std::string(teksten::kTitel));

    view_.toonBloem(Beeldplek::Start, padTekst(beeldPad(trekGetal(toeval_, 18))));
    // The exercise is put away before the animation loads, so anything the load has to say comes
    // over a tidy window. A peek of the dropped series runs out on its own.
    toon(Stand{Fase::Gereed, false, false, Uitslag::Geen});

    view_.startAnimatie(padTekst((werkmap_() / kAnimatie).make_preferred()));

    teller_ = 0;
    aantalOef_ = view_.instellingen().aantalOefeningen;
    punten_ = 0;
    view_.toonTelling(punten_, teller_);

    goedGeluid_ = view_.leesGeluid("goed.wav");
    foutGeluid_ = view_.leesGeluid("fout.wav");

    niveau_ = static_cast<std::int16_t>(view_.instellingen().lengte);
    aantalRegels_ = static_cast<std::int16_t>(aantalRegelsVoorNiveau(niveau_));

    beeldNr_ = static_cast<std::int16_t>(trekGetal(toeval_, 18));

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

void Oefening::Starten() { VolgendeOefening(); }

void Oefening::VolgendeOefening() {
    view_.stopSpiekklok();
    gespiekt_ = false;
    view_.wisAntwoord();

    beeldNr_ = static_cast<std::int16_t>(beeldNr_ + 1);
    if (beeldNr_ > 11) beeldNr_ = 1;
    view_.toonBloem(Beeldplek::Oefening, padTekst(beeldPad(beeldNr_)));

    kiesZin();
    ZinUitkomst uitkomst = zinnen_.LeesZin();
    if (!uitkomst.gelezen()) {
        zinNietGelezen(uitkomst);
        return;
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
    view_.toonMelding(melding(teksten::kFoutTitel, tekst, Stijl::Waarschuwing));
}

void Oefening::Klaar() { toon(Stand{Fase::Antwoorden, false, true, Uitslag::Geen}); }

void Oefening::Spieken() {
    gespiekt_ = true;
    Stand stand = stand_;
    stand.spiekenKan = false;
    stand.zinInBeeld = true;
    toon(stand);
    view_.startSpiekklok();
}

void Oefening::TijdOm() {
    Stand stand = stand_;
    stand.zinInBeeld = false;
    toon(stand);
}

void Oefening::Controleer(const std::string& antwoord) {
    teller_ = static_cast<std::int16_t>(teller_ + 1);
    view_.toonTelling(punten_, teller_);
    // The sentence shows again, for comparison; the peek picture stays as it was.
    toon(Stand{Fase::Beantwoord, true, stand_.spiekenKan, Uitslag::Geen});

    const bool goed = antwoord == opdracht_;
    // What the child got wrong, by rule, for the progress file and the summary at the end.
    const Vergelijking verschillen = goed ? Vergelijking{opdracht_, antwoord, {}} : vergelijk(opdracht_, antwoord);
    const OefeningUitslag resultaat{opdracht_, regelsVanOpdracht_, gemisteRegels(verschillen, regelsVanOpdracht_)};
    reeks_.push_back(resultaat);
    // The progress is recorded at once, so that closing the program while a box is open loses none
    // of it (the top 10 follows after the boxes); any message about the file waits until then.
    const VoortgangNaOefening voortgang = bewaarVoortgang(resultaat);
    if (goed) {
        if (view_.instellingen().geluid) view_.speelGeluid(goedGeluid_);
        punten_ = static_cast<std::int16_t>(punten_ + niveau_);
        if (gespiekt_) punten_ = static_cast<std::int16_t>(punten_ - 1);
    } else {
        if (view_.instellingen().geluid) view_.speelGeluid(foutGeluid_);
    }
    view_.toonTelling(punten_, teller_);
    Stand uitslag = stand_;
    uitslag.uitslag = goed ? Uitslag::Goed : Uitslag::Fout;
    toon(uitslag);
    if (goed) {
        view_.toonMelding(melding(teksten::kGoedTitel, std::string(teksten::kGoedTekst), Stijl::Informatie));
    } else {
        Melding fout =
            melding(teksten::kFoutAntwoordTitel, std::string(teksten::kFoutAntwoordTekst), Stijl::Waarschuwing);
        if (view_.instellingen().uitlegBijFout) fout.verschillen = verschillen;
        view_.toonMelding(fout);
    }

    if (aantalOef_ == teller_) {
        view_.toonMelding(melding(teksten::kEindeTitel, teksten::eindeTekst(aantalOef_), Stijl::Informatie));
        const Samenvatting samenvatting = maakSamenvatting(reeks_);
        view_.toonMelding(melding(samenvatting.titel, samenvatting.tekst, Stijl::Informatie));
        Stand einde = stand_;
        einde.fase = Fase::Afgelopen;
        toon(einde);
    } else {
        VolgendeOefening();
    }

    bewaarScore();
    meldVoortgang(voortgang);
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
        view_.toonMelding(melding(
            teksten::kFoutTitel,
            teksten::top10ApartTekst(padTekst(scores_.bestand()), padTekst(*uitkomst.reservekopie), uitkomst.teGroot),
            Stijl::Waarschuwing));
    }
    if (!uitkomst && !bewaarFoutGemeld_) {
        bewaarFoutGemeld_ = true;
        const std::string bestand = padTekst(scores_.bestand());
        view_.toonMelding(
            melding(teksten::kFoutTitel,
                    uitkomst.nietGelezen ? teksten::nietGelezenTekst(bestand) : teksten::nietBewaardTekst(bestand),
                    Stijl::Waarschuwing));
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
        view_.toonMelding(melding(teksten::kFoutTitel,
                                  soort == VoortgangGelezen::Soort::TeGroot
                                      ? teksten::voortgangTeGrootTekst(bestand, kopie)
                                  : soort == VoortgangGelezen::Soort::TeVeel
                                      ? teksten::voortgangTeVeelTekst(bestand, kopie, Voortgang::kMaxKinderen)
                                      : teksten::voortgangHersteldTekst(bestand, kopie),
                                  Stijl::Waarschuwing));
    }
    if (!uitkomst.bewaard) {
        logboek(Logonderwerp::Bewaren, "Voortgang niet bewaard: " + bestand + ": " + uitkomst.bewaard.fout.message());
        if (!voortgangFoutGemeld_) {
            voortgangFoutGemeld_ = true;
            view_.toonMelding(
                melding(teksten::kFoutTitel, teksten::voortgangNietBewaardTekst(bestand), Stijl::Waarschuwing));
        }
    } else {
        voortgangFoutGemeld_ = false;
    }
}

}  // namespace tuinzin
