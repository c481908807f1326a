#pragma once
// Which of a sentence's punctuation rules a marked answer missed: each difference is laid on the
// sentence (a missing comma after "Sanne" in a sentence that practises speaking to someone, a
// capital at the start, a quote of direct speech) and counted for the rule it belongs to.

#include "core/Regels.h"
#include "core/Vergelijking.h"

#include <span>
#include <vector>

namespace tuinzin {

// The sentence's rules that the answer got wrong, in the order of the Regel enum, each once:
// only rules in `regelsVanDeZin`, plus HoofdletterBegin, which every sentence has. A different
// sentence misses them all; spelling and blanks miss none.
std::vector<Regel> gemisteRegels(const Vergelijking& vergelijking, std::span<const Regel> regelsVanDeZin);

}  // namespace tuinzin
