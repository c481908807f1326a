// Backgrounds: sky, clouds, hills, grass, wheat and soft blurred shapes.
#pragma once

#include "Kwast.h"

#include <vector>

namespace bloemen {

void lucht(QPainter& p, QColor boven, QColor onder, double tot = Hoogte);
void wolken(QPainter& p, Toeval& t, int aantal, QRectF gebied, double maat);
void zon(QPainter& p, QPointF plek, double straal, QColor kleur);
// A band of land whose wavy top lies around `hoogte`; vervaging > 0 softens it like distance.
void heuvel(QPainter& p, Toeval& t, double hoogte, double golving, int bulten, QColor boven, QColor onder,
            double vervaging = 0);
void gras(QPainter& p, Toeval& t, QRectF gebied, int aantal, double lengte, QColor donker, QColor licht);
// Soft round shapes out of focus: light dots (bokeh) or big painted patches.
void bokeh(QPainter& p, Toeval& t, int aantal, QRectF gebied, double rMin, double rMax,
           const std::vector<QColor>& kleuren, double vervaging, bool ringen = false);
// Slanting rays of light from a point above the picture.
void lichtstralen(QPainter& p, Toeval& t, QPointF bron, int aantal, double hoekMidden, double spreiding, QColor kleur);

// An ear of wheat on its straw: straw from voet, ear ending at top.
void tekenAar(QPainter& p, QPointF voet, QPointF top, double maat);

}  // namespace bloemen
