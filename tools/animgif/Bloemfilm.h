// The little film in the corner of the main window: a flowering plant in its pot. A breeze sways
// its flowers, the bud at the top opens, the butterfly resting on the leaves flies over to the new
// flower and back, and the flower closes again, so that the film ends where it began.
//
// The player stacks every frame over the ones before it and cannot clear anything until the cycle
// starts over, and the film lies over a photograph. So the background is transparent, and
// everything that moves stays inside the outline of what never moves (the pot and the foliage
// behind the flowers): moving parts are clipped to that outline, which is also the outline of every
// frame.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

#include <vector>

namespace animgif {

constexpr int FilmBreedte = 150;
constexpr int FilmHoogte = 100;
// The palette colour of the transparent index: what a reader that ignores transparency shows (the
// window's light grey).
inline const QColor Doorzichtig(224, 224, 224);

struct Scene {
    double bries = 0;             // seconds into the breeze (0: still)
    double open = 0;              // the top bud: 0 closed .. 1 open flower
    bool vlinderOpBloem = false;  // the butterfly sits on the top flower (and sways with it)
    QPointF vlinderPlek;          // otherwise: where it is (film pixels)
    double vlinderHoek = 0;       // where its head points, degrees clockwise from up
    double vleugels = 1;          // 1 wings spread .. towards 0 folded up
    int wachttijd = 0;            // hundredths of a second
};

// The scenes of the film, in order; the last one looks like the first.
std::vector<Scene> draaiboek();

struct Beeldresultaat {
    QImage beeld;       // FilmBreedte x FilmHoogte, ARGB32, every pixel alpha 0 or 255
    int afgeknipt = 0;  // pixels of moving parts that fell outside the still outline (ideally 0)
};

// One frame, drawn at four times the size and scaled down.
Beeldresultaat tekenScene(const Scene& scene);

}  // namespace animgif
