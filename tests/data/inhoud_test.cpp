// The delivered data files keep the rules a child and the program rely on.
#include "core/Bestand.h"
#include "core/GemisteRegels.h"
#include "core/Regels.h"
#include "core/Tekst.h"
#include "core/Vergelijking.h"
#include "core/Zinnen.h"
#include "core/Zinregel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <vector>

using namespace tuinzin;

namespace tuinzin {
void PrintTo(const Zinbevinding& b, std::ostream* uit) { *uit << static_cast<int>(b.soort) << " " << b.wat; }
}  // namespace tuinzin

namespace {

const std::filesystem::path kAssets = TUINZIN_ASSETS;

// The lines of a Windows-1252 file whose every line ends in CR LF; fails the test otherwise.
std::vector<std::string> crlfRegels(const std::filesystem::path& pad) {
    const auto inhoud = leesBestand(pad);
    EXPECT_TRUE(inhoud.has_value()) << pad;
    if (!inhoud) return {};
    EXPECT_FALSE(inhoud->starts_with("\xEF\xBB\xBF")) << pad << ": byte-order mark";
    EXPECT_TRUE(inhoud->ends_with("\r\n")) << pad << ": the last line must end with CR LF";
    std::vector<std::string> regels;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < inhoud->size(); ++i) {
        if ((*inhoud)[i] == '\n') {
            EXPECT_TRUE(i > 0 && (*inhoud)[i - 1] == '\r')
                << pad << ": line " << regels.size() + 1 << " ends in LF only";
            regels.push_back(inhoud->substr(begin, i - begin - ((i > 0 && (*inhoud)[i - 1] == '\r') ? 1 : 0)));
            begin = i + 1;
        } else if ((*inhoud)[i] == '\r' && (i + 1 == inhoud->size() || (*inhoud)[i + 1] != '\n')) {
            ADD_FAILURE() << pad << ": a lone CR after line " << regels.size();
        }
    }
    return regels;
}

std::size_t woorden(const std::string& zin) {
    std::istringstream in(zin);
    return static_cast<std::size_t>(std::distance(std::istream_iterator<std::string>(in), {}));
}

double mediaan(std::vector<std::size_t> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? static_cast<double>(v[v.size() / 2])
                        : static_cast<double>(v[v.size() / 2 - 1] + v[v.size() / 2]) / 2.0;
}

bool toegestaan(unsigned char c, int niveau) {
    if (std::isalnum(c)) return true;
    if (std::string_view(" .,?!:;'\"-()").find(static_cast<char>(c)) != std::string_view::npos) return true;
    // Dutch letters with diacritics (Windows-1252), only from level 3 on.
    return niveau >= 3 && std::string_view("\xE9\xEB\xEF\xF6\xFC\xE8\xE1\xF3\xFA\xE2\xEA\xEE\xF4\xFB\xE7\xC9")
                                  .find(static_cast<char>(c)) != std::string_view::npos;
}

struct Zin {
    int niveau;
    int regel;
    std::string tekst;    // Windows-1252
    std::string notitie;  // the text after the "|", empty without one
    std::vector<Regel> regels;

    bool oefent(Regel r) const { return std::find(regels.begin(), regels.end(), r) != regels.end(); }
    std::string waar() const {
        return "level " + std::to_string(niveau) + " line " + std::to_string(regel) + ": " + cp1252NaarUtf8(tekst) +
               " |" + notitie;
    }
};

std::vector<Zin> alleZinnen() {
    std::vector<Zin> zinnen;
    for (int niveau = 1; niveau <= 5; ++niveau) {
        const auto regels = crlfRegels(kAssets / "Data" / ("zinnen" + std::to_string(niveau) + ".txt"));
        for (std::size_t i = 0; i < regels.size(); ++i) {
            const auto streep = regels[i].find('|');
            const std::string notitie = streep == std::string::npos ? "" : regels[i].substr(streep + 1);
            zinnen.push_back(
                {niveau, static_cast<int>(i + 1), regels[i].substr(0, streep), notitie, leesRegels(notitie)});
        }
    }
    return zinnen;
}

