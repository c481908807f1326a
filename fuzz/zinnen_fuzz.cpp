// Any bytes as a sentence file, any line number: reading never fails and a sentence is never empty
// and never holds a line end or the "|" that starts the note.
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
        if (uitkomst.zin.empty() || uitkomst.zin.find_first_of("\r\n|") != std::string::npos) std::abort();
        // The sentence survives the way back to the file's own encoding.
        (void)tuinzin::utf8NaarCp1252(uitkomst.zin);
    }
    return 0;
}
