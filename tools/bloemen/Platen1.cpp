// Pictures 1 to 6: tulips, rose, sunflowers, daisies, poppies, lily.
#include "Platen.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace bloemen {

namespace {

// The colours of each set are given by position: base, middle and tip of the petal, from dark to
// light.
const Tinten Rood{QColor(165, 15, 30), QColor(225, 40, 45), QColor(252, 95, 85)};
const Tinten Geel{QColor(215, 150, 0), QColor(255, 210, 35), QColor(255, 240, 135)};
const Tinten Roze{QColor(195, 55, 110), QColor(240, 120, 160), QColor(255, 195, 215)};
const Tinten Oranje{QColor(205, 75, 10), QColor(250, 140, 30), QColor(255, 195, 95)};
const Tinten Paars{QColor(95, 35, 125), QColor(150, 80, 180), QColor(205, 155, 225)};
const Tinten Wit{QColor(215, 185, 195), QColor(250, 238, 242), QColor(255, 252, 253)};

const QColor BladDonker(40, 95, 35);
const QColor BladLicht(115, 175, 70);

}  // namespace

namespace {

// A point on a ring of petals (as tekenKrans lays them out): `hoek` round the heart (degrees, 0 to
// the right), `afstand` from it, in the head's squashed and turned plane.
QPointF opKrans(QPointF midden, double platheid, double kantelHoek, double hoek, double afstand) {
    // Follows the same order as tekenKrans: squash first, then turn. Angles start at the right
    // here, whereas petals there start at the top, so a petal at angle h lies at h - 90 here. For
    // centre (700, 560), platheid 0.75, turn 12, angle -115 and distance 57.75 the result is about
    // (684, 517).
    const double a = hoek * Pi / 180.0, k = kantelHoek * Pi / 180.0;
    const QPointF vlak(std::cos(a) * afstand, std::sin(a) * afstand * platheid);
    return midden +
           QPointF(vlak.x() * std::cos(k) - vlak.y() * std::sin(k), vlak.x() * std::sin(k) + vlak.y() * std::cos(k));
}

// A point on a petal of the lily drawn by tekenLelie: petal k (0..5) of a head turned by `draai`,
// `afstand` out along its middle and `opzij` across it.
QPointF opLeliblad(QPointF midden, double draai, int k, double afstand, double opzij) {
    const double a = (draai + 60.0 * k) * Pi / 180.0;
    // langs points along the petal, with angle 0 upwards and turning clockwise; dwars stands
    // square to it, to its right when seen from the centre. Centre (560, 400), draai 15, petal 0,
    // distance 204.6 and opzij 12 give about (625, 206).
    const QPointF langs(std::sin(a), -std::cos(a)), dwars(std::cos(a), std::sin(a));
    return midden + langs * afstand + dwars * opzij;
}

}  // namespace

