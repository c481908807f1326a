#pragma once
// Sound effects played through SDL2_mixer.

#include "media/Geluid.h"

#include <chrono>
#include <memory>
#include <string_view>

struct Mix_Chunk;

namespace tuinzin {

// A sound loaded into the mixer.
struct ChunkVrijgever {
    void operator()(Mix_Chunk* chunk) const;
};
using GeladenGeluid = std::unique_ptr<Mix_Chunk, ChunkVrijgever>;

// CheckWave, then the rebuilt image through SDL's bounded memory reader into the mixer. Empty
// when the data does not pass, when SDL refuses it, or when there is no audio device.
GeladenGeluid LaadGeluid(std::string_view data);

// How long a loaded sound lasts at the device's output rate.
std::chrono::milliseconds Duur(const Mix_Chunk& chunk);

// Plays through SDL2_mixer on the shared audio device (SdlAudio.h). Without a device it plays
// nothing. The wait ends when the sound has been played out, and never later than the sound's
// length plus a small margin.
class SdlGeluidSpeler final : public GeluidSpeler {
public:
    void speel(const Geluidsdata& data) override;
};

}  // namespace tuinzin
