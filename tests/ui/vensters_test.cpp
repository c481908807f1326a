// Smaller rules of the windows: the music window's own start, the peek timer's single tick, the
// closing window's text, the animation timer at a delay of 0.
#include "NepMedia.h"
#include "UiTest.h"

#include "../media/gif_bouw.h"
#include "core/Logboek.h"
#include "ui/Algemeen.h"
#include "ui/AnimatieVenster.h"
#include "ui/Antwoordvak.h"
#include "ui/Beeldvak.h"
#include "ui/Berichtvenster.h"
#include "ui/Logboek.h"
#include "ui/frmEinde.h"
#include "ui/frmMuziek.h"
#include "ui/frmTuinzin.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include <fstream>

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace tuinzin;
using namespace tuinzin::test;

#ifndef _WIN32
// A named pipe in place of a photo (any account can make one in a shared folder) leaves the picture
// empty instead of holding the window; a photo still loads.
TEST_F(UiTest, APictureIsNeverWaitedForAndAPhotoStillLoads) {
    const auto pijp = werkmap() / "bloem.jpg";
    std::filesystem::create_directories(werkmap());
    ASSERT_EQ(::mkfifo(pijp.c_str(), 0644), 0);
    Beeldvak vak;
    EXPECT_FALSE(vak.laadBestand(QString::fromStdString(pijp.string())));
    EXPECT_FALSE(vak.laadBestand(QString::fromStdString(werkmap().string())));
    EXPECT_TRUE(vak.laadBestand(
        QString::fromStdString((std::filesystem::path(TUINZIN_ASSETS) / "Beeld" / "bloem1.jpg").string())));
}
#endif

TEST_F(UiTest, LoadingTheMusicWindowStartsTheTuneAndSwitchesItTwice) {
    NepMuziekSpeler::Log log;
    frmMuziek* m = frmMuziek::laad(std::make_unique<NepMuziekSpeler>(&log));
    const std::string start = (werkmap() / "Geluid" / "cooleys.mid").string();
    EXPECT_EQ(log.oproepen, (std::vector<std::string>{"bestand " + start, "speel", "stop", "speel"}));
    EXPECT_EQ(log.status, 2);
    EXPECT_EQ(m->gekozenDeuntje(), 7);
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(frmMuziek::laad(), m) << "loaded once for the whole run";
    m->close();
    EXPECT_EQ(log.status, 0) << "closing the window stops a playing tune";
}

TEST_F(UiTest, ThePeekTicksOnceSoTheSentenceShownAtTheCheckStays) {
    zetAlleZinnen("Kom je spelen?");
    auto* venster = new frmTuinzin();
    venster->zetGeluidSpeler(std::make_unique<NepGeluidSpeler>(nullptr));
    vind<QCheckBox>(venster, "chkGeluid")->setChecked(false);
    venster->open();
    QTest::mouseClick(vind<QPushButton>(venster, "cmdStarten"), Qt::LeftButton);
    QTest::mouseClick(vind<QPushButton>(venster, "cmdKlaar"), Qt::LeftButton);
    QTest::mouseClick(vind<Beeldvak>(venster, "imgSpieken"), Qt::LeftButton);
    EXPECT_TRUE(vind<QLabel>(venster, "lblZin")->isVisible());
    QTimer* spiekklok = vind<QTimer>(venster, "tmrTijd");
    EXPECT_EQ(spiekklok->interval(), 1000);
    laatAflopen(*spiekklok);
    EXPECT_FALSE(vind<QLabel>(venster, "lblZin")->isVisible());
    EXPECT_FALSE(spiekklok->isActive());
    diensten->tijdensBericht = [&](const GetoondBericht&) {
        // The child compares while the message is open: no tick may hide the sentence meanwhile.
        EXPECT_FALSE(spiekklok->isActive());
        QApplication::processEvents();
        EXPECT_TRUE(vind<QLabel>(venster, "lblZin")->isVisible());
    };
    QTest::keyClicks(vind<Antwoordvak>(venster, "txtAntwoord"), QStringLiteral("Kom je spelen"));
    QTest::mouseClick(vind<QPushButton>(venster, "cmdControleer"), Qt::LeftButton);
    EXPECT_EQ(diensten->berichten.size(), 1u);
    delete venster;
}

