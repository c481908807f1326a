#include "media/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#if defined(__unix__)
#include <dlfcn.h>
#endif
#include <string>
#include <system_error>

namespace tuinzin {

namespace {

enum class Toestand { NooitGeprobeerd, Open, Afwezig, Gesloten };

// Constant-initialised: no code runs before main.
Toestand toestand = Toestand::NooitGeprobeerd;

// The mixer's own default may name a font that is not installed, and it would then win over the
// environment variable; so the choice is always set explicitly.
void ZetSoundFont() {
    if (const char* eigen = std::getenv("SDL_SOUNDFONTS"); eigen != nullptr && *eigen != '\0') {
        Mix_SetSoundFonts(eigen);
        return;
    }
    const auto font = KiesSoundFont(kSoundFonts);
    if (!font.empty()) {
        Mix_SetSoundFonts(font.string().c_str());
    }
}

// FluidSynth, which the mixer uses for MIDI, writes its complaints about a broken tune to the
// terminal. Music problems are reported nowhere, so its log is switched off. The library comes in
// with the mixer; it is looked up rather than linked, and left alone when it is not there.
void ZwijgFluidSynth() {
#if defined(__unix__)
    using LogFunctie = void (*)(int, const char*, void*);
    using ZetLogFunctie = LogFunctie (*)(int, LogFunctie, void*);
    void* symbool = dlsym(RTLD_DEFAULT, "fluid_set_log_function");
    if (symbool == nullptr) {
        return;
    }
    const auto zet = reinterpret_cast<ZetLogFunctie>(symbool);
    for (int niveau = 0; niveau <= 4; ++niveau) {  // panic, error, warning, info, debug
        zet(niveau, nullptr, nullptr);
    }
#endif
}

bool Open() {
    // SDL would otherwise catch SIGINT and SIGTERM for an event loop we do not run, and the program
    // could then no longer be stopped that way (at logout, for one).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(kAudioFrequentie, MIX_DEFAULT_FORMAT, kAudioKanalen, kAudioBufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    ZetSoundFont();
    ZwijgFluidSynth();
    return true;
}

}  // namespace

bool AudioKlaar() {
    if (toestand == Toestand::NooitGeprobeerd) {
        if (Open()) {
            toestand = Toestand::Open;
            std::atexit(SluitAudio);
        } else {
            toestand = Toestand::Afwezig;
        }
    }
    return toestand == Toestand::Open;
}

bool AudioIsOpen() { return toestand == Toestand::Open; }

void SluitAudio() {
    if (toestand == Toestand::Open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    toestand = Toestand::Gesloten;
}

std::filesystem::path KiesSoundFont(std::span<const std::string_view> kandidaten) {
    for (const auto kandidaat : kandidaten) {
        const std::filesystem::path pad(kandidaat);
        std::error_code fout;
        if (std::filesystem::is_regular_file(pad, fout)) {
            return pad;
        }
    }
    return {};
}

}  // namespace tuinzin
