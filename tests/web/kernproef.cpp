// One run of the core on a fixed table of cases, printed line by line, for comparing the WebAssembly
// build with the native one: the same program is built both ways and both outputs, and the top 10
// and progress files they write, must be identical (tests/web/kernvergelijking).
//
// Usage: kernproef <sentence folder with Data/zinnen1..5.txt> <empty folder for the results>
//        kernproef --overzicht <data folder>: writes the overview's CSV of that folder (by name) to
//        stdout, the bytes the teacher's overview saves, for comparing the browser's with it.

#include "../core/NepView.h"
#include "../core/VasteToeval.h"
#include "core/GemisteRegels.h"
#include "core/Markering.h"
#include "core/Oefening.h"
#include "core/Overzicht.h"
#include "core/Regels.h"
#include "core/Rekenblad.h"
#include "core/Scores.h"
#include "core/Trekking.h"
#include "core/Uitleg.h"
#include "core/Uitwisseling.h"
#include "core/Vergelijking.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

using namespace tuinzin;
using namespace tuinzin::test;

namespace {

// A random source that repeats the same numbers on every build: a plain 64-bit LCG.
class ReeksToeval final : public Toeval {
public:
    double volgende() override {
        toestand_ = toestand_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(toestand_ >> 11) * 0x1.0p-53;
    }

private:
    unsigned long long toestand_ = 20261218;
};

struct Geval {
    const char* zin;
    const char* antwoord;
};

// Each kind of difference at least once, and the typographic marks a tablet types.
const Geval kGevallen[] = {
    {"Sanne, kom je spelen?", "Sanne kom je spelen?"},
    {"De hond blaft.", "de hond blaft."},
    {"Wat een mooie dag!", "Wat een mooie dag."},
    {"Hij zei: \"Ik kom morgen.\"", "Hij zei: \"ik kom morgen.\""},
    {"Oma's fiets is rood.", "Omas fiets is rood."},
    {"Ze kocht appels, peren en bananen.", "Ze kocht appels , peren en bananen."},
    {"Het café is dicht.", "Het cafe is dicht."},
    {"Hij zei: \"Ëen keer.\"", "Hij zei: Ëen keer."},
    {"Wij gaan naar Gent.", "Wij gaan naar gent."},
    {"De zon schijnt.", "De  zon schijnt."},
    {"De zon schijnt.", ""},
    {"De zon schijnt.", "Een heel andere zin over iets anders."},
    {"Ik heb een kat, een hond en een vis.", "Ik heb een kat een hond en vis"},
    {"Kom je?", "Kom je ?"},
    {"Het is één uur.", "Het is een uur."},
    {"Hij zei: \"Kom je?\"", "Hij zei: \u201Ekom je?\u201D"},
    {"Oma's fiets is rood.", "Oma\u2019s fiets is rood"},
};

void drukVergelijking(const Vergelijking& v) {
    for (const Verschil& d : v.verschillen) {
        std::cout << "  verschil " << static_cast<int>(d.soort) << " zin " << d.zinPlek << "+" << d.zinLengte
                  << " antwoord " << d.antwoordPlek << "+" << d.antwoordLengte << " [" << d.zinTekens << "|"
                  << d.antwoordTekens << "] teken " << static_cast<int>(d.leesteken) << "/"
                  << static_cast<int>(d.getyptLeesteken) << " reden " << static_cast<int>(d.reden) << "\n";
    }
    for (const Markering& m : markeringenVoor(v)) {
        std::cout << "  markering " << static_cast<int>(m.tekst) << " " << m.begin << "+" << m.lengte << " "
                  << static_cast<int>(m.soort) << "\n";
    }
    for (const std::string& r : uitleg(v)) std::cout << "  uitleg " << r << "\n";
}

void drukBestand(const std::filesystem::path& pad) {
    std::FILE* f = std::fopen(pad.string().c_str(), "rb");
    if (!f) {
        std::cout << "bestand " << pad.filename().string() << " ontbreekt\n";
        return;
    }
    std::string inhoud;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) inhoud.append(buffer, n);
    std::fclose(f);
    std::cout << "bestand " << pad.filename().string() << " " << inhoud.size() << " bytes\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--overzicht") {
        const std::vector<KindVoortgang> kinderen = Uitwisseling(argv[2]).kinderen();
        std::vector<const KindVoortgang*> rijen;
        for (const std::size_t i : overzichtVolgorde(kinderen, OverzichtKolom::Naam, Regel::HoofdletterBegin, true)) {
            rijen.push_back(&kinderen[i]);
        }
        std::cout << overzichtCsv(rijen);
        return 0;
    }
    if (argc != 3) {
        std::cerr << "usage: kernproef <sentence folder> <result folder>\n";
        return 2;
    }
    const std::filesystem::path zinnenMap = argv[1];
    const std::filesystem::path uitvoer = argv[2];

    std::cout << "== comparison and hints\n";
    for (const Geval& g : kGevallen) {
        std::cout << "zin [" << g.zin << "] antwoord [" << g.antwoord << "]\n";
        drukVergelijking(vergelijk(g.zin, g.antwoord));
    }

    std::cout << "== draw\n";
    {
        ReeksToeval toeval;
        Trekking trekking(toeval);
        trekking.nieuweReeks(322);
        for (int i = 0; i < 40; ++i) std::cout << trekking.trek() << (i % 10 == 9 ? "\n" : " ");
        for (int i = 0; i < 10; ++i) std::cout << trekGetal(toeval, 18) << " ";
        std::cout << "\n";
    }

    std::cout << "== series\n";
    {
        ReeksToeval toeval;
        NepView view;
        std::int64_t klok = 1'766'000'000;
        std::string naam = "Noor";
        Oefening oefening(
            view, toeval, Mappen{zinnenMap, [&] { return zinnenMap; }, uitvoer}, [&] { return naam; },
            [&] { return klok += 60; });
        view.oefening = &oefening;  // boxes and sounds are answered at once
        for (int reeks = 0; reeks < 2; ++reeks) {
            oefening.Opnieuw();
            oefening.Starten();
            for (int i = 0; i < 10; ++i) {
                oefening.Klaar();
                const std::string zin = oefening.Opdracht();
                std::string antwoord = zin;
                if (i % 3 == 1 && !antwoord.empty()) antwoord.pop_back();  // the final mark forgotten
                if (i % 4 == 2) oefening.Spieken(), oefening.TijdOm();
                if (i == 5) antwoord = "";
                oefening.Controleer(antwoord);
                std::cout << "punten " << oefening.Punten() << " teller " << oefening.Teller() << "\n";
            }
            naam = "Daan";
        }
        for (const std::string& stap : view.stappen) std::cout << "stap " << stap << "\n";
        for (const Melding& m : view.meldingen) {
            std::cout << "melding " << m.titel << " / " << m.tekst << "\n";
            if (m.verschillen) drukVergelijking(*m.verschillen);
        }
        for (const std::string& r : oefening.scores().regels()) std::cout << "top10 " << r << "\n";
    }
    drukBestand(uitvoer / "scores1.dat");
    drukBestand(uitvoer / "voortgang.dat");
    return 0;
}
