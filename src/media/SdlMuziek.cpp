#include "media/SdlMuziek.h"

#include "media/SdlAudio.h"

#include <SDL_mixer.h>

#include <utility>

namespace tuinzin {

SdlMuziekSpeler::~SdlMuziekSpeler() { vrij(); }

void SdlMuziekSpeler::vrij() {
    // After the device has closed the mixer is gone; a tune still held stays until the end.
    if (muziek_ != nullptr && AudioIsOpen()) {
        Mix_FreeMusic(muziek_);  // halts it first when it is playing
    }
    muziek_ = nullptr;
    geladenPad_.clear();
}

void SdlMuziekSpeler::zetBestand(const std::string& pad) { pad_ = pad; }

int SdlMuziekSpeler::speelStatus() const {
    return muziek_ != nullptr && AudioIsOpen() && Mix_PlayingMusic() != 0 ? kSpeelt : kGestopt;
}

void SdlMuziekSpeler::speel() {
    if (!AudioKlaar()) {
        return;
    }
    if (muziek_ == nullptr || geladenPad_ != pad_) {
        Mix_HaltMusic();
        vrij();
        if (!pad_.empty()) {
            muziek_ = Mix_LoadMUS(pad_.c_str());
        }
        if (muziek_ == nullptr) {
            return;
        }
        geladenPad_ = pad_;
    }
    Mix_PlayMusic(muziek_, herhalingen_);  // from the beginning; plays it herhalingen_ times
}

void SdlMuziekSpeler::stop() {
    if (AudioIsOpen()) {
        Mix_HaltMusic();
    }
}

void SdlMuziekSpeler::zetHerhalingen(int n) { herhalingen_ = n < 1 ? 1 : n; }

}  // namespace tuinzin
