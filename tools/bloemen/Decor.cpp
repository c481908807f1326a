/*
 * Paints pieces of landscape scenery onto a caller's QPainter, in picture coordinates from 0,0 to
 * Breedte,Hoogte with y growing downwards. Sky, sun, grass and the grain ear go straight onto the
 * painter. Clouds, light spots, rays and blurred hills are first drawn on a layer of their own,
 * which is blurred and then laid over the picture, so the blur leaves what was painted before
 * untouched. Each call paints over the earlier ones, so the caller works from back to front.
 */
#include "Decor.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace bloemen {

// The gradient ends at height `tot`, but the whole picture is filled: below `tot` Qt carries on
// with the end colour `onder`.
void lucht(QPainter& p, QColor boven, QColor onder, double tot) {
    QLinearGradient g(0, 0, 0, tot);
    g.setColorAt(0.0, boven);
    g.setColorAt(1.0, onder);
    p.fillRect(QRectF(0, 0, Breedte, Hoogte), g);
}

void wolken(QPainter& p, Toeval& t, int aantal, QRectF gebied, double maat) {
    QImage laag = nieuwDoek();
    {
        QPainter q(&laag);
        zetPenseel(q);
        q.setPen(Qt::NoPen);
        for (int i = 0; i < aantal; ++i) {
            const QPointF m(t.tussen(gebied.left(), gebied.right()), t.tussen(gebied.top(), gebied.bottom()));
            const double b = maat * t.tussen(0.7, 1.3);
            // Grey-blue belly first, then the white puffs on top of it.
            q.setBrush(QColor(200, 214, 232, 200));
            q.drawEllipse(QRectF(m.x() - b, m.y() - b * 0.05, b * 2, b * 0.35));
            const int puffen = t.geheel(5, 8);
            for (int k = 0; k < puffen; ++k) {
                const double x = m.x() + t.tussen(-0.8, 0.8) * b;
                // Puffs shrink towards the ends of the cloud. With b = 100, a puff 80 from the
                // middle gets the factor 0.5 and a radius of 11 to 21, against 22 to 42 in the
                // middle.
                const double r = b * t.tussen(0.22, 0.42) * (1.0 - std::abs(x - m.x()) / (b * 1.6));
                const double y = m.y() - r * 0.5 + t.tussen(-0.05, 0.05) * b;
                QRadialGradient g(QPointF(x - r * 0.2, y - r * 0.4), r * 1.2);
                g.setColorAt(0.0, QColor(255, 255, 255, 250));
                g.setColorAt(0.7, QColor(245, 248, 252, 235));
                g.setColorAt(1.0, QColor(215, 225, 240, 210));
                q.setBrush(g);
                q.drawEllipse(QPointF(x, y), r, r * 0.9);
            }
        }
    }
    // The inner block has ended the layer's painter by now; an image must not be changed while a
    // painter is still active on it.
    vervaag(laag, 5);
    plak(p, laag, 0.95);
}

void zon(QPainter& p, QPointF plek, double straal, QColor kleur) {
    p.save();
    p.setPen(Qt::NoPen);
    // The glow reaches six radii and fades to alpha 0 there, so the ellipse shows no rim. The core
    // painted over it also ends at alpha 0 and melts into the glow.
    QRadialGradient g(plek, straal * 6);
    g.setColorAt(0.0, metAlfa(kleur, 160));
    g.setColorAt(0.3, metAlfa(kleur, 60));
    g.setColorAt(1.0, metAlfa(kleur, 0));
    p.setBrush(g);
    p.drawEllipse(plek, straal * 6, straal * 6);
    QRadialGradient kern(plek, straal);
    kern.setColorAt(0.0, QColor(255, 255, 245));
    kern.setColorAt(0.8, QColor(255, 252, 225));
    kern.setColorAt(1.0, metAlfa(kleur.lighter(120), 0));
    p.setBrush(kern);
    p.drawEllipse(plek, straal, straal);
    p.restore();
}

// Builds the ridge from points that swing at most `golving` above or below `hoogte`, then closes
// the shape below the picture. The shape sticks out 50 on the left, right and bottom, which keeps
// its closing sides out of sight. `bulten` must be at least 1, because it is a divisor for x.
void heuvel(QPainter& p, Toeval& t, double hoogte, double golving, int bulten, QColor boven, QColor onder,
            double vervaging) {
    std::vector<QPointF> rand;
    rand.emplace_back(-50, Hoogte + 50);
    const double fase = t.tussen(0, 2 * Pi);
    // Every step adds an eighth of a sine wave, so `bulten` counts half waves: 4 gives 17 points
    // over two full waves.
    for (int i = 0; i <= bulten * 4; ++i) {
        const double x = -50 + (Breedte + 100.0) * i / (bulten * 4);
        const double y = hoogte - golving * (0.6 * std::sin(fase + i * Pi / 4.0) + 0.4 * t.tussen(-1, 1));
        rand.emplace_back(x, y);
    }
    rand.emplace_back(Breedte + 50, Hoogte + 50);
    QPainterPath vorm = vloeiend(rand, true);
    QLinearGradient g(0, hoogte - golving, 0, Hoogte);
    g.setColorAt(0.0, boven);
    g.setColorAt(1.0, onder);
    // A sharp hill needs no layer and is painted directly.
    if (vervaging <= 0) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(vorm);
        p.restore();
        return;
    }
    QImage laag = nieuwDoek();
    {
        QPainter q(&laag);
        zetPenseel(q);
        q.setPen(Qt::NoPen);
        q.setBrush(g);
        q.drawPath(vorm);
    }
    vervaag(laag, vervaging);
    plak(p, laag);
}

