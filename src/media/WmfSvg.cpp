#include "media/WmfSvg.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <tuple>

namespace tuinzin {
namespace {

// A number as short as it can be written: whole numbers without a point, others to 6 digits.
std::string getal(double waarde) {
    if (!std::isfinite(waarde)) return "0";
    if (waarde == std::floor(waarde) && std::abs(waarde) < 1e15) {
        return std::to_string(static_cast<long long>(waarde));
    }
    char tekst[32];
    std::snprintf(tekst, sizeof tekst, "%.6g", waarde);
    return tekst;
}

std::string kleur(WmfKleur k) {
    char tekst[8];
    std::snprintf(tekst, sizeof tekst, "#%02x%02x%02x", k.rood, k.groen, k.blauw);
    return tekst;
}

struct Rechthoek {
    double x = 0, y = 0, b = 0, h = 0;
};

Rechthoek genormaliseerd(const WmfRechthoek& r) {
    return {static_cast<double>(std::min(r.links, r.rechts)), static_cast<double>(std::min(r.boven, r.onder)),
            static_cast<double>(std::abs(r.rechts - r.links)), static_cast<double>(std::abs(r.onder - r.boven))};
}

struct Toestand {
    WmfPen pen;
    WmfKwast kwast;
    bool ondoorzichtig = true;
    WmfKleur achtergrond{255, 255, 255};
    bool winding = false;
    WmfPunt oorsprong;
    WmfPunt grootte{1, 1};
    WmfPunt positie;
};

class Schrijver {
public:
    Schrijver(const WmfRechthoek& kader, int breedte, int hoogte) : breedte_(breedte), hoogte_(hoogte) {
        t_.oorsprong = {kader.links, kader.boven};
        t_.grootte = {kader.rechts - kader.links, kader.onder - kader.boven};
    }

    std::string document() {
        sluitGroep();
        std::string uit = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(breedte_) +
                          "\" height=\"" + std::to_string(hoogte_) + "\" viewBox=\"0 0 " + std::to_string(breedte_) +
                          " " + std::to_string(hoogte_) + "\" preserveAspectRatio=\"none\">\n";
        if (!defs_.empty()) uit += "<defs>\n" + defs_ + "</defs>\n";
        return uit + inhoud_ + "</svg>\n";
    }

