/*
 * Paints bees, butterflies, a ladybird and a dragonfly as layered QPainter shapes, with lengths
 * given as fractions of one size. The four public functions save the painter, move the origin to
 * the given place, turn by the angle, draw around the origin and restore. Bees are handed to one
 * painter per kind; butterflies get the outlines of a single side, which are coloured twice with a
 * mirroring scale. The painter is the shared state: several helpers leave their own pen and brush
 * behind, so the code after them sets both again. Later shapes cover earlier ones, which makes the
 * drawing order part of the design.
 */
#include "Insecten.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <vector>

namespace bloemen {

namespace {

// Short hairs all round a body part, pointing outwards: what makes a bumblebee look furry.
void vacht(QPainter& p, const QPainterPath& vorm, QPointF midden, double lengte, double dikte, QColor kleur,
           int aantal) {
    // This pen stays set when the function returns, so callers that fill shapes afterwards must
    // switch it off.
    p.setPen(QPen(kleur, dikte, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < aantal; ++i) {
        // The half step puts each hair in the middle of its share of the outline: with 40 hairs
        // the first sits at 0.0125 of its length and the last at 0.9875, so none doubles up where
        // a closed outline meets itself.
        const QPointF rand = vorm.pointAtPercent((i + 0.5) / aantal);
        QPointF uit = rand - midden;
        const double l = std::hypot(uit.x(), uit.y());
        // A rim point that coincides with the centre has no outward direction; skipping it avoids
        // dividing by zero.
        if (l < 1e-6) continue;
        uit /= l;
        // The outer length cycles through 0.6, 0.85 and 1.1 times lengte, which gives an uneven
        // fringe that is the same at every call.
        const double wissel = (i % 3) * 0.25 + 0.6;
        // The hair starts 0.4 of its length inside the rim, so no gap shows between it and the
        // body.
        p.drawLine(rand - uit * lengte * 0.4, rand + uit * lengte * wissel);
    }
}

// Seen from above with the head towards negative y. The wings go first, the striped body covers
// their roots, and the head and feelers come last.
void honingbij(QPainter& p, double maat) {
    const double s = maat;
    p.setPen(Qt::NoPen);
    // Wings behind the body, glassy and light.
    for (int zijde = -1; zijde <= 1; zijde += 2) {
        p.save();
        p.rotate(zijde * -28);
        QLinearGradient vleugel(0, 0, 0, -s * 0.9);
        vleugel.setColorAt(0.0, QColor(230, 240, 255, 200));
        vleugel.setColorAt(1.0, QColor(255, 255, 255, 120));
        p.setBrush(vleugel);
        p.setPen(QPen(QColor(90, 100, 120, 120), s * 0.02));
        p.drawEllipse(QRectF(-s * 0.16 + zijde * s * 0.1, -s * 0.95, s * 0.34, s * 0.75));
        p.restore();
    }
    p.setPen(Qt::NoPen);
    // Body with stripes (clipped), head and eyes.
    QPainterPath lijf;
    lijf.addEllipse(QRectF(-s * 0.3, -s * 0.1, s * 0.6, s * 0.85));
    QRadialGradient geel(QPointF(-s * 0.1, s * 0.15), s * 0.6);
    geel.setColorAt(0.0, QColor(255, 225, 90));
    geel.setColorAt(1.0, QColor(220, 150, 20));
    p.setBrush(geel);
    p.drawPath(lijf);
    p.save();
    // Intersecting narrows a clip that is already active instead of replacing it. The restore
    // further down removes it again, which the head needs because it sticks out above the body.
    p.setClipPath(lijf, Qt::IntersectClip);
    p.setBrush(QColor(40, 28, 20));
    // The stripes start at 0.12, 0.34 and 0.56 of s and are 0.8 wide against a body of 0.6; the
    // clip trims them to its curve.
    for (int i = 0; i < 3; ++i) p.drawRect(QRectF(-s * 0.4, s * (0.12 + 0.22 * i), s * 0.8, s * 0.1));
    // The shine is painted after the stripes and inside the same clip, so it lightens both
    // colours. Its outer stop has alpha 0, so the rest of the rectangle adds nothing.
    QRadialGradient glans(QPointF(-s * 0.12, s * 0.1), s * 0.35);
    glans.setColorAt(0.0, QColor(255, 255, 255, 110));
    glans.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(glans);
    p.drawRect(QRectF(-s * 0.4, -s * 0.2, s * 0.8, s));
    p.restore();
    p.setBrush(QColor(50, 35, 25));
    p.drawEllipse(QPointF(0, -s * 0.17), s * 0.2, s * 0.17);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(-s * 0.08, -s * 0.22), s * 0.04, s * 0.03);
    // Without this the open feeler curves would be filled as well, because drawPath uses the brush
    // on open paths too.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 30, 20), s * 0.03, Qt::SolidLine, Qt::RoundCap));
    QPainterPath voelsprieten;
    voelsprieten.moveTo(-s * 0.05, -s * 0.3);
    voelsprieten.quadTo(-s * 0.1, -s * 0.45, -s * 0.2, -s * 0.5);
    voelsprieten.moveTo(s * 0.05, -s * 0.3);
    voelsprieten.quadTo(s * 0.1, -s * 0.45, s * 0.2, -s * 0.5);
    p.drawPath(voelsprieten);
}

// Seen from above like the honey bee, but built from three separate outlines. They are kept as
// paths because the bands clip to them and the fur is planted along them.
void hommel(QPainter& p, double maat) {
    const double s = maat;
    const QColor zwart(30, 26, 24), geel(250, 200, 55), wit(250, 248, 235);
    QPainterPath borst, achterlijf, kop;
    borst.addEllipse(QPointF(0, -s * 0.1), s * 0.27, s * 0.26);
    achterlijf.addEllipse(QPointF(0, s * 0.32), s * 0.33, s * 0.38);
    kop.addEllipse(QPointF(0, -s * 0.42), s * 0.15, s * 0.13);
    // Legs peeping out at the sides.
    p.setPen(QPen(zwart, s * 0.035, Qt::SolidLine, Qt::RoundCap));
    // The legs are drawn before the body, which hides their inner ends. They reach further out and
    // back one by one: the last runs from (0.2, 0.14) to (0.46, 0.34) on the right side, in units
    // of s.
    for (int zijde = -1; zijde <= 1; zijde += 2)
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(zijde * s * 0.2, -s * 0.1 + i * s * 0.12),
                       QPointF(zijde * s * (0.38 + 0.04 * i), -s * 0.02 + i * s * 0.18));
    p.setPen(Qt::NoPen);
    p.setBrush(zwart);
    p.drawPath(achterlijf);
    p.drawPath(borst);
    p.drawPath(kop);
    // Bands: a yellow collar, a yellow band at the front of the abdomen, a white tail.
    p.save();
    // Each band is a plain rectangle cut to one body part. The save and restore pairs keep the
    // thorax clip from limiting the bands of the abdomen.
    p.setClipPath(borst);
    p.fillRect(QRectF(-s * 0.4, -s * 0.4, s * 0.8, s * 0.2), geel);
    p.restore();
    p.save();
    p.setClipPath(achterlijf);
    p.fillRect(QRectF(-s * 0.4, -s * 0.06, s * 0.8, s * 0.2), geel);
    p.fillRect(QRectF(-s * 0.4, s * 0.46, s * 0.8, s * 0.3), wit);
    p.restore();
    // Fur all round, in the colour of the band it grows on.
    auto band = [&](double y) {
        // The limits follow the rectangles filled above, so a band that moves needs its limit
        // moved too. Only the height counts: a hair at 0.3s is black, one at 0.1s yellow and one
        // at 0.5s white.
        return y < -s * 0.22 ? geel : y < s * 0.14 && y > -s * 0.06 ? geel : y > s * 0.46 ? wit : zwart;
    };
    // This does the same work as vacht but picks a pen for each hair, since the colour depends on
    // where the hair stands. The thorax comes second, so its fur lies over the abdomen.
    for (const QPainterPath* deel : {&achterlijf, &borst}) {
        const int n = 70;
        for (int i = 0; i < n; ++i) {
            const QPointF rand = deel->pointAtPercent((i + 0.5) / n);
            const QPointF m = deel->boundingRect().center();
            QPointF uit = rand - m;
            uit /= std::hypot(uit.x(), uit.y());
            p.setPen(QPen(band(rand.y()), s * 0.028, Qt::SolidLine, Qt::RoundCap));
            // The outer length takes the values 0.03, 0.05 and 0.07 of s in turn, and 0.03 more
            // lies inside the rim.
            p.drawLine(rand - uit * s * 0.03, rand + uit * s * (0.03 + 0.02 * (i % 3)));
        }
    }
    vacht(p, kop, QPointF(0, -s * 0.42), s * 0.04, s * 0.02, zwart, 30);
    QRadialGradient glans(QPointF(-s * 0.1, s * 0.15), s * 0.3);
    glans.setColorAt(0.0, QColor(255, 255, 255, 70));
    glans.setColorAt(1.0, QColor(255, 255, 255, 0));
    // vacht has left its hair pen set, which would otherwise draw a line round the shine.
    p.setPen(Qt::NoPen);
    p.setBrush(glans);
    p.drawPath(achterlijf);
    // Small smoky wings lying back over the body.
    for (int zijde = -1; zijde <= 1; zijde += 2) {
        p.save();
        // The origin moves to the wing root first, so the turn happens round that root. Positive
        // angles run clockwise here: the wing rooted at x = 0.08s ends near x = -0.155s, and the
        // two cross over the back.
        p.translate(zijde * s * 0.08, -s * 0.08);
        p.rotate(zijde * 28);
        p.setBrush(QColor(215, 220, 235, 120));
        p.setPen(QPen(QColor(70, 70, 80, 130), s * 0.012));
        p.drawEllipse(QRectF(-s * 0.09, 0, s * 0.18, s * 0.5));
        p.restore();
    }
    p.setPen(QPen(zwart, s * 0.03, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath sprieten;
    sprieten.moveTo(-s * 0.05, -s * 0.52);
    sprieten.quadTo(-s * 0.1, -s * 0.64, -s * 0.18, -s * 0.66);
    sprieten.moveTo(s * 0.05, -s * 0.52);
    sprieten.quadTo(s * 0.1, -s * 0.64, s * 0.18, -s * 0.66);
    p.drawPath(sprieten);
}

// Head to the left (before turning).
void bijVanOpzij(QPainter& p, double maat) {
    // Layers run from legs and pollen through abdomen, thorax and head to the wings. The long axis
    // is horizontal here, with the tail towards positive x, unlike the views from above.
    const double s = maat;
    const QColor donker(55, 38, 22);
    // Legs hanging down, the hind one carrying a ball of pollen.
    p.setPen(QPen(donker, s * 0.03, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The legs are open bent lines; a brush would fill the corner at each knee.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        QPainterPath poot;
        const double x = -s * 0.2 + i * s * 0.11;
        poot.moveTo(x, s * 0.1);
        // The factors of i spread the legs: the front foot lands straight below its hip at x =
        // -0.2s, while the hind leg goes from 0.02s through 0.14s to 0.22s.
        poot.lineTo(x + s * (0.02 + 0.05 * i), s * 0.3);
        poot.lineTo(x + s * (0.0 + 0.1 * i), s * 0.45);
        p.drawPath(poot);
    }
    QRadialGradient stuifmeel(QPointF(s * 0.09, s * 0.33), s * 0.09);
    stuifmeel.setColorAt(0.0, QColor(255, 205, 80));
    stuifmeel.setColorAt(1.0, QColor(225, 140, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(stuifmeel);
    p.drawEllipse(QPointF(s * 0.08, s * 0.34), s * 0.07, s * 0.09);
    // Abdomen with bands and a pointed end.
    QPainterPath achterlijf;
    // Two curves meet at (0.8, 0.06) with different directions, and that makes the pointed tail.
    // The straight closing edge at x = 0.02s is mostly covered by the thorax, which is painted
    // later.
    achterlijf.moveTo(s * 0.02, -s * 0.14);
    achterlijf.cubicTo(s * 0.35, -s * 0.3, s * 0.72, -s * 0.12, s * 0.8, s * 0.06);
    achterlijf.cubicTo(s * 0.7, s * 0.22, s * 0.3, s * 0.3, s * 0.02, s * 0.16);
    achterlijf.closeSubpath();
    QLinearGradient goud(0, -s * 0.25, 0, s * 0.28);
    goud.setColorAt(0.0, QColor(250, 200, 80));
    goud.setColorAt(0.6, QColor(225, 150, 40));
    goud.setColorAt(1.0, QColor(160, 95, 25));
    p.setBrush(goud);
    p.drawPath(achterlijf);
    p.save();
    p.setClipPath(achterlijf);
    p.setBrush(QColor(60, 40, 22));
    // Both long sides of a band bow 0.02s towards the tail halfway, so its width stays 0.07s while
    // it suggests a round body. The bands begin at 0.2, 0.35, 0.5 and 0.65 of s and run past the
    // outline, where the clip cuts them.
    for (int i = 0; i < 4; ++i) {
        QPainterPath band;
        const double x = s * (0.2 + 0.15 * i);
        band.moveTo(x, -s * 0.4);
        band.quadTo(x + s * 0.04, 0, x, s * 0.4);
        band.lineTo(x + s * 0.07, s * 0.4);
        band.quadTo(x + s * 0.11, 0, x + s * 0.07, -s * 0.4);
        p.drawPath(band);
    }
    QRadialGradient glans(QPointF(s * 0.35, -s * 0.12), s * 0.25);
    glans.setColorAt(0.0, QColor(255, 255, 255, 110));
    glans.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(glans);
    p.drawRect(achterlijf.boundingRect());
    p.restore();
    // Furry thorax and the head with its big eye.
    QPainterPath borst;
    borst.addEllipse(QPointF(-s * 0.1, -s * 0.02), s * 0.19, s * 0.18);
    QRadialGradient bruin(QPointF(-s * 0.14, -s * 0.1), s * 0.22);
    bruin.setColorAt(0.0, QColor(200, 150, 80));
    bruin.setColorAt(1.0, QColor(120, 80, 35));
    p.setBrush(bruin);
    p.drawPath(borst);
    vacht(p, borst, QPointF(-s * 0.1, -s * 0.02), s * 0.04, s * 0.018, QColor(170, 120, 60), 40);
    // The fur pen from vacht must go before the head and eye are filled, or they would get a brown
    // outline.
    p.setPen(Qt::NoPen);
    p.setBrush(donker);
    p.drawEllipse(QPointF(-s * 0.34, s * 0.0), s * 0.12, s * 0.14);
    p.setBrush(QColor(25, 20, 18));
    p.drawEllipse(QPointF(-s * 0.32, -s * 0.03), s * 0.06, s * 0.09);
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawEllipse(QPointF(-s * 0.335, -s * 0.07), s * 0.018, s * 0.025);
    p.setPen(QPen(donker, s * 0.025, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath spriet;
    spriet.moveTo(-s * 0.4, -s * 0.1);
    spriet.quadTo(-s * 0.48, -s * 0.28, -s * 0.6, -s * 0.3);
    p.drawPath(spriet);
    // Wings raised in a blur above the back.
    for (int i = 0; i < 2; ++i) {
        p.save();
        // This is the hinge on the back round which both wings turn, at -60 and -35 degrees.
        // Negative angles lean an upright shape to the left, towards the head.
        p.translate(-s * 0.08, -s * 0.14);
        p.rotate(-60 + i * 25);
        QLinearGradient vleugel(0, 0, 0, -s * 0.6);
        vleugel.setColorAt(0.0, QColor(225, 235, 250, 180));
        vleugel.setColorAt(1.0, QColor(255, 255, 255, 90));
        p.setBrush(vleugel);
        p.setPen(QPen(QColor(90, 100, 120, 120), s * 0.012));
        // The height equals the distance above the hinge, so the wing root stays on the hinge when
        // the length changes. The second wing is 0.5s long against 0.62s for the first.
        p.drawEllipse(QRectF(-s * 0.1, -s * (0.62 - 0.12 * i), s * 0.2, s * (0.62 - 0.12 * i)));
        p.restore();
    }
}

// Seen from above, head towards negative y. The wings lie underneath, then come the abdomen, the
// thorax over its front end, and the head with the eyes on top.
void zweefvlieg(QPainter& p, double maat) {
    const double s = maat;
    // Clear wings spread flat to the sides, with a few veins.
    for (int zijde = -1; zijde <= 1; zijde += 2) {
        p.save();
        p.translate(zijde * s * 0.08, -s * 0.12);
        // The outline is drawn pointing up and turned 105 degrees, a little past level. On the
        // right the tip at 0.74s ends near (0.8, 0.07) in units of s, so the wings sweep slightly
        // backwards.
        p.rotate(zijde * 105);
        QLinearGradient g(0, 0, 0, -s * 0.75);
        g.setColorAt(0.0, QColor(220, 230, 245, 170));
        g.setColorAt(1.0, QColor(245, 250, 255, 90));
        p.setBrush(g);
        p.setPen(QPen(QColor(80, 80, 90, 140), s * 0.012));
        QPainterPath vleugel;
        vleugel.moveTo(0, 0);
        vleugel.cubicTo(-s * 0.16, -s * 0.2, -s * 0.14, -s * 0.66, 0, -s * 0.74);
        vleugel.cubicTo(s * 0.12, -s * 0.66, s * 0.1, -s * 0.2, 0, 0);
        p.drawPath(vleugel);
        // The veins use a thinner, fainter pen than the outline and stop short of the tip at
        // 0.74s.
        p.setPen(QPen(QColor(80, 80, 90, 110), s * 0.008));
        p.drawLine(QPointF(0, -s * 0.05), QPointF(-s * 0.03, -s * 0.6));
        p.drawLine(QPointF(0, -s * 0.15), QPointF(s * 0.05, -s * 0.55));
        p.restore();
    }
    p.setPen(Qt::NoPen);
    QPainterPath achterlijf;
    achterlijf.addEllipse(QPointF(0, s * 0.3), s * 0.18, s * 0.38);
    p.setBrush(QColor(250, 200, 40));
    p.drawPath(achterlijf);
    p.save();
    p.setClipPath(achterlijf);
    p.setBrush(QColor(30, 25, 20));
    // Each step is 0.17s: a cross band 0.08s high, and a narrow bar over the whole step. The bars
    // therefore join into one unbroken line down the middle, from 0 to 0.68s.
    for (int i = 0; i < 4; ++i) {
        const double y = s * (0.0 + 0.17 * i);
        p.drawRect(QRectF(-s * 0.3, y, s * 0.6, s * 0.08));
        p.drawRect(QRectF(-s * 0.025, y, s * 0.05, s * 0.17));
    }
    // The abdomen ends at 0.68s, so within the clip this darkens just its last 0.08s.
    p.fillRect(QRectF(-s * 0.3, s * 0.6, s * 0.6, s * 0.2), QColor(30, 25, 20));
    QRadialGradient glans(QPointF(-s * 0.06, s * 0.15), s * 0.2);
    glans.setColorAt(0.0, QColor(255, 255, 255, 120));
    glans.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(glans);
    p.drawRect(achterlijf.boundingRect());
    p.restore();
    QRadialGradient borst(QPointF(-s * 0.05, -s * 0.2), s * 0.2);
    borst.setColorAt(0.0, QColor(140, 120, 60));
    borst.setColorAt(1.0, QColor(55, 45, 25));
    p.setBrush(borst);
    p.drawEllipse(QPointF(0, -s * 0.14), s * 0.15, s * 0.16);
    // A broad head that is nearly all eye.
    p.setBrush(QColor(60, 40, 30));
    p.drawEllipse(QPointF(0, -s * 0.36), s * 0.17, s * 0.11);
    // The eyes have a half-width of 0.085s round centres at 0.09s, which leaves a strip of 0.01s
    // of the head between them.
    for (int zijde = -1; zijde <= 1; zijde += 2) {
        QRadialGradient oog(QPointF(zijde * s * 0.07, -s * 0.4), s * 0.1);
        oog.setColorAt(0.0, QColor(210, 110, 70));
        oog.setColorAt(1.0, QColor(120, 40, 25));
        p.setBrush(oog);
        p.drawEllipse(QPointF(zijde * s * 0.09, -s * 0.37), s * 0.085, s * 0.1);
    }
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QPointF(-s * 0.11, -s * 0.41), s * 0.025, s * 0.02);
}

// The wings of one side, to the right of the body, head up.
struct Vleugels {
    // Both outlines are already multiplied by the size and begin at the hinge near the origin.
    // Scaling x alone can therefore mirror or narrow them without tearing them off the body.
    QPainterPath voor, achter;
};

// Takes the outline in units of the wing size, walking round from the hinge, and scales it before
// vloeiend turns the points into a path. With s = 50 the point (0.97, -0.62) becomes (48.5, -31).
QPainterPath vleugel(std::initializer_list<QPointF> punten, double s) {
    std::vector<QPointF> p;
    for (const QPointF& q : punten) p.push_back(q * s);
    return vloeiend(p, true);
}

// Returns the front wing first and the hind wing second, in the order of the fields in Vleugels.
// Negative y is towards the head, so front wings rise and hind wings hang down.
Vleugels vleugelsVan(Vlindersoort soort, double s) {
    switch (soort) {
    // Vos leaves the switch and gets the outlines at the end of the function. A new kind without a
    // case would land there too, and would also be coloured like Vos in kleurVleugels.
    case Vlindersoort::Vos:
        break;
    case Vlindersoort::Dagpauwoog:
        return {
            vleugel({{0, -0.05},
                     {0.3, -0.58},
                     {0.7, -0.78},
                     {0.97, -0.62},
                     {0.92, -0.35},
                     {0.78, -0.12},
                     {0.4, 0.0},
                     {0.12, 0.02}},
                    s),
            vleugel({{0, 0.02}, {0.45, -0.02}, {0.78, 0.15}, {0.72, 0.42}, {0.5, 0.6}, {0.22, 0.55}, {0.06, 0.3}}, s)};
    // The two kinds share one shape; only their colouring in kleurVleugels differs.
    case Vlindersoort::Koolwitje:
    case Vlindersoort::Oranjetipje:
        return {
            vleugel({{0, -0.05}, {0.32, -0.6}, {0.72, -0.76}, {0.92, -0.58}, {0.88, -0.28}, {0.6, -0.04}, {0.15, 0.02}},
                    s),
            vleugel({{0, 0.02}, {0.42, -0.02}, {0.7, 0.18}, {0.66, 0.45}, {0.4, 0.6}, {0.14, 0.5}, {0.04, 0.25}}, s)};
    case Vlindersoort::Citroenvlinder:
        return {vleugel({{0, -0.05},
                         {0.28, -0.55},
                         {0.62, -0.8},
                         {0.86, -0.9},
                         {0.9, -0.86},
                         {0.86, -0.6},
                         {0.9, -0.35},
                         {0.6, -0.05},
                         {0.15, 0.02}},
                        s),
                vleugel({{0, 0.02},
                         {0.4, -0.02},
                         {0.68, 0.12},
                         {0.82, 0.28},
                         {0.8, 0.33},
                         {0.62, 0.45},
                         {0.35, 0.6},
                         {0.08, 0.38}},
                        s)};
    case Vlindersoort::Blauwtje:
        return {vleugel({{0, -0.05}, {0.3, -0.55}, {0.68, -0.7}, {0.86, -0.48}, {0.72, -0.12}, {0.15, 0.02}}, s),
                vleugel({{0, 0.02}, {0.45, 0.0}, {0.66, 0.22}, {0.55, 0.48}, {0.25, 0.55}, {0.06, 0.3}}, s)};
    // The points near y = 0.9 pull the hind wing out into a narrow tail, well below the 0.55 of
    // the wing around it.
    case Vlindersoort::Page:
        return {
            vleugel({{0, -0.05}, {0.3, -0.7}, {0.75, -0.92}, {0.98, -0.88}, {0.85, -0.45}, {0.62, -0.1}, {0.15, 0.02}},
                    s),
            vleugel({{0, 0.02},
                     {0.5, -0.05},
                     {0.78, 0.12},
                     {0.72, 0.4},
                     {0.56, 0.55},
                     {0.52, 0.88},
                     {0.47, 0.92},
                     {0.42, 0.6},
                     {0.2, 0.55},
                     {0.06, 0.35}},
                    s)};
    case Vlindersoort::Atalanta:
        return {
            vleugel({{0, -0.05},
                     {0.3, -0.62},
                     {0.72, -0.82},
                     {0.98, -0.62},
                     {0.86, -0.4},
                     {0.82, -0.18},
                     {0.45, -0.02},
                     {0.12, 0.02}},
                    s),
            vleugel({{0, 0.02}, {0.45, -0.02}, {0.75, 0.18}, {0.7, 0.42}, {0.45, 0.6}, {0.18, 0.52}, {0.05, 0.3}}, s)};
    }
    return {vleugel({{0, -0.05}, {0.35, -0.55}, {0.85, -0.72}, {0.95, -0.5}, {0.7, -0.12}, {0.2, 0.02}}, s),
            vleugel({{0, 0.02}, {0.45, 0.0}, {0.72, 0.28}, {0.5, 0.62}, {0.15, 0.5}}, s)};
}

// Leaves the painter without a pen and with this colour as brush, so code that draws lines
// afterwards has to set its pen again. A clip set by the caller cuts the spot off at the wing
// edge.
void vlek(QPainter& p, QPointF plek, double rx, double ry, QColor kleur) {
    p.setPen(Qt::NoPen);
    p.setBrush(kleur);
    p.drawEllipse(plek, rx, ry);
}

// A dark band along the outer rim of a wing.
void rand(QPainter& p, const QPainterPath& vorm, double breedte, QColor kleur) {
    p.save();
    // A pen is centred on its path, and the clip removes the outer half. The visible band is thus
    // half of breedte: 0.12s shows as 0.06s.
    p.setClipPath(vorm, Qt::IntersectClip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kleur, breedte, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(vorm);
    p.restore();
}

// Lays the base colour that the markings go on. The gradient starts almost at the hinge, and
// midden is reached at 0.45 of the radius, about 0.43s out; the fill has no outline of its own.
void grond(QPainter& p, const QPainterPath& vorm, double s, QColor wortel, QColor midden, QColor buiten) {
    QRadialGradient g(QPointF(s * 0.05, 0), s * 0.95);
    g.setColorAt(0.0, wortel);
    g.setColorAt(0.45, midden);
    g.setColorAt(1.0, buiten);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(vorm);
}

// Colours the wings of one side in right-hand coordinates; the caller mirrors them for the other
// side. The hind wing goes first so that the front wing overlaps it. The loops hold the addresses
// of the two outlines, so comparing w with &voor tells which wing is being painted.
void kleurVleugels(QPainter& p, const Vleugels& v, Vlindersoort soort, double s) {
    const QPainterPath& voor = v.voor;
    const QPainterPath& achter = v.achter;
    switch (soort) {
    // Leaves the switch for the orange colouring below it, while the other cases paint and return.
    case Vlindersoort::Vos:
        break;
    case Vlindersoort::Dagpauwoog: {
        const QColor zwart(40, 30, 32);
        for (const QPainterPath* w : {&achter, &voor}) {
            grond(p, *w, s, QColor(110, 35, 28), QColor(195, 55, 35), QColor(215, 80, 45));
            rand(p, *w, s * 0.12, QColor(80, 50, 42));
            p.save();
            // The markings are larger than the space they have in places; the clip keeps them
            // inside this wing.
            p.setClipPath(*w, Qt::IntersectClip);
            if (w == &voor) {
                for (int i = 0; i < 3; ++i)
                    vlek(p, QPointF(s * (0.42 + 0.12 * i), -s * (0.62 + 0.04 * i)), s * 0.05, s * 0.035, zwart);
                // The eye spot is stacked: a pale patch, a smaller dark one, then blue dots.
                // Another order would hide the inner parts.
                vlek(p, QPointF(s * 0.72, -s * 0.56), s * 0.17, s * 0.14, QColor(235, 215, 165));
                vlek(p, QPointF(s * 0.73, -s * 0.55), s * 0.1, s * 0.09, zwart);
                for (int i = 0; i < 3; ++i)
                    vlek(p, QPointF(s * (0.68 + 0.04 * i), -s * (0.6 - 0.04 * i)), s * 0.025, s * 0.025,
                         QColor(120, 150, 225));
                vlek(p, QPointF(s * 0.6, -s * 0.47), s * 0.04, s * 0.03, QColor(235, 190, 170));
            } else {
                vlek(p, QPointF(s * 0.46, s * 0.3), s * 0.19, s * 0.17, QColor(165, 150, 140));
                vlek(p, QPointF(s * 0.47, s * 0.3), s * 0.14, s * 0.12, zwart);
                for (int i = 0; i < 4; ++i)
                    vlek(p, QPointF(s * (0.4 + 0.04 * i), s * (0.26 + 0.03 * (i % 2))), s * 0.028, s * 0.028,
                         QColor(105, 140, 220));
            }
            p.restore();
            // The outline waits until the clip is gone, since inside it only the inner half of the
            // line would show. The brush must be cleared because the last spot left one set, and
            // drawPath would fill the wing over its markings.
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(60, 35, 30), s * 0.02));
            p.drawPath(*w);
        }
        return;
    }
    case Vlindersoort::Koolwitje:
    case Vlindersoort::Oranjetipje: {
        // The flag chooses the markings on the shared white ground. On the hind wing of the
        // orange-tipped kind, (i * 5) % 7 yields 0, 5, 3, 1, 6, 4, 2, so the seven patches each
        // get a different height in a scattered order.
        const bool oranje = soort == Vlindersoort::Oranjetipje;
        for (const QPainterPath* w : {&achter, &voor}) {
            grond(p, *w, s, QColor(205, 205, 198), QColor(248, 248, 240), QColor(252, 252, 246));
            p.save();
            p.setClipPath(*w, Qt::IntersectClip);
            if (w == &voor) {
                if (oranje) {
                    // This ellipse is far bigger than the wing tip. The clip shapes it, so the
                    // orange begins at x = 0.44s and follows the rim.
                    vlek(p, QPointF(s * 0.8, -s * 0.56), s * 0.36, s * 0.3, QColor(245, 130, 35));
                    vlek(p, QPointF(s * 0.94, -s * 0.66), s * 0.1, s * 0.12, QColor(80, 70, 65));
                    vlek(p, QPointF(s * 0.45, -s * 0.38), s * 0.035, s * 0.035, QColor(40, 40, 45));
                } else {
                    vlek(p, QPointF(s * 0.92, -s * 0.7), s * 0.3, s * 0.2, QColor(55, 55, 60));
                    vlek(p, QPointF(s * 0.55, -s * 0.36), s * 0.055, s * 0.055, QColor(45, 45, 50));
                    vlek(p, QPointF(s * 0.48, -s * 0.18), s * 0.05, s * 0.05, QColor(45, 45, 50));
                }
            } else if (oranje) {
                // The mottled green of the underside shows through.
                for (int i = 0; i < 7; ++i)
                    vlek(p, QPointF(s * (0.2 + 0.07 * i), s * (0.2 + 0.04 * ((i * 5) % 7))), s * 0.06, s * 0.045,
                         QColor(150, 175, 120, 110));
            } else {
                vlek(p, QPointF(s * 0.38, s * 0.02), s * 0.08, s * 0.05, QColor(90, 90, 95, 160));
            }
            p.restore();
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(150, 150, 150), s * 0.015));
            p.drawPath(*w);
        }
        return;
    }
    case Vlindersoort::Citroenvlinder: {
        for (const QPainterPath* w : {&achter, &voor}) {
            grond(p, *w, s, QColor(225, 205, 50), QColor(252, 236, 80), QColor(255, 246, 130));
            p.save();
            p.setClipPath(*w, Qt::IntersectClip);
            p.setPen(QPen(QColor(215, 190, 55, 150), s * 0.012));
            for (int i = 0; i < 5; ++i) {
                const double a = (w == &voor ? -70 + 12 * i : 40 + 18 * i) * 3.14159265 / 180;
                p.drawLine(QPointF(0, 0), QPointF(std::sin(a) * s, -std::cos(a) * s));
            }
            vlek(p, w == &voor ? QPointF(s * 0.45, -s * 0.36) : QPointF(s * 0.4, s * 0.22), s * 0.045, s * 0.045,
                 QColor(240, 130, 30));
            p.restore();
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(195, 165, 40), s * 0.015));
            p.drawPath(*w);
        }
        return;
    }
    case Vlindersoort::Blauwtje: {
        for (const QPainterPath* w : {&achter, &voor}) {
            // The white line comes before the ground colour, which covers its inner half and
            // leaves a fringe of 0.035s outside the wing. The dark rim then takes 0.025s just
            // inside the edge.
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(255, 255, 255), s * 0.07));
            p.drawPath(*w);
            grond(p, *w, s, QColor(70, 85, 180), QColor(120, 145, 245), QColor(165, 185, 255));
            rand(p, *w, s * 0.05, QColor(45, 45, 75));
        }
        return;
    }
    case Vlindersoort::Page: {
        const QColor zwart(30, 28, 30);
        for (const QPainterPath* w : {&achter, &voor}) {
            grond(p, *w, s, QColor(235, 205, 90), QColor(250, 228, 120), QColor(252, 236, 150));
            p.save();
            p.setClipPath(*w, Qt::IntersectClip);
            p.setPen(QPen(zwart, s * 0.018));
            for (int i = 0; i < 6; ++i) {
                const double a = (w == &voor ? -75 + 14 * i : 60 + 16 * i) * 3.14159265 / 180;
                p.drawLine(QPointF(0, 0), QPointF(std::sin(a) * s, -std::cos(a) * s));
            }
            vlek(p, QPointF(s * 0.05, w == &voor ? -s * 0.1 : s * 0.1), s * 0.14, s * 0.13, zwart);
            if (w == &voor) {
                // The root patch has just switched the pen off, so the bars need a new one. Flat
                // caps end them squarely at their end points.
                p.setPen(QPen(zwart, s * 0.05, Qt::SolidLine, Qt::FlatCap));
                for (int i = 0; i < 3; ++i) {
                    const QPointF op(s * (0.22 + 0.17 * i), -s * (0.52 + 0.12 * i));
                    p.drawLine(op, op + QPointF(s * 0.1, s * 0.22));
                }
            }
            // The rim is painted over the bars and the ground, and before the spots that have to
            // stand out on it. Half of each width shows: 0.075s in front and 0.1s behind.
            rand(p, *w, s * (w == &voor ? 0.15 : 0.2), zwart);
            p.setPen(Qt::NoPen);
            const int n = 6;
            for (int i = 0; i < n; ++i) {
                // The fractions run along the outline from 0.25 to 0.625 in steps of 0.075; 0.7 is
                // not reached because i stops at 5.
                const QPointF op = w->pointAtPercent(0.25 + 0.45 * i / n);
                // Moves the spot 12 percent of the way to a point within the wing, off the very
                // edge. A rim point at (0.8, -0.8) on the front wing shifts by (-0.06, 0.06) to
                // (0.74, -0.74), in units of s.
                const QPointF naarBinnen = (QPointF(s * 0.3, w == &voor ? -s * 0.3 : s * 0.25) - op) * 0.12;
                vlek(p, op + naarBinnen, s * 0.035, s * 0.03,
                     w == &voor ? QColor(250, 228, 120) : QColor(110, 140, 220));
            }
            if (w == &achter) {
                vlek(p, QPointF(s * 0.12, s * 0.47), s * 0.06, s * 0.06, QColor(220, 70, 40));
                vlek(p, QPointF(s * 0.12, s * 0.47), s * 0.03, s * 0.03, zwart);
            }
            p.restore();
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(zwart, s * 0.015));
            p.drawPath(*w);
        }
        return;
    }
    case Vlindersoort::Atalanta: {
        const QColor rood(232, 78, 36);
        for (const QPainterPath* w : {&achter, &voor}) {
            grond(p, *w, s, QColor(35, 28, 28), QColor(52, 40, 38), QColor(60, 46, 42));
            p.save();
            p.setClipPath(*w, Qt::IntersectClip);
            if (w == &voor) {
                p.setPen(QPen(rood, s * 0.14, Qt::SolidLine, Qt::RoundCap));
                QPainterPath band;
                band.moveTo(s * 0.28, -s * 0.08);
                band.quadTo(s * 0.55, -s * 0.25, s * 0.74, -s * 0.52);
                // The brush from grond is still active, so the hollow of this open curve is filled
                // too. That does not show, as it is the same gradient that already lies there.
                p.drawPath(band);
                for (const QPointF& w8 :
                     {QPointF(0.8, -0.66), QPointF(0.68, -0.7), QPointF(0.9, -0.56), QPointF(0.86, -0.46)})
                    vlek(p, w8 * s, s * 0.04, s * 0.035, QColor(250, 250, 245));
                vlek(p, QPointF(s * 0.6, -s * 0.58), s * 0.03, s * 0.02, QColor(120, 150, 220));
            } else {
                // The order matters: the red band shows 0.11s wide, and the thin dark one then
                // covers its outer 0.025s.
                rand(p, *w, s * 0.22, rood);
                rand(p, *w, s * 0.05, QColor(40, 30, 30));
                // Multiplying by 0.88 draws the rim points towards the hinge, and the small shift
                // places them in the red. The outline point (0.7, 0.42) gives about (0.656, 0.41)
                // in units of s.
                for (int i = 0; i < 4; ++i)
                    vlek(p, w->pointAtPercent(0.25 + 0.1 * i) * 0.88 + QPointF(s * 0.04, s * 0.04), s * 0.025,
                         s * 0.025, QColor(40, 30, 30));
            }
            p.restore();
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(25, 20, 20), s * 0.015));
            p.drawPath(*w);
        }
        return;
    }
    }
    // The orange one with a dark rim and white dots.
    const QColor voorKleur(250, 150, 30), achterKleur(245, 120, 20), randKleur(40, 25, 20);
    for (const auto* w : {&achter, &voor}) {
        const QColor kleur = w == &voor ? voorKleur : achterKleur;
        QRadialGradient g(QPointF(s * 0.1, 0), s * 0.95);
        g.setColorAt(0.0, kleur.darker(115));
        g.setColorAt(0.55, kleur);
        g.setColorAt(0.8, kleur.lighter(115));
        // Here the dark rim is part of the gradient and not a stroke. It starts at 0.92 of the
        // radius, about 0.87s from the centre; the front wing point (0.95, -0.5) lies about 0.99s
        // away and is fully dark.
        g.setColorAt(0.92, randKleur);
        g.setColorAt(1.0, randKleur);
        p.setPen(QPen(randKleur.darker(120), s * 0.025));
        p.setBrush(g);
        p.drawPath(*w);
    }
    // The dots come after both wings, so the front wing cannot cover those on the hind wing. No
    // clip is set here: their places are matched by hand to the outlines at the end of vleugelsVan
    // and must move along with them.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(s * (0.62 + 0.08 * i), -s * (0.66 - 0.1 * i)), s * 0.035, s * 0.035);
    for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(s * (0.6 - 0.14 * i), s * (0.35 + 0.1 * i)), s * 0.03, s * 0.03);
}

}  // namespace

