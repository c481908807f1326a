// Sound effects: reading a sound file, checking and repairing WAVE images, and playing malformed
// images (with the dummy audio driver: nothing is heard, but SDL loads and mixes for real).

#include "media/SdlAudio.h"
#include "media/SdlGeluid.h"

#include "TestGeluid.h"
#include "TijdelijkeMap.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace tuinzin {
namespace {

using namespace std::chrono_literals;
using test::Chunk;
using test::FmtBody;
using test::Riff;
using test::TijdelijkeMap;
using test::ToonSamples;

// ---------------------------------------------------------------------------------------------
// LeesGeluid

std::string Bytes(std::size_t n, char eerste = 'A') {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) {
        s[i] = static_cast<char>(static_cast<unsigned char>(eerste) + i * 7 % 200);  // never a space
        if (s[i] == ' ') {
            s[i] = 'x';
        }
    }
    return s;
}

struct LeesGeval {
    const char* naam;
    std::string inhoud;
    std::string verwacht;
};

void PrintTo(const LeesGeval& g, std::ostream* uit) { *uit << g.naam; }

class LeesGeluidInhoud : public testing::TestWithParam<LeesGeval> {};

TEST_P(LeesGeluidInhoud, KeepsTheBytesWithoutTheSpacesAtTheEdges) {
    TijdelijkeMap map;
    map.schrijf("Geluid/test.wav", GetParam().inhoud);
    EXPECT_EQ(LeesGeluid(map.pad(), "test.wav"), GetParam().verwacht);
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, LeesGeluidInhoud,
    testing::Values(LeesGeval{"empty", "", ""}, LeesGeval{"only_spaces", std::string(3000, ' '), ""},
                    LeesGeval{"one_byte", "R", "R"},
                    // Sizes around the 1024-byte blocks a reader might use.
                    LeesGeval{"block_less_one", Bytes(1023), Bytes(1023)}, LeesGeval{"block", Bytes(1024), Bytes(1024)},
                    LeesGeval{"block_plus_one", Bytes(1025), Bytes(1025)},
                    LeesGeval{"two_blocks_plus_one", Bytes(2049), Bytes(2049)},
                    LeesGeval{"spaces_at_the_edges", "   RIFF  data \x01 ", "RIFF  data \x01"},
                    // Only the space byte is trimmed; other white space, NUL and high bytes stay as they are.
                    LeesGeval{"other_white_space", std::string(" \t\0X\n\r\xA0 ", 8), std::string("\t\0X\n\r\xA0", 6)},
                    LeesGeval{"nul_bytes_at_the_edges", std::string("\0\0RIFF\0\0", 8), std::string("\0\0RIFF\0\0", 8)},
                    LeesGeval{"spaces_after_a_block_boundary", Bytes(1030) + std::string(2000, ' '), Bytes(1030)}),
    [](const auto& rij) { return std::string(rij.param.naam); });

TEST(LeesGeluid, ReadsARealWaveFileUnchanged) {
    TijdelijkeMap map;
    const auto wave = test::ToonWave(50);
    map.schrijf("Geluid/goed.wav", wave);
    EXPECT_EQ(LeesGeluid(map.pad(), "goed.wav"), wave);
}

TEST(LeesGeluid, GivesEmptyDataOnEveryFailure) {
    TijdelijkeMap map;
    // No folder "Geluid" at all.
    EXPECT_EQ(LeesGeluid(map.pad(), "goed.wav"), "");
    // A folder that does not exist as program folder.
    EXPECT_EQ(LeesGeluid(map.pad() / "bestaat-niet", "goed.wav"), "");
    // The folder, but not the file.
    map.schrijf("Geluid/fout.wav", "RIFF");
    EXPECT_EQ(LeesGeluid(map.pad(), "goed.wav"), "");
    // A folder where the file should be.
    std::filesystem::create_directories(map.pad() / "Geluid" / "map.wav");
    EXPECT_EQ(LeesGeluid(map.pad(), "map.wav"), "");
    // "Geluid" is a file, not a folder.
    TijdelijkeMap ander;
    ander.schrijf("Geluid", "RIFF");
    EXPECT_EQ(LeesGeluid(ander.pad(), "goed.wav"), "");
    // An empty name names the folder itself.
    EXPECT_EQ(LeesGeluid(map.pad(), ""), "");
}

