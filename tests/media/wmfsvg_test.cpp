// The SVG writer for the browser: each drawing record becomes the SVG element it stands for, under
// the window that was in force, with its pen and brush; the rose of the closing window converts
// with every shape, and looks the same drawn from the SVG as from the metafile.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "media/Wmf.h"
#include "media/WmfSvg.h"

namespace tuinzin {
namespace {

WmfPlaatje plaatje(std::vector<WmfOpdracht> opdrachten) { return {{0, 0, 100, 50}, std::move(opdrachten)}; }

const WmfPen kRodePen{WmfPen::Stijl::Doorgetrokken, 3, {255, 0, 0}};
const WmfKwast kGroeneKwast{WmfKwast::Stijl::Effen, {0, 128, 0}};

struct Geval {
    const char* naam;
    std::vector<WmfOpdracht> opdrachten;
    std::vector<std::string> verwacht;   // pieces the SVG holds
    std::vector<std::string> niet = {};  // pieces it must not hold
};

class WmfSvgElementen : public testing::TestWithParam<Geval> {};

TEST_P(WmfSvgElementen, WritesEachRecordAsItsElement) {
    const std::string svg = wmfNaarSvg(plaatje(GetParam().opdrachten), 200, 100);
    for (const auto& stuk : GetParam().verwacht) EXPECT_NE(svg.find(stuk), std::string::npos) << stuk << "\n" << svg;
    for (const auto& stuk : GetParam().niet) EXPECT_EQ(svg.find(stuk), std::string::npos) << stuk << "\n" << svg;
}

INSTANTIATE_TEST_SUITE_P(
    Opdrachten, WmfSvgElementen,
    testing::Values(
        Geval{"polygon_with_pen_and_brush",
              {wmf::KiesPen{kRodePen}, wmf::KiesKwast{kGroeneKwast}, wmf::Veelhoek{{{0, 0}, {10, 0}, {5, 8}}}},
              {"<polygon points=\"0,0 10,0 5,8\" fill=\"#008000\" fill-rule=\"evenodd\" stroke=\"#ff0000\" "
               "stroke-width=\"3\""}},
        Geval{"winding_fill_rule",
              {wmf::VulRegel{true}, wmf::Veelhoek{{{0, 0}, {10, 0}, {5, 8}}}},
              {"fill-rule=\"nonzero\""}},
        Geval{"polyline_is_never_filled",
              {wmf::KiesKwast{kGroeneKwast}, wmf::Lijnen{{{0, 0}, {10, 10}}}},
              {"<polyline points=\"0,0 10,10\" fill=\"none\""}},
        Geval{"line_from_the_current_position",
              {wmf::NaarPunt{{1, 2}}, wmf::LijnNaar{{30, 40}}, wmf::LijnNaar{{5, 6}}},
              {"<line x1=\"1\" y1=\"2\" x2=\"30\" y2=\"40\"", "<line x1=\"30\" y1=\"40\" x2=\"5\" y2=\"6\""}},
        Geval{"ellipse_from_an_inside_out_frame",
              {wmf::Ellips{{40, 30, 20, 10}}},
              {"<ellipse cx=\"30\" cy=\"20\" rx=\"10\" ry=\"10\""}},
        Geval{"rectangle_and_rounded_rectangle",
              {wmf::Rechthoek{{0, 0, 20, 10}}, wmf::AfgerondeRechthoek{{0, 0, 20, 10}, 8, 40}},
              {"<rect x=\"0\" y=\"0\" width=\"20\" height=\"10\" fill",
               "<rect x=\"0\" y=\"0\" width=\"20\" height=\"10\" rx=\"4\" ry=\"5\""}},
        Geval{"poly_polygon_as_one_path",
              {wmf::VeelVeelhoek{{{0, 0}, {4, 0}, {4, 4}, {1, 1}, {2, 1}, {2, 2}}, {3, 3}}},
              {"<path d=\"M0 0 L4 0 L4 4 Z M1 1 L2 1 L2 2 Z\""}},
        Geval{"pie_from_the_centre",
              {wmf::Boog{wmf::Boog::Soort::Taartpunt, {0, 0, 20, 20}, {20, 10}, {10, 0}}},
              {"<path d=\"M10 10 L20 10 A10 10 0 0 0 10 0 Z\""}},
        Geval{"open_arc_is_not_filled",
              {wmf::Boog{wmf::Boog::Soort::Boog, {0, 0, 20, 20}, {20, 10}, {10, 0}}},
              {"<path d=\"M20 10 A10 10 0 0 0 10 0\" fill=\"none\""}},
        Geval{"whole_ellipse_arc_in_two_halves",
              {wmf::Boog{wmf::Boog::Soort::Koorde, {0, 0, 20, 20}, {20, 10}, {20, 10}}},
              {"M20 10 A10 10 0 0 0 0 10 A10 10 0 0 0 20 10 Z"}},
        Geval{"window_maps_onto_the_picture",
              {wmf::VensterOorsprong{{10, 20}}, wmf::VensterGrootte{{50, 25}}, wmf::Rechthoek{{10, 20, 60, 45}}},
              {"<g transform=\"matrix(4 0 0 4 -40 -80)\">"}},
        Geval{"hairline_keeps_one_pixel",
              {wmf::KiesPen{{WmfPen::Stijl::Streep, 1, {0, 0, 255}}}, wmf::Lijnen{{{0, 0}, {10, 10}}}},
              {"stroke=\"#0000ff\" stroke-width=\"1\" vector-effect=\"non-scaling-stroke\" stroke-dasharray=\"4 2\""}},
        Geval{"hollow_brush_and_no_pen_draw_nothing",
              {wmf::KiesPen{{WmfPen::Stijl::Geen}}, wmf::KiesKwast{{WmfKwast::Stijl::Geen}},
               wmf::Rechthoek{{0, 0, 9, 9}}},
              {"</svg>"},
              {"<rect"}},
        Geval{"hatched_brush_as_a_pattern_over_the_background",
              {wmf::AchtergrondKleur{{255, 255, 0}}, wmf::KiesKwast{{WmfKwast::Stijl::Gearceerd, {0, 0, 0}, 4}},
               wmf::Rechthoek{{0, 0, 9, 9}}},
              {"<pattern id=\"arcering1\"", "fill=\"#ffff00\"", "fill=\"url(#arcering1)\""}},
        Geval{"restore_brings_back_the_saved_pen_and_window",
              {wmf::Bewaar{}, wmf::KiesPen{kRodePen}, wmf::VensterGrootte{{200, 100}}, wmf::Herstel{1},
               wmf::Lijnen{{{0, 0}, {1, 1}}}},
              {"<g transform=\"matrix(2 0 0 2 0 0)\">\n<polyline", "stroke=\"#000000\""},
              {"#ff0000"}},
        Geval{"no_window_size_draws_nothing",
              {wmf::VensterGrootte{{0, 10}}, wmf::Rechthoek{{0, 0, 9, 9}}},
              {"</svg>"},
              {"<rect"}}),
    [](const auto& rij) { return std::string(rij.param.naam); });

std::vector<std::uint8_t> roos() {
    std::ifstream in(TUINZIN_ASSETS "/Beeld/roos.wmf", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(WmfSvg, TheRoseConvertsWithEveryShape) {
    const auto bytes = roos();
    const auto p = leesWmf(bytes);
    ASSERT_TRUE(p);
    const auto vormen = std::count_if(p->opdrachten.begin(), p->opdrachten.end(), [](const WmfOpdracht& o) {
        return std::holds_alternative<wmf::Veelhoek>(o) || std::holds_alternative<wmf::Lijnen>(o) ||
               std::holds_alternative<wmf::Ellips>(o) || std::holds_alternative<wmf::VeelVeelhoek>(o) ||
               std::holds_alternative<wmf::Rechthoek>(o) || std::holds_alternative<wmf::Boog>(o) ||
               std::holds_alternative<wmf::LijnNaar>(o) || std::holds_alternative<wmf::AfgerondeRechthoek>(o);
    });
    ASSERT_GT(vormen, 50);
    const std::string svg = wmfNaarSvg(*p, 337, 377);
    const std::regex element("<(polygon|polyline|ellipse|path|rect|line) ");
    const auto elementen = std::distance(std::sregex_iterator(svg.begin(), svg.end(), element), std::sregex_iterator());
    EXPECT_EQ(elementen, vormen);
}

TEST(WmfSvg, TheRoseLooksTheSameDrawnFromTheSvgAsFromTheMetafile) {
    const auto bytes = roos();
    const auto p = leesWmf(bytes);
    ASSERT_TRUE(p);
    const QSize maat(337, 377);
    const QImage direct = wmfNaarBeeld(bytes, maat);
    QSvgRenderer svg(QByteArray::fromStdString(wmfNaarSvg(*p, maat.width(), maat.height())));
    ASSERT_TRUE(svg.isValid());
    QImage omweg(maat, QImage::Format_ARGB32_Premultiplied);
    omweg.fill(Qt::transparent);
    QPainter schilder(&omweg);
    schilder.setRenderHint(QPainter::Antialiasing);
    svg.render(&schilder, QRectF(QPointF(0, 0), QSizeF(maat)));
    schilder.end();
    // Edges may be smoothed a little differently; the shapes and their colours are the same.
    long long verschil = 0, anders = 0, gekleurd = 0;
    for (int y = 0; y < maat.height(); ++y) {
        for (int x = 0; x < maat.width(); ++x) {
            const QRgb a = direct.pixel(x, y), b = omweg.pixel(x, y);
            const int d = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
            verschil += d;
            if (d > 96) ++anders;
            if (qAlpha(a) > 0) ++gekleurd;
        }
    }
    ASSERT_GT(gekleurd, maat.width() * maat.height() / 4) << "the rose fills a good part of its box";
    EXPECT_LT(anders, gekleurd / 50) << "pixels that differ clearly";
    EXPECT_LT(static_cast<double>(verschil) / (maat.width() * maat.height()), 6.0) << "mean difference per pixel";
}

}  // namespace
}  // namespace tuinzin
