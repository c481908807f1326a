// The animated flower in the real main window: frames as picture elements, their places, the
// timer and the cycle, a reload, and a missing file at a later reset.
#include "UiTest.h"

#include "core/Bestand.h"
#include "media/GifSplitser.h"
#include "ui/AnimatieVenster.h"
#include "ui/Antwoordvak.h"
#include "ui/Beeldvak.h"

#include "../media/gif_bouw.h"

#include <fstream>
#include <optional>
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
    void stap() { animatie().animatie().stap(); }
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

// A window of its own for each case: what the animation shows when the main window opens.
class AnimatieBijOpenen : public UiTest {
protected:
    void zetGif(const std::string& inhoud) {
        std::ofstream(werkmap() / "Beeld" / "bloemen.gif", std::ios::binary) << inhoud;
    }
};

TEST_F(AnimatieBijOpenen, AMissingFileIsNamedAsMissingARefusedOneAsOneThatCannotBeShown) {
    struct Geval {
        const char* naam;
        std::optional<std::string> inhoud;  // nothing: no file at all
        const char* tekst;
    };
    gifbouw::Gif kapot;
    kapot.frames = {{.breedte = 5, .hoogte = 5, .lzwGrootte = 13}};
    for (const Geval& g :
         {Geval{"missing", std::nullopt, "Bestand niet gevonden."},
          Geval{"broken", gifbouw::maak(kapot), "De bewegende bloem kan niet getoond worden."},
          Geval{"not_a_picture", std::string("Dit is geen plaatje."), "De bewegende bloem kan niet getoond worden."}}) {
        SCOPED_TRACE(g.naam);
        std::filesystem::remove(werkmap() / "Beeld" / "bloemen.gif");
        if (g.inhoud) zetGif(*g.inhoud);
        diensten->berichten.clear();
        auto* venster = new frmTuinzin();
        bool netjes = false;
        diensten->tijdensBericht = [&](const GetoondBericht&) {
            // The design's placeholders are gone before the box comes.
            netjes = !vind<QLabel>(venster, "lblZin")->isVisible() &&
                     !vind<Antwoordvak>(venster, "txtAntwoord")->isVisible() &&
                     vind<QPushButton>(venster, "cmdStarten")->isVisible();
        };
        venster->open();
        ASSERT_EQ(diensten->berichten.size(), 1u);
        EXPECT_EQ(diensten->berichten[0].tekst, QString::fromUtf8(g.tekst));
        EXPECT_EQ(diensten->berichten[0].titel, QStringLiteral("OEPS ! EEN FOUT !"));
        EXPECT_TRUE(netjes);
        diensten->tijdensBericht = nullptr;
        delete venster;
    }
}

TEST_F(AnimatieBijOpenen, FramesLargerThanTheirPlaceAreCutOffAndNeverCoverTheIconBar) {
    // An ordinary 320 x 240 film whose later frames reach far beyond the corner.
    gifbouw::Gif gif;
    gif.breedte = 320;
    gif.hoogte = 240;
    gif.frames = {{.breedte = 320, .hoogte = 240, .wacht = 10},
                  {.breedte = 320, .hoogte = 240, .wacht = 10},
                  {.links = 40, .boven = 80, .breedte = 280, .hoogte = 160, .wacht = 10},
                  {.links = 100, .boven = 120, .breedte = 220, .hoogte = 120, .wacht = 10}};
    zetGif(gifbouw::maak(gif));
    zetAlleZinnen("Kom je spelen?");
    auto* venster = new frmTuinzin();
    venster->showNormal();
    venster->resize(800, 560);
    venster->open();
    venster->resize(800, 560);
    ASSERT_TRUE(diensten->berichten.empty());
    AnimatieVenster& a = venster->animatie();
    ASSERT_EQ(a.aantal(), 4);
    for (int k = 1; k < 4; ++k) a.animatie().stap();  // every frame in view
    const QRect gebied = a.gebied()->geometry();
    EXPECT_EQ(gebied, QRect(72, 392, 150, 100)) << "the design place of the animation";
    for (const char* naam : {"imgInfo", "imgMuziek", "imgMuziek2", "imgHelp", "imgInstellen", "imgSluiten"}) {
        Beeldvak* icoon = vind<Beeldvak>(venster, naam);
        const QPoint midden = icoon->mapTo(&venster->vlak(), icoon->rect().center());
        EXPECT_EQ(venster->vlak().childAt(midden), icoon) << naam << " lies on top where the child clicks";
        EXPECT_FALSE(gebied.intersects(icoon->geometry())) << naam;
    }
    delete venster;
}