TEST(LeesGeluid, GivesEmptyDataForAnUnreadableFile) {
    TijdelijkeMap map;
    const auto pad = map.schrijf("Geluid/goed.wav", "RIFF");
    ASSERT_EQ(::chmod(pad.c_str(), 0), 0);
    if (::access(pad.c_str(), R_OK) == 0) {
        GTEST_SKIP() << "running with rights that read any file";
    }
    EXPECT_EQ(LeesGeluid(map.pad(), "goed.wav"), "");
}

TEST(LeesGeluid, RefusesFilesAboveTheSizeCap) {
    TijdelijkeMap map;
    std::string groot(kMaxGeluidBestand, 'R');
    map.schrijf("Geluid/precies.wav", groot);
    EXPECT_EQ(LeesGeluid(map.pad(), "precies.wav").size(), kMaxGeluidBestand);
    groot.push_back('R');
    map.schrijf("Geluid/te-groot.wav", groot);
    EXPECT_EQ(LeesGeluid(map.pad(), "te-groot.wav"), "");
}

// ---------------------------------------------------------------------------------------------
// controleerWave

// A copy in a buffer of exactly the data's size, so that a read past the end is a heap overflow
// that the address sanitizer and valgrind report.
std::optional<WaveBeeld> ControleerKrap(const std::string& data) {
    const std::vector<char> krap(data.begin(), data.end());
    return controleerWave(std::string_view(krap.data(), krap.size()));
}

const std::string kFmt = Chunk("fmt ", FmtBody(1, 22050, 16));  // 16-bit mono, 2 bytes a frame
const std::string kSamples = ToonSamples(20);                   // 441 frames

struct WaveGeval {
    const char* naam;
    std::string data;
    int frames;  // whole frames expected to be kept; 0: refused
};

std::vector<WaveGeval> WaveGevallen() {
    std::string extensible = FmtBody(0xFFFE, 2, 22050, 16, 4);
    test::schrijfWoord16(extensible, 22);  // extra bytes
    test::schrijfWoord16(extensible, 16);  // valid bits
    test::schrijfWoord32(extensible, 3);   // channel mask
    extensible += std::string("\x01\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 16);
    std::string adpcm = FmtBody(2, 1, 22050, 4, 256);
    test::schrijfWoord16(adpcm, 0);

    return {
        {"empty", "", 0},
        {"not_riff", "Dit is geen geluid, maar een zin.", 0},
        {"riff_only", "RIFF", 0},
        {"rifx_instead_of_riff", "RIFX" + Riff({kFmt, Chunk("data", kSamples)}).substr(4), 0},
        {"not_wave", std::string("RIFF\x10\x00\x00\x00WAVX", 12) + kFmt, 0},
        {"no_chunks", Riff({}), 0},
        {"half_a_chunk_header", Riff({}) + std::string("fmt \x10\x00", 6), 0},
        {"fmt_shorter_than_16", Riff({Chunk("fmt ", FmtBody(1, 22050, 16).substr(0, 14)), Chunk("data", kSamples)}), 0},
        {"fmt_cut_off", Riff({Chunk("fmt ", 16, FmtBody(1, 22050, 16).substr(0, 10))}), 0},
        {"no_data_chunk", Riff({kFmt}), 0},
        {"data_before_fmt", Riff({Chunk("data", kSamples), kFmt}), 0},
        {"data_size_zero", Riff({kFmt, Chunk("data", 0, kSamples)}), 0},
        {"data_less_than_a_frame", Riff({kFmt, Chunk("data", 1000, "\x01")}), 0},
        {"zero_channels", Riff({Chunk("fmt ", FmtBody(1, 0, 22050, 16, 2)), Chunk("data", kSamples)}), 0},
        {"nine_channels", Riff({Chunk("fmt ", FmtBody(1, 9, 22050, 16, 18)), Chunk("data", kSamples)}), 0},
        {"frequency_zero", Riff({Chunk("fmt ", FmtBody(1, 1, 0, 16, 2)), Chunk("data", kSamples)}), 0},
        {"frequency_too_high", Riff({Chunk("fmt ", FmtBody(1, 1, 4000000, 16, 2)), Chunk("data", kSamples)}), 0},
        {"wrong_block_size", Riff({Chunk("fmt ", FmtBody(1, 1, 22050, 16, 3)), Chunk("data", kSamples)}), 0},
        {"twelve_bits", Riff({Chunk("fmt ", FmtBody(1, 1, 22050, 12, 2)), Chunk("data", kSamples)}), 0},
        {"adpcm", Riff({Chunk("fmt ", adpcm), Chunk("data", kSamples)}), 0},
        {"extensible_too_short", Riff({Chunk("fmt ", extensible.substr(0, 18)), Chunk("data", kSamples)}), 0},
        {"unknown_chunk_without_end", Riff({kFmt, Chunk("LIST", 0xFFFFFFFF, "abcd"), Chunk("data", kSamples)}), 0},

        {"intact", Riff({kFmt, Chunk("data", kSamples)}), 441},
        {"riff_size_zero", Riff(0, {kFmt, Chunk("data", kSamples)}), 441},
        {"riff_size_too_large", Riff(0xFFFFFFFF, {kFmt, Chunk("data", kSamples)}), 441},
        {"riff_size_too_small", Riff(12, {kFmt, Chunk("data", kSamples)}), 441},
        {"data_cut_off", Riff({kFmt, Chunk("data", 100000, kSamples.substr(0, 200))}), 100},
        {"data_size_ffffffff", Riff({kFmt, Chunk("data", 0xFFFFFFFF, kSamples.substr(0, 200))}), 100},
        {"half_a_frame_at_the_end", Riff({kFmt, Chunk("data", kSamples.substr(0, 201))}), 100},
        {"odd_chunk_with_padding", Riff({Chunk("LIST", 3, std::string("abc\0", 4)), kFmt, Chunk("data", kSamples)}),
         441},
        {"extra_bytes_after_data", Riff({kFmt, Chunk("data", kSamples), Chunk("LIST", "info")}) + "   rommel", 441},
        {"fmt_with_extra_bytes",
         Riff({Chunk("fmt ", FmtBody(1, 22050, 16) + std::string(2, '\0')), Chunk("data", kSamples)}), 441},
        {"extensible_pcm", Riff({Chunk("fmt ", extensible), Chunk("data", kSamples)}), 220},
        {"eight_bit_stereo", Riff({Chunk("fmt ", FmtBody(2, 8000, 8)), Chunk("data", std::string(80, '\x90'))}), 40},
    };
}

void PrintTo(const WaveGeval& g, std::ostream* uit) { *uit << g.naam; }

class MisvormdeWave : public testing::TestWithParam<WaveGeval> {
protected:
    static void SetUpTestSuite() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);  // a silent device that plays in real time
        audioKlaar();                             // opening it is not part of any timing
    }
};

