// Carrying results between devices: the file's round trip, merges that never lose a try and never
// count one twice (played out as short scripts on three devices), files that are refused whole, and
// the top 10 of every device together.
#include "core/Uitwisseling.h"

#include "core/Teksten.h"

#include "TijdelijkeMap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>

using namespace tuinzin;
using namespace tuinzin::test;

namespace {

using Soort = Importuitkomst::Soort;

// Three devices, each a data folder with a fixed id: the teacher's A, and B and C.
class Apparaten {
public:
    // A device makes "apparaat-B" the first time and "apparaat-B2", "apparaat-B3", ... after it.
    struct Apparaat {
        TijdelijkeMap map;
        std::string id;
        // Every call of uitwisseling() makes a new object, so the count of ids made lives outside
        // it and is shared through the pointer. Without that, each new object would start at the
        // first id again and a device could never get "apparaat-A2" after "apparaat-A".
        std::shared_ptr<int> gemaakt = std::make_shared<int>(0);
        // The object is built anew over the same folder for each step, as if the program were
        // started again. What one step leaves for the next therefore has to come from the files in
        // the folder. The lambda copies the pointer, not the number, which is also why this const
        // method can still raise the count.
        Uitwisseling uitwisseling() const {
            return Uitwisseling(map.pad(), [id = id, gemaakt = gemaakt] {
                return ++*gemaakt == 1 ? id : id + std::to_string(*gemaakt);
            });
        }
    };

    // A device comes into being the first time its name is used, so a script may bring in "D"
    // halfway without announcing it. The devices sit behind pointers in a map, so a reference to
    // one stays valid when another is added.
    Apparaat& operator[](const std::string& naam) {
        auto& a = apparaten_[naam];
        if (!a) {
            a = std::make_unique<Apparaat>();
            a->id = "apparaat-" + naam;
        }
        return *a;
    }

    // A sentence that practises the start capital and the full stop, the full stop right or wrong.
    void oefen(const std::string& apparaat, const std::string& kind, bool goed) {
        // The start capital is practised in every sentence and is never in the list of mistakes,
        // so its tries count the sentences made. The full stop is practised too and is the one
        // rule that can go wrong. overzicht() relies on this split.
        const Regel geoefend[] = {Regel::HoofdletterBegin, Regel::Punt};
        const Regel gemist[] = {Regel::Punt};
        // The clock goes up before each try and is shared by all devices, so no two tries carry
        // the same time and the order of the steps in a script is the order in time. The merge
        // looks at these times to decide whose last results are the newest.
        bewaarOefening(Voortgang::bestandIn((*this)[apparaat].map.pad()), kind, geoefend,
                       goed ? std::span<const Regel>{} : std::span<const Regel>(gemist), ++klok_);
    }

private:
    std::map<std::string, std::unique_ptr<Apparaat>> apparaten_;
    std::int64_t klok_ = 1'766'000'000;
};

// Turns the last word of a "leest" step into the outcome expected. A word that is not in the table
// makes at() throw, so a misspelt script fails instead of passing unnoticed.
Soort soortVan(const std::string& woord) {
    static const std::map<std::string, Soort> kSoorten = {
        {"toegevoegd", Soort::Toegevoegd},   {"niets", Soort::NietsNieuws},      {"eigen", Soort::EigenBestand},
        {"beschadigd", Soort::Beschadigd},   {"versie", Soort::OnbekendeVersie}, {"groot", Soort::TeGroot},
        {"nietbewaard", Soort::NietBewaard},
    };
    return kSoorten.at(woord);
}

// The overview of a device in short: "Noor 3/2" per child, the sentences made and the full stops
// right, in the overview's order.
std::string overzicht(const Uitwisseling& u) {
    std::string uit;
    for (const KindVoortgang& k : u.kinderen()) {
        // A child without a record for a rule gives a null pointer here, which is shown as 0
        // below.
        const RegelVoortgang* begin = k.regel(Regel::HoofdletterBegin);
        const RegelVoortgang* punt = k.regel(Regel::Punt);
        if (!uit.empty()) uit += ", ";
        // The first number is the tries of the start capital, the second the right ones of the
        // full stop. After "oefent Noor goed" and "oefent Noor fout" the capital has 2 tries and
        // the full stop 1 right, which reads "Noor 2/1". A try counted twice raises the first
        // number, a lost one lowers it.
        uit += k.naam + " " + std::to_string(begin ? begin->geoefend : 0) + "/" + std::to_string(punt ? punt->goed : 0);
    }
    return uit;
}

// One played-out story: the steps run from top to bottom, and afterwards the overview of one
// device must match. Checks halfway are steps themselves, with "heet" and "ziet".
struct SamenvoegGeval {
    const char* naam;
    // Steps, one per line: "B oefent Noor goed|fout", "B bewaart b1", "A leest b1 toegevoegd|niets|eigen";
    // "B kopieert A" (B's data folder becomes a copy of A's, as a disk image copies it), "B wist
    // voortgang.dat" (a file of B's folder deleted), "B beschadigt voortgang.dat" (one that no longer
    // reads), "B heet apparaat-B" (B's id), "B ziet Noor 1/1" (B's overview).
    const char* stappen;
    const char* apparaat;  // whose overview is checked
    const char* verwacht;
};

class Samenvoegen : public testing::TestWithParam<SamenvoegGeval> {};

}  // namespace

// Plays the script line by line, each line being a device, a verb and up to two more words. The
// exported files are held as text under the name the script gives them, so a file can be read by
// several devices, twice, or long after its maker has practised on. That is what makes older and
// newer files of one device meet in any order.
TEST_P(Samenvoegen, NeverLosesATryAndNeverCountsOneTwice) {
    Apparaten apparaten;
    std::map<std::string, std::string> bestanden;
    std::istringstream stappen(GetParam().stappen);
    for (std::string regel; std::getline(stappen, regel);) {
        std::istringstream stap(regel);
        std::string apparaat, werkwoord, wat, hoe;
        stap >> apparaat >> werkwoord >> wat >> hoe;
        // The raw strings start with a line break, so the first line read holds no words.
        if (apparaat.empty()) continue;
        // Naming a device here also creates it, and the reference stays good when the copy step
        // below brings in another one.
        const auto& map = apparaten[apparaat].map;
        if (werkwoord == "oefent") {
            apparaten.oefen(apparaat, wat, hoe == "goed");
        } else if (werkwoord == "bewaart") {
            const Exportuitkomst uit = apparaten[apparaat].uitwisseling().exporteer();
            ASSERT_TRUE(uit) << regel;
            // The text is a snapshot: what the device practises after this step is not in it. With
            // "b1" saved after one try and "b2" after two, reading b2 first and b1 later must
            // leave two tries.
            bestanden[wat] = uit.inhoud;
        } else if (werkwoord == "kopieert") {
            // The target folder is emptied first, so nothing of the device's earlier life is left
            // to mix with the copied files.
            for (const auto& bestand : std::filesystem::directory_iterator(map.pad())) {
                std::filesystem::remove_all(bestand.path());
            }
            // Only files are copied; the name and the id counter of the test device stay its own.
            // After "B kopieert A" B therefore goes by "apparaat-A", and the first id it has to
            // make itself is "apparaat-B". The scripts read from this whether a device took a new
            // id.
            std::filesystem::copy(apparaten[wat].map.pad(), map.pad(), std::filesystem::copy_options::recursive);
        } else if (werkwoord == "wist") {
            // Removing a file that does not exist returns false, so a script that deletes
            // something that was never written fails at this step.
            ASSERT_TRUE(std::filesystem::remove(map.pad() / wat)) << regel;
        } else if (werkwoord == "beschadigt") {
            // The text has no valid heading, so the file exists but does not read as progress.
            // That is a different case from "wist", where the device simply starts without
            // progress.
            map.schrijf(wat, "kapot\r\n");
        } else if (werkwoord == "heet") {
            EXPECT_EQ(apparaten[apparaat].uitwisseling().apparaatId(), wat) << regel;
        } else if (werkwoord == "ziet") {
            // An overview holds spaces and commas, so the words split off above are not enough.
            // The expected text is the rest of the line after " ziet ", which is 6 characters
            // long.
            EXPECT_EQ(overzicht(apparaten[apparaat].uitwisseling()), regel.substr(regel.find(" ziet ") + 6)) << regel;
        } else {
            // Reading a file is the last verb left, so a misspelt verb stops the test here rather
            // than being taken for an import.
            ASSERT_EQ(werkwoord, "leest") << regel;
            // The outcome is checked at every import, not just the totals at the end: a file that
            // adds nothing must also be reported as such. at() throws if the script reads a file
            // that no step saved.
            EXPECT_EQ(apparaten[apparaat].uitwisseling().importeer(bestanden.at(wat)).soort, soortVan(hoe)) << regel;
        }
    }
    EXPECT_EQ(overzicht(apparaten[GetParam().apparaat].uitwisseling()), GetParam().verwacht);
}

