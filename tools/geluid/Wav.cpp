#include "Wav.h"

#include "media/Geluid.h"

#include <optional>
#include <string_view>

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
    // The program's own reader checks the file and rebuilds it with true sizes and nothing but the
    // format and the data: a file of ours comes back from it unchanged.
    const std::string_view bytes(reinterpret_cast<const char*>(b.data()), b.size());
    const std::optional<tuinzin::WaveBeeld> w = tuinzin::controleerWave(bytes);
    if (!w) return error = "the program's reader refuses it", false;
    if (w->bytes != bytes)
        return error = "not the plain layout (16-byte fmt chunk, one data chunk ending the file, true sizes)", false;
    if (w->formaat != 1 || w->bitsPerSample != 16) return error = "not 16-bit PCM", false;
    if (w->kanalen != 1 && w->kanalen != 2) return error = "neither mono nor stereo", false;
    if (w->frequentie != 44100 && w->frequentie != 22050) return error = "unexpected sample rate", false;
    if (w->blokGrootte != w->kanalen * 2 || get32(b, 28) != w->frequentie * w->blokGrootte)
        return error = "inconsistent block align or byte rate", false;
    out.sampleRate = w->frequentie;
    out.channels = w->kanalen;
    out.samples.resize((b.size() - 44) / 2);
    for (std::size_t i = 0; i < out.samples.size(); ++i)
        out.samples[i] = static_cast<std::int16_t>(get16(b, 44 + 2 * i));
    return true;
}

}  // namespace geluid
