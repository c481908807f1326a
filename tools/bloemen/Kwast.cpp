/*
 * Supplies the drawing steps from which whole pictures are built: it makes canvases, blurs and
 * stacks layers, builds outlines as paths and fills those paths with gradients. Outline functions
 * only return a path in local coordinates, with the base at the origin and the tip towards
 * negative y; the painting functions move and turn the painter first and then shade such a path. A
 * ring of petals therefore passes through an outline and a shading step once per petal. Functions
 * that paint put the painter's state back before they return, while zetPenseel deliberately leaves
 * its settings on. Random variation comes from a Toeval that the caller passes in, so the order of
 * calls decides which numbers each shape gets.
 */
#include "Kwast.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace bloemen {

// The fill is needed even for a transparent canvas, because a new QImage starts with undefined
// pixels. Premultiplied ARGB is also the layout the blur works on, so a layer made here needs no
// conversion in vervaag.
QImage nieuwDoek(QColor vulling) {
    QImage img(Breedte, Hoogte, QImage::Format_ARGB32_Premultiplied);
    img.fill(vulling);
    return img;
}

void zetPenseel(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

namespace {

// One box pass along a line of pixels (stride `stap`), window 2r+1, edges clamped.
void blokLijn(std::uint32_t* lijn, int n, int stap, int r, std::vector<std::uint32_t>& kopie) {
    // The line is copied first because results are written back in place; without the copy the
    // window would read pixels that are already blurred.
    kopie.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) kopie[static_cast<std::size_t>(i)] = lijn[i * stap];
    auto at = [&](int i) { return kopie[static_cast<std::size_t>(std::clamp(i, 0, n - 1))]; };
    std::uint32_t s[4] = {0, 0, 0, 0};
    // Adds (teken 1) or removes (teken -1) one pixel in the four channel sums, each channel being
    // one byte of the 32-bit value.
    auto voegToe = [&](std::uint32_t px, int teken) {
        for (int c = 0; c < 4; ++c)
            s[c] =
                static_cast<std::uint32_t>(static_cast<int>(s[c]) + teken * static_cast<int>((px >> (8 * c)) & 0xff));
    };
    // The first window is centred on pixel 0, so its left half lies outside the line and counts
    // the edge pixel r extra times. This keeps the divisor at 2r+1 everywhere and stops the edges
    // from fading.
    for (int k = -r; k <= r; ++k) voegToe(at(k), 1);
    const std::uint32_t deler = static_cast<std::uint32_t>(2 * r + 1);
    for (int i = 0; i < n; ++i) {
        std::uint32_t px = 0;
        // Adding half the divisor rounds to the nearest value: with r = 1 and neighbours 10, 20
        // and 40 the sum is 70, and (70 + 1) / 3 gives 23. Colour and alpha get the same rounding,
        // so a premultiplied colour never ends up larger than its alpha.
        for (int c = 0; c < 4; ++c) px |= ((s[c] + deler / 2) / deler) << (8 * c);
        lijn[i * stap] = px;
        // Slides the window one step by dropping its left pixel and taking in the next on the
        // right. The cost per pixel is therefore the same for a small and a large r.
        voegToe(at(i - r), -1);
        voegToe(at(i + r + 1), 1);
    }
}

// Blurs rows and then columns, three times over, which comes close to a Gaussian. The image must
// have 32 bits per pixel, since the bits are read as whole pixels.
void blokVervaging(QImage& img, int r) {
    std::vector<std::uint32_t> kopie;
    const int w = img.width();
    const int h = img.height();
    auto* basis = reinterpret_cast<std::uint32_t*>(img.bits());
    // The distance between two rows is taken from bytesPerLine, not from the width, and serves as
    // the step for walking down a column.
    const int rij = static_cast<int>(img.bytesPerLine() / 4);
    for (int ronde = 0; ronde < 3; ++ronde) {
        for (int y = 0; y < h; ++y) blokLijn(basis + y * rij, w, 1, r, kopie);
        for (int x = 0; x < w; ++x) blokLijn(basis + x, h, rij, r, kopie);
    }
}

}  // namespace

