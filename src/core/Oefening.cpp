#include "core/Oefening.h"

#include "core/Logboek.h"
#include "core/Tekst.h"
#include "core/Teksten.h"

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

Oefening::Oefening(OefeningView& view, Toeval& toeval, Mappen mappen, std::function<std::string()> naam)
    : view_(view),
      toeval_(toeval),
      programMap_(mappen.programMap),
      werkmap_(mappen.werkmap),
      naam_(std::move(naam)),
      zinnen_(toeval, mappen.werkmap),
      scores_(mappen.scoresBestand()) {}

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
}

void Oefening::Starten() { VolgendeOefening(); }

void Oefening::VolgendeOefening() {
    view_.stopSpiekklok();
    gespiekt_ = false;
    view_.wisAntwoord();

    beeldNr_ = static_cast<std::int16_t>(beeldNr_ + 1);
    if (beeldNr_ > 11) beeldNr_ = 1;
    view_.toonBloem(Beeldplek::Oefening, padTekst(beeldPad(beeldNr_)));

    zinnen_.KiesRegel(aantalRegels_, view_.instellingen().lengte);
    ZinUitkomst uitkomst = zinnen_.LeesZin();
    if (!uitkomst.gelezen()) {
        zinNietGelezen(uitkomst);
        return;
    }
    opdracht_ = std::move(uitkomst.zin);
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
        if (view_.instellingen().uitlegBijFout) fout.verschillen = vergelijk(opdracht_, antwoord);
        view_.toonMelding(fout);
    }

    if (aantalOef_ == teller_) {
        view_.toonMelding(melding(teksten::kEindeTitel, teksten::eindeTekst(aantalOef_), Stijl::Informatie));
        Stand einde = stand_;
        einde.fase = Fase::Afgelopen;
        toon(einde);
    } else {
        VolgendeOefening();
    }

    bewaarScore();
}

void Oefening::bewaarScore() {
    const SchrijfUitkomst uitkomst = scores_.BewaarScore(naam_(), punten_, niveau_);
    if (uitkomst.nietGelezen) {
        logboek(Logonderwerp::Bewaren, "Top 10 niet te lezen, dus niet vervangen: " + padTekst(scores_.bestand()));
    } else if (!uitkomst) {
        logboek(Logonderwerp::Bewaren,
                "Top 10 niet bewaard: " + padTekst(scores_.bestand()) + ": " + uitkomst.fout.message());
    }
    if (uitkomst.reservekopie) {
        logboek(Logonderwerp::Bewaren, "Oude top 10 bewaard als " + padTekst(*uitkomst.reservekopie));
    }
    if (!uitkomst && !bewaarFoutGemeld_) {
        bewaarFoutGemeld_ = true;
        const std::string bestand = padTekst(scores_.bestand());
        view_.toonMelding(melding(teksten::kFoutTitel,
                                  uitkomst.nietGelezen ? teksten::nietGelezenTekst(bestand)
                                                       : teksten::nietBewaardTekst(bestand),
                                  Stijl::Waarschuwing));
    } else if (uitkomst) {
        bewaarFoutGemeld_ = false;
    }
    scores_.LeesScores();
}

}  // namespace tuinzin
