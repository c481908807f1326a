// The start sequence (intro, music, main window, name) and the way out (question, top 10, goodbye).
#include "NepMedia.h"
#include "UiTest.h"

#include "ui/Algemeen.h"
#include "ui/Berichtvenster.h"
#include "ui/frmEinde.h"
#include "ui/frmIntro.h"
#include "ui/frmMuziek.h"
#include "ui/frmScores1.h"
#include "ui/frmTuinzin.h"

#include <QApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QTest>

using namespace tuinzin;
using namespace tuinzin::test;

namespace {

class StartEindeTest : public UiTest {
protected:
    StartEindeTest() { frmMuziek::laad(std::make_unique<NepMuziekSpeler>(&muziek)); }
    NepMuziekSpeler::Log muziek;
};

}  // namespace

TEST_F(StartEindeTest, TheIntroStartsMusicMainWindowAndNamePrompt) {
    auto* intro = new frmIntro();
    intro->show();
    EXPECT_EQ(vind<QTimer>(intro, "tmrStart")->interval(), 3000);
    EXPECT_TRUE(vind<QTimer>(intro, "tmrStart")->isActive());
    diensten->invoerAntwoorden = {QStringLiteral("Een heel lange naam van meer dan vijftien tekens")};
    bool hoofdvensterKlaar = false;
    diensten->tijdensInvoer = [&] {
        frmTuinzin* hoofd = openVenster<frmTuinzin>();
        hoofdvensterKlaar = hoofd && vind<QPushButton>(hoofd, "cmdStarten")->isVisible() && muziek.status == 2;
    };
    muziek.oproepen.clear();
    intro->tmrStart_Timer();

    EXPECT_TRUE(hoofdvensterKlaar) << "main window ready and the tune playing behind the prompt";
    ASSERT_EQ(diensten->invoerVragen.size(), 1u);
    EXPECT_EQ(diensten->invoerVragen[0].titel, QStringLiteral("JE NAAM IS ..."));
    EXPECT_EQ(diensten->invoerVragen[0].tekst,
              QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                             "Gebruik in dit scherm even de knop 'HELP'\r\nvoor iets meer uitleg bij dit programma."));
    EXPECT_EQ(diensten->invoerVragen[0].maxTekens, 15) << "the box takes the 15 characters it asks for";
    EXPECT_EQ(Algemeen::naam(), QStringLiteral("Een heel lange "));
    const std::string start = (werkmap() / "Geluid" / "cooleys.mid").string();
    EXPECT_EQ(muziek.oproepen, (std::vector<std::string>{"bestand " + start, "speel", "stop", "speel"}));
    QApplication::processEvents();
    EXPECT_EQ(openVenster<frmIntro>(), nullptr) << "the intro closes itself";
    delete openVenster<frmTuinzin>();
}

TEST_F(StartEindeTest, CancelOrAnEmptyNameGivesVriendje) {
    for (const QString& antwoord : {QString(), QStringLiteral("")}) {
        auto* intro = new frmIntro();
        intro->show();
        diensten->invoerAntwoorden = {antwoord};
        intro->tmrStart_Timer();
        EXPECT_EQ(Algemeen::naam(), QStringLiteral("vriendje"));
        delete openVenster<frmTuinzin>();
        QApplication::processEvents();
    }
}

TEST_F(StartEindeTest, TheNamePromptOffersTheNameUsedLastOnThisAccount) {
    const auto start = [this](const QString& antwoord) {
        auto* intro = new frmIntro();
        intro->show();
        diensten->invoerAntwoorden = {antwoord};
        intro->tmrStart_Timer();
        delete openVenster<frmTuinzin>();
        QApplication::processEvents();
    };
    start(QStringLiteral("Sanne"));
    EXPECT_EQ(diensten->invoerVragen.back().voorstel, QString()) << "nothing to offer the first time";
    start(QString());  // cancelled: "vriendje" for this run, the name kept stays
    EXPECT_EQ(diensten->invoerVragen.back().voorstel, QStringLiteral("Sanne"));
    EXPECT_EQ(Algemeen::naam(), QStringLiteral("vriendje"));
    start(QStringLiteral("Daan"));
    EXPECT_EQ(diensten->invoerVragen.back().voorstel, QStringLiteral("Sanne"));
    start(QStringLiteral("Daan"));
    EXPECT_EQ(diensten->invoerVragen.back().voorstel, QStringLiteral("Daan"));

    // In the real box the name stands selected: typing replaces it, Enter takes it.
    Invoervenster box(nullptr, QStringLiteral("Naam?"), QStringLiteral("JE NAAM IS ..."), 15, QStringLiteral("Daan"));
    auto* veld = vind<QLineEdit>(&box, "invoerVeld");
    EXPECT_EQ(veld->selectedText(), QStringLiteral("Daan"));
    QTest::keyClicks(veld, QStringLiteral("Noor"));
    EXPECT_EQ(box.tekst(), QStringLiteral("Noor"));
}

