// Dandelion flower and seed head, single seeds on the wind, and stamens for many flowers.
#include "Soorten.h"

#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace bloemen {

// Builds the dandelion in its stages: the flower from rings of narrow petals, a single seed with
// its parachute, and the seed head from points spread over a sphere. The stamens at the end are a
// helper that moves and flattens the painter itself, so callers pass a position in their current
// coordinates.
void tekenPaardenbloem(QPainter& p, QPointF midden, double straal, double platheid, double kantelHoek, Toeval& t) {
    p.save();
    p.translate(midden);
    p.rotate(kantelHoek);
    for (int ring = 0; ring < 6; ++ring) {
        Krans k;
        // From the outside in, the count drops from 30 to 15 and the length from 1.0 to 0.35 of
        // straal, so each ring leaves the tips of the previous one showing.
        k.aantal = 30 - ring * 3;
        k.lengte = straal * (1.0 - ring * 0.13);
        k.breedte = straal * 0.13;
        k.rond = 0.95;
        k.inkeping = straal * 0.025;
        k.draai = ring * 9.0;
        k.spreiding = 0.6;
        k.aderen = 0.3;
        k.glans = 0.25;
        const double f = ring / 5.0;
        k.kleur = {meng(QColor(225, 150, 0), QColor(215, 125, 0), f),
                   meng(QColor(255, 200, 10), QColor(250, 180, 0), f),
                   meng(QColor(255, 225, 60), QColor(255, 205, 40), f)};
        tekenKrans(p, QPointF(0, 0), k, platheid, 0, t);
    }
    p.restore();
}

void tekenPluisje(QPainter& p, QPointF plek, double maat, double hoek) {
    p.save();
    p.translate(plek);
    p.rotate(hoek);
    const double s = maat;
    p.setPen(QPen(QColor(255, 255, 255, 190), s * 0.015));
    p.drawLine(QPointF(0, 0), QPointF(0, s * 0.75));
    p.setPen(QPen(QColor(255, 255, 255, 150), s * 0.01));
    for (int i = 0; i < 13; ++i) {
        // Thirteen hairs fan from -75 to 75 degrees in steps of 12.5, with 0 straight up. Their
        // ends lie on an arc wider than it is high, opposite the stalk and seed.
        const double a = (-75 + 150.0 * i / 12) * Pi / 180.0;
        p.drawLine(QPointF(0, 0), QPointF(std::sin(a) * s * 0.35, -std::cos(a) * s * 0.22));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(130, 95, 60));
    p.drawEllipse(QPointF(0, s * 0.82), s * 0.03, s * 0.09);
    p.restore();
}

void tekenPluisbol(QPainter& p, QPointF midden, double straal, Toeval& t) {
    p.save();
    p.translate(midden);
    const int zaden = 190;
    const double gouden = Pi * (3.0 - std::sqrt(5.0));
    struct Zaad {
        double x, y, z;
    };
    std::vector<Zaad> bol;
    for (int i = 0; i < zaden; ++i) {
        // Equal steps in z with the golden angle between neighbours spread the seeds evenly over
        // the sphere. The half step keeps z within about 0.995 of zero, so the root never gets a
        // negative number.
        const double z = 1.0 - 2.0 * (i + 0.5) / zaden;
        const double r = std::sqrt(1.0 - z * z);
        const double a = i * gouden;
        bol.push_back({std::cos(a) * r, std::sin(a) * r, z});
    }
    // Ascending z puts the far seeds first, so near ones are painted over them.
    std::sort(bol.begin(), bol.end(), [](const Zaad& a, const Zaad& b) { return a.z < b.z; });
    for (const Zaad& z : bol) {
        const double voor = 0.5 + 0.5 * z.z;
        const QPointF richting(z.x, z.y);
        const QPointF eind = richting * straal * t.tussen(0.9, 1.0);
        // Opacity grows from about 90 at the back to 210 at the front, which gives depth; lines
        // get half of it.
        const int alfa = static_cast<int>(90 + 120 * voor);
        p.setPen(QPen(QColor(255, 255, 255, alfa / 2), straal * 0.006));
        p.drawLine(richting * straal * 0.08, eind);
        p.setPen(QPen(QColor(255, 255, 255, alfa / 2), straal * 0.004));
        const double rr = straal * 0.19;
        for (int k = 0; k < 9; ++k) {
            const double a = t.tussen(0, 2 * Pi);
            const double lengte = t.tussen(0.5, 1.0);
            p.drawLine(eind, eind + QPointF(std::cos(a), std::sin(a)) * rr * lengte);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, alfa));
        p.drawEllipse(eind, straal * 0.012, straal * 0.012);
    }
    QRadialGradient hart(QPointF(0, 0), straal * 0.12);
    hart.setColorAt(0.0, QColor(200, 170, 120));
    hart.setColorAt(1.0, QColor(140, 110, 70, 0));
    // Relies on NoPen left by the last seed.
    p.setBrush(hart);
    p.drawEllipse(QPointF(0, 0), straal * 0.12, straal * 0.12);
    p.restore();
}

void tekenMeeldraden(QPainter& p, QPointF midden, int aantal, double straal, QColor draad, QColor knop, Toeval& t,
                     double platheid) {
    p.save();
    p.translate(midden);
    // The scale also flattens the anthers and line widths, not just the positions.
    p.scale(1.0, platheid);
    for (int i = 0; i < aantal; ++i) {
        const double a = t.tussen(0, 2 * Pi);
        const QPointF eind = QPointF(std::cos(a), std::sin(a)) * straal * t.tussen(0.55, 1.0);
        p.setPen(QPen(draad, straal * 0.025, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 0), eind);
        p.setPen(Qt::NoPen);
        p.setBrush(knop);
        p.drawEllipse(eind, straal * 0.065, straal * 0.065);
    }
    p.restore();
}

}  // namespace bloemen
