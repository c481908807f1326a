// Pictures 13 to 18: pansies, bluebells, cherry blossom, dahlias, daffodils, a field of flowers.
#include "Platen.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace bloemen {

namespace {

const QColor BladDonker(40, 95, 35);
const QColor BladLicht(115, 175, 70);

// A tapering branch along smooth points, with bark lines.
void tekenTak(QPainter& p, const std::vector<QPointF>& punten, double dikStart, double dikEind) {
    // The branch is drawn as a filled outline because a pen has one fixed width and cannot taper.
    // The smooth centre line is sampled at 61 places, and each sample gives one point on either
    // side.
    const QPainterPath lijn = vloeiend(punten, false);
    const int n = 60;
    std::vector<QPointF> links, rechts;
    for (int i = 0; i <= n; ++i) {
        const double f = static_cast<double>(i) / n;
        const QPointF q = lijn.pointAtPercent(f);
        const double a = lijn.angleAtPercent(f) * Pi / 180.0;
        // Perpendicular to the branch: Qt's angle runs counter-clockwise while y points down, so
        // the direction is (cos a, -sin a) and this vector stands square to it.
        const QPointF normaal(std::sin(a), std::cos(a));
        // Half the thickness at this place, going evenly from dikStart to dikEind. The main branch
        // of the cherry goes from 48 to 14, so halfway it is 31 thick and d is 15.5.
        const double d = (dikStart + (dikEind - dikStart) * f) / 2.0;
        links.push_back(q + normaal * d);
        rechts.push_back(q - normaal * d);
    }
    QPainterPath vorm;
    vorm.moveTo(links.front());
    for (const QPointF& q : links) vorm.lineTo(q);
    // The second side is walked backwards, so the outline goes round the branch once. In forward
    // order it would cross itself from one end to the other.
    for (auto it = rechts.rbegin(); it != rechts.rend(); ++it) vorm.lineTo(*it);
    vorm.closeSubpath();
    p.save();
    p.setPen(QPen(QColor(50, 30, 25), 1.5));
    p.setBrush(QColor(95, 60, 45));
    p.drawPath(vorm);
    // The highlight and bark lines keep one width and offset along the whole branch, although the
    // branch gets thinner. The clip cuts off what falls outside, and the restore at the end lifts
    // it again.
    p.setClipPath(vorm, Qt::IntersectClip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 110, 85, 160), dikStart * 0.18, Qt::SolidLine, Qt::RoundCap));
    // The light stripe is the centre line shifted to the upper left: for dikStart 48 by 5.76 and
    // 8.64. The shift does not turn with the branch, so the light seems to come from one side on
    // all branches.
    p.drawPath(lijn.translated(-dikStart * 0.12, -dikStart * 0.18));
    p.setPen(QPen(QColor(45, 25, 20, 120), 1.6));
    // Five dark lines run alongside the centre, moved slightly down by the last term. For dikStart
    // 48 they shift from (-6.72, -6.24) to (6.72, 11.04).
    for (int k = -2; k <= 2; ++k)
        p.drawPath(lijn.translated(k * dikStart * 0.07, k * dikStart * 0.09 + dikStart * 0.05));
    p.restore();
}

// The colours of one kind of pansy, in the order in which tekenViooltje receives them after the
// size and angle.
struct Viooltje {
    QColor boven, onder, vlek;
};

}  // namespace