// Paints from back to front: sky, hills, blurred fields, then the sharp tulips with their leaves,
// and the vignette over everything.
QImage plaatTulpen() {
    // All chance in the picture comes from this one stream, so an extra, missing or moved draw
    // shifts the random values that follow it.
    Toeval t(1001);
    QImage doek = nieuwDoek(Qt::white);
    QPainter p(&doek);
    zetPenseel(p);
    lucht(p, QColor(70, 150, 230), QColor(210, 232, 250), 430);
    zon(p, QPointF(1030, 110), 45, QColor(255, 240, 190));
    wolken(p, t, 6, QRectF(40, 70, 1000, 170), 150);
    heuvel(p, t, 425, 14, 2, QColor(120, 160, 125), QColor(95, 145, 85), 6);
    // Rows of tulips stretching away, softly out of focus.
    opLaag(p, 5, [&](QPainter& q) {
        // The layer has the size of the canvas, so coordinates in here are the same as in the
        // picture. The table must hold at least as many entries as the loop below has rows.
        const Tinten* rijen[] = {&Rood, &Geel, &Roze, &Oranje, &Paars, &Wit, &Rood, &Geel};
        double y = 438;
        for (int r = 0; r < 8; ++r) {
            // Rows grow with the square of their number, from 10 high at the horizon to about 103
            // in front, which suggests depth.
            const double h = 10 + r * r * 1.9;
            q.fillRect(QRectF(0, y, Breedte, h), QColor(70, 130, 55));
            const Tinten& k = *rijen[r];
            q.setPen(Qt::NoPen);
            // Larger flowers need fewer copies to fill a row: about 400 in the farthest row and 62
            // in the nearest.
            const int n = static_cast<int>(Breedte / (h * 0.28 + 2) * 1.6);
            for (int i = 0; i < n; ++i) {
                const double x = t.tussen(-10, Breedte + 10);
                const double ty = y + h * t.tussen(0.3, 0.6);
                q.setBrush(meng(k.midden, k.punt, t.tussen(0, 0.6)));
                q.drawEllipse(QPointF(x, ty), h * 0.2, h * 0.3);
            }
            // Each row advances by less than its height, so it overlaps the previous one and
            // leaves no gap.
            y += h * 0.92;
        }
        // The rows end at about y = 756; this fills the strip that remains down to the bottom
        // edge.
        q.fillRect(QRectF(0, y, Breedte, Hoogte - y), QColor(70, 130, 55));
    });
    struct Tulp {
        double x, y, maat, hoek;
        const Tinten* kleur;
    };
    const Tulp tulpen[] = {{140, 480, 150, -9, &Rood},  {325, 415, 178, 4, &Geel},   {530, 365, 205, -3, &Roze},
                           {735, 400, 188, 6, &Oranje}, {915, 450, 165, -5, &Paars}, {1085, 490, 150, 9, &Rood}};
    for (const Tulp& tu : tulpen) {
        // Ties the stem's sideways shift to the tilt and size of the head: the bottom moves by 0.6
        // of dx, the middle by 0.3, and the top stays at tu.x.
        const double dx = std::sin(tu.hoek * Pi / 180.0) * tu.maat * 0.4;
        tekenSteel(p, {{tu.x + dx * 0.6, Hoogte + 20}, {tu.x + dx * 0.3, (tu.y + Hoogte) / 2}, {tu.x, tu.y + 5}},
                   tu.maat * 0.12, QColor(85, 150, 60));
        tekenTulp(p, QPointF(tu.x, tu.y + tu.maat * 0.08), tu.maat, tu.hoek, *tu.kleur);
    }
    // A separate loop, so that the leaves lie in front of the stems of all tulips and not just
    // their own.
    for (const Tulp& tu : tulpen) {
        // Mirrors the bend of the leaves about the middle of the picture. The tulip at x = 325
        // gets leaf tips at 215 and 435, the one at 735 gets them at 745 and 705.
        const double kant = tu.x < Breedte / 2 ? 1 : -1;
        tekenLintblad(p, QPointF(tu.x - 30, Hoogte + 30), QPointF(tu.x - 60 * kant - 50, tu.y + 170), 95, 0.12 * kant,
                      BladDonker, BladLicht);
        tekenLintblad(p, QPointF(tu.x + 25, Hoogte + 30), QPointF(tu.x + 70 * kant + 40, tu.y + 240), 85, -0.1 * kant,
                      BladDonker, BladLicht);
    }
    tekenBij(p, QPointF(860, 190), 54, -8, Bijsoort::Zijaanzicht);
    vignet(p, 0.2);
    return doek;
}

namespace {

// A rose leaf: a stalk with two pairs of leaflets and one at the end.
void tekenRozenblad(QPainter& p, QPointF voet, double hoek, double lengte, QColor donker, QColor licht) {
    p.save();
    p.translate(voet);
    p.rotate(hoek);
    const double L = lengte;
    p.setPen(QPen(QColor(70, 110, 45), std::max(2.0, L * 0.025), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 0), QPointF(0, -L * 0.78));
    for (double f : {0.42, 0.64}) {
        // The side leaflets bend with the sign of zijde, which makes the two of a pair mirror
        // images.
        for (int zijde = -1; zijde <= 1; zijde += 2)
            tekenBlad(p, QPointF(0, -L * f), zijde * 58, L * 0.3, L * 0.17, donker, licht, zijde * 0.08);
    }
    // The last leaflet starts just before the stalk ends, so no gap shows. It reaches to 1.12
    // times lengte, which makes the whole leaf slightly longer than the value passed in.
    tekenBlad(p, QPointF(0, -L * 0.76), 0, L * 0.36, L * 0.2, donker, licht, 0.05);
    p.restore();
}

// The bud is one egg-shaped outline shaded like a petal, with its base at voet. Three narrow green
// leaves are drawn over it afterwards, at -35, 0 and 35 degrees; the outer two are longer and
// curve outwards, away from the bud.
void tekenRozenknop(QPainter& p, QPointF voet, double maat, double hoek) {
    p.save();
    p.translate(voet);
    p.rotate(hoek);
    kleurBlad(p, eivorm(maat, maat * 0.6, 0.7), maat, {QColor(140, 10, 40), QColor(200, 30, 65), QColor(245, 110, 130)},
              0.2, 0.4);
    for (int i = -1; i <= 1; ++i) {
        p.save();
        p.rotate(i * 35);
        tekenBlad(p, QPointF(0, maat * 0.02), 0, maat * (i == 0 ? 0.45 : 0.7), maat * 0.16, QColor(40, 90, 35),
                  QColor(100, 160, 70), i * 0.25);
        p.restore();
    }
    p.restore();
}

}  // namespace