TEST_F(UiTest, TheClosingTextKeepsItsBlanksAndPutsEachPhraseOnItsOwnLine) {
    Algemeen::zetNaam(QStringLiteral("Maximiliaan van der Heijden-Smit"));
    auto* einde = new frmEinde();
    einde->show();
    const QString tekst = vind<QLabel>(einde, "lblAfscheid")->text();
    EXPECT_EQ(tekst.size(), 134);
    EXPECT_EQ(tekst, QStringLiteral("Vond je het de moeite waard ?") + QString(18, QLatin1Char(' ')) +
                         QStringLiteral("Fijn zo !") + QString(16, QLatin1Char(' ')) +
                         QStringLiteral("Bedankt voor je moeite en ...") + QString(10, QLatin1Char(' ')) +
                         QStringLiteral("tot een volgende keer !"));
    const int regel = vind<QLabel>(einde, "lblAfscheid")->fontMetrics().lineSpacing();
    EXPECT_GE(vind<QLabel>(einde, "lblAfscheid")->height(), 4 * regel);
    EXPECT_EQ(vind<QLabel>(einde, "lblNaam")->text(), QStringLiteral("Maximiliaan van der Heijden-Smit"))
        << "shown whole";
    einde->close();
}

TEST_F(UiTest, AFrameDelayOfZeroStopsTheAnimationTimer) {
    gifbouw::Gif gif;
    gif.netscape = true;
    gif.frames = {{.breedte = 20, .hoogte = 10, .wacht = 0}, {.links = 3, .wacht = 25}};
    std::ofstream(werkmap() / "Beeld" / "bloemen.gif", std::ios::binary) << gifbouw::maak(gif);
    auto* venster = new frmTuinzin();
    venster->open();
    EXPECT_FALSE(venster->animatie().timer().isActive()) << "a first frame of delay 0 never ticks";
    gif.frames = {{.breedte = 20, .hoogte = 10, .wacht = 5}, {.links = 3, .wacht = 0}};
    std::ofstream(werkmap() / "Beeld" / "bloemen.gif", std::ios::binary) << gifbouw::maak(gif);
    QTest::mouseClick(vind<Beeldvak>(venster, "imgInstellen"), Qt::LeftButton);
    QTest::mouseClick(vind<QPushButton>(venster, "cmdInstellen"), Qt::LeftButton);
    EXPECT_TRUE(venster->animatie().timer().isActive());
    EXPECT_EQ(venster->animatie().timer().interval(), 50);
    venster->animatie().animatie().stap();
    EXPECT_FALSE(venster->animatie().timer().isActive()) << "the second frame rests until the next load";
    delete venster;
}

namespace {
std::vector<std::pair<QString, QString>>* gelogd = nullptr;
void vang(QtMsgType, const QMessageLogContext& context, const QString& tekst) {
    if (gelogd) gelogd->emplace_back(QString::fromLatin1(context.category), tekst);
}
}  // namespace

TEST(Logboek, IsQuietUntilTuinzinLogIsSet) {
    std::vector<std::pair<QString, QString>> regels;
    gelogd = &regels;
    const QtMessageHandler vorige = qInstallMessageHandler(vang);
    qunsetenv("TUINZIN_LOG");
    startLogboek();
    logboek(Logonderwerp::Bewaren, "stil");
    EXPECT_TRUE(regels.empty());

    qputenv("TUINZIN_LOG", "1");
    startLogboek();
    logboek(Logonderwerp::Bewaren, "Top 10 niet bewaard");
    logboek(Logonderwerp::Muziek, "Deuntje ontbreekt");
    qunsetenv("TUINZIN_LOG");
    QLoggingCategory::setFilterRules(QStringLiteral("tuinzin.*=false"));
    qInstallMessageHandler(vorige);
    gelogd = nullptr;
    zetLogschrijver({});
    EXPECT_EQ(regels, (std::vector<std::pair<QString, QString>>{
                          {QStringLiteral("tuinzin.bewaren"), QStringLiteral("Top 10 niet bewaard")},
                          {QStringLiteral("tuinzin.muziek"), QStringLiteral("Deuntje ontbreekt")}}));
}

