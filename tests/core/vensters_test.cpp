// What the intro, help, agreement and closing windows of both editions take from the core: the help
// text as lines, the end of a scroller's pass, the goodbye's lines and the mail link.
#include "core/Helprol.h"
#include "core/Teksten.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tuinzin {
namespace {

struct HelpGeval {
    const char* naam;
    std::string bytes;
    std::vector<std::string> regels;
};

class HelpRegels : public testing::TestWithParam<HelpGeval> {};

TEST_P(HelpRegels, ReadsTheFileAsUtf8Lines) { EXPECT_EQ(helprol::helpRegels(GetParam().bytes), GetParam().regels); }

INSTANTIATE_TEST_SUITE_P(Bestanden, HelpRegels,
                         testing::Values(HelpGeval{"crlf_lines_with_a_gap",
                                                   "Welkom\r\n\r\nKlik op \"Starten\".\r\n",
                                                   {"Welkom", "", "Klik op \"Starten\"."}},
                                         HelpGeval{"windows_1252_letters",
                                                   "\xe9\xe9n keer, twee\x85",
                                                   {"\xc3\xa9\xc3\xa9n keer, twee\xe2\x80\xa6"}},
                                         HelpGeval{"lone_lf_and_cr_end_lines_too", "a\nb\rc", {"a", "b", "c"}},
                                         HelpGeval{"empty_file_has_no_lines", "", {}}),
                         [](const auto& rij) { return std::string(rij.param.naam); });

TEST(HelpRegels, StopsAtTheLineCapAndCutsLongLines) {
    std::string veel;
    for (int i = 0; i < helprol::kMaxRegels + 5; ++i) veel += "regel\r\n";
    EXPECT_EQ(helprol::helpRegels(veel).size(), static_cast<std::size_t>(helprol::kMaxRegels));
    const auto lang = helprol::helpRegels(std::string(1000, 'x'));
    ASSERT_EQ(lang.size(), 1u);
    EXPECT_EQ(lang[0].size(), helprol::kMaxRegelLengte);
}

TEST(Helprol, APassEndsOnlyWhenTheLastLineIsMoreThan25PixelsAboveTheTop) {
    // The last of 3 lines lies at 18 * 3 + verschuiving.
    EXPECT_FALSE(helprol::rondeVoorbij(3, -25 - 54));
    EXPECT_TRUE(helprol::rondeVoorbij(3, -26 - 54));
    EXPECT_FALSE(helprol::rondeVoorbij(0, -100000)) << "an empty text never ends its pass";
}

TEST(Helprol, EveryRowOfTheGradientHasAReadableLineColour) {
    const auto blauw = helprol::verloopBlauw(helprol::kHoogte, 15);
    ASSERT_EQ(blauw.size(), static_cast<std::size_t>(helprol::kHoogte));
    EXPECT_EQ(blauw.front(), 255);
    EXPECT_LE(blauw.back(), 2);
    for (int y = 0; y < helprol::kHoogte; ++y) {
        const helprol::Rgb achter{0, 0, blauw[static_cast<std::size_t>(y)]};
        EXPECT_GE(helprol::contrast(helprol::leesbareRegelKleur(y, achter), achter), 4.5) << "y = " << y;
    }
}

TEST(Teksten, TheGoodbyeShowsEachPhraseOnALineOfItsOwn) {
    EXPECT_EQ(teksten::afscheidRegels(),
              (std::vector<std::string>{"Vond je het de moeite waard ?", "Fijn zo !", "Bedankt voor je moeite en ...",
                                        "tot een volgende keer !"}));
}

TEST(Teksten, TheMailLinkEncodesItsSubject) {
    EXPECT_EQ(teksten::mailLink("a@b.nl"),
              "mailto:a@b.nl?subject=Een%20bedenking%2C%20een%20vraagje%2C%20...%20voor%20TAALVIS.");
}

}  // namespace
}  // namespace tuinzin
