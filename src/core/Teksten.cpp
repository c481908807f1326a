#include "core/Teksten.h"

#include "core/Uitgave.h"
#include "core/Zinnen.h"

#include <algorithm>
#include <iterator>

namespace tuinzin::teksten {
namespace {

std::string regels(std::initializer_list<std::string_view> delen) {
    std::string tekst;
    for (const auto deel : delen) {
        if (!tekst.empty()) tekst += kRegelEinde;
        tekst += deel;
    }
    return tekst;
}

constexpr std::string_view kProbeerOpnieuw =
    "Klik op 'Starten' om het nog eens te proberen, of kies bij INSTELLINGEN een andere lengte.";

}  // namespace

std::string versieTekst() { return "Versie " + std::string(uitgave::kVersie); }

std::string eindeTekst(int aantalOefeningen) {
    return regels({"Je hebt " + std::to_string(aantalOefeningen) + " oefeningen gemaakt.", "",
                   "Klik op 'Nog eens' of sluit af."});
}

std::string balkTekst(int goed, int aantal) {
    if (aantal <= 0) return std::string(kNietGeoefend);
    return std::to_string(goed) + " van de " + std::to_string(aantal) + " goed";
}

std::string balkUitleg(int goed, int aantal, std::int64_t geoefend) {
    // "de laatste 1 keer" is no Dutch: "laatste" only when there were more tries than are counted.
    if (geoefend > aantal) {
        return std::to_string(goed) + " van de laatste " + std::to_string(aantal) + " keer goed; in totaal " +
               std::to_string(geoefend) + " keer geoefend.";
    }
    return std::to_string(goed) + " van de " + std::to_string(aantal) + " keer goed.";
}

std::string_view zekerheidsWoord(Zekerheidsniveau niveau) {
    switch (niveau) {
    case Zekerheidsniveau::Goed:
        return "Dit kun je goed!";
    case Zekerheidsniveau::Bijna:
        return "Bijna!";
    case Zekerheidsniveau::LetOp:
        return "Let hier nog op.";
    case Zekerheidsniveau::TeWeinig:
        return "Oefen dit nog een paar keer.";
    case Zekerheidsniveau::NietGeoefend:
        break;
    }
    return {};
}

namespace uitleg {

TekenNaam tekenNaam(Leesteken l) {
    switch (l) {
    case Leesteken::Punt:
        return {"de", "punt"};
    case Leesteken::Komma:
        return {"de", "komma"};
    case Leesteken::Vraagteken:
        return {"het", "vraagteken"};
    case Leesteken::Uitroepteken:
        return {"het", "uitroepteken"};
    case Leesteken::DubbelePunt:
        return {"de", "dubbele punt"};
    case Leesteken::Puntkomma:
        return {"de", "puntkomma"};
    case Leesteken::Aanhalingsteken:
        return {"het", "aanhalingsteken"};
    case Leesteken::Apostrof:
        return {"de", "apostrof"};
    case Leesteken::Streepje:
        return {"het", "streepje"};
    case Leesteken::Haakje:
        return {"het", "haakje"};
    default:
        return {"het", "teken"};
    }
}

std::string eenTeken(std::string_view naam) { return "een " + std::string(naam); }
std::string geenTeken(std::string_view naam) { return "geen " + std::string(naam); }
std::string hetTeken(const TekenNaam& naam) { return std::string(naam.lidwoord) + " " + std::string(naam.woord); }
std::string getoondTeken(const std::string& teken) { return "het teken " + teken; }
std::string geenGetoond(const std::string& teken) { return "geen " + teken; }

std::string hoort(const std::string& wat) { return "hoort " + wat; }
std::string hoortNiet(const std::string& een, const std::string& geen) { return "hoort " + een + ", " + geen; }
std::string staatInDezeZin(const std::string& een) { return "staat in deze zin " + een; }
std::string met(const std::string& een) { return "met " + een; }
std::string metNietMet(const std::string& een, const std::string& ander) {
    return "met " + een + ", niet met " + ander;
}
std::string zonder(const std::string& naam) { return "zonder " + naam; }

std::string aanHetEind(std::string_view wat) { return "Aan het eind van de zin " + std::string(wat) + "."; }
std::string aanHetBegin(std::string_view wat) { return "Aan het begin van de zin " + std::string(wat) + "."; }
std::string na(const std::string& waarna, std::string_view wat) {
    return "Na " + waarna + " " + std::string(wat) + ".";
}
std::string voor(const std::string& waarvoor, std::string_view wat) {
    return "Voor " + waarvoor + " " + std::string(wat) + ".";
}
std::string tussen(const std::string& eerste, const std::string& tweede, std::string_view wat) {
    return "Tussen " + eerste + " en " + tweede + " " + std::string(wat) + ".";
}
std::string in(const std::string& woord, std::string_view wat) { return "In " + woord + " " + std::string(wat) + "."; }
std::string jeSchrijft(const std::string& woord, const std::string& hoe) {
    return "Je schrijft " + woord + " " + hoe + ".";
}

std::string inDezeZinStaatNa(const std::string& woord, const std::string& een) {
    return "In deze zin staat na " + woord + " " + een + ".";
}
std::string eerstDan(const std::string& eerste, const std::string& tweede) {
    return "Eerst komt " + eerste + ", dan " + tweede + ".";
}
std::string spatiebalk(const std::string& hetTeken, const std::string& letter) {
    return "Druk na " + hetTeken + " eerst op de spatiebalk, anders krijg je een " + letter + ".";
}
std::string kijkNaarHetTeken(const std::string& teken) {
    return (teken == "\"'\"" ? std::string("Kijk nog eens goed naar de apostrof in de zin.")
                             : "Kijk nog eens goed naar het teken " + teken + " in de zin.");
}
std::string kleineLetter(const std::string& woord) { return "Je schrijft " + woord + " met een kleine letter."; }
std::string kijkHoeJeSchrijft(const std::string& woord) { return "Kijk nog eens goed hoe je " + woord + " schrijft."; }
std::string vergeten(const std::string& woord) { return "Je bent " + woord + " vergeten."; }
std::string tweeKeer(const std::string& woordOfTeken) { return "Je typte " + woordOfTeken + " te vaak."; }
std::string hoortErNietBij(const std::string& woord) { return "Je typte " + woord + ", maar dat hoort er niet bij."; }
std::string zinBegintMetHoofdletter(const std::string& woord) {
    return "Een zin begint met een hoofdletter: " + woord + ".";
}
std::string naamBegintMetHoofdletter(const std::string& woord) {
    return "Een naam begint met een hoofdletter: " + woord + ".";
}
std::string vanNaamBegintMetHoofdletter(const std::string& woord) {
    return "Ook een woord dat van een naam komt, begint met een hoofdletter: " + woord + ".";
}
std::string redeBegintMetHoofdletter(const std::string& woord) {
    return "Wat iemand zegt, begint met een hoofdletter: " + woord + ".";
}
std::string metHoofdletter(const std::string& woord, const std::string& letter) {
    // IJ is one letter: at the start of a name both of its parts are capitals.
    if (letter == "J" && woord.starts_with("\"IJ")) {
        return "Je schrijft " + woord + " met IJ: de I en de J zijn allebei een hoofdletter.";
    }
    return "Je schrijft " + woord + " met een hoofdletter " + letter + ".";
}

std::string letterMetTeken(const std::string& woord, const std::string& letter, Teken teken) {
    const std::string begin = "In " + woord + " hoort een ";
    switch (teken) {
    case Teken::Trema:
        return begin + letter + " met twee puntjes.";
    case Teken::StreepjeNaarRechts:
        return begin + letter + " met een streepje naar rechts.";
    case Teken::StreepjeNaarLinks:
        return begin + letter + " met een streepje naar links.";
    case Teken::Dakje:
        return begin + letter + " met een dakje.";
    case Teken::Ander:
        return begin + letter + ".";
    case Teken::Geen:
        break;
    }
    return begin + "gewone " + letter + ".";
}

std::string andereVerschillen(std::size_t aantal) {
    static constexpr std::string_view kWoorden[] = {
        "nul",      "één",      "twee",    "drie",      "vier",     "vijf",      "zes",
        "zeven",    "acht",     "negen",   "tien",      "elf",      "twaalf",    "dertien",
        "veertien", "vijftien", "zestien", "zeventien", "achttien", "negentien", "twintig"};
    if (aantal == 1) return "En nog één ander verschil.";
    const std::string getal = aantal < std::size(kWoorden) ? std::string(kWoorden[aantal]) : std::to_string(aantal);
    return "En nog " + getal + " andere verschillen.";
}

}  // namespace uitleg

std::string samenvattingOpening(int goed, int aantal) {
    if (goed == aantal)
        return aantal == 1 ? "Super! Je zin was helemaal goed." : "Super! Alle zinnen waren helemaal goed.";
    if (goed == 0) return "Je hebt flink geoefend!";
    return std::string(2 * goed >= aantal ? "Goed gewerkt!" : "Je hebt flink geoefend!") + " Je had " +
           std::to_string(goed) + " van de " + std::to_string(aantal) + " zinnen goed.";
}

std::string letOpTekst(std::string_view regelNaam) { return "Let nog even op " + std::string(regelNaam) + "."; }

std::string zinOntbreektTekst(const std::string& bestand) {
    return regels({"Het bestand met zinnen is niet gevonden:", bestand, "", kProbeerOpnieuw});
}

std::string zinBestandTeGrootTekst(const std::string& bestand) {
    return regels({"Het bestand met zinnen is te groot:", bestand, "", kProbeerOpnieuw});
}

std::string zinBestandOnleesbaarTekst(const std::string& bestand) {
    return regels({"Het bestand met zinnen kan niet gelezen worden:", bestand, "", kProbeerOpnieuw});
}

std::string regelOntbreektTekst(const std::string& bestand, int regel) {
    return regels(
        {"In het bestand met zinnen staat geen regel " + std::to_string(regel) + ":", bestand, "", kProbeerOpnieuw});
}

std::string geenZinTekst(const std::string& bestand, int regel) {
    return regels({"In regel " + std::to_string(regel) + " van het bestand met zinnen staat geen zin:", bestand, "",
                   kProbeerOpnieuw});
}

std::string onleesbareRegelTekst(const std::string& bestand, int regel) {
    return regels({"In regel " + std::to_string(regel) +
                       " van het bestand met zinnen staan tekens die niet gelezen kunnen worden:",
                   bestand, "", kProbeerOpnieuw});
}

std::string teLangeRegelTekst(const std::string& bestand, int regel, int maxTekens) {
    return regels({"De zin in regel " + std::to_string(regel) + " van het bestand met zinnen is te lang (meer dan " +
                       std::to_string(maxTekens) + " tekens):",
                   bestand, "", kProbeerOpnieuw});
}

std::string nietBewaardTekst(const std::string& bestand) {
    return regels({"De top 10 kon niet bewaard worden in het bestand:", bestand, "",
                   "Je kunt gewoon verder oefenen, maar je score komt nu niet in de top 10."});
}

std::string nietGelezenTekst(const std::string& bestand) {
    return regels({"De top 10 kon niet gelezen worden uit het bestand:", bestand, "",
                   "Het bestand blijft zoals het is. Je kunt gewoon verder oefenen, maar je score komt nu niet "
                   "in de top 10."});
}

std::string top10ApartTekst(const std::string& bestand, const std::string& reservekopie, bool teGroot) {
    return regels({teGroot ? "Het bestand met de top 10 was te groot:" : "Het bestand met de top 10 was kapot:",
                   bestand, "", "Het oude bestand is apart bewaard als:", reservekopie, "",
                   teGroot ? "De nieuwe top 10 heeft de scores die aan het begin van het oude bestand stonden."
                           : "De nieuwe top 10 heeft alle scores die nog te lezen waren.",
                   "", "Je kunt gewoon verder oefenen."});
}

std::string voortgangTeGrootTekst(const std::string& bestand, const std::string& reservekopie) {
    return regels({"Het bestand waarin staat wat je geoefend hebt, was te groot:", bestand, "",
                   "Het hele bestand is apart bewaard als:", reservekopie, "",
                   "Er is een nieuw bestand gemaakt met wat aan het begin van het oude bestand stond. Je kunt "
                   "gewoon verder oefenen."});
}

std::string voortgangTeVeelTekst(const std::string& bestand, const std::string& reservekopie, int maxKinderen) {
    return regels({"In het bestand waarin staat wat kinderen geoefend hebben, stonden meer dan " +
                       std::to_string(maxKinderen) + " kinderen:",
                   bestand, "", "Het oude bestand is apart bewaard als:", reservekopie, "",
                   "Het nieuwe bestand heeft de " + std::to_string(maxKinderen) +
                       " kinderen die het laatst geoefend hebben. Je kunt gewoon verder oefenen."});
}

std::string voortgangHersteldTekst(const std::string& bestand, const std::string& reservekopie) {
    return regels({"Het bestand waarin staat wat je geoefend hebt, was kapot:", bestand, "",
                   "Het oude bestand is apart bewaard als:", reservekopie, "",
                   "Er is een nieuw bestand gemaakt met alles wat nog te lezen was. Je kunt gewoon verder oefenen."});
}

std::string voortgangNietBewaardTekst(const std::string& bestand) {
    return regels({"Wat je geoefend hebt, kon niet bewaard worden in het bestand:", bestand, "",
                   "Je kunt gewoon verder oefenen, maar wat je nu oefent, zie je niet terug bij 'Mijn leestekens'."});
}

std::string overzichtBewaardTekst(const std::string& bestand) {
    return regels({"Het overzicht is bewaard in het bestand:", bestand});
}

std::string overzichtNietBewaardTekst(const std::string& bestand) {
    return regels({"Het overzicht kon niet bewaard worden in het bestand:", bestand, "",
                   "Staat het bestand nog open in een ander programma? Sluit het dan en probeer het nog eens, of "
                   "kies een andere map."});
}

std::string overzichtRegelTip(std::string_view regelNaam) {
    return std::string(regelNaam) +
           ": procent goed bij de laatste keren (hoogstens 20), en tussen haakjes hoe vaak in totaal geoefend";
}

std::string overzichtCel(int procent, std::int64_t keer) {
    return std::to_string(procent) + " %  (" + std::to_string(keer) + "\u00D7)";
}

std::string overzichtCelTip(std::string_view kind, std::string_view regelNaam, int recentGoed, int recentAantal,
                            std::int64_t geoefend, std::string_view laatst) {
    std::string tip = std::string(kind) + " \u2013 " + std::string(regelNaam) + ": " + std::to_string(recentGoed);
    // "laatste" only when the child practised the rule more often than the share counts.
    if (geoefend > recentAantal) {
        return tip + " van de laatste " + std::to_string(recentAantal) + " keer goed, in totaal " +
               std::to_string(geoefend) + " keer geoefend, het laatst op " + std::string(laatst);
    }
    return tip + " van de " + std::to_string(recentAantal) + " keer goed, het laatst geoefend op " +
           std::string(laatst);
}

std::string overzichtNietGeoefendTip(std::string_view kind, std::string_view regelNaam) {
    return std::string(kind) + " \u2013 " + std::string(regelNaam) + ": nog niet geoefend";
}

std::string resultatenBewaardTekst(const std::string& bestand) {
    return regels({"Alle resultaten zijn bewaard in het bestand:", bestand, "",
                   "Open op het andere apparaat het overzicht en kies daar 'Resultaten inlezen ...'."});
}

std::string resultatenNietBewaardTekst(const std::string& bestand) {
    return regels({"De resultaten konden niet bewaard worden in het bestand:", bestand, "",
                   "Kies een andere map en probeer het nog eens."});
}

std::string resultatenNietGelezenTekst(const std::string& bestand) {
    return regels({"Dit bestand kon niet gelezen worden:", bestand, "", "Er is niets veranderd."});
}

std::vector<std::string> afscheidRegels() {
    std::vector<std::string> regels;
    std::string_view rest = kAfscheid;
    while (!rest.empty()) {
        const auto einde = rest.find("  ");
        const auto regel = rest.substr(0, einde);
        if (!regel.empty()) regels.emplace_back(regel);
        if (einde == std::string_view::npos) break;
        rest = rest.substr(einde);
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    }
    return regels;
}

std::string mailLink(std::string_view adres) {
    // Everything but letters, digits and - . _ ~ is written as %XX, as a mailto link asks.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string onderwerp;
    for (const char c : kMailOnderwerp) {
        const auto b = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            onderwerp += c;
        } else {
            onderwerp += '%';
            onderwerp += kHex[b >> 4];
            onderwerp += kHex[b & 15];
        }
    }
    return "mailto:" + std::string(adres) + "?subject=" + onderwerp;
}

