#include "core/Bestand.h"

#include <fstream>
#include <iterator>

namespace tuinzin {

std::optional<std::string> leesBestand(const std::filesystem::path& pad, std::uintmax_t maxBytes) {
    std::error_code fout;
    const std::uintmax_t grootte = std::filesystem::file_size(pad, fout);
    if (fout || grootte > maxBytes) return std::nullopt;
    std::ifstream in(pad, std::ios::binary);
    if (!in) return std::nullopt;
    std::string inhoud((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return inhoud;
}

}  // namespace tuinzin
