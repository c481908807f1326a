#pragma once
// When a child may be told that a rule is mastered: one rule for "Mijn leestekens", the summary at the
// end of a series and the teacher's overview. Praise needs enough tries to mean something.

namespace tuinzin {

// How sure a child is of a rule: Goed from 80 % right, Bijna from 50 %, LetOp below; TeWeinig while
// there are fewer than kMinPogingen tries (it needs more practice before anything can be said).
enum class Zekerheidsniveau { NietGeoefend, TeWeinig, LetOp, Bijna, Goed };

inline constexpr int kMinPogingen = 3;

// From `goed` right of `aantal` tries (the last ones, or those of a series).
Zekerheidsniveau zekerheidsniveau(int goed, int aantal);

// The level's name as the enum spells it (for the browser page's style classes).
const char* niveauNaam(Zekerheidsniveau n);

}  // namespace tuinzin
