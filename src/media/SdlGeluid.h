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

// controleerWave, then the rebuilt image through SDL's bounded memory reader into the mixer. Empty
// when the data does not pass, when SDL refuses it, or when there is no audio device.
GeladenGeluid laadGeluid(std::string_view data);

// How long a loaded sound lasts at the device's output rate.
std::chrono::milliseconds duurVan(const Mix_Chunk& chunk);

// Plays through SDL2_mixer on the shared audio device (SdlAudio.h). Without a device it plays
// nothing. A sound has ended when the device has played it out, and at the latest at the sound's
// length plus a small margin after it began, whatever the mixer reports.
class SdlGeluidSpeler final : public GeluidSpeler {
public:
    SdlGeluidSpeler() = default;
    ~SdlGeluidSpeler() override;
    SdlGeluidSpeler(const SdlGeluidSpeler&) = delete;
    SdlGeluidSpeler& operator=(const SdlGeluidSpeler&) = delete;

    bool begin(const Geluidsdata& data) override;
    bool wachtOpEinde(std::chrono::milliseconds hoogstens) override;

private:
    void laatLos();

    GeladenGeluid geluid_;
    int kanaal_ = -1;
    std::chrono::steady_clock::time_point uitgespeeld_{};  // the device has played it out
    std::chrono::steady_clock::time_point uiterst_{};      // the wait ends here in any case
};

}  // namespace tuinzin
