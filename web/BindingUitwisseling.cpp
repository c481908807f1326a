// The teacher's tools in the browser: the overview of every child and rule (the same rows, cells,
// tips and CSV bytes as the desktop window, from the core), and carrying every result to another
// device in one file and reading such a file in (core/Uitwisseling). Files are handed over as bytes
// (Uint8Array): the page downloads them or reads them from a file input; the kept results lie in
// /gegevens, which the page saves to IndexedDB after every call.

#include "core/Overzicht.h"
#include "core/Regels.h"
#include "core/Rekenblad.h"
#include "core/Teksten.h"
#include "core/Uitwisseling.h"
#include "core/Zekerheid.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

using emscripten::val;

namespace tuinzin {
namespace {

constexpr const char* kGegevensMap = "/gegevens";

std::string tekst(std::string_view s) { return std::string(s); }

val bytes(std::string_view inhoud) {
    // A copy: the view into the module's memory is gone after the call.
    const val view(emscripten::typed_memory_view(inhoud.size(), reinterpret_cast<const unsigned char*>(inhoud.data())));
    return val::global("Uint8Array").new_(view);
}

// The column to sort by, by its name in the page: "Naam", "Zinnen", "Laatst" or a rule's tag.
std::pair<OverzichtKolom, Regel> kolomVan(const std::string& naam) {
    if (naam == "Zinnen") return {OverzichtKolom::Zinnen, Regel::HoofdletterBegin};
    if (naam == "Laatst") return {OverzichtKolom::Laatst, Regel::HoofdletterBegin};
    if (const auto regel = regelVoorTag(naam)) return {OverzichtKolom::Regel, *regel};
    return {OverzichtKolom::Naam, Regel::HoofdletterBegin};
}

std::vector<const KindVoortgang*> rijenIn(const std::vector<KindVoortgang>& kinderen, const std::string& kolom,
                                          bool oplopend) {
    const auto [k, regel] = kolomVan(kolom);
    std::vector<const KindVoortgang*> rijen;
    for (const std::size_t i : overzichtVolgorde(kinderen, k, regel, oplopend)) rijen.push_back(&kinderen[i]);
    return rijen;
}

// The overview, sorted by `kolom`: its explanation, its headers with their tips, and per child the
// name, the sentences, the last time and per rule the cell's text, tip and level.
val overzicht(const std::string& kolom, bool oplopend) {
    const std::vector<KindVoortgang> kinderen = Uitwisseling(kGegevensMap).kinderen();
    val uit = val::object();
    uit.set("leeg", kinderen.empty());
    uit.set("uitleg", tekst(kinderen.empty() ? teksten::kOverzichtLeeg : teksten::kOverzichtUitleg));
    val koppen = val::array();
    auto kop = [&](const std::string& naam, std::string_view tekstKop, const std::string& tip) {
        val k = val::object();
        k.set("kolom", naam);
        k.set("tekst", tekst(tekstKop));
        k.set("tip", tip);
        koppen.call<void>("push", k);
    };
    kop("Naam", teksten::kOverzichtNaam, "");
    kop("Zinnen", teksten::kOverzichtZinnen, tekst(teksten::kOverzichtZinnenTip));
    kop("Laatst", teksten::kOverzichtLaatst, "");
    for (const RegelInfo& info : alleRegels()) kop(tekst(info.tag), info.tag, teksten::overzichtRegelTip(info.naam));
    uit.set("koppen", koppen);

    val rijen = val::array();
    for (const KindVoortgang* kind : rijenIn(kinderen, kolom, oplopend)) {
        val rij = val::object();
        rij.set("naam", kind->naam);
        rij.set("zinnen", static_cast<double>(aantalZinnen(*kind)));
        rij.set("laatst", tijdTekst(kind->laatst()));
        val cellen = val::array();
        for (const RegelInfo& info : alleRegels()) {
            const RegelVoortgang* v = kind->regel(info.regel);
            val cel = val::object();
            cel.set("niveau", std::string(niveauNaam(zekerheidsniveau(v))));
            cel.set("tekst", v ? teksten::overzichtCel(procentGoed(*v), v->geoefend) : std::string());
            cel.set("tip", v ? teksten::overzichtCelTip(kind->naam, info.naam, v->recentGoed(), v->recentAantal(),
                                                        v->geoefend, tijdTekst(v->laatst))
                             : teksten::overzichtNietGeoefendTip(kind->naam, info.naam));
            cellen.call<void>("push", cel);
        }
        rij.set("cellen", cellen);
        rijen.call<void>("push", rij);
    }
    uit.set("rijen", rijen);
    return uit;
}

// The CSV file of the overview in the order shown, as bytes.
val overzichtCsvBytes(const std::string& kolom, bool oplopend) {
    const std::vector<KindVoortgang> kinderen = Uitwisseling(kGegevensMap).kinderen();
    return bytes(overzichtCsv(rijenIn(kinderen, kolom, oplopend)));
}

// Every result in one file for another device: {inhoud} with the bytes, or {titel, tekst} saying why not.
val exporteerResultaten() {
    const Exportuitkomst uitkomst = Uitwisseling(kGegevensMap).exporteer();
    val uit = val::object();
    if (uitkomst) {
        uit.set("inhoud", bytes(uitkomst.inhoud));
    } else {
        uit.set("titel", tekst(teksten::kFoutTitel));
        uit.set("tekst", tekst(teksten::kResultatenNietBewaard));
    }
    return uit;
}

// Reads a file of results in (its bytes); says how it went: {titel, tekst, fout}.
val importeerResultaten(const std::string& inhoud) {
    const Importuitkomst uitkomst = Uitwisseling(kGegevensMap).importeer(inhoud);
    val uit = val::object();
    uit.set("titel", uitkomst.titel());
    uit.set("tekst", uitkomst.tekst());
    uit.set("fout", uitkomst.titel() == teksten::kFoutTitel);
    return uit;
}

// The ten lines of the top 10 of every device together.
val top10Samen() {
    val uit = val::array();
    for (const std::string& r : Uitwisseling(kGegevensMap).top10Regels()) uit.call<void>("push", r);
    return uit;
}

// The largest file of results that is read in.
double resultatenMaxBytes() { return static_cast<double>(Uitwisseling::kMaxBestand); }

// The texts of the overview's dialog.
val overzichtTeksten() {
    val t = val::object();
    t.set("kOverzichtTitel", tekst(teksten::kOverzichtTitel));
    t.set("kKnopRekenblad", tekst(teksten::kKnopRekenblad));
    t.set("kKnopResultatenBewaren", tekst(teksten::kKnopResultatenBewaren));
    t.set("kKnopResultatenInlezen", tekst(teksten::kKnopResultatenInlezen));
    t.set("kKnopSluiten", tekst(teksten::kKnopSluiten));
    t.set("kKnopTop10Samen", tekst(teksten::kKnopTop10Samen));
    t.set("kTop10SamenTekst", tekst(teksten::kTop10SamenTekst));
    t.set("kTop10Titel", tekst(teksten::kTop10Titel));
    t.set("kRekenbladBestand", tekst(teksten::kRekenbladBestand));
    t.set("kResultatenBestand", tekst(teksten::kResultatenBestand));
    t.set("kResultatenSoort", tekst(teksten::kResultatenSoort));
    return t;
}

}  // namespace
}  // namespace tuinzin

EMSCRIPTEN_BINDINGS(uitwisseling) {
    using namespace tuinzin;
    emscripten::function("overzicht", &overzicht);
    emscripten::function("overzichtCsv", &overzichtCsvBytes);
    emscripten::function("exporteerResultaten", &exporteerResultaten);
    emscripten::function("importeerResultaten", &importeerResultaten);
    emscripten::function("overzichtTeksten", &overzichtTeksten);
    emscripten::function("resultatenMaxBytes", &resultatenMaxBytes);
    emscripten::function("top10Samen", &top10Samen);
}
