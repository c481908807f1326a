// Sound effects and music through the real mixer. SDL's disk driver writes everything the device
// would play to a file, in real time; the tests read back what was written while they played.

#include "media/SdlAudio.h"
#include "media/SdlGeluid.h"
#include "media/SdlMuziek.h"

#include "../TestGeluid.h"
#include "TijdelijkeMap.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <csignal>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace tuinzin {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Klok = std::chrono::steady_clock;

// What the device played: 16-bit stereo frames at 44100 Hz.
struct Opname {
    std::vector<std::int16_t> samples;  // interleaved left, right

    static double Ms(std::size_t frames) { return static_cast<double>(frames) * 1000.0 / kAudioFrequentie; }
    std::size_t Frames() const { return samples.size() / 2; }

    // First and last frame louder than `drempel`, in ms from the start; -1 when there is none.
    std::pair<double, double> Hoorbaar(int drempel = 0) const {
        std::size_t eerste = SIZE_MAX, laatste = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            if (std::abs(static_cast<int>(samples[i])) > drempel) {
                eerste = std::min(eerste, i / 2);
                laatste = i / 2;
            }
        }
        if (eerste == SIZE_MAX) {
            return {-1, -1};
        }
        return {Ms(eerste), Ms(laatste + 1)};
    }
    double HoorbaarMs(int drempel = 0) const {
        const auto [a, b] = Hoorbaar(drempel);
        return a < 0 ? 0 : b - a;
    }
    int Piek() const {
        int piek = 0;
        for (const auto s : samples) {
            piek = std::max(piek, std::abs(static_cast<int>(s)));
        }
        return piek;
    }
    // Root mean square between two moments (ms from the start).
    double Rms(double vanMs, double totMs) const {
        const auto van = std::min(Frames(), static_cast<std::size_t>(vanMs * kAudioFrequentie / 1000));
        const auto tot = std::min(Frames(), static_cast<std::size_t>(totMs * kAudioFrequentie / 1000));
        double som = 0;
        for (std::size_t i = 2 * van; i < 2 * tot; ++i) {
            som += static_cast<double>(samples[i]) * samples[i];
        }
        return tot > van ? std::sqrt(som / (2.0 * static_cast<double>(tot - van))) : 0.0;
    }
};

// What the device still has in hand when a sound or tune has been stopped or played out: two of its
// buffers, and a little.
constexpr Uint32 kNaloop = 2 * kAudioBufferFrames * 1000 / kAudioFrequentie + 60;

// The device writes to a file in a scratch folder; the first test that plays opens it, and it is
// closed and removed when all tests have run. Death tests, run in a process of their own, make none.
std::unique_ptr<test::TijdelijkeMap> uitvoerMap;
fs::path uitvoer;

class Omgeving : public testing::Environment {
public:
    void TearDown() override {
        sluitAudio();
        uitvoerMap.reset();
    }
};

[[maybe_unused]] testing::Environment* const omgeving = testing::AddGlobalTestEnvironment(new Omgeving);

class Audio : public testing::Test {
protected:
    void SetUp() override {
        if (!uitvoerMap) {
            uitvoerMap = std::make_unique<test::TijdelijkeMap>();
            uitvoer = uitvoerMap->pad() / "apparaat.raw";
            ::setenv("SDL_AUDIODRIVER", "disk", 1);
            ::setenv("SDL_DISKAUDIOFILE", uitvoer.c_str(), 1);
        }
        ASSERT_TRUE(audioKlaar());
        int frequentie = 0, kanalen = 0;
        Uint16 formaat = 0;
        ASSERT_NE(Mix_QuerySpec(&frequentie, &formaat, &kanalen), 0);
        ASSERT_EQ(frequentie, kAudioFrequentie);
        ASSERT_EQ(formaat, AUDIO_S16LSB);
        ASSERT_EQ(kanalen, 2);
    }

    // The place in the output that is being written now.
    static std::uintmax_t Stand() {
        std::error_code fout;
        const auto n = fs::file_size(uitvoer, fout);
        return fout ? 0 : n - n % 4;
    }

    // Everything written since `stand`.
    static Opname Sinds(std::uintmax_t stand) {
        std::ifstream in(uitvoer, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(stand));
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        Opname o;
        o.samples.resize(bytes.size() / 2);
        std::memcpy(o.samples.data(), bytes.data(), o.samples.size() * 2);
        o.samples.resize(o.samples.size() - o.samples.size() % 2);
        return o;
    }

    // Whether something audible is written within `tijd` (a tune may open with a rest).
    static bool KlinktBinnen(std::chrono::milliseconds tijd) {
        const auto stand = Stand();
        const auto einde = Klok::now() + tijd;
        while (Klok::now() < einde) {
            SDL_Delay(100);
            if (Sinds(stand).Piek() > 500) {
                return true;
            }
        }
        return false;
    }

