// The progress file: counting exercises per child and rule, its layout, names that do not fit the
// layout, damaged, too large and unreadable files, and the limit on children (what every kept file
// shares is tested in bewaren_test.cpp).
#include "core/Voortgang.h"
#include "core/Spelernaam.h"

#include "TijdelijkeMap.h"

#include <gtest/gtest.h>

using namespace tuinzin;
using namespace tuinzin::test;

namespace {

using R = Regel;
using Regels = std::vector<Regel>;

// GoogleTest builds a new fixture for each test, so no test sees the progress file of another.
// Tests put bytes in place with zetBestand, read them through gelezen, and compare what was
// written through bestand.
class VoortgangTest : public testing::Test {
protected:
    std::filesystem::path pad() const { return Voortgang::bestandIn(map.pad() / "Data"); }
    // Returns the object that did the reading, because schrijf depends on how that reading went:
    // after a damaged file it first keeps a copy. The check is EXPECT and not ASSERT, since a
    // fatal assertion cannot be used in a function that returns a value.
    Voortgang gelezen(VoortgangGelezen::Soort verwacht = VoortgangGelezen::Soort::Gelezen) const {
        Voortgang v(pad());
        EXPECT_EQ(v.lees().soort, verwacht);
        return v;
    }
    // The path is spelled out here and in bestand instead of taken from bestandIn, so a change of
    // the file's name or folder makes these tests fail.
    void zetBestand(const std::string& inhoud) const { map.schrijf("Data/voortgang.dat", inhoud); }
    std::string bestand() const { return map.lees("Data/voortgang.dat"); }

    TijdelijkeMap map;
};

// A plain pointer, so it can only be joined to a std::string; that is why some rows below wrap
// their first literal in one.
constexpr const char* kKop = "TUINZIN VOORTGANG 1\r\n";

}  // namespace

TEST_F(VoortgangTest, CountsEveryExerciseAsAFirstTryPerRule) {
    Voortgang v(pad());
    v.registreer("Noor", Regels{R::HoofdletterBegin, R::Punt}, {}, 100);
    // The comma rule is both in the sentence and missed, so it counts once as practised and not as
    // right, which gives {1, 0, 200, "0"} below. The two other rules count as right.
    v.registreer("Noor", Regels{R::HoofdletterBegin, R::KommaOpsomming, R::Punt}, Regels{R::KommaOpsomming}, 200);
    // A missed rule counts as practised even when the caller left it out of the sentence's rules,
    // and a rule named twice counts once.
    v.registreer("Noor", Regels{R::HoofdletterBegin, R::HoofdletterBegin}, Regels{R::Vraagteken, R::Vraagteken}, 300);

    const KindVoortgang* noor = v.kind("Noor");
    ASSERT_NE(noor, nullptr);
    // The fields are times practised, times right, the time of the last exercise and the recent
    // results with the oldest first.
    EXPECT_EQ(*noor->regel(R::HoofdletterBegin), (RegelVoortgang{3, 3, 300, "111"}));
    EXPECT_EQ(*noor->regel(R::Punt), (RegelVoortgang{2, 2, 200, "11"}));
    EXPECT_EQ(*noor->regel(R::KommaOpsomming), (RegelVoortgang{1, 0, 200, "0"}));
    EXPECT_EQ(*noor->regel(R::Vraagteken), (RegelVoortgang{1, 0, 300, "0"}));
    EXPECT_EQ(noor->regel(R::Uitroepteken), nullptr);
    // The child's own time is the newest of its rules: the full stop stayed at 200, but the last
    // exercise was at 300.
    EXPECT_EQ(noor->laatst(), 300);
    EXPECT_EQ(v.kind("Daan"), nullptr);
}

TEST_F(VoortgangTest, HowSureLooksAtTheLastTwentyTriesOnly) {
    Voortgang v(pad());
    // Ten misses followed by fifteen right answers make 25 tries, five more than the recent
    // results hold. The five oldest misses drop out, leaving five zeros and fifteen ones.
    for (int i = 0; i < 10; ++i) v.registreer("Noor", Regels{R::Punt}, Regels{R::Punt}, i);
    for (int i = 10; i < 25; ++i) v.registreer("Noor", Regels{R::Punt}, {}, i);
    const RegelVoortgang& punt = *v.kind("Noor")->regel(R::Punt);
    EXPECT_EQ(punt.geoefend, 25);
    EXPECT_EQ(punt.goed, 15);
    EXPECT_EQ(punt.recent.tekst(), "00000111111111111111");
    EXPECT_EQ(punt.recentGoed(), 15);
    // 15 right of the 20 kept gives 0.75; the totals would give 15 of 25, or 0.6. Without tries
    // the result is 0 and not a division by zero.
    EXPECT_DOUBLE_EQ(punt.zekerheid(), 0.75);
    EXPECT_DOUBLE_EQ(RegelVoortgang{}.zekerheid(), 0.0);
}

