#include "Bloemfilm.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace animgif {

namespace {

constexpr double Schaal = 2.0;
constexpr double Pi = 3.14159265358979323846;
const QPointF Voet(112, 152);  // where the stem leaves the soil

QPointF gedraaid(QPointF v, double graden) {
    const double a = graden * Pi / 180.0;
    return {v.x() * std::cos(a) - v.y() * std::sin(a), v.x() * std::sin(a) + v.y() * std::cos(a)};
}

void tekenPot(QPainter& p) {
    p.save();
    p.translate(Voet - QPointF(95, 152));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 205, 205));
    p.drawEllipse(QPointF(95, 196.5), 40, 3);
    QPainterPath lijf;
    lijf.moveTo(67, 162);
    lijf.lineTo(123, 162);
    lijf.lineTo(115, 196);
    lijf.lineTo(75, 196);
    lijf.closeSubpath();
    QLinearGradient klei(67, 0, 123, 0);
    klei.setColorAt(0.0, QColor(225, 125, 80));
    klei.setColorAt(0.45, QColor(200, 100, 60));
    klei.setColorAt(1.0, QColor(150, 70, 40));
    p.setBrush(klei);
    p.drawPath(lijf);
    QLinearGradient rand(60, 0, 130, 0);
    rand.setColorAt(0.0, QColor(235, 145, 95));
    rand.setColorAt(0.5, QColor(215, 115, 70));
    rand.setColorAt(1.0, QColor(165, 80, 45));
    p.setBrush(rand);
    p.drawRoundedRect(QRectF(60, 148, 70, 15), 3, 3);
    p.setBrush(QColor(95, 62, 40));
    p.drawEllipse(QPointF(95, 151), 31, 3.5);
    p.restore();
}

void tekenBlad(QPainter& p, QPointF voet, double hoek, double lengte) {
    p.save();
    p.translate(voet);
    p.rotate(hoek);
    const double L = lengte, W = lengte * 0.22;
    QPainterPath blad;
    blad.moveTo(0, 0);
    blad.cubicTo(-W * 1.3, -L * 0.3, -W, -L * 0.8, 0, -L);
    blad.cubicTo(W, -L * 0.8, W * 1.3, -L * 0.3, 0, 0);
    QLinearGradient g(-W, 0, W, 0);
    g.setColorAt(0.0, QColor(50, 120, 45));
    g.setColorAt(0.5, QColor(95, 170, 70));
    g.setColorAt(1.0, QColor(70, 145, 55));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(blad);
    p.setPen(QPen(QColor(160, 215, 120), std::max(0.8, L * 0.04)));
    p.drawLine(QPointF(0, -L * 0.05), QPointF(0, -L * 0.85));
    p.restore();
}

void tekenKnop(QPainter& p, QPointF kop, double hoek, double maat) {
    p.save();
    p.translate(kop);
    p.rotate(hoek);
    const double w = 10 * maat, h = 18 * maat;
    QRadialGradient roze(QPointF(-w * 0.2, -h * 0.9), h);
    roze.setColorAt(0.0, QColor(255, 170, 205));
    roze.setColorAt(1.0, QColor(215, 60, 125));
    p.setPen(Qt::NoPen);
    p.setBrush(roze);
    p.drawEllipse(QPointF(0, -h * 0.6), w * 0.8, h * 0.65);
    QLinearGradient groen(-w, 0, w, 0);
    groen.setColorAt(0.0, QColor(60, 130, 50));
    groen.setColorAt(0.5, QColor(110, 180, 80));
    groen.setColorAt(1.0, QColor(70, 140, 55));
    p.setBrush(groen);
    for (int zijde = -1; zijde <= 1; ++zijde) {
        QPainterPath kelk;
        kelk.moveTo(0, 2);
        kelk.quadTo(zijde * w * 1.1 - w * 0.2, -h * 0.3, zijde * w * 0.45, -h * (zijde == 0 ? 0.75 : 0.9));
        kelk.quadTo(zijde * w * 0.2 + w * 0.5, -h * 0.3, 0, 2);
        p.drawPath(kelk);
    }
    p.restore();
}

