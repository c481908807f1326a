/*
 * Checks the pure folder rules with made-up paths, so nothing here reads or creates a real folder.
 * One table feeds a described situation to kiesMappen and compares the four parts of the MapKeuze
 * that comes back. A separate test covers the two places where moduleMappen looks. A second table
 * does the same for eigenDataMap, the rule that turns environment values into a user folder. The
 * rows are independent of each other, so one can be added or dropped without touching the rest.
 */
#include "core/Mappen.h"

#include <gtest/gtest.h>

using namespace tuinzin;
namespace fs = std::filesystem;

namespace {

// A made-up computer: an installed tree under /usr, a portable copy on a stick, a home folder, a
// teacher's folder of her own sentences and a folder the administrator shares for the top 10.
const fs::path kUsrBin = "/usr/bin";
// The installed rows expect this as program folder although they pass /usr/bin as uitvoerMap: the
// rule goes from bin to its sibling share/tuinzin.
const fs::path kGedeeld = "/usr/share/tuinzin";
const fs::path kStick = "/media/stick/Tuinzin";
const fs::path kThuis = "/home/noor";
const fs::path kJuf = "/home/juf/mijn zinnen";
const fs::path kGebruiker = "/home/noor/.local/share/Tuinzin";
const fs::path kKlas = "/var/lib/tuinzin";

// One row of the table. Flags that a row leaves out keep their default, so a read-only copy is
// simply a row without eigenDataBeschrijfbaar.
struct MapGeval {
    // Becomes the last part of the test name, so GoogleTest wants it unique and made of letters,
    // digits and underscores.
    const char* naam;
    MapSituatie situatie;
    // Filled by position: indeling, programMap, werkmap, gegevensMap. Reordering the fields of
    // MapKeuze would quietly swap the three paths in the rows.
    MapKeuze verwacht;
};

class MapRegels : public testing::TestWithParam<MapGeval> {};

TEST_P(MapRegels, ChooseTheProgramWorkingAndTopTenFolders) {
    const MapKeuze keuze = kiesMappen(GetParam().situatie);
    const MapKeuze& verwacht = GetParam().verwacht;
    EXPECT_EQ(keuze.indeling, verwacht.indeling);
    // Data beside the executable decides first, then an installed tree; with neither, the
    // executable's own folder is named. With both present, as in the row with files in /usr/bin,
    // the installed tree loses.
    EXPECT_EQ(keuze.programMap, verwacht.programMap);
    // The current folder counts only when it holds sentences. Started from /home/noor without
    // them, the working folder falls back to the program folder; started from the teacher's
    // folder, it is that folder.
    EXPECT_EQ(keuze.werkmap, verwacht.werkmap);
    // A portable copy uses its own Data folder when writable, else the shared folder when
    // writable, else the user's folder. An installed copy skips the first choice, even for root
    // with eigenDataBeschrijfbaar set.
    EXPECT_EQ(keuze.gegevensMap, verwacht.gegevensMap);
}

constexpr auto kEigen = Indeling::EigenMap;
constexpr auto kInstallatie = Indeling::Geinstalleerd;

// Each row: what the program finds, then the layout, program folder, working folder and top-10 folder.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, MapRegels,
    testing::Values(
        MapGeval{"build_tree_started_in_its_own_folder",
                 {.uitvoerMap = kStick,
                  .uitvoerMapHeeftData = true,
                  .eigenDataBeschrijfbaar = true,
                  .huidigeMap = kStick,
                  .huidigeMapHeeftZinnen = true,
                  .gebruikersMap = kGebruiker},
                 {kEigen, kStick, kStick, kStick / "Data"}},
        MapGeval{"portable_copy_started_from_the_home_folder",
                 {.uitvoerMap = kStick,
                  .uitvoerMapHeeftData = true,
                  .eigenDataBeschrijfbaar = true,
                  .huidigeMap = kThuis,
                  .gebruikersMap = kGebruiker},
                 {kEigen, kStick, kStick, kStick / "Data"}},
        MapGeval{"portable_copy_started_in_a_folder_of_own_sentences",
                 {.uitvoerMap = kStick,
                  .uitvoerMapHeeftData = true,
                  .eigenDataBeschrijfbaar = true,
                  .huidigeMap = kJuf,
                  .huidigeMapHeeftZinnen = true,
                  .gebruikersMap = kGebruiker},
                 {kEigen, kStick, kJuf, kStick / "Data"}},
        MapGeval{"read_only_portable_copy_keeps_the_top_ten_in_the_user_folder",
                 {.uitvoerMap = kStick, .uitvoerMapHeeftData = true, .huidigeMap = kThuis, .gebruikersMap = kGebruiker},
                 {kEigen, kStick, kStick, kGebruiker}},
        MapGeval{"read_only_portable_copy_uses_the_shared_folder",
                 {.uitvoerMap = kStick,
                  .uitvoerMapHeeftData = true,
                  .huidigeMap = kThuis,
                  .gebruikersMap = kGebruiker,
                  .gedeeldeTop10Map = kKlas,
                  .gedeeldeTop10Beschrijfbaar = true},
                 {kEigen, kStick, kStick, kKlas}},
        MapGeval{"writable_portable_copy_ignores_the_shared_folder",
                 {.uitvoerMap = kStick,
                  .uitvoerMapHeeftData = true,
                  .eigenDataBeschrijfbaar = true,
                  .huidigeMap = kThuis,
                  .gebruikersMap = kGebruiker,
                  .gedeeldeTop10Map = kKlas,
                  .gedeeldeTop10Beschrijfbaar = true},
                 {kEigen, kStick, kStick, kStick / "Data"}},
        MapGeval{"files_beside_the_executable_win_over_an_installed_tree",
                 {.uitvoerMap = kUsrBin,
                  .uitvoerMapHeeftData = true,
                  .installatieMapBestaat = true,
                  .eigenDataBeschrijfbaar = true,
                  .huidigeMap = kThuis,
                  .gebruikersMap = kGebruiker},
                 {kEigen, kUsrBin, kUsrBin, kUsrBin / "Data"}},
        MapGeval{
            "installed_started_from_the_home_folder",
            {.uitvoerMap = kUsrBin, .installatieMapBestaat = true, .huidigeMap = kThuis, .gebruikersMap = kGebruiker},
            {kInstallatie, kGedeeld, kGedeeld, kGebruiker}},
        MapGeval{"installed_started_in_a_folder_of_own_sentences",
                 {.uitvoerMap = kUsrBin,
                  .installatieMapBestaat = true,
                  .huidigeMap = kJuf,
                  .huidigeMapHeeftZinnen = true,
                  .gebruikersMap = kGebruiker},
                 {kInstallatie, kGedeeld, kJuf, kGebruiker}},
        MapGeval{"installed_run_by_root_never_writes_in_the_installed_tree",
                 {.uitvoerMap = kUsrBin,
                  .installatieMapBestaat = true,
                  .eigenDataBeschrijfbaar = true,
                  .huidigeMap = kGedeeld,
                  .huidigeMapHeeftZinnen = true,
                  .gebruikersMap = "/root/.local/share/Tuinzin"},
                 {kInstallatie, kGedeeld, kGedeeld, "/root/.local/share/Tuinzin"}},
        MapGeval{"installed_with_a_writable_shared_folder",
                 {.uitvoerMap = kUsrBin,
                  .installatieMapBestaat = true,
                  .huidigeMap = kThuis,
                  .gebruikersMap = kGebruiker,
                  .gedeeldeTop10Map = kKlas,
                  .gedeeldeTop10Beschrijfbaar = true},
                 {kInstallatie, kGedeeld, kGedeeld, kKlas}},
        MapGeval{"installed_with_a_shared_folder_that_cannot_be_written",
                 {.uitvoerMap = kUsrBin,
                  .installatieMapBestaat = true,
                  .huidigeMap = kThuis,
                  .gebruikersMap = kGebruiker,
                  .gedeeldeTop10Map = kKlas},
                 {kInstallatie, kGedeeld, kGedeeld, kGebruiker}},
        MapGeval{"unpacked_under_another_root",
                 {.uitvoerMap = "/tmp/wortel/usr/bin",
                  .installatieMapBestaat = true,
                  .huidigeMap = kThuis,
                  .gebruikersMap = kGebruiker},
                 {kInstallatie, "/tmp/wortel/usr/share/tuinzin", "/tmp/wortel/usr/share/tuinzin", kGebruiker}},
        MapGeval{"nothing_found_names_the_executable_folder",
                 {.uitvoerMap = kUsrBin, .huidigeMap = kThuis, .gebruikersMap = kGebruiker},
                 {kEigen, kUsrBin, kUsrBin, kGebruiker}}),
    [](const auto& rij) { return std::string(rij.param.naam); });

