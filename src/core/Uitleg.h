#pragma once
// The Dutch words a child of seven reads after a wrong answer: one or two short lines that name the
// most important difference, with the word it belongs to (`Na "Sanne" hoort een komma.`), and how
// many other differences there are.

#include "core/Vergelijking.h"

#include <optional>
#include <string>
#include <vector>

namespace tuinzin {

// The difference to name first: the program teaches punctuation, so a missing, wrong or dead-key
// mark comes first, then an extra mark, a capital, an accent or trema, a blank, and last the
// letters and words; within one rank the first in the sentence. Nothing when the texts are equal.
std::optional<std::size_t> belangrijksteVerschil(const Vergelijking& vergelijking);

// The lines for one difference: one, or two for the dead-key trap (where, and how to type it).
std::vector<std::string> uitlegVoor(const Vergelijking& vergelijking, const Verschil& verschil);

// The lines for the child: those of the most important difference, then `En nog één ander
// verschil.` or `En nog drie andere verschillen.` when there are more (in words up to twenty).
// Empty when the texts are equal.
std::vector<std::string> uitleg(const Vergelijking& vergelijking);

}  // namespace tuinzin
