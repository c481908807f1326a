/*
 * Tests the top-ten score table by putting raw bytes in a file in a temporary folder, loading them
 * into a Scores object and checking the rows in memory, the formatted lines and the bytes written
 * back. ScoresTest holds the folder, and the parameterised suites derive from it to run one test
 * body over a list of cases. A test has to set the file before it calls tabel(), because loading
 * happens inside that call. VoegScoreIn works on the loaded rows, so the tests call SchrijfScores
 * before they look at the file again. The series tests at the end go through bewaarScore instead
 * and carry the remembered row from one call to the next.
 */
#include "core/Scores.h"
#include "core/Tekst.h"

#include "TijdelijkeMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

using namespace tuinzin;
using namespace tuinzin::test;

namespace {

// One unused place in the file: a quoted empty name, score 0 and level 0. The line end is CR LF,
// so byte comparisons with a written table depend on both characters.
constexpr const char* kLeeg = "\"\",0,0\r\n";

// A count of zero or less skips the loop and gives an empty string, which bestandMet relies on
// when it is handed ten rows.
std::string leegBestand(int rijen = 10) {
    std::string s;
    for (int i = 0; i < rijen; ++i) s += kLeeg;
    return s;
}

// A table file from a few rows written as plain text lines; the rest are empty rows.
std::string bestandMet(std::initializer_list<const char*> rijen) {
    std::string s;
    for (const char* r : rijen) s += std::string(r) + "\r\n";
    // Five given rows leave 10 - 5 = 5 empty ones. More than ten rows would make the count
    // negative, which adds nothing but does not shorten the table either.
    return s + leegBestand(10 - static_cast<int>(rijen.size()));
}

// GoogleTest builds a new fixture object for each test and for each parameter, so map is
// constructed anew and a file left by one case is not the starting point of the next.
class ScoresTest : public testing::Test {
protected:
    // Gives a new object filled from disk. Calling it again after a write therefore checks what
    // reached the file, not what an earlier object still holds in memory.
    Scores tabel() {
        Scores s(map.pad() / "Data" / "scores1.dat");
        s.LeesScores();
        return s;
    }
    void zetBestand(const std::string& inhoud) { map.schrijf("Data/scores1.dat", inhoud); }
    std::string bestand() const { return map.lees("Data/scores1.dat"); }

    TijdelijkeMap map;
};

}  // namespace

// The window's line keeps the list line where it fits, and stays in its columns where it would not.
TEST_F(ScoresTest, WindowLinesKeepTheLevelColumnAndCutLongNames) {
    // The scores 120, 9999 and 12 are out of order on purpose: the rows keep their places from the
    // file, because reading alone does not sort. Row 4 has 29 characters, six words of four and
    // five blanks, and its \xCB is the single Windows-1252 byte for Ë.
    zetBestand(
        bestandMet({"\"Jan\",120,3", "\"Maximiliaan van der Heijden-Smit\",9999,1", "\"Bo\",12,5",
                    "\"\xCBlla \xCBlla \xCBlla \xCBlla \xCBlla \xCBlla\",7,2", "\"Vijfentwintig tekens lang\",1,1"}));
    const Scores s = tabel();
    EXPECT_EQ(s.vensterRegel(1), "1. Jan                        120   3");
    // A long name keeps 24 characters and the ellipsis takes the 25th, so the score still begins
    // in the same column.
    EXPECT_EQ(s.vensterRegel(2), "2. Maximiliaan van der Heij\u2026  9999  1");
    EXPECT_EQ(s.vensterRegel(3), s.ScoreRegel(3)) << "a line that fits is the list line";
    EXPECT_EQ(s.vensterRegel(3), "3. Bo                         12    5");
    EXPECT_EQ(s.vensterRegel(5), s.ScoreRegel(5)) << "25 characters fit";
    EXPECT_EQ(s.vensterRegel(4), "4. Ëlla Ëlla Ëlla Ëlla Ëlla\u2026  7    2") << "cut between letters";
    EXPECT_EQ(s.vensterRegel(6), s.ScoreRegel(6));
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(aantalTekens(s.vensterRegel(r)), aantalTekens(s.vensterRegel(3))) << "row " << r;
    }
}

