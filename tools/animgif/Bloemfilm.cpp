#include "Bloemfilm.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

namespace animgif {

namespace {

constexpr double Schaal = 4.0;
constexpr double Pi = 3.14159265358979323846;

// Random numbers with a fixed seed; the mapping to doubles is our own, so the film does not depend
// on how a standard library implements its distributions.
class Toeval {
public:
    explicit Toeval(std::uint32_t zaad) : gen_(zaad) {}
    double tussen(double a, double b) { return a + (b - a) * static_cast<double>(gen_()) / 4294967296.0; }

private:
    std::mt19937 gen_;
};

// A direction in degrees, 0 = up, clockwise.
QPointF richting(double graden) {
    const double a = graden * Pi / 180.0;
    return {std::sin(a), -std::cos(a)};
}

double hoekVan(QPointF v) { return std::atan2(v.x(), -v.y()) * 180.0 / Pi; }

double zacht(double u) {
    u = std::clamp(u, 0.0, 1.0);
    return u * u * (3 - 2 * u);
}

// The foliage is a dome of leaves over the pot.
const QPointF Koepel(75, 51);
constexpr double KoepelX = 43, KoepelY = 29;
const QPointF Wortel(75, 68);  // where the stems leave the soil

QPointF opKoepel(double graden, double r) {
    const QPointF v = richting(graden);
    return Koepel + QPointF(v.x() * KoepelX * r, v.y() * KoepelY * r);
}

struct Blad {
    QPointF punt;  // the tip
    double hoek;   // pointing direction
    double lengte;
    double breedte;
    QColor donker, licht;
    int laag;  // 0 the outline, 1 the middle, 2 in front: these move in the breeze
};

struct Bloem {
    QPointF midden;
    double straal;
    double draai;
    QColor tint;
};

const std::vector<Blad>& bladeren() {
    static const std::vector<Blad> lijst = [] {
        Toeval t(16051);
        std::vector<Blad> b;
        auto voegToe = [&](double graden, double r, double lengte, double breedte, QColor donker, QColor licht,
                           int laag) {
            const QPointF punt = opKoepel(graden, r);
            // Outer leaves point away from the root; inner ones spread a little more.
            const double hoek = hoekVan(punt - Wortel) + t.tussen(-14, 14);
            b.push_back({punt, hoek, lengte, breedte, donker, licht, laag});
        };
        const int achter = 25;
        for (int i = 0; i < achter; ++i) {
            const double g = -112 + 224.0 * (i + 0.5) / achter + t.tussen(-3, 3);
            const double l = t.tussen(13, 16);
            voegToe(g, t.tussen(0.95, 1.02), l, l * t.tussen(0.62, 0.72), QColor(28, 82, 36), QColor(72, 138, 56), 0);
        }
        for (int i = 0; i < 20; ++i) {
            const double g = -104 + 208.0 * (i + t.tussen(0.1, 0.9)) / 20;
            const double l = t.tussen(12, 15);
            voegToe(g, t.tussen(0.62, 0.86), l, l * t.tussen(0.62, 0.72), QColor(38, 100, 42), QColor(92, 160, 66), 1);
        }
        for (int i = 0; i < 11; ++i) {
            const double g = -84 + 168.0 * (i + t.tussen(0.2, 0.8)) / 11;
            const double l = t.tussen(10, 13);
            voegToe(g, t.tussen(0.3, 0.58), l, l * t.tussen(0.62, 0.72), QColor(50, 118, 48), QColor(120, 186, 80), 2);
        }
        return b;
    }();
    return lijst;
}

// Flower 0 is the bud at the top that opens.
const std::vector<Bloem>& bloemen() {
    static const std::vector<Bloem> lijst = {
        {{75, 37}, 8.5, 0, QColor(236, 70, 140)},   {{52, 45}, 6.5, 20, QColor(244, 96, 152)},
        {{62, 58}, 6.0, 40, QColor(246, 104, 158)}, {{88, 58}, 6.0, 8, QColor(238, 80, 144)},
        {{43, 57}, 5.5, -30, QColor(242, 92, 150)}, {{107, 56}, 5.5, 30, QColor(246, 100, 156)},
    };
    return lijst;
}

// Where the butterfly rests on the leaves, and how.
const QPointF RustPlek(98, 44);
constexpr double RustHoek = -30;
constexpr double RustVleugels = 0.55;

// The breeze: a wave that runs through the plant from left to right, swelling and dying away.
constexpr double BriesDuur = 1.2;

double zwaai(double bries, QPointF plek) {
    if (bries <= 0 || bries >= BriesDuur) return 0;
    const double kracht = 2.3 * std::sin(Pi * bries / BriesDuur);
    const double hoogte = std::clamp((74 - plek.y()) / 38, 0.2, 1.2);
    return kracht * hoogte * std::sin(2 * Pi * 1.6 * bries - (plek.x() - 30) * 0.06);
}

void tekenBlad(QPainter& p, const Blad& b, double dx) {
    p.save();
    const QPointF voet = b.punt - richting(b.hoek) * b.lengte;
    p.translate(voet + QPointF(dx * 0.5, 0));
    p.rotate(b.hoek + dx * 2.5);
    const double L = b.lengte, w = b.breedte / 2;
    QPainterPath vorm;
    vorm.moveTo(0, 0);
    vorm.cubicTo(-w * 1.35, -L * 0.18, -w * 1.05, -L * 0.78, 0, -L);
    vorm.cubicTo(w * 1.05, -L * 0.78, w * 1.35, -L * 0.18, 0, 0);
    QLinearGradient g(-w, 0, w, 0);
    g.setColorAt(0.0, b.donker);
    g.setColorAt(0.55, b.licht);
    g.setColorAt(1.0, b.donker.lighter(115));
    p.setPen(QPen(b.donker.darker(140), 0.28));
    p.setBrush(g);
    p.drawPath(vorm);
    // The gloss on the sunny half.
    QPainterPath glans;
    glans.moveTo(w * 0.15, -L * 0.2);
    glans.cubicTo(w * 0.8, -L * 0.3, w * 0.7, -L * 0.65, w * 0.1, -L * 0.82);
    glans.cubicTo(w * 0.45, -L * 0.6, w * 0.5, -L * 0.35, w * 0.15, -L * 0.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 230, 70));
    p.drawPath(glans);
    p.setPen(QPen(b.licht.lighter(135), 0.35, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -L * 0.05), QPointF(0, -L * 0.85));
    p.restore();
}

// A flower with five broad petals seen from the front; `open` below 1 folds the petals up into a
// bud standing on the middle point.
void tekenBloem(QPainter& p, const Bloem& b, double open, double dx) {
    p.save();
    p.translate(b.midden + QPointF(dx, 0));
    p.rotate(dx * 4);
    const double R = b.straal * (0.75 + 0.25 * open);
    std::vector<double> hoeken;
    for (int i = 0; i < 5; ++i) {
        double a = std::remainder(b.draai + 72.0 * i, 360.0);
        hoeken.push_back(a * open);
    }
    // The petals that fold furthest lie behind.
    std::stable_sort(hoeken.begin(), hoeken.end(), [](double a, double c) { return std::abs(a) > std::abs(c); });
    const QColor diep = b.tint.darker(135), licht = QColor(255, 190, 218);
    for (double a : hoeken) {
        p.save();
        p.rotate(a);
        const double W = R * (0.5 + 0.25 * open);
        QPainterPath blad;
        blad.moveTo(0, 0);
        blad.cubicTo(-W * 1.3, -R * 0.25, -W * 1.25, -R * 1.02, -W * 0.1, -R * 0.96);
        blad.lineTo(0, -R * 0.9);
        blad.lineTo(W * 0.1, -R * 0.96);
        blad.cubicTo(W * 1.25, -R * 1.02, W * 1.3, -R * 0.25, 0, 0);
        QRadialGradient g(QPointF(0, 0), R);
        g.setColorAt(0.0, diep);
        g.setColorAt(0.35, b.tint);
        g.setColorAt(1.0, licht);
        p.setPen(QPen(diep.darker(115), 0.25));
        p.setBrush(g);
        p.drawPath(blad);
        p.setPen(QPen(QColor(255, 225, 240, 110), 0.3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-W * 0.25, -R * 0.35), QPointF(-W * 0.4, -R * 0.75));
        p.restore();
    }
    if (open < 0.6) {
        // The green cup of the bud.
        const double k = 1 - open / 0.6;
        p.setPen(QPen(QColor(40, 100, 40), 0.25));
        p.setBrush(QColor(90, 160, 70));
        for (int zijde = -1; zijde <= 1; zijde += 2) {
            QPainterPath kelk;
            kelk.moveTo(0, 1.5);
            kelk.quadTo(zijde * R * 0.8, -R * 0.05, zijde * R * 0.32 * k, -R * 0.62 * k);
            kelk.quadTo(zijde * R * 0.12, -R * 0.15, 0, 1.5);
            p.drawPath(kelk);
        }
    }
    if (open > 0.5) {
        const double r = b.straal * 0.24 * std::min(1.0, (open - 0.5) / 0.5);
        QRadialGradient oog(QPointF(-r * 0.3, -r * 0.3), r * 1.4);
        oog.setColorAt(0.0, QColor(255, 255, 225));
        oog.setColorAt(0.6, QColor(250, 230, 150));
        oog.setColorAt(1.0, QColor(215, 160, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(oog);
        p.drawEllipse(QPointF(0, 0), r, r);
    }
    p.restore();
}

void tekenPot(QPainter& p) {
    p.setPen(Qt::NoPen);
    QLinearGradient schotel(58, 0, 92, 0);
    schotel.setColorAt(0.0, QColor(200, 105, 65));
    schotel.setColorAt(1.0, QColor(130, 60, 35));
    p.setBrush(schotel);
    p.drawRoundedRect(QRectF(58.5, 90.5, 33, 4), 1.6, 1.6);
    QPainterPath lijf;
    lijf.moveTo(56.5, 72);
    lijf.lineTo(93.5, 72);
    lijf.lineTo(89, 91.5);
    lijf.lineTo(61, 91.5);
    lijf.closeSubpath();
    QLinearGradient klei(56, 0, 94, 0);
    klei.setColorAt(0.0, QColor(214, 116, 72));
    klei.setColorAt(0.28, QColor(236, 146, 98));
    klei.setColorAt(0.55, QColor(204, 104, 62));
    klei.setColorAt(1.0, QColor(140, 64, 36));
    p.setBrush(klei);
    p.drawPath(lijf);
    // The shadow of the rim on the body.
    QLinearGradient schaduw(0, 72, 0, 76);
    schaduw.setColorAt(0.0, QColor(90, 40, 20, 150));
    schaduw.setColorAt(1.0, QColor(90, 40, 20, 0));
    p.setBrush(schaduw);
    p.drawRect(QRectF(56.5, 72, 37, 4));
    QLinearGradient rand(53, 0, 97, 0);
    rand.setColorAt(0.0, QColor(224, 128, 82));
    rand.setColorAt(0.3, QColor(248, 170, 118));
    rand.setColorAt(0.6, QColor(214, 114, 70));
    rand.setColorAt(1.0, QColor(150, 70, 40));
    p.setBrush(rand);
    p.drawRoundedRect(QRectF(53.5, 65.5, 43, 7.5), 1.4, 1.4);
    p.setPen(QPen(QColor(255, 205, 160), 0.4));
    p.drawLine(QPointF(55, 66.2), QPointF(95, 66.2));
}

// The butterfly seen from above, head towards `hoek`; `vleugels` folds the wings towards the body.
void tekenVlinder(QPainter& p, QPointF plek, double hoek, double vleugels) {
    p.save();
    p.translate(plek);
    p.rotate(hoek);
    const double s = 10;
    const QColor rand(34, 24, 20);
    for (int zijde = -1; zijde <= 1; zijde += 2) {
        p.save();
        p.scale(zijde * std::max(0.12, vleugels), 1.0);
        QPainterPath voor;
        voor.moveTo(0, -s * 0.05);
        voor.cubicTo(s * 0.3, -s * 0.7, s * 1.0, -s * 0.85, s * 0.95, -s * 0.4);
        voor.cubicTo(s * 0.9, -s * 0.1, s * 0.4, 0, 0, 0);
        QPainterPath achter;
        achter.moveTo(0, 0);
        achter.cubicTo(s * 0.6, -s * 0.05, s * 0.8, s * 0.45, s * 0.35, s * 0.55);
        achter.cubicTo(s * 0.15, s * 0.6, 0, s * 0.3, 0, 0);
        for (const QPainterPath* vleugel : {&achter, &voor}) {
            QRadialGradient g(QPointF(s * 0.1, 0), s);
            g.setColorAt(0.0, QColor(220, 90, 10));
            g.setColorAt(0.55, QColor(255, 150, 20));
            g.setColorAt(0.74, QColor(255, 190, 60));
            g.setColorAt(0.8, rand);
            p.setPen(QPen(rand, 0.5));
            p.setBrush(g);
            p.drawPath(*vleugel);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(QPointF(s * 0.78, -s * 0.6), 0.55, 0.55);
        p.drawEllipse(QPointF(s * 0.88, -s * 0.43), 0.5, 0.5);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 35, 30));
    p.drawEllipse(QRectF(-0.75, -s * 0.35, 1.5, s * 0.85));
    p.setPen(QPen(QColor(50, 35, 30), 0.35, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-0.3, -s * 0.33), QPointF(-s * 0.22, -s * 0.62));
    p.drawLine(QPointF(0.3, -s * 0.33), QPointF(s * 0.22, -s * 0.62));
    p.restore();
}

QImage nieuwDoek() {
    QImage doek(static_cast<int>(FilmBreedte * Schaal), static_cast<int>(FilmHoogte * Schaal),
                QImage::Format_ARGB32_Premultiplied);
    doek.fill(Qt::transparent);
    return doek;
}

// A smooth path through points (Catmull-Rom), walked at an even pace with a gentle start and stop.
class Vluchtlijn {
public:
    explicit Vluchtlijn(std::vector<QPointF> punten) {
        const std::size_t n = punten.size();
        auto pt = [&](std::ptrdiff_t i) {
            return punten[static_cast<std::size_t>(
                std::clamp<std::ptrdiff_t>(i, 0, static_cast<std::ptrdiff_t>(n) - 1))];
        };
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const auto k = static_cast<std::ptrdiff_t>(i);
            for (int j = 0; j < 40; ++j) {
                const double u = j / 40.0;
                const QPointF a = pt(k - 1), b = pt(k), c = pt(k + 1), d = pt(k + 2);
                const double u2 = u * u, u3 = u2 * u;
                monsters_.push_back(
                    0.5 * (2 * b + (-a + c) * u + (2 * a - 5 * b + 4 * c - d) * u2 + (-a + 3 * b - 3 * c + d) * u3));
            }
        }
        monsters_.push_back(punten.back());
        afstand_.push_back(0);
        for (std::size_t i = 1; i < monsters_.size(); ++i) {
            const QPointF v = monsters_[i] - monsters_[i - 1];
            afstand_.push_back(afstand_.back() + std::hypot(v.x(), v.y()));
        }
    }

    // Place and heading at fraction u (0..1) of the flight; a little slower at start and end.
    std::pair<QPointF, double> op(double u) const {
        const double doel = 0.5 * (u + zacht(u)) * afstand_.back();
        std::size_t i = 1;
        while (i + 1 < afstand_.size() && afstand_[i] < doel) ++i;
        const double deel = (doel - afstand_[i - 1]) / std::max(1e-9, afstand_[i] - afstand_[i - 1]);
        const QPointF plek = monsters_[i - 1] + (monsters_[i] - monsters_[i - 1]) * deel;
        return {plek, hoekVan(monsters_[i] - monsters_[i - 1])};
    }

private:
    std::vector<QPointF> monsters_;
    std::vector<double> afstand_;
};

}  // namespace

std::vector<Scene> draaiboek() {
    std::vector<Scene> s;
    Scene rust;
    rust.vlinderPlek = RustPlek;
    rust.vlinderHoek = RustHoek;
    rust.vleugels = RustVleugels;
    auto voeg = [&](Scene sc, int wacht) {
        sc.wachttijd = wacht;
        s.push_back(sc);
    };
    // A long still moment: the film sits in a corner of an exercise and should mostly rest.
    voeg(rust, 500);

    // A breeze runs through the plant.
    for (int i = 1; i <= 12; ++i) {
        Scene sc = rust;
        sc.bries = BriesDuur * i / 12;
        voeg(sc, i == 12 ? 40 : 10);
    }
    // The bud opens.
    Scene nu = rust;
    for (int i = 1; i <= 10; ++i) {
        nu.open = zacht(i / 10.0);
        voeg(nu, i == 10 ? 80 : 10);
    }
    // The butterfly flies over to the new flower, the long way round, beating its wings.
    const double slag[] = {1.0, 0.55, 0.15, 0.55};
    auto vlieg = [&](const Vluchtlijn& lijn, int beelden) {
        for (int i = 1; i < beelden; ++i) {
            const auto [plek, hoek] = lijn.op(static_cast<double>(i) / beelden);
            nu.vlinderOpBloem = false;
            nu.vlinderPlek = plek;
            nu.vlinderHoek = hoek;
            nu.vleugels = slag[i % 4];
            voeg(nu, 9);
        }
    };
    nu.vleugels = 1;
    voeg(nu, 30);
    const QPointF bloem = bloemen()[0].midden;
    vlieg(Vluchtlijn({RustPlek, {101, 53}, {86, 60}, {66, 58}, {58, 47}, {65, 38}, bloem}), 15);
    // It drinks from the new flower.
    nu.vlinderOpBloem = true;
    nu.vlinderHoek = 10;
    for (double v : {1.0, 0.4, 1.0}) {
        nu.vleugels = v;
        voeg(nu, v < 1 ? 15 : 90);
    }
    // And back to its leaf.
    vlieg(Vluchtlijn({bloem, {84, 49}, {98, 55}, {104, 47}, RustPlek}), 12);
    nu.vlinderOpBloem = false;
    nu.vlinderPlek = RustPlek;
    nu.vlinderHoek = RustHoek;
    nu.vleugels = 1;
    voeg(nu, 40);
    nu.vleugels = RustVleugels;
    voeg(nu, 40);
    // Evening: the flower closes again, and the film is where it began.
    for (int i = 1; i <= 8; ++i) {
        nu.open = 1 - zacht(i / 8.0);
        voeg(nu, 10);
    }
    return s;
}

Beeldresultaat tekenScene(const Scene& scene) {
    QImage stil = nieuwDoek(), bewegend = nieuwDoek();
    {
        QPainter p(&stil);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.scale(Schaal, Schaal);
        // The deep shade inside the foliage, so that there is no hole in it.
        QRadialGradient diep(Koepel + QPointF(0, -6), 34);
        diep.setColorAt(0.0, QColor(40, 92, 40));
        diep.setColorAt(1.0, QColor(22, 58, 28));
        p.setPen(Qt::NoPen);
        p.setBrush(diep);
        p.drawEllipse(Koepel + QPointF(0, 1), 37, 22);
        p.setPen(QPen(QColor(40, 95, 40), 0.9, Qt::SolidLine, Qt::RoundCap));
        for (const Blad& b : bladeren())
            if (b.laag < 2) p.drawLine(Wortel, b.punt - richting(b.hoek) * b.lengte);
        for (const Blad& b : bladeren())
            if (b.laag == 0) tekenBlad(p, b, 0);
        tekenPot(p);
        for (const Blad& b : bladeren())
            if (b.laag == 1) tekenBlad(p, b, 0);
    }
    {
        QPainter p(&bewegend);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.scale(Schaal, Schaal);
        for (const Blad& b : bladeren())
            if (b.laag == 2) tekenBlad(p, b, zwaai(scene.bries, b.punt));
        const auto& lijst = bloemen();
        for (std::size_t k = lijst.size(); k-- > 0;) {
            const Bloem& b = lijst[k];
            tekenBloem(p, b, k == 0 ? scene.open : 1.0, zwaai(scene.bries, b.midden));
        }
        const QPointF top = lijst[0].midden;
        const QPointF plek = scene.vlinderOpBloem ? top + QPointF(zwaai(scene.bries, top), -0.5) : scene.vlinderPlek;
        tekenVlinder(p, plek, scene.vlinderHoek, scene.vleugels);
    }

    Beeldresultaat uit;
    // Moving parts are clipped to the still outline; count what that cuts off.
    for (int y = 0; y < stil.height(); ++y) {
        const QRgb* s = reinterpret_cast<const QRgb*>(stil.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(bewegend.constScanLine(y));
        for (int x = 0; x < stil.width(); ++x)
            if (qAlpha(b[x]) > 64 && qAlpha(s[x]) < 128) ++uit.afgeknipt;
    }
    uit.afgeknipt /= static_cast<int>(Schaal * Schaal);
    QImage samen = stil;
    {
        QPainter knip(&bewegend);
        knip.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        knip.drawImage(0, 0, stil);
        knip.end();
        QPainter p(&samen);
        p.drawImage(0, 0, bewegend);
    }
    const QImage klein = samen.scaled(FilmBreedte, FilmHoogte, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32);
    const QImage vorm = stil.scaled(FilmBreedte, FilmHoogte, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    uit.beeld = QImage(FilmBreedte, FilmHoogte, QImage::Format_ARGB32);
    for (int y = 0; y < FilmHoogte; ++y)
        for (int x = 0; x < FilmBreedte; ++x) {
            const QRgb k = klein.pixel(x, y);
            uit.beeld.setPixel(x, y, qAlpha(vorm.pixel(x, y)) >= 128 ? qRgb(qRed(k), qGreen(k), qBlue(k)) : 0u);
        }
    return uit;
}

}  // namespace animgif
