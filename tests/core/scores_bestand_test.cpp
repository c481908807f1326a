// Saving the top-10 table when the disk does not cooperate: a file size limit (a full disk),
// a folder the program may not write in, a process killed in the middle of saving, a table that
// cannot be read, links, and the permissions of what is written.
#include "core/Bestand.h"
#include "core/Scores.h"

#include "TijdelijkeMap.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <thread>

using namespace tuinzin;
using namespace tuinzin::test;

namespace {

// Runs `werk` in a child process and returns its exit code (or 128 + signal).
template <typename F>
int inKindProces(F werk) {
    const pid_t pid = ::fork();
    if (pid == 0) _exit(werk());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string tabelMet(const std::string& naam, int punten) {
    std::string s = "\"" + naam + "\"," + std::to_string(punten) + ",3\r\n";
    for (int i = 1; i < 10; ++i) s += "\"\",0,0\r\n";
    return s;
}

// Exit code 0 when the write failed with the old file untouched, 1 when it claimed success.
int schrijfEnMeld(const std::filesystem::path& map) {
    Scores s(map / "Data" / "scores1.dat");
    s.LeesScores();
    s.VoegScoreIn("Nieuw", 99, 5);
    return s.SchrijfScores() ? 1 : 0;
}

std::vector<std::string> overgeblevenBestanden(const std::filesystem::path& map) {
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(map)) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

// Everything in a folder but the lock file that saving may leave beside the table.
std::vector<std::string> zonderSlot(std::vector<std::string> namen) {
    std::erase(namen, "scores1.dat.lock");
    return namen;
}

// What lies at a path, without following a link: its type and mode, and the link's target or the
// file's bytes.
std::string beschrijving(const std::filesystem::path& pad) {
    struct stat st {};
    if (::lstat(pad.c_str(), &st) != 0) return "nothing";
    std::string tekst = std::to_string(st.st_mode);
    if (S_ISLNK(st.st_mode)) return tekst + " link to " + std::filesystem::read_symlink(pad).string();
    if (S_ISREG(st.st_mode)) {
        std::ifstream in(pad, std::ios::binary);
        return tekst + " file " + std::string(std::istreambuf_iterator<char>(in), {});
    }
    return tekst;
}

}  // namespace

// A table that is there but cannot be read is never replaced, copied or followed.
struct OnleesbareTabel {
    const char* geval;
    std::function<void(const TijdelijkeMap&)> maak;  // puts something at Data/scores1.dat
    bool alsAnderAccount = false;                    // the saving process may not read the table
};

class ScoresOnleesbaar : public testing::TestWithParam<OnleesbareTabel> {};

TEST_P(ScoresOnleesbaar, IsLeftAsItIsAndTheSaveSaysItCouldNotRead) {
    TijdelijkeMap map;
    std::filesystem::create_directories(map.pad() / "Data");
    GetParam().maak(map);
    const auto tabel = map.pad() / "Data" / "scores1.dat";
    const std::string voor = beschrijving(tabel);
    const std::string privéVoor = beschrijving(map.pad() / "geheim.dat");
    if (GetParam().alsAnderAccount && ::geteuid() == 0) {
        // Anyone may write in the folder, so only the rule keeps the table from being replaced.
        std::filesystem::permissions(map.pad() / "Data", std::filesystem::perms::all);
    }

    const int code = inKindProces([&] {
        if (GetParam().alsAnderAccount && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 9;
        Scores s(tabel);
        const SchrijfUitkomst uitkomst = s.bewaarScore("Nieuw", 99, 5);
        if (uitkomst) return 1;
        return uitkomst.nietGelezen ? 0 : 2;
    });
    EXPECT_EQ(code, 0) << "0: refused as unreadable, 1: saved, 2: failed for another reason";
    EXPECT_EQ(beschrijving(tabel), voor);
    EXPECT_EQ(beschrijving(map.pad() / "geheim.dat"), privéVoor) << "nothing is written through a link";
    EXPECT_EQ(zonderSlot(overgeblevenBestanden(map.pad() / "Data")), std::vector<std::string>{"scores1.dat"})
        << "no copy, no temporary file";
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, ScoresOnleesbaar,
    testing::Values(
        OnleesbareTabel{"private_table_of_another_account",
                        [](const TijdelijkeMap& map) {
                            const auto pad = map.schrijf("Data/scores1.dat", tabelMet("Kampioen", 50));
                            // Root reads anything, so the save runs as another account; anyone else
                            // cannot read a file without read permission.
                            ::chmod(pad.c_str(), ::geteuid() == 0 ? 0600 : 0);
                        },
                        true},
        OnleesbareTabel{"link_to_a_private_file",
                        [](const TijdelijkeMap& map) {
                            const auto geheim = map.schrijf("geheim.dat", tabelMet("Geheim", 50));
                            ::chmod(geheim.c_str(), 0600);
                            std::filesystem::create_symlink("../geheim.dat", map.pad() / "Data" / "scores1.dat");
                        }},
        OnleesbareTabel{"link_to_dev_zero",
                        [](const TijdelijkeMap& map) {
                            std::filesystem::create_symlink("/dev/zero", map.pad() / "Data" / "scores1.dat");
                        }},
        OnleesbareTabel{"link_to_nothing",
                        [](const TijdelijkeMap& map) {
                            std::filesystem::create_symlink("er-niet.dat", map.pad() / "Data" / "scores1.dat");
                        }},
        OnleesbareTabel{"named_pipe",
                        [](const TijdelijkeMap& map) { ::mkfifo((map.pad() / "Data" / "scores1.dat").c_str(), 0644); }},
        OnleesbareTabel{
            "folder",
            [](const TijdelijkeMap& map) { std::filesystem::create_directories(map.pad() / "Data" / "scores1.dat"); }}),
    [](const auto& rij) { return std::string(rij.param.geval); });

// A table too large to read whole (ten good rows and then junk, or a sparse file of gigabytes) is
// never replaced without keeping it; its first rows go on in the new table.
struct GrootBestand {
    const char* geval;
    std::string naRijen;     // bytes written after the ten rows
    std::uintmax_t grootte;  // the file is then stretched to this size (sparse), 0: left as is
};

class ScoresTeGroot : public testing::TestWithParam<GrootBestand> {};

TEST_P(ScoresTeGroot, IsKeptAsItIsAndItsRowsGoOn) {
    TijdelijkeMap map;
    std::string rijen;
    for (int r = 1; r <= 10; ++r)
        rijen += "\"Kampioen " + std::to_string(r) + "\"," + std::to_string(101 - r) + ",5\r\n";
    const auto tabel = map.schrijf("Data/scores1.dat", rijen + GetParam().naRijen);
    if (GetParam().grootte > 0) std::filesystem::resize_file(tabel, GetParam().grootte);
    const auto grootte = std::filesystem::file_size(tabel);

    Scores s(tabel);
    const SchrijfUitkomst uitkomst = s.bewaarScore("Nieuw", 95, 3);
    ASSERT_TRUE(uitkomst) << uitkomst.fout.message();

    std::vector<std::string> namen;
    for (const auto& rij : s.rijen()) namen.push_back(rij.naam);
    EXPECT_EQ(namen, (std::vector<std::string>{"Kampioen 1", "Kampioen 2", "Kampioen 3", "Kampioen 4", "Kampioen 5",
                                               "Kampioen 6", "Nieuw", "Kampioen 7", "Kampioen 8", "Kampioen 9"}));
    EXPECT_EQ(map.lees("Data/scores1.dat"), s.bestandsInhoud());

    ASSERT_TRUE(uitkomst.reservekopie.has_value());
    EXPECT_EQ(*uitkomst.reservekopie, map.pad() / "Data" / "scores1.dat.bak");
    EXPECT_EQ(std::filesystem::file_size(*uitkomst.reservekopie), grootte);
    std::ifstream kopie(*uitkomst.reservekopie, std::ios::binary);
    std::string begin(rijen.size(), '\0');
    kopie.read(begin.data(), static_cast<std::streamsize>(begin.size()));
    EXPECT_EQ(begin, rijen);
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, ScoresTeGroot,
    testing::Values(GrootBestand{"junk_line_of_70_megabytes", "", std::uintmax_t{70} * 1000 * 1000},
                    GrootBestand{"three_megabytes_of_letters", std::string(3 * 1024 * 1024, 'x'), 0},
                    GrootBestand{"sparse_file_of_10_gigabytes", "", std::uintmax_t{10} * 1024 * 1024 * 1024}),
    [](const auto& rij) { return std::string(rij.param.geval); });

TEST(ScoresOpSchijf, AFullDiskFailsTheWriteAndLeavesTheOldFile) {
    TijdelijkeMap map;
    const std::string oud = tabelMet("Oud", 10);
    map.schrijf("Data/scores1.dat", oud);
    const int code = inKindProces([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit grens{40, 40};  // room for part of the table only
        ::setrlimit(RLIMIT_FSIZE, &grens);
        return schrijfEnMeld(map.pad());
    });
    EXPECT_EQ(code, 0) << "the write must report its failure";
    EXPECT_EQ(map.lees("Data/scores1.dat"), oud);
    EXPECT_EQ(zonderSlot(overgeblevenBestanden(map.pad() / "Data")), std::vector<std::string>{"scores1.dat"});
}

TEST(ScoresOpSchijf, AFolderThatMayNotBeWrittenFailsTheWriteAndLeavesTheOldFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the writer as another user";
    TijdelijkeMap map;
    const std::string oud = tabelMet("Oud", 10);
    map.schrijf("Data/scores1.dat", oud);
    std::filesystem::permissions(map.pad(), std::filesystem::perms::all);  // let "nobody" in
    const int code = inKindProces([&] {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) return 2;
        return schrijfEnMeld(map.pad());
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(map.lees("Data/scores1.dat"), oud);
}

TEST(ScoresOpSchijf, TwoCopiesSavingAtTheSameMomentLoseNoRow) {
    TijdelijkeMap map;
    const auto tabel = map.pad() / "Data" / "scores1.dat";
    constexpr int kPerKopie = 5;  // two copies fill the ten rows exactly
    for (int ronde = 0; ronde < 20; ++ronde) {
        std::filesystem::remove(tabel);
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        std::vector<pid_t> kopieën;
        for (const char letter : {'A', 'B'}) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::close(start[1]);
                char c = 0;
                (void)::read(start[0], &c, 1);  // both copies start when the parent closes the pipe
                int mislukt = 0;
                for (int i = 1; i <= kPerKopie; ++i) {
                    Scores s(tabel);
                    if (!s.bewaarScore(std::string(1, letter) + std::to_string(i), i, 1)) ++mislukt;
                }
                _exit(mislukt);
            }
            kopieën.push_back(pid);
        }
        ::close(start[0]);
        ::close(start[1]);
        for (const pid_t pid : kopieën) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << ronde << ": a save failed";
        }

        Scores s(tabel);
        s.LeesScores();
        std::vector<std::string> namen;
        for (const auto& rij : s.rijen()) namen.push_back(rij.naam);
        std::sort(namen.begin(), namen.end());
        ASSERT_EQ(namen, (std::vector<std::string>{"A1", "A2", "A3", "A4", "A5", "B1", "B2", "B3", "B4", "B5"}))
            << "round " << ronde;
    }
}