// Up to a radius of 6 the blur runs at full size. Above that the image is shrunk, blurred with a
// smaller radius and enlarged again, which is much cheaper and hardly visible in something this
// soft. The image is changed in place and keeps its size, but it may come back in another pixel
// format.
void vervaag(QImage& img, double straal) {
    if (straal < 0.5) return;
    if (img.format() != QImage::Format_ARGB32_Premultiplied)
        img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (straal <= 6) {
        blokVervaging(img, std::max(1, static_cast<int>(std::lround(straal))));
        return;
    }
    // Up to radius 32 the shrinking leaves a radius of 4: straal 20 gives schaal 5, so a 1200 by
    // 840 layer becomes 240 by 168. Beyond that schaal stays at 8 and the small radius grows:
    // straal 55 gives 55 / 8, rounded to 7.
    const double schaal = std::min(8.0, straal / 4.0);
    const QSize origineel = img.size();
    QImage klein =
        img.scaled(static_cast<int>(origineel.width() / schaal), static_cast<int>(origineel.height() / schaal),
                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    blokVervaging(klein, std::max(1, static_cast<int>(std::lround(straal / schaal))));
    img = klein.scaled(origineel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A layer has the size of the canvas and is already in device pixels, so the transform is reset;
// otherwise a moved or turned painter would shift the layer a second time.
void plak(QPainter& p, const QImage& laag, double dekking) {
    p.save();
    p.resetTransform();
    p.setOpacity(dekking);
    p.drawImage(0, 0, laag);
    p.restore();
}

// Mixes each channel, alpha included, in a straight line: t = 0 gives a and t = 1 gives b. t is
// not limited here, so a caller with a computed value has to keep it within 0 to 1, as tekenHart
// does.
QColor meng(const QColor& a, const QColor& b, double t) {
    auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()), m(a.alpha(), b.alpha()));
}

QColor metAlfa(const QColor& c, int alfa) {
    QColor k = c;
    k.setAlpha(std::clamp(alfa, 0, 255));
    return k;
}

// Turns each stretch between two points into one cubic curve. Fewer than two points give an empty
// path. An open curve has one stretch less than it has points; a closed one has an extra stretch
// back to the start.
QPainterPath vloeiend(const std::vector<QPointF>& punten, bool gesloten) {
    QPainterPath pad;
    const int n = static_cast<int>(punten.size());
    if (n < 2) return pad;
    auto pt = [&](int i) {
        // The double modulo is needed because i - 1 starts at -1, and -1 % n is negative in C++.
        // For an open curve the clamp below repeats the end points instead.
        if (gesloten) return punten[static_cast<std::size_t>(((i % n) + n) % n)];
        return punten[static_cast<std::size_t>(std::clamp(i, 0, n - 1))];
    };
    pad.moveTo(pt(0));
    const int stukken = gesloten ? n : n - 1;
    for (int i = 0; i < stukken; ++i) {
        const QPointF p0 = pt(i - 1), p1 = pt(i), p2 = pt(i + 1), p3 = pt(i + 2);
        // The control points lie a sixth of the distance between the two neighbours away from each
        // end, so adjoining stretches share a tangent and meet without a kink. For open points at
        // 0, 30 and 60 on a line the first stretch gets controls at 5 and 20.
        pad.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    if (gesloten) pad.closeSubpath();
    return pad;
}

// Goes up the left side, over the tip and down the right side. The length is exact, but the width
// is nominal: a Bezier curve stays inside its control points, which is why the side controls lie
// at 1.25 times the half width.
QPainterPath bloembladVorm(double lengte, double breedte, double rond, double inkeping, double voet) {
    const double L = lengte, W = breedte / 2.0, b = voet / 2.0;
    QPainterPath pad;
    pad.moveTo(-b, 0);
    // rond moves the upper control points outwards and up: at 0 they lie at 0.18 W and 0.80 L,
    // which makes a point, and at 1 at 1.08 W and the full L, where the outline runs flat across
    // the tip.
    const double topX = W * (0.18 + 0.9 * rond);
    const double topY = -L * (0.80 + 0.2 * rond);
    if (inkeping > 0) {
        // With a notch the tip gets two shoulders at 0.22 W from the middle, and the outline dips
        // between them to inkeping below the top.
        const double nx = W * 0.22;
        pad.cubicTo(-W * 1.25, -L * 0.22, -topX, topY, -nx, -L);
        pad.quadTo(-nx * 0.3, -L, 0, -L + inkeping);
        pad.quadTo(nx * 0.3, -L, nx, -L);
        pad.cubicTo(topX, topY, W * 1.25, -L * 0.22, b, 0);
    } else {
        pad.cubicTo(-W * 1.25, -L * 0.22, -topX, topY, 0, -L);
        pad.cubicTo(topX, topY, W * 1.25, -L * 0.22, b, 0);
    }
    pad.closeSubpath();
    return pad;
}

QPainterPath golfbladVorm(double lengte, double breedte, int golven, double diepte, Toeval& t) {
    // A fan: narrow at the base, a wide crinkled rim around the top.
    std::vector<QPointF> pt;
    // The outline starts at the base and passes the left flank, the rim and the right flank;
    // vloeiend closes it into a smooth loop. golven must be at least 1, because the rim angle is
    // divided by twice that number.
    pt.emplace_back(0, 0);
    pt.emplace_back(-breedte * 0.22, -lengte * 0.18);
    const int n = golven * 2;
    for (int i = 0; i <= n; ++i) {
        const double a = -Pi / 2 - 1.25 + 2.5 * i / n;
        // Odd points are pushed out and even ones pulled in, so the rim has golven bulges and both
        // of its ends lie inwards. With diepte 0.1 the factor lies between 0.52 and 0.57 for the
        // even points and between 0.67 and 0.72 for the odd ones. r only affects the height; the
        // width follows breedte alone.
        const double r = lengte * (0.62 + ((i % 2) ? diepte : -diepte) * t.tussen(0.5, 1.0));
        pt.emplace_back(std::cos(a) * breedte * 0.5 * 1.1, -lengte * 0.42 + std::sin(a) * r * 0.95);
    }
    pt.emplace_back(breedte * 0.22, -lengte * 0.18);
    return vloeiend(pt, true);
}

// Works in the petal's own coordinates, so the caller must already have moved and turned the
// painter. After the base gradient come the shade, gloss, dark heart and veins, all clipped to the
// outline, and finally the rim.
void kleurBlad(QPainter& p, const QPainterPath& vorm, double lengte, const Tinten& kleur, double aderen, double glans) {
    p.save();
    QLinearGradient g(0, 0, 0, -lengte);
    g.setColorAt(0.0, kleur.voet);
    g.setColorAt(0.5, kleur.midden);
    g.setColorAt(1.0, kleur.punt);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(vorm);

    p.save();
    // IntersectClip keeps any clip the caller had set. The inner save around it lets the clip be
    // dropped before the rim is drawn, which would otherwise lose the outer half of its line.
    p.setClipPath(vorm, Qt::IntersectClip);
    const QRectF box = vorm.boundingRect();
    // Shade one side and light the other, so the petal looks curved.
    QLinearGradient zij(box.left(), 0, box.right(), 0);
    zij.setColorAt(0.0, QColor(0, 0, 0, 45));
    zij.setColorAt(0.4, QColor(0, 0, 0, 0));
    zij.setColorAt(0.7, QColor(255, 255, 255, 0));
    zij.setColorAt(1.0, QColor(255, 255, 255, 40));
    p.fillRect(box, zij);
    if (glans > 0) {
        QRadialGradient sheen(QPointF(box.center().x() * 0.5, -lengte * 0.62), std::max(box.width(), 4.0) * 0.55);
        sheen.setColorAt(0.0, QColor(255, 255, 255, static_cast<int>(150 * glans)));
        sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.fillRect(box, sheen);
    }
    // A darker heart at the base.
    QRadialGradient hart(QPointF(0, 0), lengte * 0.45);
    hart.setColorAt(0.0, metAlfa(kleur.voet.darker(130), 120));
    hart.setColorAt(1.0, metAlfa(kleur.voet, 0));
    p.fillRect(box, hart);
    if (aderen > 0) {
        QColor ader = metAlfa(kleur.voet.darker(125), static_cast<int>(110 * aderen));
        p.setBrush(Qt::NoBrush);
        const double w = box.width() / 2.0;
        const int n = 7;
        for (int i = 0; i < n; ++i) {
            // f runs from -1 to 1 in steps of a third, so the middle vein is straight and the
            // others fan out evenly on both sides. They all start at the base and stop at nine
            // tenths of the length.
            const double f = (i - (n - 1) / 2.0) / ((n - 1) / 2.0);
            p.setPen(QPen(ader, std::max(0.6, lengte * 0.006), Qt::SolidLine, Qt::RoundCap));
            QPainterPath lijn;
            lijn.moveTo(0, 0);
            lijn.cubicTo(f * w * 0.5, -lengte * 0.3, f * w * 0.75, -lengte * 0.6, f * w * 0.55, -lengte * 0.9);
            p.drawPath(lijn);
        }
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(metAlfa(kleur.voet.darker(150), 70), std::max(0.7, lengte * 0.006)));
    p.drawPath(vorm);
    p.restore();
}

void tekenBlad(QPainter& p, QPointF voet, double hoek, double lengte, double breedte, QColor donker, QColor licht,
               double buiging) {
    p.save();
    p.translate(voet);
    p.rotate(hoek);
    // The midrib is a parabola, so the leaf leaves its base straight and bends more towards the
    // tip. With buiging 0.2 and length 200 the tip lies 40 to the side, but the halfway point only
    // 10.
    const double L = lengte, W = breedte / 2.0, k = buiging * L;
    // Points along the midrib, bent sideways by buiging.
    auto rib = [&](double t) { return QPointF(k * t * t, -L * t); };
    QPainterPath vorm;
    vorm.moveTo(0, 0);
    vorm.cubicTo(rib(0.15) + QPointF(-W * 1.1, 0), rib(0.75) + QPointF(-W * 0.9, 0), rib(1.0));
    vorm.cubicTo(rib(0.75) + QPointF(W * 0.9, 0), rib(0.15) + QPointF(W * 1.1, 0), QPointF(0, 0));
    QLinearGradient g(-W, 0, W, 0);
    g.setColorAt(0.0, donker);
    // The two stops at 0.48 and 0.52 lie close together on purpose: the sudden step from dark to
    // light looks like a fold along the middle.
    g.setColorAt(0.48, meng(donker, licht, 0.6));
    g.setColorAt(0.52, licht);
    g.setColorAt(1.0, meng(licht, donker, 0.3));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(vorm);
    p.save();
    p.setClipPath(vorm, Qt::IntersectClip);
    QLinearGradient lengteGloed(0, 0, 0, -L);
    lengteGloed.setColorAt(0.0, QColor(0, 0, 0, 50));
    lengteGloed.setColorAt(0.5, QColor(0, 0, 0, 0));
    lengteGloed.setColorAt(1.0, QColor(255, 255, 220, 35));
    p.fillRect(vorm.boundingRect(), lengteGloed);
    // Midrib and side veins.
    QColor ader = metAlfa(licht.lighter(135), 150);
    p.setBrush(Qt::NoBrush);
    QPainterPath middennerf;
    middennerf.moveTo(0, 0);
    middennerf.cubicTo(rib(0.33), rib(0.66), rib(0.97));
    p.setPen(QPen(ader, std::max(1.0, breedte * 0.035), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(middennerf);
    p.setPen(QPen(metAlfa(ader, 100), std::max(0.7, breedte * 0.018), Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i <= 6; ++i) {
        // The six pairs of veins start at 0.23 to 0.88 of the midrib. Their reach shrinks from
        // about 0.82 W to 0.45 W as the leaf narrows, and the clip cuts off what still sticks out.
        const double t = 0.1 + 0.13 * i;
        const QPointF start = rib(t);
        for (int zijde = -1; zijde <= 1; zijde += 2) {
            const double reik = W * (1.0 - t * 0.6) * 0.95;
            QPainterPath nerf;
            nerf.moveTo(start);
            nerf.quadTo(start + QPointF(zijde * reik * 0.5, -L * 0.04), start + QPointF(zijde * reik, -L * 0.12));
            p.drawPath(nerf);
        }
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(metAlfa(donker.darker(140), 90), std::max(0.8, breedte * 0.015)));
    p.drawPath(vorm);
    p.restore();
}

void tekenLintblad(QPainter& p, QPointF voet, QPointF top, double breedte, double buiging, QColor donker,
                   QColor licht) {
    p.save();
    const QPointF as = top - voet;
    const double L = std::hypot(as.x(), as.y());
    // n is the unit vector across the leaf, to the right for a leaf that points up, so a positive
    // buiging bends it that way. voet and top must differ, because their distance is the divisor.
    const QPointF n(-as.y() / L, as.x() / L);
    // This is a control point, not a point on the leaf: the curve bows only half as far. With
    // buiging 0.12 and a length of 400 it lies 48 aside and the leaf bows 24.
    const QPointF midden = voet + as * 0.55 + n * (buiging * L);
    const double W = breedte / 2.0;
    QPainterPath vorm;
    vorm.moveTo(voet - n * W);
    vorm.quadTo(midden - n * W * 1.1, top);
    vorm.quadTo(midden + n * W * 1.1, voet + n * W);
    vorm.closeSubpath();
    QLinearGradient g(voet - n * W, voet + n * W);
    g.setColorAt(0.0, donker);
    g.setColorAt(0.45, meng(donker, licht, 0.7));
    g.setColorAt(0.55, licht);
    g.setColorAt(1.0, meng(licht, donker, 0.45));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(vorm);
    p.save();
    p.setClipPath(vorm, Qt::IntersectClip);
    QLinearGradient hoogte(voet, top);
    hoogte.setColorAt(0.0, QColor(0, 0, 0, 70));
    hoogte.setColorAt(0.6, QColor(0, 0, 0, 0));
    hoogte.setColorAt(1.0, QColor(255, 255, 210, 40));
    p.fillRect(vorm.boundingRect(), hoogte);
    QPainterPath nerf;
    nerf.moveTo(voet);
    nerf.quadTo(midden, top);
    p.setPen(QPen(metAlfa(licht.lighter(125), 90), std::max(0.8, breedte * 0.05)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(nerf);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(metAlfa(donker.darker(140), 80), 0.8));
    p.drawPath(vorm);
    p.restore();
}

// Draws the same line three times, ever thinner and lighter. The shifts to the left add up, so the
// dark bottom layer stays visible mostly on the right: at dikte 20 the middle layer is 14 wide and
// leaves 1 of dark on the left and 5 on the right of an upright stem.
void tekenSteel(QPainter& p, const std::vector<QPointF>& punten, double dikte, QColor kleur) {
    p.save();
    const QPainterPath pad = vloeiend(punten, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kleur.darker(135), dikte, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(pad);
    p.setPen(QPen(kleur, dikte * 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.translate(-dikte * 0.1, 0);
    p.drawPath(pad);
    p.setPen(QPen(metAlfa(kleur.lighter(145), 170), dikte * 0.22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.translate(-dikte * 0.12, 0);
    p.drawPath(pad);
    p.restore();
}

void tekenDruppel(QPainter& p, QPointF plek, double straal) {
    p.save();
    p.setPen(Qt::NoPen);
    // A soft shadow beside it, a body that is dark where it faces the light and bright where the
    // light comes through, a thin rim and a sharp glint.
    QRadialGradient schaduw(plek + QPointF(straal * 0.35, straal * 0.45), straal * 1.25);
    schaduw.setColorAt(0.0, QColor(0, 0, 0, 70));
    schaduw.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(schaduw);
    // The ellipse has the same centre and radius as its gradient, so the shadow has faded to
    // nothing exactly at its edge.
    p.drawEllipse(plek + QPointF(straal * 0.35, straal * 0.45), straal * 1.25, straal * 1.25);
    QLinearGradient lijf(plek + QPointF(-straal, -straal), plek + QPointF(straal, straal));
    lijf.setColorAt(0.0, QColor(20, 30, 40, 120));
    lijf.setColorAt(0.45, QColor(255, 255, 255, 25));
    lijf.setColorAt(1.0, QColor(255, 255, 255, 190));
    p.setBrush(lijf);
    p.setPen(QPen(QColor(20, 30, 40, 90), std::max(0.8, straal * 0.08)));
    p.drawEllipse(plek, straal, straal);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 245));
    p.drawEllipse(plek + QPointF(-straal * 0.38, -straal * 0.38), straal * 0.26, straal * 0.18);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(plek + QPointF(straal * 0.35, straal * 0.45), straal * 0.22, straal * 0.12);
    p.restore();
}

void tekenHart(QPainter& p, QPointF midden, double straal, QColor buiten, QColor binnen, QColor stip, double stipMaat,
               double platheid) {
    p.save();
    p.translate(midden);
    // The squash applies to everything drawn after it, so the florets flatten along with the disc.
    p.scale(1.0, platheid);
    QRadialGradient g(QPointF(-straal * 0.2, -straal * 0.25), straal * 1.1);
    g.setColorAt(0.0, binnen);
    g.setColorAt(0.6, meng(binnen, buiten, 0.6));
    g.setColorAt(1.0, buiten);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), straal, straal);
    // Florets in the golden-angle spiral, bigger towards the rim.
    const double gouden = Pi * (3.0 - std::sqrt(5.0));
    // The count follows from the area, so the density stays the same at any size: radius 50 with
    // stipMaat 5 gives 90 florets. stipMaat must be above zero.
    const int aantal = static_cast<int>(std::pow(straal / stipMaat, 2) * 0.9);
    for (int i = 0; i < aantal; ++i) {
        // The square root gives each floret an equal share of the area; a plain i / aantal would
        // crowd them in the middle. The half keeps the first one off the exact centre.
        const double r = straal * 0.96 * std::sqrt((i + 0.5) / aantal);
        const double a = i * gouden;
        const QPointF q(std::cos(a) * r, std::sin(a) * r);
        const double m = stipMaat * (0.35 + 0.4 * r / straal);
        // Florets are lightest around a point up and to the left of the centre and darken with the
        // distance from it, in step with the dome shading drawn afterwards.
        const double licht = 1.0 - 0.5 * std::hypot(q.x() + straal * 0.3, q.y() + straal * 0.3) / straal;
        p.setBrush(meng(stip, stip.lighter(170), std::clamp(licht, 0.0, 1.0)));
        p.drawEllipse(q, m, m);
    }
    // A soft shadow on the lower rim makes it a dome.
    QRadialGradient koepel(QPointF(-straal * 0.3, -straal * 0.35), straal * 1.4);
    koepel.setColorAt(0.0, QColor(255, 255, 230, 60));
    koepel.setColorAt(0.5, QColor(255, 255, 255, 0));
    koepel.setColorAt(1.0, QColor(0, 0, 0, 110));
    p.setBrush(koepel);
    p.drawEllipse(QPointF(0, 0), straal, straal);
    p.restore();
}

void tekenKrans(QPainter& p, QPointF midden, const Krans& k, double platheid, double kantelHoek, Toeval& t) {
    p.save();
    p.translate(midden);
    p.rotate(kantelHoek);
    // The squash is set after the rotation and so works first on the petals: the ring is flattened
    // in its own plane, and that plane is then turned by kantelHoek.
    p.scale(1.0, platheid);
    // Draw the petals that lie "behind" (top half after tilting) first.
    std::vector<std::pair<double, double>> bladen;  // angle, length factor
    for (int i = 0; i < k.aantal; ++i) {
        // With aantal 12 the petals stand 30 degrees apart; a spreiding of 0.5 moves each by at
        // most 6 degrees and changes its length by at most 7.5 percent. Two random numbers are
        // taken per petal even when spreiding is 0.
        const double hoek = k.draai + 360.0 * i / k.aantal + t.tussen(-1, 1) * k.spreiding * 12.0;
        bladen.emplace_back(hoek, 1.0 + t.tussen(-1, 1) * k.spreiding * 0.15);
    }
    // Angle 0 points up and has the largest cosine, so that petal is drawn first and the one
    // pointing down comes last, on top of its neighbours.
    std::stable_sort(bladen.begin(), bladen.end(), [](const auto& a, const auto& b) {
        return std::cos(a.first * Pi / 180.0) > std::cos(b.first * Pi / 180.0);
    });
    for (const auto& [hoek, f] : bladen) {
        p.save();
        p.rotate(hoek);
        const double L = k.lengte * f;
        // Length, width and notch share the factor f, so a shorter petal keeps its proportions;
        // only the base width stays fixed.
        const QPainterPath vorm = bloembladVorm(L, k.breedte * f, k.rond, k.inkeping * f, k.breedte * 0.25);
        kleurBlad(p, vorm, L, k.kleur, k.aderen, k.glans);
        p.restore();
    }
    p.restore();
}

void vignet(QPainter& p, double sterkte) {
    p.save();
    p.resetTransform();
    // The radius is 900, so the middle 540 pixels stay untouched. A corner lies about 732 from the
    // centre and gets roughly half the full strength: with sterkte 0.2 an alpha of about 27 out of
    // 51.
    QRadialGradient g(QPointF(Breedte / 2.0, Hoogte / 2.0), Breedte * 0.75);
    g.setColorAt(0.0, QColor(0, 0, 0, 0));
    g.setColorAt(0.6, QColor(0, 0, 0, 0));
    g.setColorAt(1.0, QColor(20, 10, 0, static_cast<int>(255 * sterkte)));
    p.fillRect(QRect(0, 0, Breedte, Hoogte), g);
    p.restore();
}

void lichtgloed(QPainter& p, QPointF bron, double straal, QColor kleur) {
    p.save();
    p.resetTransform();
    // Screen can only lighten what is already there, so a glow over dark leaves looks like light
    // and not like a veil of paint. bron is in canvas pixels, whatever transform the painter has.
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    QRadialGradient g(bron, straal);
    g.setColorAt(0.0, kleur);
    g.setColorAt(0.35, metAlfa(kleur, kleur.alpha() / 3));
    g.setColorAt(1.0, metAlfa(kleur, 0));
    p.fillRect(QRect(0, 0, Breedte, Hoogte), g);
    p.restore();
}

}  // namespace bloemen
