// Forget-me-not, water lily, crocus, cornflower, pansy, bluebell, blossom, dahlia, daffodil and
// buttercup.
#include "Soorten.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace bloemen {

// Paints each flower as a stack of filled shapes from back to front, so later shapes hide parts of
// earlier ones and the order of the calls is part of the picture. Where a function moves, turns or
// flattens the painter, it does so between save and restore and then works around the origin in
// fractions of the size passed in. Single petals go through kleurBlad; whole rings are described
// in a Krans and handed to tekenKrans. Functions with a Toeval take their small deviations from it
// while painting, so an extra or dropped draw can change the ones after it.
void tekenVergeetmijniet(QPainter& p, QPointF midden, double straal, double draai) {
    p.save();
    p.translate(midden);
    p.rotate(draai);
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.rotate(i * 72.0);
        const QPainterPath vorm = bloembladVorm(straal, straal * 1.05, 1.0, 0, straal * 0.4);
        kleurBlad(p, vorm, straal, {QColor(95, 130, 215), QColor(110, 165, 240), QColor(150, 200, 255)}, 0.35, 0.4);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 235));
    QPainterPath ster;
    // Ten points, 36 degrees apart, alternate between radius 0.36 and 0.22 and give a five-pointed
    // star. The extra 36 puts the first long point at -54 degrees instead of straight up, half a
    // petal step of 72 further.
    for (int i = 0; i < 10; ++i) {
        const double a = (i * 36.0 - 90 + 36) * Pi / 180.0;
        const double r = straal * (i % 2 ? 0.22 : 0.36);
        // The first point has to be a moveTo: a lineTo on an empty path would start at the origin
        // and add a spike from the centre.
        i == 0 ? ster.moveTo(std::cos(a) * r, std::sin(a) * r) : ster.lineTo(std::cos(a) * r, std::sin(a) * r);
    }
    ster.closeSubpath();
    p.drawPath(ster);
    QRadialGradient oog(QPointF(0, 0), straal * 0.22);
    oog.setColorAt(0.0, QColor(120, 80, 20));
    oog.setColorAt(0.35, QColor(255, 200, 30));
    oog.setColorAt(1.0, QColor(255, 225, 90));
    p.setBrush(oog);
    p.drawEllipse(QPointF(0, 0), straal * 0.2, straal * 0.2);
    p.restore();
}

void tekenLeliepad(QPainter& p, QPointF midden, double straal, double platheid, double draai, Toeval& t) {
    p.save();
    p.translate(midden);
    // Flattening is set before the turn, so points are turned first and squashed afterwards. The
    // notch travels around a pad that stays level; the other order would tilt the whole ellipse.
    p.scale(1.0, platheid);
    p.rotate(draai);
    QPainterPath blad;
    blad.moveTo(0, 0);
    // Starting from the centre, the arc runs from 10 to 350 degrees, and closing the path returns
    // to the centre. That leaves a notch of 20 degrees on the right, before draai is applied.
    blad.arcTo(QRectF(-straal, -straal, straal * 2, straal * 2), 10, 340);
    blad.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 40, 30, 90));
    p.drawPath(blad.translated(straal * 0.03, straal * 0.06));
    QRadialGradient g(QPointF(-straal * 0.2, -straal * 0.2), straal * 1.2);
    g.setColorAt(0.0, QColor(120, 185, 80));
    g.setColorAt(0.7, QColor(60, 135, 55));
    g.setColorAt(1.0, QColor(35, 95, 45));
    p.setBrush(g);
    p.drawPath(blad);
    p.save();
    // The clip keeps veins and rim inside the pad, and intersecting respects a clip already set by
    // the caller. The inner save and restore end it again.
    p.setClipPath(blad, Qt::IntersectClip);
    p.setPen(QPen(QColor(170, 220, 120, 110), straal * 0.012));
    for (int i = 0; i < 18; ++i) {
        // Angles run from 20 to 340 degrees, so even with 4 degrees of deviation (16 to 344) a
        // vein ends clear of the notch edges at 10 and 350. The sines are negated because arcTo
        // counts counterclockwise while y grows downwards.
        const double a = (20 + i * 320.0 / 17 + t.tussen(-4, 4)) * Pi / 180.0;
        QPainterPath nerf;
        nerf.moveTo(0, 0);
        nerf.quadTo(std::cos(a + 0.08) * straal * 0.5, -std::sin(a + 0.08) * straal * 0.5, std::cos(a) * straal,
                    -std::sin(a) * straal);
        p.setBrush(Qt::NoBrush);
        p.drawPath(nerf);
    }
    p.setPen(QPen(QColor(200, 170, 80, 140), straal * 0.05));
    // The full circle depends on two earlier settings: NoBrush from the loop, without which it
    // would be filled over the veins, and the clip, which cuts the line out of the notch and
    // halves its width from 0.05 to 0.025.
    p.drawEllipse(QPointF(0, 0), straal, straal);
    p.restore();
    p.restore();
}