TEST_F(ScoresTest, ListLinesStandInColumns) {
    zetBestand(bestandMet({"\"Jan\",12,3", "\"Annemarie-Charlotte Groen\",9,5",
                           "\"Maximiliaan van der Heijden-Smit\",7,1", "\"Zo\xEB\",-2,2"}));
    const Scores s = tabel();
    EXPECT_EQ(s.ScoreRegel(1), "1. Jan                        12    3");
    // 3 for the rank, 25 for the name, 2 blanks, 2 digits, 4 blanks and 1 digit make 37. Bytes and
    // characters agree here because the line is plain ASCII.
    EXPECT_EQ(s.ScoreRegel(1).size(), 37u);
    // 25 characters: no filler, the score still begins at character 31.
    EXPECT_EQ(s.ScoreRegel(2), "2. Annemarie-Charlotte Groen  9    5");
    // find counts from zero, so index 30 is character 31.
    EXPECT_EQ(s.ScoreRegel(2).find('9'), 30u);
    // 32 characters: no filler, pushes the score to the right.
    EXPECT_EQ(s.ScoreRegel(3), "3. Maximiliaan van der Heijden-Smit  7    1");
    // Padding counts characters, not bytes.
    EXPECT_EQ(s.ScoreRegel(4), "4. Zoë                        -2    2");
    EXPECT_EQ(s.ScoreRegel(5), "5.                            0    0");
    // The 27 blanks are the 25 of the empty name field plus the 2 before the score. The prefix
    // "10." already fills the three characters that "1. " takes.
    EXPECT_EQ(s.ScoreRegel(10), "10." + std::string(27, ' ') + "0    0");
    // regels() is indexed from 0 while ScoreRegel counts rows from 1.
    EXPECT_EQ(s.regels()[0], s.ScoreRegel(1));
}

TEST_F(ScoresTest, RowTensPrefixHasNoSpace) {
    // Nine empty rows come first so that Piet is read as row 10, the one row whose rank has two
    // digits.
    zetBestand(leegBestand(9) + "\"Piet\",1,1\r\n");
    EXPECT_EQ(tabel().ScoreRegel(10), "10.Piet                       1    1");
}

struct Invoeging {
    const char* naam;
    double punten;
    std::vector<double> scores;  // of rows 1..10 afterwards
    int rij;                     // where the candidate stands, 0 when not entered
};

class ScoresInvoegen : public ScoresTest, public testing::WithParamInterface<Invoeging> {};

// The candidate goes above the first row with a strictly lower score. With 15 points it passes
// below a (20), b (15) and c (15) and lands on row 4 above d (12); j (5) drops off the end. With 5
// points no row is lower, so the table stays as it was.
TEST_P(ScoresInvoegen, EntersBelowEqualScoresAboveTheFirstLowerOne) {
    zetBestand(bestandMet({"\"a\",20,1", "\"b\",15,1", "\"c\",15,1", "\"d\",12,1", "\"e\",10,1", "\"f\",9,1",
                           "\"g\",8,1", "\"h\",7,1", "\"i\",6,1", "\"j\",5,1"}));
    Scores s = tabel();
    s.VoegScoreIn("Nieuw", GetParam().punten, 4);
    std::vector<double> scores;
    // Stays 0 when no row carries the candidate's name, which is the value the cases use for "not
    // entered".
    int rij = 0;
    for (int r = 0; r < 10; ++r) {
        scores.push_back(s.rijen()[r].score);
        if (s.rijen()[r].naam == "Nieuw") rij = r + 1;
    }
    EXPECT_EQ(scores, GetParam().scores);
    EXPECT_EQ(rij, GetParam().rij);
}

