#include "core/Zinregel.h"

#include "core/Vergelijking.h"  // naarTekens
#include "core/Zinnen.h"        // kMaxZinLengte

#include <algorithm>
#include <utility>

namespace tuinzin {
namespace {

bool bevatEenVan(const std::u32string& tekens, std::u32string_view welke) {
    return std::any_of(tekens.begin(), tekens.end(),
                       [&](char32_t c) { return welke.find(c) != std::u32string_view::npos; });
}

// The colon that opens what someone says (`: "`) belongs to the direct speech, not to the colon's rule.
bool heeftDubbelePunt(const std::u32string& t) {
    for (std::size_t i = t.find(U':'); i != std::u32string::npos; i = t.find(U':', i + 1)) {
        if (t.compare(i, 3, U": \"") != 0) return true;
    }
    return false;
}

// The marks a child sees at a glance, each with the rule that names it. The apostrophe is left out:
// the note may name it as `apostrof` or as `bezit-s` ("Thomas'"), which only a reader can tell.
struct ZichtbaarTeken {
    Regel regel;
    bool (*in)(const std::u32string&);
};

constexpr ZichtbaarTeken kZichtbaar[] = {
    {Regel::Vraagteken, [](const std::u32string& t) { return bevatEenVan(t, U"?"); }},
    {Regel::Uitroepteken, [](const std::u32string& t) { return bevatEenVan(t, U"!"); }},
    {Regel::DirecteRede, [](const std::u32string& t) { return bevatEenVan(t, U"\""); }},
    {Regel::Puntkomma, [](const std::u32string& t) { return bevatEenVan(t, U";"); }},
    {Regel::DubbelePunt, heeftDubbelePunt},
    {Regel::Trema, [](const std::u32string& t) { return bevatEenVan(t, U"ëïüöäËÏ"); }},
    {Regel::Accent, [](const std::u32string& t) { return bevatEenVan(t, U"éèáóúâêîôûçÉà"); }},
};

}  // namespace

std::vector<Zinbevinding> controleerZinregel(std::string_view zin, std::string_view notitie) {
    std::vector<Zinbevinding> fouten;
    const auto voeg = [&](Zinfout soort, std::string wat = {}) { fouten.push_back({soort, std::move(wat)}); };
    const std::u32string t = naarTekens(zin);
    if (t.empty()) {
        voeg(Zinfout::Leeg);
        return fouten;
    }
    if (t.size() > static_cast<std::size_t>(kMaxZinLengte)) voeg(Zinfout::TeLang);
    if (t.front() == U' ' || t.back() == U' ') voeg(Zinfout::SpatieAanRand);
    if (t.find(U"  ") != std::u32string::npos) voeg(Zinfout::DubbeleSpatie);
    std::u32string_view einde(t);
    while (einde.size() > 1 && einde.back() == U' ') einde.remove_suffix(1);  // said above already
    if (einde.size() > 1 && einde.back() == U'"') einde.remove_suffix(1);
    if (einde.back() != U'.' && einde.back() != U'?' && einde.back() != U'!') voeg(Zinfout::GeenSlotteken);
    if (std::count(t.begin(), t.end(), U'"') % 2 != 0) voeg(Zinfout::OnevenAanhalingstekens);

    for (const std::string_view tag : onbekendeTags(notitie)) voeg(Zinfout::OnbekendeTag, std::string(tag));
    const std::vector<Regel> regels = leesRegels(notitie);
    for (const ZichtbaarTeken& teken : kZichtbaar) {
        const bool genoteerd = std::find(regels.begin(), regels.end(), teken.regel) != regels.end();
        const bool zichtbaar = teken.in(t);
        if (zichtbaar && !genoteerd) voeg(Zinfout::TekenNietGenoteerd, std::string(regelInfo(teken.regel).tag));
        if (!zichtbaar && genoteerd) voeg(Zinfout::TagZonderTeken, std::string(regelInfo(teken.regel).tag));
    }
    return fouten;
}

}  // namespace tuinzin
