/*
 * Checks that a draw from 1 to n is the integer part of n × r + 1, and that the clock source gives
 * varying numbers from 0 up to but not including 1.
 */
#include "core/Toeval.h"

#include <gtest/gtest.h>

#include "VasteToeval.h"

using namespace tuinzin;

using tuinzin::test::VasteToeval;

TEST(Toeval, ADrawIsTheIntegerPartOfNTimesRPlusOne) {
    struct Geval {
        int n;
        double r;
        int getal;
    };
    // With 18 and 5/18 the sum is 6; a hair less gives 5.
    for (const auto& g : {Geval{18, 0.0, 1}, Geval{18, 0.999999, 18}, Geval{18, 5.0 / 18, 6},
                          Geval{18, 5.0 / 18 - 1e-9, 5}, Geval{127, 0.5, 64}, Geval{1, 0.7, 1}}) {
        VasteToeval toeval({g.r});
        EXPECT_EQ(trekGetal(toeval, g.n), g.getal) << "n=" << g.n << " r=" << g.r;
    }
}

TEST(Toeval, ARoundingThatReachesNPlusOneIsDrawnAgain) {
    // 1.0 would give 19, past 18, so the next number, 0.0, decides.
    VasteToeval toeval({1.0, 0.0});
    EXPECT_EQ(trekGetal(toeval, 18), 1);
    EXPECT_EQ(toeval.over(), 0u);
}

TEST(Toeval, TheClockSourceStaysInTheHalfOpenUnitInterval) {
    KlokToeval toeval;
    bool verschillend = false;
    double vorige = -1;
    for (int i = 0; i < 1000; ++i) {
        const double r = toeval.volgende();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        verschillend = verschillend || (vorige >= 0 && r != vorige);
        vorige = r;
    }
    EXPECT_TRUE(verschillend) << "draws in quick succession must not repeat";
}
