#include "core/Oefening.h"

#include "NepView.h"
#include "TijdelijkeMap.h"
#include "VasteToeval.h"

#include <gtest/gtest.h>

#include <map>

using namespace tuinzin;
using namespace tuinzin::test;
using B = Besturing;

namespace {

// The sentence of line n at level l in the test's sentence files.
std::string zinVan(int niveau, int regel) {
    return "Zin " + std::to_string(regel) + " van niveau " + std::to_string(niveau) + ".";
}

class OefeningTest : public testing::Test {
protected:
    OefeningTest() {
        for (int niveau = 1; niveau <= 5; ++niveau) {
            std::string inhoud;
            for (int r = 1; r <= aantalRegelsVoorNiveau(niveau); ++r) inhoud += zinVan(niveau, r) + "|noot\r\n";
            map.schrijf("werk/Data/zinnen" + std::to_string(niveau) + ".txt", inhoud);
        }
    }

    // A reset with StartBeeld and BeeldNr drawn as given.
    void opnieuw(int startBeeld = 3, int beeldNr = 1) {
        toeval.voegToe(rVoor(startBeeld, 18));
        toeval.voegToe(rVoor(beeldNr, 18));
        oefening.Opnieuw();
    }
    // The sentence draws of the next exercise: line `regel` of the current file.
    void volgendeRegel(int regel) { toeval.voegToe(rVoor(regel, oefening.AantalRegels())); }
    void antwoordGoed() { oefening.Controleer(oefening.Opdracht()); }
    void antwoordFout() { oefening.Controleer(oefening.Opdracht() + " "); }
    std::string topBestand() { return map.lees("prog/Data/scores1.dat"); }

    TijdelijkeMap map;
    NepView view;
    VasteToeval toeval;
    std::string naam = "Noor";
    Oefening oefening{view, toeval,
                      Mappen{map.pad() / "prog", [this] { return map.pad() / "werk"; }, map.pad() / "prog" / "Data"},
                      [this] { return naam; }};
};

// Expected state of a control: S shown, H hidden; with E/D enabled/disabled; "-" not checked.
struct Rij {
    B besturing;
    std::array<const char*, 5> staten;  // ready, memorising, answering, answered, ended
};

const std::vector<Rij> kStaatTabel = {
    {B::cmdStarten, {"SE", "HD", "HD", "HD", "HD"}},
    {B::img01, {"S", "H", "H", "H", "H"}},
    {B::img02, {"H", "S", "S", "S", "S"}},
    {B::lbl1, {"H", "S", "S", "S", "S"}},
    {B::lbl2, {"H", "S", "S", "S", "S"}},
    {B::lblScore, {"H", "S", "S", "S", "S"}},
    {B::lblMaxScore, {"H", "S", "S", "S", "S"}},
    {B::lblOpdracht, {"H", "S", "S", "S", "S"}},
    {B::lblOpdracht3, {"H", "S", "S", "S", "S"}},
    {B::lblZin, {"H", "S", "H", "S", "S"}},
    {B::cmdKlaar, {"HD", "SE", "HD", "HD", "HD"}},
    {B::lblOpdracht2, {"H", "H", "S", "S", "S"}},
    {B::txtAntwoord, {"HD", "HD", "SE", "SD", "SD"}},
    {B::imgSpieken, {"H", "H", "S", "S", "S"}},
    {B::cmdControleer, {"HD", "HD", "SE", "HD", "HD"}},
    {B::imgControle, {"H", "H", "H", "S", "S"}},
    {B::cmdOpnieuw, {"HD", "HD", "HD", "HD", "SE"}},
};

std::string code(NepView& view, B b, const char* verwacht) {
    std::string c = view.zichtbaar(b) ? "S" : "H";
    if (std::string(verwacht).size() > 1) c += view.actief(b) ? "E" : "D";
    return c;
}

}  // namespace

