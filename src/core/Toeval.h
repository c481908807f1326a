#pragma once
// Random draws. Every draw goes through one source, so tests can make the draws predictable.

namespace tuinzin {

class Toeval {
public:
    virtual ~Toeval() = default;
    // One uniform number r with 0 <= r < 1.
    virtual double volgende() = 0;
};

// The program's source: re-seeds its generator from the clock before every draw.
class KlokToeval final : public Toeval {
public:
    double volgende() override;

private:
    unsigned long long teller_ = 0;  // keeps two draws within one clock tick apart
};

// A draw from 1 to n: the integer part of n * r + 1, drawn again in the rare case that rounding
// lets the result reach n + 1. n must be at least 1.
int trekGetal(Toeval& toeval, int n);

}  // namespace tuinzin