TEST(ScoresOpSchijf, ASaveThatCannotHaveTheLockFailsAndLeavesTheTable) {
    TijdelijkeMap map;
    const auto tabel = map.schrijf("Data/scores1.dat", tabelMet("Oud", 10));
    Bestandsslot anderen(map.pad() / "Data" / "scores1.dat.lock", std::chrono::milliseconds(0));
    ASSERT_TRUE(anderen.vast());

    Scores s(tabel);
    const SchrijfUitkomst uitkomst = s.bewaarScore("Nieuw", 99, 5);
    EXPECT_FALSE(uitkomst);
    EXPECT_FALSE(uitkomst.nietGelezen);
    EXPECT_EQ(map.lees("Data/scores1.dat"), tabelMet("Oud", 10));
}

TEST(ScoresOpSchijf, AProcessKilledWhileSavingAlwaysLeavesACompleteTable) {
    TijdelijkeMap map;
    map.schrijf("Data/scores1.dat", tabelMet("Start", 0));
    std::mt19937 rng(12345);
    for (int ronde = 0; ronde < 40; ++ronde) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            for (int i = 1;; ++i) {
                Scores s(map.pad() / "Data" / "scores1.dat");
                s.LeesScores();
                s.VoegScoreIn("Speler " + std::to_string(i), i + 1000.0 * ronde, 3);
                s.SchrijfScores();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200 + rng() % 20000));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);

        const std::string inhoud = map.lees("Data/scores1.dat");
        Scores s(map.pad() / "Data" / "scores1.dat");
        s.LeesScores();
        ASSERT_EQ(inhoud, s.bestandsInhoud()) << "round " << ronde << ": not a complete, clean table";
        ASSERT_FALSE(s.rijen()[0].naam.empty()) << "round " << ronde;
    }
}

