/*
 * Reduces drawn pixels to a small shared palette and then maps pixels onto a palette. maakPalet
 * counts the distinct colours, keeps cutting a box of them in two and gives each box one entry,
 * its weighted average. wijsToe works with whichever palette it is handed, so a caller that passes
 * only part of one must shift the indices itself.
 */
#include "Palet.h"

#include <algorithm>
#include <array>
#include <map>

namespace animgif {

namespace {

// Packs a colour into one number, red highest, to serve as a map key. maakPalet unpacks it with
// the same shifts, so the two must change together.
std::uint32_t sleutel(Kleur k) { return (std::uint32_t{k.r} << 16) | (std::uint32_t{k.g} << 8) | k.b; }

int kanaal(Kleur k, int c) { return c == 0 ? k.r : c == 1 ? k.g : k.b; }

struct Doos {
    std::vector<std::pair<Kleur, std::uint32_t>> kleuren;  // colour and how often it occurs

    // The widest channel and its width.
    std::pair<int, int> breedste() const {
        int beste = 0, breedte = -1;
        for (int c = 0; c < 3; ++c) {
            int lo = 255, hi = 0;
            for (const auto& [k, n] : kleuren) {
                lo = std::min(lo, kanaal(k, c));
                hi = std::max(hi, kanaal(k, c));
            }
            // Strict, so on equal widths red wins over green and green over blue.
            if (hi - lo > breedte) {
                breedte = hi - lo;
                beste = c;
            }
        }
        return {beste, breedte};
    }

    // Weights each colour by its count: red 10 three times and red 20 once give 12.5, stored as
    // 13. The box must not be empty, or this divides by zero.
    Kleur gemiddelde() const {
        std::array<double, 3> som{};
        double totaal = 0;
        for (const auto& [k, n] : kleuren) {
            for (int c = 0; c < 3; ++c) som[static_cast<std::size_t>(c)] += kanaal(k, c) * static_cast<double>(n);
            totaal += n;
        }
        auto rond = [&](double s) { return static_cast<std::uint8_t>(std::clamp(s / totaal + 0.5, 0.0, 255.0)); };
        return {rond(som[0]), rond(som[1]), rond(som[2])};
    }
};

}  // namespace

std::vector<Kleur> maakPalet(const std::vector<Kleur>& pixels, std::size_t maxKleuren, Kleur vast) {
    std::map<std::uint32_t, std::uint32_t> telling;
    for (const Kleur& k : pixels)
        if (!(k == vast)) ++telling[sleutel(k)];
    std::vector<Doos> dozen(1);
    for (const auto& [s, n] : telling)
        dozen[0].kleuren.push_back(
            {Kleur{static_cast<std::uint8_t>(s >> 16), static_cast<std::uint8_t>(s >> 8), static_cast<std::uint8_t>(s)},
             n});
    if (dozen[0].kleuren.empty()) dozen.clear();
    // The extra one is the place kept for `vast`: at 256 the splitting stops at 255 boxes.
    while (dozen.size() + 1 < maxKleuren) {
        // Split the box with the widest spread of colours at the median of its widest channel.
        std::size_t keuze = dozen.size();
        int breedte = 0;
        for (std::size_t i = 0; i < dozen.size(); ++i) {
            if (dozen[i].kleuren.size() < 2) continue;
            const int b = dozen[i].breedste().second;
            if (b > breedte) {
                breedte = b;
                keuze = i;
            }
        }
        // The colours in a box are distinct, so two or more always have a width above zero. No
        // choice means that every box is down to one colour.
        if (keuze == dozen.size()) break;
        Doos& doos = dozen[keuze];
        const int c = doos.breedste().first;
        std::stable_sort(doos.kleuren.begin(), doos.kleuren.end(),
                         [c](const auto& a, const auto& b) { return kanaal(a.first, c) < kanaal(b.first, c); });
        std::uint64_t totaal = 0, half = 0;
        for (const auto& kn : doos.kleuren) totaal += kn.second;
        std::size_t snede = 1;
        // Stops before the last colour, so both halves get at least one. Counts 1, 1, 6 are cut
        // after the second colour, counts 5, 1, 1 after the first.
        for (std::size_t i = 0; i + 1 < doos.kleuren.size(); ++i) {
            half += doos.kleuren[i].second;
            snede = i + 1;
            if (half * 2 >= totaal) break;
        }
        Doos tweede;
        tweede.kleuren.assign(doos.kleuren.begin() + static_cast<std::ptrdiff_t>(snede), doos.kleuren.end());
        doos.kleuren.resize(snede);
        // This may move the boxes in memory, so `doos` must not be used from here on.
        dozen.push_back(std::move(tweede));
    }
    std::vector<Kleur> palet{vast};
    for (const Doos& d : dozen) palet.push_back(d.gemiddelde());
    while (palet.size() < 2) palet.push_back(Kleur{});
    return palet;
}

std::vector<std::uint8_t> wijsToe(const std::vector<Kleur>& pixels, const std::vector<Kleur>& palet) {
    std::map<std::uint32_t, std::uint8_t> geheugen;
    std::vector<std::uint8_t> uit;
    uit.reserve(pixels.size());
    for (const Kleur& k : pixels) {
        const auto [it, nieuw] = geheugen.try_emplace(sleutel(k), std::uint8_t{0});
        if (nieuw) {
            long beste = -1;
            for (std::size_t i = 0; i < palet.size(); ++i) {
                const long dr = k.r - palet[i].r, dg = k.g - palet[i].g, db = k.b - palet[i].b;
                const long d = dr * dr + dg * dg + db * db;
                // Strict, so equally near entries give the lowest index. Indices are bytes, so a
                // palette may hold at most 256 entries.
                if (beste < 0 || d < beste) {
                    beste = d;
                    it->second = static_cast<std::uint8_t>(i);
                }
            }
        }
        uit.push_back(it->second);
    }
    return uit;
}

}  // namespace animgif
