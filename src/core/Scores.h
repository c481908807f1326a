#pragma once
// The top-10 table: ten rows of name, score and level, kept in scores1.dat in the top-10 folder
// (core/Mappen.h) as ten lines `"name",score,level` in Windows-1252 with CR LF line ends.

#include "core/Bewaren.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tuinzin {

struct ScoreRij {
    std::string naam;  // UTF-8
    double score = 0;
    double niveau = 0;
    bool operator==(const ScoreRij&) const = default;
};

// What the last write did, so the window can tell the child about a failure.
using SchrijfUitkomst = Bewaaruitkomst;

class Scores {
public:
    static constexpr int kAantalRijen = 10;

    // `bestand`: the table file (Mappen::scoresBestand()).
    explicit Scores(std::filesystem::path bestand);

    // Reads the file into the rows, in the file's order; rows that the file does not fill are empty,
    // so the file is the truth. A missing file or folder reads as no rows at all. Lines that do not
    // read as a row are skipped; more than ten rows are not taken.
    void LeesScores();
    // The same reading from bytes already in memory (nothing when the file is missing).
    void leesInhoud(std::optional<std::string> inhoud);

    // First puts the rows in order, highest score first (equal scores keep their order, empty rows
    // go last), as a table edited by hand need not be. Then enters the candidate when its points beat
    // row 10: below every row with the same score, directly above the first row with a lower score.
    // An empty name is entered as "vriendje".
    void VoegScoreIn(std::string_view naam, double punten, double niveau);

    // The same for a series of checks that owns one row (`reeksRij`: that row as it was last written
    // for the series, nothing before the series has one). While the table holds that row, the series
    // raises it to its new points (it moves up past the rows it now beats); otherwise the points are
    // entered as a new row when they beat row 10, and the series owns that row. Other rows stay as
    // they are. `reeksRij` is set to the series' row as it is now (or nothing when it has none).
    void VoegScoreIn(std::string_view naam, double punten, double niveau, std::optional<ScoreRij>& reeksRij);

    // Writes the ten rows, atomically, the way every kept file is written (core/Bewaren.h). When the
    // file that was last read held anything the table could not take over (a line that is not a row,
    // more than ten rows, anything after the last row), that file is first kept beside it as
    // scores1.dat.bak (or .bak2, .bak3, ...). When the last read found something it could not read (no
    // permission, a link, a folder, a device), nothing is written and the result says so. A file too
    // large to read whole (only its first megabyte is read, and the rows in it) is kept whole under
    // the backup name before the table is written.
    SchrijfUitkomst SchrijfScores();

    // Reads the file, enters the candidate and writes the table, as one step under the lock on
    // scores1.dat.lock beside the table, so that copies of the program saving on the same table take
    // turns (Bewaarplek::bewaar).
    SchrijfUitkomst bewaarScore(std::string_view naam, double punten, double niveau);
    // The same for a series that owns one row (see VoegScoreIn); `reeksRij` changes only when the
    // table was saved.
    SchrijfUitkomst bewaarScore(std::string_view naam, double punten, double niveau, std::optional<ScoreRij>& reeksRij);

    // The list line of row r (1 to 10), and all ten of them.
    std::string ScoreRegel(int r) const;
    // The same line appended to `uit`, for a caller that makes many lines in one buffer.
    void voegScoreRegelToe(std::string& uit, int r) const;
    // The line of row r as the top-10 window shows it: the list line, but a name of more than 25
    // characters is cut to 24 and "…", and a score of three or more digits takes blanks from the gap
    // after it, so that the level stays in its column and the line in the window.
    std::string vensterRegel(int r) const;
    std::array<std::string, kAantalRijen> regels() const;

    const std::array<ScoreRij, kAantalRijen>& rijen() const { return rijen_; }
    const std::filesystem::path& bestand() const { return plek_.bestand(); }
    // Whether the last read took over every line it found.
    bool heelGelezen() const { return !onregelmatig_; }

    // The bytes SchrijfScores writes for the current rows.
    std::string bestandsInhoud() const { return inhoudVan(rijen_); }
    // The bytes of the file that holds these rows.
    static std::string inhoudVan(const std::array<ScoreRij, kAantalRijen>& rijen);

    // A number as the file and the list show it: a whole number without decimal point.
    static std::string getalTekst(double getal);
    // The same, appended to `uit`.
    static void voegGetalToe(std::string& uit, double getal);

private:
    // Takes the rows from what was read.
    void neemOver(Leesuitkomst gelezen);

    Bewaarplek plek_;
    std::array<ScoreRij, kAantalRijen> rijen_{};
    Leesuitkomst gelezen_;       // what the last read found, kept until the next write
    bool onregelmatig_ = false;  // it held what the table cannot take over
};

}  // namespace tuinzin