// Each blade is two curves from the foot to a shared tip and back. For L = 100 the foot is 5 wide,
// the control points lie 60 up and only 2 apart, and the tip leans at most 45 sideways, so the
// blade narrows as it bends.
void gras(QPainter& p, Toeval& t, QRectF gebied, int aantal, double lengte, QColor donker, QColor licht) {
    p.save();
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < aantal; ++i) {
        const QPointF voet(t.tussen(gebied.left(), gebied.right()), t.tussen(gebied.top(), gebied.bottom()));
        const double L = lengte * t.tussen(0.5, 1.2);
        const double buig = t.tussen(-0.45, 0.45) * L;
        const QPointF top = voet + QPointF(buig, -L);
        QPainterPath spriet;
        spriet.moveTo(voet + QPointF(-L * 0.025, 0));
        spriet.quadTo(voet + QPointF(buig * 0.2, -L * 0.6), top);
        spriet.quadTo(voet + QPointF(buig * 0.2 + L * 0.02, -L * 0.6), voet + QPointF(L * 0.025, 0));
        spriet.closeSubpath();
        QLinearGradient g(voet, top);
        const double licht01 = t.tussen(0.0, 1.0);
        g.setColorAt(0.0, donker.darker(130));
        g.setColorAt(1.0, meng(donker, licht, licht01));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(spriet);
    }
    p.restore();
}

// Scatters soft discs over `gebied`. `kleuren` must hold at least one colour, since the index is
// drawn from 0 to its size minus one.
void bokeh(QPainter& p, Toeval& t, int aantal, QRectF gebied, double rMin, double rMax,
           const std::vector<QColor>& kleuren, double vervaging, bool ringen) {
    QImage laag = nieuwDoek();
    {
        QPainter q(&laag);
        zetPenseel(q);
        for (int i = 0; i < aantal; ++i) {
            const QPointF m(t.tussen(gebied.left(), gebied.right()), t.tussen(gebied.top(), gebied.bottom()));
            const double r = t.tussen(rMin, rMax);
            const QColor k = kleuren[static_cast<std::size_t>(t.geheel(0, static_cast<int>(kleuren.size()) - 1))];
            if (ringen) {
                QRadialGradient g(m, r);
                // A ring is fainter inside than at its rim: a colour with alpha 100 gets 50 in the
                // middle, 70 near the edge and 100 at the edge.
                g.setColorAt(0.0, metAlfa(k, k.alpha() * 5 / 10));
                g.setColorAt(0.85, metAlfa(k, k.alpha() * 7 / 10));
                g.setColorAt(1.0, metAlfa(k, k.alpha()));
                q.setBrush(g);
                q.setPen(Qt::NoPen);
            } else {
                q.setBrush(k);
                q.setPen(Qt::NoPen);
            }
            q.drawEllipse(m, r, r);
        }
    }
    vervaag(laag, vervaging);
    plak(p, laag);
}

// Draws narrow triangles that fan out from `bron`. Angles are in degrees, 0 pointing right and 90
// down, while the half width b is in radians, about 0.6 to 2 degrees. The colour reaches alpha 0
// at length L, so the far ends do not show.
void lichtstralen(QPainter& p, Toeval& t, QPointF bron, int aantal, double hoekMidden, double spreiding, QColor kleur) {
    QImage laag = nieuwDoek();
    {
        QPainter q(&laag);
        zetPenseel(q);
        q.setPen(Qt::NoPen);
        for (int i = 0; i < aantal; ++i) {
            const double a = (hoekMidden + t.tussen(-spreiding, spreiding)) * Pi / 180.0;
            const double b = t.tussen(0.01, 0.035);
            const double L = Breedte * 1.6;
            QPainterPath straal;
            straal.moveTo(bron);
            straal.lineTo(bron + QPointF(std::cos(a - b), std::sin(a - b)) * L);
            straal.lineTo(bron + QPointF(std::cos(a + b), std::sin(a + b)) * L);
            straal.closeSubpath();
            QRadialGradient g(bron, L);
            g.setColorAt(0.0, kleur);
            g.setColorAt(1.0, metAlfa(kleur, 0));
            q.setBrush(g);
            q.drawPath(straal);
        }
    }
    vervaag(laag, 14);
    p.save();
    // Screen can only lighten what lies below. The restore afterwards keeps this mode from
    // affecting the caller's later painting.
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    plak(p, laag);
    p.restore();
}

