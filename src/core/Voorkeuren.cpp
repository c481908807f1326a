/*
 * Tests a setting's sources in turn and returns at the first that counts.
 */
#include "core/Voorkeuren.h"

namespace tuinzin {

GeldendeVoorkeur kiesVoorkeur(const Voorkeur& voorkeur, int standaard, const std::function<bool(int)>& geldig) {
    // An empty `geldig` accepts any given value; calling it would throw std::bad_function_call.
    const auto bruikbaar = [&](const std::optional<int>& waarde) { return waarde && (!geldig || geldig(*waarde)); };
    if (bruikbaar(voorkeur.voorgezet) && voorkeur.vast) return {*voorkeur.voorgezet, true};
    if (bruikbaar(voorkeur.eigen)) return {*voorkeur.eigen, false};
    if (bruikbaar(voorkeur.voorgezet)) return {*voorkeur.voorgezet, false};
    // `standaard` itself is not checked with `geldig`.
    return {standaard, false};
}

}  // namespace tuinzin
