#pragma once
// The one audio device of the process, shared by the sound effects and the music. It always runs
// in the format asked below (SDL converts when the hardware differs), so the players can rely on it.
//
// The device is opened on first use (audioKlaar), never earlier: nothing here runs from a static
// initialiser, so the program shows its first window before any audio work happens. When no audio
// device can be opened (no sound card, SDL_AUDIODRIVER naming a missing driver, any failure), the
// device counts as absent for the rest of the run: every player stays silent, without a message.
//
// The device is closed once by sluitAudio, which is also registered to run at exit. After that it
// stays closed and is never opened again; players then play nothing, and a sound or tune they
// still hold is no longer handed back to the mixer (it is left to the end of the process).
//
// Single-threaded use only (the window toolkit's event loop).

#include <array>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace tuinzin {

// Output format asked of the device.
inline constexpr int kAudioFrequentie = 44100;
inline constexpr int kAudioKanalen = 2;
// Sample frames per mixing buffer: what is mixed now is heard about this much later (93 ms: a
// chime follows the key press without a lag a child notices), and the device's thread wakes once
// per buffer (11 times a second) for as long as the device is open, music or not.
inline constexpr int kAudioBufferFrames = 4096;

// Sound fonts for the music, in order of preference; the first that exists is used. The small
// TimGM6mb comes first: it is the font the program is installed with (scripts/install-deps), so a
// tune sounds the same on every computer, and rendering with it stays small in memory. The
// system's default font (often the 148 MB FluidR3) and FluidR3 itself follow for a computer
// without it. A list in the environment variable SDL_SOUNDFONTS, when set and not empty, wins over
// these (see soundFonts).
inline constexpr std::array<std::string_view, 3> kSoundFonts = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

// Opens the device on the first call; true while it is open and usable.
bool audioKlaar();

// True while the device is open; never tries to open it.
bool audioIsOpen();

// Stops all sound and closes the device for good. Safe to call more than once, and before the
// device was ever opened.
void sluitAudio();

// The first candidate that exists as a regular file (symbolic links followed), or an empty path.
std::filesystem::path kiesSoundFont(std::span<const std::string_view> kandidaten);

// The fonts the music is synthesised with: when `omgeving` (the value of SDL_SOUNDFONTS, or null)
// is set and not empty, the paths it lists, separated by any of the characters in `scheiding`
// (empty pieces skipped, the order kept: a later font wins for an instrument both have);
// otherwise kiesSoundFont(kandidaten), or nothing when none exists.
std::vector<std::filesystem::path> soundFonts(const char* omgeving, std::span<const std::string_view> kandidaten,
                                              std::string_view scheiding);

// The same for this process: SDL_SOUNDFONTS, kSoundFonts and the system's separators.
std::vector<std::filesystem::path> soundFonts();

}  // namespace tuinzin