TEST_F(OefeningTest, ControlsFollowTheStateTableThroughAWholeSeries) {
    const char* namen[] = {"ready", "memorising", "answering", "answered", "ended"};
    auto controleer = [&](int staat) {
        for (const auto& rij : kStaatTabel) {
            EXPECT_EQ(code(view, rij.besturing, rij.staten[staat]), rij.staten[staat])
                << naamVan(rij.besturing) << " in state " << namen[staat];
        }
    };

    opnieuw();
    controleer(0);
    oefening.Starten();
    controleer(1);
    EXPECT_EQ(view.tekst(B::txtAntwoord), "");
    oefening.Klaar();
    controleer(2);
    EXPECT_EQ(view.focus, B::txtAntwoord);

    for (int i = 1; i <= 10; ++i) {
        if (i > 1) oefening.Klaar();
        bool gezien = false;
        view.bijBericht = [&](const Bericht&) {
            if (!gezien) controleer(3);
            gezien = true;
        };
        antwoordGoed();
        EXPECT_TRUE(gezien);
        view.bijBericht = nullptr;
        if (i < 10) controleer(1);
    }
    controleer(4);
}

TEST_F(OefeningTest, TheResetShowsTheStartPictureAndLoadsSoundsAndAnimationEveryTime) {
    opnieuw(7, 1);
    EXPECT_EQ(view.titelTekst, std::string(30, ' ') + "TUINZIN");
    EXPECT_EQ(view.staat(B::img01).beeld, padTekst(map.pad() / "prog" / "Beeld" / "bloem7.jpg"));
    EXPECT_EQ(view.animaties,
              std::vector<std::string>{padTekst((map.pad() / "werk" / "Beeld" / "bloemen.gif").make_preferred())});
    EXPECT_EQ(view.gelezenGeluiden, (std::vector<std::string>{"goed.wav", "fout.wav"}));
    EXPECT_EQ(view.tekst(B::lblScore), "0");
    EXPECT_EQ(view.tekst(B::lblMaxScore), "0");

    view.geluid = false;
    opnieuw();
    EXPECT_EQ(view.gelezenGeluiden.size(), 4u) << "the sounds are read even with the sound off";
    EXPECT_EQ(view.animaties.size(), 2u);
}

struct PuntenGeval {
    int niveau;
    bool gespiekt;
    bool goed;
    int punten;
};

class OefeningPunten : public OefeningTest, public testing::WithParamInterface<PuntenGeval> {};

TEST_P(OefeningPunten, ARightAnswerIsWorthTheLevelLessOneAfterAPeek) {
    view.lengte = GetParam().niveau;
    opnieuw();
    oefening.Starten();
    oefening.Klaar();
    if (GetParam().gespiekt) oefening.Spieken();
    GetParam().goed ? antwoordGoed() : antwoordFout();
    EXPECT_EQ(oefening.Punten(), GetParam().punten);
    EXPECT_EQ(view.tekst(B::lblScore), std::to_string(GetParam().punten));
    EXPECT_EQ(view.staat(B::imgControle).beeld, GetParam().goed ? "goed" : "fout");
    EXPECT_EQ(view.gespeeld, std::vector<Geluidsdata>{GetParam().goed ? "data:goed.wav" : "data:fout.wav"});
}

INSTANTIATE_TEST_SUITE_P(
    Niveaus, OefeningPunten,
    testing::Values(PuntenGeval{1, false, true, 1}, PuntenGeval{1, true, true, 0}, PuntenGeval{2, false, true, 2},
                    PuntenGeval{3, true, true, 2}, PuntenGeval{4, false, true, 4}, PuntenGeval{5, true, true, 4},
                    PuntenGeval{5, false, true, 5}, PuntenGeval{5, false, false, 0}, PuntenGeval{5, true, false, 0}),
    [](const auto& info) {
        const auto& p = info.param;
        return "level" + std::to_string(p.niveau) + (p.gespiekt ? "_peeked" : "") + (p.goed ? "_right" : "_wrong");
    });

TEST_F(OefeningTest, OnlyAnExactCopyIsRight) {
    struct Geval {
        const char* naam;
        std::function<std::string(std::string)> verander;
        bool goed;
    };
    const std::vector<Geval> gevallen = {
        {"identical", [](std::string s) { return s; }, true},
        {"one_letter_in_another_case",
         [](std::string s) {
             s[0] = 'z';
             return s;
         },
         false},
        {"extra_blank_at_the_end", [](std::string s) { return s + " "; }, false},
        {"one_blank_missing_inside",
         [](std::string s) {
             s.erase(s.find(' '), 1);
             return s;
         },
         false},
        {"punctuation_missing",
         [](std::string s) {
             s.pop_back();
             return s;
         },
         false},
        {"empty", [](std::string) { return std::string(); }, false},
    };
    opnieuw();
    oefening.Starten();
    for (const auto& g : gevallen) {
        oefening.Klaar();
        const int voor = oefening.Punten();
        oefening.Controleer(g.verander(oefening.Opdracht()));
        EXPECT_EQ(oefening.Punten() > voor, g.goed) << g.naam;
    }
}