// Two ideas return in many scripts. "A bewaart leeg" comes before "B kopieert A" because the
// export makes the id, so both folders then share it. And a file under the device's own id is its
// own only if its results fit what the device has: with Sanne on B and Noor and Daan in A's file
// they do not, so the file counts and B takes a new id. For plain devices, take the back and
// forth: A has 1 right, B 1 wrong; each reads the other's, both show 2/1, and B's second file
// tells A nothing new.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, Samenvoegen,
    testing::Values(SamenvoegGeval{"the_same_file_twice", R"(
            B oefent Noor goed
            B oefent Noor fout
            B bewaart b
            A leest b toegevoegd
            A leest b niets)",
                                   "A", "Noor 2/1"},
                    SamenvoegGeval{"two_devices_with_different_children", R"(
            B oefent Noor goed
            C oefent Daan fout
            B bewaart b
            C bewaart c
            A leest b toegevoegd
            A leest c toegevoegd)",
                                   "A", "Noor 1/1, Daan 1/0"},
                    SamenvoegGeval{"one_child_on_three_devices_adds_up", R"(
            A oefent Noor goed
            B oefent Noor goed
            C oefent Noor fout
            B bewaart b
            C bewaart c
            A leest c toegevoegd
            A leest b toegevoegd)",
                                   "A", "Noor 3/2"},
                    SamenvoegGeval{"the_device_s_own_file", R"(
            A oefent Noor goed
            A bewaart a
            A leest a eigen)",
                                   "A", "Noor 1/1"},
                    SamenvoegGeval{"a_newer_file_of_a_device_replaces_its_older_one", R"(
            B oefent Noor goed
            B bewaart b1
            B oefent Noor fout
            B oefent Daan goed
            B bewaart b2
            A leest b1 toegevoegd
            A leest b2 toegevoegd
            A leest b1 niets)",
                                   "A", "Noor 2/1, Daan 1/1"},
                    SamenvoegGeval{"an_older_file_after_a_newer_one_changes_nothing", R"(
            B oefent Noor goed
            B bewaart b1
            B oefent Noor goed
            B bewaart b2
            A leest b2 toegevoegd
            A leest b1 niets)",
                                   "A", "Noor 2/2"},
                    SamenvoegGeval{"results_passed_on_by_another_device_count_once", R"(
            B oefent Noor goed
            B bewaart b
            C leest b toegevoegd
            C oefent Daan goed
            C bewaart c
            A leest b toegevoegd
            A leest c toegevoegd)",
                                   "A", "Noor 1/1, Daan 1/1"},
                    SamenvoegGeval{"the_device_s_own_results_coming_back_are_left_out", R"(
            B oefent Noor goed
            B bewaart b
            A leest b toegevoegd
            A bewaart a
            B oefent Noor goed
            B leest a niets)",
                                   "B", "Noor 2/2"},
                    SamenvoegGeval{"results_carried_back_and_forth_between_two_devices", R"(
            A oefent Noor goed
            B oefent Noor fout
            B bewaart b
            A leest b toegevoegd
            A bewaart a
            B leest a toegevoegd
            B bewaart b2
            A leest b2 niets)",
                                   "B", "Noor 2/1"},
                    SamenvoegGeval{"an_older_export_of_the_device_itself_is_still_its_own", R"(
            A oefent Noor goed
            A bewaart a
            A oefent Noor fout
            A leest a eigen
            A heet apparaat-A)",
                                   "A", "Noor 2/1"},
                    SamenvoegGeval{"deleting_the_kept_file_keeps_the_device_s_id", R"(
            B oefent Noor goed
            B bewaart b1
            A leest b1 toegevoegd
            B wist uitwisseling.dat
            B oefent Noor fout
            B bewaart b2
            B heet apparaat-B
            A leest b2 toegevoegd)",
                                   "A", "Noor 2/1"},
                    SamenvoegGeval{"a_folder_from_before_the_id_file_takes_its_id_over", R"(
            B oefent Noor goed
            B bewaart b1
            B wist apparaat.id
            B oefent Noor goed
            B bewaart b2
            B heet apparaat-B
            A leest b1 toegevoegd
            A leest b2 toegevoegd)",
                                   "A", "Noor 2/2"},
                    SamenvoegGeval{"a_copy_with_the_same_id_counts_and_the_reader_takes_a_new_id", R"(
            A bewaart leeg
            B kopieert A
            A oefent Noor goed
            A oefent Daan fout
            B oefent Sanne goed
            A bewaart a
            B leest a toegevoegd
            B heet apparaat-B
            B ziet Sanne 1/1, Noor 1/1, Daan 1/0
            B leest a niets
            A oefent Noor goed
            A bewaart a2
            B leest a2 toegevoegd
            B ziet Sanne 1/1, Noor 2/2, Daan 1/0
            B bewaart b
            A leest b toegevoegd
            A heet apparaat-A2
            A bewaart a3
            C leest a toegevoegd
            C leest b toegevoegd
            C leest a3 toegevoegd
            C ziet Sanne 1/1, Noor 2/2, Daan 1/0)",
                                   "A", "Noor 2/2, Daan 1/0, Sanne 1/1"},
                    SamenvoegGeval{"copies_that_practised_one_child_differently", R"(
            A bewaart leeg
            B kopieert A
            A oefent Noor fout
            B oefent Noor goed
            B oefent Noor fout
            A bewaart a
            B leest a toegevoegd
            B heet apparaat-B)",
                                   "B", "Noor 3/1"},
                    SamenvoegGeval{"an_export_from_before_the_id_changed_is_still_the_device_s_own", R"(
            A bewaart leeg
            B kopieert A
            B oefent Sanne goed
            B bewaart b0
            A oefent Noor goed
            A bewaart a
            B leest a toegevoegd
            B oefent Sanne fout
            B leest b0 eigen)",
                                   "B", "Sanne 2/1, Noor 1/1"},
                    SamenvoegGeval{"a_copy_s_block_passed_on_by_a_third_device_brings_none_of_its_own_back", R"(
            A bewaart leeg
            B kopieert A
            A oefent Noor goed
            B oefent Noor fout
            B oefent Sanne goed
            A bewaart a
            B bewaart b
            C leest a toegevoegd
            C leest b toegevoegd
            C bewaart c
            B leest c toegevoegd
            B heet apparaat-B
            B leest c niets)",
                                   "B", "Noor 2/1, Sanne 1/1"},
                    // Each copy keeps the other's first file under the id they shared; the block of a
                    // copy that declares that id given up takes over what fits it, in either order.
                    SamenvoegGeval{"both_copies_take_a_new_id_when_their_files_cross_and_count_each_other_once", R"(
            A bewaart leeg
            B kopieert A
            A oefent Noor goed
            B oefent Sanne goed
            A bewaart a
            B bewaart b
            A leest b toegevoegd
            B leest a toegevoegd
            A heet apparaat-A2
            B heet apparaat-B
            A oefent Noor goed
            A bewaart a2
            B leest a2 toegevoegd
            B ziet Sanne 1/1, Noor 2/2
            B leest a2 niets
            B oefent Sanne fout
            B bewaart b2
            A leest b2 toegevoegd
            A ziet Noor 2/2, Sanne 2/1
            C leest a2 toegevoegd
            C leest b2 toegevoegd
            C ziet Noor 2/2, Sanne 2/1
            D leest b2 toegevoegd
            D leest a2 niets
            D leest b niets
            D leest a niets
            D ziet Sanne 2/1, Noor 2/2)",
                                   "B", "Sanne 2/1, Noor 2/2"},
                    // The teacher's file mixes both copies under their one id and goes back to both.
                    SamenvoegGeval{"copies_that_read_the_teacher_s_file_of_both_count_every_try_once", R"(
            A bewaart leeg
            B kopieert A
            A oefent Noor goed
            B oefent Sanne goed
            A bewaart a
            B bewaart b
            C leest a toegevoegd
            C leest b toegevoegd
            C bewaart c
            A leest c toegevoegd
            B leest c toegevoegd
            A heet apparaat-A2
            B heet apparaat-B
            A ziet Noor 1/1, Sanne 1/1
            B ziet Sanne 1/1, Noor 1/1
            A oefent Noor goed
            B oefent Sanne fout
            A bewaart a2
            B bewaart b2
            C leest a2 toegevoegd
            C leest b2 toegevoegd
            C ziet Noor 2/2, Sanne 2/1
            C leest c eigen
            D leest b2 toegevoegd
            D leest c niets
            D leest a2 toegevoegd
            D ziet Sanne 2/1, Noor 2/2
            A leest b2 toegevoegd
            B leest a2 toegevoegd
            B ziet Sanne 2/1, Noor 2/2
            C bewaart c2
            A leest c2 niets)",
                                   "A", "Noor 2/2, Sanne 2/1"},
                    // A read B's file and took a new id; B learns of the clash from A's next file only.
                    SamenvoegGeval{"a_copy_that_finds_its_id_given_up_by_the_other_takes_a_new_one_too", R"(
            A bewaart leeg
            B kopieert A
            A oefent Noor goed
            A oefent Noor goed
            B oefent Noor goed
            B oefent Sanne goed
            B bewaart b
            A leest b toegevoegd
            A heet apparaat-A2
            A bewaart a2
            C leest a2 toegevoegd
            B leest a2 toegevoegd
            B heet apparaat-B
            B ziet Noor 3/3, Sanne 1/1
            B bewaart b2
            C leest b2 toegevoegd
            A leest b2 toegevoegd
            A ziet Noor 3/3, Sanne 1/1)",
                                   "C", "Noor 3/3, Sanne 1/1"},
                    SamenvoegGeval{"a_copy_s_file_is_not_read_in_while_the_device_s_own_progress_does_not_read", R"(
            A bewaart leeg
            B kopieert A
            A oefent Noor goed
            A bewaart a
            B oefent Sanne goed
            B bewaart b
            B beschadigt voortgang.dat
            B leest a nietbewaard
            B leest b nietbewaard
            B heet apparaat-A
            B wist voortgang.dat
            B leest a toegevoegd
            B heet apparaat-B)",
                                   "B", "Noor 1/1"},
                    SamenvoegGeval{"the_device_s_own_export_after_a_reset_gives_its_tries_back", R"(
            B oefent Noor goed
            B bewaart b
            B wist voortgang.dat
            B oefent Noor fout
            B leest b toegevoegd
            B heet apparaat-B2
            B leest b niets
            B ziet Noor 2/1
            B bewaart b2
            A leest b toegevoegd
            A leest b2 toegevoegd)",
                                   "A", "Noor 2/1"}),
    [](const auto& rij) { return std::string(rij.param.naam); });

