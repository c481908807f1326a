#pragma once
// A teacher's own sentence file for a level: the format of the shipped files (`sentence|note` on each
// line, read by the same reader, Windows-1252 or UTF-8), any number of lines. It is checked line by
// line with the rules every shipped line keeps (core/Zinregel.h) and kept only when every line keeps
// them; from then on it takes the place of the shipped file of its level (Zinnen::zetEigenMap).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tuinzin {

// The draw counts lines in 16 bits.
inline constexpr int kMaxEigenZinnen = 32767;

// One problem of a file: the line it is on (0 for the file as a whole) and what is wrong, in Dutch.
struct Regelmelding {
    int regel = 0;
    std::string tekst;
    bool operator==(const Regelmelding&) const = default;
};

struct Zinbestandcontrole {
    int aantalZinnen = 0;              // the lines up to the last one that is not empty
    std::vector<Regelmelding> fouten;  // in the order of the lines
    bool goed() const { return fouten.empty(); }
};

// Every problem of the file's bytes. Empty lines at the end are no sentences and no problem; an
// empty line before a sentence is one.
Zinbestandcontrole controleerZinbestand(std::string_view inhoud);

// The teacher's file of a level (1..5) in `map`.
std::filesystem::path eigenZinbestand(const std::filesystem::path& map, int niveau);
// How many sentences the teacher's file of a level holds; 0 when there is none (or it cannot be read).
int aantalEigenZinnen(const std::filesystem::path& map, int niveau);

// Checks `inhoud` and, only when it is good, keeps it as the level's own file (replaced atomically). A
// file that is not good, or cannot be written (a problem of line 0), leaves whatever was there.
Zinbestandcontrole bewaarEigenZinnen(const std::filesystem::path& map, int niveau, std::string_view inhoud);
// The level goes back to the shipped sentences.
void verwijderEigenZinnen(const std::filesystem::path& map, int niveau);

// What the teacher reads after choosing a file: the first line says whether it was taken, then at
// most kMaxGetoondeFouten problems, each with its line, and how many more there are.
inline constexpr std::size_t kMaxGetoondeFouten = 10;
std::vector<std::string> zinbestandMeldingen(const Zinbestandcontrole& controle, int niveau);

}  // namespace tuinzin
