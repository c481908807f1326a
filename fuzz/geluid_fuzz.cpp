// Any bytes through the load path of a sound effect: the WAVE check and repair, then SDL's bounded
// memory reader into the mixer, on SDL's silent audio driver. Nothing is played (playing waits in
// real time). The fuzzer's input buffer has exactly the input's size, so a read past it is caught.

#include "media/SdlAudio.h"
#include "media/SdlGeluid.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Without an open device nothing would reach SDL at all.
    if (!tuinzin::audioKlaar()) {
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const auto wave = tuinzin::controleerWave(bytes);
    if (wave) {
        // The repaired image holds no more samples than the input, and is accepted as it is.
        const std::size_t samples = static_cast<std::size_t>(wave->frames) * wave->blokGrootte;
        if (wave->frames == 0 || samples > size || wave->duur() > tuinzin::kMaxGeluidDuur) {
            std::abort();
        }
        const auto opnieuw = tuinzin::controleerWave(wave->bytes);
        if (!opnieuw || opnieuw->bytes != wave->bytes) {
            std::abort();
        }
    }

    const auto geluid = tuinzin::laadGeluid(bytes);
    if (geluid && !wave) {
        std::abort();  // the mixer was handed something the check refused
    }
    return 0;
}