namespace {

// The damage is made from a good file at run time, so a case breaks one thing and the rest stays
// as the program writes it. The function is a plain pointer, so the lambdas in the table may not
// capture anything.
struct SchadeGeval {
    const char* naam;
    // Makes the damaged file out of a good one.
    std::string (*maak)(std::string goed);
    Soort verwacht;
};

class KapotteBestanden : public testing::TestWithParam<SchadeGeval> {};

// Replaces the first occurrence only. If the text looked for is missing, the check fails, because
// otherwise a change in the format would leave the file whole and the case would no longer test
// the damage in its name.
std::string vervang(std::string s, std::string_view wat, std::string_view door) {
    const auto p = s.find(wat);
    EXPECT_NE(p, std::string::npos) << wat;
    if (p != std::string::npos) s.replace(p, wat.size(), door);
    return s;
}

// B's file as version 2, with `was <id>` under B's block.
std::string metWas(const std::string& s, const std::string& id) {
    // The version has to go up as well: under version 1 a "was" line is refused for that reason
    // alone, and the case would say nothing about the id. The id may bring a line end and a second
    // "was" line with it, which is how the case with the same id twice is made.
    return vervang(vervang(s, "UITWISSELING 1", "UITWISSELING 2"), "bron apparaat-B\r\n",
                   "bron apparaat-B\r\nwas " + id + "\r\n");
}

}  // namespace

TEST_P(KapotteBestanden, AreRefusedWholeAndChangeNothing) {
    Apparaten apparaten;
    // Three devices with a different child each, so the overview at the end shows whose results
    // got in. A first takes in C's file, so that there is a kept file with content that a refused
    // import could spoil.
    apparaten.oefen("A", "Daan", true);
    apparaten.oefen("B", "Noor", true);
    apparaten.oefen("C", "Sanne", false);
    ASSERT_EQ(apparaten["A"].uitwisseling().importeer(apparaten["C"].uitwisseling().exporteer().inhoud).soort,
              Soort::Toegevoegd);
    // The kept file is compared byte for byte afterwards, which also catches a rewrite that leaves
    // the totals as they were.
    const std::string bewaard = apparaten["A"].map.lees(Uitwisseling::kBestandsnaam);

    // B's file is good until the case changes it. B has Noor, whom A does not know, so any part
    // that slipped through would show up as a third child.
    const std::string kapot = GetParam().maak(apparaten["B"].uitwisseling().exporteer().inhoud);
    const Importuitkomst uit = apparaten["A"].uitwisseling().importeer(kapot);
    EXPECT_EQ(uit.soort, GetParam().verwacht);
    EXPECT_EQ(uit.titel(), "OEPS ! EEN FOUT !");
    // The message must end by saying that nothing was changed, and the next two checks hold it to
    // that.
    EXPECT_TRUE(uit.tekst().ends_with("Er is niets veranderd.")) << uit.tekst();
    EXPECT_EQ(apparaten["A"].map.lees(Uitwisseling::kBestandsnaam), bewaard);
    EXPECT_EQ(overzicht(apparaten["A"].uitwisseling()), "Daan 1/1, Sanne 1/0");
}

