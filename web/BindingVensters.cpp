// The browser edition's other windows: the intro, the help scroller, the agreement page and the
// closing window. Their texts join the text table (`teksten()`); the help text, the scroller's
// colours and the agreement come from the core and the files built into the module.

#include "core/Bestand.h"
#include "core/Helprol.h"
#include "core/Teksten.h"
#include "core/Uitgave.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

using emscripten::val;

namespace tuinzin {

// Called by the text table of web/Binding.cpp.
void vensterTeksten(val& t) {
    const auto zet = [&t](const char* naam, std::string_view tekst) { t.set(naam, std::string(tekst)); };
    zet("kIntroNaam", teksten::kIntroNaam);
    zet("kVersie", teksten::versieTekst());
    zet("kIntroRegel", teksten::kIntroRegel);
    zet("kIntroUitlegBrowser", teksten::kIntroUitlegBrowser);
    zet("kIntroDank", teksten::kIntroDank);
    zet("kNaamVraagBrowser", teksten::kNaamVraagBrowser);
    zet("kHelpTip", teksten::kHelpTip);
    zet("kHelpVensterTitel", teksten::kHelpVensterTitel);
    zet("kInfoTip", teksten::kInfoTip);
    zet("kGebruikVensterTitel", teksten::kGebruikVensterTitel);
    zet("kEmailLabel", teksten::kEmailLabel);
    zet("kWebsiteLabel", teksten::kWebsiteLabel);
    zet("kGebruikKop", teksten::kGebruikKop);
    zet("kKnopAkkoord", teksten::kKnopAkkoord);
    zet("kMailAdres", uitgave::kMailAdres);
    zet("kWebsite", uitgave::kWebsite);
    zet("kMailLink", teksten::mailLink(uitgave::kMailAdres));
    zet("kEindeVensterTitel", teksten::kEindeVensterTitel);
    zet("kBedankt", teksten::kBedankt);
    const auto regels = teksten::afscheidRegels();
    for (std::size_t i = 0; i < regels.size(); ++i) t.set("kAfscheid" + std::to_string(i + 1), regels[i]);
    zet("kAfgesloten", teksten::kAfgesloten);
    zet("kKnopOpnieuwBeginnen", teksten::kKnopOpnieuwBeginnen);
}

namespace {

constexpr const char* kHelpBestand = "/tuinzin/Data/Help.txt";
constexpr const char* kOvereenkomstBestand = "/tuinzin/tekst/overeenkomst.txt";

// The lines of the help text; one line that says so when it cannot be read.
val helpRegels() {
    val uit = val::array();
    const auto bestand = leesBestandUitkomst(kHelpBestand, helprol::kMaxBytes);
    if (bestand.soort != Leesuitkomst::Soort::Gelezen && bestand.soort != Leesuitkomst::Soort::TeGroot) {
        uit.call<void>("push", std::string(teksten::kHelpNietGevonden));
        return uit;
    }
    for (const std::string& regel : helprol::helpRegels(bestand.inhoud)) uit.call<void>("push", regel);
    return uit;
}

std::string css(const helprol::Rgb& k) {
    return "rgb(" + std::to_string(k.rood) + "," + std::to_string(k.groen) + "," + std::to_string(k.blauw) + ")";
}

// The scroller: its sizes, and per pixel row of the picture the gradient's colour and the colour of
// a line whose top lies in that row (rows above the picture take the first row's).
val helprolObject() {
    val uit = val::object();
    uit.set("breedte", helprol::kBreedte);
    uit.set("hoogte", helprol::kHoogte);
    uit.set("regelAfstand", helprol::kRegelAfstand);
    uit.set("letterGrootte", helprol::kLetterGrootte);
    uit.set("interval", helprol::kInterval);
    const auto blauw = helprol::verloopBlauw(helprol::kHoogte, 15);
    val achtergrond = val::array();
    val tekst = val::array();
    for (int y = 0; y < helprol::kHoogte; ++y) {
        const helprol::Rgb rij{0, 0, blauw[static_cast<std::size_t>(y)]};
        achtergrond.call<void>("push", css(rij));
        tekst.call<void>("push", css(helprol::leesbareRegelKleur(y, rij)));
    }
    uit.set("achtergrond", achtergrond);
    uit.set("tekst", tekst);
    return uit;
}

// The top of line `i` (from 1) at scroll offset `verschuiving`, and whether a pass has ended.
int helpRegelBoven(int i, int verschuiving) { return helprol::regelBoven(i, verschuiving); }
bool helpRondeVoorbij(int aantal, int verschuiving) { return helprol::rondeVoorbij(aantal, verschuiving); }

// The usage agreement, as its file holds it (UTF-8); empty when it cannot be read.
std::string overeenkomst() {
    const auto bestand = leesBestandUitkomst(kOvereenkomstBestand, 64 * 1024);
    return bestand.soort == Leesuitkomst::Soort::Gelezen ? bestand.inhoud : std::string();
}

}  // namespace
}  // namespace tuinzin

EMSCRIPTEN_BINDINGS(vensters) {
    using namespace tuinzin;
    emscripten::function("helpRegels", &helpRegels);
    emscripten::function("helprol", &helprolObject);
    emscripten::function("helpRegelBoven", &helpRegelBoven);
    emscripten::function("helpRondeVoorbij", &helpRondeVoorbij);
    emscripten::function("overeenkomst", &overeenkomst);
}
