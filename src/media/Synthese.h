#pragma once
// Rendering a tune with FluidSynth: the events of a Deuntje turned into 16-bit stereo frames, a
// block at a time, with the events sent to the synthesiser at their own frame.
//
// The synthesis settings are those the mixer's MIDI playback used (the device's rate, gain 1,
// FluidSynth's reverb, chorus and interpolation), so a tune sounds as it did. What differs is what
// is held in memory: only the instruments the tune selects are read from the sound font
// (FluidSynth's dynamic sample loading), a channel the tune never plays gets none, and the voices
// are as many as our tunes need with room to spare (128).
//
// One thread at a time. The work of every call is bounded: one block of frames, or the events due
// before it, with `afbreken` looked at between every two events.

#include "media/MidiBestand.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

struct _fluid_hashtable_t;
struct _fluid_synth_t;

namespace tuinzin {

// After a tune's end its notes fade out: the render goes on until the synthesiser is silent, for at
// most this long.
inline constexpr int kMaxStaartMs = 4000;

// The frame at which a moment (microseconds from the start) falls, at `frequentie` frames a second.
inline std::uint64_t frameVan(std::uint64_t micro, int frequentie) {
    return (micro * static_cast<std::uint64_t>(frequentie) + 500'000) / 1'000'000;
}

class Synthese {
public:
    // Loads the fonts in order (for an instrument in more than one, the last font wins).
    Synthese(std::span<const std::filesystem::path> fonts, int frequentie);
    ~Synthese();
    Synthese(const Synthese&) = delete;
    Synthese& operator=(const Synthese&) = delete;

    // True when a synthesiser exists with at least one font loaded.
    bool klaar() const { return synth_ != nullptr; }

    // Sets up the tune from its beginning. The tune must outlive the rendering.
    void begin(const Deuntje& deuntje);

    // The frame at which the tune ends; its fading tail follows.
    std::uint64_t eindFrame() const { return eindFrame_; }

    // Renders the next frames into `uit` (interleaved left, right; at most uit.size() / 2 frames).
    // Returns the frames written: 0 when the tune and its tail are done, or when `afbreken` was
    // set while the events due were being sent.
    std::size_t schrijf(std::span<std::int16_t> uit, const std::atomic<bool>& afbreken);

    // Units of work done so far: blocks rendered plus events sent.
    std::uint64_t stappen() const { return stappen_; }

private:
    void stuur(const MidiGebeurtenis& g);

    _fluid_hashtable_t* instellingen_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    int frequentie_ = 0;
    const Deuntje* deuntje_ = nullptr;
    std::size_t volgende_ = 0;  // index of the next event to send
    std::uint64_t frame_ = 0;   // frames rendered so far
    std::uint64_t eindFrame_ = 0;
    std::uint64_t staartTot_ = 0;  // the render ends here at the latest
    bool stil_ = false;            // the tail has died away
    std::uint64_t stappen_ = 0;
};

}  // namespace tuinzin
