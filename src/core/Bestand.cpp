#include "core/Bestand.h"

#include "core/Tekst.h"
#include "core/platform/Platform.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <random>
#include <vector>

namespace tuinzin {

namespace {

constexpr std::string_view kTekens = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kWillekeurig = 6;
constexpr std::string_view kComputerTekens = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-";
constexpr std::size_t kMaxComputer = 32;
// A temporary file this old is left over, whoever made it: a save takes a moment, not minutes.
constexpr std::chrono::minutes kOudNa{10};

std::filesystem::path mapVan(const std::filesystem::path& pad) {
    return pad.has_parent_path() ? pad.parent_path() : std::filesystem::path(".");
}

// This computer's name as it goes into a file name: letters, digits and '-' only.
std::string dezeComputer() {
    std::string computer;
    for (const char c : platform::computerNaam()) {
        if (computer.size() < kMaxComputer) computer += kComputerTekens.find(c) != std::string_view::npos ? c : '-';
    }
    return computer.empty() ? "-" : computer;
}

}  // namespace

std::filesystem::path tijdelijkPad(const std::filesystem::path& pad) {
    thread_local std::mt19937 toeval = [] {
        std::random_device bron;
        std::seed_seq zaad{bron(), bron(), static_cast<unsigned>(platform::procesNummer())};
        return std::mt19937(zaad);
    }();
    std::string willekeurig;
    for (std::size_t i = 0; i < kWillekeurig; ++i) willekeurig += kTekens[toeval() % kTekens.size()];
    std::filesystem::path naam(".");
    naam += pad.filename();
    naam += "." + dezeComputer() + "." + std::to_string(platform::procesNummer()) + "." + willekeurig + ".tmp";
    return mapVan(pad) / naam;
}

void ruimOudeTijdelijkeOp(const std::filesystem::path& pad) {
    std::filesystem::path begin(".");
    begin += pad.filename();
    begin += ".";
    const std::string voor = padTekst(begin);  // UTF-8: any file name converts
    const std::string computer = dezeComputer();
    const auto grens = std::filesystem::file_time_type::clock::now() - kOudNa;

    std::error_code fout;
    std::filesystem::directory_iterator map(mapVan(pad), fout);
    if (fout) return;
    std::vector<std::filesystem::path> weg;
    for (; map != std::filesystem::directory_iterator(); map.increment(fout)) {
        if (fout) return;
        const std::string naam = padTekst(map->path().filename());
        if (!naam.starts_with(voor) || !naam.ends_with(".tmp")) continue;
        // <computer>.<process>.<random>, each part as tijdelijkPad writes it.
        const std::string_view midden =
            std::string_view(naam).substr(voor.size(), naam.size() - voor.size() - std::string_view(".tmp").size());
        const auto punt2 = midden.rfind('.');
        const auto punt1 =
            punt2 == std::string_view::npos || punt2 == 0 ? std::string_view::npos : midden.rfind('.', punt2 - 1);
        if (punt1 == std::string_view::npos) continue;
        const auto deelComputer = midden.substr(0, punt1);
        const auto deelProces = midden.substr(punt1 + 1, punt2 - punt1 - 1);
        const auto deelWillekeurig = midden.substr(punt2 + 1);
        long proces = 0;
        const auto [eind, leesFout] = std::from_chars(deelProces.data(), deelProces.data() + deelProces.size(), proces);
        if (leesFout != std::errc{} || eind != deelProces.data() + deelProces.size() || deelComputer.empty() ||
            deelComputer.size() > kMaxComputer ||
            deelComputer.find_first_not_of(kComputerTekens) != std::string_view::npos ||
            deelWillekeurig.size() != kWillekeurig ||
            deelWillekeurig.find_first_not_of(kTekens) != std::string_view::npos) {
            continue;
        }

        std::error_code f;
        if (!map->is_regular_file(f) || map->is_symlink(f)) continue;  // never a link or a folder
        const auto tijd = std::filesystem::last_write_time(map->path(), f);
        if (f) continue;
        // A save takes a moment; the process is only asked on this computer, as another computer's
        // process numbers mean nothing here.
        const bool dood = deelComputer == computer && !platform::procesLeeft(proces);
        if (dood || tijd < grens) weg.push_back(map->path());
    }
    for (const auto& p : weg) std::filesystem::remove(p, fout);
}

std::optional<std::string> leesBestand(const std::filesystem::path& pad, std::uintmax_t maxBytes) {
    auto uitkomst = leesBestandUitkomst(pad, maxBytes);
    if (!uitkomst.gelezen()) return std::nullopt;
    return std::move(uitkomst.inhoud);
}

}  // namespace tuinzin
