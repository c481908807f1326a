#include "core/Oefening.h"

namespace tuinzin {
namespace {

constexpr const char* kFoutTitel = "OEPS ! EEN FOUT !";
constexpr const char* kRegelEinde = "\r\n";

}  // namespace

std::string padTekst(const std::filesystem::path& pad) {
    const auto u8 = pad.u8string();
    return {u8.begin(), u8.end()};
}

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

void Oefening::Opnieuw() {
    view_.zetTitelTekst(std::string(30, ' ') + kTitel);

    startBeeld_ = trekGetal(toeval_, 18);
    view_.laadBeeld(Besturing::img01, padTekst(beeldPad(startBeeld_)));
    view_.toon(Besturing::img01, true);
    view_.toon(Besturing::img02, false);

    view_.startAnimatie(padTekst((werkmap_() / kAnimatie).make_preferred()));

    teller_ = 0;
    aantalOef_ = view_.aantalOefeningen();
    view_.zetTekst(Besturing::lblMaxScore, "0");
    punten_ = 0;
    view_.zetTekst(Besturing::lblScore, "0");

    VerbergOefening();

    goedGeluid_ = view_.leesGeluid("goed.wav");
    foutGeluid_ = view_.leesGeluid("fout.wav");

    niveau_ = static_cast<std::int16_t>(view_.lengteOptie());
    aantalRegels_ = static_cast<std::int16_t>(aantalRegelsVoorNiveau(niveau_));

    beeldNr_ = static_cast<std::int16_t>(trekGetal(toeval_, 18));

    view_.toon(Besturing::cmdStarten, true);
    view_.activeer(Besturing::cmdStarten, true);
}

void Oefening::VerbergOefening() {
    for (const auto b : {Besturing::imgControle, Besturing::imgSpieken, Besturing::txtAntwoord, Besturing::lblOpdracht,
                         Besturing::lblOpdracht2, Besturing::lblOpdracht3, Besturing::lblZin, Besturing::lbl1,
                         Besturing::lbl2, Besturing::lblScore, Besturing::lblMaxScore}) {
        view_.toon(b, false);
    }
    view_.activeer(Besturing::txtAntwoord, false);
    for (const auto b : {Besturing::cmdControleer, Besturing::cmdOpnieuw, Besturing::cmdKlaar}) {
        view_.toon(b, false);
        view_.activeer(b, false);
    }
}

void Oefening::ToonScore() {
    for (const auto b : {Besturing::lbl1, Besturing::lbl2, Besturing::lblScore, Besturing::lblMaxScore}) {
        view_.toon(b, true);
    }
}

void Oefening::Starten() {
    view_.toon(Besturing::cmdStarten, false);
    view_.activeer(Besturing::cmdStarten, false);
    view_.toon(Besturing::img01, false);
    ToonScore();
    VolgendeOefening();
}

void Oefening::VolgendeOefening() {
    view_.toon(Besturing::imgSpieken, false);
    view_.stopSpiekTimer();
    gespiekt_ = false;

    view_.toon(Besturing::cmdControleer, false);
    view_.activeer(Besturing::cmdControleer, false);
    view_.toon(Besturing::cmdKlaar, true);
    view_.activeer(Besturing::cmdKlaar, true);
    view_.toon(Besturing::imgControle, false);

    view_.zetTekst(Besturing::txtAntwoord, "");
    view_.toon(Besturing::txtAntwoord, false);
    view_.activeer(Besturing::txtAntwoord, false);
    view_.toon(Besturing::lblOpdracht2, false);

    beeldNr_ = static_cast<std::int16_t>(beeldNr_ + 1);
    if (beeldNr_ > 11) beeldNr_ = 1;
    view_.laadBeeld(Besturing::img02, padTekst(beeldPad(beeldNr_)));
    view_.toon(Besturing::img02, true);

    zinnen_.KiesRegel(aantalRegels_, view_.lengteOptie());
    ZinUitkomst uitkomst = zinnen_.LeesZin();
    if (!uitkomst.gelezen()) {
        zinNietGelezen(uitkomst);
        return;
    }
    opdracht_ = std::move(uitkomst.zin);
    view_.zetTekst(Besturing::lblZin, opdracht_);

    view_.toon(Besturing::lblOpdracht, true);
    view_.toon(Besturing::lblOpdracht3, true);
    view_.toon(Besturing::lblZin, true);
}

// No sentence could be read: say which file and line, then offer "Starten" again so the child can
// try another draw (or choose another length in the settings). No exercise is counted.
void Oefening::zinNietGelezen(const ZinUitkomst& uitkomst) {
    const std::string bestand = padTekst(zinnen_.ZinBestand());
    const std::string regel = std::to_string(zinnen_.Regel());
    std::string tekst;
    switch (uitkomst.soort) {
    case ZinUitkomst::Soort::BestandOntbreekt:
        tekst = "Het bestand met zinnen is niet gevonden:";
        break;
    case ZinUitkomst::Soort::TeWeinigRegels:
        tekst = "In het bestand met zinnen staat geen regel " + regel + ":";
        break;
    case ZinUitkomst::Soort::LegeRegel:
    case ZinUitkomst::Soort::Gelezen:
        tekst = "In regel " + regel + " van het bestand met zinnen staat geen zin:";
        break;
    }
    tekst += kRegelEinde + bestand + kRegelEinde + kRegelEinde +
             "Klik op 'Starten' om het nog eens te proberen, of kies bij INSTELLINGEN een andere lengte.";

    opdracht_.clear();
    view_.zetTekst(Besturing::lblZin, "");
    view_.toon(Besturing::cmdKlaar, false);
    view_.activeer(Besturing::cmdKlaar, false);
    view_.bericht(tekst, kFoutTitel, Stijl::Waarschuwing);
    view_.toon(Besturing::cmdStarten, true);
    view_.activeer(Besturing::cmdStarten, true);
}

void Oefening::Klaar() {
    view_.toon(Besturing::imgSpieken, true);
    view_.toon(Besturing::lblZin, false);
    view_.toon(Besturing::cmdKlaar, false);
    view_.activeer(Besturing::cmdKlaar, false);
    view_.toon(Besturing::cmdControleer, true);
    view_.activeer(Besturing::cmdControleer, true);
    view_.toon(Besturing::lblOpdracht2, true);
    view_.toon(Besturing::txtAntwoord, true);
    view_.activeer(Besturing::txtAntwoord, true);
    view_.geefFocus(Besturing::txtAntwoord);
}

void Oefening::Spieken() {
    gespiekt_ = true;
    view_.toon(Besturing::imgSpieken, false);
    view_.toon(Besturing::lblZin, true);
    view_.startSpiekTimer();
}

void Oefening::TijdOm() { view_.toon(Besturing::lblZin, false); }

void Oefening::Controleer(const std::string& antwoord) {
    view_.toon(Besturing::cmdControleer, false);
    view_.activeer(Besturing::cmdControleer, false);
    view_.activeer(Besturing::txtAntwoord, false);

    teller_ = static_cast<std::int16_t>(teller_ + 1);
    view_.zetTekst(Besturing::lblMaxScore, std::to_string(teller_));

    view_.toon(Besturing::lblZin, true);

    const bool goed = antwoord == opdracht_;
    if (goed) {
        if (view_.geluidAan()) view_.speelGeluid(goedGeluid_);
        punten_ = static_cast<std::int16_t>(punten_ + niveau_);
        if (gespiekt_) punten_ = static_cast<std::int16_t>(punten_ - 1);
        view_.zetTekst(Besturing::lblScore, std::to_string(punten_));
        view_.toonControleBeeld(true);
        view_.toon(Besturing::imgControle, true);
        view_.bericht(std::string("Je hebt de ZIN JUIST ingetikt.") + kRegelEinde + kRegelEinde +
                          "Probeer de volgende ZIN eens te onthouden.",
                      "PRIMA !", Stijl::Informatie);
    } else {
        if (view_.geluidAan()) view_.speelGeluid(foutGeluid_);
        view_.zetTekst(Besturing::lblScore, std::to_string(punten_));
        view_.toonControleBeeld(false);
        view_.toon(Besturing::imgControle, true);
        view_.bericht(std::string("Je hebt de  ZIN NIET JUIST ingetikt.") + kRegelEinde + kRegelEinde +
                          "Kijk het maar eens na !" + kRegelEinde + kRegelEinde +
                          "Probeer de volgende ZIN eens te onthouden.",
                      "OEPS ! FOUT !", Stijl::Waarschuwing);
    }

    if (aantalOef_ == teller_) {
        view_.bericht("Je hebt " + std::to_string(aantalOef_) + " oefeningen gemaakt." + kRegelEinde + kRegelEinde +
                          "Klik op 'Nog eens' of sluit af.",
                      "EINDE VAN DE OEFENING !", Stijl::Informatie);
        view_.toon(Besturing::cmdOpnieuw, true);
        view_.activeer(Besturing::cmdOpnieuw, true);
    } else {
        VolgendeOefening();
    }

    bewaarScore();
}

void Oefening::bewaarScore() {
    scores_.LeesScores();
    scores_.VoegScoreIn(naam_(), punten_, niveau_);
    const SchrijfUitkomst uitkomst = scores_.SchrijfScores();
    if (!uitkomst && !bewaarFoutGemeld_) {
        bewaarFoutGemeld_ = true;
        view_.bericht("De top 10 kon niet bewaard worden in het bestand:" + std::string(kRegelEinde) +
                          padTekst(scores_.bestand()) + kRegelEinde + kRegelEinde +
                          "Je kunt gewoon verder oefenen, maar je score komt nu niet in de top 10.",
                      kFoutTitel, Stijl::Waarschuwing);
    } else if (uitkomst) {
        bewaarFoutGemeld_ = false;
    }
    scores_.LeesScores();
}

}  // namespace tuinzin
