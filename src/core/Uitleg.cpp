#include "core/Uitleg.h"

#include "core/Teksten.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

namespace tuinzin {
namespace {

bool isWoordteken(char32_t c) {
    const auto s = tekensoort(c);
    return s == Tekensoort::Letter || s == Tekensoort::Cijfer;
}
bool isSpatie(char32_t c) { return tekensoort(c) == Tekensoort::Spatie; }
bool isTeken(char32_t c) { return tekensoort(c) == Tekensoort::Teken; }

namespace woorden = teksten::uitleg;

std::string tussen(std::string_view s) { return "\"" + std::string(s) + "\""; }

// A character as it can be shown: a broken byte of the answer becomes the replacement character.
std::u32string zichtbaar(std::u32string s) {
    for (char32_t& c : s) {
        if (c >= kFouteByte) c = 0xFFFD;
    }
    return s;
}
// A single mark between quotes; the double quote itself goes between single quotes: '"'.
std::string teken1(char32_t c) {
    const std::string t = naarUtf8(zichtbaar(std::u32string(1, c)));
    return c == '"' ? "'" + t + "'" : tussen(t);
}

// "een komma"; a sign without a name of its own is shown: `het teken "&"`.
std::string eenTeken(char32_t c) {
    const Leesteken l = leestekenVan(c);
    if (l == Leesteken::Ander) return woorden::getoondTeken(teken1(c));
    return woorden::eenTeken(woorden::tekenNaam(l).woord);
}
// "de komma", "het vraagteken"
std::string hetTeken(char32_t c) {
    const Leesteken l = leestekenVan(c);
    if (l == Leesteken::Ander) return woorden::getoondTeken(teken1(c));
    return woorden::hetTeken(woorden::tekenNaam(l));
}
// "geen komma"
std::string geenTeken(char32_t c) {
    const Leesteken l = leestekenVan(c);
    if (l == Leesteken::Ander) return woorden::geenGetoond(teken1(c));
    return woorden::geenTeken(woorden::tekenNaam(l).woord);
}

// A word as the child reads it in a line: long stretches are cut short.
std::string toon(std::u32string w) {
    constexpr std::size_t kLang = 30;
    if (w.size() > kLang) {
        w.resize(kLang - 5);
        while (!w.empty() && isSpatie(w.back())) w.pop_back();
        w += U"…";
    }
    return tussen(naarUtf8(zichtbaar(std::move(w))));
}

// Without the marks and blanks at its ends: `", pruimen "` -> `pruimen`, `"Kijk` -> `Kijk`; the
// apostrophe of `'s` stays.
std::u32string kern(std::u32string_view s) {
    while (!s.empty() && !isWoordteken(s.front()) &&
           !(s.size() > 1 && leestekenVan(s[0]) == Leesteken::Apostrof && isWoordteken(s[1]))) {
        s.remove_prefix(1);
    }
    const std::u32string_view heel = s;
    while (!s.empty() && !isWoordteken(s.back())) s.remove_suffix(1);
    // An abbreviation keeps its last dot: "a.u.b.", not "a.u.b".
    if (s.find(U'.') != std::u32string_view::npos && heel.size() > s.size() && heel[s.size()] == U'.') {
        return std::u32string(heel.substr(0, s.size() + 1));
    }
    return std::u32string(s);
}

// Words made from a name, which get a capital too ("Franse kaas", "Nederlands", "een Friezin").
bool komtVanNaam(std::u32string w) {
    for (char32_t& c : w) {
        if (c >= U'A' && c <= U'Z') c += 32;
    }
    static constexpr std::u32string_view kWoorden[] = {
        U"afrikaans",   U"afrikaanse",  U"amerikaan",    U"amerikaans",   U"amerikaanse", U"amsterdammer",
        U"amsterdamse", U"arabisch",    U"arabische",    U"belg",         U"belgen",      U"belgische",
        U"brabants",    U"brabantse",   U"braziliaans",  U"braziliaanse", U"brits",       U"britse",
        U"chinees",     U"chinese",     U"deens",        U"deense",       U"duits",       U"duitse",
        U"engels",      U"engelse",     U"engelsman",    U"europees",     U"europese",    U"fransman",
        U"franse",      U"fries",       U"friese",       U"friezen",      U"friezin",     U"gronings",
        U"groningse",   U"grieks",      U"griekse",      U"haags",        U"haagse",      U"iers",
        U"ierse",       U"italiaan",    U"italiaans",    U"italiaanse",   U"japans",      U"japanse",
        U"limburgs",    U"limburgse",   U"marokkaan",    U"marokkaans",   U"marokkaanse", U"mexicaans",
        U"mexicaanse",  U"nederlander", U"nederlanders", U"nederlands",   U"nederlandse", U"noors",
        U"noorse",      U"oekraïens",   U"oekraïense",   U"pools",        U"poolse",      U"portugees",
        U"portugese",   U"rotterdamse", U"russisch",     U"russische",    U"schots",      U"schotse",
        U"spaans",      U"spaanse",     U"surinaams",    U"surinaamse",   U"turks",       U"turkse",
        U"utrechtse",   U"vlaams",      U"vlaamse",      U"waals",        U"waalse",      U"zeeuws",
        U"zeeuwse",     U"zweeds",      U"zweedse"};
    return std::find(std::begin(kWoorden), std::end(kWoorden), w) != std::end(kWoorden);
}

// Marks that may each end a sentence or join two: where the sentence has one of these inside it and
// the child another, the child's mark can be correct too ("nacht. 's Morgens" for "nacht; 's morgens").
bool isScheidend(Leesteken l) {
    return l == Leesteken::Punt || l == Leesteken::Uitroepteken || l == Leesteken::Puntkomma ||
           l == Leesteken::DubbelePunt;
}

class Uitlegger {
public:
    Uitlegger(const Vergelijking& v) : z_(naarTekens(v.zin)), a_(naarTekens(v.antwoord)) {}

