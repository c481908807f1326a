#include "core/Bestand.h"

#include "core/platform/Platform.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <random>

namespace tuinzin {

Leesuitkomst leesBestandUitkomst(const std::filesystem::path& pad, std::uintmax_t maxBytes, Koppeling koppeling) {
    std::error_code fout;
    const auto status = koppeling == Koppeling::Volgen ? std::filesystem::status(pad, fout)
                                                       : std::filesystem::symlink_status(pad, fout);
    if (status.type() == std::filesystem::file_type::not_found) return {Leesuitkomst::Soort::Ontbreekt, {}};
    if (fout || status.type() != std::filesystem::file_type::regular) return {Leesuitkomst::Soort::Onleesbaar, {}};

    std::ifstream in(pad, std::ios::binary);
    if (!in) return {Leesuitkomst::Soort::Onleesbaar, {}};
    Leesuitkomst uitkomst{Leesuitkomst::Soort::Gelezen, {}, status.permissions()};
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

std::filesystem::path tijdelijkPad(const std::filesystem::path& pad) {
    static constexpr std::string_view kTekens = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 toeval = [] {
        std::random_device bron;
        std::seed_seq zaad{bron(), bron(), static_cast<unsigned>(platform::procesNummer())};
        return std::mt19937(zaad);
    }();
    std::string willekeurig;
    for (int i = 0; i < 6; ++i) willekeurig += kTekens[toeval() % kTekens.size()];
    // A computer name may hold anything; only letters, digits and '-' go into the file name.
    std::string computer;
    for (const char c : platform::computerNaam()) {
        const bool gewoon = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (computer.size() < 32) computer += gewoon ? c : '-';
    }
    if (computer.empty()) computer = "-";
    const std::filesystem::path map = pad.has_parent_path() ? pad.parent_path() : std::filesystem::path(".");
    std::filesystem::path naam(".");
    naam += pad.filename();
    naam += "." + computer + "." + std::to_string(platform::procesNummer()) + "." + willekeurig + ".tmp";
    return map / naam;
}

std::optional<std::string> leesBestand(const std::filesystem::path& pad, std::uintmax_t maxBytes) {
    auto uitkomst = leesBestandUitkomst(pad, maxBytes);
    if (!uitkomst.gelezen()) return std::nullopt;
    return std::move(uitkomst.inhoud);
}

}  // namespace tuinzin