TEST_F(VoortgangTest, WritesTheDocumentedLayoutAndReadsItBack) {
    Voortgang v(pad());
    v.registreer("Noor", Regels{R::HoofdletterBegin, R::Punt}, {}, 1718000000);
    // Zoë comes between two exercises of Noor, to show that children stay in the order in which
    // they first came and do not move when they practise again.
    v.registreer("Zoë", Regels{R::HoofdletterBegin, R::KommaOpsomming}, Regels{R::KommaOpsomming}, 1718000420);
    v.registreer("Noor", Regels{R::HoofdletterBegin, R::Punt}, Regels{R::Punt}, 1718000500);
    v.registreer("Daan", {}, {}, 1718000600);  // nothing practised: no child
    ASSERT_TRUE(v.schrijf());

    // The ë is the single byte EB in the file, while names in memory are UTF-8. Each rule line
    // belongs to the child line above it and holds practised, right, last time and recent results.
    EXPECT_EQ(bestand(), std::string(kKop) +
                             "kind \"Noor\"\r\n"
                             "regel hoofdletter-begin 2 2 1718000500 11\r\n"
                             "regel punt 2 1 1718000500 10\r\n"
                             "kind \"Zo\xEB\"\r\n"
                             "regel hoofdletter-begin 1 1 1718000420 1\r\n"
                             "regel komma-opsomming 1 0 1718000420 0\r\n");
    const Voortgang terug = gelezen();
    EXPECT_EQ(terug.kinderen(), v.kinderen());
    // Writing what was read must give the same bytes, otherwise the file would change a little
    // with each exercise.
    EXPECT_EQ(terug.bestandsInhoud(), bestand());
}

TEST_F(VoortgangTest, RecordsAfterACheckInOneCallAndMakesTheFolder) {
    for (int i = 0; i < 3; ++i) {
        // Each round reads the file, adds one exercise and writes it again, so the counts can only
        // add up through the disk. The second round misses the full stop, which gives 3 practised,
        // 2 right and "101" at the end. A missing file on the first round is a normal start and
        // leaves nothing to keep aside.
        const auto uitkomst = bewaarOefening(pad(), "Noor", Regels{R::Punt}, i == 1 ? Regels{R::Punt} : Regels{}, i);
        EXPECT_EQ(uitkomst.gelezen.soort,
                  i == 0 ? VoortgangGelezen::Soort::Ontbreekt : VoortgangGelezen::Soort::Gelezen);
        EXPECT_TRUE(uitkomst.bewaard);
        EXPECT_FALSE(uitkomst.bewaard.reservekopie);
    }
    EXPECT_EQ(*gelezen().kind("Noor")->regel(R::Punt), (RegelVoortgang{3, 2, 2, "101"}));
}