QImage plaatViooltjes() {
    Toeval t(13013);
    QImage doek = nieuwDoek(Qt::white);
    QPainter p(&doek);
    zetPenseel(p);
    opLaag(p, 16, [&](QPainter& q) {
        QLinearGradient g(0, 0, 0, Hoogte);
        g.setColorAt(0.0, QColor(185, 215, 160));
        g.setColorAt(1.0, QColor(70, 110, 55));
        q.fillRect(QRectF(0, 0, Breedte, Hoogte), g);
        q.setPen(Qt::NoPen);
        // The fence has boards 78 wide at a pitch of 105, which leaves gaps of 27. Twelve of them
        // run from x 10 to 1243, just past the 1200 used for the width of the scattered shapes;
        // the bushes that follow cover their lower ends.
        for (int i = 0; i < 12; ++i) {
            q.setBrush(QColor(205, 170, 125));
            q.drawRoundedRect(QRectF(i * 105.0 + 10, 60, 78, 360), 30, 30);
        }
        for (int i = 0; i < 30; ++i) {
            q.setBrush(meng(QColor(80, 130, 60), QColor(150, 190, 90), t()));
            q.drawEllipse(QPointF(t.tussen(0, 1200), t.tussen(300, 520)), t.tussen(60, 140), t.tussen(40, 90));
        }
        for (int i = 0; i < 12; ++i) {
            q.setBrush(meng(QColor(230, 120, 170), QColor(250, 220, 120), t()));
            q.drawEllipse(QPointF(t.tussen(0, 1200), t.tussen(330, 480)), t.tussen(20, 40), t.tussen(20, 40));
        }
    });
    lichtgloed(p, QPointF(220, 60), 700, QColor(255, 245, 215, 150));
    // The gradient starts at 560 but the soil only at 600, so its upper edge is already a little
    // darker than the first colour.
    QLinearGradient aarde(0, 560, 0, Hoogte);
    aarde.setColorAt(0.0, QColor(100, 70, 50));
    aarde.setColorAt(1.0, QColor(60, 40, 30));
    p.fillRect(QRectF(0, 600, Breedte, Hoogte), aarde);
    opLaag(p, 1.5, [&](QPainter& q) {
        q.setPen(Qt::NoPen);
        for (int i = 0; i < 500; ++i) {
            q.setBrush(meng(QColor(125, 90, 65), QColor(45, 30, 25), t()));
            q.drawEllipse(QPointF(t.tussen(0, 1200), t.tussen(600, 840)), t.tussen(2, 6), t.tussen(1.5, 4));
        }
    });
    // The leaf bed comes before the flowers and fills the space between them. A second, small
    // group follows after the flowers and covers the lower stems in front.
    for (int i = 0; i < 34; ++i) {
        const QPointF voet(t.tussen(-20, 1220), t.tussen(520, 860));
        tekenBlad(p, voet, t.tussen(-110, 110), t.tussen(90, 140), t.tussen(65, 95), QColor(35, 90, 35),
                  QColor(105, 165, 65), t.tussen(-0.15, 0.15));
    }
    const Viooltje soorten[] = {{QColor(115, 55, 170), QColor(250, 210, 40), QColor(60, 20, 80)},
                                {QColor(250, 150, 30), QColor(255, 185, 45), QColor(130, 45, 20)},
                                {QColor(80, 95, 205), QColor(125, 145, 235), QColor(30, 30, 95)},
                                {QColor(150, 20, 60), QColor(245, 205, 60), QColor(95, 10, 45)},
                                {QColor(245, 240, 252), QColor(250, 250, 255), QColor(95, 55, 155)},
                                {QColor(200, 120, 220), QColor(235, 200, 245), QColor(100, 40, 130)}};
    struct Plek {
        double x, y, r;
    };
    // The five places in the back stand before the three in the front, so the front pansies
    // overlap the back ones. The table is painted as it stands, without sorting, so a new place
    // has to go in the right spot.
    const Plek plekken[] = {{160, 470, 95},  {420, 410, 110}, {690, 450, 105}, {950, 400, 110},
                            {1110, 560, 90}, {290, 640, 100}, {580, 650, 95},  {850, 640, 100}};
    int i = 0;
    for (const Plek& pl : plekken) {
        // The six kinds are handed out in turn and start again when they run out: the seventh
        // place gets kind 0 and the eighth kind 1. Changing the order of the places therefore also
        // changes their colours.
        const Viooltje& v = soorten[static_cast<std::size_t>(i++ % 6)];
        // The stem stops 40 below the flower's centre, under the petals, and its foot lies only
        // 200 below the centre, where the leaves help to hide it.
        tekenSteel(p, {{pl.x + 10, pl.y + 200}, {pl.x, pl.y + 40}}, 7, QColor(95, 150, 60));
        tekenViooltje(p, QPointF(pl.x, pl.y), pl.r, t.tussen(-15, 15), v.boven, v.onder, v.vlek);
    }
    for (int k = 0; k < 6; ++k) {
        const QPointF voet(t.tussen(0, 1200), t.tussen(760, 870));
        tekenBlad(p, voet, t.tussen(-70, 70), t.tussen(100, 140), t.tussen(70, 90), QColor(35, 90, 35),
                  QColor(105, 165, 65), t.tussen(-0.15, 0.15));
    }
    tekenLieveheersbeestje(p, QPointF(1030, 735), 30, -20);
    tekenVlinder(p, QPointF(1000, 180), 78, 15, Vlindersoort::Atalanta, 0.85);
    vignet(p, 0.25);
    return doek;
}