TEST_F(OefeningTest, ACheckGoesSoundPointsSymbolMessageNextSentenceAndThenTheTopTen) {
    opnieuw();
    oefening.Starten();
    const auto eersteRij = [this] {
        const std::string t = topBestand();
        return t.substr(0, t.find("\r\n"));
    };
    view.bijBericht = [&](const Bericht&) { view.stappen.push_back("top " + eersteRij()); };
    const auto controle = [&](bool goed, int volgende) {
        oefening.Klaar();
        volgendeRegel(volgende);
        view.stappen.clear();
        goed ? antwoordGoed() : antwoordFout();
        return view.stappen;
    };

    EXPECT_EQ(controle(true, 5), (std::vector<std::string>{"geluid data:goed.wav", "lblScore 2", "symbool goed",
                                                           "bericht PRIMA !", "top ", "lblZin " + zinVan(2, 5)}));
    EXPECT_EQ(eersteRij(), "\"Noor\",2,2") << "the top 10 is saved after the next sentence is shown";
    EXPECT_EQ(controle(false, 6),
              (std::vector<std::string>{"geluid data:fout.wav", "lblScore 2", "symbool fout", "bericht OEPS ! FOUT !",
                                        "top \"Noor\",2,2", "lblZin " + zinVan(2, 6)}));
    for (int i = 3; i < 10; ++i) controle(true, 7);
    EXPECT_EQ(controle(true, 7),
              (std::vector<std::string>{"geluid data:goed.wav", "lblScore 18", "symbool goed", "bericht PRIMA !",
                                        "top \"Noor\",16,2", "bericht EINDE VAN DE OEFENING !", "top \"Noor\",16,2"}));
    EXPECT_EQ(eersteRij(), "\"Noor\",18,2");
}

TEST_F(OefeningTest, APeekAfterTheLastCheckChangesNoPoints) {
    view.aantal = 10;
    opnieuw();
    oefening.Starten();
    for (int i = 0; i < 10; ++i) {
        oefening.Klaar();
        antwoordGoed();
    }
    ASSERT_TRUE(view.zichtbaar(B::imgSpieken)) << "no peek in the last exercise: the peek picture stays";
    oefening.Spieken();
    EXPECT_EQ(oefening.Punten(), 20);
    EXPECT_TRUE(view.zichtbaar(B::lblZin));
    EXPECT_FALSE(view.zichtbaar(B::imgSpieken));
}

TEST_F(OefeningTest, AResetLeavesThePeekTimerAndFlagToTheNextExercise) {
    opnieuw();
    oefening.Starten();
    oefening.Klaar();
    oefening.Spieken();
    opnieuw();
    EXPECT_TRUE(view.spiekTimer);
    EXPECT_TRUE(oefening.Gespiekt());
    oefening.Starten();
    EXPECT_FALSE(view.spiekTimer);
    EXPECT_FALSE(oefening.Gespiekt());
}

TEST_F(OefeningTest, TheMessagesAreExactlyAsTheChildReadsThem) {
    opnieuw();
    oefening.Starten();
    oefening.Klaar();
    antwoordGoed();
    oefening.Klaar();
    antwoordFout();
    ASSERT_EQ(view.berichten.size(), 2u);
    EXPECT_EQ(view.berichten[0].titel, "PRIMA !");
    EXPECT_EQ(view.berichten[0].tekst,
              "Je hebt de ZIN JUIST ingetikt.\r\n\r\nProbeer de volgende ZIN eens te onthouden.");
    EXPECT_EQ(view.berichten[0].stijl, Stijl::Informatie);
    EXPECT_EQ(view.berichten[1].titel, "OEPS ! FOUT !");
    EXPECT_EQ(view.berichten[1].tekst,
              "Je hebt de  ZIN NIET JUIST ingetikt.\r\n\r\nKijk het maar eens na !\r\n\r\n"
              "Probeer de volgende ZIN eens te onthouden.");
    EXPECT_EQ(view.berichten[1].stijl, Stijl::Waarschuwing);
}

class OefeningSerie : public OefeningTest, public testing::WithParamInterface<int> {};