TEST_P(MisvormdeWave, IsRefusedOrRepairedToWhatIsThere) {
    const auto& geval = GetParam();
    const auto wave = ControleerKrap(geval.data);
    if (geval.frames == 0) {
        EXPECT_FALSE(wave.has_value());
        return;
    }
    ASSERT_TRUE(wave.has_value());
    EXPECT_EQ(wave->frames, static_cast<std::uint32_t>(geval.frames));

    // The rebuilt image tells the truth about its sizes, holds the first frames of the data
    // unchanged, and passes the check again with the same frames.
    const auto& b = wave->bytes;
    const auto le32 = [&](std::size_t p) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(b[p]) | static_cast<unsigned char>(b[p + 1]) << 8 |
                                          static_cast<unsigned char>(b[p + 2]) << 16 |
                                          static_cast<unsigned char>(b[p + 3]) << 24);
    };
    ASSERT_GE(b.size(), 44u);
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    EXPECT_EQ(le32(4), b.size() - 8);
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
    const auto fmtLengte = le32(16);
    const auto dataKop = 20 + fmtLengte + (fmtLengte & 1);
    ASSERT_EQ(b.substr(dataKop, 4), "data");
    const auto dataLengte = le32(dataKop + 4);
    EXPECT_EQ(dataLengte, wave->frames * wave->blokGrootte);
    const auto origineel = geval.data.find(b.substr(dataKop + 8, 16));
    EXPECT_NE(origineel, std::string::npos);
    EXPECT_EQ(b.substr(dataKop + 8, dataLengte), geval.data.substr(origineel, dataLengte));

    const auto opnieuw = ControleerKrap(b);
    ASSERT_TRUE(opnieuw.has_value());
    EXPECT_EQ(opnieuw->bytes, b);
}

