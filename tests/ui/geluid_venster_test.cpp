// The main window while a sound effect plays: it goes on painting and its timers run, and the
// exercise takes no command until the sound has ended.
#include "NepMedia.h"
#include "UiTest.h"

#include "ui/frmTuinzin.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tuinzin;
using namespace tuinzin::test;

namespace {

// Counts the paint events a widget receives.
class Schilderteller : public QObject {
public:
    int aantal = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++aantal;
        return false;
    }
};

void postKlik(QWidget* w) {
    const QPointF midden = w->rect().center();
    const QPointF globaal = w->mapToGlobal(midden);
    for (const auto soort : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QCoreApplication::postEvent(
            w, new QMouseEvent(soort, midden, globaal, Qt::LeftButton,
                               soort == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
    }
}

class GeluidVensterTest : public UiTest {
protected:
    GeluidVensterTest() {
        zetAlleZinnen("Kom je spelen?");
        venster = new frmTuinzin();
        auto speler = std::make_unique<NepGeluidSpeler>(&gespeeld, 5);  // ends after five waits
        speler_ = speler.get();
        venster->zetGeluidSpeler(std::move(speler));
        venster->open();
        QCoreApplication::processEvents();
        venster->installEventFilter(&teller);
    }
    ~GeluidVensterTest() override { delete venster; }

    frmTuinzin* venster = nullptr;
    NepGeluidSpeler* speler_ = nullptr;
    Schilderteller teller;
    std::vector<Geluidsdata> gespeeld;
};

}  // namespace

TEST_F(GeluidVensterTest, PaintsAndRunsTimersWhileASoundPlaysAndTakesNoSecondCheckMeanwhile) {
    QPushButton* controleer = vind<QPushButton>(venster, "cmdControleer");
    ASSERT_NE(controleer, nullptr);
    QTest::mouseClick(vind<QPushButton>(venster, "cmdStarten"), Qt::LeftButton);
    QTest::mouseClick(vind<QPushButton>(venster, "cmdKlaar"), Qt::LeftButton);
    QTest::keyClicks(vind<QLineEdit>(venster, "txtAntwoord"), QStringLiteral("Kom je spelen?"));

    bool getikt = false;
    int wachten = 0;
    int geschilderdTijdens = 0;
    bool getiktTijdens = false;
    std::size_t berichtenTijdens = 0;
    speler_->bijWachten = [&] {
        ++wachten;
        if (wachten == 1) {
            QTimer::singleShot(0, venster, [&] { getikt = true; });
            venster->update();
            postKlik(controleer);
        }
        geschilderdTijdens = teller.aantal;
        getiktTijdens = getikt;
        berichtenTijdens = diensten->berichten.size();
    };
    QTest::mouseClick(controleer, Qt::LeftButton);
    EXPECT_TRUE(diensten->berichten.empty()) << "the click returns while the sound plays";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !diensten->berichten.empty(); }, 5000));

    EXPECT_EQ(wachten, 6) << "the window looked until the sound had ended";
    EXPECT_GT(geschilderdTijdens, 0) << "no repaint while the sound played";
    EXPECT_TRUE(getiktTijdens) << "no timer ran while the sound played";
    EXPECT_EQ(berichtenTijdens, 0u) << "the box opens after the sound";
    EXPECT_EQ(diensten->berichten[0].titel, QStringLiteral("PRIMA !"));
    QCoreApplication::processEvents();
    EXPECT_EQ(vind<QLabel>(venster, "lblMaxScore")->text(), QStringLiteral("1")) << "one check, not two";
    EXPECT_EQ(gespeeld.size(), 1u);
}