    std::vector<std::string> voor(const Verschil& v) const {
        const std::size_t p = v.zinPlek;
        switch (v.soort) {
        case VerschilSoort::LeestekenOntbreekt:
            return {teken(p, woorden::hoort(eenTeken(z_[p])), woorden::met(eenTeken(z_[p])))};
        case VerschilSoort::DodeToets:
            return {teken(p, woorden::hoort(eenTeken(z_[p])), woorden::met(eenTeken(z_[p]))),
                    woorden::spatiebalk(hetTeken(z_[p]), naarUtf8(zichtbaar(std::u32string(1, a_[v.antwoordPlek]))))};
        case VerschilSoort::AnderLeesteken: {
            const char32_t getypt = a_[v.antwoordPlek];
            if (leestekenVan(getypt) == leestekenVan(z_[p]) && leestekenVan(getypt) != Leesteken::Ander) {
                return {woorden::kijkNaarHetTeken(teken1(z_[p]))};
            }
            if (isScheidend(leestekenVan(z_[p])) && isScheidend(leestekenVan(getypt)) && p + 1 < z_.size() &&
                (leestekenVan(z_[p]) == Leesteken::Puntkomma || leestekenVan(z_[p]) == Leesteken::DubbelePunt ||
                 leestekenVan(getypt) == Leesteken::Puntkomma || leestekenVan(getypt) == Leesteken::DubbelePunt)) {
                // Both can be right: say what this sentence has, not that the child's mark is wrong.
                if (p > 0 && isWoordteken(z_[p - 1])) {
                    return {woorden::inDezeZinStaatNa(toon(woordTot(p)), eenTeken(z_[p]))};
                }
                return {teken(p, woorden::staatInDezeZin(eenTeken(z_[p])), woorden::met(eenTeken(z_[p])))};
            }
            return {teken(p, woorden::hoortNiet(eenTeken(z_[p]), geenTeken(getypt)),
                          woorden::metNietMet(eenTeken(z_[p]), eenTeken(getypt)))};
        }
        case VerschilSoort::LeestekenTeVeel:
            return {tekenTeVeel(p, a_[v.antwoordPlek])};
        case VerschilSoort::HoofdletterOntbreekt:
            return {hoofdletter(v)};
        case VerschilSoort::KleineLetter:
            return {woorden::kleineLetter(toon(woordRond(p)))};
        case VerschilSoort::SpatieOntbreekt:
            if (p == 0) return {woorden::aanHetBegin(woorden::kHoortEenSpatie)};
            if (p + v.zinLengte >= z_.size()) return {woorden::aanHetEind(woorden::kHoortEenSpatie)};
            return {woorden::tussen(toon(stukVoor(p)), toon(stukNa(p + v.zinLengte)), woorden::kHoortEenSpatie)};
        case VerschilSoort::SpatieVoorLeesteken:
            return {woorden::voor(hetTeken(z_[p]), woorden::kHoortGeenSpatie)};
        case VerschilSoort::DubbeleSpatie:
            return {dubbeleSpatie(p)};
        case VerschilSoort::SpatieTeVeel:
            return {spatieTeVeel(p)};
        case VerschilSoort::Trema:
        case VerschilSoort::Accent:
            return {accent(v)};
        case VerschilSoort::Spelling: {
            const std::size_t w = (v.zinLengte == 0 && p > 0 && isWoordteken(z_[p - 1])) ? p - 1 : p;
            const std::u32string woord = w < z_.size() ? woordRond(w) : std::u32string();
            if (woord.empty()) return {std::string(woorden::kKijkNaarDeLetters)};
            return {woorden::kijkHoeJeSchrijft(toon(woord))};
        }
        case VerschilSoort::WoordOntbreekt:
            return {woorden::vergeten(toon(kern(std::u32string_view(z_).substr(p, v.zinLengte))))};
        case VerschilSoort::WoordTeVeel: {
            const std::u32string extra = kern(std::u32string_view(a_).substr(v.antwoordPlek, v.antwoordLengte));
            if (gelijkWoord(extra, woordVoor(p)) || gelijkWoord(extra, woordNa(p))) {
                return {woorden::tweeKeer(toon(extra))};
            }
            return {woorden::hoortErNietBij(toon(extra))};
        }
        case VerschilSoort::AndereZin:
            if (std::all_of(a_.begin(), a_.end(), isSpatie)) return {std::string(woorden::kNietsGetypt)};
            return {std::string(woorden::kAndereZin)};
        }
        return {};
    }

private:
    std::u32string z_;
    std::u32string a_;

