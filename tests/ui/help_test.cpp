// The help window: frames composed off screen (gradient, line colours, centring), the end of a
// pass and its restart, the help file's odd cases, independent windows and the ways it closes.
#include "NepMedia.h"
#include "UiTest.h"

#include "ui/Vensters.h"
#include "ui/frmEinde.h"
#include "ui/frmHelp.h"
#include "ui/frmTuinzin.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <filesystem>
#include <memory>

namespace tuinzin::test {
namespace {

class HelpTest : public UiTest {
protected:
    ~HelpTest() override {
        for (const auto& v : vensters_) {
            if (v) sluitHelpVenster(v);
        }
        verwijderd();
    }

    void schrijfHelp(const std::string& inhoud) const { schrijf(programMap() / "Data" / "Help.txt", inhoud); }

    // A help window that is not shown: nothing ticks unless the test says so.
    frmHelp* maak() {
        auto* v = new frmHelp();
        vensters_.emplace_back(v);
        return v;
    }
    frmHelp* open() {
        QPointer<frmHelp> v = openHelpVenster();
        vensters_.push_back(v);
        return v;
    }

    // Ticks once with the top of line `regel` at `y`.
    static void tikMetRegelOp(frmHelp& v, int regel, int y) {
        v.zetVerschuiving(y - 18 * regel);
        v.tmrVeld_Timer();
    }

