// The delivered data files keep the rules a child and the program rely on.
#include "core/Bestand.h"
#include "core/Tekst.h"
#include "core/Zinnen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <vector>

using namespace tuinzin;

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
    return v.size() % 2 ? static_cast<double>(v[v.size() / 2]) : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2.0;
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
    std::string tekst;  // Windows-1252
};

std::vector<Zin> alleZinnen() {
    std::vector<Zin> zinnen;
    for (int niveau = 1; niveau <= 5; ++niveau) {
        const auto regels = crlfRegels(kAssets / "Data" / ("zinnen" + std::to_string(niveau) + ".txt"));
        for (std::size_t i = 0; i < regels.size(); ++i) {
            zinnen.push_back({niveau, static_cast<int>(i + 1), regels[i].substr(0, regels[i].find('|'))});
        }
    }
    return zinnen;
}

}  // namespace

TEST(Zinnenbank, EveryFileHoldsExactlyItsFixedLineCount) {
    for (int niveau = 1; niveau <= 5; ++niveau) {
        EXPECT_EQ(crlfRegels(kAssets / "Data" / ("zinnen" + std::to_string(niveau) + ".txt")).size(),
                  static_cast<std::size_t>(aantalRegelsVoorNiveau(niveau)))
            << "level " << niveau;
    }
}

TEST(Zinnenbank, EverySentenceCanBeTypedAsItStands) {
    for (const auto& z : alleZinnen()) {
        const std::string waar =
            "level " + std::to_string(z.niveau) + " line " + std::to_string(z.regel) + ": " + cp1252NaarUtf8(z.tekst);
        ASSERT_FALSE(z.tekst.empty()) << waar;
        EXPECT_NE(z.tekst.front(), ' ') << waar;
        EXPECT_NE(z.tekst.back(), ' ') << waar;
        EXPECT_EQ(z.tekst.find("  "), std::string::npos) << waar << ": double blank";
        for (const char c : z.tekst) {
            EXPECT_TRUE(toegestaan(static_cast<unsigned char>(c), z.niveau))
                << waar << ": character " << cp1252NaarUtf8(std::string(1, c));
        }
        std::string einde = z.tekst;
        if (einde.size() > 1 && einde.back() == '"') einde.pop_back();
        EXPECT_TRUE(einde.back() == '.' || einde.back() == '?' || einde.back() == '!') << waar << ": final punctuation";
        EXPECT_EQ(std::count(z.tekst.begin(), z.tekst.end(), '"') % 2, 0) << waar << ": unbalanced quotes";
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

TEST(Helptekst, FitsTheHelpWindowLineByLine) {
    const auto regels = crlfRegels(kAssets / "Data" / "Help.txt");
    EXPECT_GE(regels.size(), 40u);
    EXPECT_LE(regels.size(), 80u);
    int leeg = 0;
    for (std::size_t i = 0; i < regels.size(); ++i) {
        const std::string tekst = cp1252NaarUtf8(regels[i]);
        EXPECT_LT(aantalTekens(tekst), 45u) << "line " << i + 1 << ": " << tekst;
        EXPECT_EQ(regels[i].find('\t'), std::string::npos) << "line " << i + 1;
        leeg += regels[i].empty() ? 1 : 0;
    }
    EXPECT_GE(leeg, 5) << "paragraphs are separated by empty lines";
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
