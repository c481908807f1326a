#pragma once
// The few lines a child reads at the end of a series: what went well, and at most two rules to look
// out for, each shown in one sentence of the series that the child got wrong for it. Short words,
// short lines, always encouraging.

#include "core/Regels.h"

#include <span>
#include <string>
#include <vector>

namespace tuinzin {

// One exercise of the series.
struct OefeningUitslag {
    std::string zin;            // the sentence as it should be (UTF-8)
    std::vector<Regel> regels;  // the rules it practises (the start capital counts in any case)
    std::vector<Regel> gemist;  // the rules the answer got wrong (gemisteRegels)
};

struct Samenvatting {
    std::string titel;
    std::string tekst;  // lines end in CR LF, like the program's other messages
};

// A rule went well when at least this share of its exercises in the series was right.
inline constexpr double kGoedAandeel = 0.75;
inline constexpr int kMaxGoed = 3;   // rules named under "what went well"
inline constexpr int kMaxLetOp = 2;  // rules to look out for

Samenvatting maakSamenvatting(std::span<const OefeningUitslag> reeks);

}  // namespace tuinzin
