#pragma once
// The differences of a wrong answer as marks on the two texts, the way a teacher marks a dictation:
// the child's answer and the right sentence one above the other, every difference marked in colour
// and in shape (so a colour-blind child sees it too):
// - something missing: red in the right sentence with a triangle under it, and a small triangle
//   at the place in the answer where it belongs;
// - something extra: struck through in the answer;
// - a different capital, letter or mark: a yellow box with a thick blue line under it, in both.
// An empty answer or a different sentence gets no marks. The desktop window and the browser page
// both draw these.

#include "core/Vergelijking.h"

#include <cstddef>
#include <vector>

namespace tuinzin {

enum class MarkeerTekst { Antwoord, Zin };
enum class MarkeerSoort {
    Ontbreekt,  // in the sentence: what the answer lacks
    TeVeel,     // in the answer: what does not belong
    Anders,     // in both: what differs
    Plek,       // in the answer, length 0: where something missing belongs
};

struct Markering {
    MarkeerTekst tekst;
    std::size_t begin;   // in characters (code points) of that text, as in the comparison
    std::size_t lengte;  // 0 for Plek
    MarkeerSoort soort;
    bool operator==(const Markering&) const = default;
};

// The marks as the child sees them.
std::vector<Markering> markeringenVoor(const Vergelijking& vergelijking);

}  // namespace tuinzin
