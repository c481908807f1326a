#include "core/Helprol.h"

#include "core/Tekst.h"

#include <algorithm>
#include <cmath>

namespace tuinzin::helprol {
namespace {

int afgerond(double waarde) { return static_cast<int>(std::nearbyint(waarde)); }  // halves to even

double lichtheid(const Rgb& c) {
    const auto lineair = [](int waarde) {
        const double v = waarde / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineair(c.rood) + 0.7152 * lineair(c.groen) + 0.0722 * lineair(c.blauw);
}

}  // namespace

Rgb regelKleur(int y) {
    if (y >= 245) return {255, 255, 255};
    if (y <= 30) return {0, 0, 0};
    const int roodGroen = std::min(255, afgerond(255.0 * y / 235.0));
    const int blauw = std::min(255, afgerond(255.0 * y / 25.0));
    return {roodGroen, roodGroen, blauw};
}

double contrast(const Rgb& a, const Rgb& b) {
    const double la = lichtheid(a), lb = lichtheid(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb leesbareRegelKleur(int y, const Rgb& achtergrond) {
    constexpr double kGenoeg = 4.5;
    const Rgb kleur = regelKleur(y);
    if (contrast(kleur, achtergrond) >= kGenoeg) return kleur;
    // Towards white, in small steps, as far as needed: the lines still change colour as they climb.
    for (int stap = 1; stap <= 20; ++stap) {
        const double t = stap / 20.0;
        const Rgb lichter{afgerond(kleur.rood + (255 - kleur.rood) * t),
                          afgerond(kleur.groen + (255 - kleur.groen) * t),
                          afgerond(kleur.blauw + (255 - kleur.blauw) * t)};
        if (contrast(lichter, achtergrond) >= kGenoeg) return lichter;
    }
    return {255, 255, 255};
}

std::vector<std::uint8_t> verloopBlauw(int hoogte, int eenheid) {
    std::vector<std::uint8_t> rijen(static_cast<std::size_t>(std::max(hoogte, 0)), 0);
    if (hoogte <= 0 || eenheid <= 0) return rijen;
    const auto h = static_cast<std::int16_t>(std::lround(static_cast<double>(hoogte) * eenheid));
    if (h <= 0) return rijen;
    float blauw = 255.0f;
    const float stap = -1275.0f / static_cast<float>(h);
    // Bands of 5 units, each filled from y - 1 to y + 5 (so the next band overlaps its last unit).
    // A pixel row takes the colour of the last band that covers its centre.
    for (int y = 0; y <= h; y += 5) {
        const auto b = static_cast<std::uint8_t>(std::clamp(afgerond(static_cast<double>(blauw)), 0, 255));
        const int van = std::max(0, static_cast<int>(std::ceil((y - 1.0) / eenheid - 0.5)));
        const int tot = std::min(hoogte, static_cast<int>(std::ceil((y + 5.0) / eenheid - 0.5)));
        for (int rij = van; rij < tot; ++rij) rijen[static_cast<std::size_t>(rij)] = b;
        blauw += stap;
    }
    return rijen;
}

std::vector<std::string> helpRegels(std::string_view bytes) {
    std::vector<std::string> regels;
    for (const auto regel : tekstregels(bytes.substr(0, kMaxBytes), static_cast<std::size_t>(kMaxRegels))) {
        regels.push_back(cp1252NaarUtf8(regel.substr(0, kMaxRegelLengte)));
    }
    return regels;
}

}  // namespace tuinzin::helprol