// The lambda turns the first field of a case into the test's name. GoogleTest accepts only
// letters, digits and underscores there and wants the names unique within the suite, so a new case
// needs a label of that form.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, ScoresInvoegen,
    testing::Values(Invoeging{"above_row_1", 25, {25, 20, 15, 15, 12, 10, 9, 8, 7, 6}, 1},
                    Invoeging{"tie_goes_below_equal_rows", 15, {20, 15, 15, 15, 12, 10, 9, 8, 7, 6}, 4},
                    Invoeging{"just_above_row_10", 6, {20, 15, 15, 12, 10, 9, 8, 7, 6, 6}, 10},
                    Invoeging{"equal_to_row_10_is_not_entered", 5, {20, 15, 15, 12, 10, 9, 8, 7, 6, 5}, 0},
                    Invoeging{"below_row_10_is_not_entered", 1, {20, 15, 15, 12, 10, 9, 8, 7, 6, 5}, 0}),
    [](const auto& rij) { return std::string(rij.param.naam); });

// A table edited by hand need not be in order; its rows are put in order before a score enters.
struct Volgorde {
    const char* geval;
    std::string inhoud;
    double punten;                   // of the candidate "Nieuw"
    std::vector<std::string> namen;  // rows 1.. afterwards, up to the last one with a name
};

class ScoresVolgorde : public ScoresTest, public testing::WithParamInterface<Volgorde> {};

// The sort has to be stable and has to come before the comparison with the rows. In the second
// case 5, 7, 5, 6 becomes a (7), d (6), b (5), c (5), with b still ahead of c as in the file; the
// candidate with 6 then goes below d.
TEST_P(ScoresVolgorde, RowsReadOutOfOrderAreSortedHighestFirstBeforeAScoreEnters) {
    zetBestand(GetParam().inhoud);
    Scores s = tabel();
    s.VoegScoreIn("Nieuw", GetParam().punten, 2);
    std::vector<std::string> namen;
    // Only empty names at the end are trimmed afterwards. An empty row left between two named ones
    // would stay in the list and fail the comparison.
    for (const auto& rij : s.rijen()) namen.push_back(rij.naam);
    while (!namen.empty() && namen.back().empty()) namen.pop_back();
    EXPECT_EQ(namen, GetParam().namen);
}

// In the first case the sort moves drie (3) to the top, the candidate with 2 enters on row 2 and
// n9 falls off. In the last case min has -2, less than the 0 of an empty row, and still ends above
// the empty rows: an empty row ranks below a named one whatever the numbers say.
INSTANTIATE_TEST_SUITE_P(
    Bestanden, ScoresVolgorde,
    testing::Values(Volgorde{"nine_ones_and_a_three_last",
                             "\"n1\",1,1\r\n\"n2\",1,1\r\n\"n3\",1,1\r\n\"n4\",1,1\r\n\"n5\",1,1\r\n"
                             "\"n6\",1,1\r\n\"n7\",1,1\r\n\"n8\",1,1\r\n\"n9\",1,1\r\n\"drie\",3,1\r\n",
                             2,
                             {"drie", "Nieuw", "n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8"}},
                    Volgorde{"equal_scores_keep_their_order_from_the_file",
                             "\"b\",5,1\r\n\"a\",7,1\r\n\"c\",5,1\r\n\"d\",6,1\r\n",
                             6,
                             {"a", "d", "Nieuw", "b", "c"}},
                    Volgorde{"empty_rows_stand_below_every_score",
                             "\"\",0,0\r\n\"a\",3,1\r\n\"\",0,0\r\n\"min\",-2,1\r\n",
                             1,
                             {"a", "Nieuw", "min"}}),
    [](const auto& rij) { return std::string(rij.param.geval); });

