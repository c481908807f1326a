#include "core/Vergelijking.h"

#include "core/Alternatieven.h"
#include "core/Uitlijning.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tuinzin {

using tekenklasse::basis;
using tekenklasse::isHoofdletter;
using tekenklasse::isSpatie;
using tekenklasse::isTeken;
using tekenklasse::isWoordteken;
using tekenklasse::klein;
using uitlijning::lijnUit;
using uitlijning::Stap;

// ---------------------------------------------------------------------------------------------
// Naming the differences

namespace {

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

Vergelijking vergelijk(std::string_view zinZoalsGegeven, std::string_view antwoord) {
    Vergelijking uit;
    uit.zin = std::string(zinZoalsGegeven);
    uit.antwoord = std::string(antwoord);
    if (zinZoalsGegeven == antwoord) return uit;
    // A form the program accepts as well is no difference: compare with the sentence in that form.
    uit.zin = aanvaardeVorm(zinZoalsGegeven, antwoord).zin;
    if (uit.zin == antwoord) return uit;
    const std::string_view zin = uit.zin;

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

}  // namespace tuinzin
