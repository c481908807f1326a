#pragma once
// The names by which the program finds the players in its sound module.

#if defined(_WIN32)
#define TUINZIN_MODULE_EXPORT __declspec(dllexport)
#else
#define TUINZIN_MODULE_EXPORT __attribute__((visibility("default")))
#endif

namespace tuinzin {

class GeluidSpeler;
class MuziekSpeler;

// The file name of the module without prefix and suffix (the loader adds what the system uses).
inline constexpr const char* kGeluidModule = "tuinzin_geluid";

using MaakGeluidSpeler = GeluidSpeler* (*)();
using MaakMuziekSpeler = MuziekSpeler* (*)();
using SluitAudioFunctie = void (*)();

inline constexpr const char* kMaakGeluidSpeler = "tuinzin_maak_geluidspeler";
inline constexpr const char* kMaakMuziekSpeler = "tuinzin_maak_muziekspeler";
inline constexpr const char* kSluitAudio = "tuinzin_sluit_audio";

}  // namespace tuinzin
