// Any bytes as an animated GIF: split them into frame images and size every frame as the load does
// before it decodes. Beyond the sanitizers, the splitter's promises are checked: every frame image
// starts with the shared header and is no longer than header + file, the fields stay within their
// 16-bit ranges, the frame numbers count up from 1, the end is final, and a frame that passes the
// size guards never exceeds the size limit.
// Built twice: `gif` stops before Qt's decoder (our code only, many inputs a second); `gif_qt`
// (TUINZIN_FUZZ_QT) decodes every frame that passes, exactly as the load does.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "media/AnimGif.h"
#include "media/GifSplitser.h"

namespace {

void eis(bool waar) {
    if (!waar) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using tuinzin::GifSplitser;
    const std::string_view bestand(reinterpret_cast<const char*>(data), size);
    GifSplitser splitser(bestand);
    const std::string_view kop = splitser.kop();
    eis(kop.size() <= bestand.size());

    int beelden = 0;
    bool geenMarkerMeer = false;
    for (;;) {
        const GifSplitser::Stap stap = splitser.volgende();
        if (stap.soort == GifSplitser::Soort::Einde || stap.soort == GifSplitser::Soort::TeKort) {
            eis(splitser.volgende().soort == stap.soort);
            eis(geenMarkerMeer || stap.soort == GifSplitser::Soort::TeKort);
            break;
        }
        if (stap.soort == GifSplitser::Soort::GeenMarkerMeer) {
            eis(!geenMarkerMeer);
            geenMarkerMeer = true;
            continue;
        }
        eis((stap.soort == GifSplitser::Soort::SlotBeeld) == geenMarkerMeer);
        eis(stap.nummer == ++beelden);
        const tuinzin::GifBeeld& b = stap.beeld;
        eis(std::string_view(b.Gegevens).substr(0, kop.size()) == kop);
        eis(b.Gegevens.size() <= kop.size() + bestand.size());
        eis(b.Wachttijd >= 0 && b.Wachttijd <= 655350 && b.Wachttijd % 10 == 0);
        eis(b.Links >= 0 && b.Links <= 65535 && b.Boven >= 0 && b.Boven <= 65535);
        if (beelden == 1) eis(b.Links == 0 && b.Boven == 0);

        const auto maat = tuinzin::gifBeeldMaat(b.Gegevens);
        if (maat) {
            eis(maat->canvas.width() <= tuinzin::kMaxGifZijde && maat->canvas.height() <= tuinzin::kMaxGifZijde);
            eis(maat->beeld.width() > 0 && maat->beeld.width() <= tuinzin::kMaxGifZijde);
            eis(maat->beeld.height() > 0 && maat->beeld.height() <= tuinzin::kMaxGifZijde);
        }
#ifdef TUINZIN_FUZZ_QT
        std::int64_t schermPixels = -1;
        const auto plaatje = tuinzin::decodeerGifBeeld(b.Gegevens, &schermPixels);
        eis(!plaatje || maat);
        if (plaatje) {
            eis(!plaatje->isNull());
            eis(plaatje->width() <= maat->beeld.width() && plaatje->height() <= maat->beeld.height());
            eis(schermPixels == std::int64_t{maat->canvas.width()} * maat->canvas.height());
        }
#endif
    }
    return 0;
}
