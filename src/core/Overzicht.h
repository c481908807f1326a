#pragma once
// What the teacher's overview shows of a child, the same in the desktop window, the browser's dialog
// and the spreadsheet: the sentences made, the time of the last one, and per rule the share right.

#include "core/Voortgang.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tuinzin {

// The sentences the child made: every sentence practises the start capital.
std::int64_t aantalZinnen(const KindVoortgang& kind);
// The share right over the last tries, as a whole percentage.
int procentGoed(const RegelVoortgang& v);
// A time as the overview shows it: dd-mm-jjjj uu:mm, in local time.
std::string tijdTekst(std::int64_t tijd);

// The columns the overview can be sorted by.
enum class OverzichtKolom { Naam, Zinnen, Laatst, Regel };

// The order of the rows when sorted by `kolom` (for Regel: the share right in `regel`): the indexes of
// `kinderen`. Names sort as a person sorts them ("Kind 2" before "Kind 10", "emma" beside "Emma", "é"
// beside "e"); a rule a child never practised stays at the bottom either way; equal rows keep their
// order.
std::vector<std::size_t> overzichtVolgorde(std::span<const KindVoortgang> kinderen, OverzichtKolom kolom, Regel regel,
                                           bool oplopend);

// Names compared as a person sorts them: below zero when `a` comes first.
int vergelijkNamen(std::string_view a, std::string_view b);

}  // namespace tuinzin