struct NaamGeval {
    const char* naam;
    std::string getypt;
    std::string bewaard;  // UTF-8, as the file keeps it
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// beside the one from VoortgangTest.
class VoortgangNamen : public VoortgangTest, public testing::WithParamInterface<NaamGeval> {};

TEST_P(VoortgangNamen, KeepsEveryNameOnOneLineAndFindsTheChildAgain) {
    Voortgang v(pad());
    v.registreer(GetParam().getypt, Regels{R::Punt}, {}, 5);
    // A second child after the tested one shows that the odd name does not disturb the lines that
    // follow, and leaves the tested child at index 0.
    v.registreer("Daan", Regels{R::Punt}, {}, 6);
    ASSERT_TRUE(v.schrijf());

    const Voortgang terug = gelezen();
    ASSERT_EQ(terug.kinderen().size(), 2u);
    EXPECT_EQ(terug.kinderen()[0].naam, GetParam().bewaard);
    // Looking up uses the name as typed, not as kept, so kind has to adapt it in the same way as
    // registreer. Otherwise a child named No"or would start again at each exercise.
    EXPECT_NE(terug.kind(GetParam().getypt), nullptr) << "the same name finds the same child";
    const std::string inhoud = bestand();
    EXPECT_EQ(terug.bestandsInhoud(), inhoud);
    // The header, two child lines and two rule lines make five line feeds. A line break left in a
    // name would add to them.
    EXPECT_EQ(std::count(inhoud.begin(), inhoud.end(), '\n'), 5) << "no line was broken";
}

// Each control character becomes a blank of its own, so CR LF turns into two. The limit counts
// characters and not bytes: 63 times e plus one ë is 64 characters but 65 bytes in UTF-8, and the
// second ë is dropped whole. The literal with \x01 is split because the c after it would be read
// as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, VoortgangNamen,
    testing::Values(NaamGeval{"plain", "Noor", "Noor"}, NaamGeval{"empty_is_vriendje", "", "vriendje"},
                    NaamGeval{"nothing_left_is_vriendje", "\u044C", "vriendje"},
                    NaamGeval{"double_quote_becomes_apostrophe", "No\"or", "No'or"},
                    NaamGeval{"line_breaks_become_blanks", "No\r\nor\rx\n", "No  or x "},
                    NaamGeval{"tab_and_other_controls_become_blanks",
                              "a\tb\x01"
                              "c\x7F",
                              "a b c "},
                    NaamGeval{"windows_1252_letters_stay", "Zoë Ångström €", "Zoë Ångström €"},
                    NaamGeval{"other_scripts_get_a_fallback", "Иван 李", "Ivan ?"},
                    NaamGeval{"keyword_inside_the_name", "kind \"x\"", "kind 'x'"},
                    NaamGeval{"long_names_are_cut_to_64_characters", std::string(70, 'e') + "ë",
                              std::string(kMaxNaam, 'e')},
                    NaamGeval{"cut_never_splits_a_letter", std::string(63, 'e') + "ëë", std::string(63, 'e') + "ë"}),
    [](const auto& rij) { return std::string(rij.param.naam); });

// inhoud is the whole file as raw bytes. overgenomen leaves out the header, which the test puts in
// front itself.
struct SchadeGeval {
    const char* naam;
    std::string inhoud;
    std::string overgenomen;  // the lines that are taken over, as they are written again
};

class VoortgangSchade : public VoortgangTest, public testing::WithParamInterface<SchadeGeval> {};

TEST_P(VoortgangSchade, KeepsADamagedFileAsideAndTakesOverWhatReads) {
    zetBestand(GetParam().inhoud);
    Voortgang v = gelezen(VoortgangGelezen::Soort::Beschadigd);
    // The header is written even when nothing could be taken over, so an empty file comes back as
    // just that line.
    EXPECT_EQ(v.bestandsInhoud(), kKop + GetParam().overgenomen);

    v.registreer("Noor", Regels{R::Punt}, {}, 50);
    // The copy is made on writing, not on reading. Its name has to come back in the result, and
    // the new file must then read without complaint.
    const VoortgangBewaard bewaard = v.schrijf();
    ASSERT_TRUE(bewaard);
    ASSERT_TRUE(bewaard.reservekopie);
    EXPECT_EQ(bewaard.reservekopie->filename(), "voortgang.dat.bak");
    EXPECT_EQ(map.lees("Data/voortgang.dat.bak"), GetParam().inhoud) << "the damaged file is kept byte for byte";
    gelezen(VoortgangGelezen::Soort::Gelezen);

    // A file damaged once more is kept beside the first copy, never over it.
    zetBestand(GetParam().inhoud);
    Voortgang weer = gelezen(VoortgangGelezen::Soort::Beschadigd);
    // Nothing was registered this time, yet the damaged file is still kept aside before it is
    // replaced. The name .bak is taken, so the next copy gets .bak2.
    EXPECT_EQ(weer.schrijf().reservekopie->filename(), "voortgang.dat.bak2");
    EXPECT_EQ(map.lees("Data/voortgang.dat.bak"), GetParam().inhoud);
}

// Both blocks are complete and valid, so a row can put one before or after the damage and expect
// it back unchanged.
const std::string kNoor = "kind \"Noor\"\r\nregel punt 2 1 9 10\r\n";
const std::string kDaan = "kind \"Daan\"\r\nregel punt 1 1 9 1\r\n";

