// The music of the browser edition: the tunes and the options of the music panel, from the core's
// table, so the page holds no second copy of them. The page plays the rendered tunes
// (Muziek/<name>.opus or .mp3, rendered at build time from the MIDI files of the same names).

#include "core/Deuntjes.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

using emscripten::val;

namespace tuinzin {
namespace {

// A tune's name without ".mid": the name of its rendered files.
std::string stam(std::string_view bestand) {
    const auto punt = bestand.rfind('.');
    return std::string(bestand.substr(0, punt));
}

val muziekTabel() {
    val uit = val::object();
    val deuntjes = val::array();
    for (std::string_view bestand : kDeuntjes) deuntjes.call<void>("push", stam(bestand));
    uit.set("deuntjes", deuntjes);  // tune k is deuntjes[k - 1]
    val opties = val::array();
    for (std::size_t k = 0; k < kMuziekOpties.size(); ++k) {
        val optie = val::object();
        optie.set("element", static_cast<int>(k));
        optie.set("opschrift", std::string(kMuziekOpties[k].opschrift));
        optie.set("deuntje", kMuziekOpties[k].deuntje);
        optie.set("rij", kMuziekOpties[k].rij);
        opties.call<void>("push", optie);
    }
    uit.set("opties", opties);
    uit.set("startDeuntje", kStartDeuntje);
    uit.set("beginKeuze", kBeginKeuze);
    uit.set("herhalingen", kKeuzeHerhalingen);
    return uit;
}

}  // namespace
}  // namespace tuinzin

EMSCRIPTEN_BINDINGS(muziek) { emscripten::function("muziek", &tuinzin::muziekTabel); }
