// The animated flower we deliver (assets/Beeld/bloemen.gif), read the way the program reads it: cut
// at every frame marker, each frame decoded on its own and stacked at its offset over the frames
// before it. The film lies over the start photograph, and the player never clears a frame before
// the cycle starts over.
#include "media/AnimGif.h"
#include "media/GifSplitser.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tuinzin {
namespace {

// The animation's place on the main window: 2250 x 1500 twips.
constexpr int kVakBreedte = 2250 / 15;
// A pixel is 15 twips here, so the place measures 150 by 100 pixels.
constexpr int kVakHoogte = 1500 / 15;

// One frame as the file stores it, next to the picture decoded from it. The numbers stay 0 when
// the frame's bytes don't have the expected layout, and the transparency check then fails on it.
struct Beeld {
    int vlaggen = 0;      // packed field of the graphic control extension
    int doorzichtig = 0;  // its transparent index
    int wacht = 0;        // hundredths of a second
    int links = 0, boven = 0, breedte = 0, hoogte = 0;
    std::optional<QImage> beeld;
    // Filled in by the decoder; the load test adds these up and counts four bytes for each.
    std::int64_t schermPixels = 0;
};

struct Film {
    std::string bestand;
    int schermBreedte = 0, schermHoogte = 0, achtergrond = 0;
    std::vector<Beeld> beelden;
    // Stays false for a missing file, one under 13 bytes, or a splitter that runs short of data;
    // SetUp stops each test on that.
    bool gesplitst = false;  // the splitter ran to its end
};

// Low byte first: 96 00 (hex) gives 150. Without the casts a byte from 80 (hex) up could count as
// negative. The caller makes sure that i + 1 lies inside the data.
int woord(std::string_view s, std::size_t i) {
    return static_cast<unsigned char>(s[i]) + 256 * static_cast<unsigned char>(s[i + 1]);
}

Film leesFilm() {
    Film film;
    std::ifstream in(std::filesystem::path(TUINZIN_ASSETS) / "Beeld" / "bloemen.gif", std::ios::binary);
    film.bestand.assign(std::istreambuf_iterator<char>(in), {});
    // The GIF signature (6 bytes) and the logical screen descriptor (7) must be there before
    // offsets 6 to 11 are read. A file that can't be opened gives an empty string and also leaves
    // here.
    if (film.bestand.size() < 13) return film;
    film.schermBreedte = woord(film.bestand, 6);
    film.schermHoogte = woord(film.bestand, 8);
    film.achtergrond = static_cast<unsigned char>(film.bestand[11]);
    GifSplitser splitser(film.bestand);
    for (;;) {
        GifSplitser::Stap stap = splitser.volgende();
        if (stap.soort == GifSplitser::Soort::Einde) {
            film.gesplitst = true;
            break;
        }
        if (stap.soort == GifSplitser::Soort::TeKort) break;
        // This step carries no frame to decode; the loop goes on until the splitter reports its
        // end or a shortage.
        if (stap.soort == GifSplitser::Soort::GeenMarkerMeer) continue;
        // The segment behind the header: F9 04 flags delay(2) index 00, then the image descriptor.
        const std::string_view segment = std::string_view(stap.beeld.Gegevens).substr(splitser.kop().size());
        Beeld b;
        // Seven bytes of control extension, then an image descriptor of ten starting with 2C:
        // together the 17 that make every read below stay within the segment. A frame that doesn't
        // match is still decoded and kept, so the frame count stays right.
        if (segment.size() >= 17 && segment[1] == 0x04 && segment[7] == 0x2C) {
            b.vlaggen = static_cast<unsigned char>(segment[2]);
            b.doorzichtig = static_cast<unsigned char>(segment[5]);
            b.wacht = woord(segment, 3);
            b.links = woord(segment, 8);
            b.boven = woord(segment, 10);
            b.breedte = woord(segment, 12);
            b.hoogte = woord(segment, 14);
        }
        // The decoder gets the header plus this one segment and nothing of earlier frames, so a
        // frame that leans on its predecessors shows up here.
        b.beeld = decodeerGifBeeld(stap.beeld.Gegevens, &b.schermPixels);
        film.beelden.push_back(std::move(b));
    }
    return film;
}

// The film is read and decoded once for the whole suite and shared through a static pointer; the
// tests only read it.
class BloemenGif : public testing::Test {
protected:
    static void SetUpTestSuite() { film_ = new Film(leesFilm()); }
    static void TearDownTestSuite() {
        delete film_;
        film_ = nullptr;
    }
    // A fatal failure here keeps the test body from running, so the tests may dereference every
    // picture and use the first and last frame without checking again.
    void SetUp() override {
        ASSERT_TRUE(film_->gesplitst) << "the splitter must run through the whole file";
        ASSERT_GE(film_->beelden.size(), 2u);
        for (std::size_t k = 0; k < film_->beelden.size(); ++k)
            ASSERT_TRUE(film_->beelden[k].beeld.has_value()) << "frame " << k + 1 << " does not decode on its own";
    }

