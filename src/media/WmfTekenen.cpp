// Drawing a checked Windows Metafile with QPainter, in bounded time.
#include "media/Wmf.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <numbers>
#include <queue>

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>

namespace tuinzin {

namespace {

struct Toestand {
    WmfPen pen;
    WmfKwast kwast;
    bool ondoorzichtig = true;
    WmfKleur achtergrond{255, 255, 255};
    bool winding = false;
    WmfPunt oorsprong;
    WmfPunt grootte{1, 1};
    QPointF positie;
};

QColor naarQt(WmfKleur k) { return QColor(k.rood, k.groen, k.blauw); }

QRectF naarQt(const WmfRechthoek& r) {
    return QRectF(QPointF(r.links, r.boven), QPointF(r.rechts, r.onder)).normalized();
}

QPolygonF naarQt(std::span<const WmfPunt> punten) {
    QPolygonF veelhoek;
    veelhoek.reserve(qsizetype(punten.size()));
    for (const auto& p : punten) veelhoek.append(QPointF(p.x, p.y));
    return veelhoek;
}

QPen maakPen(const WmfPen& w) {
    if (w.stijl == WmfPen::Stijl::Geen) return QPen(Qt::NoPen);
    QPen pen(naarQt(w.kleur));
    // Dashed pens only exist one pixel wide; wider ones are drawn solid, as the system does.
    if (w.breedte <= 1 && w.stijl != WmfPen::Stijl::Doorgetrokken) {
        pen.setWidthF(0);
        static constexpr Qt::PenStyle stijlen[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                                   Qt::DashDotDotLine};
        pen.setStyle(stijlen[static_cast<int>(w.stijl)]);
    } else {
        pen.setWidthF(w.breedte);
    }
    pen.setCapStyle(w.einde == WmfPen::Einde::Vierkant ? Qt::SquareCap
                    : w.einde == WmfPen::Einde::Plat   ? Qt::FlatCap
                                                       : Qt::RoundCap);
    pen.setJoinStyle(w.hoek == WmfPen::Hoek::Afgeschuind ? Qt::BevelJoin
                     : w.hoek == WmfPen::Hoek::Scherp    ? Qt::MiterJoin
                                                         : Qt::RoundJoin);
    return pen;
}

QBrush maakKwast(const WmfKwast& w) {
    switch (w.stijl) {
    case WmfKwast::Stijl::Geen:
        return QBrush(Qt::NoBrush);
    case WmfKwast::Stijl::Gearceerd: {
        static constexpr Qt::BrushStyle patronen[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                                      Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        return QBrush(naarQt(w.kleur), patronen[std::clamp(w.arcering, 0, 5)]);
    }
    case WmfKwast::Stijl::Effen:
        break;
    }
    return QBrush(naarQt(w.kleur));
}

// The angle (degrees, anticlockwise on screen) at which the ray from the centre through p meets the
// ellipse, in the parametric sense QPainterPath::arcTo uses.
qreal hoekOpEllips(const QRectF& r, WmfPunt p) {
    const qreal dx = p.x - r.center().x();
    const qreal dy = r.center().y() - p.y;
    return std::atan2(dy * r.width(), dx * r.height()) * 180.0 / std::numbers::pi;
}

// Qt's antialiased rasteriser slows down sharply when many edges cross the same rows of pixels:
// its time grows with the rows times the square of the crossings per row, so a zigzag of two thousand
// points takes seconds, and a pen hundreds of thousands of pixels wide takes minutes. So every shape
// is weighed in device pixels before it is drawn:
//  - a shape wholly outside the device is skipped;
//  - a pen is never wider than twice the device's width plus height;
//  - a shape whose edges cross the rows so often that antialiasing it would cost more than
//    kMaxGladWerk is drawn without antialiasing, which the plain rasteriser does quickly;
//  - all shapes together get a budget of work, counted in roughly nanoseconds of a slow machine from
//    the area filled, the length of the edges and their crossings; once it is spent, the rest of the
//    picture is left out;
//  - and as a last resort, whatever the counting missed, drawing stops after kMaxTekentijd.
// Ordinary clip art, with simple shapes that cover the picture a few times over, uses a few percent of
// the budget even when drawn full screen.
constexpr qreal kMaxGladWerk = 1e8;
constexpr qreal kWerkPerTekening = 2000;        // every call to the painter
constexpr qreal kWerkPerRijGladKwadraat = 220;  // per row and squared crossing, antialiased
constexpr qreal kWerkPerRijKruising = 300;      // per row and crossing, without antialiasing
constexpr qreal kWerkPerPixelRand = 25;         // per pixel along the edge of a filled shape
constexpr qreal kWerkPerPixelLijn = 10;         // per pixel of a one pixel wide line
constexpr auto kMaxTekentijd = std::chrono::seconds(2);

// How many rows of the visible part an outline's edges cross in all, and how long the edges are (each
// counted up to maxLengte).
struct Randen {
    qreal kruisingen = 0;
    qreal lengte = 0;
    Randen& operator+=(const Randen& r) {
        kruisingen += r.kruisingen;
        lengte += r.lengte;
        return *this;
    }
};

Randen meetRanden(const QPolygonF& omtrek, bool gesloten, const QRectF& zichtbaar, qreal maxLengte) {
    Randen r;
    const qsizetype aantal = gesloten ? omtrek.size() : omtrek.size() - 1;
    for (qsizetype i = 0; i < aantal; ++i) {
        const QPointF p = omtrek[i], q = omtrek[(i + 1) % omtrek.size()];
        r.kruisingen += std::abs(std::clamp(q.y(), zichtbaar.top(), zichtbaar.bottom()) -
                                 std::clamp(p.y(), zichtbaar.top(), zichtbaar.bottom()));
        r.lengte += std::min(std::hypot(q.x() - p.x(), q.y() - p.y()), maxLengte);
    }
    return r;
}

class Tekenaar {
public:
    Tekenaar(QPainter& painter, const QRectF& doel, const WmfRechthoek& kader)
        : painter_(painter),
          doel_(doel),
          basis_(painter.worldTransform()) {
        const qreal pixelVerhouding = painter.device()->devicePixelRatioF();
        zicht_ =
            QRectF(0, 0, painter.device()->width() / pixelVerhouding, painter.device()->height() / pixelVerhouding);
        t_.oorsprong = {kader.links, kader.boven};
        t_.grootte = {kader.rechts - kader.links, kader.onder - kader.boven};
        zetVenster();
    }

    WmfTekenwerk werk() const { return {gedaan_, op_}; }

    void operator()(const wmf::VensterOorsprong& o) {
        t_.oorsprong = o.punt;
        zetVenster();
    }
    void operator()(const wmf::VensterGrootte& g) {
        t_.grootte = g.grootte;
        zetVenster();
    }
    void operator()(const wmf::AchtergrondModus& m) { t_.ondoorzichtig = m.ondoorzichtig; }
    void operator()(const wmf::AchtergrondKleur& k) { t_.achtergrond = k.kleur; }
    void operator()(const wmf::VulRegel& v) { t_.winding = v.winding; }
    void operator()(const wmf::KiesPen& k) { t_.pen = k.pen; }
    void operator()(const wmf::KiesKwast& k) { t_.kwast = k.kwast; }
    void operator()(const wmf::Bewaar&) {
        if (stapel_.size() < std::size_t(kMaxWmfDiepte)) stapel_.push_back(t_);
    }
    void operator()(const wmf::Herstel& h) {
        if (h.terug < 1 || std::size_t(h.terug) > stapel_.size()) return;
        t_ = stapel_[stapel_.size() - std::size_t(h.terug)];
        stapel_.resize(stapel_.size() - std::size_t(h.terug));
        zetVenster();
    }
    void operator()(const wmf::NaarPunt& n) { t_.positie = QPointF(n.punt.x, n.punt.y); }
    void operator()(const wmf::LijnNaar& l) {
        const QPointF naar(l.punt.x, l.punt.y);
        if (gereed({QPolygonF({t_.positie, naar})}, false, false)) painter_.drawLine(t_.positie, naar);
        t_.positie = naar;
    }
    void operator()(const wmf::Veelhoek& v) {
        const QPolygonF veelhoek = naarQt(v.punten);
        if (gereed({veelhoek}, true, true))
            painter_.drawPolygon(veelhoek, t_.winding ? Qt::WindingFill : Qt::OddEvenFill);
    }
    void operator()(const wmf::Lijnen& l) {
        const QPolygonF lijnen = naarQt(l.punten);
        if (gereed({lijnen}, false, false)) painter_.drawPolyline(lijnen);
    }
    void operator()(const wmf::VeelVeelhoek& v) {
        std::vector<QPolygonF> veelhoeken;
        std::span<const WmfPunt> rest(v.punten);
        for (int aantal : v.aantallen) {
            const auto n = std::min(rest.size(), std::size_t(std::max(aantal, 0)));
            veelhoeken.push_back(naarQt(rest.first(n)));
            rest = rest.subspan(n);
        }
        if (!gereed(veelhoeken, true, true)) return;
        QPainterPath pad;
        pad.setFillRule(t_.winding ? Qt::WindingFill : Qt::OddEvenFill);
        for (const auto& veelhoek : veelhoeken) {
            pad.addPolygon(veelhoek);
            pad.closeSubpath();
        }
        painter_.drawPath(pad);
    }
    void operator()(const wmf::Ellips& e) {
        const QRectF r = naarQt(e.kader);
        if (gereed({QPolygonF(r)}, true, true)) painter_.drawEllipse(r);
    }
    void operator()(const wmf::Rechthoek& r) {
        const QRectF rechthoek = naarQt(r.kader);
        if (gereed({QPolygonF(rechthoek)}, true, true)) painter_.drawRect(rechthoek);
    }
    void operator()(const wmf::AfgerondeRechthoek& r) {
        const QRectF rechthoek = naarQt(r.kader);
        if (!gereed({QPolygonF(rechthoek)}, true, true)) return;
        const qreal rx = std::min(std::abs(r.hoekBreedte) / 2.0, rechthoek.width() / 2);
        const qreal ry = std::min(std::abs(r.hoekHoogte) / 2.0, rechthoek.height() / 2);
        painter_.drawRoundedRect(rechthoek, rx, ry, Qt::AbsoluteSize);
    }
    void operator()(const wmf::Boog& b) {
        const QRectF r = naarQt(b.kader);
        if (!gereed({QPolygonF(r)}, b.soort != wmf::Boog::Soort::Boog, true)) return;
        const qreal begin = hoekOpEllips(r, b.begin);
        qreal hoek = hoekOpEllips(r, b.einde) - begin;
        while (hoek <= 0)  // begin and end on the same ray: the whole ellipse
            hoek += 360;
        QPainterPath pad;
        if (b.soort == wmf::Boog::Soort::Taartpunt)
            pad.moveTo(r.center());
        else
            pad.arcMoveTo(r, begin);
        pad.arcTo(r, begin, hoek);
        if (b.soort == wmf::Boog::Soort::Boog) {
            painter_.strokePath(pad, painter_.pen());
        } else {
            pad.closeSubpath();
            painter_.drawPath(pad);
        }
    }

private:
    // Maps the current window onto the target; nothing is drawn while the window has no size.
    void zetVenster() {
        vensterGoed_ = t_.grootte.x != 0 && t_.grootte.y != 0;
        if (!vensterGoed_) return;
        const QTransform venster = QTransform::fromTranslate(-t_.oorsprong.x, -t_.oorsprong.y) *
                                   QTransform::fromScale(doel_.width() / t_.grootte.x, doel_.height() / t_.grootte.y) *
                                   QTransform::fromTranslate(doel_.x(), doel_.y());
        painter_.setWorldTransform(venster * basis_);
    }

    // Weighs a shape with the given outlines (in logical units; a rectangle stands in for ellipses
    // and arcs) and sets the painter up for it; false when it is not to be drawn.
    bool gereed(const std::vector<QPolygonF>& omtrekken, bool vullen, bool gesloten) {
        if (!vensterGoed_ || op_) return false;
        const QTransform m = painter_.combinedTransform();
        const qreal schaal = std::sqrt(std::abs(m.determinant()));
        if (!(schaal > 0) || !std::isfinite(schaal)) return false;
        QPen pen = maakPen(t_.pen);
        qreal penBreedte = 0;  // in device pixels
        if (pen.style() != Qt::NoPen) {
            pen.setWidthF(std::min(pen.widthF(), 2 * (zicht_.width() + zicht_.height()) / schaal));
            penBreedte = pen.widthF() == 0 ? 1 : pen.widthF() * schaal;
        }
        const bool vult = vullen && t_.kwast.stijl != WmfKwast::Stijl::Geen;
        if (pen.style() == Qt::NoPen && !vult) return false;

        std::vector<QPolygonF> apparaat;
        qreal links = qInf(), boven = qInf(), rechts = -qInf(), onder = -qInf();
        for (const auto& omtrek : omtrekken) {
            apparaat.push_back(m.map(omtrek));
            for (const QPointF& p : apparaat.back()) {
                links = std::min(links, p.x());
                rechts = std::max(rechts, p.x());
                boven = std::min(boven, p.y());
                onder = std::max(onder, p.y());
            }
        }
        if (links > rechts) return false;  // no points at all
        const qreal rand = penBreedte / 2 + 1;
        const QRectF zichtbaar =
            QRectF(QPointF(links - rand, boven - rand), QPointF(rechts + rand, onder + rand)) & zicht_;
        if (zichtbaar.isEmpty()) return false;

        // How often the edges cross the visible rows, and how long they are.
        Randen randen;
        const qreal diagonaal = std::hypot(zicht_.width(), zicht_.height()) + penBreedte;
        for (const auto& a : apparaat) randen += meetRanden(a, gesloten, zichtbaar, diagonaal);
        const qreal rijen = std::max<qreal>(zichtbaar.height(), 1);
        const qreal vlak = zichtbaar.width() * zichtbaar.height();
        qreal perRij = vult ? randen.kruisingen / rijen : 0;
        werk_ += kWerkPerTekening + (vult ? vlak + randen.lengte * kWerkPerPixelRand : 0);
        if (pen.style() != Qt::NoPen && penBreedte > 2) {
            // A wide pen is drawn as the outline around the line, filled: weigh that outline, whose
            // corners can fold over each other many times.
            QPainterPath lijn;
            for (const auto& omtrek : omtrekken) {
                lijn.addPolygon(omtrek);
                if (gesloten) lijn.closeSubpath();
            }
            Randen buiten;
            for (const auto& deel : m.map(QPainterPathStroker(pen).createStroke(lijn)).toSubpathPolygons())
                buiten += meetRanden(deel, true, zichtbaar, diagonaal);
            perRij = std::max(perRij, buiten.kruisingen / rijen);
            werk_ += std::min(randen.lengte * penBreedte, vlak) + buiten.lengte * kWerkPerPixelRand;
        } else if (pen.style() != Qt::NoPen) {
            // A thin line: two edges along it, or a line drawn pixel by pixel.
            perRij = std::max(perRij, 2 * randen.kruisingen / rijen);
            werk_ += randen.lengte * kWerkPerPixelLijn;
        }
        const qreal gladWerk = rijen * kWerkPerRijGladKwadraat * perRij * perRij;
        const bool glad = gladWerk <= kMaxGladWerk;
        werk_ += glad ? gladWerk : rijen * kWerkPerRijKruising * perRij;
        if (werk_ > kWmfWerkBudget || std::chrono::steady_clock::now() - begin_ > kMaxTekentijd) {
            op_ = true;
            return false;
        }
        gedaan_ = werk_;

        painter_.setRenderHint(QPainter::Antialiasing, glad);
        painter_.setPen(pen);
        painter_.setBrush(vullen ? maakKwast(t_.kwast) : QBrush(Qt::NoBrush));
        painter_.setBackgroundMode(t_.ondoorzichtig ? Qt::OpaqueMode : Qt::TransparentMode);
        painter_.setBackground(naarQt(t_.achtergrond));
        return true;
    }

    QPainter& painter_;
    QRectF doel_;
    QTransform basis_;
    QRectF zicht_;
    qreal werk_ = 0;
    qreal gedaan_ = 0;  // the work of the shapes that were drawn
    bool op_ = false;
    std::chrono::steady_clock::time_point begin_ = std::chrono::steady_clock::now();
    Toestand t_;
    std::vector<Toestand> stapel_;
    bool vensterGoed_ = false;
};

}  // namespace

WmfTekenwerk tekenWmf(const WmfPlaatje& plaatje, QPainter& painter, const QRectF& doel) {
    if (doel.isEmpty()) return {};
    painter.save();
    Tekenaar tekenaar(painter, doel, plaatje.kader);
    for (const auto& opdracht : plaatje.opdrachten) std::visit(tekenaar, opdracht);
    painter.restore();
    return tekenaar.werk();
}

QImage wmfNaarBeeld(std::span<const std::uint8_t> bytes, QSize grootte, std::string* fout, WmfTekenwerk* werk) {
    if (grootte.isEmpty()) return {};
    const auto plaatje = leesWmf(bytes, fout);
    if (!plaatje) return {};
    QImage beeld(grootte, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    QPainter painter(&beeld);
    const WmfTekenwerk gedaan = tekenWmf(*plaatje, painter, QRectF(QPointF(0, 0), QSizeF(grootte)));
    if (werk) *werk = gedaan;
    return beeld;
}

}  // namespace tuinzin
