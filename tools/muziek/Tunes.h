// The eight background tunes. Each tune file writes its melody and chords down and arranges them;
// tunes() hands them out performed.
#pragma once

#include "Score.h"

#include <functional>
#include <string>
#include <vector>

namespace muziek {

struct TuneEntry {
    std::string file;  // name in assets/Geluid
    std::function<Song()> make;
};
const std::vector<TuneEntry>& tunes();

// Harmony remarks gathered while the sections were written down (not errors).
std::vector<std::string>& harmonyWarnings();

// Writes sections in one meter and key: parses the melody and the chords, checks every bar's
// length and that no long melody note clashes with its chord (throws on either).
struct Sheet {
    Meter meter;
    Key key;
    int unitDen = 8;
    Section operator()(const std::string& name, const std::string& melody, const std::string& chords) const;
};

Song cooleys();
Song kesh();
Song auldLangSyne();
Song drowsyMaggie();
Song minuet();
Song furElise();
Song augustin();
Song regendans();

}  // namespace muziek
