#pragma once
// The top-10 table: ten rows of name, score and level, kept in scores1.dat in the top-10 folder
// (core/Mappen.h) as ten lines `"name",score,level` in Windows-1252 with CR LF line ends.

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
struct SchrijfUitkomst {
    std::error_code fout;                               // empty when the table was saved
    std::optional<std::filesystem::path> reservekopie;  // set when an irregular old file was kept
    bool nietGelezen = false;                           // the file is there but could not be read, so it was left alone
    explicit operator bool() const { return !fout; }
};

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
    void leesInhoud(const std::optional<std::string>& inhoud);

    // First puts the rows in order, highest score first (equal scores keep their order, empty rows
    // go last), as a table edited by hand need not be. Then enters the candidate when its points beat
    // row 10: below every row with the same score, directly above the first row with a lower score.
    // An empty name is entered as "vriendje".
    void VoegScoreIn(std::string_view naam, double punten, double niveau);

    // Writes the ten rows, atomically. When the file that was last read held anything the table could
    // not take over (a line that is not a row, more than ten rows, anything after the last row), that
    // file is first kept beside it as scores1.dat.bak (or .bak2, .bak3, ...), with the table's mode.
    // When the last read found something it could not read (no permission, a link, a folder, a
    // device), nothing is written and the result says so: such a file is never replaced. A file too
    // large to read whole (only its first megabyte is read, and the rows in it) is kept as it is
    // under the backup name before the table is written.
    SchrijfUitkomst SchrijfScores();

    // Reads the file, enters the candidate and writes the table, as one step under the lock on
    // scores1.dat.lock beside the table, so that copies of the program saving on the same table take
    // turns. A copy that cannot have the lock within two seconds does not save (the result says why).
    SchrijfUitkomst bewaarScore(std::string_view naam, double punten, double niveau);

    // The list line of row r (1 to 10), and all ten of them.
    std::string ScoreRegel(int r) const;
    std::array<std::string, kAantalRijen> regels() const;

    const std::array<ScoreRij, kAantalRijen>& rijen() const { return rijen_; }
    const std::filesystem::path& bestand() const { return bestand_; }

    // The bytes SchrijfScores writes for the current rows.
    std::string bestandsInhoud() const;

    // Makes a name safe for the file layout: a double quote becomes an apostrophe, line breaks and
    // other control characters become a space, and characters Windows-1252 cannot hold get a readable
    // fallback. Everything else stays exactly as it is.
    static std::string bewaarbareNaam(std::string_view naam);

    // A number as the file and the list show it: a whole number without decimal point.
    static std::string getalTekst(double getal);

private:
    std::filesystem::path bestand_;
    std::array<ScoreRij, kAantalRijen> rijen_{};
    std::optional<std::string> onregelmatig_;  // raw bytes of an irregular file, kept until the next write
    bool onleesbaar_ = false;                  // the last read found something it could not read
    bool teGroot_ = false;                     // the last read found a file larger than a table can be
    std::filesystem::perms rechten_ = std::filesystem::perms::unknown;  // of the file last read
};

}  // namespace tuinzin
