/*
 * Checks the conversion between UTF-8 and Windows-1252 both ways, the counting of characters and
 * the splitting of text into lines. The round trip and the fixed samples pin down what must come
 * through unchanged, and the table of replacements pins down what happens to characters and broken
 * bytes that have no place in Windows-1252. The line tables compare the pieces one by one, so a
 * lost or extra empty line fails as well.
 */
#include "core/Tekst.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

using namespace tuinzin;

TEST(Tekst, EveryWindows1252ByteSurvivesTheRoundTripThroughUtf8) {
    std::string alle;
    // Byte 0 and the five values Windows-1252 leaves undefined, such as 0x81, are in here too.
    for (int b = 0; b < 256; ++b) alle += static_cast<char>(b);
    EXPECT_EQ(utf8NaarCp1252(cp1252NaarUtf8(alle)), alle);
}

TEST(Tekst, TheRange0x80To0x9FIsWindows1252NotLatin1) {
    EXPECT_EQ(cp1252NaarUtf8("\x80\x8A\x9E"), "€Šž");
    EXPECT_EQ(utf8NaarCp1252("€Šž"), "\x80\x8A\x9E");
    EXPECT_EQ(cp1252NaarUtf8("\xE9\xEB"), "éë");
}

struct Vervanging {
    const char* naam;
    // Broken input gives one question mark per bad byte: a lone lead byte one, the two bytes of
    // the overlong form two.
    const char* utf8;
    const char* cp1252;
};

class TekstVervanging : public testing::TestWithParam<Vervanging> {};

TEST_P(TekstVervanging, CharactersWindows1252CannotHoldGetAReadableFallback) {
    EXPECT_EQ(utf8NaarCp1252(GetParam().utf8), GetParam().cp1252);
}

INSTANTIATE_TEST_SUITE_P(
    Tekens, TekstVervanging,
    testing::Values(Vervanging{"turkish_g", "Doğan", "Dogan"}, Vervanging{"polish_l", "Łukasz", "Lukasz"},
                    Vervanging{"romanian_s_comma", "Știr", "Stir"}, Vervanging{"dutch_ij_ligature", "ĳs", "ijs"},
                    Vervanging{"cyrillic", "Иван", "Ivan"}, Vervanging{"greek", "Ελένη", "Eleni"},
                    Vervanging{"emoji", "Sam 😀", "Sam ?"}, Vervanging{"chinese", "小明", "??"},
                    Vervanging{"broken_utf8", "a\xC3", "a?"}, Vervanging{"overlong_utf8", "\xC0\xAF", "??"},
                    Vervanging{"held_as_is", "Zoë & Chloé", "Zo\xEB & Chlo\xE9"}),
    [](const auto& rij) { return std::string(rij.param.naam); });

TEST(Tekst, CountsCharactersNotBytes) {
    EXPECT_EQ(aantalTekens("Zoë"), 3u);
    EXPECT_EQ(aantalTekens("😀"), 1u);
    EXPECT_EQ(aantalTekens(""), 0u);
}

struct RegelsGeval {
    const char* naam;
    const char* tekst;
    // The views point at string literals, which outlive the test.
    std::vector<std::string_view> regels;
};

class Tekstregels : public testing::TestWithParam<RegelsGeval> {};

TEST_P(Tekstregels, SplitAtEveryKindOfLineEnd) { EXPECT_EQ(tekstregels(GetParam().tekst), GetParam().regels); }

// A CR directly followed by LF is one line end, and LF followed by CR is two.
INSTANTIATE_TEST_SUITE_P(Regeleinden, Tekstregels,
                         testing::Values(RegelsGeval{"empty", "", {}}, RegelsGeval{"no_line_end", "a", {"a"}},
                                         RegelsGeval{"final_crlf_starts_no_line", "a\r\nb\r\n", {"a", "b"}},
                                         RegelsGeval{"lone_lf", "a\nb", {"a", "b"}},
                                         RegelsGeval{"lone_cr", "a\rb\r", {"a", "b"}},
                                         RegelsGeval{"empty_lines_count", "a\r\n\r\n\nb", {"a", "", "", "b"}},
                                         RegelsGeval{"lf_cr_is_two_ends", "a\n\rb", {"a", "", "b"}},
                                         RegelsGeval{"only_a_line_end", "\r\n", {""}}),
                         [](const auto& rij) { return std::string(rij.param.naam); });

TEST(Tekst, TekstregelsStopsAtTheLinesAskedFor) {
    EXPECT_EQ(tekstregels("a\nb\nc\nd", 2), (std::vector<std::string_view>{"a", "b"}));
}
