#pragma once
// A trace of what went wrong, for whoever looks after a school computer: a picture, sound or tune
// that could not be used, a top 10 that could not be saved, a sentence that could not be read.
// The core only hands the lines on; the program decides where they go (see ui/Logboek.h) and is
// quiet unless asked.

#include <functional>
#include <string_view>

namespace tuinzin {

enum class Logonderwerp { Beeld, Geluid, Muziek, Bewaren, Zinnen };

using Logschrijver = std::function<void(Logonderwerp, std::string_view)>;

// Installs the writer (an empty one drops every line, as at the start).
void zetLogschrijver(Logschrijver schrijver);
void logboek(Logonderwerp onderwerp, std::string_view tekst);

}  // namespace tuinzin
