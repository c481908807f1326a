#pragma once
// What every child on this computer has practised, rule by rule: how often, how often right the first
// time, when last, and the results of the last 20 tries (how sure the child is now). The file never
// leaves the computer; it lies beside the top 10 as voortgang.dat.
//
// The file is text in Windows-1252 with CR LF line ends:
//
//     TUINZIN VOORTGANG 1
//     kind "Noor"
//     regel punt 12 10 1718000000 110111111101
//     regel komma-opsomming 3 1 1718000420 010
//     kind "Daan"
//     ...
//
// The first line names the layout and its version. A `kind` line starts a child; its name is made
// safe as every kept name is (core/Spelernaam.h: no double quote, no control characters, only
// characters Windows-1252 holds, at most kMaxNaam characters). Each `regel` line below it gives one
// rule the child has practised: its tag (core/Regels.h), the number of exercises that practised it,
// how many of those were right the first time, the time of the last one (seconds, as the caller
// counts them), and the last results, oldest first, 1 for right and 0 for wrong (at most kRecent).
// A child without `regel` lines is not written. The file holds at most kMaxKinderen children: past
// that, the children who practised longest ago are dropped.
//
// The file is kept as every kept file is (core/Bewaren.h). A damaged file is kept beside it as
// voortgang.dat.bak (or .bak2, ...) before the next write; so is a file with more than kMaxKinderen
// children, and a file too large to read whole (which is kept whole, while the children in its first
// kMaxBestand bytes are taken over). When
// its first line is not the one above (another layout, a later version), nothing of it is taken over;
// otherwise the lines that read are. A `regel` line that does not read is left out; after any other
// line that does not read (a broken `kind` line, a second block for the same child, anything else)
// the `regel` lines up to the next good `kind` line are left out too. Blank lines, a UTF-8 byte order
// mark and LF or CR line ends are read without complaint.

#include "core/Bewaren.h"
#include "core/Regels.h"
#include "core/Zekerheid.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace tuinzin {

// The last results of a rule, oldest first: '1' for right, '0' for wrong. At most kMax, held in
// place, so that reading a full file allocates nothing per rule.
class Uitslagen {
public:
    static constexpr std::size_t kMax = 20;
    Uitslagen() = default;
    // From '1' and '0' (anything else counts as '0'); of more than kMax, the last kMax.
    Uitslagen(std::string_view tekens);
    Uitslagen(const char* tekens) : Uitslagen(std::string_view(tekens)) {}
    Uitslagen(const std::string& tekens) : Uitslagen(std::string_view(tekens)) {}

    // Adds the newest result; past kMax the oldest leaves.
    void voegToe(bool goed);
    std::string_view tekst() const { return {tekens_.data(), aantal_}; }
    int aantal() const { return aantal_; }
    int goed() const;
    bool empty() const { return aantal_ == 0; }
    bool operator==(const Uitslagen& ander) const { return tekst() == ander.tekst(); }

private:
    std::array<char, kMax> tekens_{};
    std::uint8_t aantal_ = 0;
};

struct RegelVoortgang {
    std::int64_t geoefend = 0;  // exercises that practised the rule
    std::int64_t goed = 0;      // of those, right the first time
    std::int64_t laatst = 0;    // time of the last of them
    Uitslagen recent;           // the last results

    // Right over the last tries (0..1); 0 when there are none.
    double zekerheid() const;
    int recentGoed() const { return recent.goed(); }
    int recentAantal() const { return recent.aantal(); }
    bool operator==(const RegelVoortgang&) const = default;
};

struct KindVoortgang {
    std::string naam;  // UTF-8, made safe (spelerNaam, core/Spelernaam.h)
    // The rules the child practised, in the order of the Regel enum, each once.
    std::vector<std::pair<Regel, RegelVoortgang>> regels;

    // The time of the last exercise, over all rules; 0 when there is none.
    std::int64_t laatst() const;
    // The rule's progress, or nothing when the child never practised it.
    const RegelVoortgang* regel(Regel r) const;
    // The rule's progress, made (empty) in its place when the child never practised it.
    RegelVoortgang& regelVoor(Regel r);
    bool operator==(const KindVoortgang&) const = default;
};

