// The main window driven like a child drives it: clicks, typing, the settings and music panels.
#include "NepMedia.h"
#include "UiTest.h"

#include "ui/Algemeen.h"
#include "ui/Antwoordvak.h"
#include "ui/VerschilWeergave.h"
#include "ui/frmLeestekens.h"
#include "ui/frmMuziek.h"
#include "ui/frmOverzicht.h"
#include "ui/frmTuinzin.h"

#include <QScrollBar>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <map>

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
        klik(vind<QPushButton>(venster, "cmdKlaar"));
        QTest::keyClicks(vind<Antwoordvak>(venster, "txtAntwoord"), tekst);
        klik(vind<QPushButton>(venster, "cmdControleer"));
    }

    frmTuinzin* venster = nullptr;
    std::vector<Geluidsdata> gespeeld;
};

}  // namespace

TEST_F(HoofdvensterTest, ASeriesOfTenWithRightWrongAndPeekedAnswers) {
    Algemeen::zetNaam(QStringLiteral("Sanne"));
    EXPECT_TRUE(vind<QPushButton>(venster, "cmdStarten")->isVisible());
    EXPECT_TRUE(vind<Beeldvak>(venster, "img01")->isVisible());
    EXPECT_FALSE(vind<Beeldvak>(venster, "img02")->isVisible());
    klik(vind<QPushButton>(venster, "cmdStarten"));
    EXPECT_FALSE(vind<Beeldvak>(venster, "img01")->isVisible());
    EXPECT_TRUE(vind<Beeldvak>(venster, "img02")->heeftBeeld()) << "a flower picture with every sentence";

    int punten = 0;
    for (int i = 1; i <= 10; ++i) {
        ASSERT_TRUE(vind<QLabel>(venster, "lblZin")->isVisible());
        EXPECT_EQ(vind<QLabel>(venster, "lblZin")->text().toStdString(), kZin);
        klik(vind<QPushButton>(venster, "cmdKlaar"));
        EXPECT_FALSE(vind<QLabel>(venster, "lblZin")->isVisible());
        EXPECT_TRUE(vind<Antwoordvak>(venster, "txtAntwoord")->isVisible());
        EXPECT_TRUE(vind<QLabel>(venster, "lblOpdracht2")->isVisible());
        const int soort = i % 3;  // 0 wrong, 1 right, 2 right after a peek
        if (soort == 2) {
            klik(vind<Beeldvak>(venster, "imgSpieken"));
            EXPECT_TRUE(vind<QLabel>(venster, "lblZin")->isVisible());
            EXPECT_FALSE(vind<Beeldvak>(venster, "imgSpieken")->isVisible());
            venster->tmrTijd_Timer();
            EXPECT_FALSE(vind<QLabel>(venster, "lblZin")->isVisible());
        }
        QTest::keyClicks(vind<Antwoordvak>(venster, "txtAntwoord"),
                         soort == 0 ? QStringLiteral("kom je spelen?") : QString::fromStdString(kZin));
        klik(vind<QPushButton>(venster, "cmdControleer"));
        punten += soort == 0 ? 0 : (soort == 1 ? 2 : 1);
        EXPECT_EQ(vind<QLabel>(venster, "lblScore")->text(), QString::number(punten)) << "exercise " << i;
        EXPECT_EQ(vind<QLabel>(venster, "lblMaxScore")->text(), QString::number(i));
    }

    ASSERT_EQ(diensten->berichten.size(), 12u) << "ten checks, the end message and the summary";
    EXPECT_EQ(diensten->berichten[0].titel, QStringLiteral("PRIMA !"));
    EXPECT_EQ(diensten->berichten[0].stijl, Stijl::Informatie);
    EXPECT_EQ(diensten->berichten[2].titel, QStringLiteral("OEPS ! FOUT !"));
    EXPECT_EQ(diensten->berichten[2].stijl, Stijl::Waarschuwing);
    EXPECT_EQ(diensten->berichten[10].titel, QStringLiteral("EINDE VAN DE OEFENING !"));
    EXPECT_EQ(diensten->berichten[10].tekst,
              QStringLiteral("Je hebt 10 oefeningen gemaakt.\r\n\r\nKlik op 'Nog eens' of sluit af."));
    EXPECT_TRUE(vind<QPushButton>(venster, "cmdOpnieuw")->isVisible());
    EXPECT_TRUE(vind<QPushButton>(venster, "cmdOpnieuw")->isEnabled());
    EXPECT_TRUE(vind<Beeldvak>(venster, "imgControle")->heeftBeeld());
    EXPECT_EQ(gespeeld.size(), 10u) << "one sound per check";

    const std::string top = lees(programMap() / "Data" / "scores1.dat");
    EXPECT_EQ(top.substr(0, top.find("\r\n")), "\"Sanne\"," + std::to_string(punten) + ",2");
    EXPECT_EQ(std::count(top.begin(), top.end(), '\n'), 10);
}

