#include "core/Fasetabel.h"

namespace tuinzin {
namespace {

constexpr Toestand kVerborgen{false, false};
constexpr Toestand kBruikbaar{true, true};
constexpr Toestand kGetoond{true, false};  // visible; for a button or the answer box also disabled

Toestand zichtbaarAls(bool zichtbaar) { return zichtbaar ? kBruikbaar : kVerborgen; }

}  // namespace

Toestanden toestandenVoor(const Stand& stand) {
    const Fase f = stand.fase;
    const bool bezig = f == Fase::Onthouden || f == Fase::Antwoorden || f == Fase::Beantwoord || f == Fase::Afgelopen;
    const bool nagekeken = f == Fase::Beantwoord || f == Fase::Afgelopen;
    const bool antwoordTeZien = f == Fase::Antwoorden || nagekeken;

    Toestanden t{};
    auto zet = [&t](Besturing b, Toestand toestand) { t[static_cast<std::size_t>(b)] = toestand; };
    zet(Besturing::cmdStarten, zichtbaarAls(f == Fase::Gereed || f == Fase::GeenZin));
    zet(Besturing::imgStart, zichtbaarAls(f == Fase::Gereed));
    zet(Besturing::imgOefening, zichtbaarAls(f != Fase::Gereed));
    for (Besturing b : {Besturing::lblPunten, Besturing::lblOefening, Besturing::lblScore, Besturing::lblMaxScore}) {
        zet(b, zichtbaarAls(f != Fase::Gereed));
    }
    for (Besturing b : {Besturing::lblOpdracht, Besturing::lblOpdracht3}) zet(b, zichtbaarAls(bezig));
    zet(Besturing::lblZin, zichtbaarAls(bezig && stand.zinInBeeld));
    zet(Besturing::cmdKlaar, zichtbaarAls(f == Fase::Onthouden));
    zet(Besturing::lblOpdracht2, zichtbaarAls(antwoordTeZien));
    zet(Besturing::txtAntwoord, f == Fase::Antwoorden ? kBruikbaar : nagekeken ? kGetoond : kVerborgen);
    zet(Besturing::imgSpieken, zichtbaarAls(antwoordTeZien && stand.spiekenKan));
    zet(Besturing::lblSpieken, zichtbaarAls(antwoordTeZien && stand.spiekenKan));
    zet(Besturing::cmdControleer, zichtbaarAls(f == Fase::Antwoorden));
    zet(Besturing::imgControle, zichtbaarAls(nagekeken && stand.uitslag != Uitslag::Geen));
    zet(Besturing::cmdOpnieuw, zichtbaarAls(f == Fase::Afgelopen));
    return t;
}

std::optional<Besturing> standaardVoor(Fase fase) {
    switch (fase) {
    case Fase::Gereed:
    case Fase::GeenZin:
        return Besturing::cmdStarten;
    case Fase::Onthouden:
        return Besturing::cmdKlaar;
    case Fase::Antwoorden:
        return Besturing::cmdControleer;
    case Fase::Afgelopen:
        return Besturing::cmdOpnieuw;
    case Fase::Beantwoord:
        break;
    }
    return std::nullopt;
}

const char* naamVan(Besturing besturing) {
    switch (besturing) {
    case Besturing::cmdStarten:
        return "cmdStarten";
    case Besturing::imgStart:
        return "img01";
    case Besturing::imgOefening:
        return "img02";
    case Besturing::lblPunten:
        return "lbl1";
    case Besturing::lblOefening:
        return "lbl2";
    case Besturing::lblScore:
        return "lblScore";
    case Besturing::lblMaxScore:
        return "lblMaxScore";
    case Besturing::lblOpdracht:
        return "lblOpdracht";
    case Besturing::lblOpdracht3:
        return "lblOpdracht3";
    case Besturing::lblZin:
        return "lblZin";
    case Besturing::cmdKlaar:
        return "cmdKlaar";
    case Besturing::lblOpdracht2:
        return "lblOpdracht2";
    case Besturing::txtAntwoord:
        return "txtAntwoord";
    case Besturing::imgSpieken:
        return "imgSpieken";
    case Besturing::cmdControleer:
        return "cmdControleer";
    case Besturing::imgControle:
        return "imgControle";
    case Besturing::cmdOpnieuw:
        return "cmdOpnieuw";
    case Besturing::lblSpieken:
        return "lblSpieken";
    }
    return "?";
}

const char* faseNaam(Fase fase) {
    switch (fase) {
    case Fase::Gereed:
        return "Gereed";
    case Fase::Onthouden:
        return "Onthouden";
    case Fase::Antwoorden:
        return "Antwoorden";
    case Fase::Beantwoord:
        return "Beantwoord";
    case Fase::Afgelopen:
        return "Afgelopen";
    case Fase::GeenZin:
        return "GeenZin";
    }
    return "?";
}

}  // namespace tuinzin
