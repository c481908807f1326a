// A teacher's own sentence file: checked line by line with the rules of the shipped lines, kept only
// when every line keeps them, and said back in Dutch with the line of every problem.
#include "core/EigenZinnen.h"

#include "core/Oefening.h"
#include "core/Teksten.h"
#include "core/Zinnen.h"

#include "NepView.h"
#include "TijdelijkeMap.h"
#include "VasteToeval.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace tuinzin;
using namespace tuinzin::test;

namespace {

struct Bestandsgeval {
    const char* naam;
    std::string inhoud;
    int aantalZinnen;
    std::vector<Regelmelding> fouten;
};

void PrintTo(const Bestandsgeval& g, std::ostream* uit) { *uit << g.naam; }

class Zinbestanden : public testing::TestWithParam<Bestandsgeval> {};

const std::string kGeenZin = teksten::zinfoutTekst(Zinfout::Leeg, {});

}  // namespace

TEST_P(Zinbestanden, NameEveryProblemWithItsLine) {
    const Zinbestandcontrole c = controleerZinbestand(GetParam().inhoud);
    EXPECT_EQ(c.fouten, GetParam().fouten);
    EXPECT_EQ(c.aantalZinnen, GetParam().aantalZinnen);
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, Zinbestanden,
    testing::Values(
        Bestandsgeval{"windows_1252_with_cr_lf", "Zo\xEB zwemt.|trema; punt\r\nKom je ook?|vraagteken\r\n", 2, {}},
        Bestandsgeval{"utf8_with_byte_order_mark", "\xEF\xBB\xBFZo\xC3\xAB zwemt.|trema; punt\n", 1, {}},
        Bestandsgeval{"any_number_of_lines_without_an_end_of_line", "Het regent.|punt", 1, {}},
        Bestandsgeval{"blank_lines_at_the_end_are_no_sentences", "Het regent.|punt\n\n\r\n\n", 1, {}},
        Bestandsgeval{"an_empty_line_between_sentences", "Het regent.|punt\n\nHet waait.|punt\n", 3, {{2, kGeenZin}}},
        Bestandsgeval{"a_line_with_only_a_note_at_the_end", "Het regent.|punt\n|punt\n", 2, {{2, kGeenZin}}},
        Bestandsgeval{"two_problems_on_one_line_and_one_further_on",
                      "Het regent.|punt\nkom je  ook|vraagteken\nHet waait|punt\n",
                      3,
                      {{2, teksten::zinfoutTekst(Zinfout::DubbeleSpatie, {})},
                       {2, teksten::zinfoutTekst(Zinfout::GeenSlotteken, {})},
                       {2, teksten::zinfoutTekst(Zinfout::TagZonderTeken, "vraagteken")},
                       {3, teksten::zinfoutTekst(Zinfout::GeenSlotteken, {})}}},
        Bestandsgeval{"a_mark_the_note_misses",
                      "Kom je ook?\n",
                      1,
                      {{1, teksten::zinfoutTekst(Zinfout::TekenNietGenoteerd, "vraagteken")}}},
        Bestandsgeval{"a_byte_no_child_can_type",
                      "Het regent.|punt\nHet \x81waait.|punt\n",
                      2,
                      {{2, std::string(teksten::kOnleesbaarTeken)}}},
        Bestandsgeval{"a_sentence_longer_than_the_window_shows",
                      std::string(kMaxZinLengte + 1, 'a') + ".|punt\n",
                      1,
                      {{1, teksten::zinfoutTekst(Zinfout::TeLang, {})}}},
        Bestandsgeval{"an_empty_file", "", 0, {{0, std::string(teksten::kZinbestandLeeg)}}},
        Bestandsgeval{"only_blank_lines", "\r\n\r\n", 0, {{0, std::string(teksten::kZinbestandLeeg)}}}),
    [](const auto& rij) { return std::string(rij.param.naam); });

TEST(Zinbestand, AFileLargerThanAnySentenceFileIsRefusedWhole) {
    std::string groot;
    while (groot.size() <= kMaxZinBestand) groot += "Het regent.|punt\n";
    const Zinbestandcontrole c = controleerZinbestand(groot);
    EXPECT_EQ(c.fouten, (std::vector<Regelmelding>{{0, teksten::zinbestandTeGrootTekst()}}));
}

TEST(Zinbestand, MoreLinesThanTheDrawCountsAreRefused) {
    std::string veel;
    for (int i = 0; i <= kMaxEigenZinnen; ++i) veel += "Ja.|punt\n";
    EXPECT_EQ(controleerZinbestand(veel).fouten,
              (std::vector<Regelmelding>{{0, teksten::teVeelZinnenTekst(kMaxEigenZinnen)}}));
    EXPECT_EQ(teksten::teVeelZinnenTekst(kMaxEigenZinnen),
              "In dit bestand staan meer dan 32.767 zinnen; dat is te veel.");
}