QImage plaatBoshyacinten() {
    Toeval t(14014);
    QImage doek = nieuwDoek(Qt::white);
    QPainter p(&doek);
    zetPenseel(p);
    opLaag(p, 10, [&](QPainter& q) {
        QLinearGradient g(0, 0, 0, Hoogte);
        g.setColorAt(0.0, QColor(200, 230, 170));
        g.setColorAt(0.6, QColor(110, 150, 110));
        g.setColorAt(1.0, QColor(70, 100, 80));
        q.fillRect(QRectF(0, 0, Breedte, Hoogte), g);
        q.setPen(Qt::NoPen);
        for (int i = 0; i < 40; ++i) {
            q.setBrush(meng(QColor(150, 200, 100), QColor(220, 240, 170), t()));
            q.drawEllipse(QPointF(t.tussen(0, 1200), t.tussen(-50, 220)), t.tussen(60, 140), t.tussen(50, 100));
        }
        // The trunks start above the picture and end at y 540. The carpet of blue flowers begins
        // at 460 and is painted over them, so they seem to rise from it.
        for (int i = 0; i < 8; ++i) {
            const double x = t.tussen(0, 1200);
            const double w = t.tussen(20, 70);
            q.setBrush(meng(QColor(70, 60, 55), QColor(130, 125, 110), t()));
            q.drawRect(QRectF(x, -20, w, 560));
        }
    });
    lichtstralen(p, t, QPointF(950, -150), 9, 115, 22, QColor(255, 250, 215, 90));
    opLaag(p, 5, [&](QPainter& q) {
        q.setPen(Qt::NoPen);
        // The haze of flowers is 800 flat ellipses, with a radius of 6 at y 460 growing to 41 at y
        // 860. They are not sorted: the colours are close together, so the overlap reads as one
        // carpet.
        for (int i = 0; i < 800; ++i) {
            const double y = t.tussen(460, 860);
            const double r = 5 + (y - 450) * 0.1;
            q.setBrush(meng(QColor(85, 85, 200), QColor(140, 120, 230), t()));
            q.drawEllipse(QPointF(t.tussen(-20, 1220), y), r * 1.5, r);
        }
    });
    opLaag(p, 2, [&](QPainter& q) {
        gras(q, t, QRectF(0, 580, 1200, 160), 200, 80, QColor(40, 100, 50), QColor(120, 180, 90));
        // The bluebells at middle distance are simple: a straight stalk and four bells, each 4 to
        // the right and 12 lower than the one before. Their size falls from 26 to 17.
        for (int i = 0; i < 22; ++i) {
            const QPointF top(t.tussen(0, 1200), t.tussen(540, 640));
            q.setPen(QPen(QColor(70, 120, 60), 3));
            q.drawLine(top, top + QPointF(0, 140));
            for (int k = 0; k < 4; ++k)
                tekenKlokje(q, top + QPointF(k * 4, k * 12), 26 - k * 3, 10, QColor(100, 100, 220));
        }
    });
    // buiging says how far the tip hangs to the side of the foot, and its sign gives the
    // direction: only the last spray, with -120, bends left. klokjes has to be at least 2, because
    // the bells are spaced by klokjes - 1.
    struct Tros {
        double x, topY, buiging, maat;
        int klokjes;
    };
    const Tros trossen[] = {{90, 300, 150, 60, 6},  {320, 210, 170, 68, 7}, {560, 330, 150, 58, 6},
                            {760, 240, 170, 66, 7}, {960, 310, 140, 60, 6}, {1150, 400, -120, 52, 5}};
    // The leaves of all sprays come first in a loop of their own, so no leaf crosses the stem or
    // bells of a neighbour.
    for (const Tros& tr : trossen) {
        tekenLintblad(p, QPointF(tr.x - 20, Hoogte + 30), QPointF(tr.x - 90, tr.topY + 250), 28, 0.1, BladDonker,
                      BladLicht);
        tekenLintblad(p, QPointF(tr.x + 15, Hoogte + 30), QPointF(tr.x + 80, tr.topY + 280), 26, -0.1, BladDonker,
                      BladLicht);
    }
    for (const Tros& tr : trossen) {
        // The stem rises, then arches over; the bells hang along the arch.
        const std::vector<QPointF> steel = {{tr.x, Hoogte + 30},
                                            {tr.x + tr.buiging * 0.1, (tr.topY + Hoogte) / 2},
                                            {tr.x + tr.buiging * 0.45, tr.topY},
                                            {tr.x + tr.buiging, tr.topY + 110}};
        // The highest point lies at 0.45 of buiging, and the tip hangs 110 lower. For the first
        // spray the stem passes x 90, 105 and 157.5 and ends at (240, 410).
        tekenSteel(p, steel, 8, QColor(80, 135, 70));
        // The path for the bells leaves out the foot, so the fractions cover only the stretch from
        // half height to the drooping tip.
        const QPainterPath boog = vloeiend({steel[1], steel[2], steel[3]}, false);
        for (int k = 0; k < tr.klokjes; ++k) {
            // Bells are spread over the second half of that path, the last one exactly at the tip.
            // Six bells give 0.5, 0.6 and so on up to 1.0.
            const double f = 0.5 + 0.5 * k / (tr.klokjes - 1);
            const QPointF plek = boog.pointAtPercent(f);
            const double kant = tr.buiging > 0 ? 1 : -1;
            // Bells get smaller towards the tip: with maat 60 and six bells from 60 down to 37.5.
            // Their tilt goes from 8 to -2 with some chance added, and kant mirrors it for a spray
            // that bends left.
            tekenKlokje(p, plek, tr.maat * (1.0 - 0.45 * k / tr.klokjes), kant * (8 - k * 2) + t.tussen(-5, 5),
                        meng(QColor(85, 80, 205), QColor(130, 95, 220), t()));
        }
    }
    gras(p, t, QRectF(0, 770, 1200, 90), 140, 90, QColor(40, 100, 50), QColor(120, 180, 90));
    tekenVlinder(p, QPointF(880, 140), 64, -12, Vlindersoort::Oranjetipje, 0.85);
    vignet(p, 0.28);
    return doek;
}

