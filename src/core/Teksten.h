#pragma once
// The program's own texts that a child or a teacher reads, in one place: the exercise screen's
// captions and buttons, the settings, the messages and boxes, the lines that explain a mistake and
// the summary of a series. The desktop window and the browser page both take them from here.

#include "core/Tekenklassen.h"
#include "core/Zekerheid.h"
#include "core/Zinregel.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// The music: the two icons' tips, and the panel that offers seven tunes (by the panel's element
// number; core/Deuntjes says which tune each one plays).
inline constexpr std::string_view kMuziekTip = "MUZIEK : aan / uit";
inline constexpr std::string_view kMuziekKeuzeTip = "ACHTERGRONDMUZIEK : maak je keuze";
inline constexpr std::string_view kMuziekTitel = " Kies de muziek :";
inline constexpr std::string_view kMuziekKeuzes[] = {"even dansen ?",  "Iers deuntje 1", "kleine symfonie",
                                                     "Iers deuntje 2", "piano-muziek",   "Iers deuntje 3",
                                                     "regendansje"};
inline constexpr std::string_view kKnopMuziekKeuze = "O.K.";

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

// "Mijn leestekens": the child's own rules, each with a bar and a word for how sure it is.
inline constexpr std::string_view kLeestekensTitel = "Mijn leestekens";
inline constexpr std::string_view kLeestekensUitleg = "Zo vaak had je het goed bij de laatste zinnen:";
inline constexpr std::string_view kLeestekensLeeg = "Je hebt nog niet geoefend. Maak eerst een paar zinnen!";
inline constexpr std::string_view kNietGeoefend = "nog niet geoefend";
// The text on a rule's bar: "3 van de 4 goed", or kNietGeoefend.
std::string balkTekst(int goed, int aantal);
// The explanation of a rule's bar (its tip): "3 van de 4 keer goed.", or with more tries than are
// counted "16 van de laatste 20 keer goed; in totaal 25 keer geoefend."
std::string balkUitleg(int goed, int aantal, std::int64_t geoefend);
// The word beside a rule's bar; empty for a rule not practised.
std::string_view zekerheidsWoord(Zekerheidsniveau niveau);

// Above the two texts in a wrong answer's box.
inline constexpr std::string_view kJijTypte = "Jij typte:";
inline constexpr std::string_view kZoIsHetGoed = "Zo is het goed:";
inline constexpr std::string_view kEindeTitel = "EINDE VAN DE OEFENING !";
std::string eindeTekst(int aantalOefeningen);

