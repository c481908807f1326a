#pragma once
// Carrying results from one device to another: one file holds the top 10 and the progress of this
// device and of every device whose file was read in here, so that a teacher can gather a class's
// results from several computers and tablets, and the overview adds them up per child.
//
// The file is text in Windows-1252 with CR LF line ends:
//
//     TUINZIN UITWISSELING 2
//     van 5f3a9c0e12ab44d7
//     bron 5f3a9c0e12ab44d7
//     was 0c41d2e7a9b35f60                  (an id this device gave up; mostly none)
//     top10
//     "Noor",12,2
//     ...                                   (the ten lines of scores1.dat, core/Scores.h)
//     voortgang
//     TUINZIN VOORTGANG 1
//     kind "Noor"
//     regel punt 12 10 1718000000 110111111101
//     ...                                   (voortgang.dat, core/Voortgang.h)
//     bron 0c41d2e7a9b35f60
//     top10
//     ...
//     einde
//
// The first line names the layout and its version; `van` names the device that wrote the file by its
// id. Each `bron` block is the results of one device: the ids it gave up (`was` lines, see below), its
// top 10 and its progress, each exactly as that device keeps them. Version 2 brought the `was` lines:
// a file without them is written as version 1, so that the files of devices that never met a copy
// stay readable by a program that knows only version 1; both versions are read, and a `was` line in
// a file of version 1 is damage. A file written for another device (an export) holds the writer's own
// results first, under its own id, and then every block it had read in itself; the file kept in the
// data folder (uitwisseling.dat) holds only what was read in, under the data folder's id. The file
// ends with `einde`, so that a file cut short is noticed. A file that does not read whole (another
// layout, a later version, a block that does not read, too large) is refused whole.
//
// The device's id is a random name made once per data folder and kept in a file of its own beside the
// others, apparaat.id, so that clearing what was read in (deleting uitwisseling.dat) never gives the
// device a second name under which its history would count again:
//
//     5f3a9c0e12ab44d7                      (the id)
//     0c41d2e7a9b35f60                      (ids this device gave up, newest first; mostly none)
//
// A folder kept before there was such a file takes the id over from the `van` line of its
// uitwisseling.dat; an id file that does not read is kept aside and treated as missing.
//
// Merging never loses a try and never counts one twice. Per device the newest results are kept: of a
// child's rule the record with the most tries (a device's counts only grow), and the top 10 with the
// highest sum (a device's top 10 only improves). The results of this device itself, when they come
// back in a file, are left out: the files beside it are newer. The overview adds this device's
// results and every other device's kept results up per child.
//
// Computers copied from one disk image share an id. A block under this device's id that cannot be an
// earlier state of its own results (kanEerderZijn) therefore comes from such a copy: this device then
// takes a fresh id and gives the old one up, and the block counts as the other device's, under the id
// it came with. A third device that read the files of both copies holds a child's rule as either copy
// had it, under their one id; so of such a block passed on by another device (not the copy's own
// block in the copy's own file) a rule that fits this device's own record, and a row of the top 10
// that this device has too, is left out as possibly its own (a copy's record that just happens to fit
// is then not counted, rather than this device's counted twice). Blocks under an id this device gave
// up are judged the same way when they arrive, so that its exports from before still come back as
// its own.
//
// Every copy that took a fresh id names the ids it gave up in its own block (`was`; a kept block keeps
// every one it came with), and that block holds all the copy did under them. So after every merge, of
// a block kept under an id that another kept block names given up, every rule record that can be an
// earlier state of that block's record for the same child (as in kanEerderZijn) and every top-10 row
// that block has too leaves, and a block with nothing left goes. When both copies took a fresh id
// (their files crossed, or the teacher's file of both went back to both), the old id's block is
// thereby retired on the copies and on every other device, in whatever order the files come, and
// every try counts once. A copy that finds its id named given up in another's block takes a fresh id
// as well: while it still wrote under the shared id, its records that fit the other copy's would stay
// left out. A record of one copy that merely fits the other's is left out as above, until that
// copy's block under its fresh id brings it back. This device's own block takes no part in this:
// what arrives under an id it gave up is judged by its own results as it comes (above), and a copy's
// block it kept whole stays whole.
//
// A device whose progress file was reset, reading its own earlier export, gets those tries back as
// another device's: they were practised. What the copied folder already held when it was copied
// counts on both copies. A device whose own progress file does not read cannot tell its own results
// from a copy's, and reads in no file with a block under its id (or one it gave up) that holds
// children.