// The blurred background and its glow come first, then stems and leaves, and the rose after them
// so that it covers the top of its stem and the inner parts of the leaves behind it.
QImage plaatRoos() {
    Toeval t(2002);
    QImage doek = nieuwDoek(Qt::white);
    QPainter p(&doek);
    zetPenseel(p);
    QLinearGradient achter(0, 0, Breedte * 0.3, Hoogte);
    achter.setColorAt(0.0, QColor(70, 110, 60));
    achter.setColorAt(1.0, QColor(25, 55, 35));
    p.fillRect(doek.rect(), achter);
    bokeh(p, t, 45, QRectF(-100, -100, 1400, 1040), 60, 170,
          {QColor(70, 125, 60), QColor(120, 160, 70), QColor(35, 85, 50), QColor(210, 190, 100, 200),
           QColor(215, 130, 150, 160)},
          40);
    bokeh(p, t, 28, QRectF(0, 0, 1200, 840), 18, 50, {QColor(255, 250, 215, 80), QColor(255, 235, 200, 60)}, 2, true);
    // Comes before the stems, leaves and flowers, so it lightens the background only.
    lichtgloed(p, QPointF(180, 80), 700, QColor(255, 240, 200, 130));
    tekenSteel(p, {{640, Hoogte + 20}, {620, 700}, {600, 560}}, 22, QColor(70, 120, 50));
    tekenBlad(p, QPointF(610, 640), -118, 250, 140, BladDonker, BladLicht, 0.15);
    tekenBlad(p, QPointF(625, 700), 112, 230, 130, BladDonker, BladLicht, -0.12);
    // Leaves on the stem just under the flower: only their outer leaflets show beside it.
    tekenRozenblad(p, QPointF(600, 570), -62, 390, QColor(35, 85, 35), QColor(100, 160, 65));
    tekenRozenblad(p, QPointF(605, 560), 78, 300, QColor(35, 85, 35), QColor(100, 160, 65));
    tekenSteel(p, {{1000, Hoogte + 20}, {985, 600}, {1000, 400}}, 14, QColor(70, 120, 50));
    tekenRozenblad(p, QPointF(990, 650), 38, 200, QColor(40, 95, 38), QColor(110, 170, 70));
    tekenRozenknop(p, QPointF(1000, 400), 150, 8);
    tekenRoos(p, QPointF(590, 420), 285, QColor(175, 8, 45), QColor(255, 125, 150), t);
    // These points are fixed canvas positions on the rose and, for the last one, on the bud at
    // (1000, 400). They do not follow when a flower is moved or resized.
    const QPointF dauw[] = {{420, 470}, {760, 330}, {690, 560}, {480, 280}, {800, 470}, {565, 610}, {1015, 330}};
    for (const QPointF& d : dauw) tekenDruppel(p, d, t.tussen(10, 16));
    vignet(p, 0.3);
    return doek;
}

