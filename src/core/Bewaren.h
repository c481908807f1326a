#pragma once
// One way to keep a file of the program's own (the top 10, the progress file, any later one): read
// it without following links and with a cap, keep a damaged or too large file aside before it is
// replaced, write atomically, and do a save as one step under the file's lock, in which the leftovers
// of killed saves are cleared.

#include "core/Bestand.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tuinzin {

// Who may use the folder of a kept file, which decides the modes of what is written there.
enum class Deling {
    Eigen,    // one account's folder: files and locks 0600, a folder the program makes 0700
    Gedeeld,  // a folder other accounts may write in (a school's shared top 10): files and locks 0644
};
// Shared when other accounts may write in the folder (its group or others write bit).
Deling delingVan(const std::filesystem::path& map);
std::filesystem::perms modusVoor(Deling deling);

// What a save did.
struct Bewaaruitkomst {
    std::error_code fout;                               // empty when the file was saved
    std::optional<std::filesystem::path> reservekopie;  // the old file, kept aside before it was replaced
    bool nietGelezen = false;  // something is at the path that cannot be read: it was left alone
    bool teGroot = false;      // the old file was too large to read whole: `reservekopie` is all of it
    bool slotBezet = false;    // another copy of the program held the lock
    explicit operator bool() const { return !fout; }
};

class Bewaarplek {
public:
    // How long a save waits for another copy of the program that saves the same file.
    static constexpr std::chrono::milliseconds kSlotWacht{2000};

    // `bestand`: the kept file; `maxBytes`: no more than this is ever read of it.
    Bewaarplek(std::filesystem::path bestand, std::uintmax_t maxBytes);

    const std::filesystem::path& bestand() const { return bestand_; }
    // The lock beside the file: <file>.lock.
    std::filesystem::path slotBestand() const;

    // Reads the file: a link counts as unreadable, a named pipe never makes it wait, and a file larger
    // than the cap reads as TeGroot with its first `maxBytes` bytes.
    Leesuitkomst lees() const;

    // Writes `nieuw` in place of what `oud` (an earlier lees) found, with the mode of the folder's
    // Deling. After something unreadable nothing is written. A file that was too large is first kept
    // aside whole (under a second name, or moved aside); a file of which `oudApart` says that the new
    // one does not take over all it held is first kept aside as it was read, never with more access
    // than it had. The copy is <file>.bak, or .bak2, .bak3, ... when that name is taken. When the old
    // file cannot be kept, the file is not replaced.
    Bewaaruitkomst schrijf(const Leesuitkomst& oud, bool oudApart, std::string_view nieuw) const;

    // One save as one step under the lock: makes the folder when it is missing (0700, as only an
    // account's own folder is ever made), takes the lock, clears what killed saves of this file left
    // behind, reads, lets `bewerk` make the new bytes from what was read (setting `oudApart` when the
    // old file held what the new one does not take over), and writes. A lock another copy holds is
    // waited for kSlotWacht; after such a failure this process tries that lock without waiting, until
    // it has it again, so that a lock held for good does not slow every check.
    using Bewerking = std::function<std::string(const Leesuitkomst& gelezen, bool& oudApart)>;
    Bewaaruitkomst bewaar(const Bewerking& bewerk) const;

private:
    std::filesystem::path bestand_;
    std::uintmax_t maxBytes_;
};

// The readable start of a file that was too large: up to its last whole line.
std::string_view heleRegels(std::string_view begin);

}  // namespace tuinzin
