/*
 * Plays whole series on an Oefening with a fake view, a queue of chosen random numbers and real
 * files in a test folder. A test resets with opnieuw, calls Starten once, and then repeats Klaar
 * and Controleer; a check brings the next sentence itself until the series is full. What happened
 * is read back from the view's last state, its list of messages and steps, and the top 10 and
 * progress files on disk. Many tests depend on timing: something may be true while a message box
 * is open and gone once Controleer returns, so they look from inside view.bijMelding. Later
 * fixtures build on the first one and replace sentence files before the first reset.
 */
#include "core/Oefening.h"
#include "core/Bestand.h"
#include "core/Tekst.h"

#include "NepView.h"
#include "TijdelijkeMap.h"
#include "VasteToeval.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace tuinzin;
using namespace tuinzin::test;

namespace {

// The sentence of line n at level l in the test's sentence files.
std::string zinVan(int niveau, int regel) {
    // Level and line are both in the text, so a sentence shown by the program tells which file and
    // which line it came from: zinVan(2, 5) is "Zin 5 van niveau 2."
    return "Zin " + std::to_string(regel) + " van niveau " + std::to_string(niveau) + ".";
}

// Gives each test its own folder, view, random source and Oefening, so no score or queued number
// carries over from one test to the next.
class OefeningTest : public testing::Test {
protected:
    // The files get the full number of lines for their level, as lines are drawn by that count.
    // The part after the bar is a note and must not show up in Opdracht.
    OefeningTest() {
        for (int niveau = 1; niveau <= 5; ++niveau) {
            std::string inhoud;
            for (int r = 1; r <= aantalRegelsVoorNiveau(niveau); ++r) inhoud += zinVan(niveau, r) + "|noot\r\n";
            map.schrijf("werk/Data/zinnen" + std::to_string(niveau) + ".txt", inhoud);
        }
        // The view and the Oefening need each other: the Oefening takes the view by reference when
        // it is built, so the pointer back can only be set afterwards.
        view.oefening = &oefening;
    }

    // A reset with StartBeeld and BeeldNr drawn as given.
    void opnieuw(int startBeeld = 3, int beeldNr = 1) {
        // Both numbers must be queued before Opnieuw is called, and in this order: the start
        // picture is drawn first, then the number from which the exercise pictures count on.
        toeval.voegToe(rVoor(startBeeld, 18));
        toeval.voegToe(rVoor(beeldNr, 18));
        oefening.Opnieuw();
    }
    // The sentence draws of the next exercise: line `regel` of the current file.
    void volgendeRegel(int regel) { toeval.voegToe(rVoor(regel, oefening.AantalRegels())); }
    // Answers with the sentence being asked, whichever line was drawn, so a test need not know it.
    void antwoordGoed() { oefening.Controleer(oefening.Opdracht()); }
    // One blank at the end is enough to be wrong.
    void antwoordFout() { oefening.Controleer(oefening.Opdracht() + " "); }
    // Tests take an empty text from here to mean that nothing has been saved yet.
    std::string topBestand() { return map.lees("prog/Data/scores1.dat"); }

    // The order of these members matters: oefening uses map, view and toeval while it is being
    // built, and members are built from top to bottom and destroyed in reverse.
    TijdelijkeMap map;
    NepView view;
    VasteToeval toeval;
    // Read through a function that captures the fixture, so a test can change the name after the
    // Oefening has been built.
    std::string naam = "Noor";
    // Sentences come from "werk" while the top 10 goes to "prog/Data". With separate folders a
    // mix-up of the two would show.
    Oefening oefening{view, toeval,
                      Mappen{map.pad() / "prog", [this] { return map.pad() / "werk"; }, map.pad() / "prog" / "Data"},
                      [this] { return naam; }};
};

// The flags say whether the sentence is visible and whether a peek can still be used. Without a
// fourth argument no right or wrong symbol is expected.
Stand stand(Fase fase, bool zin, bool spieken, Uitslag uitslag = Uitslag::Geen) {
    return Stand{fase, zin, spieken, uitslag};
}

}  // namespace

// Walks through ten right answers and compares the complete state at each step, both while the box
// is open and after the check.
TEST_F(OefeningTest, ThePhasesFollowAWholeSeries) {
    opnieuw();
    EXPECT_EQ(view.stand, stand(Fase::Gereed, false, false));
    oefening.Starten();
    EXPECT_EQ(view.stand, stand(Fase::Onthouden, true, false));
    // The answer box is cleared once for each exercise that starts, so after check i the count is
    // i + 1.
    EXPECT_EQ(view.antwoordGewist, 1);
    oefening.Klaar();
    EXPECT_EQ(view.stand, stand(Fase::Antwoorden, false, true));

    for (int i = 1; i <= 10; ++i) {
        // The first exercise has already been brought to the answering phase above.
        if (i > 1) oefening.Klaar();
        std::vector<Stand> tijdensMelding;
        // The state has to be caught while the box opens; by the time Controleer returns, the next
        // exercise has replaced it.
        view.bijMelding = [&](const Melding&) { tijdensMelding.push_back(view.stand); };
        antwoordGoed();
        ASSERT_FALSE(tijdensMelding.empty());
        // The first box is the one for the answer. The tenth check opens more boxes after it, so
        // the last entry would not do.
        EXPECT_EQ(tijdensMelding.front(), stand(Fase::Beantwoord, true, true, Uitslag::Goed)) << "check " << i;
        // The function refers to a vector that ends with this round of the loop, so it must not
        // stay behind in the view.
        view.bijMelding = nullptr;
        if (i < 10) {
            EXPECT_EQ(view.stand, stand(Fase::Onthouden, true, false)) << "check " << i;
            EXPECT_EQ(view.antwoordGewist, i + 1);
        }
    }
    EXPECT_EQ(view.stand, stand(Fase::Afgelopen, true, true, Uitslag::Goed));
}

// Follows the peek flag: Spieken shows the sentence and takes the peek away, TijdOm hides the
// sentence without giving the peek back, and only the next exercise offers it again.
TEST_F(OefeningTest, AWrongAnswerShowsTheWrongSymbolAndAPeekIsGoneUntilTheNextExercise) {
    opnieuw();
    oefening.Starten();
    oefening.Klaar();
    oefening.Spieken();
    EXPECT_EQ(view.stand, stand(Fase::Antwoorden, true, false));
    oefening.TijdOm();
    EXPECT_EQ(view.stand, stand(Fase::Antwoorden, false, false));
    std::vector<Stand> tijdensMelding;
    view.bijMelding = [&](const Melding&) { tijdensMelding.push_back(view.stand); };
    antwoordFout();
    ASSERT_FALSE(tijdensMelding.empty());
    // The sentence is visible again during the message, but the used peek stays unavailable.
    EXPECT_EQ(tijdensMelding.front(), stand(Fase::Beantwoord, true, false, Uitslag::Fout));
    EXPECT_EQ(view.stand, stand(Fase::Onthouden, true, false));
}