TEST_P(OefeningSerie, EndsAfterTheChosenNumberWithoutDrawingAnotherSentence) {
    const int aantal = GetParam();
    view.aantal = aantal;
    opnieuw();
    oefening.Starten();
    EXPECT_EQ(view.tekst(B::lblMaxScore), "0");
    for (int i = 1; i <= aantal; ++i) {
        oefening.Klaar();
        volgendeRegel(i + 1);
        antwoordGoed();
        EXPECT_EQ(view.tekst(B::lblMaxScore), std::to_string(i));
    }
    EXPECT_EQ(oefening.zinnen().Regel(), aantal) << "no sentence drawn after the last check";
    ASSERT_EQ(view.berichten.size(), static_cast<std::size_t>(aantal + 1));
    EXPECT_EQ(view.berichten[aantal - 1].titel, "PRIMA !");
    EXPECT_EQ(view.berichten.back().titel, "EINDE VAN DE OEFENING !");
    EXPECT_EQ(view.berichten.back().tekst,
              "Je hebt " + std::to_string(aantal) + " oefeningen gemaakt.\r\n\r\nKlik op 'Nog eens' of sluit af.");
    EXPECT_EQ(view.berichten.back().stijl, Stijl::Informatie);
    EXPECT_TRUE(view.zichtbaar(B::cmdOpnieuw));

    opnieuw();
    EXPECT_EQ(oefening.Teller(), 0);
    EXPECT_EQ(oefening.Punten(), 0);
    EXPECT_TRUE(view.zichtbaar(B::cmdStarten));
}

INSTANTIATE_TEST_SUITE_P(Aantallen, OefeningSerie, testing::Values(10, 20, 30));

TEST_F(OefeningTest, ExercisePicturesCycleThroughOneToEleven) {
    struct Geval {
        int beeldNr;
        std::vector<int> beelden;
    };
    for (const auto& g :
         {Geval{5, {6, 7, 8, 9, 10, 11, 1, 2}}, Geval{11, {1, 2}}, Geval{18, {1, 2}}, Geval{10, {11, 1}}}) {
        opnieuw(1, g.beeldNr);
        oefening.Starten();
        for (std::size_t i = 0; i < g.beelden.size(); ++i) {
            if (i > 0) {
                oefening.Klaar();
                antwoordGoed();
            }
            EXPECT_EQ(view.staat(B::img02).beeld, padTekst(oefening.beeldPad(g.beelden[i])))
                << "start " << g.beeldNr << ", exercise " << i + 1;
        }
    }
}

TEST_F(OefeningTest, SettingsAreReadAtTheirOwnMoments) {
    view.lengte = 1;
    view.aantal = 10;
    opnieuw();
    view.aantal = 20;  // only the next reset takes this
    view.lengte = 4;   // the next draw takes this file at once, with level 1's line count
    oefening.Starten();
    EXPECT_EQ(oefening.AantalOef(), 10);
    EXPECT_EQ(oefening.Niveau(), 1);
    EXPECT_EQ(oefening.AantalRegels(), 127);
    EXPECT_EQ(oefening.Opdracht(), zinVan(4, 1));

    oefening.Klaar();
    view.geluid = false;
    antwoordGoed();
    EXPECT_TRUE(view.gespeeld.empty()) << "the sound switch counts at the next check";
    EXPECT_EQ(oefening.Punten(), 1) << "points follow the level of the last reset";

    opnieuw();
    EXPECT_EQ(oefening.AantalOef(), 20);
    EXPECT_EQ(oefening.Niveau(), 4);
    EXPECT_EQ(oefening.AantalRegels(), 217);
}

TEST_F(OefeningTest, AResetInTheMiddleOfASeriesDropsIt) {
    opnieuw();
    oefening.Starten();
    oefening.Klaar();
    antwoordGoed();
    oefening.Klaar();
    opnieuw();
    EXPECT_EQ(oefening.Teller(), 0);
    EXPECT_EQ(oefening.Punten(), 0);
    EXPECT_TRUE(view.zichtbaar(B::cmdStarten));
    EXPECT_FALSE(view.zichtbaar(B::txtAntwoord));
    EXPECT_FALSE(view.zichtbaar(B::cmdControleer));
    EXPECT_EQ(topBestand().substr(0, 13), "\"Noor\",2,2\r\n\"") << "rows already entered stay";
}

