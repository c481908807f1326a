#pragma once
// The music player on SDL2_mixer.

#include "media/Muziek.h"

#include <string>

struct _Mix_Music;

namespace tuinzin {

// Plays MIDI (and anything else SDL2_mixer reads as music) on the shared audio device
// (SdlAudio.h). A missing or broken file, or no audio device, plays nothing; the status is then
// kGestopt. The last tune loaded stays loaded, so switching the same tune off and on again does
// not read it anew. The mixer has a single music channel: use one such player in the program.
class SdlMuziekSpeler final : public MuziekSpeler {
public:
    SdlMuziekSpeler() = default;
    ~SdlMuziekSpeler() override;
    SdlMuziekSpeler(const SdlMuziekSpeler&) = delete;
    SdlMuziekSpeler& operator=(const SdlMuziekSpeler&) = delete;

    void zetBestand(const std::string& pad) override;
    int speelStatus() const override;
    void speel() override;
    void stop() override;
    void zetHerhalingen(int n) override;

private:
    void vrij();

    std::string pad_;
    int herhalingen_ = 1;
    std::string geladenPad_;
    _Mix_Music* muziek_ = nullptr;
};

}  // namespace tuinzin