    // The blank-separated piece of the sentence around position p, without marks at its ends.
    std::u32string woordRond(std::size_t p) const {
        std::size_t b = p, e = p;
        while (b > 0 && !isSpatie(z_[b - 1])) --b;
        while (e < z_.size() && !isSpatie(z_[e])) ++e;
        return kern(std::u32string_view(z_).substr(b, e - b));
    }
    // The piece of the sentence that ends just before position p, without marks at its ends: the
    // word a mark at p follows ("a.u.b" before its last dot).
    std::u32string woordTot(std::size_t p) const {
        std::size_t b = p;
        while (b > 0 && !isSpatie(z_[b - 1])) --b;
        return kern(std::u32string_view(z_).substr(b, p - b));
    }
    // The pieces before and after a blank: `"Sanne,"` keeps the comma the blank follows, `"ook?"`
    // loses the mark that comes later; quotes go.
    std::u32string stukVoor(std::size_t p) const {
        std::size_t b = p;
        while (b > 0 && !isSpatie(z_[b - 1])) --b;
        std::size_t w = b;
        while (w < p && !isWoordteken(z_[w])) ++w;
        return zonderAanhalingstekens(std::u32string_view(z_).substr(w < p ? w : b, p - (w < p ? w : b)));
    }
    std::u32string stukNa(std::size_t p) const {
        std::size_t e = p;
        while (e < z_.size() && !isSpatie(z_[e])) ++e;
        std::size_t w = e;
        while (w > p && !isWoordteken(z_[w - 1])) --w;
        return zonderAanhalingstekens(std::u32string_view(z_).substr(p, (w > p ? w : e) - p));
    }
    // Every quote goes, also one before a comma: `gemaakt",` -> `gemaakt,`, never `"gemaakt","`.
    static std::u32string zonderAanhalingstekens(std::u32string_view s) {
        std::u32string uit;
        for (const char32_t c : s) {
            if (leestekenVan(c) != Leesteken::Aanhalingsteken) uit += c;
        }
        return uit;
    }
    // The words of the sentence just before and just after the point p.
    std::u32string woordVoor(std::size_t p) const {
        while (p > 0 && isSpatie(z_[p - 1])) --p;
        return p > 0 ? woordRond(p - 1) : std::u32string();
    }
    std::u32string woordNa(std::size_t p) const {
        while (p < z_.size() && isSpatie(z_[p])) ++p;
        return p < z_.size() ? woordRond(p) : std::u32string();
    }
    static bool gelijkWoord(const std::u32string& a, const std::u32string& b) {
        if (a.size() != b.size() || a.empty()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const auto klein = [](char32_t c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; };
            if (klein(a[i]) != klein(b[i])) return false;
        }
        return true;
    }

