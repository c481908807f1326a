#pragma once
// Plane geometry for drawing clip art: points, cubic curves sampled into polygons, bands along a line.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tuinzin::roos {

struct P {
    double x = 0, y = 0;
};
inline P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
inline P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
inline P operator*(P a, double f) { return {a.x * f, a.y * f}; }
inline double lengte(P a) { return std::hypot(a.x, a.y); }
inline P tussen(P a, P b, double t) { return a + (b - a) * t; }
// The unit vector a quarter turn anticlockwise on screen (y points down) from richting.
inline P links(P richting) {
    const double l = lengte(richting);
    return l == 0 ? P{} : P{richting.y / l, -richting.x / l};
}

inline P kubisch(P a, P b, P c, P d, double t) {
    const double s = 1 - t;
    return a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t);
}

// A closed or open outline built from cubic curves and straight lines.
class Vorm {
public:
    explicit Vorm(P begin) : p_{begin} {}
    Vorm& naar(P c1, P c2, P eind, int stappen = 24) {
        const P a = p_.back();
        for (int i = 1; i <= stappen; ++i) p_.push_back(kubisch(a, c1, c2, eind, double(i) / stappen));
        return *this;
    }
    Vorm& lijn(P eind) {
        p_.push_back(eind);
        return *this;
    }
    Vorm& plak(const std::vector<P>& punten) {
        p_.insert(p_.end(), punten.begin(), punten.end());
        return *this;
    }
    const std::vector<P>& punten() const { return p_; }
    operator const std::vector<P>&() const { return p_; }

private:
    std::vector<P> p_;
};

inline std::vector<P> omgekeerd(std::vector<P> punten) { return {punten.rbegin(), punten.rend()}; }

// A band of varying width along a line: the outline of a stem or a twig.
inline std::vector<P> band(const std::vector<P>& lijn, double breedteBegin, double breedteEinde) {
    std::vector<double> afstand{0};
    for (std::size_t i = 1; i < lijn.size(); ++i) afstand.push_back(afstand.back() + lengte(lijn[i] - lijn[i - 1]));
    std::vector<P> links_, rechts_;
    for (std::size_t i = 0; i < lijn.size(); ++i) {
        const P richting = lijn[std::min(i + 1, lijn.size() - 1)] - lijn[i == 0 ? 0 : i - 1];
        const double t = afstand.back() > 0 ? afstand[i] / afstand.back() : 0;
        const double half = (breedteBegin + (breedteEinde - breedteBegin) * t) / 2;
        links_.push_back(lijn[i] + links(richting) * half);
        rechts_.push_back(lijn[i] - links(richting) * half);
    }
    links_.insert(links_.end(), rechts_.rbegin(), rechts_.rend());
    return links_;
}

}  // namespace tuinzin::roos
