#include "core/EigenZinnen.h"

#include "core/Bestand.h"
#include "core/Teksten.h"
#include "core/Zinnen.h"
#include "core/Zinregel.h"

#include <algorithm>

namespace tuinzin {
namespace {

// The lines that count: up to the last one that is not empty (an editor often leaves a few blank
// lines at the end, and the draw never reaches them). A line with only a note is not empty.
std::size_t zinRegels(const std::vector<ZinUitkomst>& regels) {
    std::size_t n = regels.size();
    while (n > 0 && regels[n - 1].soort == ZinUitkomst::Soort::LegeRegel && regels[n - 1].notitie.empty()) --n;
    return n;
}

}  // namespace

Zinbestandcontrole controleerZinbestand(std::string_view inhoud) {
    Zinbestandcontrole uit;
    if (inhoud.size() > kMaxZinBestand) {
        uit.fouten.push_back({0, teksten::zinbestandTeGrootTekst()});
        return uit;
    }
    const std::vector<ZinUitkomst> regels = Zinnen::alleRegels(inhoud);
    const std::size_t aantal = zinRegels(regels);
    if (aantal == 0) {
        uit.fouten.push_back({0, std::string(teksten::kZinbestandLeeg)});
        return uit;
    }
    if (aantal > static_cast<std::size_t>(kMaxEigenZinnen)) {
        uit.fouten.push_back({0, teksten::teVeelZinnenTekst(kMaxEigenZinnen)});
        return uit;
    }
    uit.aantalZinnen = static_cast<int>(aantal);
    for (std::size_t i = 0; i < aantal; ++i) {
        const int regel = static_cast<int>(i + 1);
        const ZinUitkomst& r = regels[i];
        switch (r.soort) {
        case ZinUitkomst::Soort::Gelezen:
            for (const Zinbevinding& b : controleerZinregel(r.zin, r.notitie)) {
                uit.fouten.push_back({regel, teksten::zinfoutTekst(b.soort, b.wat)});
            }
            break;
        case ZinUitkomst::Soort::OnleesbareRegel:
            uit.fouten.push_back({regel, std::string(teksten::kOnleesbaarTeken)});
            break;
        case ZinUitkomst::Soort::TeLangeRegel:
            uit.fouten.push_back({regel, teksten::zinfoutTekst(Zinfout::TeLang, {})});
            break;
        default:  // an empty line, or only a note
            uit.fouten.push_back({regel, teksten::zinfoutTekst(Zinfout::Leeg, {})});
            break;
        }
    }
    return uit;
}

std::filesystem::path eigenZinbestand(const std::filesystem::path& map, int niveau) {
    return map / ("zinnen" + std::to_string(std::clamp(niveau, 1, 5)) + ".txt");
}

int aantalEigenZinnen(const std::filesystem::path& map, int niveau) {
    const Leesuitkomst bestand = leesBestandUitkomst(eigenZinbestand(map, niveau), kMaxZinBestand);
    if (!bestand.gelezen()) return 0;
    const std::vector<ZinUitkomst> regels = Zinnen::alleRegels(bestand.inhoud);
    return static_cast<int>(std::min<std::size_t>(zinRegels(regels), kMaxEigenZinnen));
}

Zinbestandcontrole bewaarEigenZinnen(const std::filesystem::path& map, int niveau, std::string_view inhoud) {
    Zinbestandcontrole uit = controleerZinbestand(inhoud);
    if (!uit.goed()) return uit;
    if (schrijfAtomisch(eigenZinbestand(map, niveau), inhoud)) {
        uit.fouten.push_back({0, std::string(teksten::kZinbestandNietBewaard)});
    }
    return uit;
}

void verwijderEigenZinnen(const std::filesystem::path& map, int niveau) {
    std::error_code fout;
    std::filesystem::remove(eigenZinbestand(map, niveau), fout);
}

std::vector<std::string> zinbestandMeldingen(const Zinbestandcontrole& controle, int niveau) {
    const std::string_view lengte = teksten::kLengtes[static_cast<std::size_t>(std::clamp(niveau, 1, 5) - 1)];
    std::vector<std::string> uit;
    if (controle.goed()) {
        uit.push_back(teksten::zinbestandGenomenTekst(controle.aantalZinnen, lengte));
        return uit;
    }
    uit.emplace_back(teksten::kZinbestandNietGenomen);
    const std::size_t getoond = std::min(controle.fouten.size(), kMaxGetoondeFouten);
    for (std::size_t i = 0; i < getoond; ++i) {
        uit.push_back(teksten::regelMeldingTekst(controle.fouten[i].regel, controle.fouten[i].tekst));
    }
    if (controle.fouten.size() > getoond) uit.push_back(teksten::nogMeerFoutenTekst(controle.fouten.size() - getoond));
    return uit;
}

}  // namespace tuinzin
