// The animated flower in the real main window: frames as picture elements, their places, the
// timer and the cycle, a reload, and a missing file at a later reset.
#include "UiTest.h"

#include "core/Bestand.h"
#include "media/GifSplitser.h"
#include "ui/AnimatieVenster.h"
#include "ui/Beeldvak.h"
#include "ui/frmTuinzin.h"

#include <QTest>

using namespace tuinzin;
using namespace tuinzin::test;

namespace {

struct Frame {
    int links, boven, wachttijd;
};

// Offsets and delays of the frames, straight from the file's frame headers.
std::vector<Frame> framesVan(const std::filesystem::path& gif) {
    const auto inhoud = leesBestand(gif);
    std::vector<Frame> frames;
    if (!inhoud) return frames;
    GifSplitser splitser(*inhoud);
    for (;;) {
        const auto stap = splitser.volgende();
        if (stap.soort == GifSplitser::Soort::Beeld || stap.soort == GifSplitser::Soort::SlotBeeld) {
            frames.push_back({stap.beeld.Links, stap.beeld.Boven, stap.beeld.Wachttijd});
        } else if (stap.soort != GifSplitser::Soort::GeenMarkerMeer) {
            return frames;
        }
    }
}

class AnimatieTest : public UiTest {
protected:
    AnimatieTest() {
        zetAlleZinnen("Kom je spelen?");
        venster = new frmTuinzin();
        venster->showNormal();
        venster->resize(1600, 1120);  // scale 2
        venster->open();
        venster->resize(1600, 1120);
    }
    ~AnimatieTest() override { delete venster; }

    AnimatieVenster& animatie() { return venster->animatie(); }
    Beeldvak* element(std::size_t k) { return animatie().element(static_cast<int>(k)); }
    std::size_t aantal() { return static_cast<std::size_t>(animatie().aantal()); }
    // Where element k stands in the window's design area, in pixels.
    QPoint plek(std::size_t k) { return element(k)->mapTo(&venster->vlak(), QPoint(0, 0)); }
    void stap() { animatie().animatie().Stap(); }
    const QTimer& timer() { return animatie().timer(); }

    frmTuinzin* venster = nullptr;
};

}  // namespace

TEST_F(AnimatieTest, EveryFrameIsAnElementAtItsOffsetWithItsOwnDelay) {
    const auto frames = framesVan(werkmap() / "Beeld" / "bloemen.gif");
    ASSERT_GE(frames.size(), 8u);
    ASSERT_EQ(aantal(), frames.size());
    const QPoint nul = plek(0);
    EXPECT_EQ(nul, QPoint(1080 * 2 / 15, 5880 * 2 / 15));
    EXPECT_TRUE(element(0)->isVisible());
    for (std::size_t k = 1; k < frames.size(); ++k) {
        EXPECT_FALSE(element(k)->isVisible()) << k;
        EXPECT_EQ(plek(k), nul + QPoint(frames[k].links, frames[k].boven) * 2) << "frame " << k + 1;
        EXPECT_EQ(element(k)->property("wachttijd").toInt(), frames[k].wachttijd) << k;
    }
    EXPECT_TRUE(timer().isActive());
    EXPECT_EQ(timer().interval(), frames[0].wachttijd);
    // Placed once, the elements follow the window's scale.
    venster->resize(800, 560);
    EXPECT_EQ(plek(3), nul / 2 + QPoint(frames[3].links, frames[3].boven));
}

TEST_F(AnimatieTest, TheTimerRevealsFrameByFrameThenStartsOver) {
    const auto n = static_cast<int>(aantal());
    for (int k = 1; k < n; ++k) {
        stap();
        EXPECT_TRUE(element(static_cast<std::size_t>(k))->isVisible()) << k;
        EXPECT_EQ(timer().interval(), element(static_cast<std::size_t>(k))->property("wachttijd").toInt());
    }
    stap();
    for (int k = 1; k < n; ++k) EXPECT_FALSE(element(static_cast<std::size_t>(k))->isVisible()) << k;
    EXPECT_TRUE(element(0)->isVisible());
}

TEST_F(AnimatieTest, AResetLoadsAgainAndAMissingFileKeepsTheRunningAnimation) {
    const auto n = aantal();
    stap();
    stap();
    QTest::mouseClick(vind(venster, "imgInstellen"), Qt::LeftButton);
    QTest::mouseClick(vind(venster, "cmdInstellen"), Qt::LeftButton);  // "Sluiten": a reset, so a new load
    EXPECT_EQ(aantal(), n);
    EXPECT_FALSE(element(1)->isVisible()) << "the cycle starts again at frame 1";
    EXPECT_TRUE(diensten->berichten.empty());

    std::filesystem::remove(werkmap() / "Beeld" / "bloemen.gif");
    QTest::mouseClick(vind(venster, "imgInstellen"), Qt::LeftButton);
    QTest::mouseClick(vind(venster, "cmdInstellen"), Qt::LeftButton);
    ASSERT_EQ(diensten->berichten.size(), 1u);
    EXPECT_EQ(diensten->berichten[0].titel, QStringLiteral("OEPS ! EEN FOUT !"));
    EXPECT_EQ(diensten->berichten[0].tekst, QStringLiteral("Bestand niet gevonden."));
    EXPECT_EQ(diensten->berichten[0].stijl, Stijl::Waarschuwing);
    EXPECT_EQ(aantal(), n);
    EXPECT_TRUE(timer().isActive());
}