// No file is set, so the table starts with empty rows and the entry lands on row 1. The
// replacement name is already in the row in memory, before any write.
TEST_F(ScoresTest, AnEmptyNameIsEnteredAsVriendje) {
    Scores s = tabel();
    s.VoegScoreIn("", 3, 2);
    EXPECT_EQ(s.rijen()[0], (ScoreRij{"vriendje", 3, 2}));
}

TEST_F(ScoresTest, TheSameRunCanPlaceItsNameSeveralTimes) {
    Scores s = tabel();
    // The rows pass through the file after every entry, so the next score is placed among rows
    // that were read back. Scores 2, 4, 4 end as 4, 4, 2: without a remembered series row, an
    // equal name does not merge or replace anything.
    for (const double punten : {2.0, 4.0, 4.0}) {
        s.VoegScoreIn("Noor", punten, 2);
        ASSERT_TRUE(s.SchrijfScores());
        s.LeesScores();
    }
    EXPECT_EQ(s.ScoreRegel(1), "1. Noor                       4    2");
    EXPECT_EQ(s.ScoreRegel(2), "2. Noor                       4    2");
    EXPECT_EQ(s.ScoreRegel(3), "3. Noor                       2    2");
}

// The bytes \xEB, \x80, \x8A and \x9E must be converted when read and converted back when written,
// and both directions have to agree for the file to come out identical. Nothing is lost, so no
// backup may appear.
TEST_F(ScoresTest, WritingWhatWasReadGivesTheSameBytes) {
    const std::string origineel =
        bestandMet({"\"Jan\",12,3", "\"Zo\xEB \x80\x8A\x9E\",-4,5", "\"\",0,0", "\"Kees\",1,1"});
    zetBestand(origineel);
    Scores s = tabel();
    ASSERT_TRUE(s.SchrijfScores());
    EXPECT_EQ(bestand(), origineel);
    EXPECT_EQ(s.rijen()[1].naam, "Zoë €Šž");
    EXPECT_FALSE(std::filesystem::exists(map.pad() / "Data" / "scores1.dat.bak"));
}

// The test puts no file in place before loading. The write then has to produce a full table: the
// one entered row followed by nine empty ones.
TEST_F(ScoresTest, AMissingFileOrFolderReadsAsEmptyRowsAndTheWriteCreatesThem) {
    Scores s = tabel();
    EXPECT_EQ(s.ScoreRegel(1), "1.                            0    0");
    s.VoegScoreIn("Sem", 7, 1);
    ASSERT_TRUE(s.SchrijfScores());
    EXPECT_EQ(bestand(), bestandMet({"\"Sem\",7,1"}));
}

struct NaamGeval {
    const char* geval;
    std::string naam;
    std::string opgeslagen;  // Windows-1252 bytes between the quotes
};

class ScoresNamen : public ScoresTest, public testing::WithParamInterface<NaamGeval> {};

// A score of 45 falls between 50 and 40, so the new row is row 2 whatever its name is. A name that
// broke out of its quotes or its line would damage row 3 or the row count, and the byte comparison
// shows both.
TEST_P(ScoresNamen, AnyNameKeepsTheFileExactlyTenRowsAndTouchesNoOtherRow) {
    zetBestand(bestandMet({"\"Eerste\",50,5", "\"Tweede\",40,4"}));
    Scores s = tabel();
    s.VoegScoreIn(GetParam().naam, 45, 3);
    ASSERT_TRUE(s.SchrijfScores());

    // The temporary string behind c_str() lives until the end of this full expression, long enough
    // for bestandMet to copy it. The pointer must not be stored in a variable first and used in a
    // later statement.
    const std::string verwacht =
        bestandMet({"\"Eerste\",50,5", ("\"" + GetParam().opgeslagen + "\",45,3").c_str(), "\"Tweede\",40,4"});
    EXPECT_EQ(bestand(), verwacht);

    // Loading into a second object shows that the cleaned name also reads back without shifting
    // the rows after it.
    Scores terug = tabel();
    EXPECT_EQ(terug.rijen()[1].score, 45);
    EXPECT_EQ(terug.rijen()[2].naam, "Tweede");
    ASSERT_TRUE(terug.SchrijfScores());
    EXPECT_EQ(bestand(), verwacht) << "a second round trip changes nothing";
    EXPECT_FALSE(std::filesystem::exists(map.pad() / "Data" / "scores1.dat.bak"));
}

