#include "core/Teksten.h"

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

std::string eindeTekst(int aantalOefeningen) {
    return regels({"Je hebt " + std::to_string(aantalOefeningen) + " oefeningen gemaakt.", "",
                   "Klik op 'Nog eens' of sluit af."});
}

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
                           : "De nieuwe top 10 heeft alle scores die nog te lezen waren."});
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

std::string geenMailprogrammaTekst(const std::string& adres) {
    return regels({"Er kon geen e-mailprogramma worden geopend.", "Je kunt zelf een e-mail sturen naar:", adres});
}

std::string geenBrowserTekst(const std::string& adres) {
    return regels({"Er kon geen webbrowser worden geopend.", "Je kunt de website zelf openen op:", adres});
}

}  // namespace tuinzin::teksten
