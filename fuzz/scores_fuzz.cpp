// Any bytes as a top-10 file: reading never fails, the rows read stand in order (highest first,
// empty rows last), and what is written back is a clean table that reads back to the same rows and
// the same bytes.
#include "core/Scores.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string inhoud(reinterpret_cast<const char*>(data), size);
    tuinzin::Scores tabel("/nonexistent-folder/scores1.dat");
    tabel.leesInhoud(inhoud);
    for (int r = 1; r <= 10; ++r) (void)tabel.ScoreRegel(r);
    tabel.VoegScoreIn(size % 2 ? "Noor \"x\"\r\n" : "", static_cast<double>(size % 50), 3);
    const auto leeg = [](const tuinzin::ScoreRij& rij) { return rij.naam.empty() && rij.score == 0; };
    for (std::size_t r = 1; r < tabel.rijen().size(); ++r) {
        const auto& boven = tabel.rijen()[r - 1];
        const auto& onder = tabel.rijen()[r];
        if (leeg(boven) ? !leeg(onder) : (!leeg(onder) && onder.score > boven.score)) std::abort();
    }

    const std::string geschreven = tabel.bestandsInhoud();
    tuinzin::Scores terug("/nonexistent-folder/scores1.dat");
    terug.leesInhoud(geschreven);
    if (terug.rijen() != tabel.rijen() || terug.bestandsInhoud() != geschreven) std::abort();
    std::size_t regels = 0;
    for (std::size_t i = 0; i + 1 < geschreven.size(); ++i) regels += geschreven.compare(i, 2, "\r\n") == 0;
    if (regels != 10 || !geschreven.ends_with("\r\n")) std::abort();
    return 0;
}
