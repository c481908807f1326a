// The GIF splitter on hand-built byte strings: where frames start and end, the shared header, the
// fields read at fixed positions, and the short-segment failure. Plus the real animated flower file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "gif_bouw.h"
#include "media/AnimGif.h"
#include "media/GifSplitser.h"

namespace tuinzin {
namespace {

using gifbouw::bytes;
using gifbouw::kMarker;
using Soort = GifSplitser::Soort;

const std::string kEindTerm = bytes({0x00, 0x3B});

// The bytes after a marker's F9 when an image descriptor follows the extension directly:
// block size, packed fields, delay, transparent index, terminator, 2C, left, top.
std::string velden(int wachtCs, int links, int boven) {
    std::string s = bytes({0x04, 0x00});
    gifbouw::woord(s, wachtCs);
    s += bytes({0x00, 0x00, 0x2C});
    gifbouw::woord(s, links);
    gifbouw::woord(s, boven);
    return s;
}

struct Verwacht {
    Soort soort;
    std::string gegevens = {};
    int wacht = 0;
    int links = 0;
    int boven = 0;
};

struct SplitsGeval {
    const char* naam;
    std::string bestand;
    std::string kop;
    std::vector<Verwacht> stappen;  // up to and including the final Einde or TeKort
};

const std::string H = "GIF89a\x14\x00\x0A\x00kop";  // any bytes before the first marker
const std::string H21 = H + bytes({0x00, 0x21});    // the header when the first marker follows H

std::vector<SplitsGeval> splitsGevallen() {
    std::vector<SplitsGeval> g;
    const Verwacht geenMeer{Soort::GeenMarkerMeer};
    const Verwacht einde{Soort::Einde};

    // Without any marker the whole file (from its second byte on, after the one-byte header) is
    // one frame, and the "delay" comes from the signature bytes '9' and 'a'.
    const int signatuurWacht = (0x39 + 256 * 0x61) * 10;
    g.push_back({"empty_file", "", "", {geenMeer, einde}});
    g.push_back({"one_byte", "G", "G", {geenMeer, einde}});
    g.push_back({"two_bytes", "GI", "G", {geenMeer, einde}});
    g.push_back({"three_bytes", "GIF", "G", {geenMeer, einde}});
    g.push_back({"four_bytes_a_segment_of_3", "GIF8", "G", {geenMeer, {Soort::TeKort}}});
    g.push_back({"five_bytes_a_segment_of_4", "GIF89", "G", {geenMeer, {Soort::TeKort}}});
    g.push_back({"no_marker",
                 "GIF89a" + bytes({2, 0, 2, 0, 0, 0, 0, 0x3B}),
                 "G",
                 {geenMeer, {Soort::SlotBeeld, "GIF89a" + bytes({2, 0, 2, 0, 0, 0, 0, 0x3B}), signatuurWacht}, einde}});

    // One marker: one frame, from step 3, running to the file's last byte (trailer included).
    {
        const std::string na = velden(5, 7, 8) + "beeld" + kEindTerm;
        g.push_back(
            {"one_marker", H + kMarker + na, H21, {geenMeer, {Soort::SlotBeeld, H21 + "\xF9" + na, 50}, einde}});
    }
    // Two markers: the first frame ends with the 00 21 of the second marker and has no trailer;
    // the second one's position is read, the first one's never.
    {
        const std::string a = velden(3, 9, 9) + "een";
        const std::string b = velden(4, 10, 4) + "twee" + kEindTerm;
        g.push_back({"two_markers",
                     H + kMarker + a + kMarker + b,
                     H21,
                     {{Soort::Beeld, H21 + "\xF9" + a + bytes({0x00, 0x21}), 30},
                      geenMeer,
                      {Soort::SlotBeeld, H21 + "\xF9" + b, 40, 10, 4},
                      einde}});
    }
    // Marker bytes inside compressed data split that image; the fields of the false frame are
    // whatever data follows.
    {
        const std::string a = velden(2, 0, 0) + "ab";
        const std::string vals = bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0});
        const std::string c = velden(6, 1, 2) + "q" + kEindTerm;
        g.push_back(
            {"marker_in_image_data",
             H + kMarker + a + kMarker + vals + kMarker + c,
             H21,
             {{Soort::Beeld, H21 + "\xF9" + a + bytes({0x00, 0x21}), 20},
              {Soort::Beeld, H21 + "\xF9" + vals + bytes({0x00, 0x21}), (3 + 256 * 4) * 10, 8 + 256 * 9, 10 + 256 * 11},
              geenMeer,
              {Soort::SlotBeeld, H21 + "\xF9" + c, 60, 1, 2},
              einde}});
    }
    // The first extension follows a colour table ending in FF: it is no marker, so the header runs
    // on through the first image up to the second extension.
    {
        const std::string voor = "GIF89a" + bytes({1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0xFF, 0xFF, 0x10, 0x20, 0x30});
        const std::string eerste = bytes({0x21, 0xF9, 0x04, 0x00, 0x09, 0x00, 0x00, 0x00}) +
                                   bytes({0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x4C, 0x01, 0x00});
        const std::string kop = voor + eerste + bytes({0x21});
        const std::string na = velden(7, 3, 3) + "x" + kEindTerm;
        g.push_back({"first_extension_not_after_00",
                     voor + eerste + bytes({0x21, 0xF9}) + na,
                     kop,
                     {geenMeer, {Soort::SlotBeeld, kop + "\xF9" + na, 70}, einde}});
    }