// The cut of 7 bytes takes off exactly "einde" with its CR and LF, so a file with all its records
// but without its last line is still refused. The picture is given with its length, 10, because it
// holds zero bytes at which a plain literal would stop. Adding kMaxBestand line ends passes the
// limit however long the file was; it also puts text after the end, yet the outcome is TeGroot, so
// the size goes before the content.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, KapotteBestanden,
    testing::Values(
        SchadeGeval{"cut_short", [](std::string s) { return s.substr(0, s.size() - 7); }, Soort::Beschadigd},
        SchadeGeval{"cut_in_the_middle_of_a_line", [](std::string s) { return s.substr(0, s.size() / 2); },
                    Soort::Beschadigd},
        SchadeGeval{"a_later_version", [](std::string s) { return vervang(s, "UITWISSELING 1", "UITWISSELING 3"); },
                    Soort::OnbekendeVersie},
        SchadeGeval{"an_id_given_up_in_version_1",
                    [](std::string s) { return vervang(s, "bron apparaat-B\r\n", "bron apparaat-B\r\nwas oud-1\r\n"); },
                    Soort::Beschadigd},
        SchadeGeval{"a_device_that_gave_up_its_own_id", [](std::string s) { return metWas(s, "apparaat-B"); },
                    Soort::Beschadigd},
        SchadeGeval{"an_id_given_up_twice", [](std::string s) { return metWas(s, "oud-1\r\nwas oud-1"); },
                    Soort::Beschadigd},
        SchadeGeval{"an_id_given_up_that_is_no_id", [](std::string s) { return metWas(s, "oud 1"); },
                    Soort::Beschadigd},
        SchadeGeval{"an_id_given_up_after_the_top_10",
                    [](std::string s) {
                        // The first "voortgang" in small letters is the line after the ten rows of
                        // the top 10, so the "was" line lands behind them. The version is raised
                        // too, which leaves the place of the line as the only thing wrong.
                        return vervang(vervang(s, "UITWISSELING 1", "UITWISSELING 2"), "voortgang\r\n",
                                       "was oud-1\r\nvoortgang\r\n");
                    },
                    Soort::Beschadigd},
        SchadeGeval{"a_progress_file_instead", [](std::string) { return std::string("TUINZIN VOORTGANG 1\r\n"); },
                    Soort::Beschadigd},
        SchadeGeval{"a_picture_instead", [](std::string) { return std::string("\x89PNG\r\n\x1a\n\0\0", 10); },
                    Soort::Beschadigd},
        SchadeGeval{"empty", [](std::string) { return std::string(); }, Soort::Beschadigd},
        SchadeGeval{"a_broken_rule_line", [](std::string s) { return vervang(s, "regel punt 1 1", "regel punt 1 2"); },
                    Soort::Beschadigd},
        SchadeGeval{"a_broken_top_10_row", [](std::string s) { return vervang(s, "\"\",0,0", "\"\",nul,0"); },
                    Soort::Beschadigd},
        SchadeGeval{"the_same_device_twice",
                    [](std::string s) {
                        // Cuts out the block from its "bron" line up to the end line and puts it
                        // in a second time, with one end line after both. Each block is correct in
                        // itself; the repeated id is the damage.
                        const auto bron = s.find("bron ");
                        const auto einde = s.find("einde\r\n");
                        return s.substr(0, einde) + s.substr(bron, einde - bron) + "einde\r\n";
                    },
                    Soort::Beschadigd},
        SchadeGeval{"a_device_without_a_name", [](std::string s) { return vervang(s, "bron apparaat-B", "bron "); },
                    Soort::Beschadigd},
        SchadeGeval{"something_after_the_end", [](std::string s) { return s + "kind \"Noor\"\r\n"; },
                    Soort::Beschadigd},
        SchadeGeval{"too_large", [](std::string s) { return s + std::string(Uitwisseling::kMaxBestand, '\n'); },
                    Soort::TeGroot}),
    [](const auto& rij) { return std::string(rij.param.naam); });

