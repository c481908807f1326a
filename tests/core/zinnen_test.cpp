/*
 * Checks how a sentence is drawn and read: a fixed random source decides the line, KiesRegel
 * stores the draw, and LeesZin reads that line from the file of the chosen length option. The
 * fixture joins these steps in trek, which the tables of readable and unreadable lines share. Each
 * test writes its own small sentence file in a temporary folder first, because the reading happens
 * inside trek. The result is either a sentence with its note or the reason why there is none.
 */
#include "core/Zinnen.h"

#include "TijdelijkeMap.h"
#include "VasteToeval.h"

#include <gtest/gtest.h>

using namespace tuinzin;
using namespace tuinzin::test;

namespace {

class ZinnenTest : public testing::Test {
protected:
    // The random value has to be queued before KiesRegel, which uses it up. The check on Regel
    // shows that the queued value really led to the wanted line, so a wrong draw is not mistaken
    // for a reading error. The default option 2 is why the tests write zinnen2.txt.
    ZinUitkomst trek(int regel, int aantal = 5, int optie = 2) {
        toeval.voegToe(rVoor(regel, aantal));
        zinnen.KiesRegel(static_cast<std::int16_t>(aantal), optie);
        EXPECT_EQ(zinnen.Regel(), regel);
        return zinnen.LeesZin();
    }

    // The order of these members matters: zinnen is built from toeval and its lambda uses map, so
    // both must exist before it and be destroyed after it.
    TijdelijkeMap map;
    VasteToeval toeval;
    Zinnen zinnen{toeval, [this] { return map.pad(); }};
};

}  // namespace

TEST_F(ZinnenTest, TheLineCountsAreFixedPerLevel) {
    // A count higher than the number of lines in the file would let a draw end in TeWeinigRegels,
    // so these numbers and the sentence files have to change together.
    EXPECT_EQ(aantalRegelsVoorNiveau(1), 127);
    EXPECT_EQ(aantalRegelsVoorNiveau(2), 322);
    EXPECT_EQ(aantalRegelsVoorNiveau(3), 314);
    EXPECT_EQ(aantalRegelsVoorNiveau(4), 217);
    EXPECT_EQ(aantalRegelsVoorNiveau(5), 94);
}

TEST_F(ZinnenTest, TheFileIsThatOfTheLengthOptionAtTheMomentOfTheDraw) {
    for (int optie = 1; optie <= 5; ++optie) {
        // The same object draws five times, so each draw has to replace the option of the one
        // before. The count stays 127 and plays no part in the choice of the file.
        zinnen.KiesRegel(127, optie);
        EXPECT_EQ(zinnen.ZinBestand(), map.pad() / "Data" / ("zinnen" + std::to_string(optie) + ".txt"));
    }
}

const std::string kZin250 = std::string(249, 'a') + ".";
// The string constructor can repeat only a single char, and ë takes two bytes in UTF-8.
std::string herhaald(std::string_view deel, int keer) {
    std::string s;
    for (int i = 0; i < keer; ++i) s += deel;
    return s;
}
// 250 letters but 500 bytes, so a limit that counted bytes would refuse this sentence.
const std::string kTrema250 = herhaald("\xC3\xAB", 250);
const std::string kLangeNoot = "Kort.|" + std::string(1000, 'n');

// The fields are bare pointers, so the long texts above have to be constants that live as long as
// the table; c_str() of a temporary would dangle.
struct RegelGeval {
    const char* naam;
    const char* bestand;
    int regel;
    const char* zin;
    const char* notitie = "";
};

class ZinnenRegels : public ZinnenTest, public testing::WithParamInterface<RegelGeval> {};

TEST_P(ZinnenRegels, ReadsTheDrawnLineUpToItsFirstBar) {
    map.schrijf("Data/zinnen2.txt", GetParam().bestand);
    const auto uitkomst = trek(GetParam().regel);
    ASSERT_TRUE(uitkomst.gelezen());
    EXPECT_EQ(uitkomst.zin, GetParam().zin);
    EXPECT_EQ(uitkomst.notitie, GetParam().notitie);
}

// Bytes that form valid UTF-8 are read as such, otherwise as Windows-1252, where EB is ë and 80 is
// €. The file may have fewer lines than the count of 5, as long as the drawn line exists. The long
// note starts at offset 6, just after "Kort.|". The letters after the byte order mark are written
// as \x45\x65 because a plain E and e would be read as more hex digits.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, ZinnenRegels,
    testing::Values(
        RegelGeval{"first_line_without_skipping", "Een.\r\nTwee.\r\nDrie.\r\nVier.\r\nVijf.\r\n", 1, "Een."},
        RegelGeval{"last_counted_line", "Een.\r\nTwee.\r\nDrie.\r\nVier.\r\nVijf.\r\nZes.\r\n", 5, "Vijf."},
        RegelGeval{"last_line_without_line_end", "a\r\nb\r\nc\r\nd\r\nVijf.", 5, "Vijf."},
        RegelGeval{"bar_cuts_the_note", "a\r\nKom je?|vraagteken\r\n", 2, "Kom je?", "vraagteken"},
        RegelGeval{"only_the_first_bar_counts", "Ja|nee|misschien\r\n", 1, "Ja", "nee|misschien"},
        RegelGeval{"blanks_before_the_bar_stay", "  Hallo. |noot\r\n", 1, "  Hallo. ", "noot"},
        RegelGeval{"blanks_at_the_end_stay", "Hallo.  \r\n", 1, "Hallo.  "},
        RegelGeval{"line_feed_alone_ends_a_line", "Een.\nTwee.\nDrie.\n", 3, "Drie."},
        RegelGeval{"carriage_return_alone_ends_a_line", "Een.\rTwee.\r", 2, "Twee."},
        RegelGeval{"mixed_line_ends", "Een.\r\nTwee.\nDrie.\rVier.\r\n", 4, "Vier."},
        RegelGeval{"windows_1252_becomes_utf8", "Ide\xEBn kosten \x80 1.\r\n", 1, "Ideën kosten € 1."},
        RegelGeval{"file_saved_as_utf8_is_read_as_utf8", "Een.\r\nIde\xC3\xABn kosten \xE2\x82\xAC 1.\r\n", 2,
                   "Ideën kosten € 1."},
        RegelGeval{"utf8_byte_order_mark_is_not_part_of_the_sentence", "\xEF\xBB\xBF\x45\x65n.\r\nTwee.\r\n", 1,
                   "Een."},
        RegelGeval{"a_bad_line_elsewhere_does_not_matter", "Een.\r\nT\x81wee.\r\n", 1, "Een."},
        RegelGeval{"sentence_of_250_characters", kZin250.c_str(), 1, kZin250.c_str()},
        RegelGeval{"250_letters_with_trema_in_utf8_count_as_characters", kTrema250.c_str(), 1, kTrema250.c_str()},
        RegelGeval{"a_long_note_does_not_count", kLangeNoot.c_str(), 1, "Kort.", kLangeNoot.c_str() + 6}),
    [](const auto& rij) { return std::string(rij.param.naam); });

