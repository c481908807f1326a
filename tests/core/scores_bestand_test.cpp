// Saving the top-10 table when the disk does not cooperate: a file size limit (a full disk),
// a folder the program may not write in, and a process killed in the middle of saving.
#include "core/Scores.h"

#include "TijdelijkeMap.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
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

}  // namespace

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
    EXPECT_EQ(overgeblevenBestanden(map.pad() / "Data"), std::vector<std::string>{"scores1.dat"});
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
#endif