void tekenWaterlelie(QPainter& p, QPointF midden, double straal, Toeval& t) {
    p.save();
    p.translate(midden);
    const Tinten buiten{QColor(225, 150, 175), QColor(245, 205, 220), QColor(255, 245, 250)};
    const Tinten binnen{QColor(215, 90, 140), QColor(240, 150, 185), QColor(255, 225, 235)};
    Krans k;
    k.aantal = 11;
    k.lengte = straal;
    k.breedte = straal * 0.32;
    k.rond = 0.3;
    k.spreiding = 0.4;
    k.aderen = 0.4;
    k.glans = 0.4;
    k.kleur = buiten;
    tekenKrans(p, QPointF(0, 0), k, 0.36, 0, t);
    // The second ring reuses k, so width, roundness, spread, veins and gloss carry over from the
    // first. It is shorter and less flattened (0.45 against 0.36), and its turn of 20 moves its
    // petals off those behind.
    k.aantal = 9;
    k.lengte = straal * 0.82;
    k.draai = 20;
    k.kleur = {buiten.voet.darker(105), buiten.midden, buiten.punt};
    tekenKrans(p, QPointF(0, -straal * 0.03), k, 0.45, 0, t);
    // Petals standing up around the heart: the back ones, the golden heart, the front ones.
    auto staand = [&](double hoek, double lengte, double breedte, double dy) {
        p.save();
        p.translate(0, dy);
        p.rotate(hoek);
        p.scale(1.0, 0.9);
        kleurBlad(p, bloembladVorm(lengte, breedte, 0.35, 0, breedte * 0.3), lengte, binnen, 0.45, 0.45);
        p.restore();
    };
    // The pairs go from the outside in, so the petals nearest the middle lie on top.
    for (double hoek : {-62.0, 62.0, -40.0, 40.0, -16.0, 16.0})
        staand(hoek + t.tussen(-4, 4), straal * 0.62, straal * 0.27, -straal * 0.02);
    QRadialGradient goud(QPointF(-straal * 0.03, -straal * 0.1), straal * 0.22);
    goud.setColorAt(0.0, QColor(255, 235, 120));
    goud.setColorAt(1.0, QColor(225, 160, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(goud);
    p.drawEllipse(QPointF(0, -straal * 0.08), straal * 0.2, straal * 0.11);
    tekenMeeldraden(p, QPointF(0, -straal * 0.1), 40, straal * 0.2, QColor(240, 190, 40), QColor(255, 220, 70), t,
                    0.55);
    // These petals pivot lower than the back ones, at 0.05 instead of -0.02 of straal, and come
    // after the heart and stamens so that they can overlap them.
    for (double hoek : {-52.0, 52.0, -28.0, 28.0})
        staand(hoek + t.tussen(-4, 4), straal * 0.55, straal * 0.3, straal * 0.05);
    p.restore();
}

void tekenKrokus(QPainter& p, QPointF voet, double maat, double hoek, const Tinten& kleur, bool open) {
    p.save();
    p.translate(voet);
    p.rotate(hoek);
    const double s = maat;
    const Tinten achter{kleur.voet.darker(125), kleur.midden.darker(125), kleur.punt.darker(115)};
    // Half-open angle from which both petal pairs derive. Closed, the back pair stands at 6.3
    // degrees (9 * 0.7) and the front pair at 13.5 (9 * 1.5); open, they stand at 21 and 45.
    const double spreid = open ? 30 : 9;
    for (int zijde = -1; zijde <= 1; zijde += 2) {
        p.save();
        p.rotate(zijde * spreid * 0.7);
        kleurBlad(p, eivorm(s, 0.42 * s, 0.85), s, achter, 0.8, 0.2);
        p.restore();
    }
    if (open) {
        // Saffron stigma in the open cup.
        p.setPen(QPen(QColor(240, 110, 10), s * 0.035, Qt::SolidLine, Qt::RoundCap));
        for (int i = -1; i <= 1; ++i) p.drawLine(QPointF(0, -s * 0.2), QPointF(i * s * 0.1, -s * 0.62));
        p.setPen(QPen(QColor(255, 220, 60), s * 0.03, Qt::SolidLine, Qt::RoundCap));
        for (int i = -1; i <= 1; i += 2) p.drawLine(QPointF(0, -s * 0.2), QPointF(i * s * 0.06, -s * 0.5));
    }
    // The side petals come after the back pair and the stigma, and before the middle petal, which
    // closes the front.
    for (int zijde = -1; zijde <= 1; zijde += 2) {
        p.save();
        p.translate(zijde * 0.05 * s, 0.01 * s);
        p.rotate(zijde * spreid * 1.5);
        kleurBlad(p, eivorm(0.96 * s, 0.4 * s, 0.85), 0.96 * s, kleur, 0.8, 0.3);
        p.restore();
    }
    p.translate(0, 0.03 * s);
    if (open) p.scale(1.0, 0.9);
    kleurBlad(p, eivorm(1.0 * s, 0.44 * s, 0.8), s, kleur, 0.8, 0.4);
    p.restore();
}

void tekenKorenbloem(QPainter& p, QPointF midden, double straal, double platheid, double kantelHoek, Toeval& t) {
    p.save();
    p.translate(midden);
    p.rotate(kantelHoek);
    // The turn is set before the scale, so the flower is flattened first and the flattened shape
    // is then tilted by kantelHoek.
    p.scale(1.0, platheid);
    // Outline of one floret, from a narrow foot at the origin up to a mouth 0.6 L wide at height
    // 0.84 L, with a toothed edge. It is open at negative y, the direction in which the petals
    // point.
    auto trechter = [](double L) {
        QPainterPath vorm;
        vorm.moveTo(-L * 0.05, 0);
        vorm.quadTo(-L * 0.1, -L * 0.45, -L * 0.3, -L * 0.84);
        const int tanden = 5;
        for (int i = 0; i < tanden; ++i) {
            // Each tooth is 0.12 L wide: the first runs from -0.30 L over its tip at -0.24 L to
            // -0.18 L. Multiplying by L first keeps the division in floating point. Odd teeth
            // reach 1.03 L, the others L.
            const double x0 = -L * 0.3 + L * 0.6 * i / tanden;
            const double x1 = -L * 0.3 + L * 0.6 * (i + 0.5) / tanden;
            const double x2 = -L * 0.3 + L * 0.6 * (i + 1.0) / tanden;
            vorm.quadTo(x0, -L * 0.95, x1, -L * (1.0 + 0.03 * (i % 2)));
            vorm.quadTo(x2, -L * 0.95, x2, -L * 0.84);
        }
        vorm.quadTo(L * 0.1, -L * 0.45, L * 0.05, 0);
        vorm.closeSubpath();
        return vorm;
    };
    for (int ring = 0; ring < 2; ++ring) {
        const int n = ring == 0 ? 9 : 7;
        for (int i = 0; i < n; ++i) {
            p.save();
            // Nine florets stand 40 degrees apart, the seven inner ones about 51, turned 20
            // degrees to fall between them more often. The deviation of 8 degrees breaks the
            // regularity.
            p.rotate(ring * 20 + 360.0 * i / n + t.tussen(-8, 8));
            const double L = straal * (ring == 0 ? t.tussen(0.92, 1.0) : 0.7);
            const Tinten blauw = ring == 0 ? Tinten{QColor(50, 40, 150), QColor(40, 95, 215), QColor(90, 150, 250)}
                                           : Tinten{QColor(40, 30, 120), QColor(45, 85, 200), QColor(80, 130, 240)};
            kleurBlad(p, trechter(L), L, blauw, 0.8, 0.3);
            p.restore();
        }
    }
    QRadialGradient hart(QPointF(0, 0), straal * 0.28);
    hart.setColorAt(0.0, QColor(60, 30, 90));
    // The same kind of colour with alpha 0 at the rim lets the heart fade into the florets without
    // an edge.
    hart.setColorAt(1.0, QColor(70, 50, 150, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(hart);
    p.drawEllipse(QPointF(0, 0), straal * 0.28, straal * 0.28);
    tekenMeeldraden(p, QPointF(0, 0), 22, straal * 0.22, QColor(60, 40, 120), QColor(110, 90, 200), t);
    p.restore();
}

void tekenViooltje(QPainter& p, QPointF midden, double straal, double draai, QColor boven, QColor onder, QColor vlek) {
    p.save();
    p.translate(midden);
    p.rotate(draai);
    auto blad = [&](double hoek, double L, double W, QColor kleur, double vlekMaat) {
        p.save();
        p.rotate(hoek);
        const QPainterPath vorm = bloembladVorm(L, W, 1.0, 0, W * 0.3);
        kleurBlad(p, vorm, L, {kleur.darker(115), kleur, kleur.lighter(112)}, 0.35, 0.35);
        if (vlekMaat > 0) {
            p.save();
            // The spot is filled as a rectangle below, so this clip is what gives it the shape of
            // the petal.
            p.setClipPath(vorm, Qt::IntersectClip);
            QRadialGradient g(QPointF(0, -L * 0.05), L * vlekMaat);
            g.setColorAt(0.0, vlek);
            g.setColorAt(0.7, metAlfa(vlek, 230));
            // Beyond its radius the gradient continues with its last colour, so this stop must be
            // fully transparent or the rest of the petal would be covered.
            g.setColorAt(1.0, metAlfa(vlek, 0));
            p.fillRect(vorm.boundingRect(), g);
            p.setPen(QPen(metAlfa(vlek.darker(130), 200), L * 0.012, Qt::SolidLine, Qt::RoundCap));
            // Seven lines fan out from the heart, the middle one longest. With vlekMaat 0.5 it
            // reaches 0.55 L, and the outermost ones 0.43 L.
            for (int i = -3; i <= 3; ++i)
                p.drawLine(QPointF(0, 0), QPointF(i * W * 0.06, -L * (0.5 + 0.1 * vlekMaat - std::abs(i) * 0.04)));
            p.restore();
        }
        p.restore();
    };
    // The upper pair goes first, then the side pair, and the lower petal last, so each overlaps
    // the ones before it.
    blad(-32, straal, straal * 0.95, boven, 0.2);
    blad(32, straal, straal * 0.95, boven, 0.2);
    blad(-105, straal * 0.82, straal * 0.78, onder, 0.5);
    blad(105, straal * 0.82, straal * 0.78, onder, 0.5);
    blad(180, straal * 0.95, straal * 1.05, onder, 0.55);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 230));
    p.drawEllipse(QPointF(0, straal * 0.02), straal * 0.11, straal * 0.09);
    p.setBrush(QColor(250, 200, 40));
    p.drawEllipse(QPointF(0, straal * 0.06), straal * 0.06, straal * 0.05);
    p.restore();
}

void tekenKlokje(QPainter& p, QPointF aanhechting, double maat, double hoek, QColor kleur) {
    p.save();
    p.translate(aanhechting);
    p.rotate(hoek);
    const double s = maat;
    QPainterPath steeltje;
    steeltje.moveTo(0, 0);
    steeltje.quadTo(s * 0.12, s * 0.05, s * 0.12, s * 0.25);
    p.setPen(QPen(QColor(70, 120, 60), s * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(steeltje);
    // The bell starts at 0.24 s (0.22 plus 0.02), just above the end of the stalk at 0.25 s, and
    // is painted over it so that the join is covered.
    p.translate(s * 0.12, s * 0.22);
    // The points go down the left side, along the mouth and up the right side as a mirror image.
    // The mouth has four tips and three dips; a change on one side needs its counterpart.
    const QPainterPath bel = vloeiend({{-0.09 * s, 0.02 * s},
                                       {-0.19 * s, 0.3 * s},
                                       {-0.23 * s, 0.65 * s},
                                       {-0.38 * s, 0.9 * s},
                                       {-0.21 * s, 0.86 * s},
                                       {-0.12 * s, 1.0 * s},
                                       {0.0, 0.88 * s},
                                       {0.12 * s, 1.0 * s},
                                       {0.21 * s, 0.86 * s},
                                       {0.38 * s, 0.9 * s},
                                       {0.23 * s, 0.65 * s},
                                       {0.19 * s, 0.3 * s},
                                       {0.09 * s, 0.02 * s}},
                                      true);
    // The gradient spans 0.3 s to either side while the mouth reaches 0.38 s; the flared tips
    // simply keep the dark end colours.
    QLinearGradient g(-0.3 * s, 0, 0.3 * s, 0);
    g.setColorAt(0.0, kleur.darker(150));
    g.setColorAt(0.35, kleur.lighter(125));
    g.setColorAt(0.7, kleur);
    g.setColorAt(1.0, kleur.darker(160));
    p.setPen(QPen(metAlfa(kleur.darker(200), 110), s * 0.015));
    p.setBrush(g);
    p.drawPath(bel);
    p.save();
    p.setClipPath(bel, Qt::IntersectClip);
    p.setPen(QPen(metAlfa(kleur.darker(140), 90), s * 0.012));
    for (int i = -2; i <= 2; ++i) {
        QPainterPath lijn;
        lijn.moveTo(i * 0.03 * s, 0.05 * s);
        lijn.quadTo(i * 0.09 * s, 0.5 * s, i * 0.15 * s, 0.92 * s);
        p.drawPath(lijn);
    }
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(metAlfa(kleur.darker(190), 200));
    p.drawEllipse(QPointF(0, 0.9 * s), 0.13 * s, 0.035 * s);
    p.restore();
}

void tekenBloesem(QPainter& p, QPointF midden, double straal, double draai, double platheid, Toeval& t) {
    Krans k;
    k.aantal = 5;
    k.lengte = straal;
    k.breedte = straal * 0.95;
    k.rond = 1.0;
    k.inkeping = straal * 0.12;
    k.draai = draai;
    k.spreiding = 0.25;
    k.aderen = 0.4;
    k.glans = 0.35;
    k.kleur = {QColor(230, 105, 150), QColor(250, 190, 212), QColor(255, 238, 244)};
    p.save();
    tekenKrans(p, midden, k, platheid, draai * 0.3, t);
    p.restore();
    p.save();
    p.translate(midden);
    p.scale(1.0, platheid);
    QRadialGradient hart(QPointF(0, 0), straal * 0.3);
    hart.setColorAt(0.0, QColor(200, 50, 100));
    hart.setColorAt(1.0, QColor(220, 90, 140, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(hart);
    p.drawEllipse(QPointF(0, 0), straal * 0.3, straal * 0.3);
    p.restore();
    // Called after restore with midden and platheid, because tekenMeeldraden moves and flattens
    // the painter itself. Inside the block above, both would be applied twice.
    tekenMeeldraden(p, midden, 18, straal * 0.5, QColor(255, 220, 230), QColor(235, 180, 60), t, platheid);
}

void tekenDahlia(QPainter& p, QPointF midden, double straal, QColor buiten, QColor binnen, double platheid, Toeval& t) {
    const int ringen = 8;
    // The largest ring comes first and each smaller one covers its middle. Petal counts fall from
    // 17 to 10.
    for (int ring = 0; ring < ringen; ++ring) {
        const double f = static_cast<double>(ring) / (ringen - 1);
        Krans k;
        k.aantal = std::max(7, 17 - ring);
        // Length falls from 1.0 to 0.195 of straal at ring 7. With this step it would turn
        // negative at ring 9, so more than nine rings need a smaller step.
        k.lengte = straal * (1.0 - 0.115 * ring);
        k.breedte = k.lengte * (0.42 - 0.08 * f);
        k.rond = 0.9;
        k.draai = ring * 13.0;
        k.spreiding = 0.25;
        k.aderen = 0.12;
        k.glans = 0.3;
        const QColor c = meng(buiten, binnen, f);
        k.kleur = {c.darker(140), c, c.lighter(125)};
        tekenKrans(p, midden, k, platheid, 0, t);
    }
    p.save();
    p.translate(midden);
    p.scale(1.0, platheid);
    QRadialGradient kern(QPointF(0, 0), straal * 0.12);
    kern.setColorAt(0.0, binnen.darker(170));
    kern.setColorAt(1.0, metAlfa(binnen, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(kern);
    p.drawEllipse(QPointF(0, 0), straal * 0.12, straal * 0.12);
    p.restore();
}

void tekenNarcis(QPainter& p, QPointF midden, double straal, double kijkHoek, QColor blad, QColor trompet, Toeval& t) {
    p.save();
    p.translate(midden);
    p.rotate(kijkHoek);
    const double platheid = 0.78;
    Krans k;
    k.aantal = 6;
    k.lengte = straal;
    k.breedte = straal * 0.55;
    k.rond = 0.55;
    k.spreiding = 0.2;
    k.aderen = 0.35;
    k.glans = 0.4;
    k.draai = 30;
    k.kleur = {blad.darker(115), blad, blad.lighter(110)};
    tekenKrans(p, QPointF(0, 0), k, platheid, 0, t);
    // The trumpet points towards us and a little down.
    const double rb = straal * 0.2, rr = straal * 0.33, diep = straal * 0.36;
    QPainterPath buis;
    buis.addEllipse(QPointF(0, 0), rb, rb * platheid);
    QPainterPath wand;
    wand.moveTo(-rb, 0);
    wand.lineTo(-rr, diep);
    wand.lineTo(rr, diep);
    wand.lineTo(rb, 0);
    wand.closeSubpath();
    // Foot and wall overlap, and a path fills by the odd-even rule by default. Merely adding one
    // to the other would leave a hole in the overlap; uniting them gives one solid outline.
    buis = buis.united(wand);
    QLinearGradient g(-rr, 0, rr, 0);
    g.setColorAt(0.0, trompet.darker(135));
    g.setColorAt(0.4, trompet.lighter(115));
    g.setColorAt(1.0, trompet.darker(125));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(buis);
    std::vector<QPointF> kraag;
    // Even points lie at 0.98 rr and odd ones at 1.07 rr, which makes ten ruffles. The number of
    // points must stay even for the alternation to close. The ring is centred on the lower end of
    // the tube and covers its straight edge.
    for (int i = 0; i < 20; ++i) {
        const double a = i * 2 * Pi / 20;
        const double r = rr * (1.0 + (i % 2 ? 0.07 : -0.02));
        kraag.emplace_back(std::cos(a) * r, diep + std::sin(a) * r * 0.55);
    }
    const QPainterPath rand = vloeiend(kraag, true);
    QRadialGradient opening(QPointF(0, diep), rr * 1.05);
    opening.setColorAt(0.0, trompet.darker(170));
    opening.setColorAt(0.6, trompet.darker(115));
    opening.setColorAt(0.92, trompet.lighter(115));
    opening.setColorAt(1.0, trompet.lighter(130));
    p.setBrush(opening);
    p.setPen(QPen(trompet.darker(130), straal * 0.01));
    p.drawPath(rand);
    tekenMeeldraden(p, QPointF(0, diep), 6, rr * 0.35, QColor(230, 220, 120), QColor(255, 230, 90), t, 0.55);
    p.restore();
}

void tekenBoterbloem(QPainter& p, QPointF midden, double straal, double platheid, double kantelHoek, Toeval& t) {
    Krans k;
    k.aantal = 5;
    k.lengte = straal;
    k.breedte = straal * 1.0;
    k.rond = 1.0;
    k.spreiding = 0.3;
    k.aderen = 0.25;
    k.glans = 0.8;
    k.kleur = {QColor(220, 170, 0), QColor(255, 215, 0), QColor(255, 235, 60)};
    // Five petals repeat every 72 degrees, so this range covers every distinct position.
    k.draai = t.tussen(0, 72);
    tekenKrans(p, midden, k, platheid, kantelHoek, t);
    tekenMeeldraden(p, midden, 14, straal * 0.3, QColor(230, 190, 30), QColor(200, 160, 0), t, platheid);
}

}  // namespace bloemen