TEST(Uitwisselbestand, ReadsBackWhatItWroteWithNamesAndEmptyTop10Rows) {
    Uitwisselbestand bestand{"apparaat-1", {}};
    Bron een{"apparaat-1", {}, {}};
    // The name is UTF-8 in memory and one byte, 0xEB, for its last letter in the file, as the
    // check on the start of the text shows.
    een.top10[0] = ScoreRij{"Zoë", 12, 3};
    een.top10[1] = ScoreRij{"Jan 'de' Vries", 7, 1};
    KindVoortgang zoe{"Zoë", {}};
    zoe.regelVoor(Regel::Punt) = RegelVoortgang{3, 2, 1'766'000'000, "101"};
    // 25 tries with 20 right, but the string holds only the last twenty results, 18 of them right.
    // The counts can thus not be worked out again from the string and have to be written on their
    // own.
    zoe.regelVoor(Regel::HoofdletterBegin) = RegelVoortgang{25, 20, 1'766'000'100, "11111011111111110111"};
    een.kinderen = {zoe, KindVoortgang{"Daan", {{Regel::Vraagteken, RegelVoortgang{1, 0, 5, "0"}}}}};
    // The second device has no scores and no children. Its block is still written in full, with
    // ten empty rows and a progress heading without records, so a block has the same shape
    // whatever it holds.
    bestand.bronnen = {een, Bron{"b-2", {}, {}}};

    const std::string tekst = schrijfUitwisseling(bestand);
    EXPECT_TRUE(tekst.starts_with(
        "TUINZIN UITWISSELING 1\r\nvan apparaat-1\r\nbron apparaat-1\r\ntop10\r\n\"Zo\xEB\",12,3\r\n"));
    EXPECT_TRUE(
        tekst.ends_with("bron b-2\r\ntop10\r\n\"\",0,0\r\n\"\",0,0\r\n\"\",0,0\r\n\"\",0,0\r\n\"\",0,0\r\n"
                        "\"\",0,0\r\n\"\",0,0\r\n\"\",0,0\r\n\"\",0,0\r\n\"\",0,0\r\nvoortgang\r\n"
                        "TUINZIN VOORTGANG 1\r\neinde\r\n"));
    const UitwisselingGelezen gelezen = leesUitwisseling(tekst);
    ASSERT_EQ(gelezen.soort, UitwisselingGelezen::Soort::Gelezen);
    // Compares the whole structure, so a field that is written but not read back, or the other way
    // round, fails here.
    EXPECT_EQ(gelezen.bestand, bestand);
    // Some editors put a UTF-8 byte order mark in front of a text, and the reader has to step over
    // it.
    EXPECT_EQ(leesUitwisseling("\xEF\xBB\xBF" + tekst).soort, UitwisselingGelezen::Soort::Gelezen) << "with a BOM";
}

TEST(Uitwisselbestand, WritesTheIdsADeviceGaveUpAsVersion2AndReadsBothVersions) {
    // The last list holds the ids the device gave up. They are not in alphabetical order, and the
    // check on the text below shows that they are written in the order given.
    Bron bron{
        "apparaat-1", {}, {KindVoortgang{"Noor", {{Regel::Punt, RegelVoortgang{1, 1, 5, "1"}}}}}, {"oud-2", "oud-1"}};
    // An id that was given up may still have a block of its own in the same file, next to the
    // block that names it.
    const Uitwisselbestand bestand{"apparaat-1", {bron, Bron{"oud-1", {}, {}}}};
    const std::string tekst = schrijfUitwisseling(bestand);
    EXPECT_TRUE(
        tekst.starts_with("TUINZIN UITWISSELING 2\r\nvan apparaat-1\r\nbron apparaat-1\r\nwas oud-2\r\nwas "
                          "oud-1\r\ntop10\r\n"));
    const UitwisselingGelezen gelezen = leesUitwisseling(tekst);
    ASSERT_EQ(gelezen.soort, UitwisselingGelezen::Soort::Gelezen);
    EXPECT_EQ(gelezen.bestand, bestand);

    // Without ids given up the file falls back to version 1, so the higher number appears only
    // when the lines that need it are there.
    bron.was.clear();
    const std::string zonder = schrijfUitwisseling({"apparaat-1", {bron}});
    EXPECT_TRUE(zonder.starts_with("TUINZIN UITWISSELING 1\r\n")) << "a file every reader of version 1 takes";
    // Puts a version 2 heading on the same content: a file of that version need not have a single
    // "was" line.
    EXPECT_EQ(leesUitwisseling("TUINZIN UITWISSELING 2" + zonder.substr(zonder.find("\r\n"))).bestand.bronnen,
              std::vector<Bron>{bron});
}

TEST(Uitwisselbestand, KeepsTheDeviceIdItMadeOnceAndUsesItInEveryExport) {
    TijdelijkeMap map;
    int gemaakt = 0;
    const Uitwisseling u(map.pad(), [&] { return "id-" + std::to_string(++gemaakt); });
    // Looking at what is kept makes no id; the first export does.
    EXPECT_TRUE(u.bewaard().van.empty());
    const std::string eerste = u.exporteer().inhoud;
    const std::string tweede = u.exporteer().inhoud;
    EXPECT_EQ(gemaakt, 1);
    // Two exports with nothing practised in between are equal byte for byte, and the second asks
    // for no new id.
    EXPECT_EQ(eerste, tweede);
    EXPECT_TRUE(eerste.starts_with("TUINZIN UITWISSELING 1\r\nvan id-1\r\nbron id-1\r\n"));
    EXPECT_EQ(u.bewaard().van, "id-1");
}

namespace {

constexpr const char* kOudId = "0c41d2e7a9b35f60";
// A whole file without a single block. Its last line is 7 bytes long, which the case with the file
// cut short uses to take off just that line.
const std::string kOudBestand = std::string("TUINZIN UITWISSELING 1\r\nvan ") + kOudId + "\r\neinde\r\n";

// What lies in the folder beforehand, and the id expected afterwards. For the id file there is a
// difference between none, a null pointer, and one that exists but is empty; both occur in the
// table.
struct IdGeval {
    const char* naam;
    const char* idBestand;  // nullptr: none
    std::string bewaard;    // uitwisseling.dat; empty: none
    std::string verwacht;
};

class IdBestand : public testing::TestWithParam<IdGeval> {};

}  // namespace

// Whatever lies in apparaat.id, the device ends up with a valid id that it keeps: the one it had, the
// one its uitwisseling.dat names, or else a fresh one; a damaged id file is kept aside first.
TEST_P(IdBestand, GivesAValidIdThatIsKept) {
    TijdelijkeMap map;
    if (GetParam().idBestand) map.schrijf(Uitwisseling::kIdBestandsnaam, GetParam().idBestand);
    if (!GetParam().bewaard.empty()) map.schrijf(Uitwisseling::kBestandsnaam, GetParam().bewaard);
    // The maker returns a fixed text that is in none of the files, so this id in the outcome means
    // that a new one was made.
    const Uitwisseling u(map.pad(), [] { return std::string("apparaat-nieuw"); });

    const Exportuitkomst uit = u.exporteer();
    ASSERT_TRUE(uit);
    EXPECT_TRUE(uit.inhoud.starts_with("TUINZIN UITWISSELING 1\r\nvan " + GetParam().verwacht + "\r\n"));
    EXPECT_EQ(u.apparaatId(), GetParam().verwacht);
    const std::string gebleven = map.lees(Uitwisseling::kIdBestandsnaam);
    // Looks at the first line only, since a kept id file may or may not end in a line break.
    EXPECT_EQ(gebleven.substr(0, gebleven.find_first_of("\r\n")), GetParam().verwacht);
    // The export also leaves a kept file that names the same id, even where there was none before
    // or where it named another one.
    EXPECT_EQ(leesUitwisseling(map.lees(Uitwisseling::kBestandsnaam)).bestand.van, GetParam().verwacht);
    const std::string idBestand = GetParam().idBestand ? GetParam().idBestand : "";
    // A copy is expected only when there was text in the file that did not give the id. An empty
    // file has nothing to keep, and a file that starts with the expected id was good.
    if (!idBestand.empty() && !idBestand.starts_with(GetParam().verwacht)) {
        EXPECT_EQ(map.lees("apparaat.id.bak"), idBestand) << "the damaged file is kept aside";
    }
    // A second export must find the id back, which a device that makes a fresh one each time would
    // fail with the other cases.
    EXPECT_TRUE(u.exporteer().inhoud.starts_with("TUINZIN UITWISSELING 1\r\nvan " + GetParam().verwacht + "\r\n"));
}

// When both files name an id, apparaat.id wins. If it does not read, the "van" line of
// uitwisseling.dat is next, and that line counts even when the file has lost its end. The whole id
// file has to be right: a valid first line followed by a damaged second one is not accepted. An id
// of 41 characters is refused as too long.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, IdBestand,
    testing::Values(IdGeval{"a_fresh_folder", nullptr, "", "apparaat-nieuw"},
                    IdGeval{"a_kept_id", "5f3a9c0e12ab44d7\r\n", kOudBestand, "5f3a9c0e12ab44d7"},
                    IdGeval{"a_kept_id_without_a_line_end", "5f3a9c0e12ab44d7", "", "5f3a9c0e12ab44d7"},
                    IdGeval{"a_folder_from_before_the_id_file", nullptr, kOudBestand, kOudId},
                    IdGeval{"a_folder_from_before_whose_kept_file_is_cut_short", nullptr,
                            kOudBestand.substr(0, kOudBestand.size() - 7), kOudId},
                    IdGeval{"an_empty_id_file", "", kOudBestand, kOudId},
                    IdGeval{"an_id_file_of_blank_lines", "\r\n\r\n", kOudBestand, kOudId},
                    IdGeval{"an_id_file_with_other_text", "mijn computer!\r\n", kOudBestand, kOudId},
                    IdGeval{"an_id_file_damaged_on_a_later_line", "5f3a9c0e12ab44d7\r\n#?\r\n", kOudBestand, kOudId},
                    IdGeval{"an_id_file_with_a_picture", "\x89PNG\r\n\x1a\n", "", "apparaat-nieuw"},
                    IdGeval{"an_id_too_long", "0123456789012345678901234567890123456789x", "", "apparaat-nieuw"}),
    [](const auto& rij) { return std::string(rij.param.naam); });

TEST(IdBestand, ALargerFileThanAnIdFileIsKeptAsideWholeAndTheKeptFileNamesTheId) {
    TijdelijkeMap map;
    // One byte over the limit, and made of letters, so that its size is what is wrong with it.
    const std::string groot(Uitwisseling::kMaxIdBestand + 1, 'a');
    map.schrijf(Uitwisseling::kIdBestandsnaam, groot);
    map.schrijf(Uitwisseling::kBestandsnaam, kOudBestand);
    const Uitwisseling u(map.pad(), [] { return std::string("apparaat-nieuw"); });
    ASSERT_TRUE(u.exporteer());
    // The id from the kept file is written with a line end, in place of the large file.
    EXPECT_EQ(map.lees(Uitwisseling::kIdBestandsnaam), std::string(kOudId) + "\r\n");
    // The copy has every byte of the old file, so it is not cut off at the limit for reading.
    EXPECT_EQ(map.lees("apparaat.id.bak"), groot);
}

// Something that cannot be read where a file belongs (here a folder): no id is made that could
// differ from the kept one, exports and imports fail as when nothing can be kept, and nothing breaks.
TEST(IdBestand, WhatCannotBeReadMakesNoIdAndFailsAsNothingCouldBeKept) {
    Apparaten apparaten;
    apparaten.oefen("B", "Noor", true);
    const std::string b = apparaten["B"].uitwisseling().exporteer().inhoud;
    // Each of the two files takes its turn at being the one that cannot be read.
    for (const std::string_view onleesbaar : {Uitwisseling::kIdBestandsnaam, Uitwisseling::kBestandsnaam}) {
        TijdelijkeMap map;
        // The kept file is written in both rounds. In the round for the id file the folder thus
        // still names an id, and the device must not answer with another.
        map.schrijf(Uitwisseling::kBestandsnaam, kOudBestand);
        std::filesystem::remove(map.pad() / onleesbaar);
        // A folder with the name of the file exists but cannot be read as a file, which sets it
        // apart from a missing file. A missing file would simply lead to an id being made. The
        // remove just before this makes room, and does nothing when there is no such file yet.
        std::filesystem::create_directory(map.pad() / onleesbaar);
        const Uitwisseling u(map.pad(), [] { return std::string("apparaat-nieuw"); });
        EXPECT_FALSE(u.exporteer()) << onleesbaar;
        const Importuitkomst ingelezen = u.importeer(b);
        EXPECT_EQ(ingelezen.soort, Soort::NietBewaard) << onleesbaar;
        EXPECT_EQ(ingelezen.tekst(), teksten::kResultatenNietBewaard);
        // An id that was made now would differ from the one in the unreadable file, and the
        // device's own older exports would then look like those of a stranger.
        EXPECT_NE(u.apparaatId(), "apparaat-nieuw") << onleesbaar;
        EXPECT_TRUE(u.kinderen().empty()) << onleesbaar;
    }
}

namespace {

// One child with one record, in the order tries, right ones, time of the last try, last results
// with the newest at the end. The full stop is the rule unless a case needs another.
KindVoortgang kind(const std::string& naam, std::int64_t geoefend, std::int64_t goed, std::int64_t laatst,
                   const char* recent, Regel regel = Regel::Punt) {
    return KindVoortgang{naam, {{regel, RegelVoortgang{geoefend, goed, laatst, recent}}}};
}

// Two states of results: "eerder" as they stand in a file, "nu" as the device has them. The answer
// is whether practising on could have led from the first to the second.
struct EerderGeval {
    const char* naam;
    std::vector<KindVoortgang> eerder;
    std::vector<KindVoortgang> nu;
    bool kan;
};

class KanEerderZijn : public testing::TestWithParam<EerderGeval> {};

}  // namespace

TEST_P(KanEerderZijn, SaysWhetherTheResultsCanBeTheDevicesOwnFromBefore) {
    EXPECT_EQ(kanEerderZijn(GetParam().eerder, GetParam().nu), GetParam().kan);
}

// With 2 tries "10" before and 4 tries "1001" now, the old string is the start of the new one, and
// the 2 results after it, "01", hold 1 right, which is just what the count rose by, so it fits.
// From 19 tries to 21 the last two are "11", 2 right, while the count went from 10 to 11, so it
// does not. With 25 tries since, none of the old results is left among the last twenty and the
// strings have nothing in common to compare. The same number of tries means no try since, so then
// the time must be equal too.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, KanEerderZijn,
    testing::Values(
        EerderGeval{"nothing_before", {}, {kind("Noor", 1, 1, 100, "1")}, true},
        EerderGeval{"the_same_records", {kind("Noor", 2, 1, 100, "10")}, {kind("Noor", 2, 1, 100, "10")}, true},
        EerderGeval{"fewer_tries_whose_last_results_fit",
                    {kind("Noor", 2, 1, 100, "10")},
                    {kind("Noor", 4, 2, 200, "1001")},
                    true},
        EerderGeval{"more_tries_since_than_the_last_results_hold",
                    {kind("Noor", 5, 3, 100, "11100")},
                    {kind("Noor", 30, 10, 200, "00000000001111111111")},
                    true},
        EerderGeval{
            "a_child_the_device_does_not_have", {kind("Daan", 1, 1, 100, "1")}, {kind("Noor", 1, 1, 100, "1")}, false},
        EerderGeval{"a_rule_the_device_does_not_have",
                    {kind("Noor", 1, 1, 100, "1", Regel::Vraagteken)},
                    {kind("Noor", 3, 3, 200, "111")},
                    false},
        EerderGeval{"more_tries_than_now", {kind("Noor", 3, 1, 100, "100")}, {kind("Noor", 2, 1, 200, "10")}, false},
        EerderGeval{
            "more_right_ones_than_now", {kind("Noor", 2, 2, 100, "11")}, {kind("Noor", 3, 1, 200, "110")}, false},
        EerderGeval{
            "more_wrong_ones_than_now", {kind("Noor", 2, 0, 100, "00")}, {kind("Noor", 3, 2, 200, "011")}, false},
        EerderGeval{"right_ones_since_that_are_not_in_the_last_results",
                    {kind("Noor", 1, 0, 100, "0")},
                    {kind("Noor", 2, 1, 200, "10")},
                    false},
        EerderGeval{"right_ones_since_that_do_not_add_up",
                    {kind("Noor", 19, 10, 100, "1111111111000000000")},
                    {kind("Noor", 21, 11, 200, "11111111100000000011")},
                    false},
        EerderGeval{"last_results_that_do_not_start_the_same",
                    {kind("Noor", 2, 1, 100, "01")},
                    {kind("Noor", 3, 2, 200, "101")},
                    false},
        EerderGeval{
            "as_many_tries_at_another_time", {kind("Noor", 2, 1, 100, "10")}, {kind("Noor", 2, 1, 150, "10")}, false},
        EerderGeval{"a_later_time_with_fewer_tries_is_no_sign_as_clocks_are_set_back",
                    {kind("Noor", 1, 1, 900, "1")},
                    {kind("Noor", 2, 2, 200, "11")},
                    true}),
    [](const auto& rij) { return std::string(rij.param.naam); });