TEST_F(UiTest, MessageBoxesGrowWithTheMainWindowAndAnswerTheKeyboard) {
    zetAlleZinnen("Kom je spelen?");
    auto* venster = new frmTuinzin();
    venster->showNormal();
    venster->resize(1600, 1120);  // scale 2
    struct Geval {
        const char* naam;
        Stijl stijl;
        Qt::Key toets;
        Keuze keuze;
    };
    for (const Geval& g : {Geval{"enter_is_ok", Stijl::Waarschuwing, Qt::Key_Return, Keuze::Ok},
                           Geval{"escape_is_ok", Stijl::Informatie, Qt::Key_Escape, Keuze::Ok},
                           Geval{"enter_is_yes", Stijl::VraagJaNee, Qt::Key_Return, Keuze::Ja},
                           Geval{"escape_is_no", Stijl::VraagJaNee, Qt::Key_Escape, Keuze::Nee}}) {
        SCOPED_TRACE(g.naam);
        Berichtvenster box(venster, QStringLiteral("Een tekst.\r\n\r\nNog een regel."), QStringLiteral("TITEL"),
                           g.stijl, nullptr);
        EXPECT_EQ(box.font().pixelSize(), 32) << "12 pt at twice the design size";
        EXPECT_EQ(vind<QLabel>(&box, "berichtTekst")->text(), QStringLiteral("Een tekst.\n\nNog een regel."));
        QTimer::singleShot(0, &box, [&box, toets = g.toets] { QTest::keyClick(&box, toets); });
        box.exec();
        EXPECT_EQ(box.keuze(), g.keuze);
    }
    venster->showNormal();
    venster->resize(800, 560);  // the design size: no growth
    {
        Berichtvenster klein(venster, QStringLiteral("x"), QStringLiteral("y"), Stijl::Informatie, nullptr);
        EXPECT_EQ(klein.font().pixelSize(), 16);
    }
    delete venster;
}

struct NaamGeval {
    const char* naam;
    QString getypt;
    QString bewaard;
};

class Namen : public testing::TestWithParam<NaamGeval> {};

TEST_P(Namen, TheTypedNameIsKeptAsTheOneNameItIs) {
    Algemeen::zetNaam(GetParam().getypt);
    EXPECT_EQ(Algemeen::naam(), GetParam().bewaard);
}

INSTANTIATE_TEST_SUITE_P(
    Algemeen, Namen,
    testing::Values(NaamGeval{"empty_is_vriendje", QString(), QStringLiteral("vriendje")},
                    NaamGeval{"only_blanks_is_vriendje", QStringLiteral("   "), QStringLiteral("vriendje")},
                    NaamGeval{"decomposed_trema_becomes_one_letter", QStringLiteral("Zoe\u0308"),
                              QStringLiteral("Zo\u00EB")},
                    NaamGeval{"kept_as_typed", QStringLiteral(" Noor "), QStringLiteral(" Noor ")}),
    [](const auto& rij) { return std::string(rij.param.naam); });

TEST(Invoervenster, TakesNoMoreThanItsLimit) {
    Invoervenster box(nullptr, QStringLiteral("Naam?"), QStringLiteral("JE NAAM IS ..."), 15);
    QTest::keyClicks(vind<QLineEdit>(&box, "invoerVeld"), QStringLiteral("Maximiliaan van der Heijden"));
    EXPECT_EQ(box.tekst(), QStringLiteral("Maximiliaan van"));
}

TEST_F(UiTest, AMessageBoxTooHighForTheScreenScrollsItsContentAndKeepsItsButtonInSight) {
    auto* hoog = new QLabel(QStringList(80, QStringLiteral("Een regel.")).join(QLatin1Char('\n')));
    Berichtvenster box(nullptr, QStringLiteral("Veel tekst."), QStringLiteral("TITEL"), Stijl::Informatie, hoog);
    box.show();
    const QRect scherm = box.screen()->availableGeometry();
    EXPECT_LE(box.frameGeometry().height(), scherm.height());
    const auto* rol = box.findChild<QScrollArea*>(QStringLiteral("berichtRol"));
    ASSERT_NE(rol, nullptr);
    EXPECT_GE(rol->height(), box.height() / 3) << "most of the box for the content";
    const QPushButton* ok = box.findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    EXPECT_LE(ok->mapTo(&box, QPoint(0, ok->height())).y(), box.height());
    box.close();
}
