/*
 * Loads sound files into memory and turns untrusted WAVE bytes into an image whose sizes can be
 * relied on. The two halves share no state: reading returns raw bytes, or empty data on failure,
 * without looking at the format. The checker walks the chunks of such bytes, keeps views of the
 * format and sample parts, tests the format fields, and then writes a new image from those views.
 * Empty data fails the checker's first size test, so a failed read needs no handling of its own
 * before that call.
 */
#include "media/Geluid.h"

#include "core/Bestand.h"

#include <algorithm>
#include <array>
#include <climits>
#include <system_error>

namespace tuinzin {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// ---------------------------------------------------------------------------------------------
// Reading

Geluidsdata LeesGeluid(const fs::path& programMap, std::string_view naam) {
    try {
        auto bestand = leesBestandUitkomst(programMap / "Geluid" / fs::path(naam), kMaxGeluidBestand);
        if (!bestand.gelezen()) return {};
        const std::string& inhoud = bestand.inhoud;
        const auto begin = inhoud.find_first_not_of(' ');
        if (begin == std::string::npos) {
            return {};
        }
        const auto einde = inhoud.find_last_not_of(' ');
        return inhoud.substr(begin, einde - begin + 1);
    } catch (...) {
        return {};
    }
}

// ---------------------------------------------------------------------------------------------
// Checking and rebuilding a WAVE image

namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kALaw = 6;
constexpr std::uint16_t kMuLaw = 7;
constexpr std::uint16_t kExtensible = 0xFFFE;

constexpr std::uint32_t kMinFrequentie = 1000;
constexpr std::uint32_t kMaxFrequentie = 384000;
constexpr std::uint16_t kMaxKanalen = 8;

std::uint16_t leesWoord16(std::string_view d, std::size_t p) {
    // The casts to unsigned char keep a byte of 0x80 or more from being sign-extended where char
    // is signed. The low byte comes first: 44 AC gives 0xAC44, or 44100. The caller must have
    // checked that both bytes exist.
    return static_cast<std::uint16_t>(static_cast<unsigned char>(d[p]) | static_cast<unsigned char>(d[p + 1]) << 8);
}

std::uint32_t leesWoord32(std::string_view d, std::size_t p) {
    return static_cast<std::uint32_t>(leesWoord16(d, p)) | static_cast<std::uint32_t>(leesWoord16(d, p + 2)) << 16;
}

void schrijfWoord32(std::string& uit, std::uint32_t w) {
    for (int i = 0; i < 4; ++i) {
        uit.push_back(static_cast<char>((w >> (8 * i)) & 0xFF));
    }
}

bool isId(std::string_view d, std::size_t p, std::string_view id) { return d.substr(p, 4) == id; }

// The sample layouts SDL decodes without a codec: the bits of one sample and the format behind
// an extensible header must agree, and a frame must be exactly its samples.
bool formaatKlopt(std::uint16_t soort, const WaveBeeld& w) {
    switch (soort) {
    case kPcm:
        return w.bitsPerSample == 8 || w.bitsPerSample == 16 || w.bitsPerSample == 24 || w.bitsPerSample == 32;
    case kFloat:
        return w.bitsPerSample == 32;
    case kALaw:
    case kMuLaw:
        return w.bitsPerSample == 8;
    default:
        return false;
    }
}

}  // namespace

milliseconds WaveBeeld::duur() const {
    if (frequentie == 0) {
        return milliseconds{0};
    }
    // Widened to 64 bits before multiplying, and rounded down: 11025 frames at 44100 give 250 ms.
    return milliseconds{static_cast<std::int64_t>(frames) * 1000 / frequentie};
}

