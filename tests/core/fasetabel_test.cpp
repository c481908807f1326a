// The main window's controls in each phase of the exercise: the state table, checked as a table.
#include "core/Fasetabel.h"

#include <gtest/gtest.h>

#include <optional>

#include <string>
#include <vector>

using namespace tuinzin;
using B = Besturing;

namespace {

// "S" shown, "H" hidden; with "E"/"D" the control is also enabled or disabled.
struct Rij {
    B besturing;
    std::vector<const char*> codes;  // one per column of kKolommen
};

struct Kolom {
    const char* naam;
    Stand stand;
};

// The series as the child goes through it, with the flags the flow sets in each phase.
const std::vector<Kolom> kKolommen = {
    {"ready", {Fase::Gereed, false, false, Uitslag::Geen}},
    {"memorising", {Fase::Onthouden, true, false, Uitslag::Geen}},
    {"answering", {Fase::Antwoorden, false, true, Uitslag::Geen}},
    {"answering_peeking", {Fase::Antwoorden, true, false, Uitslag::Geen}},
    {"answered_before_the_sound", {Fase::Beantwoord, true, true, Uitslag::Geen}},
    {"answered", {Fase::Beantwoord, true, true, Uitslag::Goed}},
    {"answered_after_a_peek", {Fase::Beantwoord, true, false, Uitslag::Fout}},
    {"ended", {Fase::Afgelopen, true, true, Uitslag::Goed}},
    {"no_sentence", {Fase::GeenZin, false, false, Uitslag::Geen}},
};

const std::vector<Rij> kTabel = {
    {B::cmdStarten, {"SE", "HD", "HD", "HD", "HD", "HD", "HD", "HD", "SE"}},
    {B::imgStart, {"S", "H", "H", "H", "H", "H", "H", "H", "H"}},
    {B::imgOefening, {"H", "S", "S", "S", "S", "S", "S", "S", "S"}},
    {B::lblPunten, {"H", "S", "S", "S", "S", "S", "S", "S", "S"}},
    {B::lblOefening, {"H", "S", "S", "S", "S", "S", "S", "S", "S"}},
    {B::lblScore, {"H", "S", "S", "S", "S", "S", "S", "S", "S"}},
    {B::lblMaxScore, {"H", "S", "S", "S", "S", "S", "S", "S", "S"}},
    {B::lblOpdracht, {"H", "S", "S", "S", "S", "S", "S", "S", "H"}},
    {B::lblOpdracht3, {"H", "S", "S", "S", "S", "S", "S", "S", "H"}},
    {B::lblZin, {"H", "S", "H", "S", "S", "S", "S", "S", "H"}},
    {B::cmdKlaar, {"HD", "SE", "HD", "HD", "HD", "HD", "HD", "HD", "HD"}},
    {B::lblOpdracht2, {"H", "H", "S", "S", "S", "S", "S", "S", "H"}},
    {B::txtAntwoord, {"HD", "HD", "SE", "SE", "SD", "SD", "SD", "SD", "HD"}},
    {B::imgSpieken, {"H", "H", "S", "H", "S", "S", "H", "S", "H"}},
    {B::cmdControleer, {"HD", "HD", "SE", "SE", "HD", "HD", "HD", "HD", "HD"}},
    {B::imgControle, {"H", "H", "H", "H", "H", "S", "S", "S", "H"}},
    {B::cmdOpnieuw, {"HD", "HD", "HD", "HD", "HD", "HD", "HD", "SE", "HD"}},
    {B::lblSpieken, {"H", "H", "S", "H", "S", "S", "H", "S", "H"}},
};

std::string code(const Toestand& t, const char* verwacht) {
    std::string c = t.zichtbaar ? "S" : "H";
    if (std::string(verwacht).size() > 1) c += t.actief ? "E" : "D";
    return c;
}

}  // namespace

TEST(Fasetabel, EveryControlFollowsTheStateTableInEveryPhase) {
    ASSERT_EQ(kTabel.size(), static_cast<std::size_t>(kAantalBesturingen)) << "every control has a row";
    for (std::size_t k = 0; k < kKolommen.size(); ++k) {
        const Toestanden toestanden = toestandenVoor(kKolommen[k].stand);
        for (const Rij& rij : kTabel) {
            const char* verwacht = rij.codes.at(k);
            EXPECT_EQ(code(toestanden[static_cast<std::size_t>(rij.besturing)], verwacht), verwacht)
                << naamVan(rij.besturing) << " when " << kKolommen[k].naam;
        }
    }
}

TEST(Fasetabel, EnterClicksTheButtonEachPhaseOffersAndNeverAnIcon) {
    struct Geval {
        const char* naam;
        Fase fase;
        std::optional<B> knop;
    };
    for (const Geval& g : {Geval{"ready_starts", Fase::Gereed, B::cmdStarten},
                           Geval{"memorising_is_klaar", Fase::Onthouden, B::cmdKlaar},
                           Geval{"answering_checks", Fase::Antwoorden, B::cmdControleer},
                           Geval{"nothing_while_the_boxes_show", Fase::Beantwoord, std::nullopt},
                           Geval{"ended_is_nog_eens", Fase::Afgelopen, B::cmdOpnieuw},
                           Geval{"no_sentence_starts_again", Fase::GeenZin, B::cmdStarten}}) {
        EXPECT_EQ(standaardVoor(g.fase), g.knop) << g.naam;
        if (!g.knop) continue;
        // The button Enter clicks is always one the phase shows and enables.
        const Toestand t = toestandenVoor(Stand{g.fase, true, true, Uitslag::Geen})[static_cast<std::size_t>(*g.knop)];
        EXPECT_TRUE(t.zichtbaar && t.actief) << g.naam;
    }
}

TEST(Fasetabel, EveryPhaseHasItsOwnNameForThePage) {
    // The browser page compares these names; a phase left out of the switch would be "?".
    const std::vector<std::string> namen = {faseNaam(Fase::Gereed),     faseNaam(Fase::Onthouden),
                                            faseNaam(Fase::Antwoorden), faseNaam(Fase::Beantwoord),
                                            faseNaam(Fase::Afgelopen),  faseNaam(Fase::GeenZin)};
    EXPECT_EQ(namen,
              (std::vector<std::string>{"Gereed", "Onthouden", "Antwoorden", "Beantwoord", "Afgelopen", "GeenZin"}));
}