// A full device dropped the children who practised longest ago; such a child may even have come back
// with a fresh record. Only a child practised later than every child kept cannot have been dropped.
TEST(KanEerderZijn, OnAFullDeviceAChildPractisedBeforeEveryChildKeptMayHaveBeenDropped) {
    std::vector<KindVoortgang> nu;
    // One place is left free on purpose. These children practised last at 1000 and after, so 500
    // lies before them all and 5000 does not.
    for (int i = 0; i < Voortgang::kMaxKinderen - 1; ++i)
        nu.push_back(kind("Kind" + std::to_string(i), 1, 1, 1000 + i, "1"));
    const std::vector<KindVoortgang> weg = {kind("Weg", 5, 5, 500, "11111")};
    const std::vector<KindVoortgang> laat = {kind("Laat", 1, 1, 5000, "1")};
    EXPECT_FALSE(kanEerderZijn(weg, nu)) << "a device with room drops no one";
    // This fills the last place. Weg now has 1 try against 5 before, which on a device with room
    // would rule it out.
    nu.push_back(kind("Weg", 1, 0, 6000, "0"));
    EXPECT_TRUE(kanEerderZijn(weg, nu)) << "dropped and come back";
    // A full device lets go of the child who practised longest ago. Kind0, at 1000, would have
    // gone before Laat, at 5000, so Laat's absence means that the results come from elsewhere.
    EXPECT_FALSE(kanEerderZijn(laat, nu));
}

