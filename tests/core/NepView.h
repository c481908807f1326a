#pragma once
// A stand-in for the main window: records what the exercise flow asks of it, answers message
// boxes at once and serves settings, pictures and sounds from plain fields.

#include "core/OefeningView.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace tuinzin::test {

// The control's name, for test messages.
inline const char* naamVan(Besturing b) {
    switch (b) {
    case Besturing::cmdStarten:
        return "cmdStarten";
    case Besturing::img01:
        return "img01";
    case Besturing::img02:
        return "img02";
    case Besturing::lbl1:
        return "lbl1";
    case Besturing::lbl2:
        return "lbl2";
    case Besturing::lblScore:
        return "lblScore";
    case Besturing::lblMaxScore:
        return "lblMaxScore";
    case Besturing::lblOpdracht:
        return "lblOpdracht";
    case Besturing::lblOpdracht2:
        return "lblOpdracht2";
    case Besturing::lblOpdracht3:
        return "lblOpdracht3";
    case Besturing::lblZin:
        return "lblZin";
    case Besturing::cmdKlaar:
        return "cmdKlaar";
    case Besturing::txtAntwoord:
        return "txtAntwoord";
    case Besturing::imgSpieken:
        return "imgSpieken";
    case Besturing::cmdControleer:
        return "cmdControleer";
    case Besturing::imgControle:
        return "imgControle";
    case Besturing::cmdOpnieuw:
        return "cmdOpnieuw";
    }
    return "?";
}

struct Bericht {
    std::string tekst;
    std::string titel;
    Stijl stijl;
};

class NepView : public OefeningView {
public:
    struct Staat {
        bool zichtbaar = true;  // every control is visible at design time
        bool actief = true;
        std::string tekst;
        std::string beeld;
    };

    void toon(Besturing b, bool zichtbaar) override { staat(b).zichtbaar = zichtbaar; }
    void activeer(Besturing b, bool actief) override { staat(b).actief = actief; }
    void zetTekst(Besturing b, const std::string& tekst) override {
        staat(b).tekst = tekst;
        if (b == Besturing::lblScore || b == Besturing::lblZin)
            stappen.push_back(std::string(naamVan(b)) + " " + tekst);
    }
    void laadBeeld(Besturing b, const std::string& pad) override { staat(b).beeld = pad; }
    void toonControleBeeld(bool goed) override {
        staat(Besturing::imgControle).beeld = goed ? "goed" : "fout";
        stappen.push_back(std::string("symbool ") + (goed ? "goed" : "fout"));
    }
    void geefFocus(Besturing b) override { focus = b; }
    void startSpiekTimer() override { spiekTimer = true; }
    void stopSpiekTimer() override { spiekTimer = false; }
    int bericht(const std::string& tekst, const std::string& titel, Stijl stijl) override {
        berichten.push_back({tekst, titel, stijl});
        stappen.push_back("bericht " + titel);
        if (bijBericht) bijBericht(berichten.back());
        return 1;
    }
    void zetTitelTekst(const std::string& tekst) override { titelTekst = tekst; }
    int lengteOptie() const override { return lengte; }
    int aantalOefeningen() const override { return aantal; }
    bool geluidAan() const override { return geluid; }
    void startAnimatie(const std::string& bestand) override { animaties.push_back(bestand); }
    Geluidsdata leesGeluid(const std::string& naam) override {
        gelezenGeluiden.push_back(naam);
        return "data:" + naam;
    }
    void speelGeluid(const Geluidsdata& data) override {
        gespeeld.push_back(data);
        stappen.push_back("geluid " + data);
    }

    Staat& staat(Besturing b) { return staten[static_cast<std::size_t>(b)]; }
    bool zichtbaar(Besturing b) { return staat(b).zichtbaar; }
    bool actief(Besturing b) { return staat(b).actief; }
    const std::string& tekst(Besturing b) { return staat(b).tekst; }

    std::array<Staat, kAantalBesturingen> staten{};
    std::vector<Bericht> berichten;
    std::vector<std::string> stappen;                // the order of what the flow did that the child notices
    std::function<void(const Bericht&)> bijBericht;  // runs while a box is "open"
    std::vector<std::string> animaties;
    std::vector<std::string> gelezenGeluiden;
    std::vector<Geluidsdata> gespeeld;
    std::string titelTekst;
    Besturing focus = Besturing::cmdStarten;
    bool spiekTimer = false;
    int lengte = 2;
    int aantal = 10;
    bool geluid = true;
};

}  // namespace tuinzin::test