// The three large flowers are each finished, with stem, leaves and head, before the next begins.
// The order of the table is thus the order of depth, and the biggest one lies in front.
QImage plaatZonnebloemen() {
    Toeval t(3003);
    QImage doek = nieuwDoek(Qt::white);
    QPainter p(&doek);
    zetPenseel(p);
    lucht(p, QColor(35, 110, 215), QColor(160, 205, 245), 640);
    wolken(p, t, 4, QRectF(0, 80, 1200, 250), 170);
    heuvel(p, t, 640, 20, 2, QColor(95, 150, 70), QColor(60, 115, 40), 4);
    opLaag(p, 4, [&](QPainter& q) {
        for (int i = 0; i < 160; ++i) {
            const double y = t.tussen(625, 840);
            // The size follows from the height in the field, so y has to be drawn first: about 6.5
            // at y = 625 against almost 26 at the bottom edge.
            const double r = 6 + (y - 620) * 0.09;
            const QPointF m(t.tussen(-20, 1220), y);
            q.setPen(Qt::NoPen);
            q.setBrush(QColor(245, 190, 20));
            q.drawEllipse(m, r, r * 0.8);
            q.setBrush(QColor(90, 55, 15));
            q.drawEllipse(m, r * 0.4, r * 0.35);
        }
    });
    struct Zon {
        QPointF hart;
        double straal, platheid, kantel;
    };
    const Zon bloemen[] = {{{300, 270}, 165, 0.84, 12}, {{1065, 560}, 150, 0.78, -22}, {{700, 340}, 235, 0.93, -6}};
    for (const Zon& z : bloemen) {
        // The foot of the stem is moved away from the side the head leans to: kantel 12 puts it 30
        // to the left of the heart, kantel -22 puts it 30 to the right.
        const QPointF onder(z.hart.x() + (z.kantel > 0 ? -30 : 30), Hoogte + 20);
        tekenSteel(p, {onder, (onder + z.hart) / 2 + QPointF(10, 0), z.hart + QPointF(0, z.straal * 0.2)},
                   z.straal * 0.13, QColor(90, 140, 50));
        // The leaves are attached halfway between foot and heart, close to the middle of the stem;
        // the second sits 80 lower on the other side.
        const double y = (z.hart.y() + Hoogte) / 2;
        tekenBlad(p, QPointF(onder.x() * 0.5 + z.hart.x() * 0.5, y), -70, z.straal * 1.1, z.straal * 0.9, BladDonker,
                  BladLicht, 0.2);
        tekenBlad(p, QPointF(onder.x() * 0.5 + z.hart.x() * 0.5, y + 80), 75, z.straal, z.straal * 0.85, BladDonker,
                  BladLicht, -0.2);
        tekenZonnebloem(p, z.hart, z.straal, z.platheid, z.kantel, t);
    }
    // Placed almost at the heart of the large flower at (700, 340), so it must move along with
    // that flower.
    tekenBij(p, QPointF(705, 325), 50, -20, Bijsoort::Hommel);
    tekenBij(p, QPointF(520, 150), 40, 35, Bijsoort::Honingbij);
    // Drawn after the flowers and insects, so the light falls over them as well.
    lichtgloed(p, QPointF(80, 60), 600, QColor(255, 245, 210, 120));
    vignet(p, 0.15);
    return doek;
}