// A double quote becomes a single one, so the commas after it stay part of the name. CR and LF
// each become a blank, which gives the two blanks after Lotte. The NUL case passes its length of
// 3, since the string constructor would otherwise stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Namen, ScoresNamen,
    testing::Values(NaamGeval{"quote_cannot_forge_a_row", "x\",999,9", "x',999,9"},
                    NaamGeval{"line_breaks_become_blanks", "Lotte\r\n\"Hacker\",99,5", "Lotte  'Hacker',99,5"},
                    NaamGeval{"long_name_cut_to_64_characters", std::string(300, 'm'), std::string(64, 'm')},
                    NaamGeval{"emoji_falls_back", "Sam😀", "Sam?"}, NaamGeval{"cyrillic_transliterated", "Иван", "Ivan"},
                    NaamGeval{"turkish_letter_loses_its_accent", "Doğa", "Doga"},
                    NaamGeval{"windows_1252_kept_byte_for_byte", "Zoë €Šž", "Zo\xEB \x80\x8A\x9E"},
                    NaamGeval{"nul_byte_becomes_blank", std::string("a\0b", 3), "a b"}),
    [](const auto& rij) { return std::string(rij.param.geval); });

struct SlechtBestand {
    const char* geval;
    std::string inhoud;
    std::vector<std::string> namen;  // rows 1.. that must be read
    bool reservekopie;               // the original must be kept before the next write
};

class ScoresSlechteBestanden : public ScoresTest, public testing::WithParamInterface<SlechtBestand> {};

// A line that cannot be read is skipped and the next one moves up: with abc as the score of a, row
// 1 is b. Places without a readable line must equal a default ScoreRij.
TEST_P(ScoresSlechteBestanden, ReadsWhatCanBeReadAndKeepsWhatWouldBeLost) {
    zetBestand(GetParam().inhoud);
    Scores s = tabel();
    for (std::size_t i = 0; i < GetParam().namen.size(); ++i) {
        EXPECT_EQ(s.rijen()[i].naam, GetParam().namen[i]) << "row " << i + 1;
    }
    for (std::size_t i = GetParam().namen.size(); i < 10; ++i) {
        EXPECT_EQ(s.rijen()[i], ScoreRij{}) << "row " << i + 1;
    }
    // The outcome tests as true when the write succeeded and also carries the path of the backup,
    // if one was made.
    const SchrijfUitkomst uitkomst = s.SchrijfScores();
    ASSERT_TRUE(uitkomst);

    const auto kopie = map.pad() / "Data" / "scores1.dat.bak";
    EXPECT_EQ(uitkomst.reservekopie.has_value(), GetParam().reservekopie);
    EXPECT_EQ(std::filesystem::exists(kopie), GetParam().reservekopie);
    if (GetParam().reservekopie) {
        // The backup must hold the original bytes, not the rows as they were understood, since it
        // exists for the part that could not be read.
        EXPECT_EQ(map.lees("Data/scores1.dat.bak"), GetParam().inhoud);
    }

    // Whatever came in, what goes out is a clean table of ten rows.
    Scores terug = tabel();
    const std::string geschreven = bestand();
    // Compares the file with what the reloaded table would write. Equality means the output is in
    // a form that reading and writing again leaves alone.
    EXPECT_EQ(geschreven, terug.bestandsInhoud());
    EXPECT_EQ(std::count(geschreven.begin(), geschreven.end(), '\n'), 10);
}

