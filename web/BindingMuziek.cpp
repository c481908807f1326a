// The music of the browser edition: the core's music procedures (core/Muziek) on a player that the
// page provides, and the tunes and the options of the music panel from the core's table, so the
// page holds no second copy of them. The page plays the rendered tunes (Muziek/<name>.opus or .mp3,
// rendered at build time from the MIDI files of the same names).

#include "core/Deuntjes.h"
#include "core/Muziek.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <filesystem>
#include <string>

using emscripten::val;

namespace tuinzin {
namespace {

// The tunes' folder as the procedures name it: the module's own file system, where no tune lies;
// the page takes the name and plays its rendered file.
constexpr const char* kWerkmap = "/tuinzin";

// A tune's name without folder and ".mid": the name of its rendered files.
std::string stam(std::string_view bestand) {
    const std::string naam = std::filesystem::path(bestand).filename().string();
    return naam.substr(0, naam.rfind('.'));
}

// The player, answered by the page's object (speel, stop, speelStatus, zetBestand, zetHerhalingen).
class WebMuziekSpeler final : public MuziekSpeler {
public:
    explicit WebMuziekSpeler(val pagina) : pagina_(std::move(pagina)) {}
    void zetBestand(const std::string& pad) override { pagina_.call<void>("zetBestand", stam(pad)); }
    int speelStatus() const override { return pagina_.call<int>("speelStatus"); }
    void speel() override { pagina_.call<void>("speel"); }
    void stop() override { pagina_.call<void>("stop"); }
    void zetHerhalingen(int n) override { pagina_.call<void>("zetHerhalingen", n); }

private:
    val pagina_;
};

// The music as the desktop's music window holds it: the procedures on the page's player.
class MuziekWeb {
public:
    explicit MuziekWeb(val speler)
        : speler_(std::move(speler)),
          muziek_(speler_, [] { return std::filesystem::path(kWerkmap); }) {}
    void startMuziek() { muziek_.StartMuziek(); }
    void muziekAanUit() { muziek_.MuziekAanUit(); }
    void speelKeuze(int deuntje) { muziek_.SpeelKeuze(deuntje); }

private:
    WebMuziekSpeler speler_;
    Muziek muziek_;
};

val muziekTabel() {
    val uit = val::object();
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
    uit.set("beginKeuze", kBeginKeuze);
    uit.set("speelt", kSpeelt);
    uit.set("gestopt", kGestopt);
    return uit;
}

}  // namespace
}  // namespace tuinzin

EMSCRIPTEN_BINDINGS(muziek) {
    using namespace tuinzin;
    emscripten::class_<MuziekWeb>("MuziekWeb")
        .constructor<val>()
        .function("startMuziek", &MuziekWeb::startMuziek)
        .function("muziekAanUit", &MuziekWeb::muziekAanUit)
        .function("speelKeuze", &MuziekWeb::speelKeuze);
    emscripten::function("muziek", &muziekTabel);
}
