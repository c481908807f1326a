#include "media/SdlAudio.h"

#include "media/AudioPlatform.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <system_error>

namespace tuinzin {

namespace {

enum class Toestand { NooitGeprobeerd, Open, Afwezig, Gesloten };

// Constant-initialised: no code runs before main.
Toestand toestand = Toestand::NooitGeprobeerd;

bool Open() {
    // SDL would otherwise catch SIGINT and SIGTERM for an event loop we do not run, and the program
    // could then no longer be stopped that way (at logout, for one).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    zwijgSysteemGeluid();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    // No changes allowed: the music is rendered for exactly this format.
    if (Mix_OpenAudioDevice(kAudioFrequentie, AUDIO_S16SYS, kAudioKanalen, kAudioBufferFrames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

bool audioKlaar() {
    if (toestand == Toestand::NooitGeprobeerd) {
        if (Open()) {
            toestand = Toestand::Open;
            std::atexit(sluitAudio);
        } else {
            toestand = Toestand::Afwezig;
        }
    }
    return toestand == Toestand::Open;
}

bool audioIsOpen() { return toestand == Toestand::Open; }

void sluitAudio() {
    if (toestand == Toestand::Open) {
        Mix_HaltChannel(-1);
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    toestand = Toestand::Gesloten;
}

std::filesystem::path kiesSoundFont(std::span<const std::string_view> kandidaten) {
    for (const auto kandidaat : kandidaten) {
        const std::filesystem::path pad(kandidaat);
        std::error_code fout;
        if (std::filesystem::is_regular_file(pad, fout)) {
            return pad;
        }
    }
    return {};
}

std::vector<std::filesystem::path> soundFonts(const char* omgeving, std::span<const std::string_view> kandidaten,
                                              std::string_view scheiding) {
    std::vector<std::filesystem::path> fonts;
    if (omgeving != nullptr && *omgeving != '\0') {
        const std::string_view lijst(omgeving);
        std::size_t begin = 0;
        while (begin <= lijst.size()) {
            const auto einde = std::min(lijst.find_first_of(scheiding, begin), lijst.size());
            if (einde > begin) fonts.emplace_back(lijst.substr(begin, einde - begin));
            begin = einde + 1;
        }
        return fonts;
    }
    if (auto font = kiesSoundFont(kandidaten); !font.empty()) fonts.push_back(std::move(font));
    return fonts;
}

std::vector<std::filesystem::path> soundFonts() {
    return soundFonts(std::getenv("SDL_SOUNDFONTS"), kSoundFonts, padLijstScheiding());
}

}  // namespace tuinzin
