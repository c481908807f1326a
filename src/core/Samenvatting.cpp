#include "core/Samenvatting.h"

#include "core/Teksten.h"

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

// The rules of one exercise: the start capital, its own rules and any it missed, each once.
std::vector<Regel> regelsVan(const OefeningUitslag& oefening) {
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

}  // namespace

Samenvatting maakSamenvatting(std::span<const OefeningUitslag> reeks) {
    constexpr std::string_view kEinde = teksten::kRegelEinde;
    Samenvatting s{"Zo ging het", {}};
    const int aantal = static_cast<int>(reeks.size());
    if (aantal == 0) {
        s.tekst = "Je hebt deze keer geen zinnen gemaakt.";
        return s;
    }

    std::map<Regel, Telling> tellingen;
    int goedeZinnen = 0;
    for (const auto& oefening : reeks) {
        for (const Regel r : regelsVan(oefening)) {
            Telling& t = tellingen[r];
            ++t.geoefend;
            if (bevat(oefening.gemist, r)) ++t.gemist;
        }
        if (oefening.gemist.empty()) ++goedeZinnen;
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

    // What went well: all or most right, the ones never missed first, then the ones practised most.
    std::vector<Regel> goed;
    for (const auto& [r, t] : tellingen) {
        if (t.aandeelGoed() >= kGoedAandeel && !bevat(letOp, r)) goed.push_back(r);
    }
    std::stable_sort(goed.begin(), goed.end(), [&](Regel a, Regel b) {
        const Telling& ta = tellingen[a];
        const Telling& tb = tellingen[b];
        if ((ta.gemist == 0) != (tb.gemist == 0)) return ta.gemist == 0;
        return ta.geoefend > tb.geoefend;
    });
    if (goed.size() > static_cast<std::size_t>(kMaxGoed)) goed.resize(kMaxGoed);

    std::string& tekst = s.tekst;
    auto regel = [&](std::string_view r) {
        tekst += r;
        tekst += kEinde;
    };
    if (goedeZinnen == aantal) {
        regel(aantal == 1 ? "Super! Je zin was helemaal goed." : "Super! Alle zinnen waren helemaal goed.");
    } else if (goedeZinnen == 0) {
        regel("Je hebt flink geoefend!");
    } else {
        regel(std::string(2 * goedeZinnen >= aantal ? "Goed gewerkt!" : "Je hebt flink geoefend!") + " Je had " +
              std::to_string(goedeZinnen) + " van de " + std::to_string(aantal) + " zinnen goed.");
    }
    if (!goed.empty()) {
        regel("");
        regel("Dit ging goed:");
        for (const Regel r : goed) regel("\u2022 " + std::string(regelInfo(r).naam));
    }
    std::vector<const OefeningUitslag*> getoond;
    for (const Regel r : letOp) {
        regel("");
        regel("Let nog even op " + std::string(regelInfo(r).naam) + ".");
        if (const OefeningUitslag* o = voorbeeld(reeks, r, getoond)) {
            getoond.push_back(o);
            regel("Zo moet het:");
            regel("   " + o->zin);
        }
    }
    regel("");
    tekst += goedeZinnen == aantal ? "Ga zo door!" : "Oefen nog een keer, dan lukt het vast!";
    return s;
}

}  // namespace tuinzin