TEST_F(HoofdvensterTest, EnterInTheAnswerBoxPressesJuist) {
    klik(vind<QPushButton>(venster, "cmdStarten"));
    klik(vind<QPushButton>(venster, "cmdKlaar"));
    QTest::keyClicks(vind<Antwoordvak>(venster, "txtAntwoord"), QString::fromStdString(kZin));
    QTest::keyClick(vind<Antwoordvak>(venster, "txtAntwoord"), Qt::Key_Return);
    ASSERT_EQ(diensten->berichten.size(), 1u);
    EXPECT_EQ(diensten->berichten[0].titel, QStringLiteral("PRIMA !"));
    // The next sentence is up: Enter now means "Klaar !", and checks nothing.
    QTest::keyClick(vind<Antwoordvak>(venster, "txtAntwoord"), Qt::Key_Return);
    EXPECT_EQ(diensten->berichten.size(), 1u);
    EXPECT_TRUE(vind<Antwoordvak>(venster, "txtAntwoord")->isEnabled());
}

TEST_F(HoofdvensterTest, EnterDoesWhatTheScreenOffersWhereverTheFocusIs) {
    auto* starten = vind<QPushButton>(venster, "cmdStarten");
    EXPECT_TRUE(starten->hasFocus()) << "the focus rests on the button Enter clicks, not on an icon";
    QTest::keyClick(venster, Qt::Key_Return);
    EXPECT_TRUE(vind<QPushButton>(venster, "cmdKlaar")->isVisible()) << "Enter is Starten";
    EXPECT_TRUE(vind<QPushButton>(venster, "cmdKlaar")->hasFocus());

    // An icon reached with Tab does not take Enter: the info icon would open the usage agreement.
    auto* info = vind<Beeldvak>(venster, "imgInfo");
    info->setFocus(Qt::TabFocusReason);
    QTest::keyClick(info, Qt::Key_Return);
    EXPECT_TRUE(venster->isVisible()) << "the agreement did not take the window's place";
    auto* antwoordvak = vind<Antwoordvak>(venster, "txtAntwoord");
    EXPECT_TRUE(antwoordvak->isEnabled()) << "Enter is Klaar !";
    EXPECT_TRUE(antwoordvak->hasFocus());

    QTest::keyClicks(antwoordvak, QString::fromStdString(kZin));
    vind<Beeldvak>(venster, "imgSpieken")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(vind<Beeldvak>(venster, "imgSpieken"), Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(diensten->berichten.size(), 1u) << "Enter on the peek icon is Juist ?";
    EXPECT_EQ(diensten->berichten[0].titel, QStringLiteral("PRIMA !"));

    // A button the child tabbed to takes Enter itself.
    klik(vind<Beeldvak>(venster, "imgInstellen"));
    auto* sluiten = vind<QPushButton>(venster, "cmdInstellen");
    sluiten->setFocus(Qt::TabFocusReason);
    QTest::keyClick(sluiten, Qt::Key_Return);
    EXPECT_FALSE(vind<QGroupBox>(venster, "fraInstellen")->isVisible());
    EXPECT_TRUE(starten->isVisible()) << "Sluiten of the settings starts over";
}

TEST_F(HoofdvensterTest, EnterAfterTheLastExerciseIsNogEens) {
    zetAlleZinnen(kZin);
    klik(vind<QPushButton>(venster, "cmdStarten"));
    for (int i = 0; i < 10; ++i) antwoord(QString::fromStdString(kZin));
    auto* opnieuw = vind<QPushButton>(venster, "cmdOpnieuw");
    ASSERT_TRUE(opnieuw->isVisible());
    EXPECT_TRUE(opnieuw->hasFocus());
    QTest::keyClick(venster, Qt::Key_Return);
    EXPECT_FALSE(opnieuw->isVisible());
    EXPECT_TRUE(vind<QPushButton>(venster, "cmdStarten")->isVisible());
}

TEST_F(HoofdvensterTest, SluitenOfTheSettingsInTheMiddleOfASeriesStartsOver) {
    klik(vind<QPushButton>(venster, "cmdStarten"));
    antwoord(QString::fromStdString(kZin));
    ASSERT_EQ(vind<QLabel>(venster, "lblScore")->text(), QStringLiteral("2"));

    klik(vind<Beeldvak>(venster, "imgInstellen"));
    EXPECT_TRUE(vind<QGroupBox>(venster, "fraInstellen")->isVisible());
    EXPECT_TRUE(vind<QGroupBox>(venster, "fraInstellen2")->isVisible());
    EXPECT_TRUE(vind<QGroupBox>(venster, "fraInstellen3")->isVisible());
    klik(vind<QRadioButton>(venster, "optLanger"));
    klik(vind<QRadioButton>(venster, "optDertig"));
    klik(vind<QPushButton>(venster, "cmdInstellen"));
    EXPECT_FALSE(vind<QGroupBox>(venster, "fraInstellen")->isVisible());
    EXPECT_EQ(venster->oefening().Teller(), 0);
    EXPECT_EQ(venster->oefening().Punten(), 0);
    EXPECT_EQ(venster->oefening().Niveau(), 5);
    EXPECT_EQ(venster->oefening().AantalOef(), 30);
    EXPECT_TRUE(vind<QPushButton>(venster, "cmdStarten")->isVisible());
    EXPECT_FALSE(vind<QLabel>(venster, "lblScore")->isVisible());
}

TEST_F(HoofdvensterTest, TheSoundSwitchCountsAtTheNextCheck) {
    klik(vind<QPushButton>(venster, "cmdStarten"));
    antwoord(QString::fromStdString(kZin));
    ASSERT_EQ(gespeeld.size(), 1u);
    EXPECT_FALSE(gespeeld[0].empty()) << "goed.wav is read from the program folder";
    klik(vind<Beeldvak>(venster, "imgInstellen"));
    klik(vind<QCheckBox>(venster, "chkGeluid"));  // off, without "Sluiten"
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
    EXPECT_TRUE(vind<QTimer>(venster, "tmrTitel")->isActive());
    EXPECT_EQ(vind<QTimer>(venster, "tmrTitel")->interval(), 600);
}

TEST_F(HoofdvensterTest, TheDesignAreaScalesUniformlyWithItsFonts) {
    venster->showNormal();
    venster->resize(1600, 1120);
    EXPECT_EQ(vind<QPushButton>(venster, "cmdStarten")->geometry(), QRect(592, 16, 210, 98));
    EXPECT_EQ(vind<QPushButton>(venster, "cmdStarten")->font().pixelSize(), 48);
    venster->resize(800, 700);  // taller than the design: the area stays 800 x 560, centred
    EXPECT_EQ(vind<QPushButton>(venster, "cmdStarten")->geometry(), QRect(296, 8, 105, 49));
    EXPECT_EQ(venster->vlak().geometry(), QRect(0, 70, 800, 560));
}

TEST_F(HoofdvensterTest, ALongSentenceWrapsAndKlaarMovesBelowIt) {
    const std::string lang =
        "Toen de zon eindelijk scheen, riep oma vrolijk: \"Kom allemaal naar buiten, want de eerste tulpen "
        "staan in bloei!\"";
    zetAlleZinnen(lang);
    venster->showNormal();
    venster->resize(800, 560);
    klik(vind<QPushButton>(venster, "cmdStarten"));
    EXPECT_TRUE(vind<QLabel>(venster, "lblZin")->wordWrap());
    EXPECT_LE(vind<QLabel>(venster, "lblZin")->geometry().right(), 800);
    EXPECT_GT(vind<QPushButton>(venster, "cmdKlaar")->y(), vind<QLabel>(venster, "lblZin")->geometry().bottom());
}

TEST_F(HoofdvensterTest, TheMusicPanelPlaysTheChosenTune) {
    NepMuziekSpeler::Log log;
    frmMuziek::laad(std::make_unique<NepMuziekSpeler>(&log));
    log.oproepen.clear();

    klik(vind<Beeldvak>(venster, "imgMuziek2"));
    EXPECT_TRUE(vind<QGroupBox>(venster, "fraMuziek")->isVisible());
    EXPECT_FALSE(vind<Beeldvak>(venster, "imgMuziek2")->isEnabled());
    EXPECT_TRUE(vind<QRadioButton>(venster, "optMuziek3")->isChecked()) << "the tune O.K. plays is marked";
    klik(vind<QRadioButton>(venster, "optMuziek5"));  // shown as the last option: "Iers deuntje 3"
    EXPECT_EQ(vind<QRadioButton>(venster, "optMuziek5")->text(), QStringLiteral("Iers deuntje 3"));
    EXPECT_EQ(frmMuziek::huidig()->gekozenDeuntje(), 3);
    EXPECT_TRUE(log.oproepen.empty()) << "choosing alone plays nothing";
    klik(vind<QPushButton>(venster, "cmdMuziekKeuze"));
    EXPECT_FALSE(vind<QGroupBox>(venster, "fraMuziek")->isVisible());
    EXPECT_TRUE(vind<Beeldvak>(venster, "imgMuziek2")->isEnabled());
    EXPECT_EQ(log.bestand, (werkmap() / "Geluid" / "highreel.mid").string());
    EXPECT_EQ(log.oproepen.back(), "speel");
    EXPECT_EQ(log.status, 2);

    klik(vind<Beeldvak>(venster, "imgMuziek2"));
    EXPECT_TRUE(vind<QRadioButton>(venster, "optMuziek5")->isChecked()) << "the tune that plays is marked";
    klik(vind<QPushButton>(venster, "cmdMuziekKeuze"));

    // The switch looks different when the music is off.
    auto* schakelaar = vind<Beeldvak>(venster, "imgMuziek");
    const QImage aan = schakelaar->grab().toImage();
    klik(schakelaar);
    EXPECT_EQ(log.status, 0);
    const QImage uit = schakelaar->grab().toImage();
    EXPECT_NE(uit, aan);
    klik(schakelaar);
    EXPECT_EQ(log.status, 2);
    EXPECT_EQ(schakelaar->grab().toImage(), aan);
    EXPECT_EQ(log.bestand, (werkmap() / "Geluid" / "highreel.mid").string());
    // A tune that ends by itself shows as off at the next look.
    log.status = 0;
    QTest::qWait(1100);
    EXPECT_EQ(schakelaar->grab().toImage(), uit);
}

TEST_F(HoofdvensterTest, ThePeekPictureSaysWhatPeekingCosts) {
    klik(vind<QPushButton>(venster, "cmdStarten"));
    auto* regel = vind<QLabel>(venster, "lblSpieken");
    EXPECT_FALSE(regel->isVisible());
    klik(vind<QPushButton>(venster, "cmdKlaar"));
    EXPECT_TRUE(regel->isVisible());
    EXPECT_EQ(regel->text(), QString::fromUtf8("Spieken kost één punt."));
    const QRect beeld = vind<Beeldvak>(venster, "imgSpieken")->geometry();
    EXPECT_GE(regel->y(), beeld.bottom()) << "under the picture";
    EXPECT_LT(regel->x(), beeld.right());
    klik(vind<Beeldvak>(venster, "imgSpieken"));
    EXPECT_FALSE(regel->isVisible()) << "gone with the picture once peeked";
}

TEST_F(HoofdvensterTest, TheAnswerBoxWrapsSoTheStartOfALongSentenceStaysInSight) {
    klik(vind<QPushButton>(venster, "cmdStarten"));
    klik(vind<QPushButton>(venster, "cmdKlaar"));
    auto* vak = vind<Antwoordvak>(venster, "txtAntwoord");
    EXPECT_GE(vak->zichtbareRegels(), 2);
    const QString lang = QStringLiteral(
        "Toen de zon eindelijk scheen, riep oma vrolijk: \"Kom allemaal naar buiten, want de tulpen bloeien!\"");
    QTest::keyClicks(vak, lang);
    EXPECT_EQ(vak->text(), lang);
    EXPECT_EQ(vak->verticalScrollBar()->value(), 0) << "the first line is still in sight";
    EXPECT_GT(vak->cursorRect().y(), vak->fontMetrics().height() / 2) << "the end is on the second line";
    // Nothing below the box is covered by it.
    for (const char* naam : {"imgSpieken", "cmdControleer", "img02"}) {
        EXPECT_GE(vind<QWidget>(venster, naam)->y(), vak->geometry().bottom()) << naam;
    }
    // A pasted line break is a blank: the answer stays one sentence.
    vak->clear();
    vak->setText(QStringLiteral("Kom je\nspelen?"));
    EXPECT_EQ(vak->text(), QStringLiteral("Kom je spelen?"));
}

TEST_F(HoofdvensterTest, ElementsFiveAndSixAreSwappedOnScreen) {
    EXPECT_GT(vind<QRadioButton>(venster, "optMuziek5")->y(), vind<QRadioButton>(venster, "optMuziek6")->y());
    EXPECT_GT(vind<QRadioButton>(venster, "optMuziek6")->y(), vind<QRadioButton>(venster, "optMuziek4")->y());
}

TEST_F(HoofdvensterTest, AWrongAnswerShowsWhatDiffersBelowTheProgramsTextUnlessSwitchedOff) {
    struct Gezien {
        QString titel;
        QString tekst;
        QStringList uitleg;
        QString antwoord;
        QString zin;
        bool metUitleg = false;
    };
    std::vector<Gezien> gezien;
    diensten->tijdensBericht = [&](const GetoondBericht& b) {
        Gezien g{b.titel, b.tekst, {}, {}, {}, false};
        if (auto* w = qobject_cast<VerschilWeergave*>(b.extra)) {
            g.metUitleg = true;
            g.uitleg = w->uitlegRegels();
            g.antwoord = w->antwoordTekst();
            g.zin = w->zinTekst();
            EXPECT_FALSE(w->markeringen().empty());
        }
        gezien.push_back(g);
    };
    klik(vind<QPushButton>(venster, "cmdStarten"));
    antwoord(QStringLiteral("Kom je spelen"));  // the question mark forgotten
    ASSERT_EQ(gezien.size(), 1u);
    EXPECT_EQ(gezien[0].titel, QStringLiteral("OEPS ! FOUT !"));
    EXPECT_EQ(gezien[0].tekst, QStringLiteral("Je hebt de  ZIN NIET JUIST ingetikt.\r\n\r\nKijk het maar eens na !"
                                              "\r\n\r\nProbeer de volgende ZIN eens te onthouden."));
    ASSERT_TRUE(gezien[0].metUitleg);
    EXPECT_EQ(gezien[0].antwoord, QStringLiteral("Kom je spelen"));
    EXPECT_EQ(gezien[0].zin, QString::fromStdString(kZin));
    EXPECT_EQ(gezien[0].uitleg, QStringList{QStringLiteral("Aan het eind van de zin hoort een vraagteken.")});

    klik(vind<Beeldvak>(venster, "imgInstellen"));
    klik(vind<QCheckBox>(venster, "chkUitleg"));  // off: read at the next check, without "Sluiten"
    antwoord(QStringLiteral("Kom je spelen"));
    ASSERT_EQ(gezien.size(), 2u);
    EXPECT_EQ(gezien[1].tekst, gezien[0].tekst);
    EXPECT_FALSE(gezien[1].metUitleg) << "exactly the plain box";
}

TEST_F(HoofdvensterTest, AClickAnywhereInAnOptionsBoxChoosesIt) {
    klik(vind<Beeldvak>(venster, "imgInstellen"));
    for (const char* naam : {"optLang", "optDertig", "optMuziek2"}) {
        SCOPED_TRACE(naam);
        auto* optie = vind<QRadioButton>(venster, naam);
        if (std::string(naam).starts_with("optMuziek")) klik(vind<Beeldvak>(venster, "imgMuziek2"));
        ASSERT_FALSE(optie->isChecked());
        // Near the right edge of its box: far from its circle and its text.
        QTest::mouseClick(optie, Qt::LeftButton, {}, QPoint(optie->width() - 3, optie->height() / 2));
        EXPECT_TRUE(optie->isChecked());
    }
    auto* geluid = vind<QCheckBox>(venster, "chkGeluid");
    QTest::mouseClick(geluid, Qt::LeftButton, {}, QPoint(geluid->width() - 3, geluid->height() / 2));
    EXPECT_FALSE(geluid->isChecked());
}

TEST_F(HoofdvensterTest, ThePanelsArePaintedBehindTheirCaptions) {
    klik(vind<Beeldvak>(venster, "imgInstellen"));
    const QColor lichtgeel(255, 255, 192);
    for (const char* naam : {"fraInstellen", "fraInstellen2", "fraInstellen3", "fraInstellen4"}) {
        SCOPED_TRACE(naam);
        auto* paneel = vind<QGroupBox>(venster, naam);
        // Drawn with the window behind it, as the child sees it.
        const QRect plek(paneel->mapTo(&venster->vlak(), QPoint(0, 0)), paneel->size());
        const QImage beeld = venster->vlak().grab(plek).toImage();
        // At the top of the caption's row, beyond the caption's letters and inside the frame: the
        // panel's own colour, not whatever lies behind the panel.
        const int y = 3;
        const int x = paneel->width() - 6;
        EXPECT_EQ(QColor(beeld.pixel(x, y)), lichtgeel) << x << "," << y;
    }
}

TEST_F(HoofdvensterTest, ThePanelCaptionsKeepRoomToTheirFrames) {
    klik(vind<Beeldvak>(venster, "imgInstellen"));
    for (const char* naam : {"fraInstellen", "fraInstellen2", "fraInstellen3", "fraInstellen4"}) {
        SCOPED_TRACE(naam);
        auto* paneel = vind<QGroupBox>(venster, naam);
        QStyleOptionGroupBox optie;
        optie.initFrom(paneel);
        optie.text = paneel->title();
        optie.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect kop =
            paneel->style()->subControlRect(QStyle::CC_GroupBox, &optie, QStyle::SC_GroupBoxLabel, paneel);
        const QFontMetrics maat(paneel->font());
        EXPECT_GE(kop.top(), 2 + 2) << "below the frame of 2 pixels, with room";
        EXPECT_GE(kop.left(), 2 + 2);
        EXPECT_LE(kop.left() + maat.horizontalAdvance(paneel->title()), paneel->width() - 2 - 2)
            << "inside on the right";
    }
}

TEST_F(HoofdvensterTest, TheIconsAreReachedWithTabAndClickedWithSpace) {
    klik(vind<QPushButton>(venster, "cmdStarten"));
    klik(vind<QPushButton>(venster, "cmdKlaar"));
    auto* spieken = vind<Beeldvak>(venster, "imgSpieken");
    EXPECT_EQ(spieken->focusPolicy(), Qt::TabFocus) << "a click leaves the focus in the answer box";
    QTest::keyClick(spieken, Qt::Key_Space);
    EXPECT_TRUE(vind<QLabel>(venster, "lblZin")->isVisible()) << "Space peeks";
    for (const char* naam : {"imgInfo", "imgMuziek", "imgMuziek2", "imgHelp", "imgInstellen", "imgSluiten"}) {
        EXPECT_EQ(vind<Beeldvak>(venster, naam)->focusPolicy(), Qt::TabFocus) << naam;
    }
    QTest::keyClick(vind<Beeldvak>(venster, "imgInstellen"), Qt::Key_Space);
    EXPECT_TRUE(vind<QGroupBox>(venster, "fraInstellen")->isVisible()) << "Space clicks";
    // The focus mark is drawn on the icon that has the focus.
    auto* help = vind<Beeldvak>(venster, "imgHelp");
    const QImage zonder = help->grab().toImage();
    help->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(help->hasFocus());
    EXPECT_NE(help->grab().toImage(), zonder);
}

TEST_F(HoofdvensterTest, AFaultySeriesShowsInMijnLeestekensAndInTheTeachersOverview) {
    Algemeen::zetNaam(QStringLiteral("Daan"));
    zetAlleZinnen("Sanne, kom je spelen?|komma-aanspreken; vraagteken");
    klik(vind<QPushButton>(venster, "cmdStarten"));
    for (int i = 0; i < 10; ++i) antwoord(QStringLiteral("Sanne kom je spelen?"));  // the comma forgotten
    EXPECT_EQ(diensten->berichten.back().titel, QStringLiteral("Zo ging het")) << "the summary after the end message";
    EXPECT_TRUE(diensten->berichten.back().tekst.contains(QStringLiteral("Sanne, kom je spelen?")));

    // The child's own window, from the icon in the corner.
    klik(vind<Beeldvak>(venster, "imgLeestekens"));
    auto* leestekens = openVenster<frmLeestekens>();
    ASSERT_TRUE(leestekens);
    std::map<Regel, QString> woorden;
    for (const auto& rij : leestekens->rijen()) woorden[rij.regel] = rij.woord->text();
    EXPECT_EQ(woorden[Regel::KommaAanspreken], QStringLiteral("Let hier nog op."));
    EXPECT_EQ(woorden[Regel::Vraagteken], QStringLiteral("Dit kun je goed!"));
    vind<QPushButton>(leestekens, "cmdSluiten")->click();

    // The teacher's overview, with Ctrl+Shift+L.
    QTest::keyClick(venster, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    auto* overzicht = openVenster<frmOverzicht>();
    ASSERT_TRUE(overzicht);
    const OverzichtModel* model = overzicht->model();
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->kind(0).naam, "Daan");
    const RegelVoortgang* komma = model->kind(0).regel(Regel::KommaAanspreken);
    ASSERT_NE(komma, nullptr);
    EXPECT_EQ(komma->geoefend, 10);
    EXPECT_EQ(komma->goed, 0);
    vind<QPushButton>(overzicht, "cmdSluiten")->click();
    QApplication::processEvents();
}

TEST_F(HoofdvensterTest, PractisingWhatIsStillHardIsOffUntilChosen) {
    auto* moeilijk = vind<QCheckBox>(venster, "chkMoeilijk");
    EXPECT_FALSE(moeilijk->isChecked());
    EXPECT_FALSE(venster->instellingen().oefenMoeilijk);
    klik(vind<Beeldvak>(venster, "imgInstellen"));
    klik(moeilijk);
    EXPECT_TRUE(venster->instellingen().oefenMoeilijk);
    EXPECT_TRUE(venster->instellingen().uitlegBijFout);
}