void tekenBloem(QPainter& p, QPointF kop, double hoek, double open) {
    p.save();
    p.translate(kop);
    p.rotate(hoek);
    const int n = 8;
    const double L = 20 + 18 * open;
    std::vector<double> hoeken;
    for (int i = 0; i < n; ++i) hoeken.push_back((-180.0 + 360.0 * (i + 0.5) / n) * open);
    // Outer petals first, so the middle of the fan lies on top while the bud opens.
    std::stable_sort(hoeken.begin(), hoeken.end(), [](double a, double b) { return std::abs(a) > std::abs(b); });
    for (double a : hoeken) {
        p.save();
        p.rotate(a);
        const double W = L * 0.42;
        QPainterPath blad;
        blad.moveTo(0, 0);
        blad.cubicTo(-W * 1.2, -L * 0.25, -W, -L * 0.95, 0, -L);
        blad.cubicTo(W, -L * 0.95, W * 1.2, -L * 0.25, 0, 0);
        QLinearGradient g(0, 0, 0, -L);
        g.setColorAt(0.0, QColor(205, 45, 110));
        g.setColorAt(0.5, QColor(245, 105, 160));
        g.setColorAt(1.0, QColor(255, 185, 215));
        p.setPen(QPen(QColor(190, 50, 110), 0.8));
        p.setBrush(g);
        p.drawPath(blad);
        p.restore();
    }
    if (open > 0.3) {
        const double r = 10 * std::min(1.0, (open - 0.3) / 0.7) + 2;
        QRadialGradient hart(QPointF(-r * 0.3, -r * 0.3), r * 1.3);
        hart.setColorAt(0.0, QColor(255, 235, 110));
        hart.setColorAt(0.7, QColor(250, 185, 30));
        hart.setColorAt(1.0, QColor(205, 125, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(hart);
        p.drawEllipse(QPointF(0, 0), r, r);
    }
    p.restore();
}

void tekenVlinder(QPainter& p, QPointF plek, double hoek, double vleugels) {
    p.save();
    p.translate(plek);
    p.rotate(hoek);
    const double s = 28;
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
            g.setColorAt(0.0, QColor(230, 110, 10));
            g.setColorAt(0.6, QColor(255, 165, 30));
            g.setColorAt(0.85, QColor(255, 200, 80));
            g.setColorAt(0.93, QColor(45, 30, 25));
            p.setPen(QPen(QColor(45, 30, 25), 1.2));
            p.setBrush(g);
            p.drawPath(*vleugel);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(QPointF(s * 0.78, -s * 0.58), 1.6, 1.6);
        p.drawEllipse(QPointF(s * 0.88, -s * 0.44), 1.4, 1.4);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 35, 30));
    p.drawEllipse(QRectF(-2.2, -s * 0.35, 4.4, s * 0.85));
    p.setPen(QPen(QColor(50, 35, 30), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-1, -s * 0.33), QPointF(-s * 0.25, -s * 0.62));
    p.drawLine(QPointF(1, -s * 0.33), QPointF(s * 0.25, -s * 0.62));
    p.restore();
}

}  // namespace

std::vector<Scene> draaiboek() {
    std::vector<Scene> s;
    auto groei = [&](double steel, double blaadjes, double knop, double open, int wacht) {
        Scene sc;
        sc.steel = steel;
        sc.blaadjes = blaadjes;
        sc.knop = knop;
        sc.open = open;
        sc.wachttijd = wacht;
        s.push_back(sc);
    };
    groei(12, 0.35, -1, 0, 60);
    groei(40, 0.6, 0.35, 0, 30);
    groei(70, 0.85, 0.7, 0, 30);
    groei(95, 1, 1, 0, 30);
    groei(101, 1, 1, 0.35, 25);
    groei(105, 1, 1, 0.7, 25);
    groei(105, 1, 1, 1, 120);  // the open flower: a longer look
    Scene bloei = s.back();
    auto met = [&](auto wijzig, int wacht) {
        Scene sc = bloei;
        wijzig(sc);
        sc.wachttijd = wacht;
        s.push_back(sc);
    };
    met([](Scene& sc) { sc.zwaai = -8; }, 25);
    met([](Scene& sc) { sc.zwaai = 8; }, 25);
    met([](Scene& sc) { sc.vlinder = true, sc.vlinderPlek = {266, 62}, sc.vlinderHoek = -25, sc.vleugels = 1; }, 25);
    met([](Scene& sc) { sc.vlinder = true, sc.vlinderPlek = {200, 34}, sc.vlinderHoek = -35, sc.vleugels = 0.4; }, 25);
    met([](Scene& sc) { sc.vlinder = true, sc.opBloem = true, sc.vleugels = 1; }, 45);
    met([](Scene& sc) { sc.vlinder = true, sc.opBloem = true, sc.vleugels = 0.2; }, 20);
    met([](Scene& sc) { sc.vlinder = true, sc.opBloem = true, sc.vleugels = 1; }, 45);
    met([](Scene& sc) { sc.vlinder = true, sc.vlinderPlek = {38, 30}, sc.vlinderHoek = -40, sc.vleugels = 0.5; }, 25);
    met([](Scene&) {}, 80);
    return s;
}

QImage tekenScene(const Scene& scene) {
    QImage groot(static_cast<int>(FilmBreedte * Schaal), static_cast<int>(FilmHoogte * Schaal),
                 QImage::Format_ARGB32_Premultiplied);
    groot.fill(Achtergrond);
    {
        QPainter p(&groot);
        p.setRenderHint(QPainter::Antialiasing, true);
        const QPointF kop = Voet + gedraaid(QPointF(0, -scene.steel), scene.zwaai);
        const QPointF midden = Voet + gedraaid(QPointF(0, -scene.steel * 0.5), scene.zwaai * 0.4);
        QPainterPath steel;
        steel.moveTo(Voet);
        steel.quadTo(midden, kop);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(55, 120, 45), 5.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(steel);
        p.setPen(QPen(QColor(110, 180, 80), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(steel.translated(-1, 0));
        if (scene.blaadjes > 0) {
            const double f = scene.steel < 20 ? 0.9 : 0.35;
            const QPointF blad = steel.pointAtPercent(f);
            tekenBlad(p, blad, -58 + scene.zwaai * 0.5, 38 * scene.blaadjes);
            tekenBlad(p, blad, 58 + scene.zwaai * 0.5, 34 * scene.blaadjes);
        }
        if (scene.open > 0)
            tekenBloem(p, kop, scene.zwaai, scene.open);
        else if (scene.knop >= 0)
            tekenKnop(p, kop, scene.zwaai, scene.knop);
        tekenPot(p);
        if (scene.vlinder) {
            const QPointF plek = scene.opBloem ? kop + QPointF(0, -3) : scene.vlinderPlek;
            tekenVlinder(p, plek, scene.opBloem ? 0 : scene.vlinderHoek, scene.vleugels);
        }
    }
    return groot.scaled(FilmBreedte, FilmHoogte, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace animgif
