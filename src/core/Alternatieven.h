#pragma once
// Correct Dutch that differs from the sentence only in a form that the official advice allows and a
// child cannot guess from the sentence it saw. The check stays exact, except for this short list:
//
// - curly quotes and apostrophes (“ ” „ ‘ ’ ‚, as a tablet's keyboard types them) count as " and ';
// - after a question or exclamation mark that closes what someone says, a comma before the verb of
//   saying may be written or left out: `"Is Jan thuis?", vroeg Piet` and `"Is Jan thuis?" vroeg Piet`;
// - what someone says may stand between single quotes where the sentence has double ones, and the
//   other way round, when both quotes of the pair are changed.
//
// An answer in such a form is right, and the comparison does not mark the form as a difference.

#include <string>
#include <string_view>
#include <vector>

namespace tuinzin {

enum class Alternatief {
    KrulleAanhalingstekens,
    KommaNaAanhaling,
    EnkeleAanhalingstekens,
};

struct AanvaardeVorm {
    std::string zin;                    // the sentence in the form the answer follows (UTF-8)
    std::vector<Alternatief> gebruikt;  // which alternatives that form uses, each once
};

// The sentence with every accepted alternative that the answer uses applied to it, so that what is
// left to compare are the real differences. The sentence itself when the answer uses none.
AanvaardeVorm aanvaardeVorm(std::string_view zin, std::string_view antwoord);

// Whether the answer is the sentence, or the sentence in an accepted form.
bool juistAntwoord(std::string_view zin, std::string_view antwoord);

}  // namespace tuinzin