// The end marks need no more than the capital at the start; every sentence has that.
bool alleenEindteken(Regel r) { return r == Regel::Punt || r == Regel::Vraagteken || r == Regel::Uitroepteken; }

// A quote mark opens a quotation when an even number of quote marks stands before it.
bool opent(const std::string& s, std::size_t i) { return std::count(s.begin(), s.begin() + i, '"') % 2 == 0; }

bool isLetter(unsigned char c) { return std::isalpha(c) || c >= 0xC0; }       // Windows-1252 letters with marks
bool isHoofdletter(unsigned char c) { return std::isupper(c) || c == 0xC9; }  // and É

// A note names hoofdletter-naam when a name, or a word made from one ("Franse", "Nederlands"), keeps its
// capital where no sentence begins; a name that opens the sentence counts as the capital at the start.
// These are the capitalised words that do not begin a sentence: the sentence itself, a quoted sentence,
// a sentence after ". ", "! " or "? ", or the word after "'s" at the start. A single capital before a
// hyphen is a letter's shape, not a name: "T-shirt", "A-diploma".
std::vector<std::string> namen(const std::string& s) {
    std::vector<std::string> gevonden;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!isHoofdletter(static_cast<unsigned char>(s[i]))) continue;
        const char voor = i > 0 ? s[i - 1] : ' ';
        if (isLetter(static_cast<unsigned char>(voor)) || std::isdigit(static_cast<unsigned char>(voor)) ||
            voor == '\'' || voor == '-') {
            continue;  // inside a word
        }
        const bool zinsbegin =
            i == 0 || (voor == '"' && opent(s, i - 1)) || (i == 3 && s.starts_with("'s ")) ||
            (i >= 2 && voor == ' ' && std::string_view(".!?").find(s[i - 2]) != std::string_view::npos);
        if (zinsbegin) continue;
        std::size_t eind = i;
        while (eind < s.size() && (isLetter(static_cast<unsigned char>(s[eind])) || s[eind] == '-' || s[eind] == '\''))
            ++eind;
        const std::string woord = s.substr(i, eind - i);
        if (woord.size() > 2 && woord[1] == '-') continue;
        gevonden.push_back(woord);
    }
    return gevonden;
}

}  // namespace

TEST(Zinnenbank, EveryFileHoldsExactlyItsFixedLineCount) {
    for (int niveau = 1; niveau <= 5; ++niveau) {
        EXPECT_EQ(crlfRegels(kAssets / "Data" / ("zinnen" + std::to_string(niveau) + ".txt")).size(),
                  static_cast<std::size_t>(aantalRegelsVoorNiveau(niveau)))
            << "level " << niveau;
    }
}

// The rules every sentence line keeps (core/Zinregel), and the shipped files' own: letters with a
// mark only from level 3 on.
TEST(Zinnenbank, EverySentenceCanBeTypedAsItStands) {
    for (const auto& z : alleZinnen()) {
        EXPECT_EQ(controleerZinregel(cp1252NaarUtf8(z.tekst), cp1252NaarUtf8(z.notitie)), std::vector<Zinbevinding>{})
            << z.waar();
        for (const char c : z.tekst) {
            EXPECT_TRUE(toegestaan(static_cast<unsigned char>(c), z.niveau))
                << z.waar() << ": character " << cp1252NaarUtf8(std::string(1, c));
        }
    }
}

TEST(Zinnenbank, TheProgramReadsEveryLineAsItsSentence) {
    std::map<int, std::string> bestanden;
    for (int niveau = 1; niveau <= 5; ++niveau) {
        bestanden[niveau] = leesBestand(kAssets / "Data" / ("zinnen" + std::to_string(niveau) + ".txt")).value_or("");
    }
    for (const auto& z : alleZinnen()) {
        const auto uitkomst = Zinnen::zinOpRegel(bestanden[z.niveau], z.regel);
        ASSERT_TRUE(uitkomst.gelezen()) << z.waar();
        EXPECT_EQ(uitkomst.zin, cp1252NaarUtf8(z.tekst)) << z.waar();
    }
}

