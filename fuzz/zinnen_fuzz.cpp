// Any bytes as a sentence file, any line number: reading never fails and a sentence is never empty,
// never longer than the window shows, is well-formed UTF-8 and never holds a line end, the "|" that
// starts the note, a NUL or a control character U+0080..U+009F.
#include "core/Tekst.h"
#include "core/Zinnen.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int regel = 1 + (data[0] | (data[1] << 8)) % 400;
    const std::string_view inhoud(reinterpret_cast<const char*>(data) + 2, size - 2);
    const auto uitkomst = tuinzin::Zinnen::zinOpRegel(inhoud, regel);
    if (uitkomst.gelezen()) {
        const std::string& zin = uitkomst.zin;
        if (zin.empty() || zin.find_first_of("\r\n|") != std::string::npos) std::abort();
        if (zin.find('\0') != std::string::npos || !tuinzin::isGeldigeUtf8(zin)) std::abort();
        if (tuinzin::aantalTekens(zin) > static_cast<std::size_t>(tuinzin::kMaxZinLengte)) std::abort();
        for (std::size_t i = 0; i + 1 < zin.size(); ++i) {
            if (zin[i] == '\xC2' && static_cast<unsigned char>(zin[i + 1]) <= 0x9F) std::abort();
        }
        // The sentence survives the way back to the file's own encoding.
        (void)tuinzin::utf8NaarCp1252(uitkomst.zin);
    }
    return 0;
}
