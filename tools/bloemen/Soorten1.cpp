// Tulip, rose, sunflower, daisy, poppy, lily and lavender.
#include "Soorten.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace bloemen {

// The outline is symmetric about the y axis, which runs upwards as negative y, and is widest at
// 42% of the length. `punt` works through the shoulders at 80% of the length: their half-width is
// 0.8 of h at 0 and 0.4 of h at 1, so 0.55 gives 0.58 of h.
QPainterPath eivorm(double lengte, double breedte, double punt) {
    const double L = lengte, h = breedte / 2.0, top = 0.8 - 0.4 * punt;
    return vloeiend({{0, 0},
                     {-0.75 * h, -0.1 * L},
                     {-1.0 * h, -0.42 * L},
                     {-top * h, -0.8 * L},
                     {0, -L},
                     {top * h, -0.8 * L},
                     {1.0 * h, -0.42 * L},
                     {0.75 * h, -0.1 * L}},
                    true);
}

// Paints from back to front in a local frame with the foot at the origin and the cup along
// negative y: two back petals, the shadow on them, two front side petals, then the middle one.
// Each layer covers part of the one before, so the order of the blocks is what gives the cup its
// depth. Sizes are fractions of `maat`, and `hoek` is in degrees, clockwise.
void tekenTulp(QPainter& p, QPointF voet, double maat, double hoek, const Tinten& kleur) {
    p.save();
    p.translate(voet);
    p.rotate(hoek);
    const double s = maat;
    // The two petals at the back: the same deep colour as the base of the front ones (a plain darker
    // shade turns pink into mauve and yellow into olive, which reads as see-through against the sky).
    const Tinten achter{kleur.voet, meng(kleur.voet, kleur.midden, 0.6), meng(kleur.midden, kleur.punt, 0.35)};
    // Collects the outline of both back petals in cup coordinates, to serve as the clip for the
    // shadow. It has to be built with the same `plaats` and the same eivorm arguments as the
    // petals drawn here, or the shadow would miss their edges.
    QPainterPath achterkant;
    for (int zijde = -1; zijde <= 1; zijde += 2) {
        QTransform plaats;
        plaats.translate(zijde * 0.14 * s, -0.02 * s);
        plaats.rotate(zijde * 13);
        p.save();
        // The `true` combines `plaats` with the current transform; without it the petal would lose
        // the move to `voet` and the lean.
        p.setTransform(plaats, true);
        kleurBlad(p, eivorm(0.98 * s, 0.6 * s, 0.55), 0.98 * s, achter, 0.3, 0.3);
        p.restore();
        achterkant = achterkant.united(plaats.map(eivorm(0.98 * s, 0.6 * s, 0.55)));
    }
    // The front petals cast a soft shadow on the ones behind them.
    p.save();
    // Keeps the shadow from spilling onto the background beside the cup. IntersectClip also
    // respects a clip the caller may have set, and the restore after the loops lifts this one
    // before the front petals are painted.
    p.setClipPath(achterkant, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    // Three faint copies of the front side petals, each a little larger and further out, build a
    // soft edge. Where the three of one side overlap, the alpha of 22 out of 255 adds up to about
    // 24% cover; the outermost fringe gets a single layer.
    for (int stap = 0; stap < 3; ++stap) {
        p.setBrush(QColor(40, 0, 10, 22));
        for (int zijde = -1; zijde <= 1; zijde += 2) {
            p.save();
            p.translate(zijde * (0.17 + 0.012 * stap) * s, 0.02 * s);
            p.rotate(zijde * 6);
            p.drawPath(eivorm(0.95 * s * (1.0 + 0.02 * stap), 0.58 * s * (1.0 + 0.05 * stap), 0.6));
            p.restore();
        }
    }
    p.restore();
    for (int zijde = -1; zijde <= 1; zijde += 2) {
        p.save();
        // Same offset and angle as step 0 of the shadow, so change them together.
        p.translate(zijde * 0.17 * s, 0.02 * s);
        p.rotate(zijde * 6);
        kleurBlad(p, eivorm(0.95 * s, 0.58 * s, 0.6), 0.95 * s, kleur, 0.35, 0.25);
        p.restore();
    }
    // The middle petal goes last and starts 0.05 s lower, hiding the feet of the others. At 1.03 s
    // long its tip ends at 0.98 s above `voet`.
    p.translate(0, 0.05 * s);
    kleurBlad(p, eivorm(1.03 * s, 0.66 * s, 0.62), 1.03 * s, kleur, 0.4, 0.45);
    p.restore();
}

// Builds the flower from the outside in: two rings of open petals, nine cupped petals that shrink
// towards the heart, then the curls and the dark core. Lengths scale with `straal`. The outer
// petals are placed by painter rotation in degrees, the inner ones by computing points from angles
// in radians.
void tekenRoos(QPainter& p, QPointF midden, double straal, QColor donker, QColor licht, Toeval& t) {
    p.save();
    p.translate(midden);
    const double R = straal;
    // Open outer petals with wavy rims, in a plane tilted towards us.
    p.save();
    p.scale(1.0, 0.8);
    for (int ring = 0; ring < 2; ++ring) {
        const int n = 5;
        std::vector<double> hoeken;
        // Five petals stand 72 degrees apart, and the second ring is turned by 36, half of that,
        // so it fills the gaps of the first. The jitter of 8 degrees either way is too small to
        // make neighbours swap places.
        for (int i = 0; i < n; ++i) hoeken.push_back(ring * 36 + 10 + 360.0 * i / n + t.tussen(-8, 8));
        // Descending cosine puts angles near 0 first and those near 180 last, so the latter end up
        // on top within their ring.
        std::stable_sort(hoeken.begin(), hoeken.end(),
                         [](double a, double b) { return std::cos(a * Pi / 180) > std::cos(b * Pi / 180); });
        for (double hoek : hoeken) {
            p.save();
            p.rotate(hoek);
            const double L = R * (ring == 0 ? 1.0 : 0.86) * t.tussen(0.94, 1.04);
            const QPainterPath vorm = golfbladVorm(L, L * 1.25, 3, 0.03, t);
            kleurBlad(p, vorm, L, {donker.darker(170), meng(donker, licht, 0.2), meng(donker, licht, 0.7)}, 0.0, 0.25);
            p.save();
            // With the clip on the petal itself, the inner half of the pen stroke remains: the
            // light rim lies within the petal and does not widen its outline.
            p.setClipPath(vorm, Qt::IntersectClip);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(metAlfa(licht, 150), R * 0.035));
            p.drawPath(vorm);
            p.restore();
            p.restore();
        }
    }
    p.restore();
    // Cupped inner petals wound round the heart, outer ones first. Each is a scoop seen from above:
    // its inside darkens towards the heart, its rim rolls back and catches the light, and it casts
    // a soft shadow on the petals it lies on. Their middles wander a little and their sizes and
    // spans differ, so that they do not line up into rings.
    const int lagen = 9;
    double draai = t.tussen(0, 360);
    for (int i = 0; i < lagen; ++i) {
        const double f = static_cast<double>(i) / (lagen - 1);
        // The size falls by a factor 0.8 per petal: before the random factor it is 0.64 R for the
        // first and about 0.12 R for the ninth.
        const double rr = R * (0.62 * std::pow(0.8, i) + 0.02) * t.tussen(0.92, 1.06);
        // `span` is not the full width: the rim runs from a - 0.9 span to a + 0.9 span. A value of
        // 100 degrees therefore gives a petal that wraps 180 degrees, and 150 gives 270.
        const double span = (i < 2 ? t.tussen(80, 105) : t.tussen(100, 150)) * Pi / 180.0;
        // Steps of about the golden angle keep successive petals from stacking in the same
        // direction. The final value is used again to place the curls of the heart.
        draai += 137.5 + t.tussen(-20, 20);
        const double a = draai * Pi / 180.0;
        // Each petal stands a little out towards its own side, so that they overlap like shells.
        const QPointF c = QPointF(R * t.tussen(-0.02, 0.02), -R * (0.05 + 0.17 * f)) +
                          QPointF(std::cos(a), std::sin(a) * 0.74) * rr * 0.2;
        // Turns an angle in radians and a radius into a point round c, with the height pressed to
        // 0.74 for the slanted view. The petal outline and the rim bands both go through it, so
        // they stay aligned.
        auto punt = [&](double hoek, double r) { return c + QPointF(std::cos(hoek) * r, std::sin(hoek) * r * 0.74); };
        const double binnen = 0.32;
        QPainterPath kom;
        // The outline starts at the inner edge, swells along one side to the rim, follows the rim,
        // comes down the other side and returns along the inner edge. The sides bulge past the rim
        // ends, to 1.02 span against 0.9, which gives the scoop its rounded flanks.
        kom.moveTo(punt(a - span * 0.55, rr * binnen));
        kom.cubicTo(punt(a - span * 0.95, rr * 0.55), punt(a - span * 1.02, rr * 0.95), punt(a - span * 0.9, rr));
        const int stappen = 24;
        for (int k = 1; k <= stappen; ++k) {
            const double u = static_cast<double>(k) / stappen;
            const double hoek = a - span * 0.9 + 1.8 * span * u;
            // Both sine terms vanish at u = 0 and u = 1, so the rim meets the two side curves at
            // exactly rr. In the middle the radius is 1 + 0.05 - 0.015 = 1.035 times rr; the
            // second term adds the slight waviness.
            kom.lineTo(punt(hoek, rr * (1.0 + 0.05 * std::sin(Pi * u) + 0.015 * std::sin(7 * Pi * u))));
        }
        kom.cubicTo(punt(a + span * 1.02, rr * 0.95), punt(a + span * 0.95, rr * 0.55),
                    punt(a + span * 0.55, rr * binnen));
        for (int k = 1; k <= 10; ++k) {
            const double u = static_cast<double>(k) / 10;
            // The inner edge dips towards c, from 0.32 rr at its ends to 0.24 rr halfway.
            kom.lineTo(punt(a + span * 0.55 - 1.1 * span * u, rr * binnen * (1.0 - 0.25 * std::sin(Pi * u))));
        }
        kom.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 0, 20, 55));
        // Both shadows are painted before the petal, which then covers all but the strip sticking
        // out to the lower right, away from the light. The further, fainter copy softens the edge.
        p.drawPath(kom.translated(R * 0.012, R * 0.03));
        p.setBrush(QColor(60, 0, 20, 35));
        p.drawPath(kom.translated(R * 0.025, R * 0.055));
        // Petals turned to the light (from the upper left) are lighter.
        const double zon = 0.5 + 0.5 * std::cos(a - 225 * Pi / 180.0);
        // The gradient is a true circle while the petal is flattened to 0.74. Rims at the sides
        // reach the light outer stop, but a rim straight above or below c lies near the 0.75 stop
        // and stays deeper in colour.
        QRadialGradient g(c, rr);
        g.setColorAt(0.0, donker.darker(230));
        g.setColorAt(0.35, donker.darker(static_cast<int>(150 - 25 * zon)));
        g.setColorAt(0.75, meng(donker, licht, 0.15 + 0.3 * zon));
        g.setColorAt(0.93, meng(donker, licht, 0.55 + 0.3 * zon));
        g.setColorAt(1.0, licht);
        p.setBrush(g);
        p.drawPath(kom);
        // The rolled-back rim: a light band, widest in the middle, with a darker fold inside it.
        auto boog = [&](double van, double tot, double factor) {
            QPainterPath pad;
            for (int k = 0; k <= stappen; ++k) {
                const double u = van + (tot - van) * k / stappen;
                const double hoek = a - span * 0.9 + 1.8 * span * u;
                const double r = rr * (1.0 + 0.05 * std::sin(Pi * u) + 0.015 * std::sin(7 * Pi * u)) * factor;
                k == 0 ? pad.moveTo(punt(hoek, r)) : pad.lineTo(punt(hoek, r));
            }
            return pad;
        };
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(metAlfa(donker.darker(150), 60), rr * 0.03, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(boog(0.25, 0.75, 0.89));
        p.setPen(QPen(metAlfa(licht.lighter(110), 120), rr * 0.025, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(boog(0.1, 0.9, 0.975));
        // A thicker stroke over the middle 40% lies on the thin one that covers 80%, and together
        // they read as a band that tapers towards its ends. The alpha runs from 170 to 230.
        p.setPen(QPen(metAlfa(licht.lighter(115), 170 + static_cast<int>(60 * zon)), rr * 0.045, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawPath(boog(0.3, 0.7, 0.965));
    }
    // The heart: a few tiny petals still wrapped round each other, and the dark gap between them.
    const QPointF hart(R * 0.005, -R * 0.24);
    for (int i = 0; i < 3; ++i) {
        const double r = R * (0.075 - 0.018 * i);
        // `draai` still holds the direction of the last petal; the three curls start 150, 270 and
        // 390 degrees past it, so they are evenly spread.
        const double a = (draai + 150 + 120 * i) * Pi / 180.0;
        QPainterPath krul;
        const int stappen = 20;
        for (int k = 0; k <= stappen; ++k) {
            const double u = static_cast<double>(k) / stappen;
            // Each curl turns 3.6 radians, about 206 degrees, while its radius shrinks to 45%,
            // which makes a short spiral instead of a ring.
            const double hoek = a + 3.6 * u;
            const double rk = r * (1.0 - 0.55 * u);
            const QPointF q = hart + QPointF(std::cos(hoek) * rk, std::sin(hoek) * rk * 0.8);
            k == 0 ? krul.moveTo(q) : krul.lineTo(q);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(metAlfa(donker.darker(260), 160), R * 0.014, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(krul);
        p.setPen(QPen(metAlfa(meng(donker, licht, 0.55), 200), R * 0.006, Qt::SolidLine, Qt::RoundCap));
        // The thinner light line is shifted to the upper left, so the dark stroke below shows
        // along its other side like a crease.
        p.drawPath(krul.translated(-R * 0.006, -R * 0.006));
    }
    // The curls end at about 0.034, 0.026 and 0.018 R from `hart`, within this spot of 0.045 R, so
    // painting it last tucks their inner ends into the dark. The outer stop has alpha 0 to let the
    // colour fade out.
    QRadialGradient kern(hart, R * 0.045);
    kern.setColorAt(0.0, donker.darker(260));
    kern.setColorAt(1.0, metAlfa(donker.darker(180), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(kern);
    p.drawEllipse(hart, R * 0.045, R * 0.036);
    p.restore();
}

// Lays a darker wreath, a lighter and shorter one, a brown disc and the heart on top of each
// other. `platheid` is handed to the helpers instead of being scaled into the painter for the
// whole flower; only the plain disc needs its own scale.
void tekenZonnebloem(QPainter& p, QPointF midden, double straal, double platheid, double kantelHoek, Toeval& t) {
    p.save();
    p.translate(midden);
    p.rotate(kantelHoek);
    Krans achter;
    achter.aantal = 22;
    achter.lengte = straal * 0.97;
    achter.breedte = straal * 0.22;
    achter.rond = 0.3;
    achter.draai = 8;
    achter.spreiding = 0.5;
    achter.aderen = 0.5;
    achter.kleur = {QColor(190, 105, 0), QColor(235, 160, 10), QColor(245, 190, 40)};
    tekenKrans(p, QPointF(0, 0), achter, platheid, 0, t);
    // The copy carries over width, rounding, spread and veins, so changing those on `achter`
    // changes both wreaths. `draai` must be set again: with 22 petals in each, keeping the 8 would
    // give both wreaths the same turn.
    Krans voor = achter;
    voor.aantal = 22;
    voor.lengte = straal * 0.9;
    voor.draai = 0;
    voor.kleur = {QColor(225, 140, 0), QColor(255, 200, 20), QColor(255, 225, 80)};
    voor.glans = 0.45;
    tekenKrans(p, QPointF(0, 0), voor, platheid, 0, t);
    p.save();
    p.scale(1.0, platheid);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 110, 10));
    // Covers the inner ends of the petals and is slightly larger than the 0.37 given to the heart,
    // which leaves a narrow brown edge between heart and petals.
    p.drawEllipse(QPointF(0, 0), straal * 0.4, straal * 0.4);
    p.restore();
    tekenHart(p, QPointF(0, 0), straal * 0.37, QColor(45, 25, 8), QColor(115, 70, 15), QColor(95, 60, 18),
              straal * 0.028, platheid);
    p.restore();
}

// Two white wreaths and a yellow heart, painted in that order. A single Krans is reused, so the
// second wreath inherits each setting that is not assigned again, such as width, rounding and
// gloss. Its different count, 22 against 24, and its turn keep the petals from lining up all the
// way round.
void tekenMadeliefje(QPainter& p, QPointF midden, double straal, double platheid, double kantelHoek, Toeval& t) {
    p.save();
    p.translate(midden);
    p.rotate(kantelHoek);
    Krans k;
    k.aantal = 24;
    k.lengte = straal;
    k.breedte = straal * 0.17;
    k.rond = 0.85;
    k.spreiding = 0.5;
    k.aderen = 0.25;
    k.glans = 0.2;
    k.kleur = {QColor(215, 210, 220), QColor(248, 246, 250), QColor(250, 205, 220)};
    tekenKrans(p, QPointF(0, 0), k, platheid, 0, t);
    k.aantal = 22;
    k.lengte = straal * 0.88;
    k.draai = 7;
    k.kleur = {QColor(225, 220, 230), QColor(255, 255, 255), QColor(252, 225, 235)};
    tekenKrans(p, QPointF(0, 0), k, platheid, 0, t);
    tekenHart(p, QPointF(0, 0), straal * 0.27, QColor(205, 130, 0), QColor(255, 225, 60), QColor(240, 175, 0),
              straal * 0.035, platheid);
    p.restore();
}

void tekenKlaproos(QPainter& p, QPointF midden, double straal, double platheid, double kantelHoek, Toeval& t) {
    p.save();
    p.translate(midden);
    p.rotate(kantelHoek);
    // Everything after this, stamens and seed capsule included, is drawn as if seen from straight
    // above and flattened together. The scale comes after the rotation, so the flattening follows
    // the tilted axis of the flower.
    p.scale(1.0, platheid);
    const Tinten rood{QColor(175, 10, 20), QColor(230, 35, 25), QColor(250, 80, 45)};
    // The first two angles are the back petals: painted first, longer and darker. The last two, at
    // 135 and 225 degrees, are 0.92 as long and lie over them. The tests on `i < 2` depend on this
    // order.
    const double hoeken[] = {-50, 50, 180 - 45, 180 + 45};
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.rotate(hoeken[i] + t.tussen(-6, 6));
        const double L = straal * (i < 2 ? 1.0 : 0.92);
        const QPainterPath vorm = golfbladVorm(L, L * 1.35, 6, 0.035, t);
        kleurBlad(p, vorm, L, i < 2 ? Tinten{rood.voet.darker(120), rood.midden.darker(115), rood.punt} : rood, 0.6,
                  0.35);
        p.save();
        // fillRect paints the whole bounding box, so the clip is what keeps the dark blotch inside
        // the petal. It fades to nothing at 0.4 L above the base, and because it is painted per
        // petal, a later petal can cover part of an earlier one's blotch.
        p.setClipPath(vorm, Qt::IntersectClip);
        QRadialGradient vlek(QPointF(0, -L * 0.08), L * 0.32);
        vlek.setColorAt(0.0, QColor(20, 5, 15, 240));
        vlek.setColorAt(0.7, QColor(30, 5, 15, 200));
        vlek.setColorAt(1.0, QColor(30, 5, 15, 0));
        p.fillRect(vorm.boundingRect(), vlek);
        p.restore();
        p.restore();
    }
    // Seed capsule and a ring of dark stamens.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        const double a = t.tussen(0, 2 * Pi);
        const double r = straal * t.tussen(0.1, 0.24);
        // The pen is needed for the filament and switched off again before the anther, which would
        // otherwise get an outline.
        p.setPen(QPen(QColor(25, 15, 30), straal * 0.012));
        p.drawLine(QPointF(0, 0), QPointF(std::cos(a) * r, std::sin(a) * r));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(35, 25, 45));
        p.drawEllipse(QPointF(std::cos(a) * r, std::sin(a) * r), straal * 0.022, straal * 0.022);
    }
    QRadialGradient doos(QPointF(-straal * 0.03, -straal * 0.04), straal * 0.12);
    doos.setColorAt(0.0, QColor(190, 210, 150));
    doos.setColorAt(1.0, QColor(90, 120, 70));
    p.setBrush(doos);
    // Drawn over the stamens so that it hides where their filaments meet in the centre. Its radius
    // of 0.11 also covers most of an anther at the shortest distance, 0.1.
    p.drawEllipse(QPointF(0, 0), straal * 0.11, straal * 0.11);
    p.setPen(QPen(QColor(50, 30, 60), straal * 0.012));
    for (int i = 0; i < 8; ++i) {
        const double a = i * Pi / 4;
        p.drawLine(QPointF(0, 0), QPointF(std::cos(a), std::sin(a)) * straal * 0.1);
    }
    p.restore();
}

void tekenKlaproosknop(QPainter& p, QPointF plek, double maat, double hoek) {
    p.save();
    p.translate(plek);
    p.rotate(hoek);
    const double s = maat;
    QPainterPath knop = eivorm(s, s * 0.62, 0.3);
    QLinearGradient g(-s * 0.31, 0, s * 0.31, 0);
    g.setColorAt(0.0, QColor(60, 95, 40));
    g.setColorAt(0.45, QColor(140, 175, 90));
    g.setColorAt(1.0, QColor(70, 105, 45));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(knop);
    p.setPen(QPen(QColor(200, 40, 30), s * 0.04));
    p.drawLine(QPointF(s * 0.02, -s * 0.15), QPointF(-s * 0.03, -s * 0.9));
    p.setPen(QPen(QColor(190, 210, 170, 150), s * 0.012));
    for (int i = 0; i < 22; ++i) {
        // The hairs cover an arc from 18 to 162 degrees over the top of an ellipse centred 0.45 s
        // above the base. Each one continues outwards by 15% of its distance to that centre, so
        // they are longest at the top, near 0.075 s, and about 0.05 s at the sides.
        const double a = Pi * (0.1 + 0.8 * i / 21.0);
        const QPointF rand(-std::cos(a) * s * 0.3, -std::sin(a) * s * 0.5 - s * 0.45);
        const QPointF richting = rand - QPointF(0, -s * 0.45);
        p.drawLine(rand, rand + richting * 0.15);
    }
    p.restore();
}

// Paints two rings of three petals, then the stamens and pistil over them. The second ring is
// turned by 60 degrees into the gaps of the first, and its petals are slightly shorter but
// broader.
void tekenLelie(QPainter& p, QPointF midden, double straal, double draai, Toeval& t) {
    p.save();
    p.translate(midden);
    p.rotate(draai);
    const Tinten roze{QColor(215, 225, 140), QColor(220, 55, 120), QColor(252, 215, 232)};
    for (int ring = 0; ring < 2; ++ring) {
        for (int i = 0; i < 3; ++i) {
            p.save();
            p.rotate(ring * 60 + i * 120 + t.tussen(-5, 5));
            const double L = straal * (ring == 0 ? 1.0 : 0.95);
            const double W = straal * (ring == 0 ? 0.42 : 0.52);
            const QPainterPath vorm = bloembladVorm(L, W, 0.38, 0, W * 0.3);
            kleurBlad(p, vorm, L, roze, 0.45, 0.35);
            p.save();
            // Serves three things at once: it leaves the inner half of the white edge stroke, and
            // it keeps the throat line and the freckles from running over the petal's outline.
            p.setClipPath(vorm, Qt::IntersectClip);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(255, 255, 255, 150), W * 0.09));
            p.drawPath(vorm);
            // Green-yellow throat line and dark freckles.
            QLinearGradient keel(0, 0, 0, -L * 0.55);
            keel.setColorAt(0.0, QColor(200, 220, 110, 230));
            keel.setColorAt(1.0, QColor(240, 240, 170, 0));
            // The gradient is used as the brush of the pen, and it becomes fully transparent at
            // -0.55 L, where the line ends, so no round cap shows at the far end.
            p.setPen(QPen(QBrush(keel), W * 0.12, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(0, 0), QPointF(0, -L * 0.55));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(130, 0, 45, 200));
            for (int k = 0; k < 16; ++k) {
                const double y = -L * t.tussen(0.1, 0.5);
                // y / -L is the fraction of the length, from 0.1 to 0.5. The freckles may
                // therefore stray 0.29 W from the midline near the throat and 0.255 W at the far
                // end.
                const double x = t.tussen(-1, 1) * W * 0.3 * (1.0 - y / -L * 0.3);
                p.drawEllipse(QPointF(x, y), L * 0.011, L * 0.014);
            }
            p.restore();
            p.restore();
        }
    }
    // Long stamens with rusty anthers and the pistil.
    for (int i = 0; i < 7; ++i) {
        const double a = (i * 360.0 / 6.0 + 30 + t.tussen(-8, 8)) * Pi / 180.0;
        const double L = straal * (i == 6 ? 0.62 : t.tussen(0.5, 0.6));
        // Angle 0 points up and grows clockwise, hence sine for x and minus cosine for y. This
        // matches the direction of QPainter's rotate, so the same angle can be reused for the
        // anther.
        const QPointF eind = i == 6 ? QPointF(straal * 0.1, -L) : QPointF(std::sin(a) * L, -std::cos(a) * L);
        QPainterPath draad;
        draad.moveTo(0, 0);
        draad.quadTo(eind * 0.5 + QPointF(straal * 0.04, 0), eind);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(205, 225, 170), straal * 0.015, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(draad);
        p.setPen(Qt::NoPen);
        if (i == 6) {
            p.setBrush(QColor(140, 170, 80));
            p.drawEllipse(eind, straal * 0.03, straal * 0.03);
        } else {
            p.save();
            p.translate(eind);
            // The extra 90 degrees lays the long x axis of the ellipse in line with the filament.
            p.rotate(a * 180.0 / Pi + 90);
            QLinearGradient hm(0, -straal * 0.02, 0, straal * 0.02);
            hm.setColorAt(0.0, QColor(200, 90, 30));
            hm.setColorAt(1.0, QColor(120, 45, 15));
            p.setBrush(hm);
            p.drawEllipse(QPointF(0, 0), straal * 0.055, straal * 0.02);
            p.restore();
        }
    }
    p.restore();
}

