// The music procedures on a fake player that records every call, and the tune and option tables.

#include "core/Muziek.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tuinzin {
namespace {

namespace fs = std::filesystem;

// Reports kSpeelt after speel() and kGestopt after stop(), unless a test queues other readings.
class NepSpeler : public MuziekSpeler {
public:
    void zetBestand(const std::string& pad) override {
        bestand = pad;
        log.push_back("bestand " + pad);
    }
    int speelStatus() const override {
        log.push_back("status");
        if (!lezingen.empty()) {
            const int w = lezingen.front();
            lezingen.pop_front();
            return w;
        }
        return toestand;
    }
    void speel() override {
        toestand = kSpeelt;
        gespeeld = bestand;
        log.push_back("speel");
    }
    void stop() override {
        toestand = kGestopt;
        log.push_back("stop");
    }
    void zetHerhalingen(int n) override { log.push_back("herhalingen " + std::to_string(n)); }

    int toestand = kGestopt;
    std::string bestand;
    std::string gespeeld;
    mutable std::deque<int> lezingen;
    mutable std::vector<std::string> log;
};

using Log = std::vector<std::string>;

class MuziekTest : public testing::Test {
protected:
    std::string Pad(const char* naam) const { return (werkmap / "Geluid" / naam).string(); }

    fs::path werkmap = fs::path("/werk") / "map";
    int gevraagd = 0;
    NepSpeler speler;
    Muziek muziek{speler, [this] {
                      ++gevraagd;
                      return werkmap;
                  }};
};

TEST_F(MuziekTest, StartMuziekSetsTheStartTuneAndPlays) {
    muziek.StartMuziek();
    EXPECT_EQ(speler.log, (Log{"bestand " + Pad("cooleys.mid"), "speel"}));
}

TEST_F(MuziekTest, TheSwitchStopsAPlayingTuneAfterOneReading) {
    speler.toestand = kSpeelt;
    muziek.MuziekAanUit();
    EXPECT_EQ(speler.log, (Log{"status", "stop"}));
}

TEST_F(MuziekTest, TheSwitchPlaysAfterTwoReadingsOfStopped) {
    speler.bestand = Pad("ballet.mid");
    muziek.MuziekAanUit();
    EXPECT_EQ(speler.log, (Log{"status", "status", "speel"}));
    EXPECT_EQ(speler.gespeeld, Pad("ballet.mid"));
}

TEST_F(MuziekTest, TheSwitchActsOnTheSecondReading) {
    struct Geval {
        int eerste, tweede;
        Log verwacht;
    };
    const Geval gevallen[] = {
        {1, 0, {"status", "status", "speel"}},  // the player stopped between the two readings
        {3, 2, {"status", "status"}},           // it started between them: no second stop
        {1, 1, {"status", "status"}},           // neither playing nor stopped
        {-1, 3, {"status", "status"}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.eerste << "," << g.tweede);
        speler.log.clear();
        speler.lezingen = {g.eerste, g.tweede};
        muziek.MuziekAanUit();
        EXPECT_EQ(speler.log, g.verwacht);
    }
}

TEST_F(MuziekTest, TheStartSequenceLeavesTheStartTunePlaying) {
    // Loading the music window and then the start-up sequence each run these three steps.
    for (int keer = 0; keer < 2; ++keer) {
        muziek.StartMuziek();
        muziek.MuziekAanUit();
        muziek.MuziekAanUit();
        EXPECT_EQ(speler.toestand, kSpeelt);
        EXPECT_EQ(speler.gespeeld, Pad("cooleys.mid"));
    }
    EXPECT_EQ(speler.log,
              (Log{"bestand " + Pad("cooleys.mid"), "speel", "status", "stop", "status", "status", "speel",
                   "bestand " + Pad("cooleys.mid"), "speel", "status", "stop", "status", "status", "speel"}));
}

TEST_F(MuziekTest, SpeelKeuzePlaysTheTuneOfEachOption) {
    // The tune each caption stands for, written out independently of the tables.
    const std::map<std::string, std::string> perOpschrift = {
        {"even dansen ?", "duits.mid"},     {"Iers deuntje 1", "wilucome.mid"}, {"kleine symfonie", "ballet.mid"},
        {"Iers deuntje 2", "pipeswed.mid"}, {"piano-muziek", "furelise2.mid"},  {"Iers deuntje 3", "highreel.mid"},
        {"regendansje", "singingrain.mid"},
    };
    for (const auto& optie : kMuziekOpties) {
        SCOPED_TRACE(std::string(optie.opschrift));
        speler.log.clear();
        muziek.SpeelKeuze(optie.deuntje);
        const auto pad = Pad(perOpschrift.at(std::string(optie.opschrift)).c_str());
        EXPECT_EQ(speler.log, (Log{"stop", "bestand " + pad, "herhalingen 20", "speel"}));
        EXPECT_EQ(speler.gespeeld, pad);
    }
}

TEST_F(MuziekTest, ANumberWithoutATuneRestartsThePreviousFile) {
    muziek.StartMuziek();
    for (const int deuntje : {9, 0, -7}) {
        SCOPED_TRACE(deuntje);
        speler.log.clear();
        muziek.SpeelKeuze(deuntje);
        EXPECT_EQ(speler.log, (Log{"stop", "herhalingen 20", "speel"}));
        EXPECT_EQ(speler.gespeeld, Pad("cooleys.mid"));
    }
    // After a real choice, a number without a tune keeps that choice.
    muziek.SpeelKeuze(5);
    muziek.SpeelKeuze(12);
    EXPECT_EQ(speler.gespeeld, Pad("duits.mid"));
}

TEST_F(MuziekTest, TheDefaultChoiceIsIersDeuntje2) {
    muziek.SpeelKeuze(kBeginKeuze);
    EXPECT_EQ(speler.gespeeld, Pad("pipeswed.mid"));
}

TEST_F(MuziekTest, TheSwitchAfterAChoiceTogglesThatChoice) {
    muziek.StartMuziek();
    muziek.SpeelKeuze(2);
    muziek.MuziekAanUit();
    EXPECT_EQ(speler.toestand, kGestopt);
    muziek.MuziekAanUit();
    EXPECT_EQ(speler.toestand, kSpeelt);
    EXPECT_EQ(speler.gespeeld, Pad("ballet.mid"));
}

TEST_F(MuziekTest, AsksForTheWorkingFolderAtEveryCall) {
    EXPECT_EQ(gevraagd, 0);
    werkmap = "/eerst";
    muziek.StartMuziek();
    EXPECT_EQ(speler.gespeeld, (fs::path("/eerst") / "Geluid" / "cooleys.mid").string());
    werkmap = "/daarna";
    muziek.SpeelKeuze(3);
    EXPECT_EQ(speler.gespeeld, (fs::path("/daarna") / "Geluid" / "highreel.mid").string());
    werkmap = "relatief";
    muziek.StartMuziek();
    EXPECT_EQ(speler.gespeeld, (fs::path("relatief") / "Geluid" / "cooleys.mid").string());
    // The switch plays whatever file was set; it needs no folder.
    const int voor = gevraagd;
    muziek.MuziekAanUit();
    muziek.MuziekAanUit();
    EXPECT_EQ(gevraagd, voor);
}

TEST(MuziekTabellen, TunesAndOptionsMatch) {
    // Seven options for the tunes 1 to 7, each on a row of its own; tune 8 is the start-up tune
    // and is not offered.
    std::set<int> deuntjes;
    std::set<int> rijen;
    for (const auto& optie : kMuziekOpties) {
        deuntjes.insert(optie.deuntje);
        rijen.insert(optie.rij);
    }
    EXPECT_EQ(deuntjes, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(rijen, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(kDeuntjes[kStartDeuntje - 1], "cooleys.mid");
}

}  // namespace
}  // namespace tuinzin
