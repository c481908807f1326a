#include "core/Muziek.h"

#include "core/Logboek.h"

#include <cstddef>
#include <utility>

namespace tuinzin {

Muziek::Muziek(MuziekSpeler& speler, std::function<std::filesystem::path()> werkmap)
    : speler_(speler),
      werkmap_(std::move(werkmap)) {}

std::string Muziek::pad(int deuntje) const {
    const auto pad = werkmap_() / "Geluid" / kDeuntjes[static_cast<std::size_t>(deuntje - 1)];
    std::error_code fout;
    if (!std::filesystem::is_regular_file(pad, fout))
        logboek(Logonderwerp::Muziek, "Deuntje ontbreekt: " + pad.string());
    return pad.string();
}

void Muziek::StartMuziek() {
    speler_.zetBestand(pad(kStartDeuntje));
    speler_.speel();
}

bool Muziek::speelt() const { return speler_.speelStatus() == kSpeelt; }

void Muziek::MuziekAanUit() {
    if (speler_.speelStatus() == kSpeelt) {
        speler_.stop();
        return;
    }
    // The player plays on its own: its state is read again rather than taken from above.
    if (speler_.speelStatus() == kGestopt) {
        speler_.speel();
    }
}

void Muziek::SpeelKeuze(int deuntje) {
    speler_.stop();
    if (deuntje >= 1 && deuntje <= static_cast<int>(kDeuntjes.size())) speler_.zetBestand(pad(deuntje));
    speler_.zetHerhalingen(kKeuzeHerhalingen);
    speler_.speel();
}

}  // namespace tuinzin