// Without the right first line nothing is taken over, however good the rest is. After that the
// damage stays local: a bad rule line is dropped alone, but a bad child line or nonsense also
// drops the rule lines after it until the next good child line, so that no child gets another's
// results. Of a double rule or child the first one stands. The number of recent results has to fit
// the count: 3 tries with only "10" is refused.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, VoortgangSchade,
    testing::Values(
        SchadeGeval{"empty_file", "", ""}, SchadeGeval{"no_header", kNoor, ""},
        SchadeGeval{"later_version", "TUINZIN VOORTGANG 2\r\n" + kNoor, ""},
        SchadeGeval{"top_10_file_in_its_place", "\"Noor\",12,3\r\n\"\",0,0\r\n", ""},
        SchadeGeval{"random_bytes", std::string("\x00\xFF\x13TUINZIN\r\n", 12), ""},
        SchadeGeval{"a_line_of_nonsense", kKop + kNoor + "hallo\r\n" + kDaan, kNoor + kDaan},
        SchadeGeval{"rule_before_any_child", kKop + std::string("regel punt 1 1 9 1\r\n") + kNoor, kNoor},
        SchadeGeval{"rules_after_a_broken_child_line_belong_to_nobody",
                    kKop + kNoor + "kind \"Daan\r\nregel vraagteken 1 1 9 1\r\n", kNoor},
        SchadeGeval{"rules_after_nonsense_belong_to_nobody", kKop + kNoor + "hallo\r\nregel vraagteken 1 1 9 1\r\n",
                    kNoor},
        SchadeGeval{"unknown_rule", kKop + kNoor + "regel puntkommaatje 1 1 9 1\r\n", kNoor},
        SchadeGeval{"right_more_often_than_practised", kKop + kNoor + "regel vraagteken 1 2 9 1\r\n", kNoor},
        SchadeGeval{"negative_count", kKop + kNoor + "regel vraagteken -1 0 9 \r\n", kNoor},
        SchadeGeval{"recent_results_too_short", kKop + kNoor + "regel vraagteken 3 1 9 10\r\n", kNoor},
        SchadeGeval{"recent_results_not_digits", kKop + kNoor + "regel vraagteken 2 1 9 1x\r\n", kNoor},
        SchadeGeval{"number_too_large", kKop + kNoor + "regel vraagteken 99999999999999999999 1 9 1\r\n", kNoor},
        SchadeGeval{"field_missing", kKop + kNoor + "regel vraagteken 1 1 1\r\n", kNoor},
        SchadeGeval{"double_blank", kKop + kNoor + "regel vraagteken  1 1 9 1\r\n", kNoor},
        SchadeGeval{"rule_twice", kKop + kNoor + "regel punt 1 1 9 1\r\n", kNoor},
        SchadeGeval{"child_twice", kKop + kNoor + "kind \"Noor\"\r\nregel vraagteken 1 1 9 1\r\n", kNoor},
        SchadeGeval{"cut_off_in_the_middle_of_a_line", kKop + kNoor + "regel vraagteken 4 3 9", kNoor}),
    [](const auto& rij) { return std::string(rij.param.naam); });

TEST_F(VoortgangTest, ReadsBlankLinesABomAndOtherLineEndsWithoutComplaint) {
    // Line feeds alone, a carriage return alone and CR LF are mixed here on purpose, with blank
    // lines between them. The result must be Gelezen: a file that was only saved by another editor
    // does not count as damaged.
    zetBestand("\xEF\xBB\xBFTUINZIN VOORTGANG 1\n\nkind \"Noor\"\rregel punt 2 1 9 10\n\r\n");
    const Voortgang v = gelezen(VoortgangGelezen::Soort::Gelezen);
    ASSERT_NE(v.kind("Noor"), nullptr);
    EXPECT_EQ(*v.kind("Noor")->regel(R::Punt), (RegelVoortgang{2, 1, 9, "10"}));
}

TEST_F(VoortgangTest, ATooLargeFileIsKeptAsideWholeAndTheChildrenAtItsStartGoOn) {
    std::string groot = kKop + kNoor;
    // The filler starts after Noor's lines and takes the file ten bytes past the limit. The kind
    // reported is TeGroot, although the filler is nonsense as well.
    groot.resize(Voortgang::kMaxBestand + 10, '#');
    zetBestand(groot);
    Voortgang v = gelezen(VoortgangGelezen::Soort::TeGroot);
    ASSERT_NE(v.kind("Noor"), nullptr);
    v.registreer("Daan", Regels{R::Punt}, {}, 1);
    const VoortgangBewaard bewaard = v.schrijf();
    ASSERT_TRUE(bewaard.reservekopie);
    EXPECT_TRUE(bewaard.teGroot);
    // The copy must have the full size, also the part past the limit that was not taken over.
    EXPECT_EQ(std::filesystem::file_size(*bewaard.reservekopie), groot.size());
    EXPECT_EQ(gelezen().kinderen().size(), 2u);
}

