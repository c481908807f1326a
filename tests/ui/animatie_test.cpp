// The animated flower in the real main window: frames as picture elements, their places, the
// timer and the cycle, what the one surface shows, a reload, and a missing file at a later reset.
#include "UiTest.h"

#include "core/Bestand.h"
#include "media/GifSplitser.h"
#include "ui/AnimatieVenster.h"
#include "ui/Antwoordvak.h"
#include "ui/Beeldvak.h"

#include "../media/gif_bouw.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include "ui/frmTuinzin.h"

#include <QPaintEvent>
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
    bool zichtbaar(std::size_t k) { return animatie().zichtbaar(static_cast<int>(k)); }
    int wachttijd(std::size_t k) { return animatie().wachttijd(static_cast<int>(k)).value_or(-1); }
    std::size_t aantal() { return static_cast<std::size_t>(animatie().aantal()); }
    // Where element k stands in the window, in twips.
    QPoint plek(std::size_t k) {
        return {animatie().links(static_cast<int>(k)), animatie().boven(static_cast<int>(k))};
    }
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
    EXPECT_EQ(nul, QPoint(1080, 5880));
    EXPECT_TRUE(zichtbaar(0));
    for (std::size_t k = 1; k < frames.size(); ++k) {
        EXPECT_FALSE(zichtbaar(k)) << k;
        EXPECT_EQ(plek(k), nul + QPoint(frames[k].links, frames[k].boven) * 15) << "frame " << k + 1;
        EXPECT_EQ(wachttijd(k), frames[k].wachttijd) << k;
    }
    EXPECT_TRUE(timer().isActive());
    EXPECT_EQ(timer().interval(), frames[0].wachttijd);
    // The surface follows the window's scale.
    EXPECT_EQ(animatie().gebied()->geometry(), QRect(1080 * 2 / 15, 5880 * 2 / 15, 300, 200));
    venster->resize(800, 560);
    EXPECT_EQ(animatie().gebied()->geometry(), QRect(1080 / 15, 5880 / 15, 150, 100));
}

TEST_F(AnimatieTest, TheTimerRevealsFrameByFrameThenStartsOver) {
    const auto n = static_cast<int>(aantal());
    for (int k = 1; k < n; ++k) {
        stap();
        EXPECT_TRUE(zichtbaar(static_cast<std::size_t>(k))) << k;
        EXPECT_EQ(timer().interval(), wachttijd(static_cast<std::size_t>(k)));
    }
    stap();
    for (int k = 1; k < n; ++k) EXPECT_FALSE(zichtbaar(static_cast<std::size_t>(k))) << k;
    EXPECT_TRUE(zichtbaar(0));
}

// Each step draws its frame over what is there; only the cycle's restart composes afresh. The
// picture is the same as the frames composed one over the other.
TEST_F(AnimatieTest, AStepDrawsOnlyItsOwnFrameAndTheSurfaceShowsTheFramesOneOverTheOther) {
    const auto n = static_cast<int>(aantal());
    animatie().samengesteld();
    const int voor = animatie().keerSamengesteld();
    QImage stapvoorstap;
    std::vector<QImage> tussenbeelden;
    for (int k = 1; k < n; ++k) {
        stap();
        stapvoorstap = animatie().samengesteld().copy();
        tussenbeelden.push_back(stapvoorstap);
    }
    EXPECT_EQ(animatie().keerSamengesteld(), voor) << "no step composed all frames";

    // The same state composed from scratch: hide and show the last frame again.
    animatie().toon(n - 1, false);
    animatie().toon(n - 2, false);
    animatie().toon(n - 2, true);
    animatie().toon(n - 1, true);
    EXPECT_EQ(animatie().samengesteld(), stapvoorstap);
    EXPECT_EQ(animatie().keerSamengesteld(), voor + 1);

    stap();  // the cycle starts again: only the first frame
    const QImage opnieuw = animatie().samengesteld().copy();
    EXPECT_EQ(animatie().keerSamengesteld(), voor + 2);
    EXPECT_TRUE(std::any_of(tussenbeelden.begin(), tussenbeelden.end(), [&](const QImage& b) { return b != opnieuw; }))
        << "the restart shows the first frame alone again";
}

// A step repaints the part of the surface its frame changes, and no more: every pixel that
// changed is in the painted region, while the rest of the surface (and whatever lies under it) is
// left alone.
TEST_F(AnimatieTest, AStepRepaintsWhatItsFrameChangesAndNotTheWholeSurface) {
    struct Verf : QObject {
        QRegion geverfd;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) geverfd += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } verf;
    QWidget* doek = animatie().gebied();
    doek->installEventFilter(&verf);
    animatie().zetAan(false);  // the test takes the steps; the running timer would add its own
    QCoreApplication::processEvents();
    const int schaal = doek->width() / animatie().samengesteld().width();
    ASSERT_EQ(schaal, 2);
    const auto n = static_cast<int>(aantal());
    int gemeten = 0;
    for (int k = 1; k < n; ++k) {
        const QImage voor = animatie().samengesteld().copy();
        verf.geverfd = {};
        stap();
        const QImage na = animatie().samengesteld().copy();
        QRect veranderd;
        for (int y = 0; y < na.height(); ++y) {
            for (int x = 0; x < na.width(); ++x) {
                if (na.pixel(x, y) != voor.pixel(x, y)) veranderd |= QRect(x, y, 1, 1);
            }
        }
        if (veranderd.isEmpty()) {
            QCoreApplication::processEvents();
            continue;
        }
        ++gemeten;
        const QRect opDoek(veranderd.topLeft() * schaal, veranderd.size() * schaal);
        // The paint comes through the event loop.
        ASSERT_TRUE(QTest::qWaitFor([&] { return (QRegion(opDoek) - verf.geverfd).isEmpty(); }, 1000))
            << "frame " << k + 1 << ": a change not repainted";
        EXPECT_NE(verf.geverfd.boundingRect(), doek->rect()) << "frame " << k + 1 << ": the whole surface repainted";
    }
    EXPECT_GT(gemeten, n / 2);
}

TEST_F(AnimatieTest, AResetLoadsAgainAndAMissingFileKeepsTheRunningAnimation) {
    const auto n = aantal();
    stap();
    stap();
    QTest::mouseClick(vind(venster, "imgInstellen"), Qt::LeftButton);
    QTest::mouseClick(vind(venster, "cmdInstellen"), Qt::LeftButton);  // "Sluiten": a reset, so a new load
    EXPECT_EQ(aantal(), n);
    EXPECT_FALSE(zichtbaar(1)) << "the cycle starts again at frame 1";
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
