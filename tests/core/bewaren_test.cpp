// Keeping the program's own files, once for both of them (the top 10 and the progress file): damaged
// and too large files, hostile things at a file's or its lock's path, a lock another copy holds, a
// process killed while saving, the leftovers it leaves, and the modes of what is written.
#include "core/Bewaren.h"
#include "core/Scores.h"
#include "core/Voortgang.h"

#include "TijdelijkeMap.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <functional>
#include <random>
#include <thread>

using namespace tuinzin;
using namespace tuinzin::test;
namespace fs = std::filesystem;

namespace {

// A kind of kept file: its name, one save as after a check, and what a clean write of what it
// reads back gives (equal to the file when the file is whole and clean).
struct Bestandssoort {
    const char* naam;
    const char* bestandsnaam;
    std::function<Bewaaruitkomst(const fs::path& bestand, int i)> bewaar;
    std::function<std::string(const fs::path& bestand)> schoon;
    std::string goed;   // a valid file with one entry, "Kampioen"
    std::string kapot;  // a file with a line that does not read
};

std::string tabel(const std::string& eerste) {
    std::string s = eerste;
    for (int i = 1; i < 10; ++i) s += "\"\",0,0\r\n";
    return s;
}

const Bestandssoort kTop10{
    "top_10",
    "scores1.dat",
    [](const fs::path& b, int i) { return Scores(b).bewaarScore("Kind " + std::to_string(i), 100 + i, 3); },
    [](const fs::path& b) {
        Scores s(b);
        s.LeesScores();
        return s.bestandsInhoud();
    },
    tabel("\"Kampioen\",50,3\r\n"),
    tabel("\"Kampioen\",50,3\r\nkapot\r\n")};

const Bestandssoort kVoortgang{
    "progress",
    "voortgang.dat",
    [](const fs::path& b, int i) {
        return bewaarOefening(b, "Kind " + std::to_string(i), std::vector{Regel::Punt}, {}, 1000 + i).bewaard;
    },
    [](const fs::path& b) {
        Voortgang v(b);
        v.lees();
        return v.bestandsInhoud();
    },
    "TUINZIN VOORTGANG 1\r\nkind \"Kampioen\"\r\nregel punt 1 1 9 1\r\n",
    "TUINZIN VOORTGANG 1\r\nkind \"Kampioen\"\r\nregel punt 1 1 9 1\r\nkapot\r\n"};

const auto kSoorten = testing::Values(kTop10, kVoortgang);

// Runs `werk` in a child process and returns its exit code (or 128 + signal). The child is stopped
// by an alarm when it hangs, so that a hang fails the test instead of holding it.
template <typename F>
int inKindProces(F werk) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(60);
        _exit(werk());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

mode_t modusVan(const fs::path& pad) {
    struct stat st {};
    return ::lstat(pad.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

std::vector<std::string> namenIn(const fs::path& map) {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(map)) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

class BewaarTest : public testing::TestWithParam<Bestandssoort> {
protected:
    fs::path bestand() const { return map.pad() / "Data" / GetParam().bestandsnaam; }
    fs::path slot() const { return map.pad() / "Data" / (std::string(GetParam().bestandsnaam) + ".lock"); }
    fs::path kopie() const { return map.pad() / "Data" / (std::string(GetParam().bestandsnaam) + ".bak"); }
    std::string relatief() const { return std::string("Data/") + GetParam().bestandsnaam; }
    TijdelijkeMap map;
};

std::string soortNaam(const testing::TestParamInfo<Bestandssoort>& rij) { return rij.param.naam; }

}  // namespace

TEST_P(BewaarTest, ADamagedFileIsKeptAsideAsItWasAndNoMoreOpenThanItWas) {
    map.schrijf(relatief(), GetParam().kapot);
    fs::permissions(map.pad() / "Data", fs::perms::all);  // a shared folder: its files are 0644
    ::chmod(bestand().c_str(), 0600);

    const Bewaaruitkomst uitkomst = GetParam().bewaar(bestand(), 1);
    ASSERT_TRUE(uitkomst) << uitkomst.fout.message();
    ASSERT_EQ(uitkomst.reservekopie, kopie());
    EXPECT_FALSE(uitkomst.teGroot);
    EXPECT_EQ(map.lees(relatief() + ".bak"), GetParam().kapot);
    EXPECT_EQ(modusVan(kopie()), 0600u) << "a copy never gives more access than its original";
    EXPECT_NE(map.lees(relatief()).find("Kampioen"), std::string::npos) << "what reads is taken over";
    EXPECT_EQ(GetParam().schoon(bestand()), map.lees(relatief()));
    EXPECT_FALSE(GetParam().bewaar(bestand(), 2).reservekopie) << "kept aside once, not at every save";
}

TEST_P(BewaarTest, AFileTooLargeIsKeptAsideWholeAndWhatItsStartHoldsGoesOn) {
    std::string groot = GetParam().goed + std::string(5 * 1024 * 1024, '#');
    map.schrijf(relatief(), groot);

    const Bewaaruitkomst uitkomst = GetParam().bewaar(bestand(), 1);
    ASSERT_TRUE(uitkomst) << uitkomst.fout.message();
    ASSERT_EQ(uitkomst.reservekopie, kopie());
    EXPECT_TRUE(uitkomst.teGroot);
    EXPECT_EQ(fs::file_size(kopie()), groot.size()) << "the whole file is kept, not its first part";
    EXPECT_NE(map.lees(relatief()).find("Kampioen"), std::string::npos);
    EXPECT_NE(map.lees(relatief()).find("Kind 1"), std::string::npos);
}

TEST_P(BewaarTest, ASaveThatCannotHaveTheLockFailsAndLeavesTheFile) {
    map.schrijf(relatief(), GetParam().goed);
    const Bestandsslot anderen(slot(), std::chrono::milliseconds(0));
    ASSERT_TRUE(anderen.vast());

    for (int keer = 1; keer <= 2; ++keer) {
        const Bewaaruitkomst uitkomst = GetParam().bewaar(bestand(), keer);
        EXPECT_FALSE(uitkomst);
        EXPECT_TRUE(uitkomst.slotBezet);
        EXPECT_FALSE(uitkomst.nietGelezen);
        EXPECT_EQ(map.lees(relatief()), GetParam().goed);
    }
}

TEST_P(BewaarTest, AProcessKilledWhileSavingLeavesAWholeFileAndTheNextSaveClearsItsLeftovers) {
    ASSERT_TRUE(GetParam().bewaar(bestand(), 0));
    std::mt19937 toeval(2026);
    for (int ronde = 0; ronde < 25; ++ronde) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            for (int i = 1;; ++i) GetParam().bewaar(bestand(), i % 50);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200 + toeval() % 20000));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ASSERT_EQ(GetParam().schoon(bestand()), map.lees(relatief())) << "round " << ronde << ": not a whole file";
    }
    // A leftover of a save that surely died on this computer, beside what the kills left.
    const std::string voorbeeld = tijdelijkPad(bestand()).filename().string();
    const pid_t dood = ::fork();
    if (dood == 0) _exit(0);
    ::waitpid(dood, nullptr, 0);
    const std::string voor = "." + std::string(GetParam().bestandsnaam) + ".";
    const std::string computer = voorbeeld.substr(voor.size(), voorbeeld.find('.', voor.size()) - voor.size());
    map.schrijf("Data/" + voor + computer + "." + std::to_string(dood) + ".abc123.tmp", "half");

    ASSERT_TRUE(GetParam().bewaar(bestand(), 99));
    EXPECT_EQ(namenIn(map.pad() / "Data"),
              (std::vector<std::string>{GetParam().bestandsnaam, std::string(GetParam().bestandsnaam) + ".lock"}));
}

