/*
 * Hashes clock ticks and a counter into a fresh generator per draw, and scales fractions to whole
 * numbers.
 */
#include "core/Toeval.h"

#include <chrono>
#include <cmath>
#include <random>

namespace tuinzin {

double KlokToeval::volgende() {
    const auto nu = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq zaad{static_cast<unsigned long long>(nu), ++teller_};
    std::mt19937_64 generator(zaad);
    // All 64 bits would not fit a double exactly and could round up to 1.
    return static_cast<double>(generator() >> 11) * 0x1.0p-53;  // 53 random bits, 0 <= r < 1
}

int trekGetal(Toeval& toeval, int n) {
    for (;;) {
        const double r = toeval.volgende();
        // For n = 6, r = 0.5 gives floor(4.0) = 4.
        const int getal = static_cast<int>(std::floor(n * r + 1.0));
        if (getal >= 1 && getal <= n) return getal;
    }
}

}  // namespace tuinzin
