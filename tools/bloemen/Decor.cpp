#include "Decor.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace bloemen {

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
    vervaag(laag, 5);
    plak(p, laag, 0.95);
}

void zon(QPainter& p, QPointF plek, double straal, QColor kleur) {
    p.save();
    p.setPen(Qt::NoPen);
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

void heuvel(QPainter& p, Toeval& t, double hoogte, double golving, int bulten, QColor boven, QColor onder,
            double vervaging) {
    std::vector<QPointF> rand;
    rand.emplace_back(-50, Hoogte + 50);
    const double fase = t.tussen(0, 2 * Pi);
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
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    plak(p, laag);
    p.restore();
}

void tekenAar(QPainter& p, QPointF voet, QPointF top, double maat) {
    const QPointF as = top - voet;
    p.save();
    p.setPen(QPen(QColor(200, 170, 90), maat * 0.08, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(voet, top);
    p.translate(top);
    p.rotate(std::atan2(as.x(), -as.y()) * 180.0 / Pi);
    const int korrels = 9;
    for (int i = 0; i < korrels; ++i) {
        for (int zijde = -1; zijde <= 1; zijde += 2) {
            const QPointF plek(zijde * maat * 0.12, -maat * 0.12 * i);
            p.save();
            p.translate(plek);
            p.rotate(zijde * 22);
            QRadialGradient g(QPointF(-maat * 0.03, -maat * 0.05), maat * 0.14);
            g.setColorAt(0.0, QColor(255, 230, 150));
            g.setColorAt(1.0, QColor(205, 155, 60));
            p.setPen(QPen(QColor(165, 120, 45), maat * 0.012));
            p.setBrush(g);
            p.drawEllipse(QPointF(0, -maat * 0.06), maat * 0.075, maat * 0.13);
            p.setPen(QPen(QColor(225, 195, 120, 200), maat * 0.01));
            p.drawLine(QPointF(0, -maat * 0.15), QPointF(zijde * maat * 0.12, -maat * 0.55));
            p.restore();
        }
    }
    p.restore();
}

void tekenBij(QPainter& p, QPointF plek, double maat, double hoek) {
    p.save();
    p.translate(plek);
    p.rotate(hoek);
    const double s = maat;
    p.setPen(Qt::NoPen);
    // Wings behind the body, glassy and light.
    for (int zijde = -1; zijde <= 1; zijde += 2) {
        p.save();
        p.rotate(zijde * -28);
        QLinearGradient vleugel(0, 0, 0, -s * 0.9);
        vleugel.setColorAt(0.0, QColor(230, 240, 255, 200));
        vleugel.setColorAt(1.0, QColor(255, 255, 255, 120));
        p.setBrush(vleugel);
        p.setPen(QPen(QColor(90, 100, 120, 120), s * 0.02));
        p.drawEllipse(QRectF(-s * 0.16 + zijde * s * 0.1, -s * 0.95, s * 0.34, s * 0.75));
        p.restore();
    }
    p.setPen(Qt::NoPen);
    // Body with stripes (clipped), head and eyes.
    QPainterPath lijf;
    lijf.addEllipse(QRectF(-s * 0.3, -s * 0.1, s * 0.6, s * 0.85));
    QRadialGradient geel(QPointF(-s * 0.1, s * 0.15), s * 0.6);
    geel.setColorAt(0.0, QColor(255, 225, 90));
    geel.setColorAt(1.0, QColor(220, 150, 20));
    p.setBrush(geel);
    p.drawPath(lijf);
    p.save();
    p.setClipPath(lijf, Qt::IntersectClip);
    p.setBrush(QColor(40, 28, 20));
    for (int i = 0; i < 3; ++i) p.drawRect(QRectF(-s * 0.4, s * (0.12 + 0.22 * i), s * 0.8, s * 0.1));
    QRadialGradient glans(QPointF(-s * 0.12, s * 0.1), s * 0.35);
    glans.setColorAt(0.0, QColor(255, 255, 255, 110));
    glans.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(glans);
    p.drawRect(QRectF(-s * 0.4, -s * 0.2, s * 0.8, s));
    p.restore();
    p.setBrush(QColor(50, 35, 25));
    p.drawEllipse(QPointF(0, -s * 0.17), s * 0.2, s * 0.17);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(-s * 0.08, -s * 0.22), s * 0.04, s * 0.03);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 30, 20), s * 0.03, Qt::SolidLine, Qt::RoundCap));
    QPainterPath voelsprieten;
    voelsprieten.moveTo(-s * 0.05, -s * 0.3);
    voelsprieten.quadTo(-s * 0.1, -s * 0.45, -s * 0.2, -s * 0.5);
    voelsprieten.moveTo(s * 0.05, -s * 0.3);
    voelsprieten.quadTo(s * 0.1, -s * 0.45, s * 0.2, -s * 0.5);
    p.drawPath(voelsprieten);
    p.restore();
}

