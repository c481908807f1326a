// Writes the background tunes, written down in the tune notation (wijsjes/*.txt), as Standard
// MIDI Files.
//
//   muziek <tunes folder> <output folder> [--verbose]   write all tunes (after checking each one)
//   muziek --check <tunes folder> <folder>              check the files in a folder are exactly what we make
//
// Every bar of every melody is checked for length when it is written down, long melody notes
// against their chords; each tune is then performed (phrasing, accents, timing: see perform() in
// Score.h), its time line checked (the tempo holds until the closing bars), and the finished file
// read back by our own reader.
#include "Check.h"
#include "Tunes.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

bool readFile(const std::string& path, muziek::Bytes& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const bool check = !args.empty() && args[0] == "--check";
    const bool verbose = args.size() == 3 && args[2] == "--verbose";
    if (args.size() != (check || verbose ? 3u : 2u)) {
        std::fprintf(stderr,
                     "usage: muziek <tunes folder> <output folder> [--verbose] | "
                     "muziek --check <tunes folder> <folder>\n");
        return 2;
    }
    const std::string tunes = args[check ? 1 : 0];
    const std::string dir = args[check ? 2 : 1];
    bool ok = true;
    std::vector<muziek::TuneEntry> all;
    try {
        all = muziek::tunes(tunes);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", tunes.c_str(), e.what());
        return 1;
    }
    for (const auto& tune : all) {
        const std::string path = dir + "/" + tune.file;
        try {
            const muziek::Song song = tune.make();
            const muziek::Bytes bytes = muziek::toMidi(song);
            muziek::SmfInfo info;
            auto problems = muziek::checkTune(song, bytes, info);
            if (check) {
                muziek::Bytes onDisk;
                if (!readFile(path, onDisk))
                    problems.push_back("cannot read the file");
                else if (onDisk != bytes)
                    problems.push_back("differs from what the generator makes now");
            } else if (problems.empty()) {
                std::ofstream f(path, std::ios::binary | std::ios::trunc);
                f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
                if (!f) problems.push_back("cannot write");
            }
            std::printf("%s: %s, %.1f s, %d tracks, %d notes, %zu bytes\n", path.c_str(), song.title.c_str(),
                        info.seconds, info.tracks, info.notes, bytes.size());
            for (const auto& p : problems) std::fprintf(stderr, "%s: %s\n", path.c_str(), p.c_str());
            if (verbose)
                for (const auto& c : muziek::semitoneClashes(song, muziek::kPpq / 2))
                    std::printf("  rub: %s\n", c.c_str());
            ok = ok && problems.empty();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), e.what());
            ok = false;
        }
    }
    if (verbose)
        for (const auto& w : muziek::harmonyWarnings()) std::printf("note: %s\n", w.c_str());
    return ok ? 0 : 1;
}