    // A mark at sentence position p: `Na "Sanne" hoort een komma.`, `Aan het eind van de zin hoort ...`,
    // `Je schrijft "taxi's" met een apostrof.` for a mark inside a word (a line never starts with a
    // small letter: the child learns that a sentence starts with a capital).
    std::string teken(std::size_t p, const std::string& hoort, const std::string& inWoord) const {
        const bool ervoor = p > 0 && isWoordteken(z_[p - 1]);
        const bool erna = p + 1 < z_.size() && isWoordteken(z_[p + 1]);
        if (p + 1 == z_.size()) return woorden::aanHetEind(hoort);
        if (p == 0) return woorden::aanHetBegin(hoort);
        // The apostrophe of `'s` belongs to the word: `Je schrijft "'s" met een apostrof.`, not `Voor "'s" ...`.
        const bool weglating =
            erna && leestekenVan(z_[p]) == Leesteken::Apostrof && (p + 2 >= z_.size() || !isWoordteken(z_[p + 2]));
        if ((ervoor && erna) || weglating) return woorden::jeSchrijft(toon(woordRond(p + 1)), inWoord);
        if (ervoor) return woorden::na(toon(woordTot(p)), hoort);
        if (erna) return woorden::voor(toon(woordRond(p + 1)), hoort);
        if (isTeken(z_[p - 1])) return woorden::na(hetTeken(z_[p - 1]), hoort);
        if (p + 1 < z_.size() && isTeken(z_[p + 1])) return woorden::voor(hetTeken(z_[p + 1]), hoort);
        return woorden::tussen(toon(stukVoor(p)), toon(stukNa(p + 1)), hoort);
    }

    // An extra mark c typed at the point p of the sentence.
    std::string tekenTeVeel(std::size_t p, char32_t c) const {
        const std::string hoort = woorden::hoort(geenTeken(c));
        if ((p > 0 && z_[p - 1] == c) || (p < z_.size() && z_[p] == c)) return woorden::tweeKeer(hetTeken(c));
        if (p >= z_.size()) return woorden::aanHetEind(hoort);
        if (p == 0) return woorden::aanHetBegin(hoort);
        const bool ervoor = isWoordteken(z_[p - 1]);
        const bool erna = isWoordteken(z_[p]);
        if (ervoor && erna) {
            const std::string zonder = leestekenVan(c) == Leesteken::Ander
                                           ? teken1(c)
                                           : std::string(woorden::tekenNaam(leestekenVan(c)).woord);
            return woorden::jeSchrijft(toon(woordRond(p)), woorden::zonder(zonder));
        }
        if (ervoor) return woorden::na(toon(woordRond(p - 1)), hoort);
        if (erna) return woorden::voor(toon(woordRond(p)), hoort);
        if (isTeken(z_[p - 1])) return woorden::na(hetTeken(z_[p - 1]), hoort);
        if (isTeken(z_[p])) return woorden::voor(hetTeken(z_[p]), hoort);
        return woorden::tussen(toon(stukVoor(p)), toon(stukNa(p)), hoort);
    }