QImage plaatKersenbloesem() {
    Toeval t(15015);
    QImage doek = nieuwDoek(Qt::white);
    QPainter p(&doek);
    zetPenseel(p);
    lucht(p, QColor(75, 155, 240), QColor(205, 232, 252));
    wolken(p, t, 4, QRectF(100, 300, 1000, 350), 160);
    opLaag(
        p, 7,
        [&](QPainter& q) {
            tekenTak(q, {{1250, 760}, {950, 690}, {700, 720}, {480, 650}}, 26, 8);
            for (int i = 0; i < 26; ++i) {
                const QPointF m(t.tussen(480, 1220), t.tussen(620, 780));
                tekenBloesem(q, m, t.tussen(25, 38), t.tussen(0, 72), t.tussen(0.6, 1.0), t);
            }
        },
        0.85);
    // Both ends lie outside the picture's sides, so the branch passes through without a visible
    // beginning or end. Twigs and blossom places are tuned to this curve; when it moves, the
    // twigs' first points must follow.
    const std::vector<QPointF> hoofdtak = {{-60, 150}, {200, 230}, {480, 250}, {760, 330}, {1000, 330}, {1260, 420}};
    const std::vector<std::vector<QPointF>> twijgen = {{{330, 245}, {390, 150}, {460, 70}},
                                                       {{620, 290}, {690, 420}, {720, 520}},
                                                       {{880, 335}, {940, 240}, {1050, 170}},
                                                       {{160, 220}, {210, 330}, {190, 430}}};
    // The twigs are painted before the main branch, which then covers their thick ends and makes
    // the joints look grown.
    for (const auto& twijg : twijgen) tekenTak(p, twijg, 16, 5);
    tekenTak(p, hoofdtak, 48, 14);
    const QPainterPath hoofd = vloeiend(hoofdtak, false);
    std::vector<QPointF> plekken;
    // Eleven places along the main branch, from 0.08 to 0.93, leaving out the ends that fall
    // outside the picture. With two places on each of the four twigs this makes 19 clusters.
    for (int i = 0; i < 11; ++i) plekken.push_back(hoofd.pointAtPercent(0.08 + 0.085 * i));
    for (const auto& twijg : twijgen) {
        const QPainterPath pad = vloeiend(twijg, false);
        plekken.push_back(pad.pointAtPercent(0.55));
        plekken.push_back(pad.pointAtPercent(1.0));
    }
    // Inside a cluster the leaves come first, then two to four blossoms, then one bud, so the
    // blossoms lie on the leaves. The shifts are drawn separately for each, which keeps the
    // clusters from looking alike.
    for (const QPointF& plek : plekken) {
        for (int k = 0; k < 2; ++k)
            tekenBlad(p, plek, t.tussen(-160, 160), t.tussen(50, 75), t.tussen(22, 30), QColor(70, 130, 40),
                      QColor(150, 200, 90), t.tussen(-0.2, 0.2));
        const int aantal = t.geheel(2, 4);
        for (int k = 0; k < aantal; ++k) {
            const QPointF m = plek + QPointF(t.tussen(-55, 55), t.tussen(-50, 45));
            tekenBloesem(p, m, t.tussen(36, 52), t.tussen(0, 72), t.tussen(0.65, 1.0), t);
        }
        const QPointF knop = plek + QPointF(t.tussen(-60, 60), t.tussen(-60, 40));
        // The centre of the gradient lies up and to the left of the bud's centre, so the light
        // spot gives it a round shape.
        QRadialGradient g(knop - QPointF(3, 4), 12);
        g.setColorAt(0.0, QColor(255, 190, 210));
        g.setColorAt(1.0, QColor(215, 80, 130));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(knop, 9, 11);
    }
    // Petals drifting down.
    for (int i = 0; i < 26; ++i) {
        p.save();
        p.translate(t.tussen(0, 1200), t.tussen(380, 840));
        p.rotate(t.tussen(0, 360));
        // Squeezing one direction to between 0.4 and 1 makes a flat petal look tilted in the air.
        // Because scale comes after rotate, it works along the petal's own axes, whatever way the
        // petal is turned.
        p.scale(1.0, t.tussen(0.4, 1.0));
        // The other measures of the petal are fractions of this length, so one draw scales it
        // without changing its shape.
        const double L = t.tussen(14, 22);
        kleurBlad(p, bloembladVorm(L, L * 0.9, 1.0, L * 0.12, L * 0.2), L,
                  {QColor(240, 150, 185), QColor(252, 205, 222), QColor(255, 240, 246)}, 0.2, 0.3);
        p.restore();
    }
    tekenBij(p, QPointF(560, 470), 44, 30, Bijsoort::Honingbij);
    vignet(p, 0.15);
    return doek;
}