void tekenBij(QPainter& p, QPointF plek, double maat, double hoek, Bijsoort soort) {
    p.save();
    p.translate(plek);
    p.rotate(hoek);
    // A negative maat mirrors the insect left to right; a side view with -40 is drawn at size 40
    // facing right. The mirroring is set after the turn and so acts on the drawing first, which
    // leaves the meaning of hoek unchanged.
    if (maat < 0) p.scale(-1, 1);
    // The sign has been used up by the mirroring, so the painters below get a size that is not
    // negative.
    const double s = std::abs(maat);
    p.setPen(Qt::NoPen);
    switch (soort) {
    case Bijsoort::Honingbij:
        honingbij(p, s);
        break;
    case Bijsoort::Hommel:
        hommel(p, s);
        break;
    case Bijsoort::Zijaanzicht:
        bijVanOpzij(p, s);
        break;
    case Bijsoort::Zweefvlieg:
        zweefvlieg(p, s);
        break;
    }
    p.restore();
}

void tekenVlinder(QPainter& p, QPointF plek, double maat, double hoek, Vlindersoort soort, double open) {
    p.save();
    p.translate(plek);
    p.rotate(hoek);
    const double s = maat;
    // The outlines are built once and used for both sides.
    const Vleugels v = vleugelsVan(soort, s);
    for (int zijde = -1; zijde <= 1; zijde += 2) {
        p.save();
        // The sign mirrors the right-hand wings and open narrows them, as if folding. With open =
        // 0.5 a point at 0.97s lands at 0.485s to either side. Pen widths are squeezed across the
        // body along with the shapes.
        p.scale(zijde * open, 1.0);
        kleurVleugels(p, v, soort, s);
        p.restore();
    }
    // The body is drawn outside the wing scaling, so it keeps its width whatever open is, and it
    // covers the seam where the wings meet.
    p.setPen(Qt::NoPen);
    QLinearGradient lijf(-s * 0.05, 0, s * 0.05, 0);
    lijf.setColorAt(0.0, QColor(30, 25, 25));
    lijf.setColorAt(0.5, QColor(90, 75, 70));
    lijf.setColorAt(1.0, QColor(30, 25, 25));
    p.setBrush(lijf);
    p.drawEllipse(QRectF(-s * 0.055, -s * 0.3, s * 0.11, s * 0.75));
    p.drawEllipse(QPointF(0, -s * 0.33), s * 0.07, s * 0.07);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 30, 30), s * 0.018, Qt::SolidLine, Qt::RoundCap));
    QPainterPath spriet;
    spriet.moveTo(-s * 0.02, -s * 0.38);
    spriet.quadTo(-s * 0.08, -s * 0.6, -s * 0.2, -s * 0.72);
    spriet.moveTo(s * 0.02, -s * 0.38);
    spriet.quadTo(s * 0.08, -s * 0.6, s * 0.2, -s * 0.72);
    p.drawPath(spriet);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 30));
    // The knobs sit exactly on the end points of the two feeler curves above, so both have to
    // change together.
    p.drawEllipse(QPointF(-s * 0.2, -s * 0.72), s * 0.03, s * 0.03);
    p.drawEllipse(QPointF(s * 0.2, -s * 0.72), s * 0.03, s * 0.03);
    p.restore();
}

