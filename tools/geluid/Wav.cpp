#include "Wav.h"

#include <cstring>

namespace geluid {
namespace {

void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void putTag(std::vector<std::uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

std::uint32_t get32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t get16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
bool tagIs(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const Pcm& pcm) {
    const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    const auto blockAlign = static_cast<std::uint16_t>(pcm.channels * 2);
    std::vector<std::uint8_t> b;
    b.reserve(44 + dataBytes);
    putTag(b, "RIFF");
    put32(b, 36 + dataBytes);
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, pcm.channels);
    put32(b, pcm.sampleRate);
    put32(b, pcm.sampleRate * blockAlign);
    put16(b, blockAlign);
    put16(b, 16);
    putTag(b, "data");
    put32(b, dataBytes);
    for (std::int16_t s : pcm.samples) put16(b, static_cast<std::uint16_t>(s));
    return b;
}

bool decodeWav(const std::vector<std::uint8_t>& b, Pcm& out, std::string& error) {
    if (b.size() < 44) return error = "shorter than a WAVE header", false;
    if (!tagIs(b, 0, "RIFF") || !tagIs(b, 8, "WAVE")) return error = "not RIFF/WAVE", false;
    if (get32(b, 4) != b.size() - 8) return error = "RIFF size does not match the file", false;
    if (!tagIs(b, 12, "fmt ") || get32(b, 16) != 16) return error = "fmt chunk is not 16 bytes", false;
    const std::uint16_t format = get16(b, 20);
    const std::uint16_t channels = get16(b, 22);
    const std::uint32_t rate = get32(b, 24);
    const std::uint32_t byteRate = get32(b, 28);
    const std::uint16_t blockAlign = get16(b, 32);
    const std::uint16_t bits = get16(b, 34);
    if (format != 1 || bits != 16) return error = "not 16-bit PCM", false;
    if (channels != 1 && channels != 2) return error = "neither mono nor stereo", false;
    if (rate != 44100 && rate != 22050) return error = "unexpected sample rate", false;
    if (blockAlign != channels * 2 || byteRate != rate * blockAlign)
        return error = "inconsistent block align or byte rate", false;
    if (!tagIs(b, 36, "data")) return error = "second chunk is not data", false;
    const std::uint32_t dataBytes = get32(b, 40);
    if (dataBytes != b.size() - 44) return error = "data chunk does not end the file", false;
    if (dataBytes % blockAlign != 0) return error = "data is not whole frames", false;
    out.sampleRate = rate;
    out.channels = channels;
    out.samples.resize(dataBytes / 2);
    for (std::size_t i = 0; i < out.samples.size(); ++i)
        out.samples[i] = static_cast<std::int16_t>(get16(b, 44 + 2 * i));
    return true;
}

}  // namespace geluid
