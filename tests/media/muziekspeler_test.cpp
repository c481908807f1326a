// The music player's work, counted rather than timed: hostile tunes are refused before any
// rendering, a tune is rendered once however often it repeats, stopping never waits for a render,
// and an abandoned render ends after a step or two. SDL's silent driver plays in real time; the
// tests wait for states, never for durations. The sound font is the one the program is installed
// with (scripts/install-deps).

#include "media/MidiBestand.h"
#include "media/SdlAudio.h"
#include "media/SdlMuziek.h"

#include "TestGeluid.h"
#include "TijdelijkeMap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

namespace tuinzin {
namespace {

using test::MidiGetal;
using test::MidiKop;
using test::MidiSpoor;

template <typename F>
void wachtTot(F voorwaarde) {
    while (!voorwaarde()) std::this_thread::yield();
}

class MuziekSpelerTest : public testing::Test {
protected:
    static void SetUpTestSuite() { ::setenv("SDL_AUDIODRIVER", "dummy", 0); }
    void SetUp() override {
        ASSERT_TRUE(audioKlaar());
        // The program depends on a General MIDI sound font (scripts/install-deps installs one).
        ASSERT_FALSE(soundFonts().empty()) << "no General MIDI sound font installed";
    }

    std::string schrijf(const char* naam, const std::string& bytes) { return map.schrijf(naam, bytes).string(); }

    test::TijdelijkeMap map;
};

// `n` notes struck at time 0 and held until `ms` later (a full, slow render).
std::string Akkoord(int n, std::uint32_t ms) {
    std::string s;
    for (int i = 0; i < n; ++i) s += MidiGetal(0) + std::string{'\x90', static_cast<char>(30 + i % 60), '\x40'};
    s += MidiGetal(ms * 480 / 500) + std::string("\xFF\x2F\x00", 3);
    return MidiKop(0, 1, 480) + MidiSpoor(s);
}

TEST_F(MuziekSpelerTest, RefusesAHostileTuneBeforeRenderingAnything) {
    std::string vijfhonderdduizend = MidiGetal(0) + std::string("\x90\x3C\x40", 3);
    for (int i = 1; i < 500'000; ++i) vijfhonderdduizend += std::string("\x00\x3C\x40", 3);
    std::string teVeel = MidiGetal(0) + std::string("\x90\x3C\x40", 3);
    for (std::size_t i = 1; i <= kMaxDeuntjeGebeurtenissen; ++i) teVeel += std::string("\x00\x3C\x40", 3);
    const struct {
        const char* naam;
        std::string bytes;
    } gevallen[] = {
        {"500000_notes_at_time_0", MidiKop(0, 1, 480) + MidiSpoor(vijfhonderdduizend)},
        {"too_many_events", MidiKop(0, 1, 480) + MidiSpoor(teVeel)},
        {"an_hour_long", MidiKop(0, 1, 480) + MidiSpoor(MidiGetal(3'456'000) + std::string("\xFF\x2F\x00", 3))},
        {"broken", "MThd" + std::string(200, '\x7F')},
    };
    SdlMuziekSpeler speler;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        speler.zetBestand(schrijf("vijandig.mid", g.bytes));
        speler.zetHerhalingen(20);
        speler.speel();
        EXPECT_EQ(speler.speelStatus(), kGestopt);
        EXPECT_FALSE(speler.bezig());
        EXPECT_EQ(speler.renderStappen(), 0u);
    }
}

TEST_F(MuziekSpelerTest, RendersATuneOnceHoweverOftenItPlays) {
    const auto pad = schrijf("kort.mid", test::Midi({60, 64, 67}, 60));
    const auto speelUit = [](SdlMuziekSpeler& speler) {
        speler.speel();
        EXPECT_EQ(speler.speelStatus(), kSpeelt);
        wachtTot([&] { return speler.speelStatus() == kGestopt; });
    };
    SdlMuziekSpeler eenmaal;
    eenmaal.zetBestand(pad);
    speelUit(eenmaal);
    const auto stappen = eenmaal.renderStappen();
    EXPECT_GT(stappen, 0u);

    SdlMuziekSpeler driemaal;
    driemaal.zetBestand(pad);
    driemaal.zetHerhalingen(3);
    speelUit(driemaal);
    EXPECT_EQ(driemaal.renderStappen(), stappen) << "three rounds, one render";
    // Played again, stopped halfway and played once more: read back, never rendered anew.
    speelUit(driemaal);
    driemaal.speel();
    driemaal.stop();
    EXPECT_EQ(driemaal.speelStatus(), kGestopt);
    speelUit(driemaal);
    EXPECT_EQ(driemaal.renderStappen(), stappen);
}

TEST_F(MuziekSpelerTest, StopDoesNotWaitForTheRenderAndAnotherChoiceAbandonsIt) {
    // 200 notes held for four minutes: thousands of blocks to render.
    const std::uint32_t vierMinuten = 240'000;
    SdlMuziekSpeler speler;
    speler.zetBestand(schrijf("lang.mid", Akkoord(200, vierMinuten)));
    speler.speel();
    wachtTot([&] { return speler.renderStappen() > 200 + 20; });  // the notes sent, blocks under way

    speler.stop();
    EXPECT_EQ(speler.speelStatus(), kGestopt);
    EXPECT_TRUE(speler.bezig()) << "stop returned with the render still running";

    // Another tune that cannot be played: the render is no longer wanted and ends at its next step.
    const auto voor = speler.renderStappen();
    speler.zetBestand((map.pad() / "bestaat-niet.mid").string());
    speler.speel();
    wachtTot([&] { return !speler.bezig(); });
    const std::uint64_t heleRender = vierMinuten / 1000 * kAudioFrequentie / 1024;
    EXPECT_LE(speler.renderStappen() - voor, 3u) << "of about " << heleRender << " blocks";
}

TEST_F(MuziekSpelerTest, StopsPlayingWithoutAUsableSoundFont) {
    ::setenv("SDL_SOUNDFONTS", (map.pad() / "geen-font.sf2").c_str(), 1);
    SdlMuziekSpeler speler;
    speler.zetBestand(schrijf("kort.mid", test::Midi({60}, 60)));
    speler.speel();
    wachtTot([&] { return speler.speelStatus() == kGestopt && !speler.bezig(); });
    EXPECT_EQ(speler.renderStappen(), 0u);
    ::unsetenv("SDL_SOUNDFONTS");
}

}  // namespace
}  // namespace tuinzin