TEST(Zinnenbank, NoSentenceOccursTwice) {
    std::map<std::string, std::string> gezien;
    for (const auto& z : alleZinnen()) {
        std::string sleutel = z.tekst;
        std::transform(sleutel.begin(), sleutel.end(), sleutel.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const std::string waar = "level " + std::to_string(z.niveau) + " line " + std::to_string(z.regel);
        const auto [it, nieuw] = gezien.emplace(sleutel, waar);
        EXPECT_TRUE(nieuw) << waar << " repeats " << it->second << ": " << cp1252NaarUtf8(z.tekst);
    }
    EXPECT_EQ(gezien.size(), 1074u);
}

TEST(Zinnenbank, SentencesGrowLongerFromLevelToLevel) {
    std::map<int, std::vector<std::size_t>> lengtes;
    for (const auto& z : alleZinnen()) lengtes[z.niveau].push_back(woorden(z.tekst));
    for (int niveau = 2; niveau <= 5; ++niveau) {
        EXPECT_GT(mediaan(lengtes[niveau]), mediaan(lengtes[niveau - 1])) << "median words, level " << niveau;
    }
}

TEST(Zinnenbank, EveryLevelPractisesTheMainPunctuation) {
    struct Teken {
        const char* naam;
        bool (*in)(const std::string&);
        int vanafNiveau;
    };
    const std::vector<Teken> tekens = {
        {"comma", [](const std::string& s) { return s.find(',') != std::string::npos; }, 1},
        {"question mark", [](const std::string& s) { return s.find('?') != std::string::npos; }, 1},
        {"exclamation mark", [](const std::string& s) { return s.find('!') != std::string::npos; }, 1},
        {"direct speech", [](const std::string& s) { return s.find(": \"") != std::string::npos; }, 1},
        {"apostrophe", [](const std::string& s) { return s.find('\'') != std::string::npos; }, 1},
        {"semicolon", [](const std::string& s) { return s.find(';') != std::string::npos; }, 3},
        {"colon outside direct speech",
         [](const std::string& s) {
             const auto p = s.find(':');
             return p != std::string::npos && s.compare(p, 3, ": \"") != 0;
         },
         3},
    };
    const auto zinnen = alleZinnen();
    for (int niveau = 1; niveau <= 5; ++niveau) {
        for (const auto& t : tekens) {
            if (niveau < t.vanafNiveau) continue;
            const auto aantal = std::count_if(zinnen.begin(), zinnen.end(),
                                              [&](const Zin& z) { return z.niveau == niveau && t.in(z.tekst); });
            EXPECT_GE(aantal, 3) << "level " << niveau << " has too few sentences with a " << t.naam;
        }
    }
}

TEST(Zinnenbank, EveryNoteNamesRulesFromTheVocabularyOnly) {
    for (const auto& z : alleZinnen()) {
        EXPECT_FALSE(z.regels.empty()) << z.waar() << ": no rule tags";
        EXPECT_TRUE(onbekendeTags(z.notitie).empty()) << z.waar() << ": tag outside the vocabulary";
        // The capital at the start goes without saying: the program adds it to every sentence.
        EXPECT_FALSE(z.oefent(Regel::HoofdletterBegin)) << z.waar();
        EXPECT_EQ(static_cast<std::size_t>(std::count(z.notitie.begin(), z.notitie.end(), ';')) + 1,
                  z.regels.size() + onbekendeTags(z.notitie).size())
            << z.waar() << ": a tag written twice";
    }
}

namespace {

// A rule whose sign can be seen in the sentence. Both ways: the note names the rule exactly when the
// sign is there; one way: the sign asks for the rule, but the rule can also be practised without it
// (a number written in words, "enz." at the end of a sentence).
struct Teken {
    const char* naam;
    bool (*zichtbaar)(const std::string&);
    bool (*genoteerd)(const Zin&);
    bool beideKanten;
};

bool bevat(const std::string& s, std::string_view tekens) { return s.find_first_of(tekens) != std::string::npos; }

bool eindigtMetPunt(const std::string& s) {
    const std::string zin = s.ends_with('"') ? s.substr(0, s.size() - 1) : s;
    return zin.ends_with('.') || s.find(".\"") != std::string::npos;
}

bool dubbelePunt(const std::string& s) {
    for (std::size_t i = s.find(':'); i != std::string::npos; i = s.find(':', i + 1)) {
        if (s.compare(i, 3, ": \"") != 0) return true;  // not the colon that opens direct speech
    }
    return false;
}

// Between letters or digits: "zee-egel", "A-diploma"; an omission dash has a blank on one side: "in- en uitvliegt".
bool koppelteken(const std::string& s) {
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        if (s[i] == '-' && std::isalnum(static_cast<unsigned char>(s[i - 1])) &&
            std::isalnum(static_cast<unsigned char>(s[i + 1]))) {
            return true;
        }
    }
    return false;
}

bool weglatingsstreepje(const std::string& s) {
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        if (s[i] == '-' && ((isLetter(static_cast<unsigned char>(s[i - 1])) && s[i + 1] == ' ') ||
                            (s[i - 1] == ' ' && isLetter(static_cast<unsigned char>(s[i + 1]))))) {
            return true;
        }
    }
    return false;
}

