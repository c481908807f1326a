// The two sound effects, made by additive synthesis (no randomness: same samples every run),
// and the checks they must pass before they are written.
#pragma once

#include "Wav.h"

#include <string>
#include <vector>

namespace geluid {

// How much quieter the "uh-oh" is than the chime, in dB RMS.
constexpr double kFoutUnderGoedDb = 5.0;

// A quick rising arpeggio on a small glass bell, after a right answer; its loudest sample at -3 dBFS.
Pcm goed();
// Two soft notes falling a minor third, a friendly "uh-oh" after a wrong answer, kFoutUnderGoedDb
// under the chime.
Pcm fout();

// The level of all samples, in dBFS.
double rmsDb(const Pcm& pcm);
// The loudness as ITU-R BS.1770 measures it (K-weighted, gated), in LUFS.
double loudnessLufs(const Pcm& pcm);

// What a sound effect must be: under 1.5 s, its peak between -20 and -3 dBFS, starting and ending
// at silence. Returns the problems (empty when fine) and fills peak and rms in dBFS.
std::vector<std::string> checkEffect(const Pcm& pcm, double& peakDb, double& rmsDb);

}  // namespace geluid
