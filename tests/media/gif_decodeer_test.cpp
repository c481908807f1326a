// Decoding the frame images that the splitter yields: only the image rectangle, with and without
// a trailer, transparency kept; and hostile files fed through split + decode.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>

#include "gif_bouw.h"
#include "media/AnimGif.h"
#include "media/GifSplitser.h"

namespace tuinzin {
namespace {

using gifbouw::bytes;
using Soort = GifSplitser::Soort;

struct Uitkomst {
    std::vector<std::optional<QImage>> beelden;  // one per frame yielded, in order
    bool teKort = false;
};

// Split + decode every frame, the way the load does it.
Uitkomst splitsEnDecodeer(const std::string& bestand) {
    Uitkomst u;
    GifSplitser splitser(bestand);
    for (;;) {
        GifSplitser::Stap stap = splitser.volgende();
        if (stap.soort == Soort::Einde) break;
        if (stap.soort == Soort::TeKort) {
            u.teKort = true;
            break;
        }
        if (stap.soort == Soort::GeenMarkerMeer) continue;
        u.beelden.push_back(decodeerGifBeeld(stap.beeld.Gegevens));
    }
    return u;
}

QRgb pixel(const QImage& beeld, int x, int y) { return beeld.pixel(x, y); }

TEST(DecodeerGifBeeld, GivesOnlyTheImageRectangleOfEachFrame) {
    gifbouw::Gif gif;
    gif.breedte = 20;
    gif.hoogte = 10;
    gif.frames = {{.links = 2, .boven = 1, .breedte = 4, .hoogte = 3, .kleur = 1},
                  {.links = 10, .boven = 4, .breedte = 3, .hoogte = 2, .kleur = 2},
                  {.links = 0, .boven = 0, .breedte = 20, .hoogte = 10, .kleur = 3}};
    const Uitkomst u = splitsEnDecodeer(gifbouw::maak(gif));
    ASSERT_FALSE(u.teKort);
    ASSERT_EQ(u.beelden.size(), 3u);
    struct Verwacht {
        int breedte, hoogte;
        QRgb kleur;
    };
    const Verwacht verwacht[] = {{4, 3, qRgb(255, 0, 0)}, {3, 2, qRgb(0, 255, 0)}, {20, 10, qRgb(0, 0, 255)}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        ASSERT_TRUE(u.beelden[i].has_value());
        const QImage& b = *u.beelden[i];
        EXPECT_EQ(b.size(), QSize(verwacht[i].breedte, verwacht[i].hoogte));
        EXPECT_EQ(pixel(b, 0, 0) | 0xFF000000u, verwacht[i].kleur);
        EXPECT_EQ(pixel(b, b.width() - 1, b.height() - 1) | 0xFF000000u, verwacht[i].kleur);
    }
}

// The frames of the marker search end with 00 21 (no trailer); the last one may also lack the trailer.
TEST(DecodeerGifBeeld, AcceptsFramesWithoutATrailer) {
    gifbouw::Gif gif;
    gif.frames = {{.kleur = 1}, {.kleur = 2}};
    gif.trailer = false;
    const Uitkomst u = splitsEnDecodeer(gifbouw::maak(gif));
    ASSERT_EQ(u.beelden.size(), 2u);
    EXPECT_TRUE(u.beelden[0].has_value());
    EXPECT_TRUE(u.beelden[1].has_value());
}

TEST(DecodeerGifBeeld, KeepsTransparentPixelsTransparent) {
    gifbouw::Gif gif;
    gif.frames = {{.kleur = 1}, {.kleur = 2, .transparant = 2}};
    const Uitkomst u = splitsEnDecodeer(gifbouw::maak(gif));
    ASSERT_EQ(u.beelden.size(), 2u);
    ASSERT_TRUE(u.beelden[1].has_value());
    EXPECT_TRUE(u.beelden[1]->hasAlphaChannel());
    EXPECT_EQ(qAlpha(pixel(*u.beelden[1], 0, 0)), 0);
    EXPECT_EQ(qAlpha(pixel(*u.beelden[0], 0, 0)), 255);
}

// Hostile files: none may crash, trip a sanitizer, allocate without bound or hang.
struct VijandigGeval {
    const char* naam;
    std::string bestand;
    std::vector<bool> decodeerbaar;  // per frame yielded
    bool teKort = false;
};

// A normal first frame, then the hostile second one.
std::string gifMetTweedeBeeld(const gifbouw::Frame& tweede, int schermB = 20, int schermH = 10) {
    gifbouw::Gif gif;
    gif.breedte = schermB;
    gif.hoogte = schermH;
    gif.frames = {{}, tweede};
    return gifbouw::maak(gif);
}

std::vector<VijandigGeval> vijandigeGevallen() {
    std::vector<VijandigGeval> g;
    {
        // A graphic control extension of block size 0: the "delay" and "position" the splitter reads
        // are then bytes of the image descriptor; the decoder skips the empty extension.
        std::string s = gifbouw::kop(20, 10, true) + gifbouw::besturing(10, -1) + gifbouw::beeld({});
        s += bytes({0x21, 0xF9, 0x00, 0x00}) + gifbouw::beeld({.links = 1, .boven = 1, .kleur = 2}) + ";";
        g.push_back({"extension_of_block_size_0", s, {true, true}});
    }
    {
        std::string s = gifbouw::kop(20, 10, true) + gifbouw::besturing(10, -1) + gifbouw::beeld({});
        g.push_back({"marker_at_the_very_end", s + gifbouw::kMarker, {true}});
    }
    g.push_back({"frame_of_0_by_0", gifMetTweedeBeeld({.breedte = 0, .hoogte = 0}), {true, false}});
    g.push_back({"frame_outside_the_screen", gifMetTweedeBeeld({.links = 30, .boven = 0}), {true, false}});
    g.push_back({"logical_screen_of_65535_by_65535", gifMetTweedeBeeld({}, 65535, 65535), {false, false}});
    // Within the decoder's own limits, but far beyond any picture of ours: refused before decoding.
    g.push_back({"logical_screen_of_5000_by_5000", gifMetTweedeBeeld({}, 5000, 5000), {false, false}});
    g.push_back(
        {"logical_screen_0_frame_far_away", gifMetTweedeBeeld({.links = 65000, .boven = 65000}, 0, 0), {true, false}});
    g.push_back({"lzw_code_size_13", gifMetTweedeBeeld({.lzwGrootte = 13}), {true, false}});
    g.push_back({"cut_off_in_the_middle_of_the_image_data",
                 gifMetTweedeBeeld({.breedte = 20, .hoogte = 10}).substr(0, 120),
                 {true, true}});
    g.push_back({"not_a_gif", "\x89PNG\r\n\x1A\n" + gifbouw::kMarker + std::string(40, 'x'), {false}});
    return g;
}

class VijandigeGif : public testing::TestWithParam<VijandigGeval> {};

TEST_P(VijandigeGif, IsRefusedOrReadSafely) {
    const VijandigGeval& geval = GetParam();
    const Uitkomst u = splitsEnDecodeer(geval.bestand);
    EXPECT_EQ(u.teKort, geval.teKort);
    ASSERT_EQ(u.beelden.size(), geval.decodeerbaar.size());
    for (std::size_t i = 0; i < u.beelden.size(); ++i) {
        EXPECT_EQ(u.beelden[i].has_value(), geval.decodeerbaar[i]) << "frame " << i + 1;
        if (u.beelden[i]) {
            EXPECT_LE(u.beelden[i]->width(), kMaxGifZijde);
            EXPECT_LE(u.beelden[i]->height(), kMaxGifZijde);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Gevallen, VijandigeGif, testing::ValuesIn(vijandigeGevallen()),
                         [](const auto& rij) { return std::string(rij.param.naam); });

}  // namespace
}  // namespace tuinzin