// The second path is worked out from the first: /usr/bin gives /usr/lib/tuinzin. The order of the
// list matters, as the vectors are compared element by element.
TEST(ModuleMappen, LookForTheSoundModuleBesideTheExecutableFirstThenInItsInstalledFolder) {
    EXPECT_EQ(moduleMappen(kUsrBin), (std::vector<fs::path>{kUsrBin, "/usr/lib/tuinzin"}));
    // The closing slash must not count as a folder level, or the result would be
    // /tmp/wortel/usr/bin/lib/tuinzin. The first entry keeps the slash as it was passed, since
    // std::filesystem treats the two spellings as unequal paths.
    EXPECT_EQ(moduleMappen("/tmp/wortel/usr/bin/"),
              (std::vector<fs::path>{"/tmp/wortel/usr/bin/", "/tmp/wortel/usr/lib/tuinzin"}));
}

}  // namespace

// The user's own data folder follows XDG_DATA_HOME, then HOME, then the account's home folder; a
// variable that is empty or not an absolute path is passed over, so no folder is made up.
struct EigenMapGeval {
    const char* naam;
    // Given in order of preference. An empty text stands for a variable that is not set.
    std::string xdg, home, account;
    std::filesystem::path verwacht;
};

class EigenDataMap : public testing::TestWithParam<EigenMapGeval> {};