std::string geenMailprogrammaTekst(const std::string& adres) {
    return regels({"Er kon geen e-mailprogramma worden geopend.", "Je kunt zelf een e-mail sturen naar:", adres});
}

std::string geenBrowserTekst(const std::string& adres) {
    return regels({"Er kon geen webbrowser worden geopend.", "Je kunt de website zelf openen op:", adres});
}

std::string eigenZinnenStand(int aantal) {
    return std::to_string(aantal) + (aantal == 1 ? " eigen zin" : " eigen zinnen");
}

std::string zinbestandGenomenTekst(int aantal, std::string_view lengte) {
    return "Gelukt! Bij \"" + std::string(lengte) + "\" oefenen de kinderen nu met " + eigenZinnenStand(aantal) + ".";
}

std::string terugNaarTuinzinTekst(std::string_view lengte) {
    return "Bij \"" + std::string(lengte) + "\" oefenen de kinderen weer met " + std::string(kZinnenVanTuinzin) + ".";
}

std::string regelMeldingTekst(int regel, const std::string& tekst) {
    return regel > 0 ? "Regel " + std::to_string(regel) + ": " + tekst : tekst;
}

std::string nogMeerFoutenTekst(std::size_t aantal) {
    return aantal == 1 ? "En nog één andere fout." : "En nog " + std::to_string(aantal) + " andere fouten.";
}

