// The little film in the corner of the main window: a flower grows in its pot, the bud opens,
// the flower sways and a butterfly comes to visit.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

#include <vector>

namespace animgif {

constexpr int FilmBreedte = 150;
constexpr int FilmHoogte = 100;
// The window's light grey: the background of the film and of its spot on the window.
inline const QColor Achtergrond(224, 224, 224);

struct Scene {
    double steel = 0;     // stem height (in pixels at double size)
    double blaadjes = 0;  // leaf size 0..1
    double knop = -1;     // bud size 0..1; below 0 no bud yet
    double open = 0;      // 0 closed bud .. 1 fully open flower
    double zwaai = 0;     // lean of the stem in degrees
    bool vlinder = false;
    QPointF vlinderPlek;  // at double size; on the flower when `opBloem`
    bool opBloem = false;
    double vleugels = 1;  // 1 wings spread, towards 0 folded up
    double vlinderHoek = 0;
    int wachttijd = 0;  // hundredths of a second
};

// The scenes of the film, in order.
std::vector<Scene> draaiboek();

// One frame, FilmBreedte x FilmHoogte, drawn at double size and scaled down.
QImage tekenScene(const Scene& scene);

}  // namespace animgif