// Draws the stalk in picture coordinates first, then moves and turns the painter so that the ear
// can be drawn straight up from its own foot. The outer save and restore undo that for the caller.
void tekenAar(QPainter& p, QPointF voet, QPointF top, double maat) {
    const QPointF as = top - voet;
    const double lengte = std::hypot(as.x(), as.y());
    // The lower bound avoids a division by zero when `voet` and `top` coincide.
    const QPointF richting = as / std::max(lengte, 1e-6);
    // The cap leaves at least a tenth of the length as bare stalk.
    const double oor = std::min(maat * 1.15, lengte * 0.9);  // length of the ear itself
    const QPointF aanzet = top - richting * oor;             // where the straw carries the ear
    p.save();
    // The straw: a hollow stalk with a darker side, bending a little under the ear, and one knot.
    const QPointF opzij(-richting.y(), richting.x());
    QPainterPath stro;
    stro.moveTo(voet);
    stro.quadTo((voet + aanzet) / 2 + opzij * lengte * 0.03, aanzet);
    const double dik = std::max(1.2, maat * 0.07);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 120, 45), dik, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stro);
    p.setPen(QPen(QColor(225, 200, 120), dik * 0.55, Qt::SolidLine, Qt::RoundCap));
    // The light line covers the stalk from 0.425 to the left of its axis to 0.125 to the right, in
    // units of `dik`, so the dark side stays visible on the right.
    p.drawPath(stro.translated(-opzij * dik * 0.15));
    // Short stalks get no knot. With maat 100 the ear is 115 long: a length of 300 leaves 185 and
    // gets one, a length of 200 leaves only 85.
    if (lengte - oor > maat * 1.2) {
        const QPointF knoop = stro.pointAtPercent(0.55);
        p.setPen(QPen(QColor(140, 110, 40), dik * 1.25, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(knoop - richting * dik * 0.3, knoop + richting * dik * 0.3);
    }
    p.translate(aanzet);
    // Upright gives 0 degrees and pointing right gives 90. From here on the tip lies towards
    // negative y.
    p.rotate(std::atan2(richting.x(), -richting.y()) * 180.0 / Pi);
    // The ear: spikelets in two rows, alternating left and right along the rachis and smaller
    // towards the tip; each spikelet two plump grains in their husks, and long awns.
    p.setPen(QPen(QColor(170, 135, 55), std::max(0.8, maat * 0.03), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 0), QPointF(0, -oor * 0.95));
    const int aartjes = 12;
    struct Aartje {
        QPointF plek;
        double hoek, maat;
    };
    std::vector<Aartje> lijst;
    for (int i = 0; i < aartjes; ++i) {
        // f runs from 0 at the foot to 1 at the tip. The first spikelet sits left at 0.05 of the
        // ear, tilted 26 degrees; the last sits right at 0.9, tilted 14 degrees and 0.12 instead
        // of 0.2 times `maat` in size.
        const double f = static_cast<double>(i) / (aartjes - 1);
        const double zijde = (i % 2) ? 1 : -1;
        const double m = maat * (0.2 - 0.08 * f);
        lijst.push_back({QPointF(zijde * maat * 0.055, -oor * (0.05 + 0.85 * f)), zijde * (26 - 12 * f), m});
    }
    // Awns first, behind the grains.
    p.setPen(QPen(QColor(215, 185, 110, 230), std::max(0.7, maat * 0.013), Qt::SolidLine, Qt::RoundCap));
    for (const Aartje& a : lijst) {
        p.save();
        p.translate(a.plek);
        // Just over half the spikelet's tilt, so the awns stand steeper than the grains.
        p.rotate(a.hoek * 0.55);
        p.drawLine(QPointF(0, -a.maat * 0.8), QPointF(0, -a.maat * 0.8 - maat * 0.55));
        p.restore();
    }
    for (const Aartje& a : lijst) {
        p.save();
        p.translate(a.plek);
        p.rotate(a.hoek);
        for (int k = 0; k < 2; ++k) {
            const double w = a.maat * 0.46, h = a.maat * 0.95;
            // The two grains overlap, the right one on top. For a spikelet of size 20 they are 19
            // high and their middles lie 3.2 to either side.
            const double dx = (k == 0 ? -1 : 1) * w * 0.35;
            QPainterPath korrel;
            korrel.moveTo(dx, 0);
            korrel.cubicTo(dx - w, -h * 0.25, dx - w * 0.7, -h * 0.85, dx, -h);
            korrel.cubicTo(dx + w * 0.7, -h * 0.85, dx + w, -h * 0.25, dx, 0);
            QLinearGradient g(dx - w, 0, dx + w, 0);
            g.setColorAt(0.0, QColor(205, 155, 60));
            g.setColorAt(0.4, QColor(245, 212, 128));
            g.setColorAt(1.0, QColor(190, 140, 50));
            p.setPen(QPen(QColor(165, 120, 45, 200), std::max(0.4, maat * 0.007)));
            p.setBrush(g);
            p.drawPath(korrel);
            p.setPen(QPen(QColor(170, 125, 45, 160), std::max(0.4, maat * 0.008)));
            p.drawLine(QPointF(dx, -h * 0.15), QPointF(dx, -h * 0.85));
        }
        p.restore();
    }
    p.restore();
}

}  // namespace bloemen
