#pragma once
// What a child reads at the end of a series: how many answers were right (the same verdict as the
// box after each one), the rules that went well, and at most two rules to look out for, each shown in
// one sentence of the series that the child got wrong for it. The summary is data, so that each
// window can show it its own way; `titel` and `tekst` hold it as plain text as well (wording in
// core/Teksten).

#include "core/Regels.h"

#include <span>
#include <string>
#include <vector>

namespace tuinzin {

// One exercise of the series.
struct OefeningUitslag {
    std::string zin;            // the sentence as it should be (UTF-8)
    std::vector<Regel> regels;  // the rules the answer practised (empty when it says nothing about them)
    std::vector<Regel> gemist;  // the rules the answer got wrong (gemisteRegels)
    bool goed = false;          // the answer was right: the box said "PRIMA !"
};

struct LetOpRegel {
    Regel regel;
    std::string voorbeeld;  // a sentence of the series the child got wrong for it
};

struct Samenvatting {
    int aantal = 0;                 // exercises in the series
    int goed = 0;                   // of those, answered right
    std::vector<Regel> gingGoed;    // at most kMaxGoed
    std::vector<LetOpRegel> letOp;  // at most kMaxLetOp
    std::string titel;
    std::string tekst;  // lines end in CR LF, like the program's other messages
};

inline constexpr int kMaxGoed = 3;   // rules named under "what went well"
inline constexpr int kMaxLetOp = 2;  // rules to look out for

Samenvatting maakSamenvatting(std::span<const OefeningUitslag> reeks);

}  // namespace tuinzin
