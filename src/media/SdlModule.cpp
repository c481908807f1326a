// The sound module: the program loads it the first time it needs sound, so that SDL and its many
// libraries are not loaded before the first window shows. It hands out the players.
#include "media/GeluidModule.h"
#include "media/SdlAudio.h"
#include "media/SdlGeluid.h"
#include "media/SdlMuziek.h"

extern "C" {

TUINZIN_MODULE_EXPORT tuinzin::GeluidSpeler* tuinzin_maak_geluidspeler() { return new tuinzin::SdlGeluidSpeler(); }

TUINZIN_MODULE_EXPORT tuinzin::MuziekSpeler* tuinzin_maak_muziekspeler() { return new tuinzin::SdlMuziekSpeler(); }

TUINZIN_MODULE_EXPORT void tuinzin_sluit_audio() { tuinzin::sluitAudio(); }

}  // extern "C"
