#include "core/Tekst.h"

#include <gtest/gtest.h>

using namespace tuinzin;

TEST(Tekst, EveryWindows1252ByteSurvivesTheRoundTripThroughUtf8) {
    std::string alle;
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
    [](const auto& info) { return std::string(info.param.naam); });

TEST(Tekst, CountsCharactersNotBytes) {
    EXPECT_EQ(aantalTekens("Zoë"), 3u);
    EXPECT_EQ(aantalTekens("😀"), 1u);
    EXPECT_EQ(aantalTekens(""), 0u);
}
