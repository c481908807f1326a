// The WMF renderer: malformed files are refused cleanly and quickly, small hand-built metafiles land
// in the right pixels, and the rose of the closing window looks like a rose.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include "media/Wmf.h"

namespace tuinzin {
namespace {

// Record functions used below.
enum : std::uint16_t {
    SAVEDC = 0x001E,
    SETBKMODE = 0x0102,
    SETPOLYFILLMODE = 0x0106,
    RESTOREDC = 0x0127,
    SELECTOBJECT = 0x012D,
    DELETEOBJECT = 0x01F0,
    SETWINDOWORG = 0x020B,
    SETWINDOWEXT = 0x020C,
    CREATEPENINDIRECT = 0x02FA,
    CREATEFONTINDIRECT = 0x02FB,
    CREATEBRUSHINDIRECT = 0x02FC,
    POLYGON = 0x0324,
    POLYLINE = 0x0325,
    RECTANGLE = 0x041B,
    TEXTOUT = 0x0521,
    POLYPOLYGON = 0x0538,
};

// Writes tiny metafiles word by word, well formed unless told otherwise.
class Bouwer {
public:
    // A record whose size field is right.
    Bouwer& record(std::uint16_t functie, std::vector<int> parameters = {}) {
        return ruwRecord(std::uint32_t(3 + parameters.size()), functie, parameters);
    }
    // A record with any size field at all.
    Bouwer& ruwRecord(std::uint32_t woorden, std::uint16_t functie, const std::vector<int>& parameters) {
        records_.push_back(std::uint16_t(woorden & 0xFFFF));
        records_.push_back(std::uint16_t(woorden >> 16));
        records_.push_back(functie);
        for (int p : parameters) records_.push_back(std::uint16_t(p));
        grootste_ = std::max(grootste_, woorden);
        return *this;
    }
    Bouwer& venster(int x, int y, int breedte, int hoogte) {
        return record(SETWINDOWORG, {y, x}).record(SETWINDOWEXT, {hoogte, breedte});
    }
    Bouwer& kwast(QRgb kleur, int stijl = 0) {
        return record(CREATEBRUSHINDIRECT, {stijl, rg(kleur), qBlue(kleur), 0});
    }
    Bouwer& pen(QRgb kleur, int breedte = 0, int stijl = 0) {
        return record(CREATEPENINDIRECT, {stijl, breedte, 0, rg(kleur), qBlue(kleur)});
    }
    Bouwer& geenPen() { return pen(0, 0, 5); }
    Bouwer& kies(int slot) { return record(SELECTOBJECT, {slot}); }
    Bouwer& wis(int slot) { return record(DELETEOBJECT, {slot}); }
    Bouwer& rechthoek(int links, int boven, int rechts, int onder) {
        return record(RECTANGLE, {onder, rechts, boven, links});
    }

    Bouwer& plaatsbaar(int links, int boven, int rechts, int onder) {
        plaatsbaar_ = {links, boven, rechts, onder};
        return *this;
    }
    Bouwer& objecten(int aantal) {
        objecten_ = aantal;
        return *this;
    }
    Bouwer& grootsteRecord(std::uint32_t woorden) {
        grootsteOpgegeven_ = woorden;
        return *this;
    }
    Bouwer& kopWoord(std::size_t index, std::uint16_t waarde) {
        kopAfwijking_ = {index, waarde};
        return *this;
    }
    Bouwer& zonderEof() {
        eof_ = false;
        return *this;
    }

    std::vector<std::uint8_t> bytes() const {
        std::vector<std::uint16_t> w;
        if (!plaatsbaar_.empty()) {
            w = {0xCDD7, 0x9AC6, 0};
            for (int c : plaatsbaar_) w.push_back(std::uint16_t(c));
            w.insert(w.end(), {1440, 0, 0, 0});
        }
        const std::size_t kop = w.size();
        const std::uint32_t grootste = grootsteOpgegeven_.value_or(grootste_);
        w.insert(w.end(), {1, 9, 0x0300, 0, 0, std::uint16_t(objecten_), std::uint16_t(grootste & 0xFFFF),
                           std::uint16_t(grootste >> 16), 0});
        if (kopAfwijking_) w[kop + kopAfwijking_->first] = kopAfwijking_->second;
        w.insert(w.end(), records_.begin(), records_.end());
        if (eof_) w.insert(w.end(), {3, 0, 0});
        std::vector<std::uint8_t> uit;
        for (auto woord : w) {
            uit.push_back(std::uint8_t(woord & 0xFF));
            uit.push_back(std::uint8_t(woord >> 8));
        }
        return uit;
    }

private:
    static int rg(QRgb k) { return qRed(k) | (qGreen(k) << 8); }

