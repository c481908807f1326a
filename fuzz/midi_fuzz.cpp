// Any bytes as a background tune: reading is bounded and never fails, and a tune it accepts is in
// playing order, within the limits, holds only complete channel events, and its layout gives every
// event a tick in the same order.
#include "media/MidiBestand.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto uitslag = tuinzin::leesMidi(bytes);
    const auto& deuntje = uitslag.deuntje;
    if (uitslag.fout != tuinzin::MidiFout::Geen) {
        if (!deuntje.gebeurtenissen.empty()) std::abort();
        return 0;
    }
    const auto grens = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(tuinzin::kMaxDeuntjeDuur).count());
    if (deuntje.einde > grens || deuntje.gebeurtenissen.size() > tuinzin::kMaxDeuntjeGebeurtenissen) std::abort();
    const auto& tikken = deuntje.opbouw.tikken;
    if (tikken.size() != deuntje.gebeurtenissen.size() || !std::is_sorted(tikken.begin(), tikken.end()) ||
        (!tikken.empty() && tikken.back() > deuntje.opbouw.eindTik)) {
        std::abort();
    }
    std::uint64_t vorige = 0;
    for (const auto& g : deuntje.gebeurtenissen) {
        const int soort = g.status & 0xF0;
        if (g.tijd < vorige || g.tijd > deuntje.einde || soort < 0x80 || soort > 0xE0 || g.data1 >= 0x80 ||
            g.data2 >= 0x80 || ((soort == 0xC0 || soort == 0xD0) && g.data2 != 0)) {
            std::abort();
        }
        vorige = g.tijd;
    }
    return 0;
}