TEST_F(OefeningTest, TheResetShowsTheTitleTheStartPictureAndRestartsTheAnimationEveryTime) {
    opnieuw(7, 1);
    EXPECT_EQ(view.titelTekst, "TUINZIN");
    EXPECT_EQ(view.startBloem, 7);
    EXPECT_EQ(view.animaties, 1);
    EXPECT_EQ(view.punten, 0);
    EXPECT_EQ(view.oefeningen, 0);

    // 18 is the highest start picture. The animation count goes from 1 to 2 because a second reset
    // must start it again.
    opnieuw(18, 1);
    EXPECT_EQ(view.startBloem, 18);
    EXPECT_EQ(view.animaties, 2);
}

struct PuntenGeval {
    int niveau;
    bool gespiekt;
    bool goed;
    int punten;
};

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second copy of that base.
class OefeningPunten : public OefeningTest, public testing::WithParamInterface<PuntenGeval> {};

TEST_P(OefeningPunten, ARightAnswerIsWorthTheLevelLessOneAfterAPeek) {
    // Must come before the reset, because points follow the length that the last reset read.
    view.instelling.lengte = GetParam().niveau;
    opnieuw();
    oefening.Starten();
    oefening.Klaar();
    if (GetParam().gespiekt) oefening.Spieken();
    Uitslag symbool = Uitslag::Geen;
    // Kept from inside the message, since the next exercise clears the symbol.
    view.bijMelding = [&](const Melding&) { symbool = view.stand.uitslag; };
    GetParam().goed ? antwoordGoed() : antwoordFout();
    // Level 3 after a peek gives 3 - 1 = 2, and level 1 after a peek gives 0. A wrong answer gives
    // 0 with or without a peek, not a negative number.
    EXPECT_EQ(oefening.Punten(), GetParam().punten);
    EXPECT_EQ(view.punten, GetParam().punten);
    EXPECT_EQ(symbool, GetParam().goed ? Uitslag::Goed : Uitslag::Fout);
    EXPECT_EQ(view.gespeeld, std::vector<std::string>{GetParam().goed ? "goed" : "fout"});
}

INSTANTIATE_TEST_SUITE_P(
    Niveaus, OefeningPunten,
    testing::Values(PuntenGeval{1, false, true, 1}, PuntenGeval{1, true, true, 0}, PuntenGeval{2, false, true, 2},
                    PuntenGeval{3, true, true, 2}, PuntenGeval{4, false, true, 4}, PuntenGeval{5, true, true, 4},
                    PuntenGeval{5, false, true, 5}, PuntenGeval{5, false, false, 0}, PuntenGeval{5, true, false, 0}),
    [](const auto& rij) {
        // Builds names such as level3_peeked_right. Two rows with the same level, peek and result
        // would clash.
        const auto& p = rij.param;
        return "level" + std::to_string(p.niveau) + (p.gespiekt ? "_peeked" : "") + (p.goed ? "_right" : "_wrong");
    });

