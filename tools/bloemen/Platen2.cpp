// Pictures 7 to 12: lavender, dandelions, forget-me-nots, water lilies, crocuses, cornflowers.
#include "Platen.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <utility>

namespace bloemen {

namespace {

// These two greens form a dark and light pair: tekenBlad takes them together in the dandelion
// picture, and tekenLintblad takes BladDonker with a paler second colour for the crocus leaves.
const QColor BladDonker(40, 95, 35);
const QColor BladLicht(115, 175, 70);

// A row of lavender running from the foreground to the vanishing point, in perspective.
QPainterPath perspectiefRij(QPointF verdwijn, double zij, double halveBreedte) {
    // Both coordinates are linear in 1 / afstand, so each side of the row is a straight line
    // towards verdwijn. The samples only slide along that line. The outline goes away from the
    // viewer on one side and comes back on the other, which keeps it from crossing itself.
    QPainterPath rij;
    const int n = 40;
    // Perspective is a plain division by afstand. At 1 a point lies 40 below the picture's edge,
    // and larger values approach verdwijn. With verdwijn.x() 600, zij 300 and halveBreedte 122,
    // the row spans x 778 to 1022 at afstand 1, but only 617.8 to 642.2 at afstand 10.
    auto punt = [&](double afstand, double kant) {
        return QPointF(verdwijn.x() + (zij + kant * halveBreedte) / afstand,
                       verdwijn.y() + (Hoogte + 40 - verdwijn.y()) / afstand);
    };
    // Starting at 0.8 instead of 1 puts the near end further below the edge, so the row runs out
    // of the picture. The last sample is at 0.8 + 40 * 1.5 = 60.8; afstand must stay above zero
    // because punt divides by it.
    for (int i = 0; i <= n; ++i) i == 0 ? rij.moveTo(punt(0.8 + i * 1.5, -1)) : rij.lineTo(punt(0.8 + i * 1.5, -1));
    for (int i = n; i >= 0; --i) rij.lineTo(punt(0.8 + i * 1.5, 1));
    rij.closeSubpath();
    return rij;
}

}  // namespace

// The picture is built from back to front, and the order of the calls decides what covers what.
// The layers share t by reference, so adding or removing one draw changes the numbers that later
// flowers get, even when their own code stays untouched.
QImage plaatLavendel() {
    Toeval t(7007);
    QImage doek = nieuwDoek(Qt::white);
    QPainter p(&doek);
    zetPenseel(p);
    // The gradient ends at y 390, just above the vanishing point at 392. Below that Qt continues
    // the last colour, and the ground later covers that part.
    QLinearGradient avond(0, 0, 0, 390);
    avond.setColorAt(0.0, QColor(80, 95, 185));
    avond.setColorAt(0.55, QColor(215, 150, 200));
    avond.setColorAt(1.0, QColor(255, 205, 150));
    p.fillRect(doek.rect(), avond);
    opLaag(p, 12, [&](QPainter& q) {
        q.setPen(Qt::NoPen);
        for (int i = 0; i < 9; ++i) {
            q.setBrush(QColor(255, 200, 215, 110));
            q.drawEllipse(QPointF(t.tussen(0, 1200), t.tussen(60, 300)), t.tussen(120, 260), t.tussen(8, 18));
        }
    });
    zon(p, QPointF(770, 360), 50, QColor(255, 215, 160));
    heuvel(p, t, 375, 14, 3, QColor(140, 120, 175), QColor(125, 105, 160), 5);
    // This point ties the field together: the ground's edge, the rows and the loose tufts are
    // computed from it. Move it here, and keep the sunset gradient and the hill in step by hand.
    const QPointF verdwijn(600, 392);
    opLaag(p, 1.2, [&](QPainter& q) {
        QLinearGradient grond(0, verdwijn.y(), 0, Hoogte);
        grond.setColorAt(0.0, QColor(150, 125, 175));
        grond.setColorAt(0.2, QColor(125, 110, 100));
        grond.setColorAt(1.0, QColor(95, 85, 45));
        // The ground begins 6 above the vanishing point so that it overlaps the hill instead of
        // leaving a slit. The rectangle is a full Hoogte tall and runs past the bottom, where the
        // painter cuts it off.
        q.fillRect(QRectF(0, verdwijn.y() - 6, Breedte, Hoogte), grond);
        // Nineteen rows lie 300 apart at afstand 1, and each is 2 * 122 = 244 wide, so 56 of bare
        // ground remains between neighbours. Far to the sides, rows such as i = -9 only come into
        // view near the horizon.
        for (int i = -9; i <= 9; ++i) {
            const QPainterPath rij = perspectiefRij(verdwijn, i * 300.0, 122);
            QLinearGradient paars(0, verdwijn.y(), 0, Hoogte);
            paars.setColorAt(0.0, QColor(160, 135, 195));
            paars.setColorAt(0.25, QColor(125, 85, 185));
            paars.setColorAt(1.0, QColor(95, 50, 160));
            q.setPen(Qt::NoPen);
            q.setBrush(paars);
            q.drawPath(rij);
            // Tufts of flowers along the row, larger towards us.
            for (int k = 0; k < 260; ++k) {
                // The power 1.8 crowds the tufts towards the viewer: a draw of 0.5 becomes about
                // 0.29, giving afstand 15.2 instead of 25.8. Without it too many would end up as
                // specks near the horizon.
                const double afstand = 0.8 + std::pow(t(), 1.8) * 50;
                const double kant = t.tussen(-1, 1);
                // This is the same projection as in perspectiefRij, with the tuft lifted by 20 /
                // afstand. At afstand 1 the centre stays within 100 of the row's axis and the half
                // width is 18.2, so a tuft never sticks out sideways past the row's 122.
                const QPointF plek(verdwijn.x() + (i * 300.0 + kant * 100) / afstand,
                                   verdwijn.y() + (Hoogte + 40 - verdwijn.y()) / afstand - 20 / afstand);
                const double r = 26 / afstand;
                q.setBrush(meng(QColor(150, 110, 215), QColor(90, 45, 150), t()));
                q.drawEllipse(plek, r * 0.7, r);
            }
        }
    });
    // The glow shares its centre (770, 360) with the sun painted earlier; move both together. It
    // comes after the field so that the light also falls over the rows.
    lichtgloed(p, QPointF(770, 360), 750, QColor(255, 190, 140, 150));
    // The foreground stems stand in two groups, left up to x 330 and right from 880, which keeps
    // the middle open for the rows. The sign in top.x makes both groups lean inwards: on the
    // right, a foot at 1000 and a draw of 50 give a tip at 950.
    for (int kant = 0; kant < 2; ++kant) {
        for (int i = 0; i < 13; ++i) {
            const double x = kant == 0 ? t.tussen(-20, 330) : t.tussen(880, 1220);
            const QPointF voet(x, Hoogte + 30);
            const QPointF top(x + (kant == 0 ? 1 : -1) * t.tussen(10, 90), t.tussen(380, 600));
            tekenLavendel(p, voet, top, t.tussen(11, 15), t);
        }
    }
    tekenVlinder(p, QPointF(880, 250), 64, 20, Vlindersoort::Citroenvlinder, 0.85);
    tekenBij(p, QPointF(240, 430), 44, -30, Bijsoort::Hommel);
    vignet(p, 0.25);
    return doek;
}

QImage plaatPaardenbloemen() {
    Toeval t(8008);
    QImage doek = nieuwDoek(Qt::white);
    QPainter p(&doek);
    zetPenseel(p);
    lucht(p, QColor(55, 135, 230), QColor(195, 228, 250), 560);
    wolken(p, t, 5, QRectF(0, 60, 1150, 220), 150);
    heuvel(p, t, 560, 25, 2, QColor(130, 190, 85), QColor(70, 140, 45), 4);
    opLaag(p, 2.5, [&](QPainter& q) {
        gras(q, t, QRectF(0, 560, 1200, 160), 600, 45, QColor(60, 130, 40), QColor(150, 205, 90));
        q.setPen(Qt::NoPen);
        for (int i = 0; i < 110; ++i) {
            // y is drawn first because the size depends on it: 3.6 at y 560 and 13.2 at y 720, so
            // dandelions lower in the meadow look nearer.
            const double y = t.tussen(560, 720);
            const double r = 3 + (y - 550) * 0.06;
            q.setBrush(meng(QColor(255, 205, 20), QColor(255, 230, 90), t()));
            q.drawEllipse(QPointF(t.tussen(0, 1200), y), r, r * 0.7);
        }
    });
    for (int i = 0; i < 7; ++i)
        tekenBlad(p, QPointF(330 + t.tussen(-60, 60), Hoogte + 10), t.tussen(-75, 75), t.tussen(180, 260),
                  t.tussen(55, 75), BladDonker, BladLicht, t.tussen(-0.2, 0.2));
    // The stem ends at y 330, ten below the centre of the seed head, and is painted first so that
    // its end disappears behind the head. The two yellow flowers further down follow the same
    // pattern.
    tekenSteel(p, {{790, Hoogte + 20}, {800, 600}, {820, 330}}, 11, QColor(150, 175, 105));
    tekenPluisbol(p, QPointF(820, 320), 190, t);
    // The loose seeds hang to the upper right of the seed head at (820, 320) and take their last
    // argument from one range, 15 to 55, so they seem carried by the same wind. Moving the head
    // means moving these points as well.
    const QPointF vlucht[] = {{1000, 200}, {1080, 130}, {960, 110}, {1140, 60}, {1060, 260}, {1170, 190}, {900, 60}};
    for (const QPointF& v : vlucht) tekenPluisje(p, v, t.tussen(45, 70), t.tussen(15, 55));
    tekenSteel(p, {{350, Hoogte + 20}, {330, 700}, {300, 520}}, 12, QColor(110, 160, 70));
    tekenPaardenbloem(p, QPointF(300, 510), 125, 0.85, -8, t);
    tekenSteel(p, {{560, Hoogte + 20}, {545, 700}, {535, 650}}, 9, QColor(110, 160, 70));
    tekenPaardenbloem(p, QPointF(535, 645), 80, 0.7, 10, t);
    // This grass comes after the stems and leaves, so it covers their lower parts and makes them
    // stand in the meadow instead of in front of it.
    gras(p, t, QRectF(0, 740, 1200, 120), 300, 130, QColor(45, 110, 35), QColor(150, 205, 85));
    tekenBij(p, QPointF(450, 420), 46, 40, Bijsoort::Zweefvlieg);
    vignet(p, 0.15);
    return doek;
}

namespace {

// A spray of forget-me-nots: a curved stem with flowers along its upper part, smaller towards the
// tip, and pink buds at the very end. Returns where the biggest flowers sit (for dewdrops).
// The open flowers low on the spray (place and size), where a dewdrop may rest.
std::vector<std::pair<QPointF, double>> vergeetmijnietTak(QPainter& p, QPointF voet, QPointF top, double maat,
                                                          Toeval& t) {
    // Screen y grows downwards, so a rising stem has a negative as.y(). The middle point therefore
    // shifts left: with as.y() = -500 it moves 500 * 0.12 = 60 to the left, which gives the stem
    // its bow.
    const QPointF as = top - voet;
    const std::vector<QPointF> steel = {voet, voet + as * 0.5 + QPointF(as.y() * 0.12, 0), top};
    // The path uses the same three points as the painted stem. Leaves, flower stalks and flowers
    // find their place on it as a fraction from 0 at the foot to 1 at the tip.
    const QPainterPath pad = vloeiend(steel, false);
    tekenSteel(p, steel, maat * 0.13, QColor(95, 150, 70));
    // The leaves sit at 0.15, 0.32 and 0.49 on alternating sides, just below 0.5 where the flowers
    // begin. A fourth leaf at this spacing would land among the flowers.
    for (int i = 0; i < 3; ++i) {
        const double f = 0.15 + 0.17 * i;
        const double kant = (i % 2) ? 1 : -1;
        tekenBlad(p, pad.pointAtPercent(f), kant * t.tussen(35, 60), maat * 2.6, maat * 0.9, QColor(45, 100, 40),
                  QColor(120, 180, 80), kant * 0.15);
    }
    std::vector<std::pair<QPointF, double>> plekken;
    const int n = 12;
    for (int i = 0; i < n; ++i) {
        // Dividing by n - 1 puts the first flower at 0.5 and the last exactly on the tip at 1.0.
        // For that reason n has to stay above 1.
        const double f = 0.5 + 0.5 * i / (n - 1);
        const QPointF op = pad.pointAtPercent(f);
        // Qt gives this angle in degrees, counter-clockwise, while y points down. The direction
        // along the stem is thus (cos a, -sin a), and (sin a, cos a) is perpendicular to it. For a
        // stem going straight up, a is 90 degrees and normaal points right.
        const double a = pad.angleAtPercent(f) * Pi / 180.0;
        const QPointF normaal(std::sin(a), std::cos(a));
        const double kant = (i % 2) ? 1 : -1;
        // The size falls evenly from maat at the middle of the stem to 0.45 * maat at the tip: for
        // maat 42 that is 42 down to 18.9. The distance from the stem shrinks along with it in
        // plek.
        const double r = maat * (1.0 - 0.55 * (f - 0.5) / 0.5);
        const QPointF plek = op + normaal * kant * r * 1.1;
        // The pen is set again in each round because the bud branch switches it off; otherwise the
        // stalks after the first bud would vanish.
        p.setPen(QPen(QColor(95, 150, 70), maat * 0.06, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(op, plek);
        // The last three places, i = 9, 10 and 11, become buds instead of open flowers. Odd ones
        // are pink and the even one is blue, so the tip itself ends in pink.
        if (i >= n - 3) {
            QRadialGradient g(plek - QPointF(r * 0.1, r * 0.15), r * 0.45);
            g.setColorAt(0.0, i % 2 ? QColor(250, 190, 220) : QColor(190, 210, 250));
            g.setColorAt(1.0, i % 2 ? QColor(200, 110, 170) : QColor(110, 140, 210));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(plek, r * 0.32, r * 0.36);
        } else {
            tekenVergeetmijniet(p, plek, r, t.tussen(0, 72));
            // Only the first four flowers are handed back. Their radius runs from maat down to
            // 0.85 * maat, large enough to carry a drop, and the list comes out in order from low
            // to high.
            if (i < 4) plekken.emplace_back(plek, r);
        }
    }
    return plekken;
}

}  // namespace

QImage plaatVergeetmijnietjes() {
    Toeval t(9009);
    QImage doek = nieuwDoek(Qt::white);
    QPainter p(&doek);
    zetPenseel(p);
    lucht(p, QColor(190, 222, 245), QColor(95, 150, 105));
    bokeh(p, t, 40, QRectF(-100, -100, 1400, 1040), 70, 170,
          {QColor(160, 200, 240), QColor(120, 175, 120), QColor(230, 240, 250), QColor(85, 140, 95)}, 45);
    opLaag(p, 8, [&](QPainter& q) {
        for (int i = 0; i < 70; ++i)
            tekenVergeetmijniet(q, QPointF(t.tussen(0, 1200), t.tussen(60, 520)), t.tussen(12, 20), t.tussen(0, 72));
    });
    lichtgloed(p, QPointF(150, 60), 650, QColor(255, 250, 220, 140));
    opLaag(p, 3, [&](QPainter& q) {
        for (int i = 0; i < 40; ++i)
            tekenBlad(q, QPointF(t.tussen(-20, 1220), t.tussen(560, 900)), t.tussen(-70, 70), t.tussen(120, 190),
                      t.tussen(45, 65), QColor(45, 100, 40), QColor(120, 180, 80), t.tussen(-0.2, 0.2));
        for (int i = 0; i < 90; ++i)
            tekenVergeetmijniet(q, QPointF(t.tussen(0, 1200), t.tussen(430, 700)), t.tussen(15, 24), t.tussen(0, 72));
    });
    // x is the foot, which starts below the picture's edge; topX and topY are the tip. maat sets
    // the scale of the whole spray, from the thickness of the stem to the leaves and flowers.
    struct Tak {
        double x, topX, topY, maat;
    };
    const Tak takken[] = {{90, 160, 330, 36},  {300, 250, 230, 42},  {470, 540, 360, 34},  {640, 610, 200, 44},
                          {820, 900, 320, 38}, {1020, 980, 240, 42}, {1150, 1120, 420, 32}};
    // One flower per spray is remembered, and the drops wait until all sprays are painted. Painted
    // inside the loop, a drop could disappear under the next spray.
    std::vector<std::pair<QPointF, double>> dauw;
    for (const Tak& tak : takken) {
        const auto plekken =
            vergeetmijnietTak(p, QPointF(tak.x, Hoogte + 30), QPointF(tak.topX, tak.topY), tak.maat, t);
        // The check keeps the index range from becoming 0 to -1 if a spray ever returns no
        // flowers. As vergeetmijnietTak stands, it returns four.
        if (!plekken.empty())
            dauw.push_back(plekken[static_cast<std::size_t>(t.geheel(0, static_cast<int>(plekken.size()) - 1))]);
    }
    // A drop rests on a petal, between the white eye and the rim.
    for (std::size_t i = 0; i < dauw.size(); i += 2) {
        const auto [bloem, r] = dauw[i];
        // The distance is 0.4 to 0.6 of the flower's radius, in a random direction: for r = 40
        // between 16 and 24 from the centre. The drop's own size is capped at 0.22 * r, so a small
        // flower does not get a drop that hides it.
        const double hoek = t.tussen(-Pi, Pi), afstand = r * (0.5 + 0.1 * t.tussen(-1, 1));
        tekenDruppel(p, bloem + QPointF(std::cos(hoek), std::sin(hoek)) * afstand, std::min(r * 0.22, t.tussen(7, 10)));
    }
    tekenVlinder(p, QPointF(1030, 130), 54, -15, Vlindersoort::Blauwtje, 0.9);
    vignet(p, 0.2);
    return doek;
}

QImage plaatWaterlelies() {
    Toeval t(10010);
    QImage doek = nieuwDoek(Qt::white);
    QPainter p(&doek);
    zetPenseel(p);
    QLinearGradient water(0, 0, 0, Hoogte);
    water.setColorAt(0.0, QColor(130, 185, 175));
    water.setColorAt(0.35, QColor(60, 130, 140));
    water.setColorAt(1.0, QColor(15, 70, 95));
    p.fillRect(doek.rect(), water);
    // The far bank mirrored in the water, soft as a dream.
    bokeh(p, t, 30, QRectF(-100, -120, 1400, 260), 60, 140,
          {QColor(70, 120, 60), QColor(110, 160, 80), QColor(50, 95, 60), QColor(170, 200, 120)}, 25);
    opLaag(p, 6, [&](QPainter& q) {
        q.setPen(Qt::NoPen);
        for (int i = 0; i < 30; ++i) {
            q.setBrush(QColor(220, 240, 250, 50));
            const double y = t.tussen(150, 820);
            q.drawEllipse(QPointF(t.tussen(0, 1200), y), t.tussen(80, 260), 3 + y * 0.01);
        }
    });
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 10; ++i) {
        const QPointF m(t.tussen(0, 1200), t.tussen(200, 800));
        for (int k = 1; k <= 3; ++k) {
            // The three rings around one centre fade outwards with alpha 55, 40 and 25. More than
            // four rings would make the alpha negative.
            p.setPen(QPen(QColor(230, 245, 250, 70 - k * 15), 2));
            // Ripples lower in the picture are wider: at y 200 the radii are 30, 60 and 90, at y
            // 800 they are 60, 120 and 180. The factor 0.28 flattens them to lie on the water.
            const double r = k * (20 + m.y() * 0.05);
            p.drawEllipse(m, r, r * 0.28);
        }
    }
    struct Pad {
        // m is the centre and r the horizontal radius; the vertical one follows from the
        // flattening of 0.38 used in the overlap test and in tekenLeliepad.
        QPointF m;
        double r;
    };
    std::vector<Pad> bladen;
    // These three pads carry the three water lilies painted later; each centre lies 20 to 30 below
    // its flower's. They come first so that the random pads have to give way to them.
    bladen.push_back({QPointF(600, 480), 190});
    bladen.push_back({QPointF(260, 610), 140});
    bladen.push_back({QPointF(950, 320), 100});
    // Pads are tried at random and kept only where there is room. The limit of 400 tries
    // guarantees an end when the water is full, so there can be fewer than 14.
    for (int poging = 0; poging < 400 && bladen.size() < 14; ++poging) {
        const double y = t.tussen(180, 860);
        const Pad nieuw{QPointF(t.tussen(-50, 1250), y), 35 + (y - 150) * 0.25};
        const bool vrij = std::all_of(bladen.begin(), bladen.end(), [&](const Pad& b) {
            const QPointF d = b.m - nieuw.m;
            // Dividing the vertical distance by 0.38 turns the flat pads back into circles, so one
            // distance against the sum of the radii is enough, with 2% to spare. A try at (600,
            // 600) has r 147.5; against the first pad it measures 120 / 0.38 = 316, less than 344,
            // and is dropped.
            return std::hypot(d.x(), d.y() / 0.38) > (b.r + nieuw.r) * 1.02;
        });
        if (vrij) bladen.push_back(nieuw);
    }
    // Sorting by height in the picture paints distant pads first. It also mixes the three fixed
    // pads with the rest, so their positions in the list mean nothing after this.
    std::sort(bladen.begin(), bladen.end(), [](const Pad& a, const Pad& b) { return a.m.y() < b.m.y(); });
    // Reflection of the big flower, then the pads and flowers.
    QImage spiegel = nieuwDoek();
    {
        // The inner block ends this painter before spiegel is mirrored and replaced; an image must
        // not be swapped while a painter is still working on it.
        QPainter q(&spiegel);
        zetPenseel(q);
        // The reflection has its own generator, so it takes no numbers from t. The real flower
        // starts a fresh one from the same 10011, which gives both the same petals.
        Toeval kopie(10011);
        tekenWaterlelie(q, QPointF(600, 450), 175, kopie);
    }
    spiegel = spiegel.mirrored(false, true);
    vervaag(spiegel, 4);
    p.save();
    p.setOpacity(0.35);
    // Flipping a canvas of height Hoogte moves the flower's centre from 450 to Hoogte - 450. This
    // offset brings it to 490, so the reflection hangs 40 below the real flower. The 450 here has
    // to match the one in both calls of tekenWaterlelie.
    p.drawImage(QPointF(0, 2 * 450 - Hoogte + 40), spiegel);
    p.restore();
    for (const Pad& b : bladen) tekenLeliepad(p, b.m, b.r, 0.38, t.tussen(0, 360), t);
    tekenWaterlelie(p, QPointF(950, 300), 95, t);
    tekenWaterlelie(p, QPointF(260, 585), 120, t);
    Toeval kopie(10011);
    tekenWaterlelie(p, QPointF(600, 450), 175, kopie);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        p.setBrush(QColor(255, 255, 255, static_cast<int>(t.tussen(90, 200))));
        p.drawEllipse(QPointF(t.tussen(0, 1200), t.tussen(150, 840)), t.tussen(1.5, 3.5), 1.2);
    }
    tekenLibel(p, QPointF(880, 150), 85, -25);
    vignet(p, 0.25);
    return doek;
}

QImage plaatKrokussen() {
    Toeval t(11011);
    QImage doek = nieuwDoek(Qt::white);
    QPainter p(&doek);
    zetPenseel(p);
    opLaag(p, 16, [&](QPainter& q) {
        QLinearGradient l(0, 0, 0, 400);
        l.setColorAt(0.0, QColor(120, 180, 235));
        l.setColorAt(1.0, QColor(225, 238, 245));
        q.fillRect(QRectF(0, 0, Breedte, Hoogte), l);
        q.setPen(Qt::NoPen);
        // The trunks reach down to y 420, past the hill line at 400, so the hill painted
        // afterwards hides their feet.
        for (int i = 0; i < 3; ++i) {
            q.setBrush(QColor(95, 80, 70));
            q.drawRect(QRectF(t.tussen(0, 1200), -10, t.tussen(30, 55), 430));
        }
        for (int i = 0; i < 34; ++i) {
            q.setBrush(meng(QColor(150, 200, 95), QColor(215, 235, 150), t()));
            q.drawEllipse(QPointF(t.tussen(-50, 1250), t.tussen(170, 400)), t.tussen(60, 130), t.tussen(40, 80));
        }
    });
    lichtgloed(p, QPointF(980, 90), 850, QColor(255, 238, 185, 170));
    heuvel(p, t, 400, 10, 3, QColor(150, 200, 90), QColor(85, 145, 50), 1.5);
    opLaag(p, 4, [&](QPainter& q) {
        q.setPen(Qt::NoPen);
        const QColor stippen[] = {QColor(150, 95, 205), QColor(250, 248, 255), QColor(255, 200, 30),
                                  QColor(195, 160, 230)};
        for (int i = 0; i < 170; ++i) {
            const double y = t.tussen(400, 520);
            const double r = 3 + (y - 395) * 0.08;
            // The index range 0 to 3 has to follow the length of stippen. The same goes for
            // kleuren further on, with 0 to 4.
            q.setBrush(stippen[t.geheel(0, 3)]);
            q.drawEllipse(QPointF(t.tussen(-10, 1210), y), r * 0.7, r);
        }
        for (int i = 0; i < 7; ++i) {
            const QPointF m(t.tussen(0, 1200), t.tussen(420, 600));
            const double r = 14 + (m.y() - 400) * 0.12;
            // A patch of snow is two ellipses: a bluish one, slightly larger and lower, and a
            // white one on top. What remains visible of the first is the shaded rim.
            q.setBrush(QColor(195, 210, 235));
            q.drawEllipse(m + QPointF(0, r * 0.08), r * 1.6, r * 0.45);
            q.setBrush(QColor(250, 252, 255));
            q.drawEllipse(m, r * 1.5, r * 0.4);
        }
    });
    const Tinten paars{QColor(90, 40, 140), QColor(150, 95, 205), QColor(205, 175, 240)};
    const Tinten wit{QColor(150, 120, 190), QColor(245, 242, 252), QColor(255, 255, 255)};
    const Tinten geel{QColor(215, 135, 0), QColor(255, 200, 30), QColor(255, 232, 115)};
    const Tinten lila{QColor(120, 80, 170), QColor(195, 160, 230), QColor(235, 220, 250)};
    // paars is listed twice, so the random crocuses in the background are purple twice as often as
    // any other colour. The fixed crocuses below use 0 to 3 as an index into the same list, so its
    // order matters.
    const Tinten* kleuren[] = {&paars, &wit, &geel, &lila, &paars};
    opLaag(p, 2.5, [&](QPainter& q) {
        gras(q, t, QRectF(0, 430, 1200, 200), 400, 50, QColor(70, 130, 45), QColor(160, 205, 95));
        for (int i = 0; i < 45; ++i) {
            const double y = t.tussen(450, 590);
            tekenKrokus(q, QPointF(t.tussen(0, 1200), y), 20 + (y - 440) * 0.3, t.tussen(-10, 10),
                        *kleuren[t.geheel(0, 4)], t.kans(0.5));
        }
    });
    gras(p, t, QRectF(0, 560, 1200, 300), 300, 110, QColor(70, 125, 45), QColor(150, 195, 90));
    struct Krokus {
        double x, y, maat, hoek;
        int kleur;
        bool open;
    };
    std::vector<Krokus> krokussen;
    const Krokus plekken[] = {{115, 560, 130, -8, 0, true}, {300, 650, 170, 5, 2, false},
                              {465, 545, 120, -4, 1, true}, {640, 615, 165, 7, 3, true},
                              {800, 525, 115, -6, 2, true}, {965, 660, 175, -3, 0, false},
                              {1110, 565, 130, 9, 1, true}, {545, 745, 140, -10, 2, true},
                              {1030, 480, 95, 4, 3, false}, {225, 470, 95, -5, 2, true}};
    krokussen.assign(std::begin(plekken), std::end(plekken));
    // The table is not in order of depth, hence the sort on a copy. Each crocus is then finished
    // with leaves, stem, grass and flower before the next, so a nearer plant covers a farther one
    // completely.
    std::sort(krokussen.begin(), krokussen.end(), [](const Krokus& a, const Krokus& b) { return a.y < b.y; });
    for (const Krokus& k : krokussen) {
        // The foot lies below the flower in proportion to its size: for y 560 and maat 130 at 638.
        // The leaves, stem and tuft of grass all start from it, so a crocus can be moved or scaled
        // by its table row alone.
        const double voet = k.y + k.maat * 0.6;
        tekenLintblad(p, QPointF(k.x - 10, voet), QPointF(k.x - 50, k.y - k.maat * 0.25), k.maat * 0.12, 0.05,
                      BladDonker, QColor(190, 220, 170));
        tekenLintblad(p, QPointF(k.x + 8, voet), QPointF(k.x + 55, k.y - k.maat * 0.4), k.maat * 0.12, -0.05,
                      BladDonker, QColor(190, 220, 170));
        tekenSteel(p, {{k.x, voet}, {k.x, k.y}}, k.maat * 0.1, QColor(225, 235, 205));
        gras(p, t, QRectF(k.x - 90, voet - 20, 180, 40), 40, k.maat * 0.5, QColor(70, 125, 45), QColor(150, 195, 90));
        tekenKrokus(p, QPointF(k.x, k.y), k.maat, k.hoek, *kleuren[k.kleur], k.open);
    }
    gras(p, t, QRectF(0, 760, 1200, 100), 160, 90, QColor(70, 125, 45), QColor(150, 195, 90));
    tekenBij(p, QPointF(800, 250), -56, -12, Bijsoort::Zijaanzicht);
    vignet(p, 0.22);
    return doek;
}

QImage plaatKorenbloemen() {
    Toeval t(12012);
    QImage doek = nieuwDoek(Qt::white);
    QPainter p(&doek);
    zetPenseel(p);
    lucht(p, QColor(45, 120, 220), QColor(185, 218, 248), 440);
    wolken(p, t, 4, QRectF(0, 50, 1200, 200), 160);
    heuvel(p, t, 430, 10, 3, QColor(225, 195, 105), QColor(200, 160, 70), 2);
    opLaag(p, 2.5, [&](QPainter& q) {
        for (int i = 0; i < 260; ++i) {
            const double y = t.tussen(440, 640);
            // Size follows depth: an ear at y 440 gets 11.8 and one at 640 gets 47.8. Its stalk
            // and sideways lean are multiples of this, so distant ears keep the same shape.
            const double m = 10 + (y - 430) * 0.18;
            const double x = t.tussen(-20, 1220);
            tekenAar(q, QPointF(x, y + m * 2), QPointF(x + t.tussen(-0.3, 0.3) * m, y), m);
        }
        for (int i = 0; i < 20; ++i) {
            const QPointF c(t.tussen(0, 1200), t.tussen(470, 620));
            tekenKorenbloem(q, c, 10 + (c.y() - 430) * 0.1, 0.7, 0, t);
        }
    });
    gras(p, t, QRectF(0, 620, 1200, 240), 300, 130, QColor(160, 140, 60), QColor(225, 205, 120));
    for (int i = 0; i < 34; ++i) {
        const double x = t.tussen(-20, 1220);
        const double y = t.tussen(380, 640);
        tekenAar(p, QPointF(x + t.tussen(-40, 40), Hoogte + 20), QPointF(x, y), t.tussen(60, 85));
    }
    struct Korenbloem {
        QPointF m;
        double r, plat, kantel;
    };
    const Korenbloem bloemen[] = {{{210, 420}, 90, 0.8, -10},  {{480, 330}, 110, 0.9, 8},  {{760, 450}, 100, 0.75, 12},
                                  {{1010, 340}, 95, 0.85, -6}, {{620, 620}, 75, 0.7, -12}, {{110, 660}, 70, 0.7, 6}};
    // Stems and leaves of all cornflowers come before the first flower head. Merging this loop
    // with the one that paints the heads would let a later stem cross an earlier flower.
    for (const Korenbloem& k : bloemen) {
        tekenSteel(p, {{k.m.x() + 30, Hoogte + 20}, {k.m.x() - 10, (k.m.y() + Hoogte) / 2}, k.m}, 7,
                   QColor(120, 150, 110));
        tekenLintblad(p, QPointF(k.m.x() + 12, (k.m.y() + Hoogte) / 2 + 40), QPointF(k.m.x() + 90, k.m.y() + 120), 10,
                      0.1, QColor(80, 110, 70), QColor(160, 185, 140));
    }
    for (const QPointF& knop : {QPointF(330, 380), QPointF(900, 520)}) {
        tekenSteel(p, {{knop.x(), Hoogte + 20}, {knop.x() + 10, 600}, knop}, 6, QColor(120, 150, 110));
        p.save();
        // From here the bud is drawn around (0, 0) at the top of its stem. The save and restore
        // around it keep the shift from reaching the next bud and the flowers.
        p.translate(knop);
        QRadialGradient g(QPointF(-8, -10), 32);
        g.setColorAt(0.0, QColor(170, 200, 150));
        g.setColorAt(1.0, QColor(80, 120, 75));
        p.setPen(QPen(QColor(60, 90, 60), 1.2));
        p.setBrush(g);
        p.drawEllipse(QPointF(0, 0), 20, 26);
        p.setBrush(QColor(60, 100, 220));
        // The blue tip reaches up to -30, while the green bud ends at -26, so 4 of it peeks out
        // above.
        p.drawEllipse(QPointF(0, -24), 10, 6);
        p.restore();
    }
    for (const Korenbloem& k : bloemen) tekenKorenbloem(p, k.m, k.r, k.plat, k.kantel, t);
    tekenVlinder(p, QPointF(690, 170), 76, 12, Vlindersoort::Dagpauwoog, 0.9);
    // The glow comes after the flowers and the butterfly, so the light from the upper right lies
    // over them too.
    lichtgloed(p, QPointF(1100, 60), 600, QColor(255, 245, 210, 120));
    vignet(p, 0.18);
    return doek;
}

}  // namespace bloemen
