#pragma once
// The fields of a table written for a spreadsheet (CSV with ';' between fields).

#include "core/Voortgang.h"

#include <span>
#include <string>
#include <string_view>

namespace tuinzin {

// One field, UTF-8: never read as a formula, and quoted when it has to be. A field whose first
// character that is not a blank, a tab or a no-break space is '=', '+', '-' or '@' gets an apostrophe
// in front, as a spreadsheet would otherwise compute it. A field is quoted (a double quote in it
// doubled) when it holds ';', '"', a line end, a blank, a tab or a no-break space, or got the
// apostrophe.
std::string rekenbladVeld(std::string_view tekst);

// The teacher's overview as CSV for a spreadsheet with Dutch settings, the rows in the order given:
// UTF-8 with a byte order mark, fields separated by ";", CR LF line ends, whole percentages, dates as
// dd-mm-jjjj uu:mm in local time. Per rule two columns: the share right and how often practised,
// both empty for a rule the child never practised.
std::string overzichtCsv(std::span<const KindVoortgang* const> kinderen);

}  // namespace tuinzin