INSTANTIATE_TEST_SUITE_P(Soorten, BewaarTest, kSoorten, soortNaam);

// Whatever another account puts at a file's path or at its lock's path, a save never hangs, never
// reads or writes through it, and says that it could not save.
struct Ding {
    const char* naam;
    bool bijSlot;                               // at the lock's path, else at the file's
    std::function<void(const fs::path&)> maak;  // puts it at the path
    bool bewaard;                               // the save goes on (only a large lock file is harmless)
};

class BewaarDingen : public testing::TestWithParam<std::tuple<Bestandssoort, Ding>> {};

TEST_P(BewaarDingen, NeverHangOrLeakAndNeverGetWrittenOver) {
    const auto& [soort, ding] = GetParam();
    if (ding.naam == std::string("unreadable_file") && ::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    TijdelijkeMap map;
    const fs::path bestand = map.pad() / "Data" / soort.bestandsnaam;
    const fs::path pad = ding.bijSlot ? fs::path(bestand.string() + ".lock") : bestand;
    map.schrijf("geheim.dat", soort.goed);
    ::chmod((map.pad() / "geheim.dat").c_str(), 0600);
    fs::create_directories(map.pad() / "Data");
    if (ding.bijSlot) map.schrijf(std::string("Data/") + soort.bestandsnaam, soort.goed);
    ding.maak(pad);
    const auto typeVoor = fs::symlink_status(pad).type();

    const int code = inKindProces([&] { return soort.bewaar(bestand, 1) ? 0 : 1; });
    EXPECT_EQ(code, ding.bewaard ? 0 : 1) << "0: saved, 1: refused, 142: hung";
    EXPECT_EQ(fs::symlink_status(pad).type(), typeVoor) << "what is there stays";
    EXPECT_EQ(map.lees("geheim.dat"), soort.goed) << "nothing is written through a link";
    for (const auto& naam : namenIn(map.pad() / "Data")) {
        EXPECT_EQ(naam.find("geheim"), std::string::npos);
        if (naam.ends_with(".bak")) {
            EXPECT_NE(map.lees("Data/" + naam), soort.goed) << "no copy of what a link names";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, BewaarDingen,
    testing::
        Combine(
            kSoorten,
            testing::Values(
                Ding{"named_pipe", false, [](const fs::path& p) { ::mkfifo(p.c_str(), 0666); }, false},
                Ding{"folder", false, [](const fs::path& p) { fs::create_directories(p); }, false},
                Ding{"link_to_a_private_file", false, [](const fs::path& p) { fs::create_symlink("../geheim.dat", p); },
                     false},
                Ding{
                    "unreadable_file",
                    false,
                    [](const fs::path& p) {
                        std::ofstream(p) << "x";
                        ::chmod(p.c_str(), 0);
                    },
                    false},
                Ding{"named_pipe_as_lock", true, [](const fs::path& p) { ::mkfifo(p.c_str(), 0666); }, false},
                Ding{"folder_as_lock", true, [](const fs::path& p) { fs::create_directories(p); }, false},
                Ding{"link_as_lock", true, [](const fs::path& p) { fs::create_symlink("../geheim.dat", p); }, false},
                Ding{
                    "large_lock_file",
                    true,
                    [](const fs::path& p) {
                        std::ofstream(p) << "x";
                        fs::resize_file(p, std::uintmax_t{1} << 33);
                    },
                    true})),
    [](const auto& rij) { return std::string(std::get<0>(rij.param).naam) + "_" + std::get<1>(rij.param).naam; });

// The modes of what is written: a folder that other accounts may write in is shared (files and
// locks 0644, so every account can read and replace them, never writable by all); in an account's
// own folder files and locks are 0600 and a folder the program makes is 0700. The umask decides
// none of it.
struct Modi {
    const char* naam;
    mode_t umaskWaarde;
    bool gedeeld;                      // the folder is there, writable for all; else the program makes it
    std::optional<mode_t> oudBestand;  // a file already there with this mode
    mode_t bestandModus;
    mode_t slotModus;
    std::optional<mode_t> mapModus;  // of a folder the program made
};

class BewaarModi : public testing::TestWithParam<std::tuple<Bestandssoort, Modi>> {};

TEST_P(BewaarModi, FollowTheFolderNotTheUmask) {
    const auto& [soort, modi] = GetParam();
    TijdelijkeMap map;
    const fs::path data = map.pad() / "Data";
    const fs::path bestand = data / soort.bestandsnaam;
    if (modi.gedeeld) {
        fs::create_directories(data);
        fs::permissions(data, fs::perms::all);
    }
    if (modi.oudBestand) {
        map.schrijf(std::string("Data/") + soort.bestandsnaam, soort.goed);
        ::chmod(bestand.c_str(), *modi.oudBestand);
    }
    const mode_t vorige = ::umask(modi.umaskWaarde);
    const Bewaaruitkomst uitkomst = soort.bewaar(bestand, 1);
    ::umask(vorige);
    ASSERT_TRUE(uitkomst) << uitkomst.fout.message();
    EXPECT_EQ(modusVan(bestand), modi.bestandModus);
    EXPECT_EQ(modusVan(bestand.string() + ".lock"), modi.slotModus);
    if (modi.mapModus) {
        EXPECT_EQ(modusVan(data), *modi.mapModus);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, BewaarModi,
    testing::Combine(
        kSoorten,
        testing::Values(Modi{"shared_under_umask_077", 077, true, std::nullopt, 0644, 0644, std::nullopt},
                        Modi{"shared_under_umask_000", 000, true, std::nullopt, 0644, 0644, std::nullopt},
                        Modi{"shared_file_that_was_writable_by_all", 000, true, 0666, 0644, 0644, std::nullopt},
                        Modi{"own_folder_under_umask_000", 000, false, std::nullopt, 0600, 0600, 0700},
                        Modi{"own_folder_under_umask_022", 022, false, std::nullopt, 0600, 0600, 0700},
                        Modi{"own_file_that_was_writable_by_all", 000, false, 0666, 0600, 0600, std::nullopt})),
    [](const auto& rij) { return std::string(std::get<0>(rij.param).naam) + "_" + std::get<1>(rij.param).naam; });
#endif