// How sure a child is of a rule, as the windows say it, from its last tries (core/Zekerheid.h).
Zekerheidsniveau zekerheidsniveau(const RegelVoortgang* voortgang);  // nullptr: not practised

// How reading went, so the window can say it once.
struct VoortgangGelezen {
    enum class Soort {
        Gelezen,     // the file read as it is
        Ontbreekt,   // no file yet: an empty progress
        Beschadigd,  // (part of) the file did not read: it is kept aside at the next write
        TeGroot,     // larger than kMaxBestand: what its start holds is taken over, it is kept aside whole
        TeVeel,      // more than kMaxKinderen children: the newest are taken over, the file is kept aside
        Onleesbaar,  // the file is there but cannot be read (also a link): it is never written over
    };
    Soort soort = Soort::Ontbreekt;
};

// What a write did.
using VoortgangBewaard = Bewaaruitkomst;

// What one save after a check found and did (bewaarOefening).
struct VoortgangNaOefening {
    VoortgangGelezen gelezen;
    VoortgangBewaard bewaard;
};

// The rules a sentence practises: those of its note, after the start capital every sentence has.
std::vector<Regel> regelsVanZin(std::string_view notitie);

class Voortgang {
public:
    static constexpr int kMaxKinderen = 500;
    static constexpr int kRecent = static_cast<int>(Uitslagen::kMax);
    // Far more than kMaxKinderen children with every rule need; a larger file is not ours.
    static constexpr std::uintmax_t kMaxBestand = 4 * 1024 * 1024;
    static constexpr std::string_view kBestandsnaam = "voortgang.dat";

    // `bestand`: the progress file (usually Voortgang::bestandIn(gegevensMap)).
    explicit Voortgang(std::filesystem::path bestand);
    static std::filesystem::path bestandIn(const std::filesystem::path& gegevensMap) {
        return gegevensMap / kBestandsnaam;
    }

    // Reads the file, replacing what was held.
    VoortgangGelezen lees();
    // The same from bytes already in memory (nothing: no file).
    VoortgangGelezen leesInhoud(std::optional<std::string> inhoud);

    // Counts one exercise of the child `naam` (an empty name is "vriendje") at `tijd`: every rule in
    // `geoefend` or `gemist` was practised; those in `gemist` were wrong, the others right.
    void registreer(std::string_view naam, std::span<const Regel> geoefend, std::span<const Regel> gemist,
                    std::int64_t tijd);

    // Writes the file atomically; a damaged file that was read is first kept aside. After a file that
    // could not be read, nothing is written (the error says so).
    VoortgangBewaard schrijf();

    // The bytes schrijf writes for what is held now.
    std::string bestandsInhoud() const { return inhoudVan(kinderen_); }
    // The bytes of the file that holds these children.
    static std::string inhoudVan(const std::vector<KindVoortgang>& kinderen);

    // The child of that name (made safe first, core/Spelernaam.h), or nothing.
    const KindVoortgang* kind(std::string_view naam) const;
    // Every child, in the order of the file (new children at the end).
    const std::vector<KindVoortgang>& kinderen() const { return kinderen_; }
    const std::filesystem::path& bestand() const { return plek_.bestand(); }

private:
    friend VoortgangNaOefening bewaarOefening(const std::filesystem::path&, std::string_view, std::span<const Regel>,
                                              std::span<const Regel>, std::int64_t);

    // Drops the children who practised longest ago, never `behoud`, until kMaxKinderen are left.
    void houdGrens(std::string_view behoud);

    // Takes the children over from what was read.
    VoortgangGelezen neemOver(Leesuitkomst gelezen);

    Bewaarplek plek_;
    std::vector<KindVoortgang> kinderen_;
    Leesuitkomst gelezen_;   // what the last read found, kept until the next write
    bool oudApart_ = false;  // it is to be kept aside before the next write
};

// After a check: reads the file, counts the exercise and writes the file, as one step under the
// file's lock (Bewaarplek::bewaar).
VoortgangNaOefening bewaarOefening(const std::filesystem::path& bestand, std::string_view naam,
                                   std::span<const Regel> geoefend, std::span<const Regel> gemist, std::int64_t tijd);

}  // namespace tuinzin
