#pragma once
// Which line of the sentence file comes next in a series.
//
// Always: no line twice in one series while the file has lines left that were not drawn. The first
// draw of every exercise is the plain one (line int(N * r) + 1 for the random number r), so for the
// same random numbers the same lines come as they always did; only a line drawn before in the series
// is drawn again.
//
// With "oefen wat nog moeilijk is" the draw favours the lines whose rules this child still gets wrong
// (from the child's progress): a rule's lines weigh 1 + kVersterking * (share wrong over its last
// tries), a line weighs as much as its weakest rule, and every line weighs at least 1, so each keeps
// a chance. One rule never takes more than kMaxAandeel of the draw unless it is in that share of the
// lines anyway (a rule in every sentence, like the start capital, is never favoured at all).
// Lines drawn before in the series are left out. Every weighted draw takes exactly one random number.

#include "core/Regels.h"
#include "core/Toeval.h"
#include "core/Voortgang.h"

#include <span>
#include <string_view>
#include <vector>

namespace tuinzin {

// The rules of every line of a sentence file (line 1 first), as regelsVanZin gives them; an empty
// list for a line without a sentence. Read once per series.
std::vector<std::vector<Regel>> regelsPerZin(std::string_view inhoud);

class Trekking {
public:
    static constexpr double kVersterking = 4.0;  // a rule always wrong makes its lines weigh 5
    static constexpr double kMaxAandeel = 0.4;   // the share of the draw one favoured rule may take
    // After this many draws that all fell on lines drawn before, the next free line is taken.
    static constexpr int kMaxPogingen = 64;

    explicit Trekking(Toeval& toeval);

    // A new series over `aantalRegels` lines, every line alike.
    void nieuweReeks(int aantalRegels);
    // A new series that favours what `kind` still gets wrong; `regels` holds the rules of the lines
    // (regelsPerZin), lines past its end count as lines without rules. Without a child (nullptr) or
    // a child who never practised, every line weighs the same as in the plain draw.
    void nieuweReeks(int aantalRegels, std::span<const std::vector<Regel>> regels, const KindVoortgang* kind);

    // The next line, from 1 to aantalRegels.
    int trek();

    // The weight of every line (index 0 is line 1) in the next draw; empty in the plain draw.
    std::span<const double> gewichten() const { return gewichten_; }
    // How much a rule's lines are favoured for this series (1: not at all).
    double versterking(Regel r) const;

private:
    int trekGewogen();
    int trekGewoon();

    Toeval& toeval_;
    int aantal_ = 1;
    std::vector<bool> getrokken_;  // index 0 is line 1
    int aantalGetrokken_ = 0;
    std::vector<double> gewichten_;
    std::vector<double> versterking_;  // by Regel
};

}  // namespace tuinzin
