// Writes the two short sound effects into a folder: goed.wav (a bright rising chime after a
// right answer) and fout.wav (a soft, friendly "uh-oh" after a wrong one). Each is encoded,
// read back through the program's own reader and checked before it is written.
//
//   geluid <output folder>
#include "Synth.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: geluid <output folder>\n");
        return 2;
    }
    const std::string dir = argv[1];
    bool ok = true;
    const std::pair<const char*, geluid::Pcm> sounds[] = {{"goed.wav", geluid::goed()}, {"fout.wav", geluid::fout()}};
    for (const auto& [name, pcm] : sounds) {
        const std::string path = dir + "/" + name;
        const auto bytes = geluid::encodeWav(pcm);
        geluid::Pcm back;
        std::string error;
        double peakDb = 0, rmsDb = 0;
        auto problems = geluid::decodeWav(bytes, back, error) ? geluid::checkEffect(back, peakDb, rmsDb)
                                                              : std::vector<std::string>{error};
        if (problems.empty()) {
            std::ofstream f(path, std::ios::binary | std::ios::trunc);
            f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            if (!f) problems.push_back("cannot write");
        }
        std::printf("%s: %.3f s, %u Hz, %u channel(s), peak %.2f dBFS, rms %.1f dBFS, loudness %.1f LUFS\n",
                    path.c_str(), back.seconds(), back.sampleRate, back.channels, peakDb, rmsDb,
                    geluid::loudnessLufs(back));
        for (const auto& p : problems) std::fprintf(stderr, "%s: %s\n", path.c_str(), p.c_str());
        ok = ok && problems.empty();
    }
    return ok ? 0 : 1;
}