TEST_P(MisvormdeWave, PlaysNothingOrOnlyWhatIsThereToTheEnd) {
    const auto& geval = GetParam();
    SdlGeluidSpeler speler;
    // A refused image starts nothing; an accepted one has left the mixer when the wait ends.
    EXPECT_EQ(speler.begin(geval.data), controleerWave(geval.data).has_value());
    while (!speler.wachtOpEinde(kGeluidWachtStap)) {}
    EXPECT_EQ(Mix_Playing(-1), 0);
}

INSTANTIATE_TEST_SUITE_P(Gevallen, MisvormdeWave, testing::ValuesIn(WaveGevallen()),
                         [](const auto& rij) { return std::string(rij.param.naam); });

TEST(ControleerWave, RefusesSoundsLongerThanTheLimit) {
    // 8-bit mono at the lowest frequency: one byte a frame, 1000 frames a second.
    const auto frames = static_cast<std::size_t>(kMaxGeluidDuur.count()) * 1000;
    const auto wave = [](std::size_t n) {
        return Riff({Chunk("fmt ", FmtBody(1, 1000, 8)), Chunk("data", std::string(n, '\x80'))});
    };
    const auto precies = ControleerKrap(wave(frames));
    ASSERT_TRUE(precies.has_value());
    EXPECT_EQ(precies->duur(), kMaxGeluidDuur);
    EXPECT_FALSE(ControleerKrap(wave(frames + 1)).has_value());
    // Below the lowest frequency a few bytes would already last minutes.
    EXPECT_FALSE(ControleerKrap(Riff({Chunk("fmt ", FmtBody(1, 999, 8)), Chunk("data", "\x80\x80")})).has_value());
}

TEST(ControleerWave, RefusesALongSoundWithinTheSizeCap) {
    // 299 seconds of 8-bit mono at 8000 Hz: 2.4 MB, well inside the file cap.
    const std::string lang = Riff({Chunk("fmt ", FmtBody(1, 8000, 8)), Chunk("data", std::string(299 * 8000, '\x80'))});
    ASSERT_LT(lang.size(), kMaxGeluidBestand);
    EXPECT_FALSE(controleerWave(lang).has_value());
}

TEST(ControleerWave, TakesTheShippedSoundsOverUnchanged) {
    for (const char* naam : {"goed.wav", "fout.wav"}) {
        SCOPED_TRACE(naam);
        const auto data = LeesGeluid(TUINZIN_ASSETS, naam);
        ASSERT_FALSE(data.empty());
        const auto wave = controleerWave(data);
        ASSERT_TRUE(wave.has_value());
        EXPECT_GT(wave->duur(), 200ms);
        EXPECT_LE(wave->duur(), kMaxGeluidDuur);
        // Every sample comes through unchanged.
        const auto samples = static_cast<std::size_t>(wave->frames) * wave->blokGrootte;
        EXPECT_NE(data.find(wave->bytes.substr(wave->bytes.size() - (samples & 1) - samples, samples)),
                  std::string::npos);
    }
}

TEST(WaveBeeld, TheDurationFollowsFromFramesAndFrequency) {
    const auto wave = controleerWave(test::ToonWave(250, 8000));
    ASSERT_TRUE(wave.has_value());
    EXPECT_EQ(wave->frames, 2000u);
    EXPECT_EQ(wave->duur(), 250ms);
}

TEST(SdlGeluidSpeler, PlayLetsTheCallerWorkUntilTheSoundHasEnded) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    SdlGeluidSpeler speler;
    struct Geval {
        const char* naam;
        std::string data;
        bool speelt;
    };
    const Geval gevallen[] = {
        {"empty", "", false},
        {"no_wave", "RIFF but nothing more", false},
        {"a_tone_of_300_ms", test::ToonWave(300), true},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        int tussendoor = 0;
        speler.speel(geval.data, [&] { ++tussendoor; });
        // Data that plays nothing costs no wait at all; a sound lets the caller work while it
        // plays, and has ended when the play returns.
        if (geval.speelt) {
            EXPECT_GE(tussendoor, 1);
        } else {
            EXPECT_EQ(tussendoor, 0);
        }
        EXPECT_EQ(Mix_Playing(-1), 0);
    }
}

TEST(SdlGeluidSpeler, ANewSoundStopsThePreviousOne) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    SdlGeluidSpeler speler;
    ASSERT_TRUE(speler.begin(test::ToonWave(2000)));
    ASSERT_TRUE(speler.begin(test::ToonWave(50)));
    EXPECT_EQ(Mix_Playing(-1), 1);
    while (!speler.wachtOpEinde(kGeluidWachtStap)) {}
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace tuinzin
