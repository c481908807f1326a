#include "media/SdlGeluid.h"

#include "media/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <thread>

namespace tuinzin {

using std::chrono::milliseconds;
using Klok = std::chrono::steady_clock;

// ---------------------------------------------------------------------------------------------
// Loading into the mixer and playing

void ChunkVrijgever::operator()(Mix_Chunk* chunk) const {
    // After the device has closed the mixer is gone; what is still held stays until the end.
    if (chunk != nullptr && AudioIsOpen()) {
        Mix_FreeChunk(chunk);
    }
}

GeladenGeluid LaadGeluid(std::string_view data) {
    const auto wave = CheckWave(data);
    if (!wave || wave->bytes.size() > static_cast<std::size_t>(INT_MAX) || !AudioKlaar()) {
        return {};
    }
    SDL_RWops* lezer = SDL_RWFromConstMem(wave->bytes.data(), static_cast<int>(wave->bytes.size()));
    if (lezer == nullptr) {
        return {};
    }
    return GeladenGeluid(Mix_LoadWAV_RW(lezer, 1));  // closes the reader in every case
}

milliseconds Duur(const Mix_Chunk& chunk) {
    int frequentie = 0;
    int kanalen = 0;
    Uint16 formaat = 0;
    if (Mix_QuerySpec(&frequentie, &formaat, &kanalen) == 0 || frequentie <= 0 || kanalen <= 0) {
        return milliseconds{0};
    }
    const std::int64_t frameBytes = static_cast<std::int64_t>(SDL_AUDIO_BITSIZE(formaat) / 8) * kanalen;
    if (frameBytes <= 0) {
        return milliseconds{0};
    }
    return milliseconds{static_cast<std::int64_t>(chunk.alen) * 1000 / (frameBytes * frequentie)};
}

void SdlGeluidSpeler::speel(const Geluidsdata& data) {
    if (data.empty()) {
        return;
    }
    const auto geluid = LaadGeluid(data);
    if (!geluid) {
        return;
    }
    const int kanaal = Mix_PlayChannel(-1, geluid.get(), 0);
    if (kanaal < 0) {
        return;
    }
    const auto begin = Klok::now();
    const auto duur = Duur(*geluid);
    // What is mixed now is heard one buffer later; the device has played the sound out when its
    // length and one buffer have passed. Whatever the mixer reports, waiting ends at the margin.
    const milliseconds buffer{static_cast<std::int64_t>(kAudioBufferFrames) * 1000 / kAudioFrequentie + 1};
    const auto uitgespeeld = begin + duur + buffer;
    const auto uiterst = begin + duur + milliseconds{500};
    while (Mix_Playing(kanaal) != 0 && Klok::now() < uiterst) {
        SDL_Delay(5);
    }
    while (Klok::now() < uitgespeeld) {
        SDL_Delay(1);
    }
    Mix_HaltChannel(kanaal);
}

}  // namespace tuinzin