#include "core/Bewaren.h"
#include "core/Scores.h"
#include "core/Voortgang.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tuinzin {

using Top10 = std::array<ScoreRij, Scores::kAantalRijen>;

// The results of one device at one moment.
struct Bron {
    std::string id;
    Top10 top10{};
    std::vector<KindVoortgang> kinderen;
    // The ids the device gave up (core/Uitwisseling.h: a copy of one disk image); what is kept under
    // them and fits this block is the device's own, and leaves.
    std::vector<std::string> was{};
    bool operator==(const Bron&) const = default;
};

struct Uitwisselbestand {
    std::string van;            // the device that wrote it
    std::vector<Bron> bronnen;  // each device once
    bool operator==(const Uitwisselbestand&) const = default;
};

struct UitwisselingGelezen {
    enum class Soort {
        Gelezen,
        Beschadigd,       // not this layout, or a part of it does not read, or it is cut short
        OnbekendeVersie,  // this layout, in a version this program does not know
        TeGroot,          // more than Uitwisseling::kMaxBestand bytes, or more than kMaxBronnen devices
    };
    Soort soort = Soort::Beschadigd;
    Uitwisselbestand bestand;  // when Gelezen
};

// The bytes of the file, and back.
std::string schrijfUitwisseling(const Uitwisselbestand& bestand);
UitwisselingGelezen leesUitwisseling(std::string_view inhoud);

// What merging a file into the kept sources changed.
struct Samenvoeging {
    int nieuw = 0;       // devices not known before
    int bijgewerkt = 0;  // devices known before whose kept results changed
    bool eigen = false;  // the file holds results of this device (left out)
    bool veranderd() const { return nieuw > 0 || bijgewerkt > 0; }
};

// Merges the devices of `nieuw` into `bewaard` (kept per device, the newest results of each); the
// device `eigenId` is left out, and so is a device on which nothing was done yet. Then of every block
// kept under an id that another kept block names given up, what fits that block leaves (see above).
Samenvoeging voegSamen(std::vector<Bron>& bewaard, const std::vector<Bron>& nieuw, std::string_view eigenId);

// Every child of `eigen` and of the devices, added up per child: tries and right ones summed, the
// latest time, and the last results of all of them together (by the time each was last practised).
// This device's children first, in their order; then the others in the order they come.
std::vector<KindVoortgang> samengeteld(const std::vector<KindVoortgang>& eigen, const std::vector<Bron>& bronnen);

// The best ten rows of this device's top 10 and every device's (empty rows left out); of equal scores
// this device's rows first, then in the order of the devices.
Top10 samengevoegdeTop10(const Top10& eigen, const std::vector<Bron>& bronnen);

// A fresh device id: 16 random hexadecimal digits.
std::string nieuwApparaatId();

// Whether a device that holds the children `nu` can have held `eerder` before: every child and rule of
// `eerder` is one it still has (a child dropped by Voortgang::kMaxKinderen only if the device is full
// and practised it before every child it kept), with no more tries, right ones or wrong ones, and the
// last results fitting as the start of those it has now (the same tries when the counts are equal).
// Times are not compared: a clock set back would make a device's own older results look newer.
bool kanEerderZijn(const std::vector<KindVoortgang>& eerder, const std::vector<KindVoortgang>& nu);

