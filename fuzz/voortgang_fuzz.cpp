// Any bytes as a progress file: reading never fails, and what is written back reads back as a clean
// file with the same children and the same bytes, also after one more exercise is counted.
#include "core/Voortgang.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// One progress of each for every input: reading replaces all that it holds (the children and what
// the last read found), as the program relies on when it reads the file again before each save.
tuinzin::Voortgang& nieuweVoortgang() {
    static tuinzin::Voortgang voortgang("/nonexistent-folder/voortgang.dat");
    return voortgang;
}

void zelfdeNaTerugLezen(const tuinzin::Voortgang& voortgang) {
    static tuinzin::Voortgang terug("/nonexistent-folder/voortgang.dat");
    const std::string geschreven = voortgang.bestandsInhoud();
    if (terug.leesInhoud(geschreven).soort != tuinzin::VoortgangGelezen::Soort::Gelezen) std::abort();
    if (terug.kinderen() != voortgang.kinderen() || terug.bestandsInhoud() != geschreven) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view inhoud(reinterpret_cast<const char*>(data), size);
    tuinzin::Voortgang& voortgang = nieuweVoortgang();
    voortgang.leesInhoud(std::string(inhoud));
    for (const auto& kind : voortgang.kinderen()) {
        for (const auto& [regel, v] : kind.regels) {
            if (v.zekerheid() < 0 || v.zekerheid() > 1 || v.goed > v.geoefend) std::abort();
        }
    }
    zelfdeNaTerugLezen(voortgang);

    // One more exercise, by a name taken from the input, that practised a few rules and missed one.
    using tuinzin::Regel;
    const Regel geoefend[] = {Regel::HoofdletterBegin, Regel::Punt, Regel::KommaOpsomming};
    const Regel gemist[] = {static_cast<Regel>(size % 3 == 0 ? 1 : 5)};
    voortgang.registreer(inhoud.substr(0, 80), geoefend, gemist, static_cast<std::int64_t>(size) - 40);
    if (!voortgang.kind(inhoud.substr(0, 80))) std::abort();
    zelfdeNaTerugLezen(voortgang);
    return 0;
}