std::optional<WaveBeeld> controleerWave(std::string_view data) {
    if (data.size() < 12 || !isId(data, 0, "RIFF") || !isId(data, 8, "WAVE")) {
        return std::nullopt;
    }

    std::string_view fmt;   // body of the first format chunk
    std::string_view body;  // the held part of the data chunk
    bool heeftData = false;
    std::uint64_t pos = 12;
    // Eight bytes must remain for a chunk's id and length, which also keeps `beschikbaar` from
    // going below zero. The 64-bit position cannot wrap on a declared length near 4 GiB; it lands
    // past the data and ends the loop.
    while (pos + 8 <= data.size()) {
        const auto p = static_cast<std::size_t>(pos);
        const std::uint64_t lengte = leesWoord32(data, p + 4);
        const std::uint64_t begin = pos + 8;
        const std::uint64_t beschikbaar = data.size() - begin;
        // The first format chunk counts; a later one is skipped like an unknown chunk. It must be
        // held whole, while a data chunk may be cut short.
        if (isId(data, p, "fmt ") && fmt.empty()) {
            if (lengte < 16 || lengte > beschikbaar) {
                return std::nullopt;
            }
            fmt = data.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(lengte));
        } else if (isId(data, p, "data")) {
            if (fmt.empty()) {
                return std::nullopt;
            }
            body =
                data.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(std::min(lengte, beschikbaar)));
            heeftData = true;
            break;
        }
        pos = begin + lengte + (lengte & 1);  // chunks are padded to an even length
    }
    if (!heeftData) {
        return std::nullopt;
    }

    WaveBeeld w;
    w.formaat = leesWoord16(fmt, 0);
    w.kanalen = leesWoord16(fmt, 2);
    w.frequentie = leesWoord32(fmt, 4);
    w.blokGrootte = leesWoord16(fmt, 12);
    w.bitsPerSample = leesWoord16(fmt, 14);

    std::uint16_t soort = w.formaat;
    if (soort == kExtensible) {
        // The real format is the first two bytes of the sub-format GUID at offset 24.
        if (fmt.size() < 40) {
            return std::nullopt;
        }
        // Only `soort` changes: `formaat` stays 0xFFFE, matching the format chunk that is copied
        // unchanged.
        soort = leesWoord16(fmt, 24);
        if (soort != kPcm && soort != kFloat) {
            return std::nullopt;
        }
    }
    // The frame size must match exactly: 16-bit stereo needs 4 bytes, as 4 * 8 = 2 * 16. With
    // channels and bits both above zero, this also rules out a zero divisor below.
    if (!formaatKlopt(soort, w) || w.kanalen == 0 || w.kanalen > kMaxKanalen || w.frequentie < kMinFrequentie ||
        w.frequentie > kMaxFrequentie ||
        static_cast<std::uint32_t>(w.blokGrootte) * 8 != static_cast<std::uint32_t>(w.kanalen) * w.bitsPerSample) {
        return std::nullopt;
    }

    // The division drops a partial frame: 10 bytes in 4-byte frames give 2 frames, so 8 bytes are
    // kept. At 44100 Hz the limit is 220500 frames.
    const std::uint64_t frames = body.size() / w.blokGrootte;
    if (frames == 0 ||
        frames > static_cast<std::uint64_t>(w.frequentie) * static_cast<std::uint64_t>(kMaxGeluidDuur.count())) {
        return std::nullopt;
    }
    w.frames = static_cast<std::uint32_t>(frames);
    const std::size_t dataLengte = static_cast<std::size_t>(frames) * w.blokGrootte;

    const std::size_t fmtPad = fmt.size() & 1;
    const std::size_t dataPad = dataLengte & 1;
    // Counts everything after the RIFF id and its size field. A 16-byte format and 8 data bytes
    // give 4 + 8 + 16 + 8 + 8 = 44, in an image of 52 bytes.
    const std::size_t riffLengte = 4 + 8 + fmt.size() + fmtPad + 8 + dataLengte + dataPad;
    if (riffLengte > UINT32_MAX) {
        return std::nullopt;
    }
    w.bytes.reserve(8 + riffLengte);
    w.bytes.append("RIFF");
    schrijfWoord32(w.bytes, static_cast<std::uint32_t>(riffLengte));
    w.bytes.append("WAVEfmt ");
    schrijfWoord32(w.bytes, static_cast<std::uint32_t>(fmt.size()));
    w.bytes.append(fmt);
    w.bytes.append(fmtPad, '\0');
    w.bytes.append("data");
    // The chunk's own length leaves out the padding byte, which counts only in the RIFF size.
    schrijfWoord32(w.bytes, static_cast<std::uint32_t>(dataLengte));
    w.bytes.append(body.substr(0, dataLengte));
    w.bytes.append(dataPad, '\0');
    return w;
}

}  // namespace tuinzin
