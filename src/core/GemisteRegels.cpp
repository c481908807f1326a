#include "core/GemisteRegels.h"

#include "core/Uitlijning.h"

#include <algorithm>
#include <array>

namespace tuinzin {

using uitlijning::isSpatie;
using uitlijning::isWoordteken;
using uitlijning::klein;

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