// The lines after a wrong answer (core/Uitleg). Words come in as shown to the child, between quotes
// (`"Sanne"`); marks as named below (`de komma`, `een komma`) or shown (`het teken "&"`).
namespace uitleg {

struct TekenNaam {
    std::string_view lidwoord;  // "de", "het"
    std::string_view woord;     // "komma"
};
// The name of a mark; {"het", "teken"} for one without a name of its own.
TekenNaam tekenNaam(Leesteken l);
std::string eenTeken(std::string_view naam);         // "een komma"
std::string geenTeken(std::string_view naam);        // "geen komma"
std::string hetTeken(const TekenNaam& naam);         // "de komma"
std::string getoondTeken(const std::string& teken);  // `het teken "&"`
std::string geenGetoond(const std::string& teken);   // `geen "&"`

// What belongs at a place, to follow one of the places below.
std::string hoort(const std::string& wat);                                 // "hoort een komma"
std::string hoortNiet(const std::string& een, const std::string& geen);    // "hoort een komma, geen punt"
std::string staatInDezeZin(const std::string& een);                        // "staat in deze zin een puntkomma"
std::string met(const std::string& een);                                   // "met een apostrof"
std::string metNietMet(const std::string& een, const std::string& ander);  // "met een apostrof, niet met een streepje"
std::string zonder(const std::string& naam);                               // "zonder apostrof"
inline constexpr std::string_view kHoortEenSpatie = "hoort een spatie";
inline constexpr std::string_view kHoortGeenSpatie = "hoort geen spatie";
inline constexpr std::string_view kHoortMaarEenSpatie = "hoort maar één spatie";

// The places, each making a whole line with what belongs there.
std::string aanHetEind(std::string_view wat);                     // "Aan het eind van de zin hoort een punt."
std::string aanHetBegin(std::string_view wat);                    // "Aan het begin van de zin ..."
std::string na(const std::string& waarna, std::string_view wat);  // `Na "Sanne" hoort een komma.`
std::string voor(const std::string& waarvoor, std::string_view wat);
std::string tussen(const std::string& eerste, const std::string& tweede, std::string_view wat);
std::string in(const std::string& woord, std::string_view wat);            // `In "café" hoort geen spatie.`
std::string jeSchrijft(const std::string& woord, const std::string& hoe);  // `Je schrijft "taxi's" met een apostrof.`

// Lines of their own.
std::string inDezeZinStaatNa(const std::string& woord, const std::string& een);
std::string eerstDan(const std::string& eerste, const std::string& tweede);  // "Eerst komt de punt, dan ..."
std::string spatiebalk(const std::string& hetTeken, const std::string& letter);
std::string kijkNaarHetTeken(const std::string& teken);
std::string kleineLetter(const std::string& woord);
inline constexpr std::string_view kKijkNaarDeLetters = "Kijk nog eens goed naar de letters.";
std::string kijkHoeJeSchrijft(const std::string& woord);
std::string vergeten(const std::string& woord);
std::string tweeKeer(const std::string& woordOfTeken);
std::string hoortErNietBij(const std::string& woord);
inline constexpr std::string_view kNietsGetypt = "Je hebt niets getypt.";
inline constexpr std::string_view kAndereZin = "Je typte een heel andere zin.";
std::string zinBegintMetHoofdletter(const std::string& woord);
std::string naamBegintMetHoofdletter(const std::string& woord);
std::string vanNaamBegintMetHoofdletter(const std::string& woord);  // "Franse", "Nederlands"
std::string redeBegintMetHoofdletter(const std::string& woord);
std::string metHoofdletter(const std::string& woord,
                           const std::string& letter);  // `Je schrijft "IJsland" met een hoofdletter IJ.`

enum class Teken { Trema, StreepjeNaarRechts, StreepjeNaarLinks, Dakje, Ander, Geen };
// `In "café" hoort een é met een streepje naar rechts.`
std::string letterMetTeken(const std::string& woord, const std::string& letter, Teken teken);

// `En nog één ander verschil.`, `En nog drie andere verschillen.` (in words up to twenty).
std::string andereVerschillen(std::size_t aantal);

}  // namespace uitleg

// The summary at the end of a series (core/Samenvatting).
inline constexpr std::string_view kSamenvattingTitel = "Zo ging het";
inline constexpr std::string_view kGeenZinnenGemaakt = "Je hebt deze keer geen zinnen gemaakt.";
// The first line: `goed` of `aantal` answers were right.
std::string samenvattingOpening(int goed, int aantal);
inline constexpr std::string_view kDitGingGoed = "Dit ging goed:";
inline constexpr std::string_view kOpsommingsteken = "\u2022 ";
// `regelNaam` as Regels names it: "de komma in een opsomming".
std::string letOpTekst(std::string_view regelNaam);
inline constexpr std::string_view kZoMoetHet = "Zo moet het:";
inline constexpr std::string_view kVoorbeeldInspringing = "   ";
inline constexpr std::string_view kGaZoDoor = "Ga zo door!";
inline constexpr std::string_view kOefenNogEens = "Oefen nog een keer, dan lukt het vast!";

// A sentence that could not be read.
std::string zinOntbreektTekst(const std::string& bestand);
std::string zinBestandTeGrootTekst(const std::string& bestand);
std::string zinBestandOnleesbaarTekst(const std::string& bestand);
std::string regelOntbreektTekst(const std::string& bestand, int regel);
std::string geenZinTekst(const std::string& bestand, int regel);
std::string onleesbareRegelTekst(const std::string& bestand, int regel);
std::string teLangeRegelTekst(const std::string& bestand, int regel, int maxTekens);

// What is wrong with a line of a sentence file (core/Zinregel), for the teacher who wrote it.
std::string zinfoutTekst(Zinfout soort, const std::string& tag);

