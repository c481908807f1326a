#pragma once
// The program's own texts that a child reads in its messages and boxes, in one place. Captions of
// buttons and labels stay with the window that draws them.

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

inline constexpr std::string_view kGoedTitel = "PRIMA !";
inline constexpr std::string_view kGoedTekst =
    "Je hebt de ZIN JUIST ingetikt.\r\n\r\nProbeer de volgende ZIN eens te onthouden.";
inline constexpr std::string_view kFoutAntwoordTitel = "OEPS ! FOUT !";
inline constexpr std::string_view kFoutAntwoordTekst =
    "Je hebt de  ZIN NIET JUIST ingetikt.\r\n\r\nKijk het maar eens na !\r\n\r\n"
    "Probeer de volgende ZIN eens te onthouden.";
inline constexpr std::string_view kEindeTitel = "EINDE VAN DE OEFENING !";
std::string eindeTekst(int aantalOefeningen);

// A sentence that could not be read.
std::string zinOntbreektTekst(const std::string& bestand);
std::string zinBestandTeGrootTekst(const std::string& bestand);
std::string zinBestandOnleesbaarTekst(const std::string& bestand);
std::string regelOntbreektTekst(const std::string& bestand, int regel);
std::string geenZinTekst(const std::string& bestand, int regel);
std::string onleesbareRegelTekst(const std::string& bestand, int regel);
std::string teLangeRegelTekst(const std::string& bestand, int regel, int maxTekens);

// The top 10 could not be saved.
std::string nietBewaardTekst(const std::string& bestand);
// The top 10 is there but could not be read, so it is left as it is.
std::string nietGelezenTekst(const std::string& bestand);
// The old top 10 was kept aside before a new one was written: it was damaged, or too large.
std::string top10ApartTekst(const std::string& bestand, const std::string& reservekopie, bool teGroot);

// The progress file (what each child practised) was damaged and kept aside, or could not be saved.
std::string voortgangHersteldTekst(const std::string& bestand, const std::string& reservekopie);
// The progress file was too large, or held more children than it keeps; it was kept aside.
std::string voortgangTeGrootTekst(const std::string& bestand, const std::string& reservekopie);
std::string voortgangTeVeelTekst(const std::string& bestand, const std::string& reservekopie, int maxKinderen);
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

// The help window without its text.
inline constexpr std::string_view kHelpNietGevonden = "De uitleg is niet gevonden.";

// The agreement page's links.
inline constexpr std::string_view kMailOnderwerp = "Een bedenking, een vraagje, ... voor TAALVIS.";
std::string geenMailprogrammaTekst(const std::string& adres);
std::string geenBrowserTekst(const std::string& adres);

}  // namespace tuinzin::teksten