// Changes the asked sentence in one small way per case and looks at whether the points go up.
TEST_F(OefeningTest, OnlyAnExactCopyIsRight) {
    struct Geval {
        const char* naam;
        std::function<std::string(std::string)> verander;
        bool goed;
    };
    // The cases share one series of ten. With ten cases or more the series would end inside the
    // loop and there would be no next sentence to answer.
    const std::vector<Geval> gevallen = {
        {"identical", [](std::string s) { return s; }, true},
        {"one_letter_in_another_case",
         [](std::string s) {
             // The sentences start with a capital Z, so this changes the case of that letter and
             // nothing else.
             s[0] = 'z';
             return s;
         },
         false},
        {"extra_blank_at_the_end", [](std::string s) { return s + " "; }, false},
        {"one_blank_missing_inside",
         [](std::string s) {
             s.erase(std::ranges::find(s, ' '));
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
        // Points add up over the series, so each case is judged by the increase and not by the
        // total.
        const int voor = oefening.Punten();
        oefening.Controleer(g.verander(oefening.Opdracht()));
        EXPECT_EQ(oefening.Punten() > voor, g.goed) << g.naam;
    }
}

// Fixes the order of the steps inside one check, including the moment at which the top 10 file is
// written.
TEST_F(OefeningTest, ACheckGoesSoundPointsSymbolMessageNextSentenceAndThenTheTopTen) {
    opnieuw();
    oefening.Starten();
    // Without a file the text is empty, find returns npos and substr gives the empty text back, so
    // "top " in the steps means not saved yet.
    const auto eersteRij = [this] {
        const std::string t = topBestand();
        return t.substr(0, t.find("\r\n"));
    };
    // Adds the first row of the file at the moment a box opens, which places the saving before or
    // after the box.
    view.bijMelding = [&](const Melding&) { view.stappen.push_back("top " + eersteRij()); };
    // The steps are cleared after Klaar, so the returned list holds what the check itself caused.
    const auto controle = [&](bool goed, int volgende) {
        oefening.Klaar();
        volgendeRegel(volgende);
        view.stappen.clear();
        goed ? antwoordGoed() : antwoordFout();
        return view.stappen;
    };

    // "top " is still empty while the box is open, so the score is written after the box closes.
    EXPECT_EQ(controle(true, 5), (std::vector<std::string>{"geluid goed", "punten 2", "symbool goed", "bericht PRIMA !",
                                                           "top ", "zin " + zinVan(2, 5)}));
    EXPECT_EQ(eersteRij(), "\"Noor\",2,2") << "the top 10 is saved after the next sentence is shown";
    // A wrong answer has no "punten" step, and the row in the file is still that of the check
    // before.
    EXPECT_EQ(controle(false, 6), (std::vector<std::string>{"geluid fout", "symbool fout", "bericht OEPS ! FOUT !",
                                                            "top \"Noor\",2,2", "zin " + zinVan(2, 6)}));
    // Seven right answers, checks 3 to 9. Together with the first check that makes 2 + 7 * 2 = 16
    // points before the last one.
    for (int i = 3; i < 10; ++i) controle(true, 7);
    // The last check raises the points to 18, yet the file shows 16 during each of its three
    // boxes: the final save waits until they are closed. No "zin" step follows, as no sentence is
    // drawn any more.
    EXPECT_EQ(controle(true, 7),
              (std::vector<std::string>{"geluid goed", "punten 18", "symbool goed", "bericht PRIMA !",
                                        "top \"Noor\",16,2", "bericht EINDE VAN DE OEFENING !", "top \"Noor\",16,2",
                                        "bericht Zo ging het", "top \"Noor\",16,2"}));
    EXPECT_EQ(eersteRij(), "\"Noor\",18,2");
}

TEST_F(OefeningTest, ACheckWaitsForTheWindowsReportsAndTakesNoCommandMeanwhile) {
    // With this set the view does not report back by itself. The test plays that part by calling
    // geluidAfgelopen and meldingGesloten.
    view.houdVast = true;
    opnieuw();
    oefening.Starten();
    oefening.Klaar();
    volgendeRegel(5);
    // Kept so that the second answer below would be right: if it were taken, it would show up in
    // the count and the steps.
    const std::string eerste = oefening.Opdracht();
    view.stappen.clear();
    antwoordGoed();
    EXPECT_EQ(view.stappen, std::vector<std::string>{"geluid goed"}) << "the call returns while the sound plays";
    EXPECT_TRUE(oefening.wacht());

    // What the child does meanwhile is not taken; a report the flow does not wait for is ignored.
    oefening.Controleer(eerste);
    oefening.Klaar();
    oefening.Spieken();
    // No box is open yet, as the flow is waiting for the sound. This report must not move it on.
    oefening.meldingGesloten(Keuze::Ok);
    EXPECT_EQ(oefening.Teller(), 1);
    EXPECT_EQ(view.stappen, std::vector<std::string>{"geluid goed"});

    // The report for which the flow waits. The remaining steps run up to the box and stop there.
    oefening.geluidAfgelopen();
    EXPECT_EQ(view.stappen, (std::vector<std::string>{"geluid goed", "punten 2", "symbool goed", "bericht PRIMA !"}));
    EXPECT_EQ(view.stand.fase, Fase::Beantwoord) << "the box is open: the next sentence waits";
    EXPECT_EQ(topBestand(), "") << "the top 10 follows the boxes";

    opnieuw();  // the settings closed while the box is open: the reset comes after the check
    EXPECT_EQ(view.stand.fase, Fase::Beantwoord);
    // Closing the box finishes the check first, including its save, and then carries out the reset
    // that was put off.
    oefening.meldingGesloten(Keuze::Ok);
    EXPECT_FALSE(oefening.wacht());
    EXPECT_EQ(view.stand.fase, Fase::Gereed);
    EXPECT_EQ(oefening.Teller(), 0);
    EXPECT_EQ(topBestand().substr(0, 12), "\"Noor\",2,2\r\n") << "the interrupted check was counted first";
}

TEST_F(OefeningTest, TheLastCheckWaitsForEachOfItsBoxesInTurn) {
    // Without sound a check waits for its boxes only, so meldingGesloten is the one report this
    // test has to give.
    view.instelling.geluid = false;
    opnieuw();
    oefening.Starten();
    for (int i = 1; i < 10; ++i) {
        oefening.Klaar();
        antwoordGoed();
    }
    // Set after nine checks, so that those ran through by themselves and only the last one stops
    // at its boxes.
    view.houdVast = true;
    oefening.Klaar();
    view.stappen.clear();
    antwoordFout();
    const std::vector<std::string> titels{"OEPS ! FOUT !", "EINDE VAN DE OEFENING !", "Zo ging het"};
    // Closing one box opens the next. The phase becomes Afgelopen only after the third is closed,
    // so it is checked before each closing.
    for (std::size_t i = 0; i < titels.size(); ++i) {
        ASSERT_EQ(view.meldingen.back().titel, titels[i]);
        EXPECT_NE(view.stand.fase, Fase::Afgelopen) << "box " << i;
        oefening.meldingGesloten(Keuze::Ok);
    }
    // The last box closed was the summary, so it is still at the back of the list.
    ASSERT_TRUE(view.meldingen.back().samenvatting) << "the summary also comes as data";
    EXPECT_EQ(view.stand.fase, Fase::Afgelopen);
    EXPECT_FALSE(oefening.wacht());
}

// The peek stays available when the series is over. Used then, it shows the sentence but takes
// nothing from the 10 * 2 = 20 points.
TEST_F(OefeningTest, APeekAfterTheLastCheckChangesNoPoints) {
    view.instelling.aantalOefeningen = 10;
    opnieuw();
    oefening.Starten();
    for (int i = 0; i < 10; ++i) {
        oefening.Klaar();
        antwoordGoed();
    }
    ASSERT_TRUE(view.stand.spiekenKan) << "no peek in the last exercise: the peek picture stays";
    oefening.Spieken();
    EXPECT_EQ(oefening.Punten(), 20);
    // The phase and the right symbol stay; only the peek flag changes.
    EXPECT_EQ(view.stand, stand(Fase::Afgelopen, true, false, Uitslag::Goed));
}

// Opnieuw touches neither the running timer nor the peek flag. Starten clears both, so code that
// reads them between the two calls still sees the old peek.
TEST_F(OefeningTest, AResetLeavesThePeekTimerAndFlagToTheNextExercise) {
    opnieuw();
    oefening.Starten();
    oefening.Klaar();
    oefening.Spieken();
    opnieuw();
    EXPECT_TRUE(view.wekker);
    EXPECT_TRUE(oefening.Gespiekt());
    oefening.Starten();
    EXPECT_FALSE(view.wekker);
    EXPECT_FALSE(oefening.Gespiekt());
}

TEST_F(OefeningTest, TheMessagesAreExactlyAsTheChildReadsThem) {
    opnieuw();
    oefening.Starten();
    oefening.Klaar();
    antwoordGoed();
    oefening.Klaar();
    antwoordFout();
    ASSERT_EQ(view.meldingen.size(), 2u);
    EXPECT_EQ(view.meldingen[0].titel, "PRIMA !");
    // These texts are compared character by character. The wrong answer has two blanks after "de",
    // and tidying that in one place would fail the test.
    EXPECT_EQ(view.meldingen[0].tekst,
              "Je hebt de ZIN JUIST ingetikt.\r\n\r\nProbeer de volgende ZIN eens te onthouden.");
    EXPECT_EQ(view.meldingen[0].stijl, Stijl::Informatie);
    EXPECT_EQ(view.meldingen[1].titel, "OEPS ! FOUT !");
    EXPECT_EQ(view.meldingen[1].tekst,
              "Je hebt de  ZIN NIET JUIST ingetikt.\r\n\r\nKijk het maar eens na !\r\n\r\n"
              "Probeer de volgende ZIN eens te onthouden.");
    EXPECT_EQ(view.meldingen[1].stijl, Stijl::Waarschuwing);
}

// The parameter is the number of exercises in the series.
class OefeningSerie : public OefeningTest, public testing::WithParamInterface<int> {};

TEST_P(OefeningSerie, EndsAfterTheChosenNumberWithoutDrawingAnotherSentence) {
    const int aantal = GetParam();
    view.instelling.aantalOefeningen = aantal;
    opnieuw();
    oefening.Starten();
    // The view counts exercises that have been checked, not started, so the first one still shows
    // 0.
    EXPECT_EQ(view.oefeningen, 0);
    for (int i = 1; i <= aantal; ++i) {
        oefening.Klaar();
        volgendeRegel(i + 1);
        antwoordGoed();
        EXPECT_EQ(view.oefeningen, i);
    }
    EXPECT_EQ(oefening.zinnen().Regel(), aantal) << "no sentence drawn after the last check";
    // The program's end message, then the summary of the series.
    ASSERT_EQ(view.meldingen.size(), static_cast<std::size_t>(aantal + 2));
    // Counting from 0, the last answer's box is at aantal - 1 and the end message at aantal.
    EXPECT_EQ(view.meldingen[aantal - 1].titel, "PRIMA !");
    const Melding& einde = view.meldingen[static_cast<std::size_t>(aantal)];
    EXPECT_EQ(einde.titel, "EINDE VAN DE OEFENING !");
    EXPECT_EQ(einde.tekst,
              "Je hebt " + std::to_string(aantal) + " oefeningen gemaakt.\r\n\r\nKlik op 'Nog eens' of sluit af.");
    EXPECT_EQ(einde.stijl, Stijl::Informatie);
    EXPECT_EQ(view.meldingen.back().titel, "Zo ging het");
    EXPECT_EQ(view.stand.fase, Fase::Afgelopen);

    // Resetting after a finished series brings the counters and the phase back to the start.
    opnieuw();
    EXPECT_EQ(oefening.Teller(), 0);
    EXPECT_EQ(oefening.Punten(), 0);
    EXPECT_EQ(view.stand.fase, Fase::Gereed);
}

INSTANTIATE_TEST_SUITE_P(Aantallen, OefeningSerie, testing::Values(10, 20, 30),
                         [](const auto& rij) { return "series_of_" + std::to_string(rij.param); });

// Each exercise shows the picture after the previous one and goes from 11 back to 1. The reset
// draws from 18 numbers, so a start of 11 or higher, such as 18, also leads to picture 1.
TEST_F(OefeningTest, ExercisePicturesCycleThroughOneToEleven) {
    struct Geval {
        int beeldNr;
        std::vector<int> beelden;
    };
    for (const auto& g :
         {Geval{5, {6, 7, 8, 9, 10, 11, 1, 2}}, Geval{11, {1, 2}}, Geval{18, {1, 2}}, Geval{10, {11, 1}}}) {
        // Resets in the middle of the previous case's series, which is allowed. The longest list
        // has eight pictures, so no series of ten ends here.
        opnieuw(1, g.beeldNr);
        oefening.Starten();
        for (std::size_t i = 0; i < g.beelden.size(); ++i) {
            // Starten shows the first picture; the later ones come with the check before them.
            if (i > 0) {
                oefening.Klaar();
                antwoordGoed();
            }
            EXPECT_EQ(view.oefenBloem, g.beelden[i]) << "start " << g.beeldNr << ", exercise " << i + 1;
        }
    }
}

// The series length and the level for points are read at the reset, the sentence file at the draw,
// and the sound switch at the check.
TEST_F(OefeningTest, SettingsAreReadAtTheirOwnMoments) {
    view.instelling.lengte = 1;
    view.instelling.aantalOefeningen = 10;
    opnieuw();
    view.instelling.aantalOefeningen = 20;  // only the next reset takes this
    view.instelling.lengte = 4;             // the next draw takes this file at once, with its own line count
    oefening.Starten();
    EXPECT_EQ(oefening.AantalOef(), 10);
    EXPECT_EQ(oefening.Niveau(), 1);
    // The count of the file for length 4, although Niveau still says 1.
    EXPECT_EQ(oefening.AantalRegels(), 217);
    EXPECT_EQ(oefening.Opdracht(), zinVan(4, 1));

    oefening.Klaar();
    view.instelling.geluid = false;
    // Worth 1 point and not 4, because the level from the reset still holds.
    antwoordGoed();
    EXPECT_TRUE(view.gespeeld.empty()) << "the sound switch counts at the next check";
    EXPECT_EQ(oefening.Punten(), 1) << "points follow the level of the last reset";

    // Now the changed series length and level are taken over.
    opnieuw();
    EXPECT_EQ(oefening.AantalOef(), 20);
    EXPECT_EQ(oefening.Niveau(), 4);
    EXPECT_EQ(oefening.AantalRegels(), 217);
}

TEST_F(OefeningTest, ALengthChosenWithoutAResetDrawsFromTheWholeOfItsOwnFile) {
    // The files differ in size: a draw by the count of the last reset's length would ask a shorter
    // file for lines it does not have, and would never reach the end of a longer one.
    for (const auto& [vanaf, naar] : {std::pair{2, 5}, std::pair{5, 2}}) {
        view.instelling.lengte = vanaf;
        opnieuw();
        view.instelling.lengte = naar;
        const int laatste = aantalRegelsVoorNiveau(naar);
        // Queued directly instead of through volgendeRegel, which at this point could still use
        // the count of the old length.
        toeval.voegToe(rVoor(laatste, laatste));
        oefening.Starten();
        EXPECT_EQ(oefening.Opdracht(), zinVan(naar, laatste)) << "from length " << vanaf << " to " << naar;
        EXPECT_EQ(oefening.AantalRegels(), laatste);
        EXPECT_EQ(oefening.Niveau(), vanaf) << "points still follow the length of the last reset";
    }
}

TEST_F(OefeningTest, AResetInTheMiddleOfASeriesDropsIt) {
    opnieuw();
    oefening.Starten();
    oefening.Klaar();
    antwoordGoed();
    oefening.Klaar();
    // The second exercise is waiting for its answer and is dropped without being counted.
    opnieuw();
    EXPECT_EQ(oefening.Teller(), 0);
    EXPECT_EQ(oefening.Punten(), 0);
    EXPECT_EQ(view.stand.fase, Fase::Gereed);
    // Twelve characters for the row with its line end, then the quote that opens the next row. So
    // the 2 points belong to a full row and the table goes on after it.
    EXPECT_EQ(topBestand().substr(0, 13), "\"Noor\",2,2\r\n\"") << "rows already entered stay";
}

TEST_F(OefeningTest, APeekShowsTheSentenceUntilTheNextTick) {
    opnieuw();
    oefening.Starten();
    oefening.Klaar();
    oefening.Spieken();
    EXPECT_TRUE(oefening.Gespiekt());
    EXPECT_EQ(view.stand, stand(Fase::Antwoorden, true, false));
    EXPECT_EQ(view.wekker, Oefening::kSpiekDuur);
    // The timer report hides the sentence and leaves the phase alone, so the child can go on
    // answering.
    oefening.TijdOm();
    EXPECT_EQ(view.stand, stand(Fase::Antwoorden, false, false));
    antwoordGoed();
    EXPECT_FALSE(view.wekker) << "stopped when the next exercise starts";
    EXPECT_FALSE(oefening.Gespiekt());
}

// Unused places are written as rows too. The expected files have ten rows, so a test adds ten
// minus the number of filled ones.
std::string legeRijen(int aantal) {
    std::string s;
    for (int i = 0; i < aantal; ++i) s += "\"\",0,0\r\n";
    return s;
}

TEST_F(OefeningTest, EveryCheckSavesTheRunningScoreInTheOneRowOfTheSeries) {
    // An empty name is saved as "vriendje".
    naam = "";
    opnieuw();
    oefening.Starten();
    oefening.Klaar();
    antwoordGoed();
    // Sixteen characters is the whole first row with its line end.
    EXPECT_EQ(topBestand().substr(0, 16), "\"vriendje\",2,2\r\n") << "saved at once";
    oefening.Klaar();
    antwoordFout();  // same points again: the row stays as it is
    oefening.Klaar();
    antwoordGoed();
    // Right, wrong, right gives 2 + 0 + 2 = 4 in one row; the first saved 2 has been replaced, not
    // kept beside it.
    EXPECT_EQ(topBestand(), "\"vriendje\",4,2\r\n" + legeRijen(9));
    EXPECT_EQ(oefening.scores().ScoreRegel(1), "1. vriendje                   4    2");

    // The next series has a row of its own; the first one's stays.
    opnieuw();
    oefening.Starten();
    oefening.Klaar();
    antwoordGoed();
    // The same name appears twice, so rows belong to a series and not to a child.
    EXPECT_EQ(topBestand(), "\"vriendje\",4,2\r\n\"vriendje\",2,2\r\n" + legeRijen(8));
}

// A teacher empties or trims the top 10 while the program runs: the file is the truth at the next check.
struct TopTienIngreep {
    // Used as the last part of the test name.
    const char* geval;
    std::optional<std::string> nieuweInhoud;  // nothing: the file is deleted
    std::string verwacht;                     // the file after the next check
};

class OefeningTopTienIngreep : public OefeningTest, public testing::WithParamInterface<TopTienIngreep> {};

TEST_P(OefeningTopTienIngreep, RowsRemovedFromTheFileDoNotComeBackAtTheNextCheck) {
    // The champions have 100 down to 91 points, so a score of 2 cannot get into the ten rows.
    std::string kampioenen;
    for (int r = 1; r <= 10; ++r)
        kampioenen += "\"Kampioen " + std::to_string(r) + "\"," + std::to_string(101 - r) + ",5\r\n";
    map.schrijf("prog/Data/scores1.dat", kampioenen);
    opnieuw();
    oefening.Starten();
    oefening.Klaar();
    antwoordGoed();  // 2 points: no place among the champions
    // The rest of the test needs a full table that the first check left as it was.
    ASSERT_EQ(topBestand(), kampioenen);

    const auto bestand = map.pad() / "prog" / "Data" / "scores1.dat";
    if (GetParam().nieuweInhoud) {
        map.schrijf("prog/Data/scores1.dat", *GetParam().nieuweInhoud);
    } else {
        std::filesystem::remove(bestand);
    }
    // The next check reads the file again. The running score of 4 now finds a place, and the
    // removed champions must not return from memory.
    oefening.Klaar();
    antwoordGoed();
    EXPECT_EQ(topBestand(), GetParam().verwacht);
    EXPECT_EQ(oefening.scores().bestandsInhoud(), GetParam().verwacht) << "the list shows what the file holds";
}

INSTANTIATE_TEST_SUITE_P(
    Ingrepen, OefeningTopTienIngreep,
    testing::Values(TopTienIngreep{"deleted", std::nullopt, "\"Noor\",4,2\r\n" + legeRijen(9)},
                    TopTienIngreep{"shortened_to_two_rows", "\"Kampioen 1\",100,5\r\n\"Kampioen 2\",99,5\r\n",
                                   "\"Kampioen 1\",100,5\r\n\"Kampioen 2\",99,5\r\n\"Noor\",4,2\r\n" + legeRijen(7)},
                    TopTienIngreep{"emptied", "", "\"Noor\",4,2\r\n" + legeRijen(9)}),
    [](const auto& rij) { return std::string(rij.param.geval); });

TEST_F(OefeningTest, AMissingSentenceFileIsNamedAndTheChildCanTryAgain) {
    // Length 2 is what the view asks for by default in these tests, so this is the file that
    // Starten needs.
    std::filesystem::remove(map.pad() / "werk" / "Data" / "zinnen2.txt");
    opnieuw();
    oefening.Starten();
    ASSERT_EQ(view.meldingen.size(), 1u);
    EXPECT_EQ(view.meldingen[0].titel, "OEPS ! EEN FOUT !");
    EXPECT_EQ(view.meldingen[0].stijl, Stijl::Waarschuwing);
    EXPECT_NE(view.meldingen[0].tekst.find("niet gevonden"), std::string::npos);
    EXPECT_NE(view.meldingen[0].tekst.find(padTekst(map.pad() / "werk" / "Data" / "zinnen2.txt")), std::string::npos);
    // No exercise has begun: nothing is visible, no peek is offered and the counter stays 0.
    EXPECT_EQ(view.stand, stand(Fase::GeenZin, false, false));
    EXPECT_EQ(view.zin, "");
    EXPECT_EQ(oefening.Teller(), 0);

    // The file is looked up again at the next Starten, so putting it back is enough and no reset
    // is needed.
    map.schrijf("werk/Data/zinnen2.txt", "Weer terug.\r\n");
    oefening.Starten();
    EXPECT_EQ(oefening.Opdracht(), "Weer terug.");
    EXPECT_EQ(view.stand.fase, Fase::Onthouden);
}

TEST_F(OefeningTest, AShortFileOrAnEmptyLineIsReportedWithItsLineNumber) {
    struct Geval {
        std::string inhoud;
        const char* tekst;
    };
    // The text with the zero byte is given with its length, because a plain C text would end at
    // that byte.
    for (const auto& g :
         {Geval{"Een.\r\n", "In het bestand met zinnen staat geen regel 3:"},
          Geval{"Een.\r\nTwee.\r\n\r\n", "In regel 3 van het bestand met zinnen staat geen zin:"},
          Geval{"Een.\r\nTwee.\r\n|alleen een noot\r\n", "In regel 3 van het bestand met zinnen staat geen zin:"},
          Geval{std::string("Een.\r\nTwee.\r\nDr\0ie.\r\n", 18),
                "In regel 3 van het bestand met zinnen staan tekens die niet gelezen kunnen worden:"},
          Geval{"Een.\r\nTwee.\r\nDr\x9Die.\r\n",
                "In regel 3 van het bestand met zinnen staan tekens die niet gelezen kunnen worden:"},
          Geval{"Een.\r\nTwee.\r\n" + std::string(251, 'a') + "\r\n",
                "De zin in regel 3 van het bestand met zinnen is te lang (meer dan 250 tekens):"}}) {
        map.schrijf("werk/Data/zinnen2.txt", g.inhoud);
        // The view keeps its messages between the cases, and each case must add exactly one.
        view.meldingen.clear();
        opnieuw();
        volgendeRegel(3);
        oefening.Starten();
        ASSERT_EQ(view.meldingen.size(), 1u) << g.inhoud;
        // Only the start is compared, as the path of the test folder follows it.
        EXPECT_EQ(view.meldingen[0].tekst.substr(0, std::string(g.tekst).size()), g.tekst);
        EXPECT_NE(view.meldingen[0].tekst.find(padTekst(map.pad() / "werk" / "Data" / "zinnen2.txt")),
                  std::string::npos);
        EXPECT_EQ(view.stand.fase, Fase::GeenZin);
    }
}

TEST_F(OefeningTest, AFailingTopTenFileIsReportedOnceAndThePointsStillCount) {
    // Puts an ordinary file where the folder should be, so neither data file can be made inside
    // it.
    map.schrijf("prog/Data", "not a folder");
    opnieuw();
    oefening.Starten();
    for (int i = 0; i < 3; ++i) {
        oefening.Klaar();
        antwoordGoed();
    }
    // Neither the top 10 nor the progress file can be saved there: each is said once.
    std::vector<std::string> meldingen;
    for (const auto& b : view.meldingen) {
        // Error boxes are picked out by their title, since each right answer also adds a "PRIMA !"
        // box. Only the first line is kept, which leaves out the path.
        if (b.titel == "OEPS ! EEN FOUT !") meldingen.push_back(b.tekst.substr(0, b.tekst.find("\r\n")));
    }
    EXPECT_EQ(meldingen, (std::vector<std::string>{"De top 10 kon niet bewaard worden in het bestand:",
                                                   "Wat je geoefend hebt, kon niet bewaard worden in het bestand:"}));
    // Three right answers at level 2: failing to save does not cost points.
    EXPECT_EQ(oefening.Punten(), 6);
}

TEST_F(OefeningTest, AWrongAnswerCarriesWhatDiffersOnlyWithTheExplanationOn) {
    opnieuw();
    oefening.Starten();
    const std::string zin = oefening.Opdracht();  // "Zin 1 van niveau 2."
    oefening.Klaar();
    // Leaves out one punctuation mark, so exactly one difference is expected, with its kind and
    // the mark that is missing.
    oefening.Controleer(zin.substr(0, zin.size() - 1));  // the full stop forgotten
    ASSERT_EQ(view.meldingen.size(), 1u);
    ASSERT_TRUE(view.meldingen[0].verschillen.has_value());
    const Vergelijking& v = *view.meldingen[0].verschillen;
    EXPECT_EQ(v.zin, zin);
    ASSERT_EQ(v.verschillen.size(), 1u);
    EXPECT_EQ(v.verschillen[0].soort, VerschilSoort::LeestekenOntbreekt);
    EXPECT_EQ(v.verschillen[0].leesteken, Leesteken::Punt);
    EXPECT_EQ(view.meldingen[0].tekst,
              "Je hebt de  ZIN NIET JUIST ingetikt.\r\n\r\nKijk het maar eens na !\r\n\r\n"
              "Probeer de volgende ZIN eens te onthouden.")
        << "the program's text stays as it is";

    oefening.Klaar();
    antwoordGoed();
    // The second message belongs to the right answer: the value is absent, not an empty list of
    // differences.
    EXPECT_FALSE(view.meldingen[1].verschillen.has_value()) << "a right answer has nothing to explain";

    view.instelling.uitlegBijFout = false;  // read at the check, like the sound switch
    oefening.Klaar();
    antwoordFout();
    EXPECT_EQ(view.meldingen[2].titel, "OEPS ! FOUT !");
    EXPECT_FALSE(view.meldingen[2].verschillen.has_value());
}

TEST_F(OefeningTest, ATopTenThatAnotherCopyKeepsLockedIsReportedAsNotSaved) {
    // The lock file needs its folder, which nothing has made at this point.
    std::filesystem::create_directories(map.pad() / "prog" / "Data");
    // Takes the lock without waiting and holds it until the end of the test, so the check below
    // finds the top 10 in use.
    Bestandsslot andereKopie(map.pad() / "prog" / "Data" / "scores1.dat.lock", std::chrono::milliseconds(0));
    ASSERT_TRUE(andereKopie.vast());
    opnieuw();
    oefening.Starten();
    oefening.Klaar();
    antwoordGoed();
    // The box for the right answer comes first, then the report about the file.
    ASSERT_EQ(view.meldingen.size(), 2u);
    EXPECT_EQ(view.meldingen[1].titel, "OEPS ! EEN FOUT !");
    EXPECT_EQ(view.meldingen[1].tekst.substr(0, 48), "De top 10 kon niet bewaard worden in het bestand");
    EXPECT_EQ(oefening.Punten(), 2);
    EXPECT_FALSE(std::filesystem::exists(map.pad() / "prog" / "Data" / "scores1.dat"));
}

TEST_F(OefeningTest, BothFilesLockedByAnotherCopyAreEachReportedOnceAndSavedOnceFree) {
    const auto data = map.pad() / "prog" / "Data";
    std::filesystem::create_directories(data);
    // Gathers the first line of each error box so far, so it can be called again later to see that
    // none was added.
    const auto fouten = [&] {
        std::vector<std::string> eersteRegels;
        for (const auto& b : view.meldingen) {
            if (b.titel == "OEPS ! EEN FOUT !") eersteRegels.push_back(b.tekst.substr(0, b.tekst.find("\r\n")));
        }
        return eersteRegels;
    };
    opnieuw();
    oefening.Starten();
    {
        const Bestandsslot top10(data / "scores1.dat.lock", std::chrono::milliseconds(0));
        const Bestandsslot voortgang(data / "voortgang.dat.lock", std::chrono::milliseconds(0));
        ASSERT_TRUE(top10.vast() && voortgang.vast());
        for (int i = 0; i < 3; ++i) {
            oefening.Klaar();
            antwoordGoed();
        }
        // The second file is said as well as the first, and neither again at the next checks.
        EXPECT_EQ(fouten(),
                  (std::vector<std::string>{"De top 10 kon niet bewaard worden in het bestand:",
                                            "Wat je geoefend hebt, kon niet bewaard worden in het bestand:"}));
        EXPECT_FALSE(std::filesystem::exists(data / "scores1.dat"));
        EXPECT_FALSE(std::filesystem::exists(data / "voortgang.dat"));
    }
    // Once the other copy lets go, the next check saves both, without a word.
    oefening.Klaar();
    antwoordGoed();
    EXPECT_EQ(fouten().size(), 2u);
    // The fourth right answer writes 4 * 2 = 8 points. The row holds the running score, so the
    // three saves that failed are made up for in one go.
    EXPECT_NE(topBestand().find("\"Noor\",8,"), std::string::npos);
    EXPECT_NE(map.lees("prog/Data/voortgang.dat").find("Noor"), std::string::npos);
}

TEST_F(OefeningTest, ATopTenThatCannotBeReadIsLeftAloneReportedOnceAndTheChildGoesOn) {
    // Makes a folder with something in it under the name of the top 10 file, so it cannot be read
    // as a file.
    std::filesystem::create_directories(map.pad() / "prog" / "Data" / "scores1.dat" / "iets");
    opnieuw();
    oefening.Starten();
    for (int i = 0; i < 3; ++i) {
        oefening.Klaar();
        antwoordGoed();
    }
    std::vector<std::string> teksten;
    for (const auto& b : view.meldingen) {
        if (b.titel == "OEPS ! EEN FOUT !") teksten.push_back(b.tekst);
    }
    // One report for three checks, and none about the progress file, which can be written beside
    // it.
    ASSERT_EQ(teksten.size(), 1u);
    EXPECT_EQ(teksten[0], "De top 10 kon niet gelezen worden uit het bestand:\r\n" +
                              padTekst(map.pad() / "prog" / "Data" / "scores1.dat") +
                              "\r\n\r\nHet bestand blijft zoals het is. Je kunt gewoon verder oefenen, maar je "
                              "score komt nu niet in de top 10.");
    EXPECT_EQ(oefening.Punten(), 6);
    EXPECT_EQ(view.stand.fase, Fase::Onthouden);
    // The thing in the way must still be there with its contents; the program may not clear it to
    // make room.
    EXPECT_TRUE(std::filesystem::is_directory(map.pad() / "prog" / "Data" / "scores1.dat" / "iets"));
}

TEST_F(OefeningTest, ADamagedTopTenIsKeptAsideAndSaidOnce) {
    // One good row and one line that is no row. The backup must hold both exactly as written here.
    map.schrijf("prog/Data/scores1.dat", "\"Kampioen\",50,5\r\nkapot\r\n");
    opnieuw();
    oefening.Starten();
    for (int i = 0; i < 2; ++i) {
        oefening.Klaar();
        antwoordGoed();
    }
    std::vector<std::string> teksten;
    for (const auto& b : view.meldingen) {
        if (b.titel == "OEPS ! EEN FOUT !") teksten.push_back(b.tekst);
    }
    const auto tabel = map.pad() / "prog" / "Data" / "scores1.dat";
    // The second check finds a repaired file, so there is nothing more to report.
    ASSERT_EQ(teksten.size(), 1u);
    EXPECT_EQ(teksten[0], "Het bestand met de top 10 was kapot:\r\n" + padTekst(tabel) +
                              "\r\n\r\nHet oude bestand is apart bewaard als:\r\n" + padTekst(tabel) +
                              ".bak\r\n\r\nDe nieuwe top 10 heeft alle scores die nog te lezen waren.\r\n\r\nJe kunt "
                              "gewoon verder oefenen.");
    EXPECT_EQ(map.lees("prog/Data/scores1.dat.bak"), "\"Kampioen\",50,5\r\nkapot\r\n");
}

// A sentence file that is there but cannot be used says why, and names the file.
struct ZinBestandGeval {
    const char* naam;
    // Gets the path after the normal file has been removed and puts something else in its place,
    // or nothing at all.
    std::function<void(const std::filesystem::path&)> maak;
    std::string eersteRegel;
};

class OefeningZinBestand : public OefeningTest, public testing::WithParamInterface<ZinBestandGeval> {};

TEST_P(OefeningZinBestand, IsNamedWithItsOwnReason) {
    const auto pad = map.pad() / "werk" / "Data" / "zinnen2.txt";
    std::filesystem::remove(pad);
    GetParam().maak(pad);
    opnieuw();
    oefening.Starten();
    ASSERT_EQ(view.meldingen.size(), 1u);
    // Takes the message up to its first blank line: the reason, a line end, and then the path.
    EXPECT_EQ(view.meldingen[0].tekst.substr(0, view.meldingen[0].tekst.find("\r\n\r\n")),
              GetParam().eersteRegel + "\r\n" + padTekst(pad));
    EXPECT_EQ(view.stand, stand(Fase::GeenZin, false, false));
}

// A function instead of a fixed list, because the named pipe can only be made on systems that have
// mkfifo.
std::vector<ZinBestandGeval> zinBestandGevallen() {
    std::vector<ZinBestandGeval> gevallen{
        ZinBestandGeval{"missing", [](const std::filesystem::path&) {}, "Het bestand met zinnen is niet gevonden:"},
        ZinBestandGeval{"too_large",
                        [](const std::filesystem::path& p) {
                            std::ofstream(p) << "Een zin.\r\n";
                            // Stretches the file to 64 MiB without this test writing that much
                            // itself. The first line stays valid, so the size is the one thing
                            // wrong.
                            std::filesystem::resize_file(p, 64 * 1024 * 1024);
                        },
                        "Het bestand met zinnen is te groot:"},
        ZinBestandGeval{"folder", [](const std::filesystem::path& p) { std::filesystem::create_directories(p); },
                        "Het bestand met zinnen kan niet gelezen worden:"}};
#ifndef _WIN32
    // Opening a pipe for reading normally waits until someone writes to it, so reading it like a
    // file could leave the program hanging.
    gevallen.push_back(ZinBestandGeval{"named_pipe", [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0644); },
                                       "Het bestand met zinnen kan niet gelezen worden:"});
#endif
    return gevallen;
}

INSTANTIATE_TEST_SUITE_P(Gevallen, OefeningZinBestand, testing::ValuesIn(zinBestandGevallen()),
                         [](const auto& rij) { return std::string(rij.param.naam); });

// A sentence file where every odd line practises addressing someone and every even line only the
// full stop, so a test can tell which rule a draw favoured.
class OefeningVoortgangTest : public OefeningTest {
protected:
    // Runs after the constructor of the base fixture and so replaces its file for length 2; the
    // other lengths keep theirs.
    OefeningVoortgangTest() {
        std::string inhoud;
        for (int r = 1; r <= aantalRegelsVoorNiveau(2); ++r) {
            inhoud += r % 2 ? "Noor, zin " + std::to_string(r) + ".|komma-aanspreken; punt\r\n"
                            : "Zin " + std::to_string(r) + ".|punt\r\n";
        }
        map.schrijf("werk/Data/zinnen2.txt", inhoud);
    }
    // A series of ten in which the child always forgets the comma, or always types it right.
    void reeks(bool kommaVergeten) {
        opnieuw();
        oefening.Starten();
        for (int i = 0; i < 10; ++i) {
            oefening.Klaar();
            std::string antwoord = oefening.Opdracht();
            // Takes out the comma and leaves the blank: "Noor, zin 1." becomes "Noor zin 1." A
            // sentence without a comma is still answered right.
            if (kommaVergeten && antwoord.find(',') != std::string::npos) antwoord.erase(antwoord.find(','), 1);
            oefening.Controleer(antwoord);
        }
    }
    // Reads the file into a fresh object, so tests see what was saved and not what the Oefening
    // has in memory.
    Voortgang voortgang() {
        Voortgang v(oefening.voortgangBestand());
        v.lees();
        return v;
    }
};

TEST_F(OefeningVoortgangTest, EveryCheckCountsForEachRuleOfItsSentenceInTheProgressFile) {
    for (int i = 0; i < 10; ++i) toeval.voegToe(rVoor(2 * i + 1, 322));  // ten odd lines
    reeks(true);
    const Voortgang v = voortgang();
    const KindVoortgang* noor = v.kind("Noor");
    ASSERT_NE(noor, nullptr);
    ASSERT_NE(noor->regel(Regel::KommaAanspreken), nullptr);
    // Practised counts each sentence that has the rule, right only those in which it was followed:
    // 10 and 0 for the comma, while the full stop in the same answers scores 10.
    EXPECT_EQ(noor->regel(Regel::KommaAanspreken)->geoefend, 10);
    EXPECT_EQ(noor->regel(Regel::KommaAanspreken)->goed, 0);
    EXPECT_EQ(noor->regel(Regel::Punt)->goed, 10) << "the full stop was right every time";
    // The notes in the file do not name this rule, so it is counted for a sentence without being
    // listed.
    EXPECT_EQ(noor->regel(Regel::HoofdletterBegin)->geoefend, 10) << "every sentence practises the start capital";
    // The summary at the end names the rule to look out for, with one of the series' sentences.
    const Melding& samenvatting = view.meldingen.back();
    EXPECT_NE(samenvatting.tekst.find(regelInfo(Regel::KommaAanspreken).naam), std::string::npos);
    EXPECT_NE(samenvatting.tekst.find("Noor, zin "), std::string::npos);
}

TEST_F(OefeningVoortgangTest, TheCheckIsInTheProgressFileBeforeItsBoxOpens) {
    // Closing the program while "OEPS ! FOUT !" is open must not lose the exercise just checked.
    toeval.voegToe(rVoor(1, 322));
    opnieuw();
    oefening.Starten();
    oefening.Klaar();
    // -1 means the box never opened, 0 that it opened before the exercise was counted. Only 1 is
    // right.
    std::int64_t geoefendBijDeMelding = -1;
    view.bijMelding = [&](const Melding& m) {
        if (m.titel != "OEPS ! FOUT !") return;
        const Voortgang v = voortgang();
        const KindVoortgang* noor = v.kind("Noor");
        // The child or the rule may still be missing from the file, and both lookups then give a
        // null pointer.
        const RegelVoortgang* komma = noor ? noor->regel(Regel::KommaAanspreken) : nullptr;
        geoefendBijDeMelding = komma ? komma->geoefend : 0;
    };
    oefening.Controleer("Noor zin 1.");
    EXPECT_EQ(geoefendBijDeMelding, 1);
}

TEST_F(OefeningVoortgangTest, PractisingWhatIsStillHardBringsTheMissedRuleBackMoreOften) {
    // First a series on alternating lines in which the comma is always forgotten.
    for (int i = 0; i < 10; ++i) toeval.voegToe(rVoor(i + 1, 322));
    // Builds the history that the setting works on: without missed commas there would be no rule
    // to favour.
    reeks(true);
    // Then the same evenly spread random numbers, with and without the setting.
    const auto telKomma = [&](bool moeilijk) {
        view.instelling.oefenMoeilijk = moeilijk;
        // The values 0.05, 0.15 up to 0.95, the same in both runs, so the setting is what makes
        // the difference.
        for (int i = 0; i < 10; ++i) toeval.voegToe((i + 0.5) / 10);
        reeks(false);
        int komma = 0;
        // This reeks() is the list that the Oefening keeps of the current series, not the helper
        // of this fixture with the same name.
        for (const auto& u : oefening.reeks()) komma += u.zin.find(',') != std::string::npos ? 1 : 0;
        return komma;
    };
    // Runs first on purpose of order: its right answers are also saved, so the second run starts
    // with a history in which the comma is partly mastered and must still favour it.
    const int gewoon = telKomma(false);
    const int moeilijk = telKomma(true);
    EXPECT_EQ(gewoon, 5) << "the plain draw: evenly spread over odd and even lines";
    EXPECT_GE(moeilijk, 7) << "lines with the missed rule weigh more";
}

TEST_F(OefeningVoortgangTest, NoSentenceComesTwiceInASeries) {
    view.instelling.aantalOefeningen = 30;
    for (int i = 0; i < 30; ++i) toeval.voegToe(rVoor(7, 322));  // a source that keeps drawing line 7
    opnieuw();
    oefening.Starten();
    // insert reports false for a sentence that is already in the set, so a repeat fails at once
    // and is printed.
    std::set<std::string> gezien;
    for (int i = 0; i < 30; ++i) {
        EXPECT_TRUE(gezien.insert(oefening.Opdracht()).second) << oefening.Opdracht();
        oefening.Klaar();
        antwoordGoed();
    }
}

TEST_F(OefeningVoortgangTest, TheSummaryCountsTheAnswersTheBoxesMarkedWrongEvenWithoutAMissedRule) {
    for (int i = 0; i < 10; ++i) toeval.voegToe(rVoor(2 * i + 1, 322));
    opnieuw();
    oefening.Starten();
    for (int i = 0; i < 10; ++i) {
        oefening.Klaar();
        std::string antwoord = oefening.Opdracht();
        antwoord.insert(antwoord.find(' '), " ");  // a double blank: wrong, but no punctuation rule
        oefening.Controleer(antwoord);
        // The tenth check opens three boxes, so its own is third from the end; for the others it
        // is the last one.
        EXPECT_EQ(view.meldingen.size() > 0 ? view.meldingen[view.meldingen.size() - (i == 9 ? 3 : 1)].titel : "",
                  "OEPS ! FOUT !");
    }
    const Melding& samenvatting = view.meldingen.back();
    EXPECT_EQ(samenvatting.titel, "Zo ging het");
    EXPECT_TRUE(samenvatting.tekst.starts_with("Je hebt flink geoefend!")) << samenvatting.tekst;
    // All ten answers were marked wrong, so the praise for a faultless series must not appear even
    // though no rule was missed.
    EXPECT_EQ(samenvatting.tekst.find("Super"), std::string::npos);
    // The rules themselves were right, and the progress says so.
    const Voortgang v = voortgang();
    // The comma was typed in each answer, so the rule scores 10 out of 10 while the answers
    // themselves were wrong.
    EXPECT_EQ(v.kind("Noor")->regel(Regel::KommaAanspreken)->goed, 10);
}

TEST_F(OefeningVoortgangTest, ADifferentSentenceCountsForNoRuleInTheProgressFile) {
    toeval.voegToe(rVoor(1, 322));
    opnieuw();
    oefening.Starten();
    oefening.Klaar();
    // Has nothing in common with the asked sentence, so its mistakes say nothing about single
    // rules. Not even an entry for the child is made.
    oefening.Controleer("Wat een mooie dag is het vandaag!");
    const Voortgang v = voortgang();
    EXPECT_EQ(v.kind("Noor"), nullptr) << "nothing can be said about the rules of the sentence";
}

TEST_F(OefeningTest, AnAnswerInAnAcceptedFormScoresAsRight) {
    std::string inhoud;
    for (int r = 1; r <= aantalRegelsVoorNiveau(2); ++r) {
        inhoud += "Noor zegt: \"Zin " + std::to_string(r) + ".\"|directe-rede; punt\r\n";
    }
    map.schrijf("werk/Data/zinnen2.txt", inhoud);
    opnieuw();
    oefening.Starten();
    oefening.Klaar();
    std::string antwoord = oefening.Opdracht();  // with the quotes a tablet types
    // Both replacements below need a quote to find; without one, find gives npos and replace would
    // throw.
    ASSERT_EQ(std::count(antwoord.begin(), antwoord.end(), '"'), 2) << antwoord;
    // Once the opening quote is replaced, the same search finds the closing one, so the order
    // gives the low quote first and the high one second.
    antwoord.replace(antwoord.find('"'), 1, "\u201E");
    antwoord.replace(antwoord.find('"'), 1, "\u201D");
    oefening.Controleer(antwoord);
    EXPECT_EQ(view.meldingen.back().titel, "PRIMA !");
    // The full 2 points of the level: another accepted form of the quotes costs nothing.
    EXPECT_EQ(oefening.Punten(), 2);
}
