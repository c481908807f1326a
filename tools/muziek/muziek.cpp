// Writes the eight background tunes as Standard MIDI Files.
//
//   muziek <output folder> [--verbose]   write all tunes (after checking each one)
//   muziek --check <folder>              check the files in a folder are exactly what we make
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

namespace {

bool readFile(const std::string& path, muziek::Bytes& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string first = argc > 1 ? argv[1] : "";
    const bool check = first == "--check";
    const bool verbose = argc > 2 && std::string(argv[2]) == "--verbose";
    if (argc < 2 || (check && argc != 3) || (!check && argc > 2 && !verbose)) {
        std::fprintf(stderr, "usage: muziek <output folder> [--verbose] | muziek --check <folder>\n");
        return 2;
    }
    const std::string dir = check ? argv[2] : first;
    bool ok = true;
    for (const auto& tune : muziek::tunes()) {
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