// The last field separates two kinds of irregular input. Bare line feeds, a byte order mark,
// missing quotes, too few rows or a control character need no backup. A skipped line, an eleventh
// row or extra blank lines do. The name with \x05 is split over two literals because the b after
// it would otherwise be taken as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Bestanden, ScoresSlechteBestanden,
    testing::Values(SlechtBestand{"empty_file", "", {}, false},
                    SlechtBestand{"fewer_than_ten_rows", "\"a\",3,1\r\n\"b\",2,1\r\n", {"a", "b"}, false},
                    SlechtBestand{"last_line_cut_off", "\"a\",3,1\r\n\"b\",2,1", {"a", "b"}, false},
                    SlechtBestand{"line_feeds_only", "\"a\",3,1\n\"b\",2,1\n", {"a", "b"}, false},
                    SlechtBestand{"byte_order_mark", "\xEF\xBB\xBF\"a\",3,1\r\n", {"a"}, false},
                    SlechtBestand{"name_without_quotes", "a,3,1\r\n", {"a"}, false},
                    SlechtBestand{"control_character_in_a_name",
                                  "\"a\x05"
                                  "b\",3,1\r\n",
                                  {"a b"},
                                  false},
                    SlechtBestand{"quote_inside_an_unquoted_name", "a\"b,3,1\r\n", {"a'b"}, false},
                    SlechtBestand{"huge_whole_number", "\"a\",99999999999,1\r\n", {"a"}, false},
                    SlechtBestand{"eleven_rows",
                                  leegBestand(10) + "\"elf\",1,1\r\n",
                                  {"", "", "", "", "", "", "", "", "", ""},
                                  true},
                    SlechtBestand{"trailing_empty_lines", "\"a\",3,1\r\n\r\n\r\n", {"a"}, true},
                    SlechtBestand{"score_not_a_number", "\"a\",abc,1\r\n\"b\",2,1\r\n", {"b"}, true},
                    SlechtBestand{"number_too_large_to_keep", "\"a\",1e300,1\r\n\"b\",2,1\r\n", {"b"}, true},
                    SlechtBestand{"missing_field", "\"a\",3\r\n", {}, true},
                    SlechtBestand{"nul_bytes", std::string("\"a\",3,1\r\n\0\0\0\r\n", 13), {"a"}, true},
                    SlechtBestand{"binary_garbage", std::string("\x89PNG\r\n\x1a\n\0\0", 10), {}, true}),
    [](const auto& rij) { return std::string(rij.param.geval); });

// The first write takes scores1.dat.bak. The second finds that name in use and moves on to
// scores1.dat.bak2, so both originals survive and the outcome names the file that was really made.
TEST_F(ScoresTest, ASecondIrregularFileDoesNotOverwriteTheFirstBackup) {
    zetBestand("kapot\r\n");
    ASSERT_TRUE(tabel().SchrijfScores());
    zetBestand("ook kapot\r\n");
    const auto uitkomst = tabel().SchrijfScores();
    ASSERT_TRUE(uitkomst);
    EXPECT_EQ(map.lees("Data/scores1.dat.bak"), "kapot\r\n");
    EXPECT_EQ(map.lees("Data/scores1.dat.bak2"), "ook kapot\r\n");
    EXPECT_EQ(*uitkomst.reservekopie, map.pad() / "Data" / "scores1.dat.bak2");
}

TEST(ScoresGetal, WholeNumbersHaveNoDecimalPoint) {
    EXPECT_EQ(Scores::getalTekst(12), "12");
    EXPECT_EQ(Scores::getalTekst(-3), "-3");
    EXPECT_EQ(Scores::getalTekst(0), "0");
    // Larger than a 32-bit integer can hold, but a double represents it exactly, so all eleven
    // digits must appear.
    EXPECT_EQ(Scores::getalTekst(99999999999), "99999999999");
    EXPECT_EQ(Scores::getalTekst(2.5), "2.5");
}

