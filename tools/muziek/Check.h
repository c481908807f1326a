// The checks every generated tune must pass, shared by the generator and its test.
#pragma once

#include "Midi.h"
#include "Score.h"

#include <string>
#include <vector>

namespace muziek {

// Reads `file` back and checks it against what we promise: a format 1 file that parses to the
// last byte, as many tracks as the song has voices plus the conductor track, every note
// accounted for, between 60 and 120 seconds long, gentle velocities and instruments.
// Returns the problems found (empty when all is well); `info` gets what the reader saw.
std::vector<std::string> checkTune(const Song& song, const Bytes& file, SmfInfo& info);

// The time line: the music starts at once (no rests before it), the tempo set at the start holds
// until the last kClosingBars bars, where it may only slow down, and nothing (tempo, marker) comes
// after the last note. Also part of checkTune.
std::vector<std::string> checkTiming(const Song& song);

// Places where two pitched voices sound a semitone (or a major seventh, or a minor ninth)
// apart for at least `minOverlap` ticks: the spots to look at when a tune might sound sour.
std::vector<std::string> semitoneClashes(const Song& song, std::uint32_t minOverlap);

}  // namespace muziek
