#include "core/GemisteRegels.h"

#include "core/Uitlijning.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

namespace tuinzin {

using tekenklasse::isSpatie;
using tekenklasse::isWoordteken;
using tekenklasse::klein;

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
        default:  // blanks, spelling, whole words and a different sentence: no punctuation rule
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
            komma(p, extra);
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

    // The word from position p on (after blanks), in small letters; a hyphen or an apostrophe between
    // letters belongs to it ("mens-erger-je-niet", "kiwi's"). p ends after it.
    std::u32string woordVanaf(std::size_t& p) const {
        while (p < z_.size() && isSpatie(z_[p])) ++p;
        std::u32string w;
        while (p < z_.size()) {
            if (isWoordteken(z_[p])) {
                w += klein(z_[p++]);
            } else if (!w.empty() && p + 1 < z_.size() && isWoordteken(z_[p + 1]) &&
                       (z_[p] == '-' || leestekenVan(z_[p]) == Leesteken::Apostrof)) {
                w += z_[p++];
            } else {
                break;
            }
        }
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

    // The comma rules the sentence practises, in the order of the Regel enum.
    std::vector<Regel> kommaKandidaten() const {
        std::vector<Regel> k;
        for (const Regel r : kKommaRegels) {
            if (heeft(r)) k.push_back(r);
        }
        return k;
    }

    static bool isEen(const std::u32string& w, std::initializer_list<std::u32string_view> woorden) {
        return std::find(woorden.begin(), woorden.end(), w) != woorden.end();
    }
    static bool isVoegwoord(const std::u32string& w) { return isEen(w, {U"maar", U"want", U"dus", U"en", U"of"}); }
    // Words that open a subordinate clause (not the relative pronouns).
    static bool isOnderschikkend(const std::u32string& w) {
        return isEen(w, {U"als", U"toen", U"omdat", U"zodra", U"terwijl", U"nadat", U"voordat", U"hoewel", U"wanneer",
                         U"doordat", U"zodat", U"sinds", U"totdat", U"tot", U"zolang", U"ofschoon"});
    }
    static bool isBetrekkelijk(const std::u32string& w) {
        return isEen(w, {U"die", U"dat", U"waar", U"wie", U"wat", U"waarom", U"waardoor", U"waarmee", U"waarin",
                         U"waarop", U"waarvan", U"waaruit", U"welke"});
    }
    // Words that say plainly that extra explanation follows.
    static bool opentBijstelling(const std::u32string& w) {
        return isEen(w, {U"zoals", U"bijv", U"bijvoorbeeld", U"namelijk"});
    }
    static bool isLidwoord(const std::u32string& w) {
        return isEen(w, {U"een", U"de", U"het", U"mijn", U"jouw", U"zijn", U"haar", U"onze", U"ons", U"hun", U"jullie",
                         U"die", U"dat", U"deze", U"dit"});
    }

    // Whether a quote stands next to the comma at p (a blank between allowed): the comma belongs to
    // what someone says.
    bool bijAanhaling(std::size_t p) const {
        const auto aanhaling = [&](std::size_t i) {
            return i < z_.size() && leestekenVan(z_[i]) == Leesteken::Aanhalingsteken;
        };
        return (p > 0 && aanhaling(p - 1)) || aanhaling(p + 1) ||
               (p + 2 < z_.size() && isSpatie(z_[p + 1]) && aanhaling(p + 2));
    }

    // Where the clause before the comma at p starts: after the previous comma, colon, semicolon or
    // opening quote, or at the start of the sentence.
    std::size_t stukBegin(std::size_t p) const {
        while (p > 0) {
            const Leesteken l = leestekenVan(z_[p - 1]);
            if (l == Leesteken::Komma || l == Leesteken::DubbelePunt || l == Leesteken::Puntkomma ||
                l == Leesteken::Aanhalingsteken) {
                break;
            }
            --p;
        }
        return p;
    }

    // The words of [van, tot), in small letters.
    std::vector<std::u32string> woordenIn(std::size_t van, std::size_t tot) const {
        std::vector<std::u32string> woorden;
        std::size_t p = van;
        while (p < tot) {
            while (p < tot && !isWoordteken(z_[p])) ++p;
            if (p >= tot) break;
            woorden.push_back(woordVanaf(p));
        }
        return woorden;
    }

    enum class Rol { Gewoon, Opent, Sluit };

    // The rule of the comma at p among the candidates k (at least two), by its place: before
    // maar/want/dus/en/of; before or after a subordinate clause; around an inserted clause or an
    // apposition (`open`: the rule of one that was opened and not yet closed); in a list; after a
    // first-word interjection or a name; between two describing words.
    std::pair<Regel, Rol> kiesKomma(std::size_t p, const std::vector<Regel>& k, std::optional<Regel> open,
                                    const std::vector<Regel>& gekozen) const {
        const auto heeftK = [&](Regel r) { return std::find(k.begin(), k.end(), r) != k.end(); };
        std::size_t q = p + 1;
        const std::u32string volgend = woordVanaf(q);
        const std::size_t begin = stukBegin(p);
        const std::vector<std::u32string> ervoor = woordenIn(begin, p);
        const bool laterKomma = std::find(z_.begin() + static_cast<std::ptrdiff_t>(p) + 1, z_.end(), U',') != z_.end();

        if (isVoegwoord(volgend) && heeftK(Regel::KommaVoegwoord)) return {Regel::KommaVoegwoord, Rol::Gewoon};
        if (isOnderschikkend(volgend) || isBetrekkelijk(volgend)) {
            if (isBetrekkelijk(volgend) && heeftK(Regel::KommaTussenzin) && laterKomma)
                return {Regel::KommaTussenzin, Rol::Opent};
            if (heeftK(Regel::KommaBijzin)) return {Regel::KommaBijzin, Rol::Gewoon};
            if (heeftK(Regel::KommaTussenzin)) return {Regel::KommaTussenzin, Rol::Opent};
        }
        if (opentBijstelling(volgend) && heeftK(Regel::KommaBijstelling)) return {Regel::KommaBijstelling, Rol::Opent};
        // After a subordinate clause at the start of the sentence (or after "maar", "en", ...).
        if (heeftK(Regel::KommaBijzin) && !ervoor.empty()) {
            const std::size_t eerste = ervoor.size() > 1 && isVoegwoord(ervoor[0]) ? 1 : 0;
            if (isOnderschikkend(ervoor[eerste])) return {Regel::KommaBijzin, Rol::Gewoon};
        }
        if (heeftK(Regel::KommaOpsomming) && inOpsomming(p + 1)) return {Regel::KommaOpsomming, Rol::Gewoon};
        if (open) return {*open, Rol::Sluit};
        if (begin == 0 && ervoor.size() == 1) {
            if (heeftK(Regel::KommaTussenwerpsel)) return {Regel::KommaTussenwerpsel, Rol::Gewoon};
            if (heeftK(Regel::KommaAanspreken)) return {Regel::KommaAanspreken, Rol::Gewoon};
        }
        if (heeftK(Regel::KommaAanspreken)) {
            // A name spoken to between commas or at the end: "Nee, Sanne, ..." or "..., Sanne?"
            std::size_t n = p + 1;
            while (n < z_.size() && isSpatie(z_[n])) ++n;
            std::size_t e = n;
            while (e < z_.size() && isWoordteken(z_[e])) ++e;
            const bool naamNa = n < z_.size() && tekenklasse::isHoofdletter(z_[n]) && e < z_.size() &&
                                (z_[e] == ',' || z_[e] == '?' || z_[e] == '!' || z_[e] == '.');
            const bool naamVoor = ervoor.size() == 1 && begin > 0 && p > begin &&
                                  tekenklasse::isHoofdletter(z_[begin + (isSpatie(z_[begin]) ? 1 : 0)]);
            if (naamNa || naamVoor) return {Regel::KommaAanspreken, Rol::Gewoon};
        }
        if (heeftK(Regel::KommaBijstelling) && isLidwoord(volgend)) return {Regel::KommaBijstelling, Rol::Opent};
        if (heeftK(Regel::KommaBijvoeglijk) && ervoor.size() >= 2 && isLidwoord(ervoor[ervoor.size() - 2]))
            return {Regel::KommaBijvoeglijk, Rol::Gewoon};
        // Otherwise a rule that no comma before it took, or the first.
        for (const Regel r : k) {
            if (std::find(gekozen.begin(), gekozen.end(), r) == gekozen.end()) return {r, Rol::Gewoon};
        }
        return {k.front(), Rol::Gewoon};
    }

    // Every comma of the sentence with the one rule it belongs to (nothing: no rule of the sentence).
    const std::vector<std::pair<std::size_t, std::optional<Regel>>>& kommas() {
        if (kommasBekeken_) return kommas_;
        kommasBekeken_ = true;
        const std::vector<Regel> k = kommaKandidaten();
        std::optional<Regel> open;
        std::vector<Regel> gekozen;
        for (std::size_t p = 0; p < z_.size(); ++p) {
            if (z_[p] != ',' || cijferOmheen(p, false)) continue;
            if (bijAanhaling(p) && heeft(Regel::DirecteRede)) {
                kommas_.emplace_back(p, Regel::DirecteRede);
                continue;
            }
            if (k.empty()) {
                kommas_.emplace_back(p, std::nullopt);
                continue;
            }
            Regel r = k.front();
            Rol rol = Rol::Gewoon;
            if (k.size() > 1) std::tie(r, rol) = kiesKomma(p, k, open, gekozen);
            // An opened clause or apposition closes at the next comma that is no list comma in it.
            if (rol == Rol::Opent) {
                open = r;
            } else if (open && r != Regel::KommaOpsomming) {
                open.reset();
            }
            gekozen.push_back(r);
            kommas_.emplace_back(p, r);
        }
        return kommas_;
    }

    // A missing or different comma at sentence position p counts for its one rule. An extra comma
    // before sentence position p counts for the rule its place points to, when that is clear.
    void komma(std::size_t p, bool extra) {
        if (!extra) {
            for (const auto& [plek, regel] : kommas()) {
                if (plek == p && regel) voeg(*regel);
            }
            return;
        }
        const std::vector<Regel> k = kommaKandidaten();
        if (k.size() == 1) {
            voeg(k.front());
            return;
        }
        std::size_t q = p;
        const std::u32string volgend = woordVanaf(q);
        const auto heeftK = [&](Regel r) { return std::find(k.begin(), k.end(), r) != k.end(); };
        if (isVoegwoord(volgend) && heeftK(Regel::KommaVoegwoord)) {
            voeg(Regel::KommaVoegwoord);
        } else if (heeftK(Regel::KommaOpsomming) && inOpsomming(p)) {
            voeg(Regel::KommaOpsomming);
        }
    }

    std::vector<std::pair<std::size_t, std::optional<Regel>>> kommas_;
    bool kommasBekeken_ = false;
};

}  // namespace

std::vector<Regel> gemisteRegels(const Vergelijking& vergelijking, std::span<const Regel> regelsVanDeZin) {
    const std::u32string z = naarTekens(vergelijking.zin);
    RegelZoeker zoeker(z, regelsVanDeZin);
    for (const Verschil& v : vergelijking.verschillen) zoeker.voorVerschil(v);
    return zoeker.uitkomst();
}

OefeningUitslag uitslagVan(const Vergelijking& vergelijking, std::span<const Regel> regelsVanDeZin, bool goed) {
    OefeningUitslag uitslag{vergelijking.zin, {}, {}, goed};
    if (!goed && vergelijking.andereZin()) return uitslag;
    uitslag.regels.assign(regelsVanDeZin.begin(), regelsVanDeZin.end());
    if (!goed) uitslag.gemist = gemisteRegels(vergelijking, regelsVanDeZin);
    return uitslag;
}

}  // namespace tuinzin