// A full stop inside a sentence with a letter after it: "a.u.b.", "bijv. een". Not "8.30 uur".
bool afkortingspunt(const std::string& s) {
    for (std::size_t i = 0; i + 2 < s.size(); ++i) {
        if (s[i] != '.' || (i > 0 && std::isdigit(static_cast<unsigned char>(s[i - 1])))) continue;
        const unsigned char na = static_cast<unsigned char>(s[i + 1]);
        if (isLetter(na) || (na == ' ' && std::islower(static_cast<unsigned char>(s[i + 2])))) return true;
    }
    return false;
}

// A comma of the sentence itself: not one that belongs to direct speech ("...", zegt ze, "...") and not
// the decimal comma of "2,95".
bool eigenKomma(const std::string& s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != ',') continue;
        if ((i > 0 && s[i - 1] == '"') || (i + 1 < s.size() && s[i + 1] == '"')) continue;
        if (s.compare(i, 3, ", \"") == 0) continue;
        if (i > 0 && i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i - 1])) &&
            std::isdigit(static_cast<unsigned char>(s[i + 1]))) {
            continue;
        }
        return true;
    }
    return false;
}

bool kommaRegel(const Zin& z) {
    for (const Regel r :
         {Regel::KommaOpsomming, Regel::KommaAanspreken, Regel::KommaTussenwerpsel, Regel::KommaBijzin,
          Regel::KommaVoegwoord, Regel::KommaTussenzin, Regel::KommaBijstelling, Regel::KommaBijvoeglijk}) {
        if (z.oefent(r)) return true;
    }
    return false;
}

template <Regel R>
bool genoteerd(const Zin& z) {
    return z.oefent(R);
}

void PrintTo(const Teken& t, std::ostream* uit) { *uit << t.naam; }

class TekensInDeNotitie : public testing::TestWithParam<Teken> {};

}  // namespace