// How an export went.
struct Exportuitkomst {
    std::string inhoud;      // the file for the other device; empty when the id could not be kept
    Bewaaruitkomst bewaard;  // keeping the device's id (in apparaat.id, and named in uitwisseling.dat)
    explicit operator bool() const { return !inhoud.empty(); }
};

// How reading a file in went.
struct Importuitkomst {
    enum class Soort {
        Toegevoegd,       // new results are kept and counted
        NietsNieuws,      // everything in it was known already (the same file read twice)
        EigenBestand,     // written by this device itself, and nothing in it was new
        Beschadigd,       // it does not read: nothing changed
        OnbekendeVersie,  // made by a later version: nothing changed
        TeGroot,          // nothing changed
        NietBewaard,      // the kept file could not be written: nothing changed
    };
    Soort soort = Soort::Beschadigd;
    Samenvoeging samenvoeging;
    Bewaaruitkomst bewaard;
    // The teacher's message: a title and a text.
    std::string titel() const;
    std::string tekst() const;
};

// What apparaat.id holds.
struct ApparaatIds {
    std::string id;                             // this device's
    std::vector<std::string> oud;               // given up, newest first
    bool vanMij(std::string_view ander) const;  // the id, or one given up
};

// The kept sources and the device's id in a data folder (uitwisseling.dat and apparaat.id beside
// scores1.dat and voortgang.dat), kept as every kept file is (core/Bewaren.h).
class Uitwisseling {
public:
    static constexpr std::string_view kBestandsnaam = "uitwisseling.dat";
    static constexpr std::string_view kIdBestandsnaam = "apparaat.id";
    static constexpr std::uintmax_t kMaxBestand = 32 * 1024 * 1024;
    static constexpr std::uintmax_t kMaxIdBestand = 4096;
    static constexpr int kMaxBronnen = 200;
    // Ids given up that are still recognised as this device's own.
    static constexpr int kMaxOudeIds = 20;

    explicit Uitwisseling(std::filesystem::path gegevensMap, std::function<std::string()> maakId = nieuwApparaatId);

    // The file for another device: this device's results as they are now, and every kept source.
    // Makes and keeps the device's id the first time, and names it in uitwisseling.dat too.
    Exportuitkomst exporteer() const;
    // Reads a file in: merges its sources into the kept ones, as one step under the kept file's lock.
    // A file that does not read changes nothing. A block of a copy with this device's id gives this
    // device a fresh id first.
    Importuitkomst importeer(std::string_view inhoud) const;

    // What is kept: the device's id (empty before the first export or import) and the sources.
    Uitwisselbestand bewaard() const;
    // The device's id as it is kept, without making one: empty before the first export or import.
    std::string apparaatId() const;
    // This device's children and every kept source's, added up per child (samengeteld).
    std::vector<KindVoortgang> kinderen() const;
    // This device's top 10 and every kept source's (samengevoegdeTop10).
    Top10 top10() const;
    // Its ten lines as the top-10 window shows them (Scores::vensterRegel).
    std::array<std::string, Scores::kAantalRijen> top10Regels() const;

    std::filesystem::path bestand() const { return map_ / kBestandsnaam; }
    std::filesystem::path idBestand() const { return map_ / kIdBestandsnaam; }

private:
    // Reads the id, or makes and keeps it (taken over from uitwisseling.dat when that names one).
    Bewaaruitkomst zorgVoorId(ApparaatIds& ids) const;
    // Gives `oud` up for a fresh id; keeps an id another copy of the program set meanwhile.
    Bewaaruitkomst wisselId(const std::string& oud, ApparaatIds& ids) const;
    // What apparaat.id holds now, when it still knows `ids.id` (another copy of the program may have
    // given it up meanwhile); else `ids`.
    ApparaatIds huidigeIds(ApparaatIds ids) const;
    // A new valid id that is none of `vermijd`'s.
    std::string frisId(const ApparaatIds& vermijd) const;

    std::filesystem::path map_;
    std::function<std::string()> maakId_;
};

}  // namespace tuinzin