TEST_F(VoortgangTest, NeverWritesOverAFileItCannotRead) {
    // The path exists but cannot be opened as a file. That differs from a missing file, where
    // writing is allowed.
    std::filesystem::create_directories(pad());  // a folder where the file should be
    Voortgang v(pad());
    EXPECT_EQ(v.lees().soort, VoortgangGelezen::Soort::Onleesbaar);
    v.registreer("Noor", Regels{R::Punt}, {}, 1);
    // Writing after Onleesbaar must fail, because the children in the file are not in memory and
    // would be lost. The one-call form below has to report both the failed reading and the failed
    // saving.
    EXPECT_FALSE(v.schrijf());
    EXPECT_TRUE(std::filesystem::is_directory(pad()));

    const auto uitkomst = bewaarOefening(pad(), "Noor", Regels{R::Punt}, {}, 2);
    EXPECT_EQ(uitkomst.gelezen.soort, VoortgangGelezen::Soort::Onleesbaar);
    EXPECT_FALSE(uitkomst.bewaard);
}

TEST_F(VoortgangTest, PastTheLimitTheChildWhoPractisedLongestAgoLeaves) {
    Voortgang v(pad());
    // Fills the list exactly to the limit. Order in the list and order in time differ, so dropping
    // simply the first child would be noticed: that is Kind 0, who has to stay.
    for (int i = 0; i < Voortgang::kMaxKinderen; ++i) {
        // Kind 7 practised first; kind 0 comes back later, so it is not the oldest any more.
        v.registreer("Kind " + std::to_string(i), Regels{R::Punt}, {}, i == 7 ? 5 : 1000 + i);
    }
    v.registreer("Kind 0", Regels{R::Vraagteken}, {}, 9000);
    // This is one child too many. Kind 7 with time 5 is the oldest and leaves; after that Kind 1
    // with time 1001 is the oldest, since Kind 0 moved to 9000.
    v.registreer("Nieuw", Regels{R::Punt}, {}, 9001);
    EXPECT_EQ(v.kinderen().size(), static_cast<std::size_t>(Voortgang::kMaxKinderen));
    EXPECT_EQ(v.kind("Kind 7"), nullptr);
    EXPECT_NE(v.kind("Kind 0"), nullptr);

    // The child who just practised stays even when the clock was set back.
    v.registreer("Klok achteruit", Regels{R::Punt}, {}, 1);
    // With time 1 this child is older than all the others, so the choice of who leaves has to pass
    // over the one just registered.
    EXPECT_NE(v.kind("Klok achteruit"), nullptr);
    EXPECT_EQ(v.kind("Kind 1"), nullptr) << "the oldest of the others left";
    EXPECT_EQ(v.kinderen().size(), static_cast<std::size_t>(Voortgang::kMaxKinderen));

    // A file with more children than the limit (written by hand) is cut to the newest on reading.
    std::string inhoud = kKop;
    // Two children too many with rising times, so exactly K0 and K1 have to go. The lines
    // themselves are all valid, which is why the kind is TeVeel and not Beschadigd.
    for (int i = 0; i < Voortgang::kMaxKinderen + 2; ++i) {
        inhoud += "kind \"K" + std::to_string(i) + "\"\r\nregel punt 1 1 " + std::to_string(10 + i) + " 1\r\n";
    }
    zetBestand(inhoud);
    Voortgang gelezenBestand = gelezen(VoortgangGelezen::Soort::TeVeel);
    EXPECT_EQ(gelezenBestand.kinderen().size(), static_cast<std::size_t>(Voortgang::kMaxKinderen));
    EXPECT_EQ(gelezenBestand.kind("K0"), nullptr);
    EXPECT_EQ(gelezenBestand.kind("K1"), nullptr);
    EXPECT_NE(gelezenBestand.kind("K2"), nullptr);
    // The children who left are not lost: the file that held them is kept aside.
    const VoortgangBewaard bewaard = gelezenBestand.schrijf();
    ASSERT_TRUE(bewaard.reservekopie);
    EXPECT_EQ(map.lees("Data/voortgang.dat.bak"), inhoud);
}

