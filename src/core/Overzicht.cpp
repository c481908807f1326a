#include "core/Overzicht.h"

#include "core/Tekst.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>

namespace tuinzin {
namespace {

// A letter without its accent and in lower case, for sorting; anything else as it is.
char32_t sorteerTeken(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c - U'A' + U'a';
    if (c < 0xC0 || c > 0x17F) return c;
    // Latin-1 and Latin Extended-A letters by their base letter.
    static constexpr std::u32string_view kBasis =
        U"aaaaaaaceeeeiiii"
        U"dnooooo\u00D7ouuuuyts"  // U+00C0..U+00DF
        U"aaaaaaaceeeeiiii"
        U"dnooooo\u00F7ouuuuyty"  // U+00E0..U+00FF
        U"aaaaaaccccccccdd"
        U"ddeeeeeeeeeegggg"  // U+0100..U+011F
        U"gggghhhhiiiiiiii"
        U"iijjjjkkklllllll"  // U+0120..U+013F
        U"lllnnnnnnnnnoooo"
        U"oooorrrrrrssssss"  // U+0140..U+015F
        U"ssttttttuuuuuuuu"
        U"uuuuwwyyyzzzzzzs";  // U+0160..U+017F
    return kBasis[c - 0xC0];
}

}  // namespace

std::int64_t aantalZinnen(const KindVoortgang& kind) {
    const RegelVoortgang* begin = kind.regel(Regel::HoofdletterBegin);
    return begin ? begin->geoefend : 0;
}

int procentGoed(const RegelVoortgang& v) { return static_cast<int>(std::lround(v.zekerheid() * 100.0)); }

std::string tijdTekst(std::int64_t tijd) {
    const std::time_t t = static_cast<std::time_t>(tijd);
    std::tm lokaal{};
    if (const std::tm* tm = std::localtime(&t)) lokaal = *tm;
    char buffer[32];
    const std::size_t n = std::strftime(buffer, sizeof buffer, "%d-%m-%Y %H:%M", &lokaal);
    return std::string(buffer, n);
}

int vergelijkNamen(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    auto isCijfer = [](char c) { return c >= '0' && c <= '9'; };
    while (i < a.size() && j < b.size()) {
        if (isCijfer(a[i]) && isCijfer(b[j])) {
            // A number by its value: leading zeros aside, the longer is larger, else digit by digit.
            while (i < a.size() && a[i] == '0') ++i;
            while (j < b.size() && b[j] == '0') ++j;
            const std::size_t bi = i;
            const std::size_t bj = j;
            while (i < a.size() && isCijfer(a[i])) ++i;
            while (j < b.size() && isCijfer(b[j])) ++j;
            const std::string_view x = a.substr(bi, i - bi);
            const std::string_view y = b.substr(bj, j - bj);
            if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
            if (const int c = x.compare(y)) return c < 0 ? -1 : 1;
            continue;
        }
        const char32_t x = sorteerTeken(leesUtf8(a, i));
        const char32_t y = sorteerTeken(leesUtf8(b, j));
        if (x != y) return x < y ? -1 : 1;
    }
    if (i < a.size() || j < b.size()) return i < a.size() ? 1 : -1;
    const int c = a.compare(b);  // equal to a person: by their bytes, so the order is always the same
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

std::vector<std::size_t> overzichtVolgorde(std::span<const KindVoortgang> kinderen, OverzichtKolom kolom, Regel regel,
                                           bool oplopend) {
    std::vector<std::size_t> volgorde(kinderen.size());
    for (std::size_t i = 0; i < volgorde.size(); ++i) volgorde[i] = i;
    auto waarde = [&](const KindVoortgang& k) -> std::optional<double> {
        switch (kolom) {
        case OverzichtKolom::Zinnen:
            return static_cast<double>(aantalZinnen(k));
        case OverzichtKolom::Laatst:
            return static_cast<double>(k.laatst());
        case OverzichtKolom::Regel:
            if (const RegelVoortgang* v = k.regel(regel)) return v->zekerheid();
            return std::nullopt;
        case OverzichtKolom::Naam:
            break;
        }
        return 0.0;
    };
    std::stable_sort(volgorde.begin(), volgorde.end(), [&](std::size_t x, std::size_t y) {
        const KindVoortgang& a = kinderen[x];
        const KindVoortgang& b = kinderen[y];
        if (kolom == OverzichtKolom::Naam) {
            const int c = vergelijkNamen(a.naam, b.naam);
            return oplopend ? c < 0 : c > 0;
        }
        const auto va = waarde(a);
        const auto vb = waarde(b);
        if (!va || !vb) return va.has_value() && !vb.has_value();  // not practised: last either way
        return oplopend ? *va < *vb : *va > *vb;
    });
    return volgorde;
}

}  // namespace tuinzin