// A teacher's own sentences for a length (core/EigenZinnen.h), behind a small button in the browser
// edition's settings.
inline constexpr std::string_view kEigenZinnenKnop = "eigen zinnen ...";
inline constexpr std::string_view kEigenZinnenTitel = "Eigen zinnen";
inline constexpr std::string_view kEigenZinnenUitleg =
    "Voor de leerkracht: kies per lengte een tekstbestand met eigen zinnen, één zin per regel. Zet achter een | "
    "welke leestekens de zin oefent, gescheiden door een ;, bijvoorbeeld: Kom je ook, Daan?|komma-aanspreken; "
    "vraagteken";
inline constexpr std::string_view kEigenZinnenKies = "Bestand kiezen ...";
inline constexpr std::string_view kEigenZinnenTerug = "Terug naar de zinnen van Tuinzin";
inline constexpr std::string_view kZinnenVanTuinzin = "de zinnen van Tuinzin";
// What a length uses now: "25 eigen zinnen", "1 eigen zin".
std::string eigenZinnenStand(int aantal);
// The answer to a chosen file: taken, or not taken and why, line by line.
std::string zinbestandGenomenTekst(int aantal, std::string_view lengte);
inline constexpr std::string_view kZinbestandNietGenomen =
    "Dit bestand is niet gebruikt. De zinnen blijven zoals ze waren.";
std::string terugNaarTuinzinTekst(std::string_view lengte);
// One problem of the file: "Regel 12: " and what is wrong (the file as a whole without a line).
std::string regelMeldingTekst(int regel, const std::string& tekst);
std::string nogMeerFoutenTekst(std::size_t aantal);  // "En nog 3 andere fouten."
inline constexpr std::string_view kZinbestandLeeg = "In dit bestand staat geen zin.";
inline constexpr std::string_view kOnleesbaarTeken = "Op deze regel staat een teken dat je niet kunt typen.";
std::string zinbestandTeGrootTekst();
std::string teVeelZinnenTekst(int maxZinnen);
inline constexpr std::string_view kZinbestandNietBewaard =
    "Het bestand kon niet op dit apparaat worden bewaard. Probeer het nog eens.";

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

// The teacher's overview of every child and rule (the desktop window and the browser's dialog).
inline constexpr std::string_view kOverzichtVensterTitel = "  TUINZIN  -  OVERZICHT VAN DE LEESTEKENS.";
inline constexpr std::string_view kOverzichtTitel = "Overzicht van de leestekens";
inline constexpr std::string_view kOverzichtLeeg =
    "Er is nog niet geoefend op dit apparaat, en er zijn nog geen resultaten ingelezen.";
inline constexpr std::string_view kOverzichtUitleg =
    "Per kind en per leesteken: hoeveel procent het kind goed had bij de laatste keren (hoogstens 20), en "
    "tussen haakjes hoe vaak het kind het in totaal oefende. Groen (vanaf 80\u00A0%): dit kan het kind goed; "
    "oranje (vanaf 50\u00A0%): bijna; rood (onder 50\u00A0%): hier moet het kind nog op letten; blauw (minder "
    "dan 3 keer geoefend): te weinig om er al iets over te zeggen. Klik op een kolomkop om te sorteren; houd "
    "de muis op een kop of een vak voor meer uitleg.";
// The column headers; a rule's column is headed by its tag.
inline constexpr std::string_view kOverzichtNaam = "Naam";
inline constexpr std::string_view kOverzichtZinnen = "Zinnen";
inline constexpr std::string_view kOverzichtLaatst = "Laatst geoefend";
inline constexpr std::string_view kOverzichtZinnenTip = "Hoeveel zinnen het kind in totaal maakte";
std::string overzichtRegelTip(std::string_view regelNaam);
// A rule's cell: "80 %  (25×)", and its tip.
std::string overzichtCel(int procent, std::int64_t keer);
std::string overzichtCelTip(std::string_view kind, std::string_view regelNaam, int recentGoed, int recentAantal,
                            std::int64_t geoefend, std::string_view laatst);
std::string overzichtNietGeoefendTip(std::string_view kind, std::string_view regelNaam);
// The spreadsheet's two columns per rule: "<tag> % goed", "<tag> keer".
inline constexpr std::string_view kRekenbladProcent = " % goed";
inline constexpr std::string_view kRekenbladKeer = " keer";