TEST_P(TekensInDeNotitie, MatchWhatTheSentenceShows) {
    const Teken& t = GetParam();
    for (const auto& z : alleZinnen()) {
        const bool zichtbaar = t.zichtbaar(z.tekst);
        if (zichtbaar) {
            EXPECT_TRUE(t.genoteerd(z)) << z.waar() << ": the note misses the " << t.naam;
        }
        if (t.beideKanten && !zichtbaar) {
            EXPECT_FALSE(t.genoteerd(z)) << z.waar() << ": no " << t.naam << " to see";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Zinnenbank, TekensInDeNotitie,
    testing::Values(
        Teken{"full stop at the end", eindigtMetPunt, genoteerd<Regel::Punt>, true},
        Teken{"question mark", [](const std::string& s) { return bevat(s, "?"); }, genoteerd<Regel::Vraagteken>, true},
        Teken{"exclamation mark", [](const std::string& s) { return bevat(s, "!"); }, genoteerd<Regel::Uitroepteken>,
              true},
        Teken{"direct speech", [](const std::string& s) { return bevat(s, "\""); }, genoteerd<Regel::DirecteRede>,
              true},
        Teken{"apostrophe", [](const std::string& s) { return bevat(s, "'"); }, genoteerd<Regel::Apostrof>, true},
        Teken{"semicolon", [](const std::string& s) { return bevat(s, ";"); }, genoteerd<Regel::Puntkomma>, true},
        Teken{"colon", dubbelePunt, genoteerd<Regel::DubbelePunt>, true},
        Teken{"trema", [](const std::string& s) { return bevat(s, "\xEB\xEF\xFC\xF6\xE4\xCB\xCF"); },
              genoteerd<Regel::Trema>, true},
        Teken{"accent",
              [](const std::string& s) { return bevat(s, "\xE9\xE8\xE1\xF3\xFA\xE2\xEA\xEE\xF4\xFB\xE7\xC9\xE0"); },
              genoteerd<Regel::Accent>, true},
        Teken{"hyphen", koppelteken, genoteerd<Regel::Koppelteken>, true},
        Teken{"omission dash", weglatingsstreepje, genoteerd<Regel::Weglatingsstreepje>, true},
        Teken{"capital of a name", [](const std::string& s) { return !namen(s).empty(); },
              genoteerd<Regel::HoofdletterNaam>, true},
        Teken{"comma", eigenKomma, kommaRegel, true},
        Teken{"number in digits", [](const std::string& s) { return bevat(s, "0123456789"); }, genoteerd<Regel::Getal>,
              false},
        Teken{"abbreviation dot", afkortingspunt, genoteerd<Regel::Afkorting>, false}),
    [](const auto& rij) {
        std::string naam = rij.param.naam;
        std::replace(naam.begin(), naam.end(), ' ', '_');
        return naam;
    });

// A child who leaves out one comma misses one rule: the one the comma's place belongs to. And every
// comma rule in a note has a comma of its own in the sentence.
TEST(Zinnenbank, EveryCommaCountsForOneRuleOfItsNoteAndEveryCommaRuleHasOne) {
    const auto isKommaRegel = [](Regel r) { return r >= Regel::KommaOpsomming && r <= Regel::KommaBijvoeglijk; };
    for (const auto& z : alleZinnen()) {
        const std::string zin = cp1252NaarUtf8(z.tekst);
        std::set<Regel> gevonden;
        for (std::size_t i = zin.find(','); i != std::string::npos; i = zin.find(',', i + 1)) {
            if (i > 0 && i + 1 < zin.size() && std::isdigit(static_cast<unsigned char>(zin[i - 1])) &&
                std::isdigit(static_cast<unsigned char>(zin[i + 1]))) {
                continue;  // a decimal comma
            }
            const std::string antwoord = zin.substr(0, i) + zin.substr(i + 1);
            const auto gemist = gemisteRegels(vergelijk(zin, antwoord), z.regels);
            const auto komma = std::count_if(gemist.begin(), gemist.end(), isKommaRegel);
            const bool rede = std::find(gemist.begin(), gemist.end(), Regel::DirecteRede) != gemist.end();
            EXPECT_EQ(komma + (rede ? 1 : 0), 1) << z.waar() << ": the comma at " << i;
            for (const Regel r : gemist) gevonden.insert(r);
        }
        for (const Regel r : z.regels) {
            if (isKommaRegel(r)) {
                EXPECT_TRUE(gevonden.count(r)) << z.waar() << ": no comma of " << regelInfo(r).tag;
            }
        }
    }
}

// The Taalunie convention: "Morgen gaan we naar de kinderboerderij", zegt de juf. The comma after a
// quoted sentence stands outside the quotes; a question or exclamation mark stays inside and takes no
// comma. A quote split by the verb of saying keeps the comma that belongs to it inside:
// "Ruim eerst je kamer op," zegt mama, "dan mag je buiten spelen."
TEST(Zinnenbank, TheCommaAfterAQuotedSentenceStandsOutsideTheQuotesUnlessTheQuotedSentenceHasIt) {
    for (const auto& z : alleZinnen()) {
        const std::string& s = z.tekst;
        for (std::size_t i = s.find('"'); i != std::string::npos; i = s.find('"', i + 1)) {
            if (opent(s, i) || i == 0) continue;
            const char voor = s[i - 1];
            const char na = i + 1 < s.size() ? s[i + 1] : '\0';
            // The quote goes on after the verb of saying: `, "` follows before the sentence ends.
            const auto verder = s.find(", \"", i + 1);
            const bool gesplitst = verder != std::string::npos && s.find('"', i + 1) == verder + 2;
            if (gesplitst) {
                // Inside when the quoted sentence itself has a comma there ("Ruim eerst je kamer op,"
                // zegt mama, "dan ..."), outside when it has none ("Ik ben bijna jarig", vertelt Luca,
                // "en ...").
                const bool binnen = (voor == ',' || voor == '?' || voor == '!') && na == ' ';
                const bool buiten = isLetter(static_cast<unsigned char>(voor)) && na == ',';
                EXPECT_TRUE(binnen || buiten) << z.waar() << ": a split quote's comma stands inside or right after it";
                continue;
            }
            EXPECT_NE(voor, ',') << z.waar() << ": the comma goes after the quote";
            if (na == ' ') {
                EXPECT_TRUE(voor == '?' || voor == '!') << z.waar() << ": a comma belongs after the quote";
            }
            if (na == ',') {
                EXPECT_TRUE(isLetter(static_cast<unsigned char>(voor))) << z.waar();
            }
            if (na == '\0') {
                EXPECT_TRUE(voor == '.' || voor == '?' || voor == '!') << z.waar();
            }
        }
    }
}

// A comma that the rules leave free is decided once for the whole bank (see the README): always
// before a clause at the end with "terwijl" or "zodat" and before "maar", "want" and "dus" between
// two sentences; never before a clause at the end with "omdat", "als", "toen", "voordat", "nadat",
// "totdat", "zodra" or "wanneer"; and "maar" joins two whole sentences, not two words ("koud, maar
// zonnig" can go with or without a comma).
TEST(Zinnenbank, LeavesNoCommaOpenThatTheHouseRuleDecides) {
    for (const auto& z : alleZinnen()) {
        const std::string s = " " + z.tekst;
        const auto voor = [&](std::size_t i) { return i >= 1 && s[i - 1] == ','; };
        for (const char* woord : {" terwijl ", " zodat "}) {
            for (auto i = s.find(woord); i != std::string::npos; i = s.find(woord, i + 1)) {
                if (i > 0) {
                    EXPECT_TRUE(voor(i)) << z.waar() << ": a comma before" << woord;
                }
            }
        }
        for (const char* woord : {" omdat ", " als je ", " als ze ", " als hij ", " als er ", " als we ", " toen ",
                                  " voordat ", " nadat ", " totdat ", " zodra ", " wanneer "}) {
            for (auto i = s.find(woord); i != std::string::npos; i = s.find(woord, i + 1)) {
                EXPECT_FALSE(voor(i)) << z.waar() << ": no comma before" << woord;
            }
        }
        // ", maar" joins two sentences: what follows has a subject (a pronoun, an article, a name) or a
        // verb of its own, as far as a word list can tell; "koud, maar zonnig" and "maar geen zus" have
        // neither.
        for (auto i = s.find(", maar "); i != std::string::npos; i = s.find(", maar ", i + 1)) {
            const std::string rest = s.substr(i + 7);
            std::istringstream in(rest.substr(0, rest.find_first_of(".?!,;:\"")));
            bool onderwerp = false;
            int aantal = 0;
            for (std::string w; in >> w; ++aantal) {
                onderwerp = onderwerp || isHoofdletter(static_cast<unsigned char>(w[0])) ||
                            std::set<std::string>{"ik",    "je",     "jij",   "hij", "zij",     "ze",       "we",
                                                  "wij",   "jullie", "het",   "er",  "de",      "een",      "mijn",
                                                  "zijn",  "haar",   "onze",  "ons", "niemand", "iedereen", "alles",
                                                  "niets", "toen",   "omdat", "als", "is",      "was",      "heeft",
                                                  "had",   "wil",    "kan",   "mag", "moet",    "gaat"}
                                .count(w);
            }
            EXPECT_TRUE(aantal >= 2 && onderwerp) << z.waar() << ": \"maar\" joins words, not two sentences";
        }
    }
}

TEST(Zinnenbank, ALevelFiveSentencePractisesAtMostThreeRulesBesidesTheFullStop) {
    for (const auto& z : alleZinnen()) {
        if (z.niveau != 5) continue;
        EXPECT_LE(std::count_if(z.regels.begin(), z.regels.end(), [](Regel r) { return r != Regel::Punt; }), 3)
            << z.waar();
    }
}

// Level 1 is mostly capital and end mark; from level 2 on most sentences practise a rule beyond those.
TEST(Zinnenbank, LevelsGradeThePunctuationNotOnlyTheLength) {
    struct Aandeel {
        int niveau;
        double minstens;  // share of sentences practising more than capital and end mark
        double hoogstens;
    };
    const auto zinnen = alleZinnen();
    for (const Aandeel a : {Aandeel{1, 0.0, 0.5}, Aandeel{2, 0.7, 1.0}, Aandeel{3, 0.7, 1.0}, Aandeel{4, 0.7, 1.0},
                            Aandeel{5, 0.7, 1.0}}) {
        double alle = 0, meer = 0;
        for (const auto& z : zinnen) {
            if (z.niveau != a.niveau) continue;
            ++alle;
            meer += std::any_of(z.regels.begin(), z.regels.end(), [](Regel r) { return !alleenEindteken(r); }) ? 1 : 0;
        }
        EXPECT_GE(meer / alle, a.minstens) << "level " << a.niveau;
        EXPECT_LE(meer / alle, a.hoogstens) << "level " << a.niveau;
    }
}

TEST(Zinnenbank, EveryRuleIsPractisedByAFewSentences) {
    const auto zinnen = alleZinnen();
    for (const RegelInfo& r : alleRegels()) {
        if (r.regel == Regel::HoofdletterBegin) continue;  // every sentence
        EXPECT_GE(std::count_if(zinnen.begin(), zinnen.end(), [&](const Zin& z) { return z.oefent(r.regel); }), 5)
            << r.tag;
    }
    // The trema is more than the "ie" of België and skiën: "ideeën", "ruïne", "tweeëntwintig".
    const auto verder = std::count_if(zinnen.begin(), zinnen.end(), [](const Zin& z) {
        for (std::size_t i = 0; i < z.tekst.size(); ++i) {
            const char c = z.tekst[i];
            if (c == '\xEF' || c == '\xFC' || c == '\xF6' || (c == '\xEB' && (i == 0 || z.tekst[i - 1] != 'i'))) {
                return true;
            }
        }
        return false;
    });
    EXPECT_GE(verder, 5);
}

// Not everyone only "zegt", "vraagt" or "roept": the verbs straight after a closing quote vary.
TEST(Zinnenbank, DirectSpeechUsesManyVerbsOfSaying) {
    std::set<std::string> werkwoorden;
    for (const auto& z : alleZinnen()) {
        const std::string& s = z.tekst;
        for (std::size_t i = s.find('"'); i != std::string::npos; i = s.find('"', i + 1)) {
            if (opent(s, i)) continue;
            std::size_t begin = i + 1;
            if (s.compare(begin, 2, ", ") == 0)
                begin += 2;
            else if (s.compare(begin, 1, " ") == 0)
                begin += 1;
            else
                continue;
            std::size_t eind = begin;
            while (eind < s.size() && isLetter(static_cast<unsigned char>(s[eind]))) ++eind;
            werkwoorden.insert(s.substr(begin, eind - begin));
        }
    }
    EXPECT_GE(werkwoorden.size(), 10u);
}

TEST(Helptekst, FitsTheHelpWindowLineByLine) {
    const auto regels = crlfRegels(kAssets / "Data" / "Help.txt");
    EXPECT_GE(regels.size(), 40u);
    EXPECT_LE(regels.size(), 130u);
    int leeg = 0;
    for (std::size_t i = 0; i < regels.size(); ++i) {
        const std::string tekst = cp1252NaarUtf8(regels[i]);
        EXPECT_LT(aantalTekens(tekst), 45u) << "line " << i + 1 << ": " << tekst;
        EXPECT_EQ(regels[i].find('\t'), std::string::npos) << "line " << i + 1;
        leeg += regels[i].empty() ? 1 : 0;
    }
    EXPECT_GE(leeg, 5) << "paragraphs are separated by empty lines";
}

// The help models punctuation for children: it names the buttons without the blank their captions
// have before "!", "?" and ":" ("Klaar !", "HELP : Uitleg").
TEST(Helptekst, PutsNoBlankBeforeAMark) {
    const auto regels = crlfRegels(kAssets / "Data" / "Help.txt");
    for (std::size_t i = 0; i < regels.size(); ++i) {
        for (const char* fout : {" !", " ?", " :", " ;", " ."}) {
            EXPECT_EQ(regels[i].find(fout), std::string::npos) << "line " << i + 1 << ": " << cp1252NaarUtf8(regels[i]);
        }
    }
}

TEST(Overeenkomst, NamesTheMailAddressTheProgramShowsAndUsesRealDashes) {
    const auto inhoud = leesBestand(kAssets / "text" / "overeenkomst.txt");
    ASSERT_TRUE(inhoud);
    EXPECT_NE(inhoud->find(TUINZIN_MAIL), std::string::npos) << "the text refers to the address, so it says it";
    EXPECT_EQ(inhoud->find(" - "), std::string::npos) << "a hyphen between blanks where a dash belongs";
}

TEST(Overeenkomst, HasItsFiftyOneLinesWithTenEmptyOnes) {
    const auto inhoud = leesBestand(kAssets / "text" / "overeenkomst.txt");
    ASSERT_TRUE(inhoud);
    ASSERT_TRUE(inhoud->ends_with("\n"));
    const auto regels = std::count(inhoud->begin(), inhoud->end(), '\n');
    EXPECT_EQ(regels, 51);
    std::size_t leeg = 0;
    std::size_t tekens = 0;
    std::istringstream in(*inhoud);
    for (std::string regel; std::getline(in, regel);) {
        leeg += regel.empty() ? 1 : 0;
        tekens += aantalTekens(regel);
    }
    EXPECT_EQ(leeg, 10u);
    // With CR LF between the lines, as the window shows it: about 5,200 characters.
    const std::size_t metRegeleinden = tekens + 2 * 50;
    EXPECT_GE(metRegeleinden, 5000u);
    EXPECT_LE(metRegeleinden, 5400u);
}
