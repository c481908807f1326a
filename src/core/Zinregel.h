#pragma once
// The rules a line of a sentence file keeps, so that a child can type its sentence exactly as it
// stands and its note tells the truth about it. One check for every place that takes sentences: the
// program when it reads a line, the tests of the shipped files, and a teacher's own file.
//
// A line is `sentence|note`. The sentence is not empty and at most kMaxZinLengte characters; it has
// no blank at its start or end and never two in a row; it ends in a full stop, a question mark or
// an exclamation mark (a closing quote may follow); its quotes come in pairs. Every tag of the note is
// in the vocabulary (core/Regels.h), and a mark that can be seen at a glance (? ! " ; : ' and letters
// with a trema or an accent) is named in the note, and not named when the sentence does not have it.

#include "core/Regels.h"

#include <string>
#include <string_view>
#include <vector>

namespace tuinzin {

enum class Zinfout {
    Leeg,
    TeLang,
    SpatieAanRand,           // a blank at the start or the end
    DubbeleSpatie,           // two blanks in a row
    GeenSlotteken,           // no . ? or ! at the end
    OnevenAanhalingstekens,  // a quote without its partner
    OnbekendeTag,            // `wat`: the tag
    TekenNietGenoteerd,      // `wat`: the tag the note misses
    TagZonderTeken,          // `wat`: a tag whose mark the sentence does not have
};

struct Zinbevinding {
    Zinfout soort;
    std::string wat;  // the tag concerned, where there is one
    bool operator==(const Zinbevinding&) const = default;
};

// What is wrong with the sentence (UTF-8) and its note; nothing when the line keeps every rule.
std::vector<Zinbevinding> controleerZinregel(std::string_view zin, std::string_view notitie);

}  // namespace tuinzin
