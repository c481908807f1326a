#include "media/Muziek.h"

#include <cstddef>
#include <utility>

namespace tuinzin {

// ---------------------------------------------------------------------------------------------
// The procedures

double TekstNaarGetal(std::string_view tekst) {
    std::size_t i = 0;
    const auto isBlanco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    const auto isCijfer = [](char c) { return c >= '0' && c <= '9'; };
    while (i < tekst.size() && isBlanco(tekst[i])) {
        ++i;
    }
    double teken = 1.0;
    if (i < tekst.size() && (tekst[i] == '+' || tekst[i] == '-')) {
        teken = tekst[i] == '-' ? -1.0 : 1.0;
        ++i;
    }
    double waarde = 0.0;
    while (i < tekst.size() && isCijfer(tekst[i])) {
        waarde = waarde * 10.0 + (tekst[i] - '0');
        ++i;
    }
    if (i < tekst.size() && tekst[i] == '.') {
        ++i;
        double deel = 0.1;
        while (i < tekst.size() && isCijfer(tekst[i])) {
            waarde += deel * (tekst[i] - '0');
            deel /= 10.0;
            ++i;
        }
    }
    return teken * waarde;
}

Muziek::Muziek(MuziekSpeler& speler, std::function<std::filesystem::path()> werkmap)
    : speler_(speler),
      werkmap_(std::move(werkmap)) {}

std::string Muziek::pad(int deuntje) const {
    return (werkmap_() / "Geluid" / kDeuntjes[static_cast<std::size_t>(deuntje - 1)]).string();
}

void Muziek::StartMuziek() {
    speler_.zetBestand(pad(kStartDeuntje));
    speler_.speel();
}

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

void Muziek::SpeelKeuze(std::string_view txtMuziek) {
    speler_.stop();
    for (int k = 1; k <= static_cast<int>(kDeuntjes.size()); ++k) {
        if (TekstNaarGetal(txtMuziek) == k) {
            speler_.zetBestand(pad(k));
        }
    }
    speler_.zetHerhalingen(kKeuzeHerhalingen);
    speler_.speel();
}

}  // namespace tuinzin
