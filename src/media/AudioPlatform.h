#pragma once
// The few sound matters that differ per system; one small file per system in platform/.

#include <string_view>

namespace tuinzin {

// Keeps the system's sound libraries from writing to the terminal (on Linux: ALSA's complaints
// when there is no sound card). Called before the audio device is first opened.
void zwijgSysteemGeluid();

// Lowers the priority of the calling thread: for work that may wait while the rest runs.
void verlaagThreadPrioriteit();

// Names the calling thread (at most 15 characters), so that it can be told apart in the system's
// tools and in scripts/measure-music.
void noemThread(const char* naam);

// Hands memory that was freed back to the system where the allocator keeps it otherwise (after
// a render: the synthesiser's instruments).
void geefGeheugenTerug();

// The characters that separate the paths in a list of sound fonts (the variable SDL_SOUNDFONTS).
std::string_view padLijstScheiding();

}  // namespace tuinzin