    std::vector<std::uint16_t> records_;
    std::vector<int> plaatsbaar_;
    int objecten_ = 4;
    std::uint32_t grootste_ = 3;
    std::optional<std::uint32_t> grootsteOpgegeven_;
    std::optional<std::pair<std::size_t, std::uint16_t>> kopAfwijking_;
    bool eof_ = true;
};

// A file that draws, so that a case only differs from it in its one fault.
Bouwer tekenend() { return Bouwer().venster(0, 0, 100, 100); }

std::vector<std::uint8_t> afgekapt(std::vector<std::uint8_t> bytes, std::size_t lengte) {
    bytes.resize(lengte);
    return bytes;
}

struct Fout {
    const char* naam;
    std::vector<std::uint8_t> bytes;
    const char* reden;  // part of the reason given, so that each case is refused for its own fault
};

std::vector<Fout> fouten() {
    std::vector<Fout> f;
    f.push_back({"empty", {}, "header cut off"});
    f.push_back({"header_cut_off", afgekapt(tekenend().bytes(), 12), "metafile header cut off"});
    f.push_back({"placeable_header_cut_off", afgekapt(tekenend().plaatsbaar(0, 0, 10, 10).bytes(), 16),
                 "placeable header cut off"});
    f.push_back({"placeable_without_metafile_header", afgekapt(tekenend().plaatsbaar(0, 0, 10, 10).bytes(), 30),
                 "metafile header cut off"});
    f.push_back({"placeable_box_without_width", tekenend().plaatsbaar(10, 0, 10, 50).bytes(), "empty bounding box"});
    f.push_back({"placeable_box_inside_out", tekenend().plaatsbaar(0, 50, 100, 0).bytes(), "empty bounding box"});
    f.push_back({"wrong_type", tekenend().kopWoord(0, 7).bytes(), "not a metafile header"});
    f.push_back({"wrong_header_size", tekenend().kopWoord(1, 10).bytes(), "not a metafile header"});
    f.push_back({"wrong_version", tekenend().kopWoord(2, 0x0200).bytes(), "not a metafile header"});
    for (std::uint32_t woorden : {0u, 1u, 2u})
        f.push_back({woorden == 0   ? "record_size_0"
                     : woorden == 1 ? "record_size_1"
                                    : "record_size_2",
                     tekenend().ruwRecord(woorden, RECTANGLE, {10, 10, 0, 0}).grootsteRecord(7).bytes(),
                     "smaller than its own header"});
    f.push_back({"record_past_the_end", tekenend().ruwRecord(200, RECTANGLE, {10, 10, 0, 0}).zonderEof().bytes(),
                 "past the end"});
    f.push_back({"record_size_above_4_gigawords",
                 tekenend().ruwRecord(0xFFFFFFFF, RECTANGLE, {10, 10, 0, 0}).zonderEof().bytes(), "past the end"});
    f.push_back({"record_larger_than_the_largest_record", tekenend().rechthoek(0, 0, 10, 10).grootsteRecord(6).bytes(),
                 "larger than the header's largest record"});
    f.push_back({"no_eof", tekenend().rechthoek(0, 0, 10, 10).zonderEof().bytes(), "no EOF"});
    f.push_back(
        {"half_a_record_header_at_the_end", afgekapt(tekenend().bytes(), tekenend().bytes().size() - 2), "no EOF"});
    f.push_back(
        {"record_too_short_for_its_parameters", tekenend().record(RECTANGLE, {10, 10, 0}).bytes(), "too short"});
    f.push_back(
        {"object_outside_the_table", tekenend().objecten(2).kwast(qRgb(255, 0, 0)).kies(2).bytes(), "object index"});
    f.push_back({"object_never_made", tekenend().kwast(qRgb(255, 0, 0)).kies(1).bytes(), "object index"});
    f.push_back({"deleted_object_selected", tekenend().kwast(qRgb(255, 0, 0)).wis(0).kies(0).bytes(), "object index"});
    f.push_back(
        {"deleted_object_deleted_again", tekenend().kwast(qRgb(255, 0, 0)).wis(0).wis(0).bytes(), "object index"});
    f.push_back(
        {"object_table_full", tekenend().objecten(1).kwast(qRgb(255, 0, 0)).pen(0).bytes(), "object table full"});
    f.push_back({"object_table_of_zero", tekenend().objecten(0).kwast(qRgb(255, 0, 0)).bytes(), "object table full"});
    f.push_back({"polygon_negative_count", tekenend().record(POLYGON, {-1, 0, 0, 10, 10}).bytes(), "point count"});
    f.push_back({"polygon_zero_points", tekenend().record(POLYGON, {0}).bytes(), "point count"});
    f.push_back(
        {"polygon_more_points_than_the_record", tekenend().record(POLYGON, {5, 0, 0, 10, 10}).bytes(), "more points"});
    f.push_back({"polyline_largest_possible_count", tekenend().record(POLYLINE, {32767, 0, 0}).bytes(), "more points"});
    f.push_back({"polypolygon_without_polygons", tekenend().record(POLYPOLYGON, {0}).bytes(), "without polygons"});
    f.push_back({"polypolygon_with_an_empty_polygon",
                 tekenend().record(POLYPOLYGON, {2, 3, 0, 0, 0, 9, 0, 0, 9}).bytes(), "empty polygon"});
    f.push_back({"polypolygon_above_65535_points", tekenend().record(POLYPOLYGON, {2, 40000, 40000, 0, 0}).bytes(),
                 "more than 65535"});
    f.push_back({"polypolygon_65535_polygons", tekenend().record(POLYPOLYGON, {65535, 1, 1}).bytes(),
                 "counts past the record"});
    f.push_back({"polypolygon_more_points_than_the_record", tekenend().record(POLYPOLYGON, {1, 10, 0, 0, 9, 9}).bytes(),
                 "more points"});
    {
        Bouwer diep = tekenend();
        for (int i = 0; i < 5000; ++i) diep.record(SAVEDC);
        f.push_back({"thousands_of_savedc", diep.bytes(), "too many saved"});
    }
    f.push_back({"window_width_0", Bouwer().venster(0, 0, 0, 100).bytes(), "window extent of zero"});
    f.push_back({"window_height_0", Bouwer().venster(0, 0, 100, 0).bytes(), "window extent of zero"});
    f.push_back({"window_width_0_later", tekenend().rechthoek(0, 0, 10, 10).record(SETWINDOWEXT, {100, 0}).bytes(),
                 "window extent of zero"});
    f.push_back({"without_window_or_placeable_header", Bouwer().rechthoek(0, 0, 10, 10).bytes(), "size unknown"});
    f.push_back({"larger_than_4_megabytes", std::vector<std::uint8_t>(kMaxWmfGrootte + 1), "too large"});
    return f;
}

class WmfWeigert : public testing::TestWithParam<Fout> {};

TEST_P(WmfWeigert, RefusesAMalformedFileForItsOwnFault) {
    const auto& geval = GetParam();
    std::string fout;
    EXPECT_FALSE(leesWmf(geval.bytes, &fout).has_value());
    EXPECT_NE(fout.find(geval.reden), std::string::npos) << "refused for: " << fout;
    EXPECT_TRUE(wmfNaarBeeld(geval.bytes, QSize(20, 20)).isNull());
}

INSTANTIATE_TEST_SUITE_P(Wmf, WmfWeigert, testing::ValuesIn(fouten()),
                         [](const auto& rij) { return std::string(rij.param.naam); });

// Hand-built pictures: which pixels take the colour, and which stay transparent.
struct Plaatje {
    const char* naam;
    std::vector<std::uint8_t> bytes;
    QRgb kleur;
    std::vector<QPoint> gekleurd;
    std::vector<QPoint> leeg;
};

constexpr QRgb rood = qRgb(255, 0, 0), blauw = qRgb(0, 0, 255), groen = qRgb(0, 160, 0);

std::vector<Plaatje> plaatjes() {
    // Every picture is drawn onto 80 x 40 pixels. The square in the middle of the window (the
    // window's centre half) lands at x 20..60, y 10..30.
    const std::vector<QPoint> midden{{22, 12}, {40, 20}, {58, 28}};
    const std::vector<QPoint> buiten{{2, 2}, {17, 20}, {40, 7}, {63, 20}, {40, 33}, {78, 38}};
    std::vector<Plaatje> p;
    p.push_back({"window_with_origin_fills_the_target",
                 Bouwer()
                     .venster(1000, 2000, 400, 200)
                     .kwast(rood)
                     .kies(0)
                     .geenPen()
                     .kies(1)
                     .rechthoek(1100, 2050, 1300, 2150)
                     .bytes(),
                 rood, midden, buiten});
    p.push_back({"placeable_box_without_window_records",
                 Bouwer()
                     .plaatsbaar(-200, -100, 200, 100)
                     .kwast(rood)
                     .kies(0)
                     .geenPen()
                     .kies(1)
                     .rechthoek(-100, -50, 100, 50)
                     .bytes(),
                 rood, midden, buiten});
    p.push_back(
        {"negative_height_turns_the_picture_upside_down",
         Bouwer().venster(0, 100, 100, -100).kwast(rood).kies(0).geenPen().kies(1).rechthoek(0, 50, 100, 100).bytes(),
         rood,
         {{5, 2}, {75, 18}},
         {{5, 22}, {75, 38}}});
    p.push_back(
        {"hollow_brush_leaves_the_inside_transparent",
         Bouwer().venster(0, 0, 80, 40).kwast(0, 1).kies(0).pen(blauw, 4).kies(1).rechthoek(20, 10, 60, 30).bytes(),
         blauw,
         {{20, 20}, {60, 20}, {40, 10}},
         {{40, 20}, {30, 15}, {50, 25}}});
    p.push_back({"deleted_slot_is_reused",
                 Bouwer()
                     .venster(0, 0, 80, 40)
                     .objecten(3)
                     .kwast(rood)
                     .kwast(groen)
                     .wis(0)
                     .kwast(blauw)
                     .kies(0)
                     .geenPen()
                     .kies(2)
                     .rechthoek(20, 10, 60, 30)
                     .bytes(),
                 blauw, midden, buiten});
    p.push_back({"font_takes_a_slot",
                 Bouwer()
                     .venster(0, 0, 80, 40)
                     .record(CREATEFONTINDIRECT, {-12, 0, 0, 0, 400, 0, 0, 0, 0x41})
                     .kwast(groen)
                     .kies(1)
                     .kies(0)
                     .geenPen()
                     .kies(2)
                     .rechthoek(20, 10, 60, 30)
                     .bytes(),
                 groen, midden, buiten});
    p.push_back({"restore_gives_back_the_saved_brush",
                 Bouwer()
                     .venster(0, 0, 80, 40)
                     .kwast(rood)
                     .kwast(blauw)
                     .geenPen()
                     .kies(2)
                     .kies(0)
                     .record(SAVEDC)
                     .kies(1)
                     .record(RESTOREDC, {-1})
                     .rechthoek(20, 10, 60, 30)
                     .bytes(),
                 rood, midden, buiten});
    p.push_back({"restore_without_save_is_ignored",
                 Bouwer()
                     .venster(0, 0, 80, 40)
                     .kwast(rood)
                     .geenPen()
                     .kies(0)
                     .kies(1)
                     .record(RESTOREDC, {-1})
                     .record(RESTOREDC, {3})
                     .rechthoek(20, 10, 60, 30)
                     .bytes(),
                 rood, midden, buiten});
    p.push_back({"unknown_record_is_skipped",
                 Bouwer()
                     .venster(0, 0, 80, 40)
                     .kwast(rood)
                     .kies(0)
                     .geenPen()
                     .kies(1)
                     .record(TEXTOUT, {3, 0x6261, 0x63, 20, 20})
                     .record(0x7777, {1, 2, 3})
                     .rechthoek(20, 10, 60, 30)
                     .bytes(),
                 rood, midden, buiten});
    // Two nested squares in one poly-polygon: the inner one is a hole only under the alternate rule.
    const std::vector<int> genest{2, 4, 4, 10, 0, 70, 0, 70, 40, 10, 40, 30, 10, 50, 10, 50, 30, 30, 30};
    p.push_back({"alternate_fill_leaves_a_hole",
                 Bouwer()
                     .venster(0, 0, 80, 40)
                     .kwast(groen)
                     .kies(0)
                     .geenPen()
                     .kies(1)
                     .record(SETPOLYFILLMODE, {1})
                     .record(POLYPOLYGON, genest)
                     .bytes(),
                 groen,
                 {{15, 5}, {65, 35}},
                 {{40, 20}, {5, 20}}});
    p.push_back({"winding_fill_fills_the_hole",
                 Bouwer()
                     .venster(0, 0, 80, 40)
                     .kwast(groen)
                     .kies(0)
                     .geenPen()
                     .kies(1)
                     .record(SETPOLYFILLMODE, {2})
                     .record(POLYPOLYGON, genest)
                     .bytes(),
                 groen,
                 {{15, 5}, {40, 20}, {65, 35}},
                 {{5, 20}, {75, 20}}});
    p.push_back({"thin_lines_without_fill",
                 Bouwer()
                     .venster(0, 0, 80, 40)
                     .kwast(rood)
                     .kies(0)
                     .pen(blauw, 2)
                     .kies(1)
                     .record(SETBKMODE, {1})
                     .record(POLYLINE, {3, 10, 10, 70, 10, 70, 30})
                     .bytes(),
                 blauw,
                 {{40, 10}, {70, 20}},
                 {{40, 20}, {60, 22}}});
    return p;
}

class WmfTekent : public testing::TestWithParam<Plaatje> {};

TEST_P(WmfTekent, ColourLandsOnTheExpectedPixels) {
    const auto& geval = GetParam();
    std::string fout;
    const QImage beeld = wmfNaarBeeld(geval.bytes, QSize(80, 40), &fout);
    ASSERT_FALSE(beeld.isNull()) << fout;
    for (const QPoint& p : geval.gekleurd) EXPECT_EQ(beeld.pixel(p), geval.kleur) << "at " << p.x() << "," << p.y();
    for (const QPoint& p : geval.leeg) EXPECT_EQ(qAlpha(beeld.pixel(p)), 0) << "at " << p.x() << "," << p.y();
}

INSTANTIATE_TEST_SUITE_P(Wmf, WmfTekent, testing::ValuesIn(plaatjes()),
                         [](const auto& rij) { return std::string(rij.param.naam); });

// Pictures that would keep the painter busy for seconds or minutes if drawn as they ask.
struct ZwaarWerk {
    const char* naam;
    std::vector<std::uint8_t> bytes;
    QSize grootte;
};

std::vector<int> zigzag(int punten, int breedte) {
    std::vector<int> p{punten};
    for (int i = 0; i < punten; ++i) {
        p.push_back((i * 37) % breedte);
        p.push_back((i * 61) % breedte);
    }
    return p;
}

std::vector<ZwaarWerk> zwaarWerk() {
    std::vector<ZwaarWerk> z;
    Bouwer zigzags = Bouwer().venster(0, 0, 100, 100).kwast(rood).kies(0);
    for (int i = 0; i < 10; ++i) zigzags.record(POLYGON, zigzag(3000, 100));
    z.push_back({"polygons_of_thousands_of_crossing_edges", zigzags.bytes(), QSize(337, 377)});
    Bouwer dik = Bouwer().venster(0, 0, 100, 100).pen(blauw, 30000).kies(0);
    for (int i = 0; i < 100; ++i) dik.record(POLYLINE, zigzag(50, 100));
    z.push_back({"pen_much_wider_than_the_picture", dik.bytes(), QSize(337, 377)});
    // Zigzags over the whole picture whose edges cross each row eight times: each is quick to draw
    // antialiased, but not twenty thousand of them.
    std::vector<int> kam{8};
    for (int i = 0; i < 8; ++i) kam.insert(kam.end(), {i * 100 / 7, i % 2 ? 110 : -10});
    Bouwer vlakken = Bouwer().venster(0, 0, 100, 100).kwast(rood).kies(0);
    for (int i = 0; i < 20000; ++i) vlakken.record(POLYGON, kam);
    z.push_back({"the_whole_picture_thousands_of_times_with_many_edges", vlakken.bytes(), QSize(1000, 1000)});
    // Zigzags lying on their side: few edges cross each row, but the edges are long.
    std::vector<int> liggend{4000};
    for (int i = 0; i < 4000; ++i) liggend.insert(liggend.end(), {i % 2 ? 100 : 0, i / 40});
    Bouwer liggende = Bouwer().venster(0, 0, 100, 100).kwast(rood).kies(0);
    for (int i = 0; i < 200; ++i) liggende.record(POLYGON, liggend);
    z.push_back({"lying_zigzags_with_long_edges", liggende.bytes(), QSize(1000, 1000)});
    return z;
}

class WmfBegrensd : public testing::TestWithParam<ZwaarWerk> {};

TEST_P(WmfBegrensd, DrawsSomethingWithinTheWorkBudget) {
    const auto& geval = GetParam();
    WmfTekenwerk werk;
    const QImage beeld = wmfNaarBeeld(geval.bytes, geval.grootte, nullptr, &werk);
    EXPECT_LE(werk.gedaan, kWmfWerkBudget);
    ASSERT_FALSE(beeld.isNull());
    EXPECT_GT(qAlpha(beeld.pixel(geval.grootte.width() / 2, geval.grootte.height() / 2)), 0);
}

INSTANTIATE_TEST_SUITE_P(Wmf, WmfBegrensd, testing::ValuesIn(zwaarWerk()),
                         [](const auto& rij) { return std::string(rij.param.naam); });

TEST(Wmf, DrawsIntoTheTargetRectangleAndLeavesThePainterAsItWas) {
    const auto plaatje =
        leesWmf(Bouwer().venster(0, 0, 10, 10).kwast(rood).kies(0).geenPen().kies(1).rechthoek(0, 0, 10, 10).bytes());
    ASSERT_TRUE(plaatje.has_value());
    QImage beeld(100, 100, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    QPainter painter(&beeld);
    painter.translate(5, 5);
    painter.setBrush(Qt::green);
    tekenWmf(*plaatje, painter, QRectF(20, 30, 40, 10));
    EXPECT_EQ(painter.brush().color(), QColor(Qt::green));
    EXPECT_EQ(painter.transform(), QTransform::fromTranslate(5, 5));
    painter.end();
    EXPECT_EQ(beeld.pixel(45, 40), rood);
    EXPECT_EQ(qAlpha(beeld.pixel(45, 32)), 0);
    EXPECT_EQ(qAlpha(beeld.pixel(22, 40)), 0);
    EXPECT_EQ(qAlpha(beeld.pixel(67, 40)), 0);
}

// The rose of the closing window, at the picture box's design size.
class Roos : public testing::Test {
protected:
    static void SetUpTestSuite() {
        std::ifstream in(TUINZIN_ASSETS "/Beeld/roos.wmf", std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        std::string fout;
        beeld_ = wmfNaarBeeld(bytes, QSize(337, 377), &fout);
        ASSERT_FALSE(beeld_.isNull()) << fout;
    }
    static QImage beeld_;
};
QImage Roos::beeld_;

TEST_F(Roos, TheFlowerIsRed) {
    for (QPoint p :
         {QPoint(170, 113), QPoint(170, 160), QPoint(90, 140), QPoint(250, 140), QPoint(120, 80), QPoint(170, 60)}) {
        const QRgb k = beeld_.pixel(p);
        EXPECT_EQ(qAlpha(k), 255) << p.x() << "," << p.y();
        EXPECT_GT(qRed(k), 140) << p.x() << "," << p.y();
        EXPECT_LT(qGreen(k), 120) << p.x() << "," << p.y();
        EXPECT_GT(qRed(k), qBlue(k) + 60) << p.x() << "," << p.y();
    }
}

TEST_F(Roos, StemAndLeavesAreGreen) {
    for (QPoint p : {QPoint(171, 265), QPoint(105, 273), QPoint(221, 325), QPoint(160, 360)}) {
        const QRgb k = beeld_.pixel(p);
        EXPECT_EQ(qAlpha(k), 255) << p.x() << "," << p.y();
        EXPECT_GT(qGreen(k), qRed(k) + 30) << p.x() << "," << p.y();
        EXPECT_GT(qGreen(k), qBlue(k) + 20) << p.x() << "," << p.y();
    }
}

TEST_F(Roos, TheBackgroundIsTransparent) {
    for (QPoint p : {QPoint(2, 2), QPoint(334, 2), QPoint(2, 374), QPoint(334, 374), QPoint(40, 150)})
        EXPECT_EQ(qAlpha(beeld_.pixel(p)), 0) << p.x() << "," << p.y();
}

}  // namespace
}  // namespace tuinzin
