#pragma once
// Sound effects: reading a WAVE file whole into memory, and playing such an image from memory to
// its end before returning.
//
// Playing never trusts the image. controleerWave walks its RIFF chunks within the bytes that are held
// and builds a fresh, minimal WAVE image (the format chunk and the sample data, nothing else) in
// which every size is true: a data chunk that declares more bytes than are held is cut to the
// whole sample frames that are held. Only that rebuilt image reaches SDL, through a memory reader
// that is bounded by its size, so no byte beyond the given data is ever read.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tuinzin {

// Sound data: the bytes of a WAVE file held in memory.
using Geluidsdata = std::string;

// Sound files larger than this are not read at all.
inline constexpr std::uintmax_t kMaxGeluidBestand = 16u * 1024u * 1024u;

// Sounds longer than this are not played: the exercise goes on only when a sound has ended, so a
// sound effect is a short one.
inline constexpr std::chrono::seconds kMaxGeluidDuur{5};

// The bytes of programMap/"Geluid"/naam, less leading and trailing space bytes (0x20). Empty data
// when the folder or the file is missing, is not a regular file, cannot be read, or is larger
// than kMaxGeluidBestand. Never throws and shows nothing.
Geluidsdata LeesGeluid(const std::filesystem::path& programMap, std::string_view naam);

// A WAVE image that passed controleerWave.
struct WaveBeeld {
    std::string bytes;          // "RIFF" size "WAVE", "fmt " chunk, "data" chunk; sizes exact
    std::uint16_t formaat = 0;  // format tag: 1 PCM, 3 float, 6 A-law, 7 mu-law, 0xFFFE extensible
    std::uint16_t kanalen = 0;
    std::uint32_t frequentie = 0;   // sample frames per second
    std::uint16_t blokGrootte = 0;  // bytes per sample frame
    std::uint16_t bitsPerSample = 0;
    std::uint32_t frames = 0;  // whole sample frames held (at least 1)

    std::chrono::milliseconds duur() const;
};

// Checks a WAVE image and rebuilds it as described above. Nothing (no value) when the data is no
// RIFF/WAVE image, has no complete format chunk (at least 16 bytes) before a data chunk, uses a
// compressed or unknown format, has impossible format fields (no channels, more than 8 channels,
// frequency 0, a frame size smaller than the samples it holds), holds not one whole sample frame,
// or lasts longer than kMaxGeluidDuur. The declared RIFF size is ignored: the chunks are followed
// as far as the data reaches. Reads only data[0 .. data.size()).
std::optional<WaveBeeld> controleerWave(std::string_view data);

// How long a play waits at a time before it lets the caller do something in between.
inline constexpr std::chrono::milliseconds kGeluidWachtStap{10};

// Plays a WAVE image from memory.
class GeluidSpeler {
public:
    virtual ~GeluidSpeler() = default;

    // Starts the sound and returns at once: false when nothing plays (empty or invalid data, no
    // sound device). A sound still playing from before stops first.
    virtual bool begin(const Geluidsdata& data) = 0;
    // Waits at most `hoogstens` for the started sound to end: true when it has ended (and at once
    // when no sound plays).
    virtual bool wachtOpEinde(std::chrono::milliseconds hoogstens) = 0;

    // Plays synchronously: returns when the sound has ended. Meanwhile `tussendoor`, when given,
    // runs between waits of kGeluidWachtStap (the window paints there). Data that plays nothing
    // returns at once, without running `tussendoor`.
    void speel(const Geluidsdata& data, const std::function<void()>& tussendoor = {}) {
        if (!begin(data)) return;
        while (!wachtOpEinde(kGeluidWachtStap)) {
            if (tussendoor) tussendoor();
        }
    }
};

}  // namespace tuinzin