    // Bytes after the last marker: fewer than two give no last frame; two or three give a first
    // frame's segment of 3 or 4 bytes, too short for the delay.
    g.push_back({"0_bytes_after_the_only_marker", H + kMarker, H21, {geenMeer, einde}});
    g.push_back({"1_byte_after_the_only_marker", H + kMarker + "x", H21, {geenMeer, einde}});
    g.push_back({"2_bytes_after_the_only_marker", H + kMarker + "xy", H21, {geenMeer, {Soort::TeKort}}});
    g.push_back({"3_bytes_after_the_only_marker", H + kMarker + "xyz", H21, {geenMeer, {Soort::TeKort}}});
    g.push_back({"4_bytes_after_the_only_marker",
                 H + kMarker + bytes({1, 2, 3, 4}),
                 H21,
                 {geenMeer, {Soort::SlotBeeld, H21 + "\xF9" + bytes({1, 2, 3, 4}), (3 + 256 * 4) * 10}, einde}});
    {
        const std::string a = velden(1, 0, 0) + "a";
        const std::string eerste = H21 + "\xF9" + a + bytes({0x00, 0x21});
        g.push_back({"0_bytes_after_the_last_marker",
                     H + kMarker + a + kMarker,
                     H21,
                     {{Soort::Beeld, eerste, 10}, geenMeer, einde}});
        g.push_back({"1_byte_after_the_last_marker",
                     H + kMarker + a + kMarker + "x",
                     H21,
                     {{Soort::Beeld, eerste, 10}, geenMeer, einde}});
        g.push_back({"2_bytes_after_the_last_marker",
                     H + kMarker + a + kMarker + "xy",
                     H21,
                     {{Soort::Beeld, eerste, 10}, geenMeer, {Soort::TeKort}}});
        // A later frame needs 12 bytes (up to the top position): 10 after the F9 are one short.
        g.push_back({"later_last_segment_of_11_bytes",
                     H + kMarker + a + kMarker + velden(1, 2, 3).substr(0, 10),
                     H21,
                     {{Soort::Beeld, eerste, 10}, geenMeer, {Soort::TeKort}}});
        g.push_back({"later_last_segment_of_12_bytes",
                     H + kMarker + a + kMarker + velden(1, 2, 3),
                     H21,
                     {{Soort::Beeld, eerste, 10},
                      geenMeer,
                      {Soort::SlotBeeld, H21 + "\xF9" + velden(1, 2, 3), 10, 2, 3},
                      einde}});
        // Between two markers: F9 + 8 bytes + 00 21 = 11 bytes, too short for a later frame.
        g.push_back({"short_later_segment_between_markers",
                     H + kMarker + a + kMarker + "12345678" + kMarker + velden(2, 0, 0),
                     H21,
                     {{Soort::Beeld, eerste, 10}, {Soort::TeKort}}});
    }
    // Between two markers: F9 + 1 byte + 00 21 = 4 bytes, too short even for the first frame.
    g.push_back(
        {"short_first_segment_between_markers", H + kMarker + "a" + kMarker + velden(1, 0, 0), H21, {{Soort::TeKort}}});
    return g;
}

class SplitsGifTabel : public testing::TestWithParam<SplitsGeval> {};