    // Lets the device go on for a while, and returns what it wrote meanwhile.
    static Opname Luister(std::chrono::milliseconds duur) {
        const auto stand = Stand();
        SDL_Delay(static_cast<Uint32>(duur.count()));
        return Sinds(stand);
    }
};

// ---------------------------------------------------------------------------------------------
// Sound effects

TEST_F(Audio, ASoundIsHeardForItsWholeLengthAndPlayReturnsOnlyThen) {
    for (const char* naam : {"goed.wav", "fout.wav"}) {
        SCOPED_TRACE(naam);
        const auto data = LeesGeluid(TUINZIN_ASSETS, naam);
        const auto wave = controleerWave(data);
        ASSERT_TRUE(wave.has_value());
        const double lengte = static_cast<double>(wave->duur().count());

        SdlGeluidSpeler speler;
        const auto stand = Stand();
        speler.speel(data);
        // When the play returns the device has written out at least the whole sound.
        EXPECT_GE(Opname::Ms((Stand() - stand) / 4), lengte);
        EXPECT_EQ(Mix_Playing(-1), 0);

        SDL_Delay(kNaloop);  // the writer runs a buffer or two behind
        const auto opname = Sinds(stand);
        EXPECT_GT(opname.Piek(), 1000);
        EXPECT_GE(opname.HoorbaarMs(), 0.8 * lengte);
        EXPECT_LE(opname.HoorbaarMs(), lengte + 30);
    }
}

TEST_F(Audio, ACutOffSoundIsHeardOnlyForWhatIsThere) {
    // 300 ms of tone under a header that promises 3 s.
    auto data = test::ToonWave(300);
    const std::uint32_t belofte = 3 * 22050 * 2;
    for (int i = 0; i < 4; ++i) {
        data[40 + i] = static_cast<char>((belofte >> (8 * i)) & 0xFF);
    }
    ASSERT_EQ(data.substr(36, 4), "data");

    SdlGeluidSpeler speler;
    const auto stand = Stand();
    speler.speel(data);
    EXPECT_GE(Opname::Ms((Stand() - stand) / 4), 300);

    SDL_Delay(kNaloop);
    const auto opname = Sinds(stand);
    EXPECT_NEAR(opname.HoorbaarMs(), 300, 30);
}

// ---------------------------------------------------------------------------------------------
// Music

class AudioMuziek : public Audio {
protected:
    void SetUp() override {
        Audio::SetUp();
        map.schrijf("Geluid/cooleys.mid", test::Midi({60, 64, 67, 72, 67, 64}, 150));
        map.schrijf("Geluid/highreel.mid", test::Midi({72, 74, 76, 77, 79, 81}, 150));
    }

    test::TijdelijkeMap map;
    SdlMuziekSpeler speler;
    Muziek muziek{speler, [this] { return map.pad(); }};
};

TEST_F(AudioMuziek, TheStartTuneIsHeardAfterTheStartSequenceAndTheSwitchTurnsItOffAndOn) {
    muziek.StartMuziek();
    muziek.MuziekAanUit();
    muziek.MuziekAanUit();
    EXPECT_EQ(speler.speelStatus(), kSpeelt);
    EXPECT_TRUE(KlinktBinnen(2s));  // the first moments of a tune are rendered first

    muziek.MuziekAanUit();
    EXPECT_EQ(speler.speelStatus(), kGestopt);
    SDL_Delay(kNaloop);  // what was mixed before the stop is still on its way
    EXPECT_EQ(Luister(300ms).Piek(), 0);

    muziek.MuziekAanUit();
    EXPECT_EQ(speler.speelStatus(), kSpeelt);
    EXPECT_GT(Luister(400ms).Piek(), 500);
    speler.stop();
}

TEST_F(AudioMuziek, AChosenTuneIsHeardAndStopAlwaysSilencesIt) {
    muziek.StartMuziek();
    muziek.SpeelKeuze(3);
    EXPECT_EQ(speler.speelStatus(), kSpeelt);
    EXPECT_TRUE(KlinktBinnen(2s));
    speler.stop();
    EXPECT_EQ(speler.speelStatus(), kGestopt);
    SDL_Delay(kNaloop);
    EXPECT_EQ(Luister(300ms).Piek(), 0);
}

TEST_F(AudioMuziek, ATuneThatEndsByItselfCountsAsStopped) {
    map.schrijf("Geluid/wilucome.mid", test::Midi({60}, 100));
    speler.zetBestand((map.pad() / "Geluid" / "wilucome.mid").string());
    speler.speel();  // once: the repetitions were never set
    ASSERT_EQ(speler.speelStatus(), kSpeelt);
    const auto einde = Klok::now() + 10s;
    while (speler.speelStatus() == kSpeelt && Klok::now() < einde) {
        SDL_Delay(20);
    }
    EXPECT_EQ(speler.speelStatus(), kGestopt);
    // The switch then plays it again.
    muziek.MuziekAanUit();
    EXPECT_EQ(speler.speelStatus(), kSpeelt);
    speler.stop();
}