    std::string hoofdletter(const Verschil& v) const {
        const std::size_t p = v.zinPlek;
        const std::string woord = toon(woordRond(p));
        // A capital with a hyphen after it starts no name: `T-shirt`, `A- en B-diploma`.
        const bool voorStreepje = p + 1 < z_.size() && leestekenVan(z_[p + 1]) == Leesteken::Streepje;
        switch (v.reden == HoofdletterReden::Naam && voorStreepje ? HoofdletterReden::Geen : v.reden) {
        case HoofdletterReden::Begin:
            return woorden::zinBegintMetHoofdletter(woord);
        case HoofdletterReden::Naam:
            if (komtVanNaam(woordRond(p))) return woorden::vanNaamBegintMetHoofdletter(woord);
            return woorden::naamBegintMetHoofdletter(woord);
        case HoofdletterReden::DirecteRede:
            return woorden::redeBegintMetHoofdletter(woord);
        default:  // `IJsland`, `T-shirt`: name the letter
            return woorden::metHoofdletter(woord, naarUtf8(zichtbaar(std::u32string(1, z_[p]))));
        }
    }

    std::string dubbeleSpatie(std::size_t p) const {
        std::size_t b = p;
        if (p < z_.size() && isSpatie(z_[p])) {
            b = p;
        } else if (p > 0 && isSpatie(z_[p - 1])) {
            b = p - 1;
        } else {
            return spatieTeVeel(p);
        }
        if (b == 0) return woorden::aanHetBegin(woorden::kHoortGeenSpatie);
        if (b + 1 >= z_.size()) return woorden::aanHetEind(woorden::kHoortGeenSpatie);
        return woorden::tussen(toon(stukVoor(b)), toon(stukNa(b + 1)), woorden::kHoortMaarEenSpatie);
    }

    std::string spatieTeVeel(std::size_t p) const {
        if (p == 0) return woorden::aanHetBegin(woorden::kHoortGeenSpatie);
        if (p >= z_.size()) return woorden::aanHetEind(woorden::kHoortGeenSpatie);
        if (isWoordteken(z_[p - 1]) && isWoordteken(z_[p]))
            return woorden::in(toon(woordRond(p)), woorden::kHoortGeenSpatie);
        if (isTeken(z_[p - 1])) return woorden::na(hetTeken(z_[p - 1]), woorden::kHoortGeenSpatie);
        if (isTeken(z_[p])) return woorden::voor(hetTeken(z_[p]), woorden::kHoortGeenSpatie);
        return woorden::tussen(toon(stukVoor(p)), toon(stukNa(p)), woorden::kHoortMaarEenSpatie);
    }