// Saving the overview for a spreadsheet.
inline constexpr std::string_view kKnopRekenblad = "Bewaren voor een rekenblad ...";
inline constexpr std::string_view kRekenbladVraag = "Overzicht bewaren voor een rekenblad";
inline constexpr std::string_view kRekenbladSoort = "Rekenblad (*.csv)";
inline constexpr std::string_view kRekenbladBestand = "leestekens-overzicht.csv";
// The teacher's overview was saved for a spreadsheet, or could not be.
inline constexpr std::string_view kOverzichtBewaardTitel = "OVERZICHT BEWAARD";
std::string overzichtBewaardTekst(const std::string& bestand);
std::string overzichtNietBewaardTekst(const std::string& bestand);

// Carrying every result to another device in one file, and reading such a file in (core/Uitwisseling).
inline constexpr std::string_view kKnopResultatenBewaren = "Alle resultaten bewaren ...";
inline constexpr std::string_view kKnopResultatenInlezen = "Resultaten inlezen ...";
inline constexpr std::string_view kResultatenBewarenVraag = "Alle resultaten bewaren voor een ander apparaat";
inline constexpr std::string_view kResultatenInlezenVraag = "Resultaten van een ander apparaat inlezen";
inline constexpr std::string_view kResultatenSoort = "Resultaten van Tuinzin (*.tuinzin)";
inline constexpr std::string_view kResultatenBestand = "tuinzin-resultaten.tuinzin";
inline constexpr std::string_view kResultatenBewaardTitel = "RESULTATEN BEWAARD";
std::string resultatenBewaardTekst(const std::string& bestand);
std::string resultatenNietBewaardTekst(const std::string& bestand);
std::string resultatenNietGelezenTekst(const std::string& bestand);
inline constexpr std::string_view kResultatenIngelezenTitel = "RESULTATEN INGELEZEN";
// The title when reading a file in changed nothing (already read in, or this device's own file).
inline constexpr std::string_view kResultatenInlezenTitel = "RESULTATEN INLEZEN";
inline constexpr std::string_view kResultatenToegevoegd =
    "De resultaten uit dit bestand tellen nu mee in het overzicht.";
inline constexpr std::string_view kResultatenAlIngelezen =
    "Alles uit dit bestand stond al in het overzicht. Er is niets veranderd.";
inline constexpr std::string_view kResultatenVanDitApparaat =
    "Dit bestand komt van dit apparaat zelf. Die resultaten staan al in het overzicht.";
inline constexpr std::string_view kResultatenBeschadigd =
    "Dit bestand kan niet ingelezen worden: het is beschadigd, of het is geen bestand met resultaten van "
    "Tuinzin.\r\n\r\nEr is niets veranderd.";
inline constexpr std::string_view kResultatenNieuwereVersie =
    "Dit bestand is gemaakt met een nieuwere versie van Tuinzin. Deze versie kan het niet inlezen."
    "\r\n\r\nEr is niets veranderd.";
inline constexpr std::string_view kResultatenTeGroot =
    "Dit bestand kan niet ingelezen worden: het is te groot, of er zouden dan resultaten van meer dan 200 "
    "apparaten zijn.\r\n\r\nEr is niets veranderd.";
inline constexpr std::string_view kResultatenNietBewaard =
    "De resultaten konden op dit apparaat niet bewaard worden. Probeer het nog eens.\r\n\r\nEr is niets "
    "veranderd.";
// The best ten rows of every device together, behind a button of the overview.
inline constexpr std::string_view kKnopTop10Samen = "Top 10 van alle apparaten ...";
inline constexpr std::string_view kTop10SamenTekst = "De 10 hoogste scores van alle apparaten samen:";

// The animated flower could not be loaded: there is no file, or the file cannot be shown.
inline constexpr std::string_view kAnimatieNietGevonden = "Bestand niet gevonden.";
inline constexpr std::string_view kAnimatieOnbruikbaar = "De bewegende bloem kan niet getoond worden.";

// The start and the end of a run.
// On the terminal, when the desktop edition finds no screen to open a window on.
inline constexpr std::string_view kGeenBeeldscherm =
    "Tuinzin kan niet starten: er is geen beeldscherm gevonden om een venster op te openen.";
