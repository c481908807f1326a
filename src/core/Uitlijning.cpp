#include "core/Uitlijning.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace tuinzin {

// ---------------------------------------------------------------------------------------------
// The alignment

namespace uitlijning {

using tekenklasse::basis;
using tekenklasse::isHoofdletter;
using tekenklasse::isSpatie;
using tekenklasse::isTeken;
using tekenklasse::klein;

namespace {

// Costs in eighths, so that the small preferences below stay below every real difference.
constexpr int kOneindig = std::numeric_limits<int>::max() / 4;
constexpr int kOpen = 32;        // a missing or extra character
constexpr int kVerleng = 16;     // every next one in the same stretch: a missing word is one stretch
constexpr int kKlein = 16;       // a letter that differs only in case or accent
constexpr int kLetter = 24;      // another letter (or digit)
constexpr int kAnderTeken = 40;  // another mark: dearer than a gap, so a mark that matches is kept
// A stretch that starts or ends inside a word rather than between words: "de de hele" loses a
// whole "de" and not "e d", "peren en" misses ", pruimen" and not "en, pruim". It only breaks ties.
constexpr int kMidden = 1;

enum Toestand : std::uint8_t { kPaar = 0, kMist = 1, kExtra = 2 };

struct Kenmerk {
    Tekensoort soort;
    char32_t klein;
    char32_t basis;
    int snede;  // kMidden when a cut just before this character splits a word
};

std::vector<Kenmerk> kenmerken(const std::u32string& t) {
    std::vector<Kenmerk> k(t.size());
    bool vorigWoord = false;  // whether the character before is a letter or digit
    for (std::size_t i = 0; i < t.size(); ++i) {
        const Tekensoort soort = tekensoort(t[i]);
        const bool woord = soort == Tekensoort::Letter || soort == Tekensoort::Cijfer;
        k[i] = {soort, klein(t[i]), basis(t[i]), vorigWoord && woord ? kMidden : 0};
        vorigWoord = woord;
    }
    return k;
}

// The cost of aligning two different characters with each other; kOneindig when they are of
// different sorts (a letter never stands for a mark or a blank: that is one missing and one extra).
int vervangKosten(const Kenmerk& z, const Kenmerk& a) {
    const bool zWoord = z.soort == Tekensoort::Letter || z.soort == Tekensoort::Cijfer;
    const bool aWoord = a.soort == Tekensoort::Letter || a.soort == Tekensoort::Cijfer;
    if (zWoord && aWoord) return (z.klein == a.klein || z.basis == a.basis) ? kKlein : kLetter;
    if (z.soort != a.soort) return kOneindig;
    return z.soort == Tekensoort::Spatie ? kKlein : kAnderTeken;
}

// The characters of a text as indices into its sorted distinct characters.
std::u32string verschillende(const std::u32string& t, std::vector<std::uint32_t>& ids) {
    std::u32string soorten = t;
    std::sort(soorten.begin(), soorten.end());
    soorten.erase(std::unique(soorten.begin(), soorten.end()), soorten.end());
    ids.resize(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        ids[i] = static_cast<std::uint32_t>(std::lower_bound(soorten.begin(), soorten.end(), t[i]) - soorten.begin());
    }
    return soorten;
}

// The cheapest of three states and where it came from.
struct Keuze {
    int kosten;
    std::uint8_t van;
};

// All ones when a < b, else zero.
constexpr std::uint32_t masker(int a, int b) { return 0u - static_cast<std::uint32_t>(a < b); }

// b where the mask is set, else a.
constexpr int neem(int a, int b, std::uint32_t m) {
    return static_cast<int>(static_cast<std::uint32_t>(a) ^
                            ((static_cast<std::uint32_t>(a) ^ static_cast<std::uint32_t>(b)) & m));
}

// The cheapest of the three states, preferring P, then M, then E; written with masks rather than
// branches, since on a text full of differences the choice is not predictable. Returned by value,
// so that the choice stays in registers.
Keuze kies(int p, int mi, int e) {
    const std::uint32_t m1 = masker(mi, p);
    const int beste = neem(p, mi, m1);
    const std::uint32_t e1 = masker(e, beste);
    return {neem(beste, e, e1), static_cast<std::uint8_t>((e1 & kExtra) | (~e1 & m1 & kMist))};
}

// A cost, at most kOneindig.
constexpr int begrensd(int kosten) { return neem(kosten, kOneindig, masker(kOneindig, kosten)); }

}  // namespace

// Gotoh's three-state edit distance with a traceback of one byte per cell. P ends in a pair of
// characters, M in a character of the sentence missing from the answer, E in an extra character
// of the answer.
std::vector<Stap> lijnUit(const std::u32string& z, const std::u32string& a) {
    const std::size_t n = z.size();
    const std::size_t m = a.size();
    const auto kz = kenmerken(z);
    const auto ka = kenmerken(a);
    // The cost of every pair of distinct characters, worked out once.
    std::vector<std::uint32_t> zId, aId;
    const std::u32string zSoorten = verschillende(z, zId);
    const std::u32string aSoorten = verschillende(a, aId);
    const auto kzSoorten = kenmerken(zSoorten);
    const auto kaSoorten = kenmerken(aSoorten);
    std::vector<int> kosten(zSoorten.size() * aSoorten.size());  // no more than the cells
    for (std::size_t x = 0; x < zSoorten.size(); ++x) {
        for (std::size_t y = 0; y < aSoorten.size(); ++y) {
            kosten[x * aSoorten.size() + y] =
                zSoorten[x] == aSoorten[y] ? 0 : vervangKosten(kzSoorten[x], kaSoorten[y]);
        }
    }
    // Per answer position: the cost of pairing it with each distinct character of the sentence, and
    // its cut, side by side, so that a cell reads one entry.
    struct Kolom {
        int kosten;
        int snede;
    };
    std::vector<Kolom> kolommen(zSoorten.size() * m);
    for (std::size_t x = 0; x < zSoorten.size(); ++x) {
        for (std::size_t j = 0; j < m; ++j) {
            kolommen[x * m + j] = {kosten[x * aSoorten.size() + aId[j]], ka[j].snede};
        }
    }

    struct Cel {
        int p, m, e;
    };
    const std::size_t breedte = m + 1;
    std::vector<std::uint8_t> terug((n + 1) * breedte);
    std::vector<Cel> vorig(breedte, {kOneindig, kOneindig, kOneindig});
    std::vector<Cel> nu(breedte);

    // Row 0: only extra characters.
    vorig[0].p = 0;
    for (std::size_t j = 1; j <= m; ++j) {
        const int open = kOpen + ka[j - 1].snede;
        const Keuze e = kies(vorig[j - 1].p + open, vorig[j - 1].m + open, vorig[j - 1].e + kVerleng);
        vorig[j].e = begrensd(e.kosten);
        terug[j] = static_cast<std::uint8_t>(e.van << 4);
    }
    for (std::size_t i = 1; i <= n; ++i) {
        const Kolom* rij = &kolommen[zId[i - 1] * m];
        const int snede = kz[i - 1].snede;
        const int openZ = kOpen + snede;
        std::uint8_t* terugRij = &terug[i * breedte];
        const Cel* boven = vorig.data();
        Cel* hier = nu.data();
        // The cell to the left and the one above it stay in registers.
        int lp = kOneindig, le = kOneindig;
        const Keuze m0 = kies(boven[0].p + openZ, boven[0].m + kVerleng, boven[0].e + openZ);
        int lm = begrensd(m0.kosten);
        hier[0] = {lp, lm, le};
        terugRij[0] = static_cast<std::uint8_t>(m0.van << 2);
        Cel d = boven[0];
        for (std::size_t j = 1; j <= m; ++j) {
            const Cel u = boven[j];
            const Kolom k = rij[j - 1];
            // A pair that may not be aligned costs kOneindig; the sum stays below the int limit.
            const Keuze p = kies(d.p, d.m + snede, d.e + k.snede);
            const Keuze mi = kies(u.p + openZ, u.m + kVerleng, u.e + openZ);
            const int openA = kOpen + k.snede;
            const Keuze e = kies(lp + openA, lm + openA, le + kVerleng);
            lp = begrensd(k.kosten + p.kosten);
            lm = begrensd(mi.kosten);
            le = begrensd(e.kosten);
            hier[j] = {lp, lm, le};
            terugRij[j] = static_cast<std::uint8_t>(p.van | (mi.van << 2) | (e.van << 4));
            d = u;
        }
        std::swap(vorig, nu);
    }

    std::uint8_t toestand = kies(vorig[m].p, vorig[m].m, vorig[m].e).van;
    std::vector<Stap> stappen;
    stappen.reserve(n + m);
    std::size_t i = n, j = m;
    while (i > 0 || j > 0) {
        const std::uint8_t b = terug[i * breedte + j];
        if (toestand == kPaar) {
            stappen.push_back({z[i - 1] == a[j - 1] ? Stap::Gelijk : Stap::Anders, i - 1, j - 1});
            toestand = b & 3;
            --i;
            --j;
        } else if (toestand == kMist) {
            stappen.push_back({Stap::Mist, i - 1, j});
            toestand = (b >> 2) & 3;
            --i;
        } else {
            stappen.push_back({Stap::Extra, i, j - 1});
            toestand = (b >> 4) & 3;
            --j;
        }
    }
    std::reverse(stappen.begin(), stappen.end());
    return stappen;
}

}  // namespace uitlijning

}  // namespace tuinzin