    static void verwijderd() {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::vector<QPointer<frmHelp>> vensters_;
};

int telKleur(const QImage& beeld, int van, int tot, QColor kleur) {
    int n = 0;
    for (int y = std::max(0, van); y < std::min(beeld.height(), tot); ++y) {
        for (int x = 0; x < beeld.width(); ++x) n += beeld.pixelColor(x, y) == kleur ? 1 : 0;
    }
    return n;
}

// The gradient holds no red, so text in any colour but black shows as red > 0.
struct Inkt {
    int links = -1;
    int rechts = -1;
};
Inkt inkt(const QImage& beeld, int van, int tot) {
    Inkt i;
    for (int y = std::max(0, van); y < std::min(beeld.height(), tot); ++y) {
        for (int x = 0; x < beeld.width(); ++x) {
            if (qRed(beeld.pixel(x, y)) == 0) continue;
            if (i.links < 0 || x < i.links) i.links = x;
            if (x > i.rechts) i.rechts = x;
        }
    }
    return i;
}

bool allesZwart(const QImage& beeld) {
    for (int y = 0; y < beeld.height(); ++y) {
        for (int x = 0; x < beeld.width(); ++x) {
            if ((beeld.pixel(x, y) & 0xFFFFFF) != 0) return false;
        }
    }
    return true;
}

TEST_F(HelpTest, OpensAtItsPlaceWithCaptionAndBlackPictureAndHiddenButton) {
    auto* v = open();
    EXPECT_EQ(v->windowTitle(), QStringLiteral("  UITLEG  bij  TUINZIN."));
    EXPECT_EQ(v->pos(), QPoint(200, 160));
    EXPECT_EQ(v->size(), QSize(561, 328));
    EXPECT_EQ(vind<Tekenvlak>(v, "picEinde")->geometry(), QRect(0, 0, 561, 281));
    EXPECT_EQ(vind<QPushButton>(v, "cmdEinde")->geometry(), QRect(248, 288, 81, 33));
    EXPECT_EQ(vind<QPushButton>(v, "cmdEinde")->text(), QStringLiteral("Sluiten"));
    EXPECT_TRUE(vind<QPushButton>(v, "cmdEinde")->isHidden());
    EXPECT_TRUE(v->windowFlags() & Qt::Tool);
    EXPECT_FALSE(v->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(vind<QTimer>(v, "tmrVeld")->isActive());
    EXPECT_EQ(vind<QTimer>(v, "tmrVeld")->interval(), 100);
    EXPECT_EQ(v->verschuiving(), 281);
    EXPECT_TRUE(allesZwart(v->frame()));
    EXPECT_EQ(v->aantalHelpRegels(), 115);  // the real help text
}

TEST_F(HelpTest, TheTimerMovesTheTextUp) {
    auto* v = open();
    laatAflopen(*vind<QTimer>(v, "tmrVeld"));
    EXPECT_LT(v->verschuiving(), 281);
}

TEST_F(HelpTest, EmptyFileShowsOnlyTheGradientAndNeverEndsItsPass) {
    schrijfHelp("");
    auto* v = maak();
    ASSERT_EQ(v->aantalHelpRegels(), 0);
    for (int i = 0; i < 400; ++i) v->tmrVeld_Timer();
    EXPECT_EQ(v->verschuiving(), 281 - 400);
    EXPECT_TRUE(vind<QPushButton>(v, "cmdEinde")->isHidden());
    EXPECT_TRUE(vind<QTimer>(v, "tmrVeld")->isActive());

    // Bright blue at the top, (almost) black at the bottom, darker row by row, never any red or green.
    const QImage& f = v->frame();
    EXPECT_EQ(f.pixelColor(0, 0), QColor(0, 0, 255));
    EXPECT_EQ(f.pixelColor(560, 0), QColor(0, 0, 255));
    EXPECT_LE(f.pixelColor(280, 280).blue(), 1);
    EXPECT_NEAR(f.pixelColor(280, 140).blue(), 128, 2);
    int vorige = 256;
    for (int y = 0; y < f.height(); ++y) {
        const QColor links = f.pixelColor(0, y);
        EXPECT_EQ(links.red() + links.green(), 0) << y;
        EXPECT_LE(links.blue(), vorige) << y;
        EXPECT_EQ(f.pixelColor(560, y), links) << y;
        vorige = links.blue();
    }
}

TEST_F(HelpTest, LineColourFollowsItsTopAndStaysReadableOnTheGradient) {
    schrijfHelp("MMMMMMMM\r\n");
    auto* v = maak();
    QImage verloop(frmHelp::kBreedte, frmHelp::kHoogte, QImage::Format_RGB32);
    TekenVerloop(verloop, 15);
    const struct {
        int y;
        QColor kleur;  // the line's own colour where it reads well on the gradient
    } gevallen[] = {
        {234, QColor(254, 254, 255)},  // red and green just under their cap
        {245, QColor(255, 255, 255)},  // the white zone
        {262, QColor(255, 255, 255)},  // partly below the bottom edge
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(regelKleur(g.y), g.kleur);
        tikMetRegelOp(*v, 1, g.y);
        EXPECT_GE(telKleur(v->frame(), g.y, g.y + 18, g.kleur), 20) << "y = " << g.y;
        EXPECT_EQ(v->verschuiving(), g.y - 18 - 1);
    }
    // Higher up black and pale blue on bright blue would be hard to read: lighter there, enough
    // for WCAG AA (4.5 : 1), and as designed wherever the design reads well.
    for (int y = 0; y < frmHelp::kHoogte; ++y) {
        const QColor achter = verloop.pixelColor(0, y);
        const QColor kleur = leesbareRegelKleur(y, achter);
        EXPECT_GE(contrast(kleur, achter), 4.5) << "y = " << y;
        if (contrast(regelKleur(y), achter) >= 4.5) {
            EXPECT_EQ(kleur, regelKleur(y)) << "y = " << y;
        }
    }
    for (int y : {10, 30, 31, 47, 100}) {
        tikMetRegelOp(*v, 1, y);
        EXPECT_GE(telKleur(v->frame(), y, y + 18, leesbareRegelKleur(y, verloop.pixelColor(0, y))), 20) << y;
        EXPECT_EQ(telKleur(v->frame(), y, y + 18, QColor(0, 0, 0)), 0) << "no black text on blue, y = " << y;
    }
}

TEST(HelpKleur, ContrastFollowsWcag) {
    EXPECT_NEAR(contrast(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(contrast(QColor(0, 0, 255), Qt::white), 8.59, 0.01);
    EXPECT_NEAR(contrast(QColor(0, 0, 255), Qt::black), 2.44, 0.01);
    EXPECT_EQ(contrast(QColor(10, 20, 30), QColor(10, 20, 30)), 1.0);
}

TEST_F(HelpTest, TheChildCanHoldTheTextStillAndScrollItBack) {
    schrijfHelp("Een\r\nTwee\r\nDrie\r\n");
    auto* v = open();
    ASSERT_TRUE(vind<QPushButton>(v, "cmdSluitHelp")->isVisible()) << "a close button in sight from the start";
    EXPECT_TRUE(vind<QPushButton>(v, "cmdEinde")->isHidden()) << "Sluiten still comes after the first pass";

    // Space holds the text still, and Space again lets it go on.
    v->zetVerschuiving(200);
    QTest::keyClick(v, Qt::Key_Space);
    EXPECT_TRUE(v->gepauzeerd());
    QTest::qWait(350);
    EXPECT_EQ(v->verschuiving(), 200);
    QTest::keyClick(v, Qt::Key_Space);
    EXPECT_FALSE(v->gepauzeerd());

    // The mouse over the text holds it still too.
    QEvent erin(QEvent::Enter);
    QApplication::sendEvent(vind<Tekenvlak>(v, "picEinde"), &erin);
    EXPECT_TRUE(v->gepauzeerd());
    QEvent eruit(QEvent::Leave);
    QApplication::sendEvent(vind<Tekenvlak>(v, "picEinde"), &eruit);
    EXPECT_FALSE(v->gepauzeerd());

    // Up and the wheel go back, Down goes on; never back beyond the start of the pass.
    v->zetVerschuiving(100);
    QTest::keyClick(v, Qt::Key_Up);
    EXPECT_EQ(v->verschuiving(), 118);
    EXPECT_TRUE(v->gepauzeerd()) << "scrolling with the keys holds the text";
    QTest::keyClick(v, Qt::Key_Down);
    QTest::keyClick(v, Qt::Key_Down);
    EXPECT_EQ(v->verschuiving(), 82);
    QWheelEvent wiel(QPointF(10, 10), v->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(v, &wiel);
    EXPECT_EQ(v->verschuiving(), 82 + 3 * 18);
    for (int i = 0; i < 30; ++i) QTest::keyClick(v, Qt::Key_PageUp);
    EXPECT_EQ(v->verschuiving(), frmHelp::kHoogte);

    QTest::mouseClick(vind<QPushButton>(v, "cmdSluitHelp"), Qt::LeftButton);
    verwijderd();
    EXPECT_FALSE(openVenster<frmHelp>());
}

TEST_F(HelpTest, LinesAreCentredAndAWideLineIsCutOnBothSides) {
    schrijfHelp("MMMMMMMM\r\nIi\r\n" + std::string(90, 'M') + "\r\n");
    auto* v = maak();
    tikMetRegelOp(*v, 1, 100);  // lines at 100, 118 and 136
    for (int y : {100, 118}) {
        const Inkt i = inkt(v->frame(), y, y + 18);
        ASSERT_GE(i.links, 0) << y;
        EXPECT_NEAR((i.links + i.rechts) / 2.0, 280, 2.0) << y;
        EXPECT_GT(i.links, 100) << y;
    }
    const QImage breed = v->frame().copy(0, 136, 561, 18);
    EXPECT_LE(inkt(breed, 0, 18).links, 5);
    EXPECT_GE(inkt(breed, 0, 18).rechts, 555);
}

TEST_F(HelpTest, PassEndsOnlyWhenTheLastLineIsMoreThan25PixelsAboveTheTop) {
    schrijfHelp("Een\r\nTwee\r\n");
    auto* v = open();
    v->move(40, 30);  // the child moved the window

    tikMetRegelOp(*v, 2, -25);
    EXPECT_TRUE(vind<QPushButton>(v, "cmdEinde")->isHidden());
    EXPECT_EQ(v->verschuiving(), -62);
    EXPECT_EQ(v->pos(), QPoint(40, 30));

    schrijfHelp("Een\r\nTwee\r\nDrie\r\n");  // shows from the next pass on
    v->tmrVeld_Timer();                      // the last line's top is now at -26
    EXPECT_FALSE(vind<QPushButton>(v, "cmdEinde")->isHidden());
    EXPECT_TRUE(vind<QTimer>(v, "tmrVeld")->isActive());
    EXPECT_EQ(vind<QTimer>(v, "tmrVeld")->interval(), 100);
    EXPECT_EQ(v->aantalHelpRegels(), 3);
    EXPECT_EQ(v->verschuiving(), 280);  // reset to the picture's height, then one step
    EXPECT_EQ(v->pos(), QPoint(200, 160));
    EXPECT_TRUE(allesZwart(v->frame()));

    // The next pass shows the gradient again, and "Sluiten" stays.
    v->tmrVeld_Timer();
    EXPECT_EQ(v->frame().pixelColor(0, 0), QColor(0, 0, 255));
    EXPECT_FALSE(vind<QPushButton>(v, "cmdEinde")->isHidden());
    EXPECT_EQ(v->verschuiving(), 279);
}

TEST_F(HelpTest, HelpFileThatDisappearsStopsTheScrollerAtTheEndOfThePass) {
    schrijfHelp("Een\r\n");
    auto* v = maak();
    std::filesystem::remove(programMap() / "Data" / "Help.txt");
    tikMetRegelOp(*v, 1, -26);
    EXPECT_FALSE(vind<QTimer>(v, "tmrVeld")->isActive());
    EXPECT_FALSE(vind<QPushButton>(v, "cmdEinde")->isHidden());
    EXPECT_TRUE(allesZwart(v->frame()));
}

TEST_F(HelpTest, MissingHelpFileScrollsAShortMessageAgainAndAgain) {
    std::filesystem::remove(programMap() / "Data" / "Help.txt");
    auto* v = maak();
    ASSERT_EQ(v->helpRegels(), QStringList{QStringLiteral("De uitleg is niet gevonden.")});
    tikMetRegelOp(*v, 1, 150);
    EXPECT_GE(inkt(v->frame(), 150, 168).links, 0);

    tikMetRegelOp(*v, 1, -26);
    EXPECT_TRUE(vind<QTimer>(v, "tmrVeld")->isActive());
    EXPECT_FALSE(vind<QPushButton>(v, "cmdEinde")->isHidden());
    EXPECT_EQ(v->helpRegels(), QStringList{QStringLiteral("De uitleg is niet gevonden.")});

    // Once the file is back, the next pass shows it.
    schrijfHelp("Hallo\r\n");
    tikMetRegelOp(*v, 1, -26);
    EXPECT_EQ(v->helpRegels(), QStringList{QStringLiteral("Hallo")});
}

TEST_F(HelpTest, ReadsTheHelpFileLineByLine) {
    const struct {
        std::string inhoud;
        QStringList regels;
    } gevallen[] = {
        {"Een\r\n\r\nTwee\r\n", {"Een", "", "Twee"}},      // empty lines are gaps
        {"Een\r\nTwee", {"Een", "Twee"}},                  // no line end after the last line
        {"Een\nTwee\rDrie\r\n", {"Een", "Twee", "Drie"}},  // lone LF or CR
        {"\r\n", {""}},
        {"Dat mag \xE9\xE9n keer \x96 echt.\r\n", {QStringLiteral("Dat mag één keer – echt.")}},  // Windows-1252
    };
    for (const auto& g : gevallen) {
        schrijfHelp(g.inhoud);
        auto* v = maak();
        EXPECT_EQ(v->helpRegels(), g.regels) << g.inhoud;
    }
}

TEST_F(HelpTest, LongHelpFileShowsItsFirst3000Lines) {
    std::string inhoud;
    for (int i = 1; i <= 3005; ++i) inhoud += "regel " + std::to_string(i) + "\r\n";
    schrijfHelp(inhoud);
    auto* v = maak();
    ASSERT_EQ(v->aantalHelpRegels(), 3000);
    EXPECT_EQ(v->helpRegels().back(), QStringLiteral("regel 3000"));
    // The pass ends after the 3000th line.
    tikMetRegelOp(*v, 3000, -25);
    EXPECT_TRUE(vind<QPushButton>(v, "cmdEinde")->isHidden());
    v->tmrVeld_Timer();
    EXPECT_FALSE(vind<QPushButton>(v, "cmdEinde")->isHidden());
}

TEST_F(HelpTest, AHugeHelpFileIsReadOnlyAsFarAsTheWindowCouldShowIt) {
    // One line of 3 MB, then lines that lie beyond the first megabyte.
    std::string inhoud(3 * 1024 * 1024, 'x');
    inhoud += "\r\nnooit gelezen\r\n";
    schrijfHelp(inhoud);
    auto* v = maak();
    ASSERT_EQ(v->aantalHelpRegels(), 1);
    EXPECT_EQ(v->helpRegels()[0].size(), static_cast<qsizetype>(frmHelp::kMaxRegelLengte));
    // Many wide lines: each is cut, and the file is read up to its cap.
    std::string breed;
    for (int i = 0; i < 3000; ++i) breed += std::string(2000, static_cast<char>('a' + i % 26)) + "\r\n";
    schrijfHelp(breed);
    auto* w = maak();
    EXPECT_EQ(w->aantalHelpRegels(), static_cast<int>(frmHelp::kMaxBytes / 2002) + 1);
    for (const QString& regel : w->helpRegels()) EXPECT_LE(regel.size(), 400);
}

TEST_F(HelpTest, TwoWindowsScrollIndependentlyEachWithItsOwnButton) {
    schrijfHelp("Een\r\n");
    QPointer<frmHelp> eerste = open();
    QPointer<frmHelp> tweede = open();
    tikMetRegelOp(*eerste, 1, -26);  // the first one finishes its pass
    for (int i = 0; i < 5; ++i) tweede->tmrVeld_Timer();
    EXPECT_EQ(eerste->verschuiving(), 280);
    EXPECT_EQ(tweede->verschuiving(), 276);
    EXPECT_FALSE(vind<QPushButton>(eerste, "cmdEinde")->isHidden());
    EXPECT_TRUE(vind<QPushButton>(tweede, "cmdEinde")->isHidden());
    EXPECT_TRUE(allesZwart(eerste->frame()));
    EXPECT_FALSE(allesZwart(tweede->frame()));

    QTest::mouseClick(vind<QPushButton>(eerste, "cmdEinde"), Qt::LeftButton);
    verwijderd();
    EXPECT_TRUE(eerste.isNull());
    ASSERT_FALSE(tweede.isNull());
    EXPECT_TRUE(tweede->isVisible());
    EXPECT_TRUE(vind<QTimer>(tweede, "tmrVeld")->isActive());
}

TEST_F(HelpTest, ClosingStopsTheScrollerAndDiscardsTheWindow) {
    QPointer<frmHelp> v = open();
    sluitHelpVenster(v);
    ASSERT_FALSE(v.isNull());
    EXPECT_FALSE(vind<QTimer>(v, "tmrVeld")->isActive());
    EXPECT_FALSE(v->isVisible());
    verwijderd();
    EXPECT_TRUE(v.isNull());
}

// The main window's background and its closing sequence close all help windows it opened.
class HelpHoofdvensterTest : public HelpTest {
protected:
    frmTuinzin* hoofdvenster() {
        auto* h = new frmTuinzin();
        h->zetGeluidSpeler(std::make_unique<NepGeluidSpeler>(&gespeeld_));
        h->open();
        return h;
    }
    // (0, 0) is left out: QTest reads a null point as "the middle of the widget".
    static QPoint achtergrond(frmTuinzin& h) {
        for (int y = 2; y < h.height(); y += 4) {
            for (int x = 2; x < h.width(); x += 4) {
                QWidget* w = h.childAt(x, y);
                if (w == nullptr || w == &h.vlak()) return {x, y};
            }
        }
        return {-1, -1};
    }
    static std::vector<QPointer<frmHelp>> openHelp(frmTuinzin& h, int aantal) {
        std::vector<QPointer<frmHelp>> v;
        for (int i = 0; i < aantal; ++i) {
            QTest::mouseClick(vind<Beeldvak>(&h, "imgHelp"), Qt::LeftButton);
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* help = qobject_cast<frmHelp*>(w);
                if (help && help->isVisible() && std::find(v.begin(), v.end(), help) == v.end()) v.emplace_back(help);
            }
        }
        return v;
    }
    std::vector<Geluidsdata> gespeeld_;
};

TEST_F(HelpHoofdvensterTest, BackgroundClickClosesEveryHelpWindow) {
    QPointer<frmTuinzin> h = hoofdvenster();
    auto help = openHelp(*h, 2);
    ASSERT_EQ(help.size(), 2u);
    EXPECT_EQ(h->aantalHelpVensters(), 2);
    EXPECT_TRUE(h->isVisible());  // the help windows are modeless

    const QPoint punt = achtergrond(*h);
    ASSERT_NE(punt, QPoint(-1, -1));
    QTest::mouseClick(h->childAt(punt) ? h->childAt(punt) : h.data(), Qt::LeftButton, {},
                      h->childAt(punt) ? h->childAt(punt)->mapFrom(h.data(), punt) : punt);
    verwijderd();
    for (const auto& v : help) EXPECT_TRUE(v.isNull());
    EXPECT_EQ(h->aantalHelpVensters(), 0);

    // With none open a background click does nothing visible.
    QTest::mouseClick(h.data(), Qt::LeftButton, {}, punt);
    EXPECT_TRUE(h->isVisible());
    h->close();
    verwijderd();
}

TEST_F(HelpHoofdvensterTest, AClickOnALabelIsNoClickOnTheBackgroundButOneOnTheBandIs) {
    QPointer<frmTuinzin> h = hoofdvenster();
    QTest::mouseClick(vind<QPushButton>(h, "cmdStarten"), Qt::LeftButton);
    auto help = openHelp(*h, 2);
    ASSERT_EQ(help.size(), 2u);
    for (QWidget* label :
         {static_cast<QWidget*>(vind<QLabel>(h, "lbl1")), static_cast<QWidget*>(vind<QLabel>(h, "lblOpdracht")),
          static_cast<QWidget*>(vind<QLabel>(h, "lblScore"))}) {
        QTest::mouseClick(label, Qt::LeftButton);
        verwijderd();
        EXPECT_EQ(h->aantalHelpVensters(), 2) << label->objectName().toStdString();
    }
    // The band behind the icons is drawing, not a control: between two icons is background.
    const QPoint tussen = vind<Beeldvak>(h, "imgMuziek")->geometry().topLeft() - QPoint(2, 0);
    QTest::mouseClick(&h->vlak(), Qt::LeftButton, {}, tussen);
    verwijderd();
    EXPECT_EQ(h->aantalHelpVensters(), 0);
    h->close();
    verwijderd();
}

TEST_F(HelpHoofdvensterTest, ClosingSequenceClosesEveryHelpWindow) {
    QPointer<frmTuinzin> h = hoofdvenster();
    auto help = openHelp(*h, 2);
    ASSERT_EQ(help.size(), 2u);
    diensten->antwoorden.push_back(Keuze::Nee);
    QTest::mouseClick(vind<Beeldvak>(h, "imgSluiten"), Qt::LeftButton);
    verwijderd();
    for (const auto& v : help) EXPECT_TRUE(v.isNull());
    EXPECT_TRUE(h.isNull());
    if (auto* einde = openVenster<frmEinde>()) einde->close();
}

}  // namespace
}  // namespace tuinzin::test