void tekenVlinder(QPainter& p, QPointF plek, double maat, double hoek, QColor voor, QColor achter, QColor rand,
                  double open) {
    p.save();
    p.translate(plek);
    p.rotate(hoek);
    const double s = maat;
    for (int zijde = -1; zijde <= 1; zijde += 2) {
        p.save();
        p.scale(zijde * open, 1.0);
        // Forewing and hindwing as smooth shapes to the right; mirrored for the left side.
        const QPainterPath voorvleugel = vloeiend({{0, -s * 0.05},
                                                   {s * 0.35, -s * 0.55},
                                                   {s * 0.85, -s * 0.72},
                                                   {s * 0.95, -s * 0.5},
                                                   {s * 0.7, -s * 0.12},
                                                   {s * 0.2, s * 0.02}},
                                                  true);
        const QPainterPath achtervleugel = vloeiend(
            {{0, s * 0.02}, {s * 0.45, s * 0.0}, {s * 0.72, s * 0.28}, {s * 0.5, s * 0.62}, {s * 0.15, s * 0.5}}, true);
        for (const auto* vleugel : {&achtervleugel, &voorvleugel}) {
            const QColor kleur = vleugel == &voorvleugel ? voor : achter;
            QRadialGradient g(QPointF(s * 0.1, 0), s * 0.95);
            g.setColorAt(0.0, kleur.darker(115));
            g.setColorAt(0.55, kleur);
            g.setColorAt(0.8, kleur.lighter(115));
            g.setColorAt(0.92, rand);
            g.setColorAt(1.0, rand);
            p.setPen(QPen(rand.darker(120), s * 0.025));
            p.setBrush(g);
            p.drawPath(*vleugel);
        }
        // White spots along the rim.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 220));
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(QPointF(s * (0.62 + 0.08 * i), -s * (0.66 - 0.1 * i)), s * 0.035, s * 0.035);
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(s * (0.6 - 0.14 * i), s * (0.35 + 0.1 * i)), s * 0.03, s * 0.03);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    QLinearGradient lijf(-s * 0.05, 0, s * 0.05, 0);
    lijf.setColorAt(0.0, QColor(30, 25, 25));
    lijf.setColorAt(0.5, QColor(90, 75, 70));
    lijf.setColorAt(1.0, QColor(30, 25, 25));
    p.setBrush(lijf);
    p.drawEllipse(QRectF(-s * 0.055, -s * 0.3, s * 0.11, s * 0.75));
    p.drawEllipse(QPointF(0, -s * 0.33), s * 0.07, s * 0.07);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 30, 30), s * 0.018, Qt::SolidLine, Qt::RoundCap));
    QPainterPath spriet;
    spriet.moveTo(-s * 0.02, -s * 0.38);
    spriet.quadTo(-s * 0.08, -s * 0.6, -s * 0.2, -s * 0.72);
    spriet.moveTo(s * 0.02, -s * 0.38);
    spriet.quadTo(s * 0.08, -s * 0.6, s * 0.2, -s * 0.72);
    p.drawPath(spriet);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(QPointF(-s * 0.2, -s * 0.72), s * 0.03, s * 0.03);
    p.drawEllipse(QPointF(s * 0.2, -s * 0.72), s * 0.03, s * 0.03);
    p.restore();
}

void tekenLieveheersbeestje(QPainter& p, QPointF plek, double maat, double hoek) {
    p.save();
    p.translate(plek);
    p.rotate(hoek);
    const double s = maat;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 20, 20));
    p.drawEllipse(QPointF(0, -s * 0.42), s * 0.25, s * 0.2);
    QRadialGradient rood(QPointF(-s * 0.15, -s * 0.15), s * 0.7);
    rood.setColorAt(0.0, QColor(255, 90, 70));
    rood.setColorAt(0.6, QColor(215, 25, 20));
    rood.setColorAt(1.0, QColor(140, 10, 10));
    p.setBrush(rood);
    p.drawEllipse(QPointF(0, 0), s * 0.45, s * 0.5);
    p.setPen(QPen(QColor(30, 20, 20), s * 0.04));
    p.drawLine(QPointF(0, -s * 0.48), QPointF(0, s * 0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 20, 20));
    const QPointF stippen[] = {{-0.22, -0.2}, {0.22, -0.2}, {-0.25, 0.15}, {0.25, 0.15}, {-0.1, 0.32}, {0.1, 0.32}};
    for (const auto& st : stippen) p.drawEllipse(QPointF(st.x() * s, st.y() * s), s * 0.08, s * 0.08);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QPointF(-s * 0.2, -s * 0.3), s * 0.09, s * 0.05);
    p.restore();
}

void tekenLibel(QPainter& p, QPointF plek, double maat, double hoek) {
    p.save();
    p.translate(plek);
    p.rotate(hoek);
    const double s = maat;
    for (int paar = 0; paar < 2; ++paar) {
        for (int zijde = -1; zijde <= 1; zijde += 2) {
            p.save();
            p.translate(0, -s * 0.25 + paar * s * 0.14);
            p.rotate(zijde * (92 - paar * 16));
            QLinearGradient g(0, 0, 0, -s * 0.9);
            g.setColorAt(0.0, QColor(190, 230, 255, 170));
            g.setColorAt(1.0, QColor(255, 255, 255, 110));
            p.setBrush(g);
            p.setPen(QPen(QColor(80, 120, 150, 140), s * 0.012));
            p.drawEllipse(QRectF(-s * 0.07, -s * 0.85, s * 0.14, s * 0.82));
            p.restore();
        }
    }
    p.setPen(Qt::NoPen);
    QLinearGradient lijf(-s * 0.05, 0, s * 0.05, 0);
    lijf.setColorAt(0.0, QColor(10, 70, 120));
    lijf.setColorAt(0.5, QColor(60, 180, 230));
    lijf.setColorAt(1.0, QColor(10, 70, 120));
    p.setBrush(lijf);
    p.drawRoundedRect(QRectF(-s * 0.035, -s * 0.2, s * 0.07, s * 1.05), s * 0.035, s * 0.035);
    p.drawEllipse(QPointF(0, -s * 0.25), s * 0.075, s * 0.1);
    p.setBrush(QColor(20, 90, 60));
    p.drawEllipse(QPointF(-s * 0.05, -s * 0.36), s * 0.05, s * 0.05);
    p.drawEllipse(QPointF(s * 0.05, -s * 0.36), s * 0.05, s * 0.05);
    p.restore();
}

}  // namespace bloemen