QImage plaatDahlias() {
    Toeval t(16016);
    QImage doek = nieuwDoek(Qt::white);
    QPainter p(&doek);
    zetPenseel(p);
    lucht(p, QColor(110, 140, 70), QColor(45, 75, 40));
    bokeh(p, t, 45, QRectF(-100, -100, 1400, 1040), 70, 170,
          {QColor(240, 160, 60, 220), QColor(250, 210, 110, 200), QColor(90, 140, 60), QColor(60, 105, 45),
           QColor(230, 110, 120, 200)},
          45);
    bokeh(p, t, 26, QRectF(0, 0, 1200, 840), 16, 48, {QColor(255, 245, 200, 85), QColor(255, 225, 180, 70)}, 2, true);
    // This dahlia gets a layer of its own behind the glow and before the three main flowers, and
    // serves as background only. It is therefore not in the table and has no stem.
    opLaag(p, 6, [&](QPainter& q) {
        tekenDahlia(q, QPointF(1060, 160), 115, QColor(220, 40, 50), QColor(255, 150, 120), 0.85, t);
    });
    lichtgloed(p, QPointF(1000, 80), 700, QColor(255, 235, 190, 130));
    struct Dahlia {
        QPointF m;
        double r;
        QColor buiten, binnen;
    };
    // The table's order is the painting order. The largest flower, with radius 255 in the middle,
    // comes last so that it lies over the edges of the other two.
    const Dahlia bloemen[] = {{{250, 270}, 165, QColor(200, 25, 110), QColor(250, 120, 180)},
                              {{1000, 610}, 175, QColor(245, 175, 10), QColor(255, 230, 110)},
                              {{620, 420}, 255, QColor(235, 80, 35), QColor(255, 170, 70)}};
    for (const Dahlia& d : bloemen) {
        tekenSteel(p, {{d.m.x() + 20, Hoogte + 20}, {d.m.x() + 5, (d.m.y() + Hoogte) / 2}, d.m}, 14,
                   QColor(75, 120, 50));
        // Both leaves hang on the flower's radius: for the first dahlia, with centre y 270 and
        // radius 165, they start at 435 and 468, at the rim and just below it. The angles -65 and
        // 70 send them to opposite sides.
        tekenBlad(p, QPointF(d.m.x() + 10, d.m.y() + d.r * 1.0), -65, d.r * 1.1, d.r * 0.5, QColor(30, 75, 30),
                  QColor(90, 150, 60), 0.15);
        tekenBlad(p, QPointF(d.m.x() + 10, d.m.y() + d.r * 1.2), 70, d.r, d.r * 0.48, QColor(30, 75, 30),
                  QColor(90, 150, 60), -0.15);
    }
    for (const Dahlia& d : bloemen) tekenDahlia(p, d.m, d.r, d.buiten, d.binnen, 0.9, t);
    // The drops have fixed places that are chosen to lie on the petals: (520, 330) is about 135
    // from the centre of the middle dahlia, well within its 255. When a flower moves, its drops
    // have to move as well.
    for (const QPointF& d : {QPointF(520, 330), QPointF(760, 520), QPointF(300, 340), QPointF(1050, 560)})
        tekenDruppel(p, d, t.tussen(8, 12));
    tekenBij(p, QPointF(830, 230), 50, -25, Bijsoort::Zweefvlieg);
    vignet(p, 0.28);
    return doek;
}

