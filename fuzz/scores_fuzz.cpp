// Any bytes as a top-10 file: reading never fails, the rows read stand in order (highest first,
// empty rows last), and what is written back is a clean table that reads back to the same rows and
// the same bytes.
#include "core/Scores.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One table of each for every input: reading replaces all that a table holds (its rows and what
    // the last read found), as the program relies on when it reads the file again before each save.
    static tuinzin::Scores tabel("/nonexistent-folder/scores1.dat");
    static tuinzin::Scores terug("/nonexistent-folder/scores1.dat");
    tabel.leesInhoud(std::string(reinterpret_cast<const char*>(data), size));
    // Every list line, made in one buffer; ScoreRegel, which makes one in a string of its own, gives
    // the same line.
    static std::string regel;
    const int gekozen = 1 + static_cast<int>(size % 10);
    for (int r = 1; r <= 10; ++r) {
        regel.clear();
        tabel.voegScoreRegelToe(regel, r);
        if (r == gekozen && tabel.ScoreRegel(r) != regel) std::abort();
    }
    tabel.VoegScoreIn(size % 2 ? "Noor \"x\"\r\n" : "", static_cast<double>(size % 50), 3);
    const auto leeg = [](const tuinzin::ScoreRij& rij) { return rij.naam.empty() && rij.score == 0; };
    for (std::size_t r = 1; r < tabel.rijen().size(); ++r) {
        const auto& boven = tabel.rijen()[r - 1];
        const auto& onder = tabel.rijen()[r];
        if (leeg(boven) ? !leeg(onder) : (!leeg(onder) && onder.score > boven.score)) std::abort();
    }

    const std::string geschreven = tabel.bestandsInhoud();
    terug.leesInhoud(geschreven);
    if (terug.rijen() != tabel.rijen() || terug.bestandsInhoud() != geschreven) std::abort();
    std::size_t regels = 0;
    for (std::size_t i = geschreven.find("\r\n"); i != std::string::npos; i = geschreven.find("\r\n", i + 1)) ++regels;
    if (regels != 10 || !geschreven.ends_with("\r\n")) std::abort();
    return 0;
}