// A line that no child could ever type back is reported like a missing one.
struct OnleesbareRegel {
    const char* naam;
    std::string bestand;
    int regel;
    ZinUitkomst::Soort soort;
};

class ZinnenOnleesbaar : public ZinnenTest, public testing::WithParamInterface<OnleesbareRegel> {};

TEST_P(ZinnenOnleesbaar, ALineThatCannotBeShownOrTypedIsReported) {
    map.schrijf("Data/zinnen2.txt", GetParam().bestand);
    EXPECT_EQ(trek(GetParam().regel).soort, GetParam().soort);
}

constexpr auto kOnleesbaar = ZinUitkomst::Soort::OnleesbareRegel;

// A string with a NUL needs its length given, or it would end at that byte. The note may be of any
// length but must be readable too, as the NUL in it shows. After a byte order mark there is no
// falling back to Windows-1252: EB 65 would be "ëe" there, but here it makes the line unreadable.
// The sentence of 251 characters is refused by one, without counting its note.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, ZinnenOnleesbaar,
    testing::Values(OnleesbareRegel{"nul_byte", std::string("Een.\r\nT\0wee.\r\n", 13), 2, kOnleesbaar},
                    OnleesbareRegel{"nul_byte_in_the_note", std::string("Twee.|no\0ot\r\n", 14), 1, kOnleesbaar},
                    OnleesbareRegel{"undefined_byte_81", "Ee\x81n.\r\n", 1, kOnleesbaar},
                    OnleesbareRegel{"undefined_byte_8d", "Ee\x8Dn.\r\n", 1, kOnleesbaar},
                    OnleesbareRegel{"undefined_byte_8f", "Ee\x8Fn.\r\n", 1, kOnleesbaar},
                    OnleesbareRegel{"undefined_byte_90", "Ee\x90n.\r\n", 1, kOnleesbaar},
                    OnleesbareRegel{"undefined_byte_9d", "Ee\x9Dn.\r\n", 1, kOnleesbaar},
                    OnleesbareRegel{"control_character_in_a_utf8_file", "Ide\xC3\xABn\xC2\x81.\r\n", 1, kOnleesbaar},
                    OnleesbareRegel{"broken_utf8_after_a_byte_order_mark", "\xEF\xBB\xBF\x45\x65n.\r\nTw\xEB\x65.\r\n",
                                    2, kOnleesbaar},
                    OnleesbareRegel{"sentence_of_251_characters", std::string(250, 'a') + ".|noot\r\n", 1,
                                    ZinUitkomst::Soort::TeLangeRegel},
                    OnleesbareRegel{"sentence_of_60000_characters", std::string(60000, 'a') + "\r\n", 1,
                                    ZinUitkomst::Soort::TeLangeRegel}),
    [](const auto& rij) { return std::string(rij.param.naam); });

// The steps share one folder and build on each other: the directory has to be removed before a
// file of that name can be written. An empty file has no first line at all, so it gives
// TeWeinigRegels, whereas a blank line that does exist gives LegeRegel.
TEST_F(ZinnenTest, ReportsWhyNoSentenceCouldBeRead) {
    EXPECT_EQ(trek(1).soort, ZinUitkomst::Soort::BestandOntbreekt);

    std::filesystem::create_directories(map.pad() / "Data" / "zinnen2.txt");
    EXPECT_EQ(trek(1).soort, ZinUitkomst::Soort::BestandOnleesbaar) << "a folder is not a sentence file";
    std::filesystem::remove(map.pad() / "Data" / "zinnen2.txt");

    map.schrijf("Data/zinnen2.txt", "Een.\r\nTwee.\r\n");
    EXPECT_EQ(trek(3).soort, ZinUitkomst::Soort::TeWeinigRegels);

    map.schrijf("Data/zinnen2.txt", "Een.\r\n\r\nDrie.\r\n");
    EXPECT_EQ(trek(2).soort, ZinUitkomst::Soort::LegeRegel);
    map.schrijf("Data/zinnen2.txt", "|noot\r\n");
    EXPECT_EQ(trek(1).soort, ZinUitkomst::Soort::LegeRegel) << "a line that begins with a bar holds no sentence";

    map.schrijf("Data/zinnen2.txt", "");
    EXPECT_EQ(trek(1).soort, ZinUitkomst::Soort::TeWeinigRegels);
}