    void operator()(const wmf::VensterOorsprong& o) {
        t_.oorsprong = o.punt;
        sluitGroep();
    }
    void operator()(const wmf::VensterGrootte& g) {
        t_.grootte = g.grootte;
        sluitGroep();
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
        sluitGroep();
    }
    void operator()(const wmf::NaarPunt& n) { t_.positie = n.punt; }
    void operator()(const wmf::LijnNaar& l) {
        vorm("line",
             "x1=\"" + getal(t_.positie.x) + "\" y1=\"" + getal(t_.positie.y) + "\" x2=\"" + getal(l.punt.x) +
                 "\" y2=\"" + getal(l.punt.y) + "\"",
             false);
        t_.positie = l.punt;
    }
    void operator()(const wmf::Veelhoek& v) { vorm("polygon", "points=\"" + punten(v.punten) + "\"", true); }
    void operator()(const wmf::Lijnen& l) { vorm("polyline", "points=\"" + punten(l.punten) + "\"", false); }
    void operator()(const wmf::VeelVeelhoek& v) {
        std::string d;
        std::span<const WmfPunt> rest(v.punten);
        for (int aantal : v.aantallen) {
            const auto n = std::min(rest.size(), std::size_t(std::max(aantal, 0)));
            for (std::size_t i = 0; i < n; ++i) {
                d += (i == 0 ? (d.empty() ? "M" : " M") : " L") + getal(rest[i].x) + " " + getal(rest[i].y);
            }
            if (n > 0) d += " Z";
            rest = rest.subspan(n);
        }
        vorm("path", "d=\"" + d + "\"", true);
    }
    void operator()(const wmf::Ellips& e) {
        const Rechthoek r = genormaliseerd(e.kader);
        vorm("ellipse",
             "cx=\"" + getal(r.x + r.b / 2) + "\" cy=\"" + getal(r.y + r.h / 2) + "\" rx=\"" + getal(r.b / 2) +
                 "\" ry=\"" + getal(r.h / 2) + "\"",
             true);
    }
    void operator()(const wmf::Rechthoek& e) {
        const Rechthoek r = genormaliseerd(e.kader);
        vorm("rect", rechthoek(r), true);
    }
    void operator()(const wmf::AfgerondeRechthoek& e) {
        const Rechthoek r = genormaliseerd(e.kader);
        const double rx = std::min(std::abs(e.hoekBreedte) / 2.0, r.b / 2);
        const double ry = std::min(std::abs(e.hoekHoogte) / 2.0, r.h / 2);
        vorm("rect", rechthoek(r) + " rx=\"" + getal(rx) + "\" ry=\"" + getal(ry) + "\"", true);
    }
    void operator()(const wmf::Boog& b) {
        const Rechthoek r = genormaliseerd(b.kader);
        const double cx = r.x + r.b / 2, cy = r.y + r.h / 2, rx = r.b / 2, ry = r.h / 2;
        // The angles where the rays through the two points meet the ellipse; the arc runs
        // anticlockwise on the screen from the first to the second (all the way round when they meet).
        const auto hoek = [&](WmfPunt p) { return std::atan2((cy - p.y) * r.b, (p.x - cx) * r.h); };
        const double begin = hoek(b.begin);
        double zwaai = hoek(b.einde) - begin;
        while (zwaai <= 0) zwaai += 2 * std::numbers::pi;
        const auto punt = [&](double t) { return getal(cx + rx * std::cos(t)) + " " + getal(cy - ry * std::sin(t)); };
        const std::string boog = getal(rx) + " " + getal(ry) + " 0 ";
        std::string d;
        if (b.soort == wmf::Boog::Soort::Taartpunt) {
            d = "M" + getal(cx) + " " + getal(cy) + " L" + punt(begin);
        } else {
            d = "M" + punt(begin);
        }
        // An arc of the whole ellipse is written as two halves (one SVG arc cannot close on itself).
        if (zwaai > std::numbers::pi) {
            d += " A" + boog + "0 0 " + punt(begin + std::numbers::pi);
            d += " A" + boog + "0 0 " + punt(begin + zwaai);
        } else {
            d += " A" + boog + "0 0 " + punt(begin + zwaai);
        }
        const bool gesloten = b.soort != wmf::Boog::Soort::Boog;
        if (gesloten) d += " Z";
        vorm("path", "d=\"" + d + "\"", gesloten);
    }

private:
    static std::string punten(const std::vector<WmfPunt>& lijst) {
        std::string uit;
        for (const auto& p : lijst) {
            if (!uit.empty()) uit += ' ';
            uit += getal(p.x) + "," + getal(p.y);
        }
        return uit;
    }
    static std::string rechthoek(const Rechthoek& r) {
        return "x=\"" + getal(r.x) + "\" y=\"" + getal(r.y) + "\" width=\"" + getal(r.b) + "\" height=\"" + getal(r.h) +
               "\"";
    }

    double schaalX() const { return static_cast<double>(breedte_) / t_.grootte.x; }
    double schaalY() const { return static_cast<double>(hoogte_) / t_.grootte.y; }

    void sluitGroep() {
        if (groepOpen_) inhoud_ += "</g>\n";
        groepOpen_ = false;
    }

    // Nothing is drawn while the window has no size.
    bool openGroep() {
        if (t_.grootte.x == 0 || t_.grootte.y == 0) return false;
        if (groepOpen_) return true;
        const double sx = schaalX(), sy = schaalY();
        inhoud_ += "<g transform=\"matrix(" + getal(sx) + " 0 0 " + getal(sy) + " " + getal(-t_.oorsprong.x * sx) +
                   " " + getal(-t_.oorsprong.y * sy) + ")\">\n";
        groepOpen_ = true;
        return true;
    }

    // How a line is drawn: a pen one device pixel wide (width 0, or a dashed pen of width 1) keeps
    // that width whatever the scale; wider pens are in logical units and always solid.
    std::string lijn() const {
        const WmfPen& p = t_.pen;
        std::string uit = " stroke=\"" + kleur(p.kleur) + "\"";
        const bool haarlijn = p.breedte == 0 || (p.breedte <= 1 && p.stijl != WmfPen::Stijl::Doorgetrokken);
        if (haarlijn) {
            uit += " stroke-width=\"1\" vector-effect=\"non-scaling-stroke\"";
            static constexpr std::array<const char*, 5> streepjes = {"", "4 2", "1 2", "4 2 1 2", "4 2 1 2 1 2"};
            const auto stijl = static_cast<std::size_t>(p.stijl);
            if (stijl > 0 && stijl < streepjes.size())
                uit += " stroke-dasharray=\"" + std::string(streepjes[stijl]) + "\"";
        } else {
            uit += " stroke-width=\"" + getal(p.breedte) + "\"";
        }
        uit += p.einde == WmfPen::Einde::Vierkant ? " stroke-linecap=\"square\""
               : p.einde == WmfPen::Einde::Plat   ? " stroke-linecap=\"butt\""
                                                  : " stroke-linecap=\"round\"";
        uit += p.hoek == WmfPen::Hoek::Afgeschuind ? " stroke-linejoin=\"bevel\""
               : p.hoek == WmfPen::Hoek::Scherp    ? " stroke-linejoin=\"miter\" stroke-miterlimit=\"2\""
                                                   : " stroke-linejoin=\"round\"";
        return uit;
    }

