#include "core/Logboek.h"

namespace tuinzin {
namespace {
Logschrijver& schrijver() {
    static Logschrijver s;
    return s;
}
}  // namespace

void zetLogschrijver(Logschrijver nieuw) { schrijver() = std::move(nieuw); }

void logboek(Logonderwerp onderwerp, std::string_view tekst) {
    if (schrijver()) schrijver()(onderwerp, tekst);
}

}  // namespace tuinzin