// Depth comes from the blur: the farthest daisies get radius 7, the middle ones with their grass
// 2.5, and the front row is drawn sharp straight onto the picture.
QImage plaatMadeliefjes() {
    Toeval t(4004);
    QImage doek = nieuwDoek(Qt::white);
    QPainter p(&doek);
    zetPenseel(p);
    lucht(p, QColor(175, 210, 120), QColor(60, 120, 45));
    bokeh(p, t, 40, QRectF(-100, -100, 1400, 700), 60, 150,
          {QColor(140, 190, 80), QColor(90, 150, 60), QColor(220, 230, 150), QColor(60, 110, 40)}, 35);
    lichtgloed(p, QPointF(950, 60), 750, QColor(255, 250, 205, 170));
    opLaag(p, 7, [&](QPainter& q) {
        for (int i = 0; i < 28; ++i) {
            const QPointF m(t.tussen(0, 1200), t.tussen(140, 430));
            tekenMadeliefje(q, m, t.tussen(18, 36), t.tussen(0.45, 0.8), t.tussen(-20, 20), t);
        }
    });
    opLaag(p, 2.5, [&](QPainter& q) {
        gras(q, t, QRectF(0, 380, 1200, 300), 500, 120, QColor(50, 110, 40), QColor(150, 200, 90));
        for (int i = 0; i < 11; ++i) {
            const QPointF m(t.tussen(0, 1200), t.tussen(380, 560));
            tekenMadeliefje(q, m, t.tussen(40, 60), t.tussen(0.55, 0.85), t.tussen(-20, 20), t);
        }
    });
    gras(p, t, QRectF(0, 600, 1200, 260), 500, 170, QColor(45, 105, 35), QColor(160, 210, 90));
    struct Madelief {
        QPointF m;
        double r, plat, kantel;
    };
    const Madelief voor[] = {{{180, 540}, 95, 0.8, -10},  {{420, 470}, 115, 0.9, 5},  {{700, 560}, 105, 0.75, 12},
                             {{930, 450}, 110, 0.88, -6}, {{1100, 640}, 85, 0.7, 15}, {{560, 730}, 80, 0.7, -12}};
    // All stems go before all heads; in a single loop the stem of a later daisy could run across
    // an earlier flower.
    for (const Madelief& d : voor) {
        tekenSteel(p, {{d.m.x() + 20, Hoogte + 20}, {d.m.x() + 10, (d.m.y() + Hoogte) / 2}, d.m}, 9,
                   QColor(90, 150, 60));
    }
    for (const Madelief& d : voor) tekenMadeliefje(p, d.m, d.r, d.plat, d.kantel, t);
    // This last strip of grass goes over the feet of the stems, so that they seem to rise from the
    // meadow.
    gras(p, t, QRectF(0, 760, 1200, 110), 160, 120, QColor(40, 100, 30), QColor(150, 200, 80));
    tekenLieveheersbeestje(p, QPointF(450, 400), 26, 30);
    tekenVlinder(p, QPointF(980, 215), 85, 18, Vlindersoort::Vos, 0.9);
    // Dewdrops on the petals, where they lie close together.
    tekenDruppel(p, opKrans(QPointF(700, 560), 0.75, 12, -115, 105 * 0.55), 7);
    tekenDruppel(p, opKrans(QPointF(180, 540), 0.8, -10, -50, 95 * 0.5), 6);
    vignet(p, 0.2);
    return doek;
}

// The field is built up in strips from the horizon down, and the flowers in front are put between
// two layers of sharp grass.
QImage plaatKlaprozen() {
    Toeval t(5005);
    QImage doek = nieuwDoek(Qt::white);
    QPainter p(&doek);
    zetPenseel(p);
    lucht(p, QColor(110, 170, 230), QColor(255, 225, 180), 400);
    zon(p, QPointF(230, 330), 40, QColor(255, 220, 150));
    wolken(p, t, 3, QRectF(500, 60, 650, 150), 140);
    heuvel(p, t, 385, 22, 2, QColor(150, 170, 130), QColor(130, 155, 100), 8);
    heuvel(p, t, 420, 12, 3, QColor(200, 185, 100), QColor(140, 150, 60), 2);
    opLaag(p, 3, [&](QPainter& q) {
        gras(q, t, QRectF(0, 415, 1200, 150), 900, 25, QColor(150, 140, 60), QColor(230, 205, 120));
        q.setPen(Qt::NoPen);
        for (int i = 0; i < 230; ++i) {
            const double y = t.tussen(415, 620);
            // Poppies lower in the field are nearer and so larger: about 3.5 at y = 415 and 22 at
            // y = 620.
            const double r = 3 + (y - 410) * 0.09;
            q.setBrush(meng(QColor(220, 30, 25), QColor(250, 80, 40), t.tussen(0, 1)));
            q.drawEllipse(QPointF(t.tussen(0, 1200), y), r, r * 0.7);
        }
    });
    gras(p, t, QRectF(0, 560, 1200, 300), 800, 150, QColor(120, 125, 50), QColor(235, 210, 120));
    struct Klaproos {
        QPointF m;
        double r, plat, kantel;
    };
    const Klaproos bloemen[] = {{{210, 430}, 130, 0.8, -12},
                                {{540, 330}, 160, 0.85, 6},
                                {{870, 440}, 140, 0.75, 14},
                                {{1080, 300}, 110, 0.8, -8}};
    // The stems of the poppies come first and their heads only after the buds and cornflowers, so
    // the large petals lie over whatever crosses them.
    for (const Klaproos& k : bloemen)
        tekenSteel(p, {{k.m.x() + 40, Hoogte + 20}, {k.m.x() - 20, (k.m.y() + Hoogte) / 2}, k.m}, 8,
                   QColor(95, 140, 60));
    // The path rises to y = 330 and then drops to (330, 345), which gives the hanging hook of a
    // bud. The bud is placed at that same end point, so the two belong together; the second stem
    // works the same way.
    tekenSteel(p, {{380, Hoogte + 20}, {395, 500}, {360, 330}, {330, 345}}, 7, QColor(95, 140, 60));
    tekenKlaproosknop(p, QPointF(330, 345), 70, 160);
    tekenSteel(p, {{730, Hoogte + 20}, {720, 600}, {700, 520}, {675, 540}}, 7, QColor(95, 140, 60));
    tekenKlaproosknop(p, QPointF(675, 540), 60, 200);
    for (const QPointF& c : {QPointF(400, 620), QPointF(990, 600), QPointF(90, 690)}) {
        // With just two points vloeiend gives a straight line.
        tekenSteel(p, {{c.x(), Hoogte + 20}, c}, 5, QColor(110, 140, 100));
        tekenKorenbloem(p, c, 45, 0.8, 0, t);
    }
    for (const Klaproos& k : bloemen) tekenKlaproos(p, k.m, k.r, k.plat, k.kantel, t);
    gras(p, t, QRectF(0, 740, 1200, 120), 200, 120, QColor(110, 120, 45), QColor(225, 200, 110));
    tekenVlinder(p, QPointF(760, 150), 70, -15, Vlindersoort::Koolwitje, 0.8);
    vignet(p, 0.2);
    return doek;
}