TEST_F(AudioMuziek, RepetitionsPlayATuneSeveralTimesBackToBack) {
    // Six notes of 150 ms: one round lasts 0.9 s. Played three times the tune sounds exactly two
    // rounds longer than played once: the rounds follow each other without a gap or an overlap,
    // and the fading tail after the last round is the same.
    const auto meet = [this](int herhalingen) {
        speler.zetBestand((map.pad() / "Geluid" / "cooleys.mid").string());
        speler.zetHerhalingen(herhalingen);
        const auto stand = Stand();
        speler.speel();
        const auto einde = Klok::now() + 20s;
        while (speler.speelStatus() == kSpeelt && Klok::now() < einde) {
            SDL_Delay(20);
        }
        SDL_Delay(kNaloop);  // the writer runs a buffer or two behind
        return Sinds(stand).HoorbaarMs(300);
    };
    const double eenmaal = meet(1);
    const double driemaal = meet(3);
    EXPECT_GT(eenmaal, 900);
    EXPECT_NEAR(driemaal - eenmaal, 2 * 900, 50) << eenmaal << " " << driemaal;
}

TEST_F(AudioMuziek, AMissingOrBrokenTunePlaysNothing) {
    map.schrijf("Geluid/ballet.mid", "MThd" + std::string(200, '\x7F'));
    map.schrijf("Geluid/duits.mid", "Dit is geen muziek.");
    map.schrijf("Geluid/furelise2.mid", "");
    for (const int keuze : {7, 2, 5, 4}) {  // pipeswed.mid does not exist
        SCOPED_TRACE(keuze);
        muziek.StartMuziek();
        muziek.SpeelKeuze(keuze);
        SDL_Delay(200);
        EXPECT_EQ(speler.speelStatus(), kGestopt);
        SDL_Delay(kNaloop);
        EXPECT_EQ(Luister(300ms).Piek(), 0);
        // The switch tries again, and still plays nothing.
        muziek.MuziekAanUit();
        SDL_Delay(200);
        EXPECT_EQ(speler.speelStatus(), kGestopt);
    }
}

TEST_F(AudioMuziek, EveryShippedTuneIsHeard) {
    for (const auto naam : kDeuntjes) {
        const auto pad = fs::path(TUINZIN_ASSETS) / "Geluid" / naam;
        SCOPED_TRACE(pad.string());
        if (!fs::exists(pad)) {
            ADD_FAILURE() << "the tune is missing; every tune ships with the program";
            continue;
        }
        speler.zetBestand(pad.string());
        speler.speel();
        EXPECT_EQ(speler.speelStatus(), kSpeelt);
        EXPECT_TRUE(KlinktBinnen(2s));
        speler.stop();
    }
}

// ---------------------------------------------------------------------------------------------
// Without an audio device

// Runs in a process of its own; returns 0 when all went as it should.
int ProefZonderApparaat() {
    ::setenv("SDL_AUDIODRIVER", "bestaat-niet", 1);
    test::TijdelijkeMap map;
    map.schrijf("Geluid/cooleys.mid", test::Midi({60, 64, 67}, 150));
    map.schrijf("Geluid/pipeswed.mid", test::Midi({60, 64, 67}, 150));
    SdlMuziekSpeler speler;
    Muziek muziek{speler, [&] { return map.pad(); }};
    // Setting up a player and reading its state opens nothing.
    speler.zetBestand((map.pad() / "Geluid" / "cooleys.mid").string());
    speler.zetHerhalingen(20);
    speler.stop();
    if (speler.speelStatus() != kGestopt || SDL_WasInit(SDL_INIT_AUDIO) != 0) {
        return 10;
    }
    SdlGeluidSpeler geluid;
    if (geluid.begin(test::ToonWave(500)) || !geluid.wachtOpEinde(0ms)) {
        return 11;
    }
    muziek.StartMuziek();
    muziek.MuziekAanUit();
    muziek.MuziekAanUit();
    muziek.SpeelKeuze(7);
    if (speler.speelStatus() != kGestopt || audioKlaar() || audioIsOpen()) {
        return 12;
    }
    sluitAudio();
    return 0;
}

// Runs in a process of its own: with the audio device open, SIGTERM still ends the program (SDL
// would otherwise take the signal for an event loop the program does not run).
int ProefSigterm() {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!audioKlaar()) return 10;
    ::raise(SIGTERM);
    return 11;  // not reached when SIGTERM ends the process
}

TEST(SdlSignalen, SigtermEndsTheProgramEvenWithTheAudioDeviceOpen) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(ProefSigterm()), testing::KilledBySignal(SIGTERM), "");
}

TEST(GeenAudioApparaat, EverythingStaysSilentWithoutErrorsOrWaiting) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, with no device opened yet
    EXPECT_EXIT(std::exit(ProefZonderApparaat()), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tuinzin
