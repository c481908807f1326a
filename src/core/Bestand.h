#pragma once
// Reading whole files with a cap, and durable, atomic replacing of small files.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tuinzin {

// The program's data files are small; nothing larger than this is read unless a caller says so.
inline constexpr std::uintmax_t kMaxBestand = std::uintmax_t{64} * 1024 * 1024;

// Whether reading goes through a symbolic link at the path.
enum class Koppeling {
    Volgen,     // a link is followed to what it names
    NietVolgen  // a link counts as unreadable, whatever it names
};

struct Leesuitkomst {
    enum class Soort {
        Gelezen,     // `inhoud` holds the whole file
        Ontbreekt,   // no file (or no folder) at the path
        Onleesbaar,  // something is there, but it is no regular file or cannot be read
        TeGroot,     // more than the cap: `inhoud` holds the first `maxBytes` bytes
    };
    Soort soort = Soort::Ontbreekt;
    std::string inhoud;
    std::filesystem::perms rechten = std::filesystem::perms::unknown;  // of a regular file
    bool gelezen() const { return soort == Soort::Gelezen; }
};

// The one capped reader of every file the program reads. Reads the file in blocks, never more than
// `maxBytes` (plus one byte to notice a larger file): the size the file system reports is not
// trusted, so a device or a growing file cannot exhaust the memory. The file is opened without
// waiting, so a named pipe or a device at the path reads as unreadable instead of hanging.
Leesuitkomst leesBestandUitkomst(const std::filesystem::path& pad, std::uintmax_t maxBytes = kMaxBestand,
                                 Koppeling koppeling = Koppeling::Volgen);

// The bytes of the file, or nothing when it is missing, unreadable or larger than `maxBytes`.
std::optional<std::string> leesBestand(const std::filesystem::path& pad, std::uintmax_t maxBytes = kMaxBestand);

// Replaces the file at `pad` by `inhoud` so that a crash or a full disk at any moment leaves either
// the old file or the new one, never a mix or an empty file: the bytes go to a temporary file in the
// same folder, are flushed to disk, and that file is renamed over the old one. The folder is made
// when it is missing. On failure the old file is untouched and no temporary file is left behind.
// The new file gets `modus` when given, whatever the umask; else what the umask leaves of read and
// write for everyone (on POSIX). On a file system without modes the file gets what it gets.
std::error_code schrijfAtomisch(const std::filesystem::path& pad, std::string_view inhoud,
                                std::optional<std::filesystem::perms> modus = std::nullopt);

// An advisory lock on a lock file (made with `modus` when missing, never removed), held until the
// object goes. Processes that take the lock on the same file take turns; one that cannot have it
// within `wacht` gives up. The system drops the lock of a process that dies, so a crash never leaves
// it held. A lock file that is no regular file (a link, a named pipe, a folder) is never used: the
// lock fails at once, so that no one can make the program wait forever.
class Bestandsslot {
public:
    Bestandsslot(const std::filesystem::path& slotBestand, std::chrono::milliseconds wacht,
                 std::filesystem::perms modus = std::filesystem::perms::owner_read |
                                                std::filesystem::perms::owner_write);
    ~Bestandsslot();
    Bestandsslot(const Bestandsslot&) = delete;
    Bestandsslot& operator=(const Bestandsslot&) = delete;

    // Whether the lock is held; when not, why.
    bool vast() const { return !fout_; }
    const std::error_code& fout() const { return fout_; }

private:
    std::intptr_t handvat_ = -1;  // the open lock file: a descriptor, or a HANDLE on Windows
    std::error_code fout_;
};

// A fresh name for a temporary file of `pad`, in the same folder:
// ".<name>.<computer>.<process>.<random>.tmp", so that a leftover can be told to be ours.
std::filesystem::path tijdelijkPad(const std::filesystem::path& pad);

// Removes what saves of `pad` that were killed left behind: only regular files named by
// tijdelijkPad for this very file, and only when the process of this computer that made one is gone
// or the file is more than `ouderDan` old. Call it while holding the lock of the file.
void ruimOudeTijdelijkeOp(const std::filesystem::path& pad);

}  // namespace tuinzin
