#pragma once
// A random source that gives the numbers a test asks for, in order; after them it gives 0.

#include "core/Toeval.h"

#include <deque>

namespace tuinzin::test {

class VasteToeval : public Toeval {
public:
    VasteToeval() = default;
    explicit VasteToeval(std::deque<double> r) : r_(std::move(r)) {}
    void voegToe(double r) { r_.push_back(r); }
    double volgende() override {
        if (r_.empty()) return 0.0;
        const double r = r_.front();
        r_.pop_front();
        return r;
    }
    std::size_t over() const { return r_.size(); }

private:
    std::deque<double> r_;
};

// The r that makes trekGetal(n) give `getal`.
inline double rVoor(int getal, int n) { return (getal - 0.5) / n; }

}  // namespace tuinzin::test