void tekenLieveheersbeestje(QPainter& p, QPointF plek, double maat, double hoek) {
    p.save();
    p.translate(plek);
    p.rotate(hoek);
    const double s = maat;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 20, 20));
    // The head reaches back to -0.22s, and the shell painted next hides everything below its own
    // front edge.
    p.drawEllipse(QPointF(0, -s * 0.42), s * 0.25, s * 0.2);
    QRadialGradient rood(QPointF(-s * 0.15, -s * 0.15), s * 0.7);
    rood.setColorAt(0.0, QColor(255, 90, 70));
    rood.setColorAt(0.6, QColor(215, 25, 20));
    rood.setColorAt(1.0, QColor(140, 10, 10));
    p.setBrush(rood);
    p.drawEllipse(QPointF(0, 0), s * 0.45, s * 0.5);
    p.setPen(QPen(QColor(30, 20, 20), s * 0.04));
    p.drawLine(QPointF(0, -s * 0.48), QPointF(0, s * 0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 20, 20));
    // The spots are in units of s and multiplied in the loop. They come after the seam and before
    // the shine, which partly covers the upper left one.
    const QPointF stippen[] = {{-0.22, -0.2}, {0.22, -0.2}, {-0.25, 0.15}, {0.25, 0.15}, {-0.1, 0.32}, {0.1, 0.32}};
    for (const auto& st : stippen) p.drawEllipse(QPointF(st.x() * s, st.y() * s), s * 0.08, s * 0.08);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QPointF(-s * 0.2, -s * 0.3), s * 0.09, s * 0.05);
    p.restore();
}