// Draws a slightly bowed stem from `voet` to `top` and then the whorls from the bottom up, so that
// higher buds overlap lower ones. `dikte` sets the stem width and the bud size and must not be 0,
// because the bud angle divides by a size derived from it.
void tekenLavendel(QPainter& p, QPointF voet, QPointF top, double dikte, Toeval& t) {
    const QPointF as = top - voet;
    // The bow scales with the height: for a stem 100 high, as.y() is -100 and the middle moves 4
    // to the left.
    const QPointF midden = voet + as * 0.5 + QPointF(as.y() * 0.04, 0);
    tekenSteel(p, {voet, midden, top}, dikte * 0.6, QColor(120, 140, 100));
    // Whorls of little buds, spaced wider towards the bottom of the spike.
    const int kransen = 13;
    // The lean from vertical in degrees, clockwise: an axis of (0, -100) gives 0 and (100, -100)
    // gives 45.
    const double hoek = std::atan2(as.x(), -as.y()) * 180.0 / Pi;
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < kransen; ++i) {
        const double f = static_cast<double>(i) / (kransen - 1);
        // The spike takes up the top 36% of the axis. The exponent 1.3 makes the lowest gap about
        // 3.8% of the axis and the highest about 1.4%, with the last whorl exactly at `top`.
        const QPointF plek = top - as * (0.36 * std::pow(1.0 - f, 1.3));
        const double maat = dikte * (1.7 - 0.9 * f);
        const int knoppen = i == kransen - 1 ? 2 : 5;
        for (int k = 0; k < knoppen; ++k) {
            // Centres the row on the axis: five buds sit at -0.84 to 0.84 times `maat` before the
            // jitter, and the two at the tip at 0.21 on either side.
            const double x = (k - (knoppen - 1) / 2.0) * maat * 0.42 + t.tussen(-0.15, 0.15) * maat;
            const double y = t.tussen(-0.3, 0.3) * maat;
            // One mixing value for both colour stops, so a bud varies in tint as a whole.
            const double paars = t.tussen(0, 1);
            p.save();
            p.translate(plek + QPointF(x, y));
            // Buds fan outwards with their distance from the axis, up to almost 25 degrees at the
            // edge. Dividing by `maat` makes the fan the same for large and small whorls.
            p.rotate(hoek + x / maat * 25);
            QRadialGradient g(QPointF(-maat * 0.1, -maat * 0.2), maat * 0.6);
            g.setColorAt(0.0, meng(QColor(185, 150, 230), QColor(210, 180, 245), paars));
            g.setColorAt(1.0, meng(QColor(90, 55, 150), QColor(115, 75, 175), paars));
            p.setBrush(g);
            p.drawEllipse(QPointF(0, 0), maat * 0.26, maat * 0.45);
            p.restore();
        }
    }
    p.restore();
}

}  // namespace bloemen
