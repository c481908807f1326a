#pragma once
// A stand-in for the main window: records what the exercise flow tells it, answers message boxes
// at once and serves settings, pictures and sounds from plain fields.

#include "core/OefeningView.h"

#include <functional>
#include <string>
#include <vector>

namespace tuinzin::test {

inline const char* naamVan(Fase fase) {
    switch (fase) {
    case Fase::Gereed:
        return "Gereed";
    case Fase::Onthouden:
        return "Onthouden";
    case Fase::Antwoorden:
        return "Antwoorden";
    case Fase::Beantwoord:
        return "Beantwoord";
    case Fase::Afgelopen:
        return "Afgelopen";
    case Fase::GeenZin:
        return "GeenZin";
    }
    return "?";
}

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
    void toonBloem(Beeldplek plek, const std::string& pad) override {
        (plek == Beeldplek::Start ? startBloem : oefenBloem) = pad;
    }
    void startSpiekklok() override { spiekklok = true; }
    void stopSpiekklok() override { spiekklok = false; }
    void toonMelding(const Melding& m) override {
        meldingen.push_back(m);
        stappen.push_back("bericht " + m.titel);
        if (bijMelding) bijMelding(meldingen.back());
    }
    void startTitel(const std::string& tekst) override { titelTekst = tekst; }
    Instellingen instellingen() const override { return instelling; }
    void startAnimatie(const std::string& bestand) override { animaties.push_back(bestand); }
    Geluidsdata leesGeluid(const std::string& naam) override {
        gelezenGeluiden.push_back(naam);
        return "data:" + naam;
    }
    void speelGeluid(const Geluidsdata& data) override {
        gespeeld.push_back(data);
        stappen.push_back("geluid " + data);
    }

    Stand stand;
    std::string zin;
    int punten = -1;
    int oefeningen = -1;
    int antwoordGewist = 0;
    std::string startBloem;
    std::string oefenBloem;
    bool spiekklok = false;
    std::vector<Melding> meldingen;
    std::vector<std::string> stappen;                // the order of what the flow did that the child notices
    std::function<void(const Melding&)> bijMelding;  // runs while a box is "open"
    std::string titelTekst;
    Instellingen instelling;
    std::vector<std::string> animaties;
    std::vector<std::string> gelezenGeluiden;
    std::vector<Geluidsdata> gespeeld;
};

}  // namespace tuinzin::test