TEST_F(StartEindeTest, YesShowsTheTopTenAndSluitenSaysGoodbye) {
    schrijf(programMap() / "Data" / "scores1.dat",
            "\"Lotte\",40,5\r\n\"Jelle\",12,3\r\n\"\",0,0\r\n\"\",0,0\r\n\"\",0,0\r\n\"\",0,0\r\n\"\",0,0\r\n"
            "\"\",0,0\r\n\"\",0,0\r\n\"Piet\",1,1\r\n");
    Algemeen::zetNaam(QStringLiteral("Lotte"));
    auto* hoofd = new frmTuinzin();
    hoofd->open();
    diensten->antwoorden = {Keuze::Ja};
    QTest::mouseClick(vind<Beeldvak>(hoofd, "imgSluiten"), Qt::LeftButton);
    ASSERT_EQ(diensten->berichten.size(), 1u);
    EXPECT_EQ(diensten->berichten[0].tekst, QStringLiteral("Wil je de 10 hoogste scores zien ?"));
    EXPECT_EQ(diensten->berichten[0].titel, QStringLiteral("EINDE van TUINZIN."));
    EXPECT_EQ(diensten->berichten[0].stijl, Stijl::VraagJaNee);
    QApplication::processEvents();
    EXPECT_EQ(openVenster<frmTuinzin>(), nullptr) << "the main window closes";

    frmScores1* top = openVenster<frmScores1>();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->windowTitle(), QStringLiteral("  TUINZIN  -  DE TOP 10."));
    ASSERT_EQ(vind<QListWidget>(top, "lstScores")->count(), 10);
    EXPECT_EQ(vind<QListWidget>(top, "lstScores")->item(0)->text(),
              QStringLiteral("1. Lotte                      40    5"));
    EXPECT_EQ(vind<QListWidget>(top, "lstScores")->item(1)->text(),
              QStringLiteral("2. Jelle                      12    3"));
    EXPECT_EQ(vind<QListWidget>(top, "lstScores")->item(2)->text(),
              QStringLiteral("3.                            0    0"));
    EXPECT_EQ(vind<QListWidget>(top, "lstScores")->item(9)->text(),
              QStringLiteral("10.Piet                       1    1"));
    EXPECT_FALSE(vind<QListWidget>(top, "lstScores")->isEnabled()) << "the list takes no clicks";

    // Every line stays inside the list: a long name is cut, a score of three digits keeps the level
    // in its column.
    schrijf(programMap() / "Data" / "scores1.dat", "\"Maximiliaan van der Heijden-Smit\",120,5\r\n\"Jelle\",12,3\r\n");
    frmScores1 breed;
    const QFontMetrics maat(vind<QListWidget>(&breed, "lstScores")->font());
    for (int r = 0; r < 2; ++r) {
        EXPECT_LE(
            maat.horizontalAdvance(vind<QListWidget>(&breed, "lstScores")->item(r)->text()),
            vind<QListWidget>(&breed, "lstScores")->width() - 2 * vind<QListWidget>(&breed, "lstScores")->frameWidth())
            << vind<QListWidget>(&breed, "lstScores")->item(r)->text().toStdString();
    }
    EXPECT_EQ(vind<QListWidget>(&breed, "lstScores")->item(0)->text().indexOf(QLatin1Char('5')),
              vind<QListWidget>(&breed, "lstScores")->item(1)->text().indexOf(QLatin1Char('3')));

    QTest::keyClick(top, Qt::Key_Return);  // Enter acts as "Sluiten"
    QApplication::processEvents();
    EXPECT_EQ(openVenster<frmScores1>(), nullptr);
    frmEinde* einde = openVenster<frmEinde>();
    ASSERT_NE(einde, nullptr);
    EXPECT_EQ(einde->windowTitle(), QStringLiteral("  TUINZIN."));
    EXPECT_EQ(vind<QLabel>(einde, "lblNaam")->text(), QStringLiteral("Lotte"));
    EXPECT_TRUE(vind<QTimer>(einde, "tmrSluiten")->isActive());
    EXPECT_EQ(vind<QTimer>(einde, "tmrSluiten")->interval(), 3500);
    EXPECT_EQ(diensten->beeindigd, 0);
    einde->tmrSluiten_Timer();
    EXPECT_EQ(diensten->beeindigd, 1);
    einde->close();
}

TEST_F(StartEindeTest, NoGoesStraightToGoodbyeWhichEndsTheProgramAfterThreeAndAHalfSeconds) {
    Algemeen::zetNaam(QString());
    schrijf(programMap() / "Beeld" / "roos.wmf", "not a metafile");  // still opens, without the picture
    auto* hoofd = new frmTuinzin();
    hoofd->open();
    diensten->antwoorden = {Keuze::Nee};
    QTest::mouseClick(vind<Beeldvak>(hoofd, "imgSluiten"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(openVenster<frmScores1>(), nullptr);
    frmEinde* einde = openVenster<frmEinde>();
    ASSERT_NE(einde, nullptr);
    EXPECT_EQ(vind<QLabel>(einde, "lblNaam")->text(), QStringLiteral("vriendje"));
    EXPECT_EQ(vind<QTimer>(einde, "tmrSluiten")->interval(), 3500);
    EXPECT_EQ(diensten->beeindigd, 0);
    laatAflopen(*vind<QTimer>(einde, "tmrSluiten"));
    EXPECT_EQ(diensten->beeindigd, 1);
    einde->close();
}
