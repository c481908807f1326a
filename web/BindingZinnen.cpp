// The browser edition's binding for a teacher's own sentences: a chosen file is handed to the core,
// which checks it and keeps it in the results folder (/gegevens/zinnen, in IndexedDB) when it is
// good; the page shows the Dutch lines it gets back and what each length uses now.

#include "core/EigenZinnen.h"
#include "core/Teksten.h"
#include "core/Zinnen.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <string>

using emscripten::val;

namespace tuinzin {
namespace {

// Where the teacher's files lie; the exercise (web/Binding.cpp) draws from the same folder.
constexpr const char* kEigenZinnenMap = "/gegevens/zinnen";

val lijst(const std::vector<std::string>& regels) {
    val uit = val::array();
    for (const std::string& r : regels) uit.call<void>("push", r);
    return uit;
}

// The bytes of a chosen file for a length (1..5): whether it was taken, and the lines to show.
val laadEigenZinnen(int niveau, const std::string& inhoud) {
    const Zinbestandcontrole controle = bewaarEigenZinnen(kEigenZinnenMap, niveau, inhoud);
    val uit = val::object();
    uit.set("goed", controle.goed());
    uit.set("meldingen", lijst(zinbestandMeldingen(controle, niveau)));
    return uit;
}

// The length goes back to the shipped sentences; the line that says so.
std::string terugNaarTuinzin(int niveau) {
    verwijderEigenZinnen(kEigenZinnenMap, niveau);
    return teksten::terugNaarTuinzinTekst(teksten::kLengtes[static_cast<std::size_t>(std::clamp(niveau, 1, 5) - 1)]);
}

// Per length 1..5 what it uses: "25 eigen zinnen" or the shipped sentences, and whether it is the
// teacher's own.
val eigenZinnen() {
    val uit = val::array();
    for (int niveau = 1; niveau <= 5; ++niveau) {
        const int aantal = aantalEigenZinnen(kEigenZinnenMap, niveau);
        val rij = val::object();
        rij.set("eigen", aantal > 0);
        rij.set("tekst", aantal > 0 ? teksten::eigenZinnenStand(aantal) : std::string(teksten::kZinnenVanTuinzin));
        uit.call<void>("push", rij);
    }
    return uit;
}

val zinnenTeksten() {
    val t = val::object();
    t.set("kEigenZinnenKnop", std::string(teksten::kEigenZinnenKnop));
    t.set("kEigenZinnenTitel", std::string(teksten::kEigenZinnenTitel));
    t.set("kEigenZinnenUitleg", std::string(teksten::kEigenZinnenUitleg));
    t.set("kEigenZinnenKies", std::string(teksten::kEigenZinnenKies));
    t.set("kEigenZinnenTerug", std::string(teksten::kEigenZinnenTerug));
    return t;
}

}  // namespace
}  // namespace tuinzin

EMSCRIPTEN_BINDINGS(zinnen) {
    using namespace tuinzin;
    emscripten::function("laadEigenZinnen", &laadEigenZinnen);
    emscripten::function("terugNaarTuinzin", &terugNaarTuinzin);
    emscripten::function("eigenZinnen", &eigenZinnen);
    emscripten::function("zinnenTeksten", &zinnenTeksten);
    emscripten::constant("kMaxZinBestand", static_cast<double>(kMaxZinBestand));
}