// Background, stems and leaves come before the bud and the lily; the drops follow only when both
// are there to carry them.
QImage plaatLelie() {
    Toeval t(6006);
    QImage doek = nieuwDoek(Qt::white);
    QPainter p(&doek);
    zetPenseel(p);
    lucht(p, QColor(235, 215, 235), QColor(175, 200, 165));
    bokeh(p, t, 34, QRectF(-100, -100, 1400, 1040), 90, 210,
          {QColor(230, 170, 210), QColor(190, 160, 230), QColor(150, 200, 140), QColor(245, 225, 200),
           QColor(120, 170, 110)},
          55);
    bokeh(p, t, 24, QRectF(0, 0, 1200, 840), 15, 45, {QColor(255, 255, 255, 80), QColor(255, 240, 250, 60)}, 2, true);
    tekenSteel(p, {{620, Hoogte + 20}, {600, 650}, {575, 430}}, 20, QColor(90, 140, 60));
    for (int i = 0; i < 6; ++i) {
        const double y = 820 - i * 55;
        // Leaves alternate, starting on the left. Going up they get shorter and stand out more:
        // the first has length 260 at 60 degrees, the sixth length 185 at 90 degrees.
        const double kant = (i % 2) ? 1 : -1;
        tekenBlad(p, QPointF(610 - i * 5, y), kant * (60 + i * 6), 260 - i * 15, 62, BladDonker, BladLicht, kant * 0.2);
    }
    tekenSteel(p, {{960, Hoogte + 20}, {950, 650}, {985, 470}}, 12, QColor(90, 140, 60));
    // The bud stands at the end of the thinner stem. Its origin and its 22 degrees return in the
    // last entry of dauw, where petal 0 of opLeliblad simply serves as the axis of the bud.
    p.save();
    p.translate(985, 470);
    p.rotate(22);
    kleurBlad(p, eivorm(250, 78, 0.95), 250, {QColor(140, 180, 90), QColor(225, 150, 185), QColor(240, 110, 160)}, 0.6,
              0.4);
    p.restore();
    // The centre, size 330 and turn 15 are repeated in the first four entries of dauw and must
    // stay equal to them, or the drops slide off the petals.
    tekenLelie(p, QPointF(560, 400), 330, 15, t);
    // Dewdrops on the petals and on the bud, never beside them.
    const QPointF dauw[] = {
        opLeliblad({560, 400}, 15, 0, 330 * 0.62, 12), opLeliblad({560, 400}, 15, 1, 330 * 0.5, -15),
        opLeliblad({560, 400}, 15, 3, 330 * 0.68, 10), opLeliblad({560, 400}, 15, 4, 330 * 0.55, -8),
        opLeliblad({985, 470}, 22, 0, 250 * 0.55, 6)};
    for (const QPointF& d : dauw) tekenDruppel(p, d, t.tussen(7, 12));
    vignet(p, 0.2);
    return doek;
}

}  // namespace bloemen