    // What the player shows after each frame, on an ARGB canvas of the logical screen.
    static std::vector<QImage> gestapeld() {
        std::vector<QImage> uit;
        QImage scherm(film_->schermBreedte, film_->schermHoogte, QImage::Format_ARGB32);
        scherm.fill(Qt::transparent);
        for (std::size_t k = 0; k < film_->beelden.size(); ++k) {
            const Beeld& b = film_->beelden[k];
            QPainter p(&scherm);
            // The first frame goes to the corner whatever offset it states; later ones go to their
            // own. Transparent pixels leave what was drawn before, as the canvas is never cleared
            // in between.
            p.drawImage(k == 0 ? 0 : b.links, k == 0 ? 0 : b.boven, *b.beeld);
            p.end();
            // Stores the state after this frame; drawing the next one detaches the canvas and
            // leaves the stored picture as it was.
            uit.push_back(scherm);
        }
        return uit;
    }

    // Only alpha 0 counts as transparent; a half-transparent pixel counts as painted.
    static bool doorzichtig(const QImage& beeld, int x, int y) { return qAlpha(beeld.pixel(x, y)) == 0; }

    static Film* film_;
};

Film* BloemenGif::film_ = nullptr;

TEST_F(BloemenGif, EveryFrameIsTransparentWhereItPaintsNothingAndLeavesTheFramesBelowInPlace) {
    for (std::size_t k = 0; k < film_->beelden.size(); ++k) {
        const Beeld& b = film_->beelden[k];
        EXPECT_EQ(b.vlaggen & 0x01, 1) << "frame " << k + 1 << " has no transparent colour";
        EXPECT_EQ(b.doorzichtig, film_->achtergrond)
            << "frame " << k + 1 << ": a decoder fills the canvas with the background colour";
        // Disposal sits in bits 2 to 4, transparency in bit 0: flags 05 (hex) give disposal 1 and
        // pass both checks.
        EXPECT_EQ((b.vlaggen >> 2) & 0x07, 1) << "frame " << k + 1 << ": disposal must leave the frame in place";
        EXPECT_TRUE(b.beeld->hasAlphaChannel()) << "frame " << k + 1;
    }
}

TEST_F(BloemenGif, FramesAndDelaysGiveASmoothCycleWellWithinTheLoadLimits) {
    const auto& beelden = film_->beelden;
    EXPECT_GE(beelden.size(), 30u) << "smooth motion needs many frames";
    EXPECT_LE(static_cast<int>(beelden.size()), kMaxGifBeelden);
    EXPECT_LE(film_->bestand.size(), kMaxGifBestand);
    std::int64_t pixels = 0;
    int kort = 0, duur = 0;
    for (std::size_t k = 0; k < beelden.size(); ++k) {
        const Beeld& b = beelden[k];
        EXPECT_GE(b.wacht, 5) << "frame " << k + 1;
        EXPECT_LE(b.wacht, 1000) << "frame " << k + 1 << ": a still moment, not a film that stops";
        if (b.wacht <= 10) ++kort;
        duur += b.wacht;
        pixels += b.schermPixels;
    }
    // At least two thirds, in whole numbers to avoid rounding: 30 frames need 20 short ones.
    EXPECT_GE(3 * kort, 2 * static_cast<int>(beelden.size())) << "most frames must move at 10 frames a second or more";
    EXPECT_GE(duur, 400) << "a cycle of a few seconds at least";
    EXPECT_LE(duur, 3000);
    EXPECT_LT(pixels * 4, std::int64_t{8} * 1024 * 1024) << "decoded, the whole film stays well under 8 MB";
}

TEST_F(BloemenGif, EveryFrameFitsItsPlaceOnTheWindow) {
    EXPECT_LE(film_->schermBreedte, kVakBreedte);
    EXPECT_LE(film_->schermHoogte, kVakHoogte);
    for (std::size_t k = 0; k < film_->beelden.size(); ++k) {
        const Beeld& b = film_->beelden[k];
        // The size in the descriptor must match the decoded picture, because the edge checks below
        // rely on it.
        EXPECT_EQ(b.beeld->size(), QSize(b.breedte, b.hoogte)) << "frame " << k + 1;
        EXPECT_LE(b.links + b.breedte, film_->schermBreedte) << "frame " << k + 1;
        EXPECT_LE(b.boven + b.hoogte, film_->schermHoogte) << "frame " << k + 1;
    }
    const Beeld& eerste = film_->beelden.front();
    EXPECT_EQ(eerste.beeld->size(), QSize(film_->schermBreedte, film_->schermHoogte)) << "frame 1 is the whole film";
}

TEST_F(BloemenGif, ThePlantStandsCentredAndOffTheEdges) {
    const QImage& eerste = *film_->beelden.front().beeld;
    // The box starts inside out, so the first painted pixel sets all four sides; x1 still at -1
    // means none was found.
    int x0 = eerste.width(), x1 = -1, y0 = eerste.height(), y1 = -1;
    for (int y = 0; y < eerste.height(); ++y)
        for (int x = 0; x < eerste.width(); ++x)
            if (!doorzichtig(eerste, x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    ASSERT_GE(x1, 0) << "frame 1 paints nothing";
    // Counts the empty columns and rows on each side: with a width of 150, x0 = 20 and x1 = 127,
    // left is 20 and right is 22.
    const int links = x0, rechts = eerste.width() - 1 - x1, boven = y0, onder = eerste.height() - 1 - y1;
    for (int marge : {links, rechts, boven, onder})
        EXPECT_GE(marge, 3) << links << " " << rechts << " " << boven << " " << onder;
    EXPECT_LE(std::abs(links - rechts), 3) << "left " << links << ", right " << rechts;
}

TEST_F(BloemenGif, StackedFramesNeverPaintOverThePhotographAndEndWhereTheyBegan) {
    const std::vector<QImage> stapel = gestapeld();
    const QImage& begin = stapel.front();
    for (std::size_t k = 1; k < stapel.size(); ++k) {
        int buiten = 0;
        for (int y = 0; y < begin.height(); ++y)
            for (int x = 0; x < begin.width(); ++x)
                if (doorzichtig(begin, x, y) && !doorzichtig(stapel[k], x, y)) ++buiten;
        EXPECT_EQ(buiten, 0) << "after frame " << k + 1
                             << " pixels outside the plant stay painted until the cycle ends";
    }
    // Two fully transparent pixels count as equal even if their hidden colour values differ, since
    // nobody sees those.
    int anders = 0;
    for (int y = 0; y < begin.height(); ++y)
        for (int x = 0; x < begin.width(); ++x)
            if (stapel.back().pixel(x, y) != begin.pixel(x, y) &&
                !(doorzichtig(begin, x, y) && doorzichtig(stapel.back(), x, y)))
                ++anders;
    EXPECT_EQ(anders, 0) << "the picture jumps when the player hides all later frames to start over";
}

}  // namespace
}  // namespace tuinzin
