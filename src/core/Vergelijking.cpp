#include "core/Vergelijking.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace tuinzin {

// ---------------------------------------------------------------------------------------------
// Characters

namespace {

// Reads one code point at position i and moves i past it; a broken sequence gives kFouteByte + its
// first byte and moves i by one byte. Overlong forms and surrogates count as broken, so that every
// code point read here is written back as the very same bytes.
char32_t leesTeken(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    const auto fout = [&] {
        ++i;
        return kFouteByte + b0;
    };
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    std::size_t lengte = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
        lengte = 2;
        c = b0 & 0x1F;
        minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        lengte = 3;
        c = b0 & 0x0F;
        minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        lengte = 4;
        c = b0 & 0x07;
        minimum = 0x10000;
    } else {
        return fout();
    }
    if (i + lengte > s.size()) return fout();
    for (std::size_t k = 1; k < lengte; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return fout();
        c = (c << 6) | (b & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return fout();
    i += lengte;
    return c;
}

bool isSpatie(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

std::u32string naarTekens(std::string_view utf8) {
    std::u32string tekens;
    tekens.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) tekens.push_back(leesTeken(utf8, i));
    return tekens;
}

std::string naarUtf8(std::u32string_view tekens) {
    std::string uit;
    uit.reserve(tekens.size());
    for (const char32_t c : tekens) {
        if (c >= kFouteByte) {
            uit += static_cast<char>(c - kFouteByte);
        } else if (c < 0x80) {
            uit += static_cast<char>(c);
        } else if (c < 0x800) {
            uit += static_cast<char>(0xC0 | (c >> 6));
            uit += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            uit += static_cast<char>(0xE0 | (c >> 12));
            uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            uit += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            uit += static_cast<char>(0xF0 | (c >> 18));
            uit += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            uit += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return uit;
}

Tekensoort tekensoort(char32_t c) {
    if (isSpatie(c)) return Tekensoort::Spatie;
    if (c >= '0' && c <= '9') return Tekensoort::Cijfer;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return Tekensoort::Letter;
    if (c < 0x80 || c >= kFouteByte) return Tekensoort::Teken;
    if (c <= 0xBF) return (c == 0xAA || c == 0xB5 || c == 0xBA) ? Tekensoort::Letter : Tekensoort::Teken;
    if (c == 0xD7 || c == 0xF7) return Tekensoort::Teken;
    if ((c >= 0x2010 && c <= 0x205E) || (c >= 0x20A0 && c <= 0x20CF) || (c >= 0x2100 && c <= 0x2BFF) ||
        (c >= 0x3001 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF0F) || (c >= 0x1F000 && c <= 0x1FAFF)) {
        return Tekensoort::Teken;
    }
    return Tekensoort::Letter;
}

Leesteken leestekenVan(char32_t c) {
    switch (c) {
    case '.':
    case 0x2026:  // …
        return Leesteken::Punt;
    case ',':
        return Leesteken::Komma;
    case '?':
        return Leesteken::Vraagteken;
    case '!':
        return Leesteken::Uitroepteken;
    case ':':
        return Leesteken::DubbelePunt;
    case ';':
        return Leesteken::Puntkomma;
    case '"':
    case 0xAB:  // «
    case 0xBB:  // »
    case 0x201C:
    case 0x201D:
    case 0x201E:
    case 0x201F:
        return Leesteken::Aanhalingsteken;
    case '\'':
    case '`':
    case 0xB4:  // ´
    case 0x2018:
    case 0x2019:
    case 0x201A:
    case 0x201B:
        return Leesteken::Apostrof;
    case '-':
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
    case 0x2212:
        return Leesteken::Streepje;
    case '(':
    case ')':
    case '[':
    case ']':
    case '{':
    case '}':
        return Leesteken::Haakje;
    default:
        return tekensoort(c) == Tekensoort::Teken ? Leesteken::Ander : Leesteken::Geen;
    }
}

namespace {

// The small letter of a capital (Latin, Greek, Cyrillic); other characters stay as they are.
char32_t klein(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c < 0xC0) return c;
    if (c <= 0xDE) return c == 0xD7 ? c : c + 32;
    if (c >= 0x100 && c <= 0x137) return c | 1;
    if (c >= 0x139 && c <= 0x148) return (c & 1) ? c + 1 : c;
    if (c >= 0x14A && c <= 0x177) return c | 1;
    if (c == 0x178) return 0xFF;
    if (c >= 0x179 && c <= 0x17E) return (c & 1) ? c + 1 : c;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

bool isHoofdletter(char32_t c) { return klein(c) != c; }

// The letter without its accent or trema, in the same case ("ë" -> "e", "É" -> "E").
char32_t basis(char32_t c) {
    // 0xC0 .. 0xFF; 0 where the letter is a letter of its own (Æ, Ø, ß, ...).
    static constexpr std::array<char, 64> kBasis = {
        'A', 'A', 'A', 'A', 'A', 'A', 0,   'C', 'E', 'E', 'E', 'E', 'I', 'I', 'I', 'I',  // C0
        0,   'N', 'O', 'O', 'O', 'O', 'O', 0,   0,   'U', 'U', 'U', 'U', 'Y', 0,   0,    // D0
        'a', 'a', 'a', 'a', 'a', 'a', 0,   'c', 'e', 'e', 'e', 'e', 'i', 'i', 'i', 'i',  // E0
        0,   'n', 'o', 'o', 'o', 'o', 'o', 0,   0,   'u', 'u', 'u', 'u', 'y', 0,   'y',  // F0
    };
    if (c >= 0xC0 && c <= 0xFF && kBasis[c - 0xC0] != 0) return static_cast<char32_t>(kBasis[c - 0xC0]);
    if (c == 0x178) return 'Y';
    return c;
}

bool heeftTrema(char32_t c) {
    switch (c) {
    case 0xC4:
    case 0xCB:
    case 0xCF:
    case 0xD6:
    case 0xDC:
    case 0xE4:
    case 0xEB:
    case 0xEF:
    case 0xF6:
    case 0xFC:
    case 0xFF:
    case 0x178:
        return true;
    default:
        return false;
    }
}

// What a dead-key layout (US-International) makes of `teken` followed by `letter`; 0 when the two
// stay two characters.
char32_t doodSamen(char32_t teken, char32_t letter) {
    static constexpr std::u32string_view kKlinkers = U"aeiouyAEIOUY";
    static constexpr std::u32string_view kTrema = U"äëïöüÿÄËÏÖÜŸ";
    static constexpr std::u32string_view kAccent = U"áéíóúýÁÉÍÓÚÝ";
    if (teken == '\'' && letter == 'c') return 0xE7;  // ç
    if (teken == '\'' && letter == 'C') return 0xC7;
    const auto k = kKlinkers.find(letter);
    if (k == std::u32string_view::npos) return 0;
    if (teken == '"') return kTrema[k];
    if (teken == '\'') return kAccent[k];
    return 0;
}

bool isWoordteken(char32_t c) {
    const auto s = tekensoort(c);
    return s == Tekensoort::Letter || s == Tekensoort::Cijfer;
}

bool isTeken(char32_t c) { return tekensoort(c) == Tekensoort::Teken; }

// ---------------------------------------------------------------------------------------------
// The alignment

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
    for (std::size_t i = 0; i < t.size(); ++i) {
        const bool woord = i > 0 && isWoordteken(t[i - 1]) && isWoordteken(t[i]);
        k[i] = {tekensoort(t[i]), klein(t[i]), basis(t[i]), woord ? kMidden : 0};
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

struct Stap {
    enum Soort : std::uint8_t { Gelijk, Anders, Mist, Extra };
    Soort soort;
    std::size_t i;  // sentence position (the point of insertion for Extra)
    std::size_t j;  // answer position (the point of insertion for Mist)
};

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

// The cheapest of the three states, preferring P, then M, then E; written without branches, since
// on a text full of differences the choice is not predictable.
int kies(int p, int mi, int e, std::uint8_t& van) {
    const bool m1 = mi < p;
    int beste = m1 ? mi : p;
    const std::uint8_t v = m1 ? std::uint8_t{kMist} : std::uint8_t{kPaar};
    const bool e1 = e < beste;
    beste = e1 ? e : beste;
    van = e1 ? std::uint8_t{kExtra} : v;
    return beste;
}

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
    std::vector<int> aSnede(m);
    for (std::size_t j = 0; j < m; ++j) aSnede[j] = ka[j].snede;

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
        std::uint8_t van = kPaar;
        const int open = kOpen + aSnede[j - 1];
        vorig[j].e =
            std::min(kies(vorig[j - 1].p + open, vorig[j - 1].m + open, vorig[j - 1].e + kVerleng, van), kOneindig);
        terug[j] = static_cast<std::uint8_t>(van << 4);
    }
    for (std::size_t i = 1; i <= n; ++i) {
        const int* rij = &kosten[zId[i - 1] * aSoorten.size()];
        const int snede = kz[i - 1].snede;
        const int openZ = kOpen + snede;
        std::uint8_t* terugRij = &terug[i * breedte];
        const Cel* boven = vorig.data();
        Cel* hier = nu.data();
        std::uint8_t vanM = kPaar;
        // The cell to the left stays in registers.
        int lp = kOneindig, le = kOneindig;
        int lm = std::min(kies(boven[0].p + openZ, boven[0].m + kVerleng, boven[0].e + openZ, vanM), kOneindig);
        hier[0] = {lp, lm, le};
        terugRij[0] = static_cast<std::uint8_t>(vanM << 2);
        for (std::size_t j = 1; j <= m; ++j) {
            std::uint8_t vanP = kPaar, vanE = kPaar;
            const Cel d = boven[j - 1];
            const Cel u = boven[j];
            const int sA = aSnede[j - 1];
            // A pair that may not be aligned costs kOneindig; the sum stays below the int limit.
            const int p = rij[aId[j - 1]] + kies(d.p, d.m + snede, d.e + sA, vanP);
            const int mi = kies(u.p + openZ, u.m + kVerleng, u.e + openZ, vanM);
            const int openA = kOpen + sA;
            const int e = kies(lp + openA, lm + openA, le + kVerleng, vanE);
            lp = std::min(p, kOneindig);
            lm = std::min(mi, kOneindig);
            le = std::min(e, kOneindig);
            hier[j] = {lp, lm, le};
            terugRij[j] = static_cast<std::uint8_t>(vanP | (vanM << 2) | (vanE << 4));
        }
        std::swap(vorig, nu);
    }

    std::uint8_t toestand = kPaar;
    kies(vorig[m].p, vorig[m].m, vorig[m].e, toestand);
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

// ---------------------------------------------------------------------------------------------
// Naming the differences

// Whether the answer has too little in common with the sentence to mark it usefully.
bool teWeinigGemeen(const std::u32string& z, const std::u32string& a, const std::vector<Stap>& stappen) {
    std::size_t zinTekens = 0, antwoordTekens = 0, bijna = 0;
    for (const char32_t c : z) zinTekens += !isSpatie(c);
    for (const char32_t c : a) antwoordTekens += !isSpatie(c);
    std::vector<bool> gelijk(z.size(), false);
    for (const Stap& s : stappen) {
        if (s.soort == Stap::Mist || s.soort == Stap::Extra) continue;
        if (s.soort == Stap::Gelijk) gelijk[s.i] = true;
        if (isSpatie(z[s.i])) continue;
        if (s.soort == Stap::Gelijk ||
            (s.soort == Stap::Anders && (klein(z[s.i]) == klein(a[s.j]) || basis(z[s.i]) == basis(a[s.j])))) {
            ++bijna;
        }
    }
    // Words of the sentence found back letter for letter.
    std::size_t woorden = 0, goed = 0;
    for (std::size_t i = 0; i < z.size();) {
        if (!isWoordteken(z[i])) {
            ++i;
            continue;
        }
        bool heel = true;
        for (; i < z.size() && isWoordteken(z[i]); ++i) heel = heel && gelijk[i];
        ++woorden;
        goed += heel;
    }
    // Stretches of differences: an answer with the sentence and one extra piece is still marked.
    std::size_t stukken = 0;
    for (std::size_t k = 0; k < stappen.size(); ++k) {
        stukken += stappen[k].soort != Stap::Gelijk && (k == 0 || stappen[k - 1].soort == Stap::Gelijk);
    }
    if (bijna * 2 < zinTekens) return true;
    if (bijna * 2 < antwoordTekens && stukken > 2) return true;
    if (stukken > std::max<std::size_t>(6, woorden)) return true;
    return goed * 2 < woorden && bijna * 4 < zinTekens * 3;
}

// Why a capital belongs at sentence position i.
HoofdletterReden redenVoorHoofdletter(const std::u32string& z, std::size_t i) {
    if (i > 0 && isWoordteken(z[i - 1])) return HoofdletterReden::Geen;
    // The elided article of "'s Zomers" starts a sentence as well.
    std::size_t k = i;
    while (k > 0 && isSpatie(z[k - 1])) --k;
    if (k == 2 && leestekenVan(z[0]) == Leesteken::Apostrof && isWoordteken(z[1]) && !isHoofdletter(z[1])) {
        return HoofdletterReden::Begin;
    }
    bool alleenTekens = true;
    for (std::size_t v = 0; v < i; ++v) alleenTekens = alleenTekens && !isWoordteken(z[v]);
    if (alleenTekens) return HoofdletterReden::Begin;
    if (k == 0) return HoofdletterReden::Begin;
    const Leesteken ervoor = leestekenVan(z[k - 1]);
    if (ervoor == Leesteken::Punt || ervoor == Leesteken::Vraagteken || ervoor == Leesteken::Uitroepteken) {
        return HoofdletterReden::Begin;
    }
    if (ervoor == Leesteken::Aanhalingsteken) {
        std::size_t v = k - 1;
        while (v > 0 && isSpatie(z[v - 1])) --v;
        if (v == 0) return HoofdletterReden::Begin;
        const Leesteken daarvoor = leestekenVan(z[v - 1]);
        if (daarvoor == Leesteken::Punt || daarvoor == Leesteken::Vraagteken || daarvoor == Leesteken::Uitroepteken) {
            return HoofdletterReden::Begin;
        }
        // An opening quote (a blank before it): what someone says starts here.
        if (v < k - 1 || daarvoor == Leesteken::DubbelePunt) return HoofdletterReden::DirecteRede;
    }
    return HoofdletterReden::Naam;
}

// A mark that closes what goes before it, so that no blank belongs in front of it.
bool isSluitend(const std::u32string& z, std::size_t p) {
    switch (leestekenVan(z[p])) {
    case Leesteken::Punt:
    case Leesteken::Komma:
    case Leesteken::Vraagteken:
    case Leesteken::Uitroepteken:
    case Leesteken::DubbelePunt:
    case Leesteken::Puntkomma:
        return true;
    case Leesteken::Aanhalingsteken:
    case Leesteken::Apostrof:
        // Closing when something other than a blank stands before it.
        return p > 0 && !isSpatie(z[p - 1]);
    case Leesteken::Haakje:
        return z[p] == ')' || z[p] == ']' || z[p] == '}';
    default:
        return false;
    }
}

class Benoemer {
public:
    Benoemer(const std::u32string& z, const std::u32string& a)
        : z_(z),
          a_(a),
          zWoorden_(woorden(z)),
          aWoorden_(woorden(a)) {}

    std::vector<Verschil> benoem(const std::vector<Stap>& stappen) {
        for (std::size_t k = 0; k < stappen.size();) {
            if (stappen[k].soort == Stap::Gelijk) {
                ++k;
                continue;
            }
            std::size_t einde = k;
            while (einde < stappen.size() && stappen[einde].soort != Stap::Gelijk) ++einde;
            benoemStuk(stappen, k, einde);
            k = einde;
        }
        voegSpellingSamen();
        return std::move(verschillen_);
    }

private:
    const std::u32string& z_;
    const std::u32string& a_;
    const std::vector<std::size_t> zWoorden_;  // see woorden()
    const std::vector<std::size_t> aWoorden_;
    std::vector<Verschil> verschillen_;

    Verschil& nieuw(VerschilSoort soort, std::size_t zi, std::size_t zl, std::size_t ai, std::size_t al) {
        Verschil v;
        v.soort = soort;
        v.zinPlek = zi;
        v.zinLengte = zl;
        v.antwoordPlek = ai;
        v.antwoordLengte = al;
        verschillen_.push_back(std::move(v));
        return verschillen_.back();
    }

    // For each position where a word begins, the position just after it; 0 elsewhere. A word is
    // a blank-separated piece without the marks at its ends: "ook" of "ook?", "Mag" of `"Mag`, and
    // "oma's" and "o.a" whole, so that their "s" or "a" alone is no word.
    static std::vector<std::size_t> woorden(const std::u32string& t) {
        std::vector<std::size_t> eind(t.size(), 0);
        for (std::size_t s = 0; s < t.size();) {
            if (isSpatie(t[s])) {
                ++s;
                continue;
            }
            std::size_t e = s;
            while (e < t.size() && !isSpatie(t[e])) ++e;
            std::size_t b = s, c = e;
            while (b < e && !isWoordteken(t[b])) ++b;
            while (c > b && !isWoordteken(t[c - 1])) --c;
            if (b < c) eind[b] = c;
            s = e;
        }
        return eind;
    }

    // Whether [van, tot) holds a whole word of the text with these word ends.
    static bool heeftHeelWoord(const std::vector<std::size_t>& eind, std::size_t van, std::size_t tot) {
        for (std::size_t b = van; b < tot; ++b) {
            if (eind[b] != 0 && eind[b] <= tot) return true;
        }
        return false;
    }

    // A run of missing (or of extra) characters from step x on that holds a whole word becomes one
    // difference, marks and blanks beside the word included; returns the step after the run, or x.
    // A run is looked at once: `bekeken` is the step up to which runs held no word.
    std::size_t heelWoord(const std::vector<Stap>& stappen, std::size_t x, std::size_t einde, std::size_t& bekeken) {
        const Stap::Soort soort = stappen[x].soort;
        if (x < bekeken || (soort != Stap::Mist && soort != Stap::Extra)) return x;
        std::size_t y = x + 1;
        while (y < einde && stappen[y].soort == soort) ++y;
        bekeken = y;
        const Stap& s = stappen[x];
        if (soort == Stap::Mist) {
            const std::size_t tot = stappen[y - 1].i + 1;
            if (!heeftHeelWoord(zWoorden_, s.i, tot)) return x;
            nieuw(VerschilSoort::WoordOntbreekt, s.i, tot - s.i, s.j, 0);
        } else {
            const std::size_t tot = stappen[y - 1].j + 1;
            if (!heeftHeelWoord(aWoorden_, s.j, tot)) return x;
            nieuw(VerschilSoort::WoordTeVeel, s.i, 0, s.j, tot - s.j);
        }
        return y;
    }

    // One stretch of steps [k, einde) that are not equal.
    void benoemStuk(const std::vector<Stap>& stappen, std::size_t k, std::size_t einde) {
        const auto isSoort = [&](std::size_t x, Stap::Soort soort, Tekensoort teken) {
            if (x >= einde || stappen[x].soort != soort) return false;
            const char32_t c = soort == Stap::Extra ? a_[stappen[x].j] : z_[stappen[x].i];
            return tekensoort(c) == teken;
        };
        const auto losseSpatie = [&](std::size_t x) {
            return isSoort(x, Stap::Extra, Tekensoort::Spatie) && !isSoort(x + 1, Stap::Extra, Tekensoort::Spatie) &&
                   (x == k || !isSoort(x - 1, Stap::Extra, Tekensoort::Spatie));
        };

        std::size_t bekeken = k;
        for (std::size_t x = k; x < einde;) {
            if (const std::size_t y = heelWoord(stappen, x, einde, bekeken); y != x) {
                x = y;
                continue;
            }
            const Stap& s = stappen[x];
            const char32_t zc = s.soort == Stap::Extra ? U'\0' : z_[s.i];
            const char32_t ac = s.soort == Stap::Mist ? U'\0' : a_[s.j];
            if (s.soort == Stap::Mist && isTeken(zc)) {
                // A dead key: the mark went into the next letter.
                if (x + 1 < einde && stappen[x + 1].soort == Stap::Anders && stappen[x + 1].i == s.i + 1 &&
                    doodSamen(zc, z_[s.i + 1]) != 0 && doodSamen(zc, z_[s.i + 1]) == a_[stappen[x + 1].j]) {
                    nieuw(VerschilSoort::DodeToets, s.i, 2, s.j, 1).leesteken = leestekenVan(zc);
                    x += 2;
                    continue;
                }
                // A blank typed where the mark belongs (one blank, on either side of the mark).
                if (losseSpatie(x + 1)) {
                    nieuw(VerschilSoort::LeestekenOntbreekt, s.i, 1, s.j, 1).leesteken = leestekenVan(zc);
                    x += 2;
                    continue;
                }
                nieuw(VerschilSoort::LeestekenOntbreekt, s.i, 1, s.j, 0).leesteken = leestekenVan(zc);
                ++x;
                continue;
            }
            if (losseSpatie(x) && isSoort(x + 1, Stap::Mist, Tekensoort::Teken)) {
                const Stap& teken = stappen[x + 1];
                nieuw(VerschilSoort::LeestekenOntbreekt, teken.i, 1, s.j, 1).leesteken = leestekenVan(z_[teken.i]);
                x += 2;
                continue;
            }
            if (s.soort == Stap::Extra && isTeken(ac)) {
                nieuw(VerschilSoort::LeestekenTeVeel, s.i, 0, s.j, 1).leesteken = leestekenVan(ac);
                ++x;
                continue;
            }
            if (s.soort == Stap::Anders && isTeken(zc)) {
                Verschil& v = nieuw(VerschilSoort::AnderLeesteken, s.i, 1, s.j, 1);
                v.leesteken = leestekenVan(zc);
                v.getyptLeesteken = leestekenVan(ac);
                ++x;
                continue;
            }
            if (s.soort == Stap::Mist && isSpatie(zc)) {
                std::size_t y = x;
                while (isSoort(y, Stap::Mist, Tekensoort::Spatie)) ++y;
                nieuw(VerschilSoort::SpatieOntbreekt, s.i, y - x, s.j, 0);
                x = y;
                continue;
            }
            if (s.soort == Stap::Extra && isSpatie(ac)) {
                std::size_t y = x;
                while (isSoort(y, Stap::Extra, Tekensoort::Spatie)) ++y;
                extraSpaties(s.i, s.j, y - x);
                x = y;
                continue;
            }
            if (s.soort == Stap::Anders && isWoordteken(zc) && zc != ac) {
                if (klein(zc) == klein(ac)) {
                    Verschil& v =
                        nieuw(isHoofdletter(zc) ? VerschilSoort::HoofdletterOntbreekt : VerschilSoort::KleineLetter,
                              s.i, 1, s.j, 1);
                    v.reden = redenVoorHoofdletter(z_, s.i);
                    ++x;
                    continue;
                }
                if (basis(zc) == basis(ac)) {
                    const bool trema = heeftTrema(zc) || (basis(zc) == zc && heeftTrema(ac));
                    nieuw(trema ? VerschilSoort::Trema : VerschilSoort::Accent, s.i, 1, s.j, 1);
                    ++x;
                    continue;
                }
            }
            // Letters and digits (and anything else that is left): spelling, one stretch at a time.
            std::size_t y = x;
            while (y < einde && isSpelling(stappen[y])) ++y;
            if (y == x) y = x + 1;
            const Stap& laatste = stappen[y - 1];
            const std::size_t zTot = laatste.soort == Stap::Extra ? laatste.i : laatste.i + 1;
            const std::size_t aTot = laatste.soort == Stap::Mist ? laatste.j : laatste.j + 1;
            nieuw(VerschilSoort::Spelling, s.i, zTot - s.i, s.j, aTot - s.j);
            x = y;
        }
    }

    bool isSpelling(const Stap& s) const {
        switch (s.soort) {
        case Stap::Mist:
            return isWoordteken(z_[s.i]);
        case Stap::Extra:
            return isWoordteken(a_[s.j]);
        case Stap::Anders:
            return isWoordteken(z_[s.i]) && klein(z_[s.i]) != klein(a_[s.j]) && basis(z_[s.i]) != basis(a_[s.j]);
        default:
            return false;
        }
    }

    // `aantal` extra blanks in the answer at answer position j, sentence position p.
    void extraSpaties(std::size_t p, std::size_t j, std::size_t aantal) {
        const bool dubbel = (j > 0 && isSpatie(a_[j - 1])) || (j + aantal < a_.size() && isSpatie(a_[j + aantal]));
        if (dubbel) {
            nieuw(VerschilSoort::DubbeleSpatie, p, 0, j, aantal);
        } else if (p < z_.size() && p > 0 && isSluitend(z_, p)) {
            nieuw(VerschilSoort::SpatieVoorLeesteken, p, 0, j, aantal).leesteken = leestekenVan(z_[p]);
        } else {
            nieuw(VerschilSoort::SpatieTeVeel, p, 0, j, aantal);
        }
    }

    // Two differences of letters of the same kind in the same word become one ("één" for "een").
    static bool inWoord(VerschilSoort s) {
        return s == VerschilSoort::Spelling || s == VerschilSoort::Trema || s == VerschilSoort::Accent;
    }
    void voegSpellingSamen() {
        std::vector<Verschil> samen;
        for (Verschil& v : verschillen_) {
            if (!samen.empty() && samen.back().soort == v.soort && inWoord(v.soort)) {
                Verschil& vorig = samen.back();
                const std::size_t zVan = vorig.zinPlek + vorig.zinLengte;
                const std::size_t aVan = vorig.antwoordPlek + vorig.antwoordLengte;
                bool woord = true;
                for (std::size_t i = zVan; i < v.zinPlek; ++i) woord = woord && isWoordteken(z_[i]);
                for (std::size_t j = aVan; j < v.antwoordPlek; ++j) woord = woord && isWoordteken(a_[j]);
                if (woord) {
                    vorig.zinLengte = v.zinPlek + v.zinLengte - vorig.zinPlek;
                    vorig.antwoordLengte = v.antwoordPlek + v.antwoordLengte - vorig.antwoordPlek;
                    continue;
                }
            }
            samen.push_back(std::move(v));
        }
        verschillen_ = std::move(samen);
    }
};

}  // namespace

Vergelijking vergelijk(std::string_view zin, std::string_view antwoord) {
    Vergelijking uit;
    uit.zin = std::string(zin);
    uit.antwoord = std::string(antwoord);
    if (zin == antwoord) return uit;

    const std::u32string z = naarTekens(zin);
    const std::u32string a = naarTekens(antwoord);
    const auto andereZin = [&] {
        Verschil v;
        v.soort = VerschilSoort::AndereZin;
        v.zinLengte = z.size();
        v.antwoordLengte = a.size();
        v.zinTekens = uit.zin;
        v.antwoordTekens = uit.antwoord;
        uit.verschillen = {std::move(v)};
        return uit;
    };
    const bool leeg = std::all_of(a.begin(), a.end(), isSpatie);
    if (leeg || z.empty() || z.size() + 1 > kMaxCellen / (a.size() + 1)) return andereZin();

    const std::vector<Stap> stappen = lijnUit(z, a);
    if (teWeinigGemeen(z, a, stappen)) return andereZin();

    uit.verschillen = Benoemer(z, a).benoem(stappen);
    for (Verschil& v : uit.verschillen) {
        v.zinTekens = naarUtf8(std::u32string_view(z).substr(v.zinPlek, v.zinLengte));
        v.antwoordTekens = naarUtf8(std::u32string_view(a).substr(v.antwoordPlek, v.antwoordLengte));
    }
    return uit;
}

std::string pasToe(std::string_view antwoord, std::span<const Verschil> verschillen) {
    const std::u32string a = naarTekens(antwoord);
    std::u32string uit;
    uit.reserve(a.size());
    std::size_t plek = 0;
    for (const Verschil& v : verschillen) {
        if (v.antwoordPlek < plek || v.antwoordPlek + v.antwoordLengte > a.size()) {
            throw std::out_of_range("verschil past niet op het antwoord");
        }
        uit.append(a, plek, v.antwoordPlek - plek);
        uit += naarTekens(v.zinTekens);
        plek = v.antwoordPlek + v.antwoordLengte;
    }
    uit.append(a, plek);
    return naarUtf8(uit);
}

// ---------------------------------------------------------------------------------------------
// Rules

namespace {

constexpr std::array kKommaRegels = {Regel::KommaOpsomming,   Regel::KommaAanspreken, Regel::KommaTussenwerpsel,
                                     Regel::KommaBijzin,      Regel::KommaVoegwoord,  Regel::KommaTussenzin,
                                     Regel::KommaBijstelling, Regel::KommaBijvoeglijk};

class RegelZoeker {
public:
    RegelZoeker(const std::u32string& z, std::span<const Regel> regels) : z_(z), regels_(regels) {}

    bool heeft(Regel r) const {
        return r == Regel::HoofdletterBegin || std::find(regels_.begin(), regels_.end(), r) != regels_.end();
    }

    // Adds r when the sentence practises it.
    void voeg(Regel r) {
        if (heeft(r)) gemist_.push_back(r);
    }

    void voorVerschil(const Verschil& v) {
        switch (v.soort) {
        case VerschilSoort::LeestekenOntbreekt:
        case VerschilSoort::AnderLeesteken:
        case VerschilSoort::DodeToets:
            voorTeken(v.leesteken, v.zinPlek, false);
            break;
        case VerschilSoort::LeestekenTeVeel:
            voorTeken(v.leesteken, v.zinPlek, true);
            break;
        case VerschilSoort::HoofdletterOntbreekt:
        case VerschilSoort::KleineLetter:
            if (v.reden == HoofdletterReden::Begin) {
                voeg(Regel::HoofdletterBegin);
            } else if (v.reden == HoofdletterReden::DirecteRede && heeft(Regel::DirecteRede)) {
                voeg(Regel::DirecteRede);
            } else if (v.reden == HoofdletterReden::DirecteRede) {
                voeg(Regel::HoofdletterBegin);
            } else {
                voeg(Regel::HoofdletterNaam);
            }
            break;
        case VerschilSoort::Trema:
            voeg(Regel::Trema);
            break;
        case VerschilSoort::Accent:
            voeg(Regel::Accent);
            break;
        case VerschilSoort::AndereZin:
            voeg(Regel::HoofdletterBegin);
            for (const Regel r : regels_) voeg(r);
            break;
        default:  // blanks, spelling and whole words: no punctuation rule
            break;
        }
    }

    std::vector<Regel> uitkomst() {
        std::sort(gemist_.begin(), gemist_.end());
        gemist_.erase(std::unique(gemist_.begin(), gemist_.end()), gemist_.end());
        return gemist_;
    }

private:
    const std::u32string& z_;
    std::span<const Regel> regels_;
    std::vector<Regel> gemist_;

    bool cijferOmheen(std::size_t p, bool ertussen) const {
        const std::size_t na = ertussen ? p : p + 1;
        return p > 0 && na < z_.size() && tekensoort(z_[p - 1]) == Tekensoort::Cijfer &&
               tekensoort(z_[na]) == Tekensoort::Cijfer;
    }

    // The mark at sentence position p (or, for an extra mark, at the point before p).
    void voorTeken(Leesteken teken, std::size_t p, bool extra) {
        if (teken != Leesteken::Aanhalingsteken && teken != Leesteken::Apostrof && cijferOmheen(p, extra) &&
            heeft(Regel::Getal)) {
            voeg(Regel::Getal);
            return;
        }
        const std::size_t na = extra ? p : p + 1;  // the first sentence position after the mark
        switch (teken) {
        case Leesteken::Punt:
            if (heeft(Regel::Afkorting) && !eindeVanZin(na)) {
                voeg(Regel::Afkorting);
                break;
            }
            [[fallthrough]];
        case Leesteken::Vraagteken:
        case Leesteken::Uitroepteken:
            eindteken(teken, na, extra);
            break;
        case Leesteken::Komma:
            komma(na);
            break;
        case Leesteken::DubbelePunt:
            voeg(Regel::DubbelePunt);
            if (volgtAanhalingsteken(na)) voeg(Regel::DirecteRede);
            break;
        case Leesteken::Puntkomma:
            voeg(Regel::Puntkomma);
            break;
        case Leesteken::Aanhalingsteken:
            voeg(Regel::DirecteRede);
            break;
        case Leesteken::Apostrof:
            voeg(extra && heeft(Regel::BezitS) ? Regel::BezitS : Regel::Apostrof);
            break;
        case Leesteken::Streepje: {
            const bool weglating = (na < z_.size() && isSpatie(z_[na])) || (p > 0 && isSpatie(z_[p - 1]));
            if (weglating && heeft(Regel::Weglatingsstreepje)) {
                voeg(Regel::Weglatingsstreepje);
            } else if (heeft(Regel::Koppelteken)) {
                voeg(Regel::Koppelteken);
            } else {
                voeg(Regel::Weglatingsstreepje);
            }
            break;
        }
        default:
            break;
        }
    }

    // Whether nothing but closing quotes and blanks follow from position p.
    bool eindeVanZin(std::size_t p) const {
        for (; p < z_.size(); ++p) {
            if (!isSpatie(z_[p]) && leestekenVan(z_[p]) != Leesteken::Aanhalingsteken &&
                leestekenVan(z_[p]) != Leesteken::Haakje) {
                return false;
            }
        }
        return true;
    }

    bool volgtAanhalingsteken(std::size_t p) const {
        while (p < z_.size() && isSpatie(z_[p])) ++p;
        return p < z_.size() && leestekenVan(z_[p]) == Leesteken::Aanhalingsteken;
    }

    void eindteken(Leesteken teken, std::size_t na, bool extra) {
        // An extra end mark counts against the mark the sentence ends with.
        if (extra) {
            std::size_t e = z_.size();
            while (e > 0 && (isSpatie(z_[e - 1]) || leestekenVan(z_[e - 1]) == Leesteken::Aanhalingsteken ||
                             leestekenVan(z_[e - 1]) == Leesteken::Haakje)) {
                --e;
            }
            if (e == 0) return;
            teken = leestekenVan(z_[e - 1]);
            if (teken != Leesteken::Punt && teken != Leesteken::Vraagteken && teken != Leesteken::Uitroepteken) return;
        }
        voeg(teken == Leesteken::Punt         ? Regel::Punt
             : teken == Leesteken::Vraagteken ? Regel::Vraagteken
                                              : Regel::Uitroepteken);
        // Inside what someone says: the mark before the closing quote.
        if (!extra && na < z_.size() && leestekenVan(z_[na]) == Leesteken::Aanhalingsteken) voeg(Regel::DirecteRede);
    }

    std::u32string woordVanaf(std::size_t& p) const {
        while (p < z_.size() && isSpatie(z_[p])) ++p;
        std::u32string w;
        while (p < z_.size() && isWoordteken(z_[p])) w += klein(z_[p++]);
        return w;
    }

    // An enumeration: after this comma come short items (at most three words each) separated by
    // commas, and then "en" or "of".
    bool inOpsomming(std::size_t p) const {
        int woorden = 0;
        while (p < z_.size()) {
            while (p < z_.size() && isSpatie(z_[p])) ++p;
            if (p >= z_.size()) return false;
            if (z_[p] == ',') {
                woorden = 0;
                ++p;
                continue;
            }
            if (!isWoordteken(z_[p])) return false;
            const std::u32string w = woordVanaf(p);
            if ((w == U"en" || w == U"of") && woorden > 0) return true;
            if (++woorden > 3) return false;
        }
        return false;
    }

    void komma(std::size_t na) {
        std::vector<Regel> kandidaten;
        for (const Regel r : kKommaRegels) {
            if (heeft(r)) kandidaten.push_back(r);
        }
        if (kandidaten.size() > 1) {
            std::size_t p = na;
            const std::u32string volgend = woordVanaf(p);
            const auto kies = [&](Regel r) {
                if (std::find(kandidaten.begin(), kandidaten.end(), r) == kandidaten.end()) return false;
                kandidaten = {r};
                return true;
            };
            if (!((volgend == U"maar" || volgend == U"want" || volgend == U"dus") && kies(Regel::KommaVoegwoord)) &&
                inOpsomming(na)) {
                kies(Regel::KommaOpsomming);
            }
        }
        for (const Regel r : kandidaten) voeg(r);
    }
};

}  // namespace

std::vector<Regel> gemisteRegels(const Vergelijking& vergelijking, std::span<const Regel> regelsVanDeZin) {
    const std::u32string z = naarTekens(vergelijking.zin);
    RegelZoeker zoeker(z, regelsVanDeZin);
    for (const Verschil& v : vergelijking.verschillen) zoeker.voorVerschil(v);
    return zoeker.uitkomst();
}

}  // namespace tuinzin
