// A minimal RIFF/WAVE (16-bit PCM) writer, and a reader through the program's own (controleerWave)
// that also insists on the plain layout the writer makes: a 16-byte fmt chunk, one data chunk,
// nothing after it, true sizes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace geluid {

struct Pcm {
    std::uint32_t sampleRate = 44100;
    std::uint16_t channels = 1;
    std::vector<std::int16_t> samples;  // interleaved when stereo

    double seconds() const {
        return channels == 0 || sampleRate == 0 ? 0.0 : static_cast<double>(samples.size()) / channels / sampleRate;
    }
};

// The complete file as bytes (little-endian, canonical 44-byte header).
std::vector<std::uint8_t> encodeWav(const Pcm& pcm);

// Parses a file made by encodeWav (or any file with the same plain layout) that the program plays.
// Returns false and fills `error` when anything is off.
bool decodeWav(const std::vector<std::uint8_t>& bytes, Pcm& out, std::string& error);

}  // namespace geluid
