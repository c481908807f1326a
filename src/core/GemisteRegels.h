#pragma once
// Which of a sentence's punctuation rules a marked answer missed: each difference is laid on the
// sentence (a missing comma after "Sanne" in a sentence that practises speaking to someone, a
// capital at the start, a quote of direct speech) and counted for the rule it belongs to.

#include "core/Regels.h"
#include "core/Samenvatting.h"
#include "core/Vergelijking.h"

#include <span>
#include <vector>

namespace tuinzin {

// The sentence's rules that the answer got wrong, in the order of the Regel enum, each once:
// only rules in `regelsVanDeZin`, plus HoofdletterBegin, which every sentence has. Spelling and
// blanks miss none; an empty answer or a different sentence tells nothing about the rules.
std::vector<Regel> gemisteRegels(const Vergelijking& vergelijking, std::span<const Regel> regelsVanDeZin);

// One exercise for the progress file and the summary: `goed` is the verdict of the box. An empty
// answer or a different sentence practised no rule (it says nothing about any of them).
OefeningUitslag uitslagVan(const Vergelijking& vergelijking, std::span<const Regel> regelsVanDeZin, bool goed);

}  // namespace tuinzin