    std::string accent(const Verschil& v) const {
        static constexpr std::u32string_view kTrema = U"äëïöüÿÄËÏÖÜŸ";
        static constexpr std::u32string_view kNaarRechts = U"áéíóúýÁÉÍÓÚÝ";
        static constexpr std::u32string_view kNaarLinks = U"àèìòùÀÈÌÒÙ";
        static constexpr std::u32string_view kDakje = U"âêîôûÂÊÎÔÛ";
        static constexpr std::u32string_view kAnders = U"ãõñçåÃÕÑÇÅ";
        const char32_t c = z_[v.zinPlek];
        const std::string woord = toon(woordRond(v.zinPlek));
        const std::string letter = naarUtf8(std::u32string(1, c));
        const auto bij = [&](std::u32string_view tekens) { return tekens.find(c) != std::u32string_view::npos; };
        using T = woorden::Teken;
        const T soort = bij(kTrema)        ? T::Trema
                        : bij(kNaarRechts) ? T::StreepjeNaarRechts
                        : bij(kNaarLinks)  ? T::StreepjeNaarLinks
                        : bij(kDakje)      ? T::Dakje
                        : bij(kAnders)     ? T::Ander
                                           : T::Geen;
        return woorden::letterMetTeken(woord, letter, soort);
    }
};

int rang(VerschilSoort soort) {
    switch (soort) {
    case VerschilSoort::AndereZin:
    case VerschilSoort::LeestekenOntbreekt:
    case VerschilSoort::AnderLeesteken:
    case VerschilSoort::DodeToets:
        return 0;
    case VerschilSoort::LeestekenTeVeel:
        return 1;
    case VerschilSoort::HoofdletterOntbreekt:
    case VerschilSoort::KleineLetter:
        return 2;
    case VerschilSoort::Trema:
    case VerschilSoort::Accent:
        return 3;
    case VerschilSoort::SpatieOntbreekt:
    case VerschilSoort::SpatieTeVeel:
    case VerschilSoort::DubbeleSpatie:
    case VerschilSoort::SpatieVoorLeesteken:
        return 4;
    default:
        return 5;
    }
}

}  // namespace

std::optional<std::size_t> belangrijksteVerschil(const Vergelijking& vergelijking) {
    const auto& vs = vergelijking.verschillen;
    if (vs.empty()) return std::nullopt;
    std::size_t beste = 0;
    for (std::size_t k = 1; k < vs.size(); ++k) {
        if (rang(vs[k].soort) < rang(vs[beste].soort)) beste = k;
    }
    return beste;
}

std::vector<std::string> uitlegVoor(const Vergelijking& vergelijking, const Verschil& verschil) {
    return Uitlegger(vergelijking).voor(verschil);
}

// Two marks typed in the wrong order ("klaar"." for "klaar."): one mark is missing where the other
// stands in the sentence, and typed just after it. The line names the order; nothing when there is
// no such pair.
static std::optional<std::pair<std::size_t, std::string>> volgorde(const Vergelijking& v) {
    const std::u32string z = naarTekens(v.zin);
    const auto& vs = v.verschillen;
    for (std::size_t k = 0; k + 1 < vs.size(); ++k) {
        const Verschil& a = vs[k];
        const Verschil& b = vs[k + 1];
        const bool teVeelDanMist = a.soort == VerschilSoort::LeestekenTeVeel &&
                                   b.soort == VerschilSoort::LeestekenOntbreekt && a.antwoordTekens == b.zinTekens &&
                                   b.zinPlek == a.zinPlek + 1 && a.zinPlek < z.size() && isTeken(z[a.zinPlek]);
        const bool mistDanTeVeel = a.soort == VerschilSoort::LeestekenOntbreekt &&
                                   b.soort == VerschilSoort::LeestekenTeVeel && a.zinTekens == b.antwoordTekens &&
                                   a.antwoordLengte == 0 && b.zinPlek == a.zinPlek + 2 && isTeken(z[a.zinPlek + 1]);
        if (!teVeelDanMist && !mistDanTeVeel) continue;
        // Either way the sentence has the two marks at a.zinPlek and the place after it.
        return std::pair{k, woorden::eerstDan(hetTeken(z[a.zinPlek]), hetTeken(z[a.zinPlek + 1]))};
    }
    return std::nullopt;
}

std::vector<std::string> uitleg(const Vergelijking& vergelijking) {
    const auto k = belangrijksteVerschil(vergelijking);
    if (!k) return {};
    std::vector<std::string> regels;
    std::size_t overig = vergelijking.verschillen.size() - 1;
    const auto omgedraaid = volgorde(vergelijking);
    if (omgedraaid && (*k == omgedraaid->first || *k == omgedraaid->first + 1)) {
        regels.push_back(omgedraaid->second);
        --overig;  // the pair is one slip
    } else {
        regels = uitlegVoor(vergelijking, vergelijking.verschillen[*k]);
    }
    if (overig > 0) regels.push_back(woorden::andereVerschillen(overig));
    return regels;
}

}  // namespace tuinzin
