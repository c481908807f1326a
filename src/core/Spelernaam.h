#pragma once
// A player's name as the program keeps it in its files and shows it: the one place where a name is
// made safe and where a child without a name becomes "vriendje".

#include <cstddef>
#include <string>
#include <string_view>

namespace tuinzin {

// The longest name a file keeps, in characters; a longer one is cut.
inline constexpr std::size_t kMaxNaam = 64;

// Makes a name safe for the files' line layouts: a double quote becomes an apostrophe, line breaks and
// other control characters become a space, and characters Windows-1252 cannot hold get a readable
// fallback. Everything else stays exactly as it is, an empty name too.
std::string veiligeNaam(std::string_view naam);

// The name a player is kept under: made safe, cut to kMaxNaam characters, and "vriendje" when
// nothing but blanks is left.
std::string spelerNaam(std::string_view naam);

}  // namespace tuinzin