TEST(Zinbestand, TheTeacherReadsWhetherTheFileWasTakenAndAtMostTenProblems) {
    EXPECT_EQ(zinbestandMeldingen(controleerZinbestand("Het regent.|punt\nHet waait.|punt\n"), 3),
              std::vector<std::string>{"Gelukt! Bij \"gewoon\" oefenen de kinderen nu met 2 eigen zinnen."});

    std::string slecht;
    for (int i = 0; i < 12; ++i) slecht += "Het regent|punt\n";
    const std::vector<std::string> meldingen = zinbestandMeldingen(controleerZinbestand(slecht), 1);
    ASSERT_EQ(meldingen.size(), 1 + kMaxGetoondeFouten + 1);
    EXPECT_EQ(meldingen.front(), teksten::kZinbestandNietGenomen);
    EXPECT_EQ(meldingen[1], "Regel 1: De zin eindigt niet met een punt, een vraagteken of een uitroepteken.");
    EXPECT_EQ(meldingen.back(), "En nog 2 andere fouten.");
    EXPECT_EQ(zinbestandMeldingen(controleerZinbestand(""), 1).back(), teksten::kZinbestandLeeg);
}

TEST(Zinbestand, AGoodFileIsKeptABadOneLeavesTheOldAndTheLevelCanGoBack) {
    TijdelijkeMap map;
    const std::string goed = "Het regent.|punt\r\nHet waait.|punt\r\nHet sneeuwt.|punt\r\n";
    EXPECT_EQ(aantalEigenZinnen(map.pad(), 2), 0);
    EXPECT_TRUE(bewaarEigenZinnen(map.pad(), 2, goed).goed());
    EXPECT_EQ(map.lees("zinnen2.txt"), goed);
    EXPECT_EQ(aantalEigenZinnen(map.pad(), 2), 3);
    EXPECT_EQ(aantalEigenZinnen(map.pad(), 3), 0);

    EXPECT_FALSE(bewaarEigenZinnen(map.pad(), 2, "Het regent.|punt\nfout\n").goed());
    EXPECT_EQ(map.lees("zinnen2.txt"), goed);

    verwijderEigenZinnen(map.pad(), 2);
    EXPECT_EQ(aantalEigenZinnen(map.pad(), 2), 0);
}

namespace {

// An exercise whose shipped files hold "Zin n." on every line n, and whose teacher's files lie apart.
class EigenZinnenOefening : public testing::Test {
protected:
    EigenZinnenOefening() {
        for (int niveau = 1; niveau <= 5; ++niveau) {
            std::string inhoud;
            for (int r = 1; r <= aantalRegelsVoorNiveau(niveau); ++r)
                inhoud += "Zin " + std::to_string(r) + ".|punt\r\n";
            map.schrijf("werk/Data/zinnen" + std::to_string(niveau) + ".txt", inhoud);
        }
        view.oefening = &oefening;
        oefening.zetEigenZinnen(eigen);
    }
    void opnieuw() {
        toeval.voegToe(rVoor(1, 18));
        toeval.voegToe(rVoor(1, 18));
        oefening.Opnieuw();
    }
    // Starts the next exercise on line `regel` of `aantal`.
    void startOpRegel(int regel, int aantal) {
        toeval.voegToe(rVoor(regel, aantal));
        oefening.Starten();
    }

    TijdelijkeMap map;
    std::filesystem::path eigen = map.pad() / "gegevens" / "zinnen";
    NepView view;
    VasteToeval toeval;
    Oefening oefening{view, toeval,
                      Mappen{map.pad() / "prog", [this] { return map.pad() / "werk"; }, map.pad() / "gegevens"},
                      [] { return std::string("Noor"); }};
};

}  // namespace

TEST_F(EigenZinnenOefening, ALengthWithATeachersFileDrawsFromItsLinesUntilItGoesBack) {
    ASSERT_TRUE(bewaarEigenZinnen(eigen, 2, "Eerste zin.|punt\nTweede zin.|punt\nDerde zin.|punt\n").goed());
    opnieuw();
    EXPECT_EQ(oefening.AantalRegels(), 3);
    startOpRegel(3, 3);
    EXPECT_EQ(oefening.Opdracht(), "Derde zin.");

    // Another length still has the shipped sentences.
    view.instelling.lengte = 4;
    opnieuw();
    startOpRegel(5, aantalRegelsVoorNiveau(4));
    EXPECT_EQ(oefening.Opdracht(), "Zin 5.");

    view.instelling.lengte = 2;
    verwijderEigenZinnen(eigen, 2);
    opnieuw();
    startOpRegel(3, aantalRegelsVoorNiveau(2));
    EXPECT_EQ(oefening.AantalRegels(), aantalRegelsVoorNiveau(2));
    EXPECT_EQ(oefening.Opdracht(), "Zin 3.");
}

// The browser reads its folder after the first reset: the file is counted when the draw reads it.
TEST_F(EigenZinnenOefening, AFileThatComesAfterTheResetIsCountedAtTheDraw) {
    opnieuw();
    ASSERT_TRUE(bewaarEigenZinnen(eigen, 2, "Eerste zin.|punt\nTweede zin.|punt\n").goed());
    startOpRegel(2, 2);
    EXPECT_EQ(oefening.AantalRegels(), 2);
    EXPECT_EQ(oefening.Opdracht(), "Tweede zin.");
}