void tekenLibel(QPainter& p, QPointF plek, double maat, double hoek) {
    p.save();
    p.translate(plek);
    p.rotate(hoek);
    const double s = maat;
    for (int paar = 0; paar < 2; ++paar) {
        for (int zijde = -1; zijde <= 1; zijde += 2) {
            p.save();
            // Each pair has its own hinge on the body axis, at -0.25s and -0.11s. The upright
            // ellipse is turned by 92 or 76 degrees round it, so the wings lie nearly level.
            p.translate(0, -s * 0.25 + paar * s * 0.14);
            p.rotate(zijde * (92 - paar * 16));
            QLinearGradient g(0, 0, 0, -s * 0.9);
            g.setColorAt(0.0, QColor(190, 230, 255, 170));
            g.setColorAt(1.0, QColor(255, 255, 255, 110));
            p.setBrush(g);
            p.setPen(QPen(QColor(80, 120, 150, 140), s * 0.012));
            // The wing begins 0.03s away from its hinge. The body is painted later and is wide
            // enough to cover that gap.
            p.drawEllipse(QRectF(-s * 0.07, -s * 0.85, s * 0.14, s * 0.82));
            p.restore();
        }
    }
    p.setPen(Qt::NoPen);
    // Dark at both sides and light in the middle makes the thin body look round. The same brush
    // fills the thorax, which is wider than the gradient and keeps the dark end colour beyond it.
    QLinearGradient lijf(-s * 0.05, 0, s * 0.05, 0);
    lijf.setColorAt(0.0, QColor(10, 70, 120));
    lijf.setColorAt(0.5, QColor(60, 180, 230));
    lijf.setColorAt(1.0, QColor(10, 70, 120));
    p.setBrush(lijf);
    // The corner radius is half the width of 0.07s, so both ends become half circles.
    p.drawRoundedRect(QRectF(-s * 0.035, -s * 0.2, s * 0.07, s * 1.05), s * 0.035, s * 0.035);
    p.drawEllipse(QPointF(0, -s * 0.25), s * 0.075, s * 0.1);
    p.setBrush(QColor(20, 90, 60));
    p.drawEllipse(QPointF(-s * 0.05, -s * 0.36), s * 0.05, s * 0.05);
    p.drawEllipse(QPointF(s * 0.05, -s * 0.36), s * 0.05, s * 0.05);
    p.restore();
}

}  // namespace bloemen
