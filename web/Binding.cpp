// The browser edition's binding: the exercise flow of the core, driven by the page. The page hands
// in a JavaScript object with one method per request of the view (see web/pagina/venster.js); the
// page calls the flow's commands on a `Spel`. The texts, the phase table, the marks of a wrong
// answer and the top 10 are read from the core as well, so the page holds no second copy of them.

#include "core/Fasetabel.h"
#include "core/Markering.h"
#include "core/Oefening.h"
#include "core/Regels.h"
#include "core/Scores.h"
#include "core/Spelernaam.h"
#include "core/Teksten.h"
#include "core/Toeval.h"
#include "core/Uitleg.h"
#include "core/Voortgang.h"
#include "core/Zekerheid.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <chrono>
#include <iterator>
#include <memory>
#include <string>

using emscripten::val;

namespace tuinzin {
namespace {

// The module's own file system: the sentence files are built in, the results lie in IndexedDB.
constexpr const char* kProgramMap = "/tuinzin";
constexpr const char* kGegevensMap = "/gegevens";

std::string tekst(std::string_view s) { return std::string(s); }

const char* uitslagNaam(Uitslag u) {
    switch (u) {
    case Uitslag::Geen:
        return "Geen";
    case Uitslag::Goed:
        return "Goed";
    case Uitslag::Fout:
        return "Fout";
    }
    return "?";
}

const char* stijlNaam(Stijl s) {
    switch (s) {
    case Stijl::Informatie:
        return "Informatie";
    case Stijl::Waarschuwing:
        return "Waarschuwing";
    case Stijl::VraagJaNee:
        return "VraagJaNee";
    }
    return "?";
}

// Which controls show and respond in a state, by the desktop's control names.
val toestandenObject(const Stand& stand) {
    val uit = val::object();
    const Toestanden t = toestandenVoor(stand);
    for (int i = 0; i < kAantalBesturingen; ++i) {
        val toestand = val::object();
        toestand.set("zichtbaar", t[static_cast<std::size_t>(i)].zichtbaar);
        toestand.set("actief", t[static_cast<std::size_t>(i)].actief);
        uit.set(naamVan(static_cast<Besturing>(i)), toestand);
    }
    return uit;
}

val standObject(const Stand& stand) {
    val uit = val::object();
    uit.set("fase", std::string(faseNaam(stand.fase)));
    uit.set("zinInBeeld", stand.zinInBeeld);
    uit.set("spiekenKan", stand.spiekenKan);
    uit.set("uitslag", std::string(uitslagNaam(stand.uitslag)));
    uit.set("besturingen", toestandenObject(stand));
    return uit;
}

// What differs, for the wrong answer's box: the two texts as lists of characters (so that the
// places of the marks, counted in characters, index them directly), the marks and the lines.
val verschillenObject(const Vergelijking& v) {
    val uit = val::object();
    auto tekens = [](const std::string& utf8) {
        val lijst = val::array();
        for (char32_t c : naarTekens(utf8)) {
            if (c >= kFouteByte) c = 0xFFFD;
            lijst.call<void>("push", naarUtf8(std::u32string(1, c)));
        }
        return lijst;
    };
    uit.set("zin", tekens(v.zin));
    uit.set("antwoord", tekens(v.antwoord));
    val markeringen = val::array();
    for (const Markering& m : markeringenVoor(v)) {
        val mk = val::object();
        mk.set("tekst", std::string(m.tekst == MarkeerTekst::Zin ? "zin" : "antwoord"));
        mk.set("begin", static_cast<double>(m.begin));
        mk.set("lengte", static_cast<double>(m.lengte));
        const char* soort = m.soort == MarkeerSoort::Ontbreekt ? "ontbreekt"
                            : m.soort == MarkeerSoort::TeVeel  ? "teveel"
                            : m.soort == MarkeerSoort::Anders  ? "anders"
                                                               : "plek";
        mk.set("soort", std::string(soort));
        markeringen.call<void>("push", mk);
    }
    uit.set("markeringen", markeringen);
    val regels = val::array();
    for (const std::string& r : uitleg(v)) regels.call<void>("push", r);
    uit.set("uitleg", regels);
    return uit;
}

// The view of the flow, answered by the page's object.
class WebView final : public OefeningView {
public:
    explicit WebView(val pagina) : pagina_(std::move(pagina)) {}

