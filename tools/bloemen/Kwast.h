// Painting helpers shared by all flower pictures: random numbers, soft layers and blur,
// smooth outlines, petals, leaves, stems and dewdrops.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <cstdint>
#include <random>
#include <vector>

namespace bloemen {

constexpr int Breedte = 1200;
constexpr int Hoogte = 840;
constexpr double Pi = 3.14159265358979323846;

// Random numbers with a fixed seed. The mapping from mt19937 to doubles is our own, so the
// pictures do not depend on how a standard library implements its distributions.
class Toeval {
public:
    explicit Toeval(std::uint32_t zaad) : gen_(zaad) {}
    double operator()() { return static_cast<double>(gen_()) / 4294967296.0; }
    double tussen(double a, double b) { return a + (b - a) * (*this)(); }
    int geheel(int a, int b) { return a + static_cast<int>(gen_() % static_cast<std::uint32_t>(b - a + 1)); }
    bool kans(double p) { return (*this)() < p; }

private:
    std::mt19937 gen_;
};

// A canvas of picture size with antialiasing switched on.
QImage nieuwDoek(QColor vulling = Qt::transparent);
void zetPenseel(QPainter& p);

// Gaussian-like blur (three box passes); large radii are blurred on a reduced copy.
void vervaag(QImage& img, double straal);
// Draws a layer onto the painter's device with the given opacity.
void plak(QPainter& p, const QImage& laag, double dekking = 1.0);

QColor meng(const QColor& a, const QColor& b, double t);
QColor metAlfa(const QColor& c, int alfa);

// A smooth curve (Catmull-Rom) through the points.
QPainterPath vloeiend(const std::vector<QPointF>& punten, bool gesloten);

// Petal outline with its base at (0,0) pointing up to (0,-lengte).
// rond: 0 gives a pointed tip, 1 a broad round one; inkeping: depth of a notch in the tip;
// voet: width at the base.
QPainterPath bloembladVorm(double lengte, double breedte, double rond, double inkeping = 0, double voet = 0);
// Petal outline with a wavy rim, for poppies and similar crinkled petals.
QPainterPath golfbladVorm(double lengte, double breedte, int golven, double diepte, Toeval& t);

struct Tinten {
    QColor voet;
    QColor midden;
    QColor punt;
};

// Fills a petal outline (in petal coordinates) with a shaded gradient, fine veins and a soft rim.
void kleurBlad(QPainter& p, const QPainterPath& vorm, double lengte, const Tinten& kleur, double aderen = 0.5,
               double glans = 0.4);

// A green leaf with midrib and side veins, base at voet, pointing in direction hoek (degrees,
// 0 = up, clockwise). buiging bends it sideways.
void tekenBlad(QPainter& p, QPointF voet, double hoek, double lengte, double breedte, QColor donker, QColor licht,
               double buiging = 0.0);
// A long narrow leaf (tulip, daffodil, crocus, grass) following a gentle curve.
void tekenLintblad(QPainter& p, QPointF voet, QPointF top, double breedte, double buiging, QColor donker, QColor licht);
// A round stem along smooth points, with a light and a dark side.
void tekenSteel(QPainter& p, const std::vector<QPointF>& punten, double dikte, QColor kleur);
// A water drop that catches the light.
void tekenDruppel(QPainter& p, QPointF plek, double straal);
// A seed-head disc in Fibonacci spiral (sunflower, daisy heart).
void tekenHart(QPainter& p, QPointF midden, double straal, QColor buiten, QColor binnen, QColor stip, double stipMaat,
               double platheid = 1.0);

// A ring of petals around a point: aantal petals, drawn in a squashed plane for a tilted head.
struct Krans {
    int aantal = 12;
    double lengte = 100;
    double breedte = 30;
    double rond = 0.5;
    double inkeping = 0;
    double draai = 0;      // rotation of the first petal, degrees
    double spreiding = 0;  // random variation of length and angle (0..1)
    double aderen = 0.5;
    double glans = 0.3;
    Tinten kleur;
};
void tekenKrans(QPainter& p, QPointF midden, const Krans& k, double platheid, double kantelHoek, Toeval& t);

// Soft finishing touches over the whole picture.
void vignet(QPainter& p, double sterkte);
void lichtgloed(QPainter& p, QPointF bron, double straal, QColor kleur);

}  // namespace bloemen
