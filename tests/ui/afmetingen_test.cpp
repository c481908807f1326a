// Every window fits the screen and grows with it: no control outside its window, no window outside
// the screen, and type, option circles and check boxes in proportion to the screen. The same tests
// run on the offscreen platform's own screen and, through CTest, on screens of 800 x 600 and
// 1920 x 1080 (tests/ui/CMakeLists.txt).
#include "NepMedia.h"
#include "UiTest.h"

#include "core/Teksten.h"
#include "core/Vergelijking.h"
#include "ui/Algemeen.h"
#include "ui/Antwoordvak.h"
#include "ui/Berichtvenster.h"
#include "ui/Vensters.h"
#include "ui/VerschilWeergave.h"
#include "ui/frmEinde.h"
#include "ui/frmGebruik.h"
#include "ui/frmHelp.h"
#include "ui/frmIntro.h"
#include "ui/frmLeestekens.h"
#include "ui/frmMuziek.h"
#include "ui/frmOverzicht.h"
#include "ui/frmScores1.h"
#include "ui/frmTuinzin.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QScreen>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace tuinzin::test {
namespace {

QRect scherm() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// How much the main window grows on this screen: type everywhere should grow as much.
double schermSchaal() {
    const QRect s = scherm();
    return std::max(1.0, std::min(s.width() * 15.0 / 12000, s.height() * 15.0 / 8400));
}

int letterGrootte(const QWidget* w) { return QFontInfo(w->font()).pixelSize(); }

bool inRolvak(const QWidget* w, const QWidget* venster) {
    for (const QWidget* o = w->parentWidget(); o && o != venster; o = o->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(o)) return true;
    }
    return false;
}

bool toontTekst(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) return !l->text().trimmed().isEmpty();
    if (const auto* k = qobject_cast<const QAbstractButton*>(w)) return !k->text().trimmed().isEmpty();
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

// The checks every window passes.
void controleer(QWidget* venster, const std::string& naam) {
    SCOPED_TRACE(naam + " on a screen of " + std::to_string(scherm().width()) + " x " +
                 std::to_string(scherm().height()));
    ASSERT_TRUE(venster);
    ASSERT_TRUE(venster->isVisible());
    QApplication::processEvents();
    const QRect buiten = venster->frameGeometry();
    EXPECT_TRUE(scherm().contains(buiten)) << "the window " << buiten.x() << "," << buiten.y() << " " << buiten.width()
                                           << "x" << buiten.height() << " leaves the screen";
    const double s = schermSchaal();
    // The main window's pictures and lines reach 15 twips beyond its design area, as designed.
    const int speling = static_cast<int>(std::ceil(s)) + 1;
    int kleinste = 1000;
    std::string kleinsteNaam;
    for (QWidget* w : venster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(venster) || w->isWindow() || inRolvak(w, venster)) continue;
        const QRect plek(w->mapTo(venster, QPoint(0, 0)), w->size());
        EXPECT_TRUE(venster->rect().adjusted(-speling, -speling, speling, speling).contains(plek))
            << w->metaObject()->className() << " " << w->objectName().toStdString() << " at " << plek.x() << ","
            << plek.y() << " " << plek.width() << "x" << plek.height() << " is cut off by its window of "
            << venster->width() << "x" << venster->height();
        if (toontTekst(w) && letterGrootte(w) < kleinste) {
            kleinste = letterGrootte(w);
            kleinsteNaam = w->objectName().toStdString();
        }
        QStyleOptionButton optie;
        optie.initFrom(w);
        if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
            const QRect rondje = w->style()->subElementRect(
                qobject_cast<QRadioButton*>(w) ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &optie,
                w);
            EXPECT_GE(rondje.width(), letterGrootte(w) * 0.6)
                << w->objectName().toStdString() << ": a circle or box of " << rondje.width() << " px beside type of "
                << letterGrootte(w) << " px";
        }
    }
    if (kleinste < 1000) {
        EXPECT_GE(kleinste, 11 * s * 0.9) << "the smallest type (" << kleinsteNaam << ") does not grow with the screen";
    }
}

class Afmetingen : public UiTest {
protected:
    Afmetingen() {
        zetAlleZinnen(kLang);
        hoofd = new frmTuinzin();
        hoofd->zetGeluidSpeler(std::make_unique<NepGeluidSpeler>(nullptr));
        vind<QCheckBox>(hoofd, "chkGeluid")->setChecked(false);
        hoofd->open();
    }
    ~Afmetingen() override {
        // Closing the top 10 opens the closing window: close until nothing is left.
        for (int ronde = 0; ronde < 3; ++ronde) {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* einde = qobject_cast<frmEinde*>(w)) vind<QTimer>(einde, "tmrSluiten")->stop();
                if (w != hoofd && w->isVisible() && w != frmMuziek::huidig()) w->close();
            }
            QApplication::processEvents();
        }
        delete hoofd;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The longest sentence of level 5.
    static constexpr const char* kLang =
        "Bij het kampvuur zongen we liedjes, roosterden we spekjes en vertelde Bas, onze leider, een grappig "
        "verhaal over een verdwaalde koe.";

    frmTuinzin* hoofd = nullptr;
};