    void toonStand(const Stand& stand) override { pagina_.call<void>("toonStand", standObject(stand)); }
    void toonZin(const std::string& zin) override { pagina_.call<void>("toonZin", zin); }
    void toonTelling(int punten, int oefeningen) override { pagina_.call<void>("toonTelling", punten, oefeningen); }
    void wisAntwoord() override { pagina_.call<void>("wisAntwoord"); }
    void toonBloem(Beeldplek plek, int nummer) override {
        pagina_.call<void>("toonBloem", std::string(plek == Beeldplek::Start ? "Start" : "Oefening"), nummer);
    }
    void zetWekker(std::chrono::milliseconds na) override {
        pagina_.call<void>("zetWekker", static_cast<double>(na.count()));
    }
    void stopWekker() override { pagina_.call<void>("stopWekker"); }
    void toonMelding(const Melding& melding) override {
        val m = val::object();
        m.set("titel", melding.titel);
        m.set("tekst", melding.tekst);
        m.set("stijl", std::string(stijlNaam(melding.stijl)));
        if (melding.verschillen) m.set("verschillen", verschillenObject(*melding.verschillen));
        if (melding.samenvatting) m.set("samenvatting", true);
        pagina_.call<void>("toonMelding", m);
    }
    void toonTitel(const std::string& tekst) override { pagina_.call<void>("toonTitel", tekst); }
    Instellingen instellingen() const override {
        const val i = pagina_.call<val>("instellingen");
        Instellingen uit;
        uit.lengte = i["lengte"].as<int>();
        uit.aantalOefeningen = i["aantalOefeningen"].as<int>();
        uit.geluid = i["geluid"].as<bool>();
        uit.uitlegBijFout = i["uitlegBijFout"].as<bool>();
        uit.oefenMoeilijk = i["oefenMoeilijk"].as<bool>();
        return uit;
    }
    void startAnimatie() override { pagina_.call<void>("startAnimatie"); }
    void speel(Effect effect) override {
        pagina_.call<void>("speel", std::string(effect == Effect::Goed ? "Goed" : "Fout"));
    }

    std::string naam() const { return pagina_.call<std::string>("naam"); }

private:
    val pagina_;
};

// One exercise screen: the flow with its view and the program's random source.
class Spel {
public:
    explicit Spel(val pagina)
        : view_(std::move(pagina)),
          oefening_(view_, toeval_,
                    Mappen{kProgramMap, [] { return std::filesystem::path(kProgramMap); }, kGegevensMap},
                    [this] { return view_.naam(); }) {
        // A teacher's own sentences (web/BindingZinnen.cpp) lie beside the results.
        oefening_.zetEigenZinnen(std::filesystem::path(kGegevensMap) / "zinnen");
    }

