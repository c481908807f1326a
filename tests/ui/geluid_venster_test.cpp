// The main window while a sound effect plays: it goes on painting and its timers run, while a
// click given meanwhile is dropped, as before.
#include "NepMedia.h"
#include "UiTest.h"

#include "ui/frmTuinzin.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>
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

TEST_F(GeluidVensterTest, PaintsAndRunsTimersWhileASoundPlaysAndDropsAClickGivenMeanwhile) {
    QPushButton* starten = vind<QPushButton>(venster, "cmdStarten");
    QWidget* startbeeld = vind(venster, "img01");
    ASSERT_NE(starten, nullptr);
    ASSERT_NE(startbeeld, nullptr);
    bool getikt = false;
    QTimer::singleShot(0, venster, [&] { getikt = true; });
    int wachten = 0;
    int geschilderdTijdens = 0;
    bool getiktTijdens = false;
    speler_->bijWachten = [&] {
        ++wachten;
        if (wachten == 1) {
            venster->update();
            postKlik(starten);
        }
        geschilderdTijdens = teller.aantal;
        getiktTijdens = getikt;
    };
    ASSERT_TRUE(starten->isVisible());
    venster->speelGeluid("RIFF");

    EXPECT_EQ(wachten, 6);
    EXPECT_GT(geschilderdTijdens, 0) << "no repaint while the sound played";
    EXPECT_TRUE(getiktTijdens) << "no timer ran while the sound played";
    // The click given during the sound reached nothing, also not after it.
    EXPECT_TRUE(starten->isVisible());
    EXPECT_TRUE(startbeeld->isVisible());
}