QImage plaatNarcissen() {
    Toeval t(17017);
    QImage doek = nieuwDoek(Qt::white);
    QPainter p(&doek);
    zetPenseel(p);
    lucht(p, QColor(70, 150, 235), QColor(215, 236, 252), 470);
    wolken(p, t, 5, QRectF(0, 60, 1200, 230), 150);
    heuvel(p, t, 470, 25, 2, QColor(140, 190, 100), QColor(90, 150, 60), 4);
    opLaag(p, 2.5, [&](QPainter& q) {
        gras(q, t, QRectF(0, 470, 1200, 200), 500, 40, QColor(70, 135, 45), QColor(160, 205, 95));
        q.setPen(Qt::NoPen);
        for (int i = 0; i < 170; ++i) {
            const double y = t.tussen(470, 680);
            const double r = 3 + (y - 460) * 0.06;
            // About four in five dots are yellow and the rest off-white, the same mix of colours
            // as the daffodils in front.
            q.setBrush(t.kans(0.8) ? QColor(255, 220, 40) : QColor(250, 248, 235));
            q.drawEllipse(QPointF(t.tussen(0, 1200), y), r, r * 0.8);
        }
    });
    // The sign of kijk tells which way the flower is turned, and the stem uses it as well. wit
    // chooses the pair of colours for petals and heart.
    struct Narcis {
        QPointF m;
        double r, kijk;
        bool wit;
    };
    std::vector<Narcis> bloemen = {{{140, 430}, 80, -30, false}, {{300, 330}, 95, 20, false},
                                   {{470, 420}, 88, -10, true},  {{640, 300}, 105, 35, false},
                                   {{810, 400}, 90, -40, false}, {{970, 320}, 95, 10, true},
                                   {{1100, 450}, 80, 40, false}, {{560, 560}, 80, -25, false}};
    // Leaves first for all daffodils, then stems and flowers in a second loop. Otherwise the
    // leaves of a later plant would cut through a flower already painted.
    for (const Narcis& n : bloemen) {
        tekenLintblad(p, QPointF(n.m.x() - 15, Hoogte + 30), QPointF(n.m.x() - 70, n.m.y() + 120), 30, 0.08, BladDonker,
                      BladLicht);
        tekenLintblad(p, QPointF(n.m.x() + 15, Hoogte + 30), QPointF(n.m.x() + 60, n.m.y() + 160), 28, -0.08,
                      BladDonker, BladLicht);
    }
    for (const Narcis& n : bloemen) {
        // The neck sits on the side away from where the flower looks. For the centre (300, 330)
        // with r 95 and kijk 20 it is (257.25, 320.5). A kijk of 0 counts as the other side, with
        // the neck on the right.
        const QPointF nek = n.m + QPointF(n.kijk > 0 ? -n.r * 0.45 : n.r * 0.45, -n.r * 0.1);
        // The stem first rises to the neck and then bends over to the centre. The flower is
        // painted on top, so only the bend behind it stays visible.
        tekenSteel(p, {{n.m.x() + (n.kijk > 0 ? -20 : 20), Hoogte + 30}, {nek.x(), n.m.y() + n.r}, nek, n.m}, 10,
                   QColor(80, 140, 60));
        tekenNarcis(p, n.m, n.r, n.kijk, n.wit ? QColor(250, 248, 235) : QColor(255, 225, 55),
                    n.wit ? QColor(255, 200, 40) : QColor(255, 175, 20), t);
    }
    gras(p, t, QRectF(0, 760, 1200, 100), 180, 100, QColor(60, 120, 40), QColor(150, 200, 85));
    tekenVlinder(p, QPointF(830, 150), 70, 15, Vlindersoort::Page, 0.85);
    lichtgloed(p, QPointF(100, 60), 650, QColor(255, 245, 210, 140));
    vignet(p, 0.18);
    return doek;
}