TEST(ScoresOpSchijf, ASeriesKilledWhileSavingLeavesAWholeTableWithOneRowPerSeries) {
    TijdelijkeMap map;
    const auto tabel = map.pad() / "Data" / "scores1.dat";
    std::mt19937 rng(4242);
    for (int ronde = 0; ronde < 30; ++ronde) {
        const std::string reeks = "Reeks " + std::to_string(ronde);
        const pid_t pid = ::fork();
        if (pid == 0) {
            std::optional<ScoreRij> rij;
            for (int i = 1;; ++i) Scores(tabel).bewaarScore(reeks, i, 3, rij);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200 + rng() % 20000));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        // Killed before its first save had replaced anything: there is no table yet, which is whole too.
        if (!std::filesystem::exists(tabel)) continue;

        Scores s(tabel);
        s.LeesScores();
        ASSERT_EQ(map.lees("Data/scores1.dat"), s.bestandsInhoud()) << "round " << ronde << ": not a whole table";
        for (int eerder = 0; eerder <= ronde; ++eerder) {
            const std::string naam = "Reeks " + std::to_string(eerder);
            ASSERT_LE(
                std::count_if(s.rijen().begin(), s.rijen().end(), [&](const ScoreRij& r) { return r.naam == naam; }), 1)
                << "round " << ronde << ": " << naam << " has more than one row";
        }
    }
}