TEST_P(SplitsGifTabel, GivesTheFramesAndTheOutcomeInOrder) {
    const SplitsGeval& geval = GetParam();
    GifSplitser splitser = SplitsGif(geval.bestand);
    EXPECT_EQ(splitser.kop(), geval.kop);
    int beelden = 0;
    for (std::size_t i = 0; i < geval.stappen.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        const Verwacht& v = geval.stappen[i];
        const GifSplitser::Stap stap = splitser.volgende();
        ASSERT_EQ(stap.soort, v.soort);
        if (v.soort == Soort::Beeld || v.soort == Soort::SlotBeeld) {
            ++beelden;
            EXPECT_EQ(stap.nummer, beelden);
            EXPECT_EQ(stap.beeld.Gegevens, v.gegevens);
            EXPECT_EQ(stap.beeld.Wachttijd, v.wacht);
            EXPECT_EQ(stap.beeld.Links, v.links);
            EXPECT_EQ(stap.beeld.Boven, v.boven);
        }
        if (v.soort == Soort::TeKort) {
            EXPECT_EQ(stap.nummer, beelden + 1);
        }
    }
    // The end, or the failure, is final.
    EXPECT_EQ(splitser.volgende().soort, geval.stappen.back().soort);
    EXPECT_EQ(splitser.aantalBeelden(), beelden + (geval.stappen.back().soort == Soort::TeKort ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Gevallen, SplitsGifTabel, testing::ValuesIn(splitsGevallen()),
                         [](const auto& rij) { return std::string(rij.param.naam); });

TEST(SplitsGif, AlsoReadsASpanOfBytes) {
    const std::string bestand = H + kMarker + velden(5, 0, 0) + kEindTerm;
    const auto span = std::as_bytes(std::span(bestand.data(), bestand.size()));
    GifSplitser splitser = SplitsGif(span);
    EXPECT_EQ(splitser.volgende().soort, Soort::GeenMarkerMeer);
    const GifSplitser::Stap stap = splitser.volgende();
    EXPECT_EQ(stap.soort, Soort::SlotBeeld);
    EXPECT_EQ(stap.beeld.Gegevens, bestand);
    EXPECT_EQ(stap.beeld.Wachttijd, 50);
}

// The marker search at the edges of the buffer (an F9 in the first two bytes must not make it look
// before the start) and from a given index on.
TEST(ZoekGifMarker, FindsTheMarkerAtTheEdgesAndFromAnIndex) {
    struct Geval {
        const char* naam;
        std::string bytes;
        std::size_t vanaf;
        std::size_t verwacht;
    };
    const std::size_t geen = std::string_view::npos;
    const std::vector<Geval> gevallen = {
        {"empty", "", 0, geen},
        {"only_the_marker", kMarker, 0, 0},
        {"past_the_start_of_the_marker", kMarker, 1, geen},
        {"f9_in_front", bytes({0xF9, 0xF9, 0x00, 0x21}), 0, geen},
        {"half_at_the_end", "abc" + bytes({0x00, 0x21}), 0, geen},
        {"at_the_end", "abc" + kMarker, 0, 3},
        {"f9_without_00_before_it", bytes({0x01, 0x21, 0xF9, 0x00, 0x21, 0xF9}), 0, 3},
        {"from_exactly_the_marker", "ab" + kMarker + kMarker, 5, 5},
        {"from_past_the_end", kMarker, 7, geen},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(zoekGifMarker(g.bytes, g.vanaf), g.verwacht) << g.naam;
}

std::string leesAlles(const std::filesystem::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Our own animated flowers: every frame that the splitter finds must be a frame the decoder also
// sees, and each must decode on its own.
TEST(SplitsGif, TheFlowerAnimationGivesEveryFrameTheDecoderSees) {
    const std::filesystem::path pad = std::filesystem::path(TUINZIN_ASSETS) / "Beeld" / "bloemen.gif";
    const std::string bestand = leesAlles(pad);
    ASSERT_FALSE(bestand.empty()) << pad << " is missing or empty; the animated flower ships with the program";

    QByteArray bytesQt(bestand.data(), static_cast<qsizetype>(bestand.size()));
    QBuffer buffer(&bytesQt);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lezer(&buffer, "gif");
    const int aantalVolgensQt = lezer.imageCount();

    GifSplitser splitser(bestand);
    int aantal = 0;
    for (;;) {
        GifSplitser::Stap stap = splitser.volgende();
        if (stap.soort == Soort::Einde) break;
        ASSERT_NE(stap.soort, Soort::TeKort) << "frame " << stap.nummer;
        if (stap.soort == Soort::GeenMarkerMeer) continue;
        ++aantal;
        EXPECT_TRUE(decodeerGifBeeld(stap.beeld.Gegevens).has_value()) << "frame " << aantal;
    }
    EXPECT_GT(aantal, 1);
    EXPECT_EQ(aantal, aantalVolgensQt);
}

}  // namespace
}  // namespace tuinzin
