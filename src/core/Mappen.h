#pragma once
// The folders the program reads and writes. Which folders these are on a given computer (the build
// tree, a portable copy, an installed system) is decided once at start; the core only uses them.

#include <filesystem>
#include <functional>

namespace tuinzin {

struct Mappen {
    // Pictures, sound effects and the help text.
    std::filesystem::path programMap;
    // Sentence files, tunes and the animated flower; asked afresh at every use.
    std::function<std::filesystem::path()> werkmap;
    // The folder the program writes in: the top 10 lies here as scores1.dat.
    std::filesystem::path gegevensMap;

    std::filesystem::path scoresBestand() const { return gegevensMap / "scores1.dat"; }
};

}  // namespace tuinzin
