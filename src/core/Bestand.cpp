#include "core/Bestand.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace tuinzin {

Leesuitkomst leesBestandUitkomst(const std::filesystem::path& pad, std::uintmax_t maxBytes) {
    std::error_code fout;
    const auto status = std::filesystem::status(pad, fout);
    if (status.type() == std::filesystem::file_type::not_found) return {Leesuitkomst::Soort::Ontbreekt, {}};
    if (fout || status.type() != std::filesystem::file_type::regular) return {Leesuitkomst::Soort::Onleesbaar, {}};

    std::ifstream in(pad, std::ios::binary);
    if (!in) return {Leesuitkomst::Soort::Onleesbaar, {}};
    Leesuitkomst uitkomst{Leesuitkomst::Soort::Gelezen, {}};
    std::array<char, 64 * 1024> blok{};
    for (;;) {
        in.read(blok.data(), static_cast<std::streamsize>(blok.size()));
        const auto n = static_cast<std::size_t>(in.gcount());
        const std::uintmax_t ruimte = maxBytes - uitkomst.inhoud.size();
        if (n > ruimte) {
            uitkomst.inhoud.append(blok.data(), static_cast<std::size_t>(ruimte));
            uitkomst.soort = Leesuitkomst::Soort::TeGroot;
            return uitkomst;
        }
        uitkomst.inhoud.append(blok.data(), n);
        if (in.bad()) return {Leesuitkomst::Soort::Onleesbaar, {}};
        if (in.eof()) return uitkomst;
    }
}

std::optional<std::string> leesBestand(const std::filesystem::path& pad, std::uintmax_t maxBytes) {
    auto uitkomst = leesBestandUitkomst(pad, maxBytes);
    if (!uitkomst.gelezen()) return std::nullopt;
    return std::move(uitkomst.inhoud);
}

}  // namespace tuinzin
