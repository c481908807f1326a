#include "core/Alternatieven.h"

#include "core/Uitlijning.h"
#include "core/Vergelijking.h"

#include <algorithm>
#include <optional>

namespace tuinzin {

using tekenklasse::isSpatie;
using tekenklasse::isWoordteken;
using uitlijning::Stap;

namespace {

enum class Soort { Geen, Dubbel, Enkel };

// A quote or apostrophe, straight or curly.
Soort soortVan(char32_t c) {
    switch (c) {
    case U'"':
    case U'\u201C':  // “
    case U'\u201D':  // ”
    case U'\u201E':  // „
        return Soort::Dubbel;
    case U'\'':
    case U'\u2018':  // ‘
    case U'\u2019':  // ’
    case U'\u201A':  // ‚
        return Soort::Enkel;
    default:
        return Soort::Geen;
    }
}

bool isKlein(char32_t c) {
    return isWoordteken(c) && !tekenklasse::isHoofdletter(c) && tekensoort(c) == Tekensoort::Letter;
}

// A single quote that opens what someone says: at the start or after a blank or colon, before a
// letter, and not the apostrophe of "'s", "'t", "'k" or "'n".
bool opentEnkel(const std::u32string& z, std::size_t i) {
    if (i > 0 && !isSpatie(z[i - 1]) && z[i - 1] != ':') return false;
    if (i + 1 >= z.size() || !isWoordteken(z[i + 1])) return false;
    const bool weglating = i + 2 >= z.size() || !isWoordteken(z[i + 2]);
    return !weglating;
}

// A single quote that closes what someone says: after a mark, before a blank, a mark or the end.
bool sluitEnkel(const std::u32string& z, std::size_t i) {
    if (i == 0 || isSpatie(z[i - 1]) || isWoordteken(z[i - 1])) return false;
    return i + 1 >= z.size() || !isWoordteken(z[i + 1]);
}

// The pairs of quotes around what someone says in the sentence: double quotes in order, and single
// quotes that open and close as above.
std::vector<std::pair<std::size_t, std::size_t>> paren(const std::u32string& z) {
    std::vector<std::pair<std::size_t, std::size_t>> uit;
    constexpr std::size_t kGeen = std::u32string::npos;
    std::size_t dubbel = kGeen, enkel = kGeen;
    for (std::size_t i = 0; i < z.size(); ++i) {
        const Soort s = soortVan(z[i]);
        if (s == Soort::Dubbel) {
            if (dubbel != kGeen) {
                uit.emplace_back(dubbel, i);
                dubbel = kGeen;
            } else {
                dubbel = i;
            }
        } else if (s == Soort::Enkel) {
            if (enkel == kGeen && opentEnkel(z, i)) {
                enkel = i;
            } else if (enkel != kGeen && sluitEnkel(z, i)) {
                uit.emplace_back(enkel, i);
                enkel = kGeen;
            }
        }
    }
    return uit;
}

// For the alignment only: every quote and apostrophe is the same character.
std::u32string gelijkeAanhalingen(std::u32string t) {
    for (char32_t& c : t) {
        if (soortVan(c) != Soort::Geen) c = U'"';
    }
    return t;
}

}  // namespace

AanvaardeVorm aanvaardeVorm(std::string_view zin, std::string_view antwoord) {
    AanvaardeVorm uit{std::string(zin), {}};
    if (zin == antwoord) return uit;
    const std::u32string z = naarTekens(zin);
    const std::u32string a = naarTekens(antwoord);
    if (z.empty() || a.empty() || z.size() + 1 > kMaxCellen / (a.size() + 1)) return uit;
    // Every other form differs from the sentence at a quote or apostrophe of it: a sentence without
    // one has no other form, and the alignment can be spared.
    if (std::none_of(z.begin(), z.end(), [](char32_t c) { return soortVan(c) != Soort::Geen; })) return uit;

    const std::vector<Stap> stappen = uitlijning::lijnUit(gelijkeAanhalingen(z), gelijkeAanhalingen(a));
    // The answer's character on each sentence position (Gelijk or Anders), if any.
    std::vector<std::optional<char32_t>> tegenover(z.size());
    for (const Stap& s : stappen) {
        if (s.soort == Stap::Gelijk || s.soort == Stap::Anders) tegenover[s.i] = a[s.j];
    }
    std::u32string vorm = z;
    const auto gebruik = [&](Alternatief alt) {
        if (std::find(uit.gebruikt.begin(), uit.gebruikt.end(), alt) == uit.gebruikt.end()) uit.gebruikt.push_back(alt);
    };

    // Curly for straight (and straight for curly), one quote or apostrophe at a time.
    for (std::size_t i = 0; i < z.size(); ++i) {
        const Soort s = soortVan(z[i]);
        if (s == Soort::Geen || !tegenover[i] || *tegenover[i] == z[i]) continue;
        if (soortVan(*tegenover[i]) == s) {
            vorm[i] = *tegenover[i];
            gebruik(Alternatief::KrulleAanhalingstekens);
        }
    }
    // Single quotes for double ones around what someone says, or the other way round: both of the pair.
    for (const auto& [open, dicht] : paren(z)) {
        const auto ander = [&](std::size_t i) {
            return tegenover[i] && soortVan(*tegenover[i]) != Soort::Geen && soortVan(*tegenover[i]) != soortVan(z[i]);
        };
        if (ander(open) && ander(dicht)) {
            vorm[open] = *tegenover[open];
            vorm[dicht] = *tegenover[dicht];
            gebruik(Alternatief::EnkeleAanhalingstekens);
        }
    }
    // The comma after ?" or !" before the verb of saying: added, or left out.
    const auto naAanhaling = [&](std::size_t i) {
        return i >= 2 && soortVan(z[i - 1]) != Soort::Geen && (z[i - 2] == U'?' || z[i - 2] == U'!');
    };
    std::vector<std::size_t> erbij, eraf;  // sentence positions
    for (const Stap& s : stappen) {
        if (s.soort == Stap::Extra && a[s.j] == U',' && naAanhaling(s.i) && s.i + 1 < z.size() && isSpatie(z[s.i]) &&
            isKlein(z[s.i + 1])) {
            erbij.push_back(s.i);
        }
        if (s.soort == Stap::Mist && z[s.i] == U',' && naAanhaling(s.i) && s.i + 2 < z.size() && isSpatie(z[s.i + 1]) &&
            isKlein(z[s.i + 2])) {
            eraf.push_back(s.i);
        }
    }
    if (!erbij.empty() || !eraf.empty()) {
        std::u32string metKomma;
        for (std::size_t i = 0; i <= vorm.size(); ++i) {
            if (std::find(erbij.begin(), erbij.end(), i) != erbij.end()) metKomma += U',';
            if (i < vorm.size() && std::find(eraf.begin(), eraf.end(), i) == eraf.end()) metKomma += vorm[i];
        }
        vorm = std::move(metKomma);
        gebruik(Alternatief::KommaNaAanhaling);
    }
    if (!uit.gebruikt.empty()) {
        std::sort(uit.gebruikt.begin(), uit.gebruikt.end());
        uit.zin = naarUtf8(vorm);
    }
    return uit;
}

bool juistAntwoord(std::string_view zin, std::string_view antwoord) {
    return zin == antwoord || aanvaardeVorm(zin, antwoord).zin == antwoord;
}

}  // namespace tuinzin