// Only our own leftovers go: a name of our pattern for this table, a regular file, and either a
// process of this computer that is gone or an age of more than a few minutes.
struct Overblijfsel {
    const char* geval;
    std::string computer;  // "" for this computer
    bool procesLeeft;
    bool oud;          // an hour old
    std::string naam;  // instead of the pattern, when given
    bool map = false;
    bool weg;  // removed at the next save
};

class ScoresOverblijfsels : public testing::TestWithParam<Overblijfsel> {};

TEST_P(ScoresOverblijfsels, OnlyOurOwnStaleTemporaryFilesAreRemoved) {
    TijdelijkeMap map;
    const auto tabel = map.pad() / "Data" / "scores1.dat";
    map.schrijf("Data/scores1.dat", tabelMet("Start", 0));

    // This computer's part of the name, as the program writes it: .scores1.dat.<computer>.<pid>.<random>.tmp
    const std::string voorbeeld = tijdelijkPad(tabel).filename().string();
    const std::string dezeComputer = voorbeeld.substr(13, voorbeeld.find('.', 13) - 13);
    pid_t proces = ::getpid();
    if (!GetParam().procesLeeft) {
        proces = ::fork();
        if (proces == 0) _exit(0);
        ::waitpid(proces, nullptr, 0);
    }
    const std::string computer = GetParam().computer.empty() ? dezeComputer : GetParam().computer;
    const std::string naam = !GetParam().naam.empty()
                                 ? GetParam().naam
                                 : ".scores1.dat." + computer + "." + std::to_string(proces) + ".k3x9q0.tmp";
    const auto pad = map.pad() / "Data" / naam;
    if (GetParam().map) {
        std::filesystem::create_directories(pad);
    } else {
        map.schrijf("Data/" + naam, "\"Half\",1");
    }
    if (GetParam().oud) {
        std::filesystem::last_write_time(pad, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    }

    ASSERT_TRUE(Scores(tabel).bewaarScore("Nieuw", 5, 1));
    EXPECT_EQ(!std::filesystem::exists(pad), GetParam().weg) << naam;
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, ScoresOverblijfsels,
    testing::Values(Overblijfsel{"killed_save_on_this_computer", "", false, false, "", false, true},
                    Overblijfsel{"save_running_on_this_computer", "", true, false, "", false, false},
                    Overblijfsel{"old_file_of_a_process_still_running", "", true, true, "", false, true},
                    Overblijfsel{"fresh_file_from_another_computer", "andere-pc", false, false, "", false, false},
                    Overblijfsel{"old_file_from_another_computer", "andere-pc", false, true, "", false, true},
                    Overblijfsel{"old_folder_with_our_name", "", false, true, "", true, false},
                    Overblijfsel{"temporary_file_of_another_table", "", false, true, ".scores2.dat.pc.1.k3x9q0.tmp",
                                 false, false},
                    Overblijfsel{"name_almost_ours", "", false, true, ".scores1.dat.pc.1.k3x.tmp", false, false},
                    Overblijfsel{"file_of_the_teacher", "", false, true, "notities.tmp", false, false}),
    [](const auto& rij) { return std::string(rij.param.geval); });
#endif
