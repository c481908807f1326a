#pragma once
// What the whole program shares: the player's name and the folders it reads and writes.

#include "core/Mappen.h"

#include <QString>

#include <string_view>

#include <filesystem>

namespace tuinzin::Algemeen {

// The player's name for the whole run; "vriendje" when the player gives none.
const QString& naam();
// Sets the name the child typed: blank stands for no name.
void zetNaam(const QString& naam);

// The folders follow the rules of kiesMappen (core/Mappen.h), looked up afresh at every call.

// The folder that holds the program's pictures, sounds and help text.
std::filesystem::path programMap();
// Tests stand a folder of their own in for the executable's folder; an empty path returns to the real one.
void zetProgramMap(const std::filesystem::path& map);
// The folder the program writes in (the top 10).
std::filesystem::path gegevensMap();
// All three together, as the exercise flow takes them.
Mappen mappen();
// The working folder (sentences, tunes, animation): the current folder when it holds sentences.
std::filesystem::path werkmap();

}  // namespace tuinzin::Algemeen

namespace tuinzin {

// One of the program's own texts (UTF-8) as a QString.
inline QString qTekst(std::string_view tekst) {
    return QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
}

}  // namespace tuinzin