    // A hatched brush: lines 8 device pixels apart over the background (when it is opaque).
    std::string arcering() {
        const WmfKwast& k = t_.kwast;
        const double b = 8 / std::abs(schaalX()), h = 8 / std::abs(schaalY());
        const auto sleutel =
            std::make_tuple(kleur(k.kleur), std::clamp(k.arcering, 0, 5),
                            t_.ondoorzichtig ? kleur(t_.achtergrond) : std::string(), getal(b), getal(h));
        auto gevonden = patronen_.find(sleutel);
        if (gevonden != patronen_.end()) return gevonden->second;
        const std::string naam = "arcering" + std::to_string(patronen_.size() + 1);
        const std::string pen =
            "stroke=\"" + kleur(k.kleur) + "\" stroke-width=\"1\" vector-effect=\"non-scaling-stroke\"";
        const std::string B = getal(b), H = getal(h), halfB = getal(b / 2), halfH = getal(h / 2);
        const std::string horizontaal =
            "<line x1=\"0\" y1=\"" + halfH + "\" x2=\"" + B + "\" y2=\"" + halfH + "\" " + pen + "/>";
        const std::string verticaal =
            "<line x1=\"" + halfB + "\" y1=\"0\" x2=\"" + halfB + "\" y2=\"" + H + "\" " + pen + "/>";
        const std::string neer = "<line x1=\"0\" y1=\"0\" x2=\"" + B + "\" y2=\"" + H + "\" " + pen + "/>";
        const std::string op = "<line x1=\"0\" y1=\"" + H + "\" x2=\"" + B + "\" y2=\"0\" " + pen + "/>";
        static constexpr int kHorizontaal = 0, kVerticaal = 1, kNeer = 2, kOp = 3, kKruis = 4;
        const int soort = std::get<1>(sleutel);
        std::string lijnen = soort == kHorizontaal ? horizontaal
                             : soort == kVerticaal ? verticaal
                             : soort == kNeer      ? neer
                             : soort == kOp        ? op
                             : soort == kKruis     ? horizontaal + verticaal
                                                   : neer + op;
        defs_ +=
            "<pattern id=\"" + naam + "\" patternUnits=\"userSpaceOnUse\" width=\"" + B + "\" height=\"" + H + "\">";
        if (t_.ondoorzichtig)
            defs_ += "<rect width=\"" + B + "\" height=\"" + H + "\" fill=\"" + kleur(t_.achtergrond) + "\"/>";
        defs_ += lijnen + "</pattern>\n";
        patronen_.emplace(sleutel, naam);
        return naam;
    }

    void vorm(const char* element, const std::string& meetkunde, bool vullen) {
        const bool trekt = t_.pen.stijl != WmfPen::Stijl::Geen;
        const bool vult = vullen && t_.kwast.stijl != WmfKwast::Stijl::Geen;
        if (!trekt && !vult) return;
        if (!openGroep()) return;
        std::string uit = "<" + std::string(element) + " " + meetkunde;
        if (!vult) {
            uit += " fill=\"none\"";
        } else {
            uit += t_.kwast.stijl == WmfKwast::Stijl::Gearceerd ? " fill=\"url(#" + arcering() + ")\""
                                                                : " fill=\"" + kleur(t_.kwast.kleur) + "\"";
            uit += t_.winding ? " fill-rule=\"nonzero\"" : " fill-rule=\"evenodd\"";
        }
        uit += trekt ? lijn() : " stroke=\"none\"";
        inhoud_ += uit + "/>\n";
    }

    int breedte_, hoogte_;
    Toestand t_;
    std::vector<Toestand> stapel_;
    bool groepOpen_ = false;
    std::string inhoud_;
    std::string defs_;
    std::map<std::tuple<std::string, int, std::string, std::string, std::string>, std::string> patronen_;
};

}  // namespace

std::string wmfNaarSvg(const WmfPlaatje& plaatje, int breedte, int hoogte) {
    Schrijver schrijver(plaatje.kader, std::max(breedte, 1), std::max(hoogte, 1));
    for (const auto& opdracht : plaatje.opdrachten) std::visit(schrijver, opdracht);
    return schrijver.document();
}

}  // namespace tuinzin