// Numbers with a fraction are written in their shortest form that reads back the same, plain or
// scientific, whichever is shorter: the form of the standard library's shortest conversion.
TEST(ScoresGetal, FractionsAreWrittenInTheirShortestExactForm) {
    EXPECT_EQ(Scores::getalTekst(-2.5), "-2.5");
    EXPECT_EQ(Scores::getalTekst(0.1), "0.1");
    EXPECT_EQ(Scores::getalTekst(0.001), "0.001");
    // "1e-04" has five characters against six for "0.0001". For 0.001 both forms have five, and
    // the plain one is used.
    EXPECT_EQ(Scores::getalTekst(0.0001), "1e-04");
    EXPECT_EQ(Scores::getalTekst(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(Scores::getalTekst(123456.75), "123456.75");
    // Above 2^53 neighbouring doubles lie 2 apart, so this value is exact and needs all 17 digits.
    // Written with an exponent it would be longer still.
    EXPECT_EQ(Scores::getalTekst(1e16 + 2), "10000000000000002");
    EXPECT_EQ(Scores::getalTekst(1234e-10), "1.234e-07");
}

// A series owns one row of the top 10: entered the first time its points beat row 10, raised at its
// later checks, and never a second row; rows already in the table stay. A kill between two checks
// ends the series: its row stays, and the next series starts a row of its own.
struct ReeksStap {
    // Controle is a save by the series under test, AndereKopie a save by someone else into the
    // same file, and Gedood forgets the remembered row. punten has no effect for Gedood.
    enum class Soort { Controle, AndereKopie, Gedood };
    Soort soort;
    double punten = 0;
};
ReeksStap controle(double punten) { return {ReeksStap::Soort::Controle, punten}; }
ReeksStap andereKopie(double punten) { return {ReeksStap::Soort::AndereKopie, punten}; }
const ReeksStap kGedood{ReeksStap::Soort::Gedood};

struct ReeksGeval {
    const char* naam;
    std::string begin;               // the table before the series
    std::vector<ReeksStap> stappen;  // checks of the series, saves of another copy, a kill
    // Only Controle steps add an entry, so the length equals the number of those steps, not of all
    // steps.
    std::vector<int> rij;            // after each check: the row the series owns (0: none)
    std::string einde;               // the table at the end
};

class ScoresReeks : public ScoresTest, public testing::WithParamInterface<ReeksGeval> {};

TEST_P(ScoresReeks, OwnsOneRowThatItsChecksRaise) {
    zetBestand(GetParam().begin);
    const auto pad = map.pad() / "Data" / "scores1.dat";
    // Passed to each check of the series and compared with the table afterwards, so bewaarScore
    // has to keep it equal to the row it wrote. It is the only link between checks, as a new
    // Scores object is made each time.
    std::optional<ScoreRij> reeksRij;
    std::vector<int> rij;
    for (const ReeksStap& stap : GetParam().stappen) {
        switch (stap.soort) {
        // The braces are needed: without them the later case labels would jump past the
        // initialisation of s and plek, which C++ does not allow.
        case ReeksStap::Soort::Controle: {
            ASSERT_TRUE(Scores(pad).bewaarScore("Sanne", stap.punten, 3, reeksRij));
            const Scores s = tabel();
            // The row is found by its whole value, not by name, because an earlier series may have
            // left a row with the same name. An empty reeksRij or a row that is gone counts as 0.
            const auto plek = reeksRij ? std::find(s.rijen().begin(), s.rijen().end(), *reeksRij) : s.rijen().end();
            rij.push_back(plek == s.rijen().end() ? 0 : static_cast<int>(plek - s.rijen().begin()) + 1);
            break;
        }
        case ReeksStap::Soort::AndereKopie:
            // Without the fourth argument no row is remembered, so every such save enters a row of
            // its own.
            ASSERT_TRUE(Scores(pad).bewaarScore("Ander", stap.punten, 1));
            break;
        case ReeksStap::Soort::Gedood:
            reeksRij.reset();  // a new program, a new series
            break;
        }
    }
    EXPECT_EQ(rij, GetParam().rij);
    EXPECT_EQ(bestand(), GetParam().einde);
}

// Ten rows with points and no empty place: a score has to beat the 10 of J to get in, and each
// entry pushes out the last row.
const std::string kVol =
    "\"A\",100,5\r\n\"B\",90,5\r\n\"C\",80,5\r\n\"D\",70,5\r\n\"E\",60,5\r\n\"F\",50,5\r\n"
    "\"G\",40,5\r\n\"H\",30,5\r\n\"I\",20,5\r\n\"J\",10,5\r\n";

// In the case with a pushed-out row, 15 replaces J on row 10, then Ander with 95 enters on row 2
// and pushes Sanne out. The remembered row is no longer in the table, so 25 is entered as new: it
// beats I (20) and takes row 10. In the case with another copy, Ander's 6 goes below Sanne's equal
// 6, so the series still owns row 1.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, ScoresReeks,
    testing::Values(ReeksGeval{"a_series_of_ten_leaves_one_row",
                               leegBestand(),
                               {controle(3), controle(3), controle(6), controle(9), controle(9), controle(12),
                                controle(15), controle(15), controle(18), controle(21)},
                               {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                               "\"Sanne\",21,3\r\n" + leegBestand(9)},
                    ReeksGeval{"no_points_no_row",
                               leegBestand(),
                               {controle(0), controle(3)},
                               {0, 1},
                               "\"Sanne\",3,3\r\n" + leegBestand(9)},
                    ReeksGeval{"enters_when_it_beats_row_10_and_moves_up",
                               kVol,
                               {controle(5), controle(15), controle(35), controle(35)},
                               {0, 10, 8, 8},
                               "\"A\",100,5\r\n\"B\",90,5\r\n\"C\",80,5\r\n\"D\",70,5\r\n\"E\",60,5\r\n\"F\",50,5\r\n"
                               "\"G\",40,5\r\n\"Sanne\",35,3\r\n\"H\",30,5\r\n\"I\",20,5\r\n"},
                    ReeksGeval{"rows_of_earlier_series_stay",
                               "\"Sanne\",6,3\r\n\"Noor\",4,2\r\n" + leegBestand(8),
                               {controle(3), controle(9)},
                               {3, 1},
                               "\"Sanne\",9,3\r\n\"Sanne\",6,3\r\n\"Noor\",4,2\r\n" + leegBestand(7)},
                    ReeksGeval{"another_copy_saving_between_checks",
                               leegBestand(),
                               {controle(3), andereKopie(5), controle(6), andereKopie(6), controle(9)},
                               {1, 1, 1},
                               "\"Sanne\",9,3\r\n\"Ander\",6,1\r\n\"Ander\",5,1\r\n" + leegBestand(7)},
                    ReeksGeval{
                        "row_pushed_out_by_another_copy_starts_anew",
                        kVol,
                        {controle(15), andereKopie(95), controle(25)},
                        {10, 10},
                        "\"A\",100,5\r\n\"Ander\",95,1\r\n\"B\",90,5\r\n\"C\",80,5\r\n\"D\",70,5\r\n\"E\",60,5\r\n"
                        "\"F\",50,5\r\n\"G\",40,5\r\n\"H\",30,5\r\n\"Sanne\",25,3\r\n"},
                    ReeksGeval{"a_kill_between_checks_leaves_the_row_and_the_next_series_has_its_own",
                               leegBestand(),
                               {controle(3), controle(6), kGedood, controle(3), controle(9)},
                               {1, 1, 2, 1},
                               "\"Sanne\",9,3\r\n\"Sanne\",6,3\r\n" + leegBestand(8)}),
    [](const auto& rij) { return std::string(rij.param.naam); });
