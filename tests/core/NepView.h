#pragma once
// A stand-in for the main window: records what the exercise flow tells it and serves its settings
// from a plain field. Boxes are answered and sounds end at once, from inside the call, unless a test
// holds them open (`houdVast`) to report back itself.

#include "core/Fasetabel.h"
#include "core/Oefening.h"
#include "core/OefeningView.h"

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tuinzin {
// A failing check on a phase prints its name.
inline void PrintTo(Fase fase, std::ostream* uit) { *uit << faseNaam(fase); }
}  // namespace tuinzin

namespace tuinzin::test {

class NepView : public OefeningView {
public:
    void toonStand(const Stand& s) override {
        if (s.uitslag != stand.uitslag && s.uitslag != Uitslag::Geen) {
            stappen.push_back(std::string("symbool ") + (s.uitslag == Uitslag::Goed ? "goed" : "fout"));
        }
        stand = s;
    }
    void toonZin(const std::string& z) override {
        zin = z;
        stappen.push_back("zin " + z);
    }
    void toonTelling(int p, int o) override {
        if (p != punten) stappen.push_back("punten " + std::to_string(p));
        punten = p;
        oefeningen = o;
    }
    void wisAntwoord() override { ++antwoordGewist; }
    void toonBloem(Beeldplek plek, int nummer) override {
        (plek == Beeldplek::Start ? startBloem : oefenBloem) = nummer;
    }
    void zetWekker(std::chrono::milliseconds na) override { wekker = na; }
    void stopWekker() override { wekker.reset(); }
    void toonMelding(const Melding& m) override {
        meldingen.push_back(m);
        stappen.push_back("bericht " + m.titel);
        if (bijMelding) bijMelding(meldingen.back());
        if (!houdVast && oefening != nullptr)
            oefening->meldingGesloten(m.stijl == Stijl::VraagJaNee ? Keuze::Nee : Keuze::Ok);
    }
    void toonTitel(const std::string& tekst) override { titelTekst = tekst; }
    Instellingen instellingen() const override { return instelling; }
    void startAnimatie() override { ++animaties; }
    void speel(Effect effect) override {
        const std::string naam = effect == Effect::Goed ? "goed" : "fout";
        gespeeld.push_back(naam);
        stappen.push_back("geluid " + naam);
        if (!houdVast && oefening != nullptr) oefening->geluidAfgelopen();
    }

    Stand stand;
    std::string zin;
    int punten = -1;
    int oefeningen = -1;
    int antwoordGewist = 0;
    int startBloem = 0;
    int oefenBloem = 0;
    std::optional<std::chrono::milliseconds> wekker;  // the alarm that is set
    std::vector<Melding> meldingen;
    std::vector<std::string> stappen;                // the order of what the flow did that the child notices
    std::function<void(const Melding&)> bijMelding;  // runs while a box is "open"
    std::string titelTekst;
    Instellingen instelling;
    int animaties = 0;
    std::vector<std::string> gespeeld;  // "goed", "fout"
    Oefening* oefening = nullptr;       // the flow to report back to
    bool houdVast = false;              // boxes stay open and sounds play on until the test reports
};

}  // namespace tuinzin::test
