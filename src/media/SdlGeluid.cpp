#include "media/SdlGeluid.h"

#include "media/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <utility>

namespace tuinzin {

using std::chrono::milliseconds;
using Klok = std::chrono::steady_clock;

// ---------------------------------------------------------------------------------------------
// Loading into the mixer and playing

void ChunkVrijgever::operator()(Mix_Chunk* chunk) const {
    // After the device has closed the mixer is gone; what is still held stays until the end.
    if (chunk != nullptr && audioIsOpen()) {
        Mix_FreeChunk(chunk);
    }
}

GeladenGeluid laadGeluid(std::string_view data) {
    const auto wave = controleerWave(data);
    if (!wave || wave->bytes.size() > static_cast<std::size_t>(INT_MAX) || !audioKlaar()) {
        return {};
    }
    SDL_RWops* lezer = SDL_RWFromConstMem(wave->bytes.data(), static_cast<int>(wave->bytes.size()));
    if (lezer == nullptr) {
        return {};
    }
    return GeladenGeluid(Mix_LoadWAV_RW(lezer, 1));  // closes the reader in every case
}

milliseconds duurVan(const Mix_Chunk& chunk) {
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

SdlGeluidSpeler::~SdlGeluidSpeler() { laatLos(); }

void SdlGeluidSpeler::laatLos() {
    if (kanaal_ >= 0 && audioIsOpen()) Mix_HaltChannel(kanaal_);
    kanaal_ = -1;
    geluid_.reset();
}

bool SdlGeluidSpeler::begin(const Geluidsdata& data) {
    laatLos();
    if (data.empty()) return false;
    auto geluid = laadGeluid(data);
    if (!geluid) return false;
    const int kanaal = Mix_PlayChannel(-1, geluid.get(), 0);
    if (kanaal < 0) return false;
    geluid_ = std::move(geluid);
    kanaal_ = kanaal;
    const auto begin = Klok::now();
    const auto duur = duurVan(*geluid_);
    // What is mixed now is heard one buffer later; the device has played the sound out when its
    // length and one buffer have passed. Whatever the mixer reports, waiting ends at the margin.
    const milliseconds buffer{static_cast<std::int64_t>(kAudioBufferFrames) * 1000 / kAudioFrequentie + 1};
    uitgespeeld_ = begin + duur + buffer;
    uiterst_ = begin + duur + milliseconds{500};
    return true;
}

bool SdlGeluidSpeler::wachtOpEinde(milliseconds hoogstens) {
    const auto tot = Klok::now() + hoogstens;
    while (kanaal_ >= 0) {
        const auto nu = Klok::now();
        const bool gemixt = !audioIsOpen() || Mix_Playing(kanaal_) == 0 || nu >= uiterst_;
        if (gemixt && nu >= uitgespeeld_) {
            laatLos();
            return true;
        }
        if (nu >= tot) return false;
        const auto rust = std::min({tot, gemixt ? uitgespeeld_ : nu + milliseconds{5}}) - nu;
        SDL_Delay(static_cast<Uint32>(std::chrono::ceil<milliseconds>(rust).count()));
    }
    return true;
}

}  // namespace tuinzin