// A device keeps no more than its own export can carry: with kMaxBronnen - 1 devices kept, one more is
// refused, and the export of what is kept is a file that a reader takes.
TEST(Uitwisselbestand, KeepsOnlyWhatItsOwnExportCanCarry) {
    Apparaten apparaten;
    apparaten.oefen("A", "Noor", true);
    // Makes a file with the devices numbered from "van" up to but not including "tot", each with
    // one child and one try, so that every block brings something new.
    auto bronnen = [](int van, int tot) {
        Uitwisselbestand bestand{"stapel-" + std::to_string(van), {}};
        for (int i = van; i < tot; ++i) {
            bestand.bronnen.push_back(Bron{"apparaat-" + std::to_string(i), {}, {KindVoortgang{"Kind", {}}}});
            bestand.bronnen.back().kinderen[0].regelVoor(Regel::Punt) = RegelVoortgang{1, 1, 100, "1"};
        }
        return schrijfUitwisseling(bestand);
    };
    const Uitwisseling a = apparaten["A"].uitwisseling();
    // The device's own block takes one place in its export, so kMaxBronnen - 1 others fill it up
    // exactly.
    EXPECT_EQ(a.importeer(bronnen(0, Uitwisseling::kMaxBronnen - 1)).soort, Soort::Toegevoegd);
    EXPECT_EQ(leesUitwisseling(a.exporteer().inhoud).soort, UitwisselingGelezen::Soort::Gelezen);
    // This file has one device, with a number that the first file did not use, so it cannot
    // replace a block already kept and would need a place of its own.
    EXPECT_EQ(a.importeer(bronnen(Uitwisseling::kMaxBronnen, Uitwisseling::kMaxBronnen + 1)).soort, Soort::TeGroot);
    // The refused device must not have been kept after all, as the export would then hold one
    // block too many.
    EXPECT_EQ(leesUitwisseling(a.exporteer().inhoud).soort, UitwisselingGelezen::Soort::Gelezen);
}

TEST(Uitwisselbestand, ADamagedKeptFileIsKeptAsideBeforeTheNextImport) {
    Apparaten apparaten;
    apparaten.oefen("B", "Noor", true);
    // The text breaks off in the middle of a "bron" line and has no end line, so it does not read
    // as a whole file.
    apparaten["A"].map.schrijf(Uitwisseling::kBestandsnaam, "TUINZIN UITWISSELING 1\r\nvan x\r\nbron");
    const Importuitkomst uit =
        apparaten["A"].uitwisseling().importeer(apparaten["B"].uitwisseling().exporteer().inhoud);
    EXPECT_EQ(uit.soort, Soort::Toegevoegd);
    // The import succeeds and still reports the copy, so the caller can tell where the damaged
    // file went.
    ASSERT_TRUE(uit.bewaard.reservekopie);
    // The name comes from the outcome, and the content must be the damaged text unchanged.
    EXPECT_EQ(apparaten["A"].map.lees(uit.bewaard.reservekopie->filename()), "TUINZIN UITWISSELING 1\r\nvan x\r\nbron");
    EXPECT_EQ(overzicht(apparaten["A"].uitwisseling()), "Noor 1/1");
}

TEST(Samengeteld, AddsTriesUpAndTakesTheLatestResultsLast) {
    KindVoortgang eigen{"Noor", {{Regel::Punt, RegelVoortgang{3, 1, 300, "100"}}}};
    KindVoortgang ander{"Noor", {{Regel::Punt, RegelVoortgang{2, 2, 200, "11"}}}};
    const auto som = samengeteld({eigen}, {Bron{"b", {}, {ander}}});
    ASSERT_EQ(som.size(), 1u);
    // 3 + 2 tries and 1 + 2 right ones make 5 and 3. The other device practised at 200, before
    // this one at 300, so its "11" goes in front of "100", and the later time stays.
    EXPECT_EQ(*som[0].regel(Regel::Punt), (RegelVoortgang{5, 3, 300, "11100"}));
}

TEST(Samengeteld, KeepsTheLastTwentyOfAllDevicesTogether) {
    KindVoortgang eigen{"Noor", {{Regel::Punt, RegelVoortgang{20, 0, 100, std::string(20, '0')}}}};
    KindVoortgang ander{"Noor", {{Regel::Punt, RegelVoortgang{5, 5, 200, "11111"}}}};
    const auto som = samengeteld({eigen}, {Bron{"b", {}, {ander}}});
    // Put in order of time there are twenty zeros and then five ones, 25 results in all. The
    // string keeps the last twenty, so five zeros drop off the front, while the number of tries
    // stays at 25.
    EXPECT_EQ(som[0].regel(Regel::Punt)->recent.tekst(), std::string(15, '0') + "11111");
    EXPECT_EQ(som[0].regel(Regel::Punt)->geoefend, 25);
}

// This device practised last at 100, X at 300 and Y at 200: the last results end with X's, after Y's,
// after this device's, in whatever order the devices come.
TEST(Samengeteld, JoinsTheLastResultsInTheOrderTheDevicesPractisedWhateverTheirOrder) {
    KindVoortgang eigen{"Noor", {{Regel::Punt, RegelVoortgang{20, 0, 100, std::string(20, '0')}}}};
    KindVoortgang x{"Noor", {{Regel::Punt, RegelVoortgang{2, 2, 300, "11"}}}};
    KindVoortgang y{"Noor", {{Regel::Punt, RegelVoortgang{20, 10, 200, "01010101010101010101"}}}};
    // Of the 42 results the last twenty are the two of X and the last 18 of Y. Adding the devices
    // up one by one in the order given would go wrong: this device with X gives eighteen zeros and
    // "11" at time 300, and Y's older results would then go in front of those twenty and be cut
    // off entirely. All devices have to be put in order of time first.
    const std::string verwacht = std::string("010101010101010101") + "11";
    for (const auto& bronnen : {std::vector<Bron>{Bron{"x", {}, {x}}, Bron{"y", {}, {y}}},
                                std::vector<Bron>{Bron{"y", {}, {y}}, Bron{"x", {}, {x}}}}) {
        const auto som = samengeteld({eigen}, bronnen);
        EXPECT_EQ(som[0].regel(Regel::Punt)->recent.tekst(), verwacht);
        EXPECT_EQ(som[0].regel(Regel::Punt)->geoefend, 42);
        EXPECT_EQ(som[0].regel(Regel::Punt)->laatst, 300);
    }
}

