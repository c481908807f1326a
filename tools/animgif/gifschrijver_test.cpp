// Transparency in our GIF encoder: the frames are cut at their markers and decoded one by one with
// Qt's reader, the way the program's player reads them.
#include "GifSchrijver.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <stdexcept>
#include <string>
#include <vector>

namespace animgif {
namespace {

constexpr std::uint8_t Leeg = 0, Blad = 1, Bloem = 2;

// A 7 x 5 film: frame 1 is all leaf except for a transparent column at the left; frame 2 changes
// one pixel in the middle to flower.
Film proefFilm(int overlap) {
    Film film;
    film.breedte = 7;
    film.hoogte = 5;
    film.palet = {{200, 200, 200}, {40, 140, 40}, {230, 60, 130}};
    film.achtergrond = Leeg;
    film.doorzichtig = Leeg;
    film.overlap = overlap;
    std::vector<std::uint8_t> eerste(35, Blad);
    for (int y = 0; y < 5; ++y) eerste[static_cast<std::size_t>(y * 7)] = Leeg;
    std::vector<std::uint8_t> tweede = eerste;
    tweede[2 * 7 + 1] = Bloem;
    film.beelden = {{eerste, 50}, {tweede, 10}};
    return film;
}

int woord(const std::vector<std::uint8_t>& b, std::size_t i) { return b[i] + 256 * b[i + 1]; }

// Frame k (from 0) as a one-frame GIF: the header up to the first marker, then its own segment.
QImage beeld(const Resultaat& r, std::size_t k) {
    const auto& b = r.bytes;
    const std::size_t begin = r.markers[k] + 2;
    const std::size_t einde = k + 1 < r.markers.size() ? r.markers[k + 1] + 2 : b.size();
    QByteArray los(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(r.markers.front() + 2));
    los.append(reinterpret_cast<const char*>(b.data() + begin), static_cast<qsizetype>(einde - begin));
    QBuffer buffer(&los);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lezer(&buffer, "gif");
    return lezer.read();
}

TEST(GifSchrijverDoorzichtig, EveryFrameCarriesTheTransparentIndexAndTheBackgroundIsThatIndex) {
    const Resultaat r = schrijfGif(proefFilm(0));
    ASSERT_EQ(r.markers.size(), 2u);
    EXPECT_EQ(r.bytes[11], Leeg);
    for (std::size_t m : r.markers) {
        EXPECT_EQ(r.bytes[m + 4] & 0x01, 1) << "transparency flag";
        EXPECT_EQ((r.bytes[m + 4] >> 2) & 0x07, 1) << "disposal: leave in place";
        EXPECT_EQ(r.bytes[m + 7], Leeg);
    }
    const QImage eerste = beeld(r, 0);
    EXPECT_EQ(qAlpha(eerste.pixel(0, 2)), 0) << "the background column lets the picture below show";
    EXPECT_EQ(qAlpha(eerste.pixel(3, 2)), 255);
}

struct RingGeval {
    const char* naam;
    int overlap;
    Rechthoek rechthoek;  // of frame 2
    int doorzichtig;      // transparent pixels in it
};

class GifSchrijverRing : public testing::TestWithParam<RingGeval> {};

TEST_P(GifSchrijverRing, ALaterFramePaintsItsChangeAndTheRingAroundItAndLeavesTheRestTransparent) {
    const RingGeval& g = GetParam();
    const Resultaat r = schrijfGif(proefFilm(g.overlap));
    const Rechthoek& rh = r.rechthoeken.at(1);
    EXPECT_EQ(rh.links, g.rechthoek.links);
    EXPECT_EQ(rh.boven, g.rechthoek.boven);
    EXPECT_EQ(rh.breedte, g.rechthoek.breedte);
    EXPECT_EQ(rh.hoogte, g.rechthoek.hoogte);
    const QImage tweede = beeld(r, 1);
    ASSERT_FALSE(tweede.isNull());
    EXPECT_EQ(woord(r.bytes, r.markers[1] + 10), rh.links);
    int doorzichtig = 0;
    for (int y = rh.boven; y < rh.boven + rh.hoogte; ++y)
        for (int x = rh.links; x < rh.links + rh.breedte; ++x)
            if (qAlpha(tweede.pixel(x, y)) == 0) ++doorzichtig;
    EXPECT_EQ(doorzichtig, g.doorzichtig);
    EXPECT_EQ(tweede.pixel(1, 2), qRgb(230, 60, 130));
}

INSTANTIATE_TEST_SUITE_P(Ringen, GifSchrijverRing,
                         testing::Values(RingGeval{"only_the_change", 0, {1, 2, 1, 1}, 0},
                                         // The ring reaches the transparent column: those pixels stay transparent.
                                         RingGeval{"ring_of_one_beside_the_background", 1, {0, 1, 3, 3}, 3},
                                         RingGeval{"ring_of_two_cut_at_the_edges", 2, {0, 0, 4, 5}, 5}),
                         [](const testing::TestParamInfo<RingGeval>& rij) { return std::string(rij.param.naam); });

TEST(GifSchrijverDoorzichtig, RefusesALaterFrameThatWouldHaveToClearAPaintedPixel) {
    Film film = proefFilm(0);
    film.beelden[1].pixels[3 * 7 + 4] = Leeg;
    EXPECT_THROW(schrijfGif(film), std::invalid_argument);
}

}  // namespace
}  // namespace animgif