TEST_F(Afmetingen, TheMainWindowWithItsPanelsFillsTheScreen) {
    controleer(hoofd, "main window");
    EXPECT_EQ(hoofd->frameGeometry().size(), scherm().size());
    QTest::mouseClick(vind<QWidget>(hoofd, "imgInstellen"), Qt::LeftButton);
    controleer(hoofd, "main window with the settings");
    vind<QPushButton>(hoofd, "cmdInstellen")->click();
    QTest::mouseClick(vind<QWidget>(hoofd, "imgMuziek2"), Qt::LeftButton);
    controleer(hoofd, "main window with the music panel");
    vind<QPushButton>(hoofd, "cmdMuziekKeuze")->click();
    vind<QPushButton>(hoofd, "cmdStarten")->click();
    vind<QPushButton>(hoofd, "cmdKlaar")->click();
    controleer(hoofd, "main window while answering");
    EXPECT_GE(vind<Antwoordvak>(hoofd, "txtAntwoord")->zichtbareRegels(), 2);
}

TEST_F(Afmetingen, TheWrongAnswerBoxOfALevelFiveSentenceFitsWithItsButton) {
    const QFont letter = vind<QLabel>(hoofd, "lblZin")->font();
    auto* uitleg = new VerschilWeergave(
        vergelijk(kLang,
                  "bij het kampvuur zongen we liedjes roosterden we  spekjes, en vertelde bas onze leider een "
                  "grapig verhaal over een verdwaalde koe"),
        letter);
    Berichtvenster box(hoofd, qTekst(teksten::kFoutAntwoordTekst), qTekst(teksten::kFoutAntwoordTitel),
                       Stijl::Waarschuwing, uitleg);
    box.show();
    box.move(scherm().center() - box.rect().center());
    controleer(&box, "wrong answer box, level 5");
    const QPushButton* ok = box.findChild<QPushButton*>();
    ASSERT_TRUE(ok);
    EXPECT_TRUE(scherm().contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()))) << "OK is on the screen";
    EXPECT_GE(QFontInfo(box.font()).pixelSize(), 16 * schermSchaal() * 0.9);
    // The room goes to what differs, not to blank space around the text.
    const QLabel* tekst = vind<QLabel>(&box, "berichtTekst");
    EXPECT_LE(tekst->height(), tekst->sizeHint().height() * 1.2);
    // A smaller letter for what differs rather than scrolling: the explanation stays in sight.
    EXPECT_EQ(box.findChild<QScrollArea*>(QStringLiteral("berichtRol")), nullptr);
    EXPECT_TRUE(vind<QLabel>(&box, "uitleg")->isVisible());
    box.close();
}

TEST_F(Afmetingen, TheMessageAndNameBoxesFitAndGrow) {
    Berichtvenster box(hoofd, qTekst(teksten::kSluitVraag), qTekst(teksten::kSluitTitel), Stijl::VraagJaNee, nullptr);
    box.show();
    controleer(&box, "question box");
    box.close();
    Invoervenster naam(hoofd, qTekst(teksten::kNaamVraag), qTekst(teksten::kNaamTitel), 15, QStringLiteral("Sanne"));
    naam.show();
    controleer(&naam, "name prompt");
    naam.close();
}

struct VensterGeval {
    const char* naam;
    std::function<QWidget*(frmTuinzin*)> open;
};

class AfmetingenPerVenster : public Afmetingen, public testing::WithParamInterface<VensterGeval> {};

TEST_P(AfmetingenPerVenster, FitsTheScreenAndGrowsWithIt) {
    QWidget* venster = GetParam().open(hoofd);
    controleer(venster, GetParam().naam);
}

INSTANTIATE_TEST_SUITE_P(
    Afmetingen, AfmetingenPerVenster,
    testing::Values(VensterGeval{"intro",
                                 [](frmTuinzin*) -> QWidget* {
                                     auto* v = new frmIntro();
                                     vind<QTimer>(v, "tmrStart")->stop();
                                     v->show();
                                     return v;
                                 }},
                    VensterGeval{"agreement",
                                 [](frmTuinzin* h) -> QWidget* {
                                     openGebruik(h);
                                     return openVenster<frmGebruik>();
                                 }},
                    VensterGeval{"top_10",
                                 [](frmTuinzin*) -> QWidget* {
                                     openScores();
                                     return openVenster<frmScores1>();
                                 }},
                    VensterGeval{"help", [](frmTuinzin*) -> QWidget* { return openHelpVenster(); }},
                    VensterGeval{"my_marks",
                                 [](frmTuinzin* h) -> QWidget* { return openLeestekens(h, QStringLiteral("Sanne")); }},
                    VensterGeval{"overview", [](frmTuinzin* h) -> QWidget* { return openOverzicht(h); }},
                    VensterGeval{"closing",
                                 [](frmTuinzin*) -> QWidget* {
                                     openEinde();
                                     auto* v = openVenster<frmEinde>();
                                     if (v) vind<QTimer>(v, "tmrSluiten")->stop();
                                     return v;
                                 }}),
    [](const auto& rij) { return std::string(rij.param.naam); });

}  // namespace
}  // namespace tuinzin::test