// The values are passed in as arguments, so the result does not depend on the environment of the
// machine that runs the tests.
TEST_P(EigenDataMap, NeverComesFromAnEmptyHome) {
    EXPECT_EQ(eigenDataMap(GetParam().xdg, GetParam().home, GetParam().account, "Tuinzin"), GetParam().verwacht);
}

// The relative value "data" is skipped and HOME gives /home/noor/.local/share/Tuinzin; only
// XDG_DATA_HOME is used without .local/share in between. With three empty values the result is an
// empty path, which a caller must be ready for.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, EigenDataMap,
    testing::Values(
        EigenMapGeval{"xdg_data_home_first", "/data", "/home/noor", "/home/noor", "/data/Tuinzin"},
        EigenMapGeval{"home", "", "/home/noor", "/home/x", "/home/noor/.local/share/Tuinzin"},
        EigenMapGeval{"relative_xdg_is_passed_over", "data", "/home/noor", "", "/home/noor/.local/share/Tuinzin"},
        EigenMapGeval{"home_unset_takes_the_account", "", "", "/home/noor", "/home/noor/.local/share/Tuinzin"},
        EigenMapGeval{"relative_home_takes_the_account", "", "noor", "/home/noor", "/home/noor/.local/share/Tuinzin"},
        EigenMapGeval{"nothing_known", "", "", "", ""}),
    [](const auto& rij) { return std::string(rij.param.naam); });