    void opnieuw() { oefening_.Opnieuw(); }
    void starten() { oefening_.Starten(); }
    void klaar() { oefening_.Klaar(); }
    void spieken() { oefening_.Spieken(); }
    void tijdOm() { oefening_.TijdOm(); }
    void controleer(const std::string& antwoord) { oefening_.Controleer(antwoord); }
    // The button the child closed the box with: "Ok", "Ja" or "Nee".
    void meldingGesloten(const std::string& keuze) {
        oefening_.meldingGesloten(keuze == "Ja" ? Keuze::Ja : keuze == "Nee" ? Keuze::Nee : Keuze::Ok);
    }
    void geluidAfgelopen() { oefening_.geluidAfgelopen(); }
    bool wacht() const { return oefening_.wacht(); }
    int punten() const { return oefening_.Punten(); }
    int teller() const { return oefening_.Teller(); }

private:
    KlokToeval toeval_;
    WebView view_;
    Oefening oefening_;
};

}  // namespace
// The texts of the intro, help, agreement and closing windows (web/BindingVensters.cpp).
void vensterTeksten(val& t);
namespace {

// The program's texts that the page shows, by their names in the core.
val tekstenObject() {
    val t = val::object();
    vensterTeksten(t);
    t.set("kTitel", tekst(teksten::kTitel));
    t.set("kStandaardNaam", tekst(teksten::kStandaardNaam));
    t.set("kKnopStarten", tekst(teksten::kKnopStarten));
    t.set("kOnthoudOpdracht", tekst(teksten::kOnthoudOpdracht));
    t.set("kLeestekensVoorbeeld", tekst(teksten::kLeestekensVoorbeeld));
    t.set("kKnopKlaar", tekst(teksten::kKnopKlaar));
    t.set("kTikOpdracht", tekst(teksten::kTikOpdracht));
    t.set("kKnopControleer", tekst(teksten::kKnopControleer));
    t.set("kKnopOpnieuw", tekst(teksten::kKnopOpnieuw));
    t.set("kPuntenLabel", tekst(teksten::kPuntenLabel));
    t.set("kOefeningLabel", tekst(teksten::kOefeningLabel));
    t.set("kSpiekenTip", tekst(teksten::kSpiekenTip));
    t.set("kJijTypte", tekst(teksten::kJijTypte));
    t.set("kZoIsHetGoed", tekst(teksten::kZoIsHetGoed));
    t.set("kNaamTitel", tekst(teksten::kNaamTitel));
    t.set("kNaamVraag", tekst(teksten::kNaamVraag));
    t.set("kFoutTitel", tekst(teksten::kFoutTitel));
    t.set("kSluitVraag", tekst(teksten::kSluitVraag));
    t.set("kSluitTitel", tekst(teksten::kSluitTitel));
    t.set("kTop10Titel", tekst(teksten::kTop10Titel));
    t.set("kOpslagNietBeschikbaar", tekst(teksten::kOpslagNietBeschikbaar));
    t.set("kKnopOk", tekst(teksten::kKnopOk));
    t.set("kKnopJa", tekst(teksten::kKnopJa));
    t.set("kKnopNee", tekst(teksten::kKnopNee));
    t.set("kInstellingenTip", tekst(teksten::kInstellingenTip));
    t.set("kAfsluitenTip", tekst(teksten::kAfsluitenTip));
    t.set("kMuziekTip", tekst(teksten::kMuziekTip));
    t.set("kMuziekKeuzeTip", tekst(teksten::kMuziekKeuzeTip));
    t.set("kMuziekTitel", tekst(teksten::kMuziekTitel));
    t.set("kKnopMuziekKeuze", tekst(teksten::kKnopMuziekKeuze));
    t.set("kLengteTitel", tekst(teksten::kLengteTitel));
    for (std::size_t i = 0; i < std::size(teksten::kLengtes); ++i) {
        t.set("kLengte" + std::to_string(i + 1), tekst(teksten::kLengtes[i]));
    }
    t.set("kAantalTitel", tekst(teksten::kAantalTitel));
    t.set("kGeluidTitel", tekst(teksten::kGeluidTitel));
    t.set("kGeluidKeuze", tekst(teksten::kGeluidKeuze));
    t.set("kKnopSluiten", tekst(teksten::kKnopSluiten));
    t.set("kHulpTitel", tekst(teksten::kHulpTitel));
    t.set("kUitlegKeuze", tekst(teksten::kUitlegKeuze));
    t.set("kMoeilijkKeuze", tekst(teksten::kMoeilijkKeuze));
    t.set("kLeestekensTitel", tekst(teksten::kLeestekensTitel));
    return t;
}

// The ten lines of the top 10 as the list shows them, read from the file.
val top10() {
    Scores scores(Mappen{kProgramMap, {}, kGegevensMap}.scoresBestand());
    scores.LeesScores();
    val uit = val::array();
    for (const std::string& r : scores.regels()) uit.call<void>("push", r);
    return uit;
}

// "Mijn leestekens" of a child, read from the progress file: the name as shown, the line above the
// list, and per rule its name, the share of the bar, its text, the level and the word beside it.
val leestekens(const std::string& naam) {
    Voortgang voortgang(Voortgang::bestandIn(kGegevensMap));
    voortgang.lees();  // a damaged file shows what reads; the exercise flow reports the damage
    const KindVoortgang* kind = voortgang.kind(naam);
    val uit = val::object();
    uit.set("naam", spelerNaam(naam));
    uit.set("uitleg", tekst(kind ? teksten::kLeestekensUitleg : teksten::kLeestekensLeeg));
    val rijen = val::array();
    for (const RegelInfo& info : alleRegels()) {
        const RegelVoortgang* v = kind ? kind->regel(info.regel) : nullptr;
        const Zekerheidsniveau niveau = zekerheidsniveau(v);
        const bool geoefend = niveau != Zekerheidsniveau::NietGeoefend;
        val rij = val::object();
        rij.set("tag", tekst(info.tag));
        rij.set("naam", tekst(info.naam));
        rij.set("niveau", std::string(niveauNaam(niveau)));
        rij.set("aandeel", geoefend ? v->zekerheid() : 0.0);
        rij.set("tekst", geoefend ? teksten::balkTekst(v->recentGoed(), v->recentAantal()) : teksten::balkTekst(0, 0));
        rij.set("woord", tekst(teksten::zekerheidsWoord(niveau)));
        if (v) rij.set("uitleg", teksten::balkUitleg(v->recentGoed(), v->recentAantal(), v->geoefend));
        rijen.call<void>("push", rij);
    }
    uit.set("rijen", rijen);
    return uit;
}

}  // namespace
}  // namespace tuinzin

EMSCRIPTEN_BINDINGS(tuinzin) {
    using namespace tuinzin;
    emscripten::class_<Spel>("Spel")
        .constructor<val>()
        .function("opnieuw", &Spel::opnieuw)
        .function("starten", &Spel::starten)
        .function("klaar", &Spel::klaar)
        .function("spieken", &Spel::spieken)
        .function("tijdOm", &Spel::tijdOm)
        .function("controleer", &Spel::controleer)
        .function("meldingGesloten", &Spel::meldingGesloten)
        .function("geluidAfgelopen", &Spel::geluidAfgelopen)
        .function("wacht", &Spel::wacht)
        .function("punten", &Spel::punten)
        .function("teller", &Spel::teller);
    emscripten::function("teksten", &tekstenObject);
    emscripten::function("top10", &top10);
    emscripten::function("leestekens", &leestekens);
}