TEST_F(VoortgangTest, AFileWithTensOfThousandsOfChildrenKeepsTheNewestInTheirOrder) {
    std::string inhoud = kKop;
    const int aantal = 40000;  // about 2 MB: cut one at a time, it would take minutes
    // The even children get time 0. The odd ones get a time that rises by one per thousand
    // children, so the highest, 1039, belongs to the 500 odd numbers from 39001 to 39999.
    for (int i = 0; i < aantal; ++i) {
        // Every second child practised late; of those the last 500 in the file are the newest.
        const int tijd = i % 2 ? 1000 + i / 1000 : 0;
        inhoud += "kind \"K" + std::to_string(i) + "\"\r\nregel punt 1 1 " + std::to_string(tijd) + " 1\r\n";
    }
    zetBestand(inhoud);
    const Voortgang v = gelezen(VoortgangGelezen::Soort::TeVeel);
    ASSERT_EQ(v.kinderen().size(), static_cast<std::size_t>(Voortgang::kMaxKinderen));
    // With a limit of 500 this is 40000 - 1000 + 1, so K39001. The first and the last name
    // together show that the children who stay keep their order from the file.
    EXPECT_EQ(v.kinderen().front().naam, "K" + std::to_string(aantal - 2 * Voortgang::kMaxKinderen + 1));
    EXPECT_EQ(v.kinderen().back().naam, "K" + std::to_string(aantal - 1));
}

struct NiveauGeval {
    const char* naam;
    std::string recent;
    Zekerheidsniveau niveau;
};

class Zekerheidsniveaus : public testing::TestWithParam<NiveauGeval> {};

TEST_P(Zekerheidsniveaus, FollowTheShareRightOverTheLastTries) {
    const std::string& recent = GetParam().recent;
    const auto goed = std::count(recent.begin(), recent.end(), '1');
    // The totals are made to disagree with the recent results, so a level taken from them would be
    // wrong: all_right has 30 right of 50 in total, yet has to be Goed for its last 20.
    const RegelVoortgang v{static_cast<std::int64_t>(recent.size()) + 30, goed + 10, 1, recent};
    EXPECT_EQ(zekerheidsniveau(&v), GetParam().niveau);
}

// The rows lie close to the limits. 16 of 20 is 0.8 and Goed, 15 of 20 is 0.75 and Bijna; 5 of 10
// is still Bijna, 5 of 12 is LetOp. From three tries on the share decides.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, Zekerheidsniveaus,
    testing::Values(NiveauGeval{"all_right", std::string(20, '1'), Zekerheidsniveau::Goed},
                    NiveauGeval{"sixteen_of_twenty", "0000" + std::string(16, '1'), Zekerheidsniveau::Goed},
                    NiveauGeval{"fifteen_of_twenty", "00000" + std::string(15, '1'), Zekerheidsniveau::Bijna},
                    NiveauGeval{"half", "0101010101", Zekerheidsniveau::Bijna},
                    NiveauGeval{"just_under_half", "010101010100", Zekerheidsniveau::LetOp},
                    // Praise needs enough tries: one or two say nothing yet, either way.
                    NiveauGeval{"one_try_right", "1", Zekerheidsniveau::TeWeinig},
                    NiveauGeval{"one_try_wrong", "0", Zekerheidsniveau::TeWeinig},
                    NiveauGeval{"two_tries_right", "11", Zekerheidsniveau::TeWeinig},
                    NiveauGeval{"three_tries_right", "111", Zekerheidsniveau::Goed},
                    NiveauGeval{"two_of_three", "101", Zekerheidsniveau::Bijna},
                    NiveauGeval{"one_of_three", "001", Zekerheidsniveau::LetOp}),
    [](const auto& rij) { return std::string(rij.param.naam); });

TEST(Zekerheidsniveau, IsNotPractisedWithoutTries) {
    // A null pointer is what regel returns for a rule the child never practised, so its result can
    // be passed on without a check. Zero tries has to give the same level, not TeWeinig.
    EXPECT_EQ(zekerheidsniveau(nullptr), Zekerheidsniveau::NietGeoefend);
    const RegelVoortgang leeg;
    EXPECT_EQ(zekerheidsniveau(&leeg), Zekerheidsniveau::NietGeoefend);
}
