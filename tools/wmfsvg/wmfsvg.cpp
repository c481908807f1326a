// Writes a Windows Metafile as SVG, for the browser edition, which cannot show the metafile itself:
//   wmfsvg <in.wmf> <out.svg> <width> <height>
// The picture is read and checked by the program's own reader; a file it refuses is an error here.
#include "media/WmfSvg.h"
#include "media/WmfPlaatje.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: wmfsvg <in.wmf> <out.svg> <width> <height>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "wmfsvg: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<std::uint8_t> bytes;
    char c;
    while (bytes.size() <= tuinzin::kMaxWmfGrootte && in.get(c)) bytes.push_back(static_cast<std::uint8_t>(c));
    std::string fout;
    const auto plaatje = tuinzin::leesWmf(bytes, &fout);
    if (!plaatje) {
        std::fprintf(stderr, "wmfsvg: %s: %s\n", argv[1], fout.c_str());
        return 1;
    }
    const std::string svg = tuinzin::wmfNaarSvg(*plaatje, std::atoi(argv[3]), std::atoi(argv[4]));
    std::ofstream uit(argv[2], std::ios::binary);
    uit << svg;
    if (!uit.flush()) {
        std::fprintf(stderr, "wmfsvg: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
