// The animated flower in the real main window: frames as picture elements, their places, the
// timer and the cycle, a reload, and a missing file at a later reset.
#include "UiTest.h"

#include "core/Bestand.h"
#include "media/GifSplitser.h"
#include "ui/AnimatieVenster.h"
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

    frmTuinzin* venster = nullptr;
};

}  // namespace

TEST_F(AnimatieTest, EveryFrameIsAnElementAtItsOffsetWithItsOwnDelay) {
    const auto frames = framesVan(werkmap() / "Beeld" / "bloemen.gif");
    ASSERT_GE(frames.size(), 8u);
    ASSERT_EQ(venster->imgAnimGif.size(), frames.size());
    const QPoint nul = venster->imgAnimGif[0]->pos();
    EXPECT_EQ(nul, QPoint(1080 * 2 / 15, 5880 * 2 / 15));
    EXPECT_TRUE(venster->imgAnimGif[0]->isVisible());
    for (std::size_t k = 1; k < frames.size(); ++k) {
        Beeldvak* element = venster->imgAnimGif[k];
        EXPECT_FALSE(element->isVisible()) << k;
        EXPECT_EQ(element->pos(), nul + QPoint(frames[k].links, frames[k].boven) * 2) << "frame " << k + 1;
        EXPECT_EQ(element->property("wachttijd").toInt(), frames[k].wachttijd) << k;
    }
    EXPECT_TRUE(venster->tmrAnimGif.isActive());
    EXPECT_EQ(venster->tmrAnimGif.interval(), frames[0].wachttijd);
    // Placed once, the elements follow the window's scale.
    venster->resize(800, 560);
    EXPECT_EQ(venster->imgAnimGif[3]->pos(), nul / 2 + QPoint(frames[3].links, frames[3].boven));
}

TEST_F(AnimatieTest, TheTimerRevealsFrameByFrameThenStartsOver) {
    const auto n = static_cast<int>(venster->imgAnimGif.size());
    for (int k = 1; k < n; ++k) {
        venster->tmrAnimGif_Timer();
        EXPECT_TRUE(venster->imgAnimGif[static_cast<std::size_t>(k)]->isVisible()) << k;
        EXPECT_EQ(venster->tmrAnimGif.interval(),
                  venster->imgAnimGif[static_cast<std::size_t>(k)]->property("wachttijd").toInt());
    }
    venster->tmrAnimGif_Timer();
    for (int k = 1; k < n; ++k) EXPECT_FALSE(venster->imgAnimGif[static_cast<std::size_t>(k)]->isVisible()) << k;
    EXPECT_TRUE(venster->imgAnimGif[0]->isVisible());
}

TEST_F(AnimatieTest, AResetLoadsAgainAndAMissingFileKeepsTheRunningAnimation) {
    const auto n = venster->imgAnimGif.size();
    venster->tmrAnimGif_Timer();
    venster->tmrAnimGif_Timer();
    QTest::mouseClick(venster->imgInstellen, Qt::LeftButton);
    QTest::mouseClick(venster->cmdInstellen, Qt::LeftButton);  // "Sluiten": a reset, so a new load
    EXPECT_EQ(venster->imgAnimGif.size(), n);
    EXPECT_FALSE(venster->imgAnimGif[1]->isVisible()) << "the cycle starts again at frame 1";
    EXPECT_TRUE(diensten->berichten.empty());

    std::filesystem::remove(werkmap() / "Beeld" / "bloemen.gif");
    QTest::mouseClick(venster->imgInstellen, Qt::LeftButton);
    QTest::mouseClick(venster->cmdInstellen, Qt::LeftButton);
    ASSERT_EQ(diensten->berichten.size(), 1u);
    EXPECT_EQ(diensten->berichten[0].titel, QStringLiteral("OEPS ! EEN FOUT !"));
    EXPECT_EQ(diensten->berichten[0].tekst, QStringLiteral("Bestand niet gevonden."));
    EXPECT_EQ(diensten->berichten[0].stijl, kStijlWaarschuwing);
    EXPECT_EQ(venster->imgAnimGif.size(), n);
    EXPECT_TRUE(venster->tmrAnimGif.isActive());
}
