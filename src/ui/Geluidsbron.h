#pragma once
// Where the windows get their players: from the sound module, loaded the first time a player is
// asked for (3 seconds after start, by the music window), so that nothing of SDL slows the start.
// When the module cannot be loaded the players are silent stand-ins: the program runs on quietly.

#include "core/Muziek.h"
#include "media/Geluid.h"

#include <memory>

namespace tuinzin {

std::unique_ptr<GeluidSpeler> maakGeluidSpeler();
std::unique_ptr<MuziekSpeler> maakMuziekSpeler();
// Closes the audio device, if the module was ever loaded.
void sluitGeluid();

}  // namespace tuinzin
