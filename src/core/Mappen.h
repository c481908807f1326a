#pragma once
// The folders the program reads and writes. Which folders these are on a given computer (the build
// tree, a portable copy, an installed system) is decided by the rules below; the core only uses them.

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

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

// How the program's files lie on this computer.
enum class Indeling {
    EigenMap,       // beside the executable, in a folder of its own (the build tree, a portable copy)
    Geinstalleerd,  // under share/tuinzin of an installed system
};

// What the program finds on the computer when it asks for its folders. The caller looks; the rules
// only choose, so they can be tried on any made-up computer.
struct MapSituatie {
    std::filesystem::path uitvoerMap;         // the folder of the executable
    bool uitvoerMapHeeftData = false;         // it holds Data/
    bool installatieMapBestaat = false;       // installatieMap(uitvoerMap) exists
    bool eigenDataBeschrijfbaar = false;      // Data/ beside the executable can be written
    std::filesystem::path huidigeMap;         // the current folder
    bool huidigeMapHeeftZinnen = false;       // it holds Data/zinnen1.txt
    std::filesystem::path gebruikersMap;      // the user's own data folder (made on the first save)
    std::filesystem::path gedeeldeTop10Map;   // the shared top-10 folder named in the setting, or empty
    bool gedeeldeTop10Beschrijfbaar = false;  // that folder exists and can be written
};

struct MapKeuze {
    Indeling indeling = Indeling::EigenMap;
    std::filesystem::path programMap;
    std::filesystem::path werkmap;
    std::filesystem::path gegevensMap;  // the folder of the top 10
};

// The folder of the installed files for an executable in `uitvoerMap`: ../share/tuinzin from it.
std::filesystem::path installatieMap(const std::filesystem::path& uitvoerMap);

// The rules:
// - the program folder is the executable's folder when it holds Data/, otherwise the installed
//   folder when that exists, otherwise the executable's folder still (its messages then name the
//   files that are missing there);
// - the working folder is the current folder when it holds Data/zinnen1.txt, otherwise the program
//   folder;
// - the top 10 lies in Data/ of the program folder when the program runs from a folder of its own
//   and that Data/ can be written. Otherwise it lies in the shared top-10 folder when the setting
//   names one that can be written, and else in the user's own data folder. An installed program
//   never writes in its installed folder, whoever runs it.
MapKeuze kiesMappen(const MapSituatie& situatie);

// The working folder alone, for the moments between starts (see kiesMappen).
std::filesystem::path kiesWerkmap(const std::filesystem::path& huidigeMap, bool huidigeMapHeeftZinnen,
                                  const std::filesystem::path& programMap);

// The user's own data folder on a system that follows the XDG rules: XDG_DATA_HOME/<app> when that is
// an absolute path, else <home>/.local/share/<app> with HOME when that is an absolute path, else with
// the account's home folder from the system (a program started without HOME). Empty when none of
// them is known, so that the caller never writes in a folder that an empty HOME made up.
std::filesystem::path eigenDataMap(std::string_view xdgDataHome, std::string_view home, std::string_view accountMap,
                                   std::string_view app);

// The folders in which the sound module is looked for, in order: beside the executable, then the
// installed module folder (../lib/tuinzin from it).
std::vector<std::filesystem::path> moduleMappen(const std::filesystem::path& uitvoerMap);

}  // namespace tuinzin
