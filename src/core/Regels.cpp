#include "core/Regels.h"

#include <algorithm>
#include <array>

namespace tuinzin {
namespace {

constexpr std::array<RegelInfo, 24> kRegels = {{
    {Regel::HoofdletterBegin, "hoofdletter-begin", "de hoofdletter aan het begin"},
    {Regel::HoofdletterNaam, "hoofdletter-naam", "de hoofdletter bij een naam"},
    {Regel::Punt, "punt", "de punt aan het eind"},
    {Regel::Vraagteken, "vraagteken", "het vraagteken"},
    {Regel::Uitroepteken, "uitroepteken", "het uitroepteken"},
    {Regel::KommaOpsomming, "komma-opsomming", "de komma in een opsomming"},
    {Regel::KommaAanspreken, "komma-aanspreken", "de komma als je iemand aanspreekt"},
    {Regel::KommaTussenwerpsel, "komma-tussenwerpsel", "de komma na een woord als 'hoera' of 'nee'"},
    {Regel::KommaBijzin, "komma-bijzin", "de komma bij een bijzin"},
    {Regel::KommaVoegwoord, "komma-voegwoord", "de komma voor een woord als 'maar', 'want' of 'dus'"},
    {Regel::KommaTussenzin, "komma-tussenzin", "de komma's om een tussenzin"},
    {Regel::KommaBijstelling, "komma-bijstelling", "de komma's bij extra uitleg"},
    {Regel::KommaBijvoeglijk, "komma-bijvoeglijk", "de komma tussen twee woorden die zeggen hoe iets is"},
    {Regel::DubbelePunt, "dubbele-punt", "de dubbele punt"},
    {Regel::DirecteRede, "directe-rede", "de aanhalingstekens als iemand praat"},
    {Regel::Puntkomma, "puntkomma", "de puntkomma"},
    {Regel::Apostrof, "apostrof", "de apostrof"},
    {Regel::BezitS, "bezit-s", "de s zonder apostrof (Daans fiets)"},
    {Regel::Trema, "trema", "het trema (ë, ï)"},
    {Regel::Accent, "accent", "het accent (é)"},
    {Regel::Koppelteken, "koppelteken", "het koppelteken (zee-egel)"},
    {Regel::Weglatingsstreepje, "weglatingsstreepje", "het streepje als je een stukje weglaat (in- en uitstappen)"},
    {Regel::Afkorting, "afkorting", "de punt bij een afkorting"},
    {Regel::Getal, "getal", "getallen, tijden en datums"},
}};

constexpr bool inVolgorde() {
    for (std::size_t i = 0; i < kRegels.size(); ++i) {
        if (kRegels[i].regel != static_cast<Regel>(i)) return false;
    }
    return true;
}
static_assert(inVolgorde(), "the table follows the order of the enum");

std::string_view zonderBlanco(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) {
        s.remove_suffix(1);
    }
    return s;
}

// Calls `doe` with every non-empty tag of the note.
template <typename F>
void elkeTag(std::string_view notitie, F doe) {
    while (!notitie.empty()) {
        const auto einde = notitie.find(';');
        const auto tag = zonderBlanco(notitie.substr(0, einde));
        if (!tag.empty()) doe(tag);
        if (einde == std::string_view::npos) break;
        notitie.remove_prefix(einde + 1);
    }
}

}  // namespace

std::span<const RegelInfo> alleRegels() { return kRegels; }

const RegelInfo& regelInfo(Regel regel) { return kRegels.at(static_cast<std::size_t>(regel)); }

std::optional<Regel> regelVoorTag(std::string_view tag) {
    const auto it = std::find_if(kRegels.begin(), kRegels.end(), [&](const RegelInfo& r) { return r.tag == tag; });
    if (it == kRegels.end()) return std::nullopt;
    return it->regel;
}

std::vector<Regel> leesRegels(std::string_view notitie) {
    std::vector<Regel> regels;
    elkeTag(notitie, [&](std::string_view tag) {
        const auto regel = regelVoorTag(tag);
        if (regel && std::find(regels.begin(), regels.end(), *regel) == regels.end()) regels.push_back(*regel);
    });
    return regels;
}

std::vector<std::string_view> onbekendeTags(std::string_view notitie) {
    std::vector<std::string_view> onbekend;
    elkeTag(notitie, [&](std::string_view tag) {
        if (!regelVoorTag(tag)) onbekend.push_back(tag);
    });
    return onbekend;
}

}  // namespace tuinzin