TEST_F(OefeningTest, APeekShowsTheSentenceUntilTheNextTick) {
    opnieuw();
    oefening.Starten();
    oefening.Klaar();
    oefening.Spieken();
    EXPECT_TRUE(oefening.Gespiekt());
    EXPECT_TRUE(view.zichtbaar(B::lblZin));
    EXPECT_FALSE(view.zichtbaar(B::imgSpieken));
    EXPECT_TRUE(view.spiekTimer);
    oefening.TijdOm();
    EXPECT_FALSE(view.zichtbaar(B::lblZin));
    antwoordGoed();
    EXPECT_FALSE(view.spiekTimer) << "stopped when the next exercise starts";
    EXPECT_FALSE(oefening.Gespiekt());
}

TEST_F(OefeningTest, EveryCheckOffersTheRunningScoreToTheTopTen) {
    naam = "";
    opnieuw();
    oefening.Starten();
    oefening.Klaar();
    antwoordGoed();
    oefening.Klaar();
    antwoordFout();  // same points again: entered again, below the first
    oefening.Klaar();
    antwoordGoed();
    EXPECT_EQ(topBestand().substr(0, 36), "\"vriendje\",4,2\r\n\"vriendje\",2,2\r\n\"vri");
    EXPECT_EQ(oefening.scores().ScoreRegel(1), "1. vriendje                   4    2");
}

TEST_F(OefeningTest, AMissingSentenceFileIsNamedAndTheChildCanTryAgain) {
    std::filesystem::remove(map.pad() / "werk" / "Data" / "zinnen2.txt");
    opnieuw();
    oefening.Starten();
    ASSERT_EQ(view.berichten.size(), 1u);
    EXPECT_EQ(view.berichten[0].titel, "OEPS ! EEN FOUT !");
    EXPECT_EQ(view.berichten[0].stijl, Stijl::Waarschuwing);
    EXPECT_NE(view.berichten[0].tekst.find("niet gevonden"), std::string::npos);
    EXPECT_NE(view.berichten[0].tekst.find(padTekst(map.pad() / "werk" / "Data" / "zinnen2.txt")), std::string::npos);
    EXPECT_TRUE(view.zichtbaar(B::cmdStarten));
    EXPECT_TRUE(view.actief(B::cmdStarten));
    EXPECT_FALSE(view.zichtbaar(B::cmdKlaar));
    EXPECT_FALSE(view.zichtbaar(B::lblZin));
    EXPECT_EQ(oefening.Teller(), 0);

    map.schrijf("werk/Data/zinnen2.txt", "Weer terug.\r\n");
    oefening.Starten();
    EXPECT_EQ(oefening.Opdracht(), "Weer terug.");
    EXPECT_TRUE(view.zichtbaar(B::cmdKlaar));
}

TEST_F(OefeningTest, AShortFileOrAnEmptyLineIsReportedWithItsLineNumber) {
    struct Geval {
        const char* inhoud;
        const char* tekst;
    };
    for (const auto& g :
         {Geval{"Een.\r\n", "In het bestand met zinnen staat geen regel 3:"},
          Geval{"Een.\r\nTwee.\r\n\r\n", "In regel 3 van het bestand met zinnen staat geen zin:"},
          Geval{"Een.\r\nTwee.\r\n|alleen een noot\r\n", "In regel 3 van het bestand met zinnen staat geen zin:"}}) {
        map.schrijf("werk/Data/zinnen2.txt", g.inhoud);
        view.berichten.clear();
        opnieuw();
        volgendeRegel(3);
        oefening.Starten();
        ASSERT_EQ(view.berichten.size(), 1u) << g.inhoud;
        EXPECT_EQ(view.berichten[0].tekst.substr(0, std::string(g.tekst).size()), g.tekst);
    }
}

TEST_F(OefeningTest, AFailingTopTenFileIsReportedOnceAndThePointsStillCount) {
    map.schrijf("prog/Data", "not a folder");
    opnieuw();
    oefening.Starten();
    for (int i = 0; i < 3; ++i) {
        oefening.Klaar();
        antwoordGoed();
    }
    int meldingen = 0;
    for (const auto& b : view.berichten) {
        if (b.titel == "OEPS ! EEN FOUT !") {
            ++meldingen;
            EXPECT_NE(b.tekst.find("De top 10 kon niet bewaard worden"), std::string::npos);
        }
    }
    EXPECT_EQ(meldingen, 1);
    EXPECT_EQ(oefening.Punten(), 6);
}
