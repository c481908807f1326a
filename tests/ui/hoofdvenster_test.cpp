// The main window driven like a child drives it: clicks, typing, the settings and music panels.
#include "NepMedia.h"
#include "UiTest.h"

#include "ui/Algemeen.h"
#include "ui/frmMuziek.h"
#include "ui/frmTuinzin.h"

#include <QTest>

using namespace tuinzin;
using namespace tuinzin::test;

namespace {

const std::string kZin = "Kom je spelen?";

class HoofdvensterTest : public UiTest {
protected:
    HoofdvensterTest() {
        zetAlleZinnen(kZin);
        venster = new frmTuinzin();
        venster->zetGeluidSpeler(std::make_unique<NepGeluidSpeler>(&gespeeld));
        venster->open();
    }
    ~HoofdvensterTest() override { delete venster; }

    void klik(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    void antwoord(const QString& tekst) {
        klik(venster->cmdKlaar);
        QTest::keyClicks(venster->txtAntwoord, tekst);
        klik(venster->cmdControleer);
    }

    frmTuinzin* venster = nullptr;
    std::vector<Geluidsdata> gespeeld;
};

}  // namespace

TEST_F(HoofdvensterTest, ASeriesOfTenWithRightWrongAndPeekedAnswers) {
    Algemeen::Naam() = QStringLiteral("Sanne");
    EXPECT_TRUE(venster->cmdStarten->isVisible());
    EXPECT_TRUE(venster->img01->isVisible());
    EXPECT_FALSE(venster->img02->isVisible());
    klik(venster->cmdStarten);
    EXPECT_FALSE(venster->img01->isVisible());
    EXPECT_TRUE(venster->img02->heeftBeeld()) << "a flower picture with every sentence";

    int punten = 0;
    for (int i = 1; i <= 10; ++i) {
        ASSERT_TRUE(venster->lblZin->isVisible());
        EXPECT_EQ(venster->lblZin->text().toStdString(), kZin);
        klik(venster->cmdKlaar);
        EXPECT_FALSE(venster->lblZin->isVisible());
        EXPECT_TRUE(venster->txtAntwoord->isVisible());
        EXPECT_TRUE(venster->lblOpdracht2->isVisible());
        const int soort = i % 3;  // 0 wrong, 1 right, 2 right after a peek
        if (soort == 2) {
            klik(venster->imgSpieken);
            EXPECT_TRUE(venster->lblZin->isVisible());
            EXPECT_FALSE(venster->imgSpieken->isVisible());
            venster->tmrTijd_Timer();
            EXPECT_FALSE(venster->lblZin->isVisible());
        }
        QTest::keyClicks(venster->txtAntwoord,
                         soort == 0 ? QStringLiteral("kom je spelen?") : QString::fromStdString(kZin));
        klik(venster->cmdControleer);
        punten += soort == 0 ? 0 : (soort == 1 ? 2 : 1);
        EXPECT_EQ(venster->lblScore->text(), QString::number(punten)) << "exercise " << i;
        EXPECT_EQ(venster->lblMaxScore->text(), QString::number(i));
    }

    ASSERT_EQ(diensten->berichten.size(), 11u);
    EXPECT_EQ(diensten->berichten[0].titel, QStringLiteral("PRIMA !"));
    EXPECT_EQ(diensten->berichten[0].stijl, kStijlInformatie);
    EXPECT_EQ(diensten->berichten[2].titel, QStringLiteral("OEPS ! FOUT !"));
    EXPECT_EQ(diensten->berichten[2].stijl, kStijlWaarschuwing);
    EXPECT_EQ(diensten->berichten[10].titel, QStringLiteral("EINDE VAN DE OEFENING !"));
    EXPECT_EQ(diensten->berichten[10].tekst,
              QStringLiteral("Je hebt 10 oefeningen gemaakt.\r\n\r\nKlik op 'Nog eens' of sluit af."));
    EXPECT_TRUE(venster->cmdOpnieuw->isVisible());
    EXPECT_TRUE(venster->cmdOpnieuw->isEnabled());
    EXPECT_TRUE(venster->imgControle->heeftBeeld());
    EXPECT_EQ(gespeeld.size(), 10u) << "one sound per check";

    const std::string top = lees(programMap() / "Data" / "scores1.dat");
    EXPECT_EQ(top.substr(0, top.find("\r\n")), "\"Sanne\"," + std::to_string(punten) + ",2");
    EXPECT_EQ(std::count(top.begin(), top.end(), '\n'), 10);
}

TEST_F(HoofdvensterTest, EnterInTheAnswerBoxPressesJuist) {
    klik(venster->cmdStarten);
    klik(venster->cmdKlaar);
    QTest::keyClicks(venster->txtAntwoord, QString::fromStdString(kZin));
    QTest::keyClick(venster->txtAntwoord, Qt::Key_Return);
    ASSERT_EQ(diensten->berichten.size(), 1u);
    EXPECT_EQ(diensten->berichten[0].titel, QStringLiteral("PRIMA !"));
    // Enter in a box that is no longer open does nothing.
    QTest::keyClick(venster->txtAntwoord, Qt::Key_Return);
    EXPECT_EQ(diensten->berichten.size(), 1u);
}

TEST_F(HoofdvensterTest, SluitenOfTheSettingsInTheMiddleOfASeriesStartsOver) {
    klik(venster->cmdStarten);
    antwoord(QString::fromStdString(kZin));
    ASSERT_EQ(venster->lblScore->text(), QStringLiteral("2"));

    klik(venster->imgInstellen);
    EXPECT_TRUE(venster->fraInstellen->isVisible());
    EXPECT_TRUE(venster->fraInstellen2->isVisible());
    EXPECT_TRUE(venster->fraInstellen3->isVisible());
    klik(venster->opt5);
    klik(venster->opt9);
    klik(venster->cmdInstellen);
    EXPECT_FALSE(venster->fraInstellen->isVisible());
    EXPECT_EQ(venster->oefening().Teller(), 0);
    EXPECT_EQ(venster->oefening().Punten(), 0);
    EXPECT_EQ(venster->oefening().Niveau(), 5);
    EXPECT_EQ(venster->oefening().AantalOef(), 30);
    EXPECT_TRUE(venster->cmdStarten->isVisible());
    EXPECT_FALSE(venster->lblScore->isVisible());
}

TEST_F(HoofdvensterTest, TheSoundSwitchCountsAtTheNextCheck) {
    klik(venster->cmdStarten);
    antwoord(QString::fromStdString(kZin));
    ASSERT_EQ(gespeeld.size(), 1u);
    EXPECT_FALSE(gespeeld[0].empty()) << "goed.wav is read from the program folder";
    klik(venster->imgInstellen);
    klik(venster->chkGeluid);  // off, without "Sluiten"
    antwoord(QStringLiteral("fout"));
    EXPECT_EQ(gespeeld.size(), 1u);
}

TEST_F(HoofdvensterTest, TheMarqueeTurnsOneCharacterPerTick) {
    const QString begin = QString(30, QLatin1Char(' ')) + QStringLiteral("TUINZIN");
    EXPECT_EQ(venster->windowTitle(), begin);
    int gedaan = 0;
    for (const int n : {1, 7, 30, 37, 40}) {
        for (; gedaan < n; ++gedaan) venster->tmrTitel_Timer();
        const int k = n % 37;
        EXPECT_EQ(venster->windowTitle(), begin.mid(k) + begin.left(k)) << n << " ticks";
    }
    EXPECT_TRUE(venster->tmrTitel.isActive());
    EXPECT_EQ(venster->tmrTitel.interval(), 600);
}

TEST_F(HoofdvensterTest, TheDesignAreaScalesUniformlyWithItsFonts) {
    venster->showNormal();
    venster->resize(1600, 1120);
    EXPECT_EQ(venster->cmdStarten->geometry(), QRect(592, 16, 210, 98));
    EXPECT_EQ(venster->cmdStarten->font().pixelSize(), 48);
    venster->resize(800, 700);  // taller than the design: the area stays 800 x 560, centred
    EXPECT_EQ(venster->cmdStarten->geometry(), QRect(296, 8, 105, 49));
    EXPECT_EQ(venster->vlak().geometry(), QRect(0, 70, 800, 560));
}

TEST_F(HoofdvensterTest, ALongSentenceWrapsAndKlaarMovesBelowIt) {
    const std::string lang =
        "Toen de zon eindelijk scheen, riep oma vrolijk: \"Kom allemaal naar buiten, want de eerste tulpen "
        "staan in bloei!\"";
    zetAlleZinnen(lang);
    venster->showNormal();
    venster->resize(800, 560);
    klik(venster->cmdStarten);
    EXPECT_TRUE(venster->lblZin->wordWrap());
    EXPECT_LE(venster->lblZin->geometry().right(), 800);
    EXPECT_GT(venster->cmdKlaar->y(), venster->lblZin->geometry().bottom());
}

TEST_F(HoofdvensterTest, TheMusicPanelPlaysTheChosenTune) {
    NepMuziekSpeler::Log log;
    frmMuziek::laad(std::make_unique<NepMuziekSpeler>(&log));
    log.oproepen.clear();

    klik(venster->imgMuziek2);
    EXPECT_TRUE(venster->fraMuziek->isVisible());
    EXPECT_FALSE(venster->imgMuziek2->isEnabled());
    klik(venster->optMuziek[5]);  // shown as the last option: "Iers deuntje 3"
    EXPECT_EQ(venster->optMuziek[5]->text(), QStringLiteral("Iers deuntje 3"));
    EXPECT_EQ(frmMuziek::huidig()->txtMuziek, QStringLiteral("3"));
    EXPECT_TRUE(log.oproepen.empty()) << "choosing alone plays nothing";
    klik(venster->cmdMuziekKeuze);
    EXPECT_FALSE(venster->fraMuziek->isVisible());
    EXPECT_TRUE(venster->imgMuziek2->isEnabled());
    EXPECT_EQ(log.bestand, (werkmap() / "Geluid" / "highreel.mid").string());
    EXPECT_EQ(log.oproepen.back(), "speel");
    EXPECT_EQ(log.status, 2);

    klik(venster->imgMuziek);
    EXPECT_EQ(log.status, 0);
    klik(venster->imgMuziek);
    EXPECT_EQ(log.status, 2);
    EXPECT_EQ(log.bestand, (werkmap() / "Geluid" / "highreel.mid").string());
}

TEST_F(HoofdvensterTest, ElementsFiveAndSixAreSwappedOnScreen) {
    EXPECT_GT(venster->optMuziek[5]->y(), venster->optMuziek[6]->y());
    EXPECT_GT(venster->optMuziek[6]->y(), venster->optMuziek[4]->y());
}
