// The two sound effects, made by additive synthesis (no randomness: same samples every run),
// and the checks they must pass before they are written.
#pragma once

#include "Wav.h"

#include <string>
#include <vector>

namespace geluid {

// A quick rising arpeggio on a small glass bell, after a right answer.
Pcm goed();
// Two soft notes falling a minor third, a friendly "uh-oh" after a wrong answer.
Pcm fout();

// What a sound effect must be: under 1.5 s, peak near -3 dBFS, starting and ending at silence.
// Returns the problems (empty when fine) and fills peak and rms in dBFS.
std::vector<std::string> checkEffect(const Pcm& pcm, double& peakDb, double& rmsDb);

}  // namespace geluid