namespace {

// The rows that are not given stay empty. No more than ten may be given, as the copy does not look
// at the size of the table.
Top10 tabel(std::initializer_list<ScoreRij> rijen) {
    Top10 t{};
    std::copy(rijen.begin(), rijen.end(), t.begin());
    return t;
}

std::string namen(const Top10& t) {
    std::string uit;
    for (const ScoreRij& r : t) {
        // Empty rows are left out, so a table of two scores reads as two names and not as ten.
        if (r.naam.empty()) continue;
        uit += (uit.empty() ? "" : " ") + r.naam + "=" + Scores::getalTekst(r.score);
    }
    return uit;
}

}  // namespace

TEST(Top10VanAlleApparaten, IsTheBestTenOfTheUnionWithEqualScoresOfThisDeviceFirst) {
    // The three tables have eleven rows together, so one has to go: Eva with 2. At 9 Noor comes
    // before Sanne and at 4 Daan comes before the two rows of Noor, because this device's own rows
    // win a tie.
    const Top10 eigen = tabel({{"Noor", 9, 1}, {"Daan", 4, 1}});
    const std::vector<Bron> bronnen = {
        Bron{"b", tabel({{"Sanne", 9, 2}, {"Noor", 4, 1}, {"Noor", 4, 1}, {"Lot", 3, 1}}), {}},
        Bron{"c", tabel({{"Ali", 8, 1}, {"Bram", 7, 1}, {"Cas", 6, 1}, {"Dirk", 5, 1}, {"Eva", 2, 1}}), {}},
    };
    EXPECT_EQ(namen(samengevoegdeTop10(eigen, bronnen)),
              "Noor=9 Sanne=9 Ali=8 Bram=7 Cas=6 Dirk=5 Daan=4 Noor=4 Noor=4 Lot=3")
        << "two equal rows of one device are two series";
}

TEST(Top10VanAlleApparaten, KeepsOnlyTheNewestTableOfADeviceSoARaisedRowCountsOnce) {
    Apparaten apparaten;
    auto& b = apparaten["B"];
    Scores scores(b.map.pad() / "scores1.dat");
    // Passed to both saves below, so that the second raises the row of the first instead of adding
    // another.
    std::optional<ScoreRij> reeks;
    ASSERT_TRUE(scores.bewaarScore("Noor", 5, 1, reeks));
    // This export still has the row with 5; the later one has 8 in its place. Adding the tables of
    // both files together would show Noor twice.
    const std::string eerder = b.uitwisseling().exporteer().inhoud;
    ASSERT_TRUE(scores.bewaarScore("Noor", 8, 1, reeks));  // the same series, raised
    apparaten.oefen("B", "Noor", true);
    const std::string later = b.uitwisseling().exporteer().inhoud;

    const Uitwisseling a = apparaten["A"].uitwisseling();
    EXPECT_EQ(a.importeer(eerder).soort, Soort::Toegevoegd);
    EXPECT_EQ(a.importeer(later).soort, Soort::Toegevoegd);
    // Reading the older file again must not bring the 5 back.
    EXPECT_EQ(a.importeer(eerder).soort, Soort::NietsNieuws);
    EXPECT_EQ(namen(a.top10()), "Noor=8");
}

// A third device read the files of both copies of one disk; its top 10 under their one id is the one
// with the highest sum, here the reader's own. Read back on that copy, the rows it has itself leave.
TEST(Top10VanAlleApparaten, BringsNoneOfTheDevicesOwnRowsBackFromACopysBlockPassedOn) {
    Apparaten apparaten;
    // The export is there for the id it makes: the copy on the next line then carries it along,
    // and both devices go by the same one.
    ASSERT_TRUE(apparaten["A"].uitwisseling().exporteer());
    std::filesystem::copy(apparaten["A"].map.pad(), apparaten["B"].map.pad(), std::filesystem::copy_options::recursive);
    std::optional<ScoreRij> reeks;
    apparaten.oefen("A", "Daan", true);
    ASSERT_TRUE(Scores(apparaten["A"].map.pad() / "scores1.dat").bewaarScore("Daan", 8, 1, reeks));
    apparaten.oefen("B", "Noor", true);
    ASSERT_TRUE(Scores(apparaten["B"].map.pad() / "scores1.dat").bewaarScore("Noor", 9, 1, reeks));

    const Uitwisseling c = apparaten["C"].uitwisseling();
    ASSERT_EQ(c.importeer(apparaten["A"].uitwisseling().exporteer().inhoud).soort, Soort::Toegevoegd);
    ASSERT_EQ(c.importeer(apparaten["B"].uitwisseling().exporteer().inhoud).soort, Soort::Toegevoegd);
    const Uitwisseling b = apparaten["B"].uitwisseling();
    // The file does bring something new, namely Daan's record, so the outcome is not that there
    // was nothing.
    EXPECT_EQ(b.importeer(c.exporteer().inhoud).soort, Soort::Toegevoegd);
    // The row Noor=9 in the block is B's own and would otherwise stand here twice. Daan's 8 is
    // missing, because C kept one table for the shared id and that was B's.
    EXPECT_EQ(namen(b.top10()), "Noor=9");
    // The records are looked at child by child: B's own Noor stays at one try and Daan comes in.
    EXPECT_EQ(overzicht(b), "Noor 1/1, Daan 1/1");
}

// Copy X's block as a teacher's device mixed it, and the block of the copy that gave X up: what the
// latter has leaves X's block, rows and records alike, whichever file comes first or twice.
TEST(Top10VanAlleApparaten, LeavesOutOfAGivenUpIdsBlockWhatTheBlockThatGaveItUpHasInEitherOrder) {
    const Bron x{
        "x", tabel({{"Noor", 9, 1}, {"Sanne", 7, 1}}), {kind("Noor", 1, 1, 100, "1"), kind("Sanne", 1, 1, 100, "1")}};
    // Noor's row is the same as in X's block, and her 2 tries "11" at 200 can have grown out of
    // X's 1 try "1" at 100. So Y already has what X's block says about Noor, while Sanne is found
    // in X's block alone.
    const Bron y{"y", tabel({{"Noor", 9, 1}, {"Daan", 5, 1}}), {kind("Noor", 2, 2, 200, "11")}, {"x"}};
    for (const auto& volgorde : {std::vector<Bron>{x, y}, std::vector<Bron>{y, x}}) {
        std::vector<Bron> bewaard;
        // The blocks go in one at a time, as from separate files, and "eigen" is neither of the
        // two ids, so the reader is a third device.
        for (const Bron& bron : volgorde) voegSamen(bewaard, {bron}, "eigen");
        EXPECT_EQ(namen(samengevoegdeTop10({}, bewaard)), "Noor=9 Sanne=7 Daan=5");
        std::map<std::string, std::int64_t> pogingen;
        for (const KindVoortgang& k : samengeteld({}, bewaard)) pogingen[k.naam] = k.regel(Regel::Punt)->geoefend;
        // Noor has Y's 2 tries and not 3, so X's older record did not count along. Daan has a
        // score but no record, which is why he is missing here.
        EXPECT_EQ(pogingen, (std::map<std::string, std::int64_t>{{"Noor", 2}, {"Sanne", 1}}));
        const std::vector<Bron> eenmaal = bewaard;
        // Reading the same blocks once more must report no change, and the comparison after it
        // checks that the kept blocks are indeed the same.
        for (const Bron& bron : volgorde) EXPECT_FALSE(voegSamen(bewaard, {bron}, "eigen").veranderd());
        EXPECT_EQ(bewaard, eenmaal);
    }
}