std::string zinbestandTeGrootTekst() {
    return "Dit bestand is te groot. Een bestand met zinnen mag hoogstens " +
           std::to_string(kMaxZinBestand / (1024 * 1024)) + " MB groot zijn.";
}

std::string teVeelZinnenTekst(int maxZinnen) {
    // Dutch groups thousands with a dot: 32.767.
    const std::string cijfers = std::to_string(maxZinnen);
    std::string getal;
    for (std::size_t i = 0; i < cijfers.size(); ++i) {
        if (i > 0 && (cijfers.size() - i) % 3 == 0) getal += '.';
        getal += cijfers[i];
    }
    return "In dit bestand staan meer dan " + getal + " zinnen; dat is te veel.";
}

std::string zinfoutTekst(Zinfout soort, const std::string& tag) {
    switch (soort) {
    case Zinfout::Leeg:
        return "Op deze regel staat geen zin.";
    case Zinfout::TeLang:
        return "De zin is langer dan " + std::to_string(kMaxZinLengte) + " tekens.";
    case Zinfout::SpatieAanRand:
        return "De zin begint of eindigt met een spatie.";
    case Zinfout::DubbeleSpatie:
        return "In de zin staan twee spaties na elkaar.";
    case Zinfout::GeenSlotteken:
        return "De zin eindigt niet met een punt, een vraagteken of een uitroepteken.";
    case Zinfout::OnevenAanhalingstekens:
        return "In de zin staat een aanhalingsteken zonder het tweede.";
    case Zinfout::OnbekendeTag:
        return "Achter de | staat '" + tag + "': dat kent het programma niet.";
    case Zinfout::TekenNietGenoteerd:
        return "Achter de | ontbreekt '" + tag + "'.";
    case Zinfout::TagZonderTeken:
        return "Achter de | staat '" + tag + "', maar dat teken staat niet in de zin.";
    }
    return {};
}

}  // namespace tuinzin::teksten
