// The draw of the next sentence: the plain draw as it always was, no line twice in a series, and the
// draw that favours the rules a child still gets wrong without losing variety.
#include "core/Trekking.h"

#include "VasteToeval.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

using namespace tuinzin;
using namespace tuinzin::test;

namespace {

using R = Regel;

// A long, repeatable stream of random numbers.
class ReeksToeval : public Toeval {
public:
    explicit ReeksToeval(unsigned zaad) : generator_(zaad) {}
    double volgende() override { return static_cast<double>(generator_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 generator_;
};

// A sentence file from groups of lines: {how many, their note}.
std::string bestandMet(std::initializer_list<std::pair<int, const char*>> groepen) {
    std::string inhoud;
    for (const auto& [aantal, notitie] : groepen) {
        for (int i = 0; i < aantal; ++i) inhoud += "Een zin.|" + std::string(notitie) + "\r\n";
    }
    return inhoud;
}

// A child whose last `aantal` tries of a rule all went right or all went wrong.
void zet(KindVoortgang& kind, Regel r, bool goed, int aantal = 20) {
    kind.regelVoor(r) = RegelVoortgang{aantal, goed ? aantal : 0, 1, std::string(aantal, goed ? '1' : '0')};
}

struct GewoonGeval {
    const char* naam;
    int regels;
    int reeks;
    unsigned zaad;
};

class GewoneTrekking : public testing::TestWithParam<GewoonGeval> {};

}  // namespace

TEST_P(GewoneTrekking, GivesTheLinesOfThePlainDrawSkippingOnlyRepeats) {
    const auto [naam, n, reeks, zaad] = GetParam();
    ReeksToeval toeval(zaad);
    ReeksToeval zelfde(zaad);
    Trekking trekking(toeval);
    for (int ronde = 0; ronde < 20; ++ronde) {
        trekking.nieuweReeks(n);
        // What the plain draw gave for the same numbers, with the lines seen before in the series left out.
        std::set<int> gezien;
        for (int i = 0; i < reeks; ++i) {
            int verwacht = trekGetal(zelfde, n);
            while (gezien.contains(verwacht)) verwacht = trekGetal(zelfde, n);
            gezien.insert(verwacht);
            ASSERT_EQ(trekking.trek(), verwacht) << "series " << ronde << ", draw " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Gevallen, GewoneTrekking,
                         testing::Values(GewoonGeval{"level_one_file", 127, 10, 1},
                                         GewoonGeval{"longest_file_long_series", 322, 50, 2},
                                         GewoonGeval{"small_file_with_many_repeats", 5, 5, 3}),
                         [](const auto& rij) { return std::string(rij.param.naam); });

TEST(Trekking, TheFirstDrawOfASeriesIsTheIntegerPartOfNTimesRPlusOne) {
    VasteToeval toeval({0.0, 0.5, rVoor(322, 322)});
    Trekking trekking(toeval);
    std::vector<int> regels;
    for (int i = 0; i < 3; ++i) {
        trekking.nieuweReeks(322);
        regels.push_back(trekking.trek());
    }
    EXPECT_EQ(regels, (std::vector<int>{1, 162, 322}));
}

TEST(Trekking, ARandomSourceThatKeepsRepeatingStillGivesEveryLineOnceThenStartsOver) {
    VasteToeval toeval;  // 0 every time: line 1 every time
    Trekking trekking(toeval);
    trekking.nieuweReeks(6);
    std::vector<int> regels;
    for (int i = 0; i < 8; ++i) regels.push_back(trekking.trek());
    EXPECT_EQ(regels, (std::vector<int>{1, 2, 3, 4, 5, 6, 1, 2}));
}

TEST(Trekking, ReadsTheRulesOfEveryLineOnce) {
    const std::string inhoud =
        "Kom je?|vraagteken\r\n"
        "\r\n"
        "|punt\r\n"
        "Hallo.\n"
        "Ja, nee.|komma-opsomming; onbekend;punt; hoofdletter-begin\r"
        "Wie?|\r\n";
    EXPECT_EQ(regelsPerZin(inhoud), (std::vector<std::vector<Regel>>{{R::HoofdletterBegin, R::Vraagteken},
                                                                     {},
                                                                     {},
                                                                     {R::HoofdletterBegin},
                                                                     {R::HoofdletterBegin, R::KommaOpsomming, R::Punt},
                                                                     {R::HoofdletterBegin}}));
}

TEST(Trekking, AChildWithoutProgressGetsThePlainDraw) {
    const auto regels = regelsPerZin(bestandMet({{10, "punt"}}));
    const KindVoortgang nieuw{"Noor", {}};
    for (const KindVoortgang* kind : {static_cast<const KindVoortgang*>(nullptr), &nieuw}) {
        VasteToeval toeval({rVoor(4, 10), rVoor(4, 10), rVoor(9, 10)});
        Trekking trekking(toeval);
        trekking.nieuweReeks(10, regels, kind);
        EXPECT_TRUE(trekking.gewichten().empty());
        EXPECT_EQ(trekking.trek(), 4);
        EXPECT_EQ(trekking.trek(), 9);
    }
}

// Over many series, the share of draws that fall on lines of `regel`, with and without the child.
double aandeelVan(Regel regel, const std::vector<std::vector<Regel>>& regels, const KindVoortgang* kind,
                  std::set<int>* getrokken = nullptr) {
    ReeksToeval toeval(77);
    Trekking trekking(toeval);
    const int n = static_cast<int>(regels.size());
    int treffers = 0;
    int totaal = 0;
    for (int reeks = 0; reeks < 2000; ++reeks) {
        trekking.nieuweReeks(n, regels, kind);
        std::set<int> inReeks;
        for (int i = 0; i < 10; ++i) {
            const int r = trekking.trek();
            EXPECT_TRUE(inReeks.insert(r).second) << "line " << r << " twice in series " << reeks;
            if (getrokken) getrokken->insert(r);
            const auto& lijn = regels[static_cast<std::size_t>(r - 1)];
            treffers += std::find(lijn.begin(), lijn.end(), regel) != lijn.end();
            ++totaal;
        }
    }
    return static_cast<double>(treffers) / totaal;
}

TEST(Trekking, FavoursTheRulesAChildGetsWrongAndNeverRepeatsInASeries) {
    // 6 of 60 lines practise the comma in a list, which this child always gets wrong.
    const auto regels = regelsPerZin(bestandMet({{27, "punt"}, {6, "komma-opsomming; punt"}, {27, "vraagteken"}}));
    KindVoortgang kind{"Noor", {}};
    zet(kind, R::KommaOpsomming, false);
    zet(kind, R::Punt, true);
    zet(kind, R::HoofdletterBegin, true);

    const double zonder = aandeelVan(R::KommaOpsomming, regels, nullptr);
    const double met = aandeelVan(R::KommaOpsomming, regels, &kind);
    // Measured: 10.1 % of the draws without, 29.9 % with the setting: 3.0 times as often. A single
    // draw gives it 35.7 % (weights 6 x 5 against 54 x 1); in a series of 10 without repeats its six
    // lines run out, which keeps the share lower.
    EXPECT_NEAR(zonder, 0.10, 0.01);
    EXPECT_GT(met / zonder, 2.5) << "with " << met << ", without " << zonder;
}

TEST(Trekking, OneRuleNeverTakesOverTheWholeDraw) {
    // A quarter of the lines practise the comma in a list: always wrong, it may still take only 40 %.
    const auto regels = regelsPerZin(bestandMet({{30, "punt"}, {10, "komma-opsomming"}}));
    KindVoortgang kind{"Noor", {}};
    zet(kind, R::KommaOpsomming, false);
    VasteToeval toeval;
    Trekking trekking(toeval);
    trekking.nieuweReeks(40, regels, &kind);
    EXPECT_DOUBLE_EQ(trekking.versterking(R::KommaOpsomming), 2.0);
    const double aandeel = aandeelVan(R::KommaOpsomming, regels, &kind);  // measured: 37.9 %
    EXPECT_GT(aandeel, 0.25);
    EXPECT_LE(aandeel, Trekking::kMaxAandeel);
}

TEST(Trekking, EveryLineKeepsAChanceAndARuleOfEverySentenceIsNeverFavoured) {
    const auto regels = regelsPerZin(bestandMet({{20, "punt"}, {1, "uitroepteken"}, {19, "vraagteken"}}) + "\r\n");
    KindVoortgang kind{"Noor", {}};
    for (const auto& info : alleRegels()) zet(kind, info.regel, false);  // everything wrong
    VasteToeval toeval;
    Trekking trekking(toeval);
    trekking.nieuweReeks(static_cast<int>(regels.size()), regels, &kind);
    EXPECT_EQ(trekking.versterking(R::HoofdletterBegin), 1.0);
    EXPECT_EQ(trekking.versterking(R::Uitroepteken), 1.0 + Trekking::kVersterking);
    ASSERT_EQ(trekking.gewichten().size(), regels.size());
    for (const double g : trekking.gewichten()) EXPECT_GE(g, 1.0);

    std::set<int> getrokken;
    aandeelVan(R::Punt, regels, &kind, &getrokken);
    EXPECT_EQ(getrokken.size(), regels.size()) << "every line came up, the empty last one too";
}
