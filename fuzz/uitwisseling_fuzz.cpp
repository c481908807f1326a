// Any bytes as a file of results from another device: reading never fails; a file that reads is
// written back as bytes that read back as the same devices and stay the same; merging it into what
// is kept, twice, changes nothing the second time; the sums per child never have more right than
// tries.
#include "core/Uitwisseling.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using tuinzin::UitwisselingGelezen;
    const std::string inhoud(reinterpret_cast<const char*>(data), size);
    const UitwisselingGelezen gelezen = tuinzin::leesUitwisseling(inhoud);
    if (gelezen.soort != UitwisselingGelezen::Soort::Gelezen) return 0;

    const std::string geschreven = tuinzin::schrijfUitwisseling(gelezen.bestand);
    const UitwisselingGelezen terug = tuinzin::leesUitwisseling(geschreven);
    if (terug.soort != UitwisselingGelezen::Soort::Gelezen) std::abort();
    if (tuinzin::schrijfUitwisseling(terug.bestand) != geschreven) std::abort();

    std::vector<tuinzin::Bron> bewaard;
    tuinzin::voegSamen(bewaard, gelezen.bestand.bronnen, "eigen");
    const std::vector<tuinzin::Bron> eenmaal = bewaard;
    if (tuinzin::voegSamen(bewaard, gelezen.bestand.bronnen, "eigen").veranderd() || bewaard != eenmaal) std::abort();
    for (const auto& kind : tuinzin::samengeteld({}, bewaard)) {
        for (const auto& [regel, v] : kind.regels) {
            if (v.goed > v.geoefend || v.goed < 0 || v.zekerheid() < 0 || v.zekerheid() > 1) std::abort();
        }
    }
    return 0;
}