// The intro window: the program's name, its version, and two lines below.
inline constexpr std::string_view kIntroNaam = "Tuinzin";
// "Versie 1.0": the version of this build, in the intro and on the agreement page.
std::string versieTekst();
inline constexpr std::string_view kIntroRegel = " ";
inline constexpr std::string_view kIntroUitleg =
    "KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO TAALVIS\" VOOR MEER UITLEG.";
inline constexpr std::string_view kIntroDank = "Met dank aan : All Internet Community - ...";
inline constexpr std::string_view kNaamTitel = "JE NAAM IS ...";
inline constexpr std::string_view kNaamVraag =
    "Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
    "Gebruik in dit scherm even de knop 'HELP'\r\n"
    "voor iets meer uitleg bij dit programma.";
// The browser edition's intro and name prompt point at the icon it shows for the explanation: the
// question mark.
inline constexpr std::string_view kIntroUitlegBrowser =
    "KLIK IN HET VOLGENDE SCHERM OP DE KNOP MET HET VRAAGTEKEN VOOR MEER UITLEG.";
inline constexpr std::string_view kNaamVraagBrowser =
    "Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
    "Klik daarna op de knop met het vraagteken\r\n"
    "voor iets meer uitleg bij dit programma.";
inline constexpr std::string_view kSluitVraag = "Wil je de 10 hoogste scores zien ?";
inline constexpr std::string_view kSluitTitel = "EINDE van TUINZIN.";
// The closing window: "Bedankt," and the name, then the goodbye (one text; its runs of blanks put
// each phrase on a line of its own).
inline constexpr std::string_view kEindeVensterTitel = "  TUINZIN.";
inline constexpr std::string_view kBedankt = "Bedankt,";
inline constexpr std::string_view kAfscheid =
    "Vond je het de moeite waard ?                  Fijn zo !                "
    "Bedankt voor je moeite en ...          tot een volgende keer !";
// The goodbye as the lines it is shown in: each phrase between runs of blanks on a line of its own.
std::vector<std::string> afscheidRegels();
// The browser edition after the closing window: a tab cannot close itself.
inline constexpr std::string_view kAfgesloten = "Je kunt deze pagina nu sluiten.";
inline constexpr std::string_view kKnopOpnieuwBeginnen = "Opnieuw beginnen";
// The browser edition: the top 10 in a box, and a browser that keeps nothing on the device.
inline constexpr std::string_view kTop10Titel = "DE 10 HOOGSTE SCORES";
inline constexpr std::string_view kOpslagNietBeschikbaar =
    "Deze browser bewaart je punten niet.\r\n\r\n"
    "Je kunt wel oefenen, maar als je deze pagina sluit, is alles weg.";

// The tip of a setting the teacher has fixed for every account.
inline constexpr std::string_view kVastgezet = "Je juf of meester heeft dit vastgezet.";

// Under the peek picture, while peeking is offered.
inline constexpr std::string_view kSpiekenKost = "Spieken kost één punt.";

// The help window: its icon's tip, its caption, and what it shows without its text.
inline constexpr std::string_view kHelpTip = "HELP : Uitleg";
inline constexpr std::string_view kHelpVensterTitel = "  UITLEG  bij  TUINZIN.";
inline constexpr std::string_view kHelpNietGevonden = "De uitleg is niet gevonden.";

// The agreement page: its icon's tip, its caption, the labels before the maker's addresses, the
// heading over the agreement and the button that closes it ("&" marks the letter of Alt + A).
inline constexpr std::string_view kInfoTip = "Over TAALVIS";
inline constexpr std::string_view kGebruikVensterTitel = "   TAALVIS - Uw partner in educatieve software";
inline constexpr std::string_view kEmailLabel = "E-mail : ";
inline constexpr std::string_view kWebsiteLabel = "Website : ";
inline constexpr std::string_view kGebruikKop = "GEBRUIKSOVEREENKOMST";
inline constexpr std::string_view kKnopAkkoord = "Ik heb de overeenkomst gelezen en ga &akkoord";
// The agreement page's links.
inline constexpr std::string_view kMailOnderwerp = "Een bedenking, een vraagje, ... voor TAALVIS.";
// A new message to `adres` with the subject above ("mailto:...?subject=...", percent-encoded).
std::string mailLink(std::string_view adres);
std::string geenMailprogrammaTekst(const std::string& adres);
std::string geenBrowserTekst(const std::string& adres);

}  // namespace tuinzin::teksten
