#pragma once
// The program's own texts that a child reads in its messages and boxes, in one place, with the
// captions of the exercise screen that both the desktop window and the browser page show.

#include <string>
#include <string_view>

namespace tuinzin::teksten {

inline constexpr std::string_view kRegelEinde = "\r\n";

// The application title in the main window's marquee and captions.
inline constexpr std::string_view kTitel = "TUINZIN";
// The player's name when the child gives none.
inline constexpr std::string_view kStandaardNaam = "vriendje";
// The title of every message about something that went wrong outside the exercise.
inline constexpr std::string_view kFoutTitel = "OEPS ! EEN FOUT !";

// The exercise screen's buttons and labels.
inline constexpr std::string_view kKnopStarten = "Starten";
inline constexpr std::string_view kOnthoudOpdracht = "Onthoud de volgende zin. Let goed op de leestekens";
inline constexpr std::string_view kLeestekensVoorbeeld = "( . , ? ! enz.)";
inline constexpr std::string_view kKnopKlaar = "Klaar !";
inline constexpr std::string_view kTikOpdracht = "Tik de zin in het gele vakje :";
inline constexpr std::string_view kKnopControleer = "Juist ?";
inline constexpr std::string_view kKnopOpnieuw = "Nog eens";
inline constexpr std::string_view kPuntenLabel = "Je punten :";
inline constexpr std::string_view kOefeningLabel = "Oefening :";
inline constexpr std::string_view kSpiekenTip = "SPIEKEN";

inline constexpr std::string_view kGoedTitel = "PRIMA !";
inline constexpr std::string_view kGoedTekst =
    "Je hebt de ZIN JUIST ingetikt.\r\n\r\nProbeer de volgende ZIN eens te onthouden.";
inline constexpr std::string_view kFoutAntwoordTitel = "OEPS ! FOUT !";
inline constexpr std::string_view kFoutAntwoordTekst =
    "Je hebt de  ZIN NIET JUIST ingetikt.\r\n\r\nKijk het maar eens na !\r\n\r\n"
    "Probeer de volgende ZIN eens te onthouden.";
// The buttons of the boxes.
inline constexpr std::string_view kKnopOk = "OK";
inline constexpr std::string_view kKnopJa = "Ja";
inline constexpr std::string_view kKnopNee = "Nee";

// The icons of the exercise screen that the browser edition shows too (their tips).
inline constexpr std::string_view kInstellingenTip = "INSTELLINGEN";
inline constexpr std::string_view kAfsluitenTip = "AFSLUITEN";

// The settings panels.
inline constexpr std::string_view kLengteTitel = "lengte van de zinnen";
inline constexpr std::string_view kLengtes[] = {"korter", "kort", "gewoon", "lang", "langer"};  // lengths 1..5
inline constexpr std::string_view kAantalTitel = "aantal oefeningen ? ";
inline constexpr std::string_view kGeluidTitel = "geluiden ?";
inline constexpr std::string_view kGeluidKeuze = "aan / uit";
inline constexpr std::string_view kKnopSluiten = "Sluiten";
inline constexpr std::string_view kHulpTitel = "extra hulp";
inline constexpr std::string_view kUitlegKeuze = "uitleg bij een fout";
inline constexpr std::string_view kMoeilijkKeuze = "oefen wat nog moeilijk is";

// Above the two texts in a wrong answer's box.
inline constexpr std::string_view kJijTypte = "Jij typte:";
inline constexpr std::string_view kZoIsHetGoed = "Zo is het goed:";
inline constexpr std::string_view kEindeTitel = "EINDE VAN DE OEFENING !";
std::string eindeTekst(int aantalOefeningen);

// A sentence that could not be read.
std::string zinOntbreektTekst(const std::string& bestand);
std::string regelOntbreektTekst(const std::string& bestand, int regel);
std::string geenZinTekst(const std::string& bestand, int regel);
std::string onleesbareRegelTekst(const std::string& bestand, int regel);
std::string teLangeRegelTekst(const std::string& bestand, int regel, int maxTekens);

// The top 10 could not be saved.
std::string nietBewaardTekst(const std::string& bestand);
// The top 10 is there but could not be read, so it is left as it is.
std::string nietGelezenTekst(const std::string& bestand);

// The progress file (what each child practised) was damaged and kept aside, or could not be saved.
std::string voortgangHersteldTekst(const std::string& bestand, const std::string& reservekopie);
std::string voortgangNietBewaardTekst(const std::string& bestand);

// The teacher's overview was saved for a spreadsheet, or could not be.
inline constexpr std::string_view kOverzichtBewaardTitel = "OVERZICHT BEWAARD";
std::string overzichtBewaardTekst(const std::string& bestand);
std::string overzichtNietBewaardTekst(const std::string& bestand);

// The animated flower could not be loaded: there is no file, or the file cannot be shown.
inline constexpr std::string_view kAnimatieNietGevonden = "Bestand niet gevonden.";
inline constexpr std::string_view kAnimatieOnbruikbaar = "De bewegende bloem kan niet getoond worden.";

// The start and the end of a run.
inline constexpr std::string_view kNaamTitel = "JE NAAM IS ...";
inline constexpr std::string_view kNaamVraag =
    "Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
    "Gebruik in dit scherm even de knop 'HELP'\r\n"
    "voor iets meer uitleg bij dit programma.";
inline constexpr std::string_view kSluitVraag = "Wil je de 10 hoogste scores zien ?";
inline constexpr std::string_view kSluitTitel = "EINDE van TUINZIN.";
// The browser edition: the top 10 in a box, and a browser that keeps nothing on the device.
inline constexpr std::string_view kTop10Titel = "DE 10 HOOGSTE SCORES";
inline constexpr std::string_view kOpslagNietBeschikbaar =
    "Deze browser bewaart je punten niet.\r\n\r\n"
    "Je kunt wel oefenen, maar morgen is alles weg.";

// The help window without its text.
inline constexpr std::string_view kHelpNietGevonden = "De uitleg is niet gevonden.";

// The agreement page's links.
inline constexpr std::string_view kMailOnderwerp = "Een bedenking, een vraagje, ... voor TAALVIS.";
std::string geenMailprogrammaTekst(const std::string& adres);
std::string geenBrowserTekst(const std::string& adres);

}  // namespace tuinzin::teksten
