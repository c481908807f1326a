// Tests of the WAV writer and reader, and of the committed sound effects.
#include "Synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string kGeluid = TUINZIN_ASSETS "/Geluid";

using Bytes = std::vector<std::uint8_t>;

void put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

geluid::Pcm tone(std::uint32_t rate, std::uint16_t channels) {
    geluid::Pcm p;
    p.sampleRate = rate;
    p.channels = channels;
    for (int i = 0; i < 100 * channels; ++i) p.samples.push_back(static_cast<std::int16_t>((i * 977) % 65536 - 32768));
    return p;
}

}  // namespace

TEST(Wav, WrittenFilesReadBackWithTheSameSamplesAndFormat) {
    for (std::uint32_t rate : {44100u, 22050u}) {
        for (std::uint16_t channels : {std::uint16_t{1}, std::uint16_t{2}}) {
            const geluid::Pcm in = tone(rate, channels);
            const Bytes bytes = geluid::encodeWav(in);
            geluid::Pcm out;
            std::string error;
            const std::string name = std::to_string(rate) + " Hz x" + std::to_string(channels);
            EXPECT_TRUE(bytes.size() == 44 + in.samples.size() * 2) << name + ": canonical 44-byte header";
            EXPECT_TRUE(geluid::decodeWav(bytes, out, error)) << name + ": reads back (" + error + ")";
            EXPECT_TRUE(out.samples == in.samples && out.sampleRate == rate && out.channels == channels)
                << name + ": same samples and format";
        }
    }
}

// Every layout the program's player must never be handed.
TEST(Wav, TheReaderRefusesEveryOtherLayout) {
    const Bytes good = geluid::encodeWav(tone(44100, 1));
    struct Case {
        const char* name;
        std::function<void(Bytes&)> spoil;
    };
    const Case cases[] = {
        {"RIFF size off by one", [](Bytes& b) { put32(b, 4, static_cast<std::uint32_t>(b.size() - 7)); }},
        {"chunk after the data",
         [](Bytes& b) {
             for (char c : std::string("LIST\4\0\0\0abcd")) b.push_back(static_cast<std::uint8_t>(c));
             put32(b, 4, static_cast<std::uint32_t>(b.size() - 8));
         }},
        {"18-byte fmt chunk", [](Bytes& b) { put32(b, 16, 18); }},
        {"8-bit samples", [](Bytes& b) { b[34] = 8; }},
        {"three channels", [](Bytes& b) { b[22] = 3; }},
        {"48 kHz", [](Bytes& b) { put32(b, 24, 48000); }},
        {"byte rate wrong", [](Bytes& b) { put32(b, 28, 44100); }},
        {"truncated data",
         [](Bytes& b) {
             b.pop_back();
             put32(b, 4, static_cast<std::uint32_t>(b.size() - 8));
         }},
        {"not WAVE", [](Bytes& b) { b[8] = 'A'; }},
        {"header only half", [](Bytes& b) { b.resize(30); }},
    };
    for (const Case& c : cases) {
        Bytes b = good;
        c.spoil(b);
        geluid::Pcm out;
        std::string error;
        EXPECT_TRUE(!geluid::decodeWav(b, out, error)) << std::string("rejects: ") + c.name;
    }
}

// The two level meters against known signals: a 1 kHz sine with its peak at -20 dBFS has an RMS of
// -23.0 dBFS and, by the standard's own calibration, a loudness of -23.0 LUFS (the shelf adds
// +0.7 dB at 1 kHz, which the -0.691 offset takes back); a 100 Hz tone reads lower in LUFS than in RMS,
// and a second of silence after a sound halves its mean square but hardly lowers its loudness (the
// gate drops the silent blocks; only the blocks across the edge count, partly filled).
TEST(Meters, ReadKnownSignalsAsTheStandardCalibratesThem) {
    auto sine = [](double hz, double peakDb, double seconds, double silence) {
        geluid::Pcm p;
        const double amp = std::pow(10.0, peakDb / 20.0) * 32767.0;
        for (int i = 0; i < static_cast<int>(seconds * 44100); ++i)
            p.samples.push_back(
                static_cast<std::int16_t>(std::lround(amp * std::sin(2 * 3.141592653589793 * hz * i / 44100.0))));
        p.samples.resize(p.samples.size() + static_cast<std::size_t>(silence * 44100), 0);
        return p;
    };
    const geluid::Pcm k1 = sine(1000, -20, 2, 0);
    EXPECT_TRUE(std::abs(geluid::rmsDb(k1) + 23.0) < 0.05)
        << "RMS of a -20 dBFS sine: " + std::to_string(geluid::rmsDb(k1));
    EXPECT_TRUE(std::abs(geluid::loudnessLufs(k1) + 23.0) < 0.1)
        << "loudness of a -20 dBFS 1 kHz sine: " + std::to_string(geluid::loudnessLufs(k1));
    const geluid::Pcm low = sine(100, -20, 2, 0);
    EXPECT_TRUE(geluid::loudnessLufs(low) < geluid::rmsDb(low) - 0.5) << "a low tone weighs less than its RMS";
    const geluid::Pcm tail = sine(1000, -20, 1, 1);
    EXPECT_TRUE(geluid::rmsDb(tail) < geluid::rmsDb(k1) - 2.9 &&
                geluid::loudnessLufs(tail) > geluid::loudnessLufs(k1) - 1.0)
        << "silence after a sound is gated out: " + std::to_string(geluid::loudnessLufs(tail));
}

// The committed files are what the synthesiser makes (within one step of rounding) and pass
// the checks for a sound effect.
TEST(Effecten, TheCommittedFilesAreWhatTheSynthesiserMakesAndAMistakeIsSofter) {
    const std::string& dir = kGeluid;
    const std::pair<const char*, geluid::Pcm> effects[] = {{"goed.wav", geluid::goed()}, {"fout.wav", geluid::fout()}};
    for (const auto& [name, made] : effects) {
        std::ifstream f(dir + "/" + name, std::ios::binary);
        const Bytes bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        geluid::Pcm pcm;
        std::string error;
        EXPECT_TRUE(geluid::decodeWav(bytes, pcm, error)) << std::string(name) + ": reads (" + error + ")";
        double peak = 0, rms = 0;
        EXPECT_TRUE(geluid::checkEffect(pcm, peak, rms).empty())
            << std::string(name) + ": short, -3 dBFS peak, no clicks";
        bool same = pcm.samples.size() == made.samples.size();
        for (std::size_t i = 0; same && i < pcm.samples.size(); ++i)
            same = std::abs(pcm.samples[i] - made.samples[i]) <= 1;
        EXPECT_TRUE(same) << std::string(name) + ": matches the generator (run the geluid_assets target)";
    }
    // In a classroom a mistake must not be the loudest thing heard: the "uh-oh" is softer than the
    // chime by RMS and by loudness too (its low notes weigh less to the ear than their RMS says).
    auto read = [&](const char* name) {
        std::ifstream f(dir + "/" + name, std::ios::binary);
        geluid::Pcm pcm;
        std::string error;
        geluid::decodeWav(Bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()}, pcm, error);
        return pcm;
    };
    const geluid::Pcm goed = read("goed.wav"), fout = read("fout.wav");
    EXPECT_TRUE(geluid::rmsDb(fout) <= geluid::rmsDb(goed) - 4.5) << "fout.wav at least 4.5 dB (RMS) under goed.wav";
    EXPECT_TRUE(geluid::loudnessLufs(fout) <= geluid::loudnessLufs(goed) - 4.5)
        << "fout.wav at least 4.5 LU under goed.wav";
}
