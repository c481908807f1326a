#include "core/Samenvatting.h"

#include "core/Teksten.h"
#include "core/Zekerheid.h"

#include <algorithm>
#include <map>

namespace tuinzin {
namespace {

struct Telling {
    int geoefend = 0;
    int gemist = 0;
    double aandeelGoed() const { return geoefend == 0 ? 0.0 : static_cast<double>(geoefend - gemist) / geoefend; }
};

bool bevat(std::span<const Regel> regels, Regel r) {
    return std::find(regels.begin(), regels.end(), r) != regels.end();
}

// The rules of one exercise: the start capital, its own rules and any it missed, each once; none
// when the answer said nothing about them (an empty answer, a different sentence).
std::vector<Regel> regelsVan(const OefeningUitslag& oefening) {
    if (oefening.regels.empty() && oefening.gemist.empty()) return {};
    std::vector<Regel> regels{Regel::HoofdletterBegin};
    for (const auto& lijst : {oefening.regels, oefening.gemist}) {
        for (const Regel r : lijst) {
            if (!bevat(regels, r)) regels.push_back(r);
        }
    }
    return regels;
}

// The sentence that shows the rule best: of those the child got wrong for it, the one with the fewest
// other misses, preferably not shown already; the first of equals.
const OefeningUitslag* voorbeeld(std::span<const OefeningUitslag> reeks, Regel r,
                                 const std::vector<const OefeningUitslag*>& getoond) {
    const OefeningUitslag* beste = nullptr;
    auto score = [&](const OefeningUitslag* o) {
        const bool al = std::find(getoond.begin(), getoond.end(), o) != getoond.end();
        return std::pair{al, o->gemist.size()};
    };
    for (const auto& oefening : reeks) {
        if (!bevat(oefening.gemist, r)) continue;
        if (!beste || score(&oefening) < score(beste)) beste = &oefening;
    }
    return beste;
}

// The summary as text, in the words of core/Teksten.
std::string alsTekst(const Samenvatting& s) {
    std::string tekst;
    auto regel = [&](std::string_view r) {
        tekst += r;
        tekst += teksten::kRegelEinde;
    };
    if (s.aantal == 0) return std::string(teksten::kGeenZinnenGemaakt);
    regel(teksten::samenvattingOpening(s.goed, s.aantal));
    if (!s.gingGoed.empty()) {
        regel("");
        regel(teksten::kDitGingGoed);
        for (const Regel r : s.gingGoed) regel(std::string(teksten::kOpsommingsteken) + std::string(regelInfo(r).naam));
    }
    for (const LetOpRegel& l : s.letOp) {
        regel("");
        regel(teksten::letOpTekst(regelInfo(l.regel).naam));
        if (!l.voorbeeld.empty()) {
            regel(teksten::kZoMoetHet);
            regel(std::string(teksten::kVoorbeeldInspringing) + l.voorbeeld);
        }
    }
    regel("");
    tekst += s.goed == s.aantal ? teksten::kGaZoDoor : teksten::kOefenNogEens;
    return tekst;
}

}  // namespace

Samenvatting maakSamenvatting(std::span<const OefeningUitslag> reeks) {
    Samenvatting s;
    s.titel = teksten::kSamenvattingTitel;
    s.aantal = static_cast<int>(reeks.size());

    std::map<Regel, Telling> tellingen;
    for (const auto& oefening : reeks) {
        for (const Regel r : regelsVan(oefening)) {
            Telling& t = tellingen[r];
            ++t.geoefend;
            if (bevat(oefening.gemist, r)) ++t.gemist;
        }
        // The same verdict as the box: a rule may have gone right in a wrong answer.
        if (oefening.goed) ++s.goed;
    }

    // At most two rules to look out for: the ones missed most often, then the ones least often right.
    std::vector<Regel> letOp;
    for (const auto& [r, t] : tellingen) {
        if (t.gemist > 0) letOp.push_back(r);
    }
    std::stable_sort(letOp.begin(), letOp.end(), [&](Regel a, Regel b) {
        const Telling& ta = tellingen[a];
        const Telling& tb = tellingen[b];
        if (ta.gemist != tb.gemist) return ta.gemist > tb.gemist;
        return ta.aandeelGoed() < tb.aandeelGoed();
    });
    if (letOp.size() > static_cast<std::size_t>(kMaxLetOp)) letOp.resize(kMaxLetOp);

    // What went well: the rules the series shows mastered (the one rule of core/Zekerheid), the ones
    // never missed first, then the ones practised most.
    for (const auto& [r, t] : tellingen) {
        if (zekerheidsniveau(t.geoefend - t.gemist, t.geoefend) == Zekerheidsniveau::Goed && !bevat(letOp, r)) {
            s.gingGoed.push_back(r);
        }
    }
    std::stable_sort(s.gingGoed.begin(), s.gingGoed.end(), [&](Regel a, Regel b) {
        const Telling& ta = tellingen[a];
        const Telling& tb = tellingen[b];
        if ((ta.gemist == 0) != (tb.gemist == 0)) return ta.gemist == 0;
        return ta.geoefend > tb.geoefend;
    });
    if (s.gingGoed.size() > static_cast<std::size_t>(kMaxGoed)) s.gingGoed.resize(kMaxGoed);

    std::vector<const OefeningUitslag*> getoond;
    for (const Regel r : letOp) {
        LetOpRegel l{r, {}};
        if (const OefeningUitslag* o = voorbeeld(reeks, r, getoond)) {
            getoond.push_back(o);
            l.voorbeeld = o->zin;
        }
        s.letOp.push_back(std::move(l));
    }
    s.tekst = alsTekst(s);
    return s;
}

}  // namespace tuinzin