QImage plaatBloemenveld() {
    Toeval t(18018);
    QImage doek = nieuwDoek(Qt::white);
    QPainter p(&doek);
    zetPenseel(p);
    lucht(p, QColor(60, 140, 230), QColor(205, 230, 250), 430);
    zon(p, QPointF(160, 110), 45, QColor(255, 240, 190));
    wolken(p, t, 5, QRectF(250, 60, 950, 200), 150);
    heuvel(p, t, 395, 30, 2, QColor(120, 165, 140), QColor(110, 160, 110), 6);
    heuvel(p, t, 450, 25, 3, QColor(125, 185, 80), QColor(80, 145, 50), 1.5);
    // The distant dots pick from these six colours by index, so the range 0 to 5 in the draw has
    // to follow the length of this list.
    const QColor kleuren[] = {QColor(225, 35, 30),  QColor(60, 95, 220),  QColor(252, 252, 250),
                              QColor(255, 215, 20), QColor(160, 90, 200), QColor(255, 150, 190)};
    opLaag(p, 2, [&](QPainter& q) {
        q.setPen(Qt::NoPen);
        for (int i = 0; i < 700; ++i) {
            const double y = t.tussen(440, 700);
            const double r = 2 + (y - 430) * 0.05;
            q.setBrush(kleuren[t.geheel(0, 5)]);
            q.drawEllipse(QPointF(t.tussen(-10, 1210), y), r, r * 0.75);
        }
    });
    gras(p, t, QRectF(0, 600, 1200, 260), 700, 120, QColor(55, 120, 40), QColor(160, 210, 90));
    // The kinds of flower in the foreground. A new one needs a place in volgorde and a case in the
    // switch further down.
    enum Soort { Klaproos, Korenbloem, Madelief, Boterbloem, Lavendel };
    struct Bloem {
        Soort soort;
        QPointF m;
        double r;
    };
    std::vector<Bloem> bloemen;
    // The order from left to right is fixed, so two neighbours are never of the same kind. The
    // loop below counts to 14 and has to match this list's length.
    const Soort volgorde[] = {Klaproos,   Korenbloem, Madelief, Boterbloem, Madelief,   Klaproos, Lavendel,
                              Boterbloem, Korenbloem, Madelief, Klaproos,   Boterbloem, Lavendel, Korenbloem};
    for (int i = 0; i < 14; ++i) {
        // Places lie 86 apart, from 40 to 1158, with a shift of at most 30. Two neighbours
        // therefore stay at least 26 apart and cannot change places.
        const double x = 40 + i * 86 + t.tussen(-30, 30);
        const double y = t.tussen(430, 700);
        // Lower in the picture means nearer and larger: r is 45.4 at y 430 and 94 at y 700.
        bloemen.push_back({volgorde[i], QPointF(x, y), 40 + (y - 400) * 0.18});
    }
    // After the left to right layout the flowers are sorted by height, so that the nearer ones are
    // painted last and cover the others.
    std::sort(bloemen.begin(), bloemen.end(), [](const Bloem& a, const Bloem& b) { return a.m.y() < b.m.y(); });
    for (const Bloem& b : bloemen) {
        // Lavender goes its own way: tekenLavendel gets a foot and a top, so the general stem is
        // skipped. The top lies b.r above the point where other kinds have their centre.
        if (b.soort == Lavendel) {
            tekenLavendel(p, QPointF(b.m.x(), Hoogte + 20), QPointF(b.m.x() + t.tussen(-20, 20), b.m.y() - b.r),
                          b.r * 0.12, t);
            continue;
        }
        tekenSteel(p, {{b.m.x() + 15, Hoogte + 20}, {b.m.x() - 5, (b.m.y() + Hoogte) / 2}, b.m}, 6,
                   QColor(90, 145, 60));
        // The factors scale the kinds against each other: at the same depth a poppy gets 1.1 times
        // b.r and a buttercup only 0.6.
        switch (b.soort) {
        case Klaproos:
            tekenKlaproos(p, b.m, b.r * 1.1, 0.75, t.tussen(-12, 12), t);
            break;
        case Korenbloem:
            tekenKorenbloem(p, b.m, b.r * 0.8, 0.8, t.tussen(-12, 12), t);
            break;
        case Madelief:
            tekenMadeliefje(p, b.m, b.r * 0.8, 0.8, t.tussen(-12, 12), t);
            break;
        case Boterbloem:
            tekenBoterbloem(p, b.m, b.r * 0.6, 0.8, t.tussen(-12, 12), t);
            break;
        // Never reached, because lavender has already left the loop body above. The case keeps the
        // switch complete for compilers that warn about a missing enum value.
        case Lavendel:
            break;
        }
    }
    // The last strip of grass hides the lower stems along the bottom edge; the insects come after
    // it and stay free of the blades.
    gras(p, t, QRectF(0, 770, 1200, 90), 160, 90, QColor(50, 115, 35), QColor(150, 205, 85));
    tekenVlinder(p, QPointF(700, 230), 70, 15, Vlindersoort::Vos, 0.9);
    tekenVlinder(p, QPointF(1000, 300), 46, -20, Vlindersoort::Blauwtje, 0.8);
    tekenBij(p, QPointF(420, 340), 46, 6, Bijsoort::Zijaanzicht);
    vignet(p, 0.18);
    return doek;
}

}  // namespace bloemen
