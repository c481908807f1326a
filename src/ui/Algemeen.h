#pragma once
// What the whole program shares: the player's name, the program folder and the working folder.

#include "core/Mappen.h"

#include <QString>

#include <string_view>

#include <filesystem>

namespace tuinzin::Algemeen {

// The player's name for the whole run; "vriendje" when the player gives none.
QString& Naam();
// Sets the name the child typed: blank stands for no name.
void zetNaam(const QString& naam);

// The folder that holds the program (pictures, sounds, help text, top 10).
std::filesystem::path programMap();
// Tests point the program folder elsewhere; an empty path returns to the real one.
void zetProgramMap(const std::filesystem::path& map);
// The folder the program writes in (the top 10): Data under the program folder.
std::filesystem::path gegevensMap();
// All three together, as the exercise flow takes them.
Mappen mappen();
// The process's current working folder, asked afresh at every call (sentences, tunes, animation).
std::filesystem::path werkmap();

}  // namespace tuinzin::Algemeen

namespace tuinzin {

// One of the program's own texts (UTF-8) as a QString.
inline QString qTekst(std::string_view tekst) {
    return QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
}

}  // namespace tuinzin
