// File access on POSIX systems: atomic replacement (a fresh temporary file, write, fsync, rename,
// fsync of the folder) and what the portable code needs to know about processes.
#include "core/Bestand.h"
#include "core/platform/Platform.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

namespace tuinzin {
namespace {

std::error_code laatsteFout() { return {errno, std::generic_category()}; }

bool schrijfAlles(int fd, std::string_view inhoud) {
    const char* p = inhoud.data();
    std::size_t rest = inhoud.size();
    while (rest > 0) {
        const ssize_t n = ::write(fd, p, rest);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        rest -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

namespace platform {

long procesNummer() { return static_cast<long>(::getpid()); }

std::string computerNaam() {
    std::array<char, 256> naam{};
    if (::gethostname(naam.data(), naam.size() - 1) != 0) return {};
    return naam.data();
}

std::string accountMap() {
    std::array<char, 16384> buffer{};
    struct passwd account {};
    struct passwd* gevonden = nullptr;
    if (::getpwuid_r(::getuid(), &account, buffer.data(), buffer.size(), &gevonden) != 0 || !gevonden ||
        !gevonden->pw_dir) {
        return {};
    }
    return gevonden->pw_dir;
}

bool procesLeeft(long nummer) {
    if (nummer <= 0) return true;
    return ::kill(static_cast<pid_t>(nummer), 0) == 0 || errno != ESRCH;
}

}  // namespace platform

Leesuitkomst leesBestandUitkomst(const std::filesystem::path& pad, std::uintmax_t maxBytes, Koppeling koppeling) {
    // Opened without waiting: a named pipe with no writer, or a device, must not hold the program.
    const int vlaggen =
        O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (koppeling == Koppeling::NietVolgen ? O_NOFOLLOW : 0);
    const int fd = ::open(pad.c_str(), vlaggen);
    if (fd < 0) {
        return {errno == ENOENT || errno == ENOTDIR ? Leesuitkomst::Soort::Ontbreekt : Leesuitkomst::Soort::Onleesbaar,
                {}};
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {Leesuitkomst::Soort::Onleesbaar, {}};
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    Leesuitkomst uitkomst{Leesuitkomst::Soort::Gelezen, {}, static_cast<std::filesystem::perms>(st.st_mode & 07777)};
    std::array<char, 64 * 1024> blok{};
    for (;;) {
        const ssize_t n = ::read(fd, blok.data(), blok.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return {Leesuitkomst::Soort::Onleesbaar, {}};
        }
        if (n == 0) break;
        const std::uintmax_t ruimte = maxBytes - uitkomst.inhoud.size();
        if (static_cast<std::uintmax_t>(n) > ruimte) {
            uitkomst.inhoud.append(blok.data(), static_cast<std::size_t>(ruimte));
            uitkomst.soort = Leesuitkomst::Soort::TeGroot;
            break;
        }
        uitkomst.inhoud.append(blok.data(), static_cast<std::size_t>(n));
    }
    ::close(fd);
    return uitkomst;
}

Bestandsslot::Bestandsslot(const std::filesystem::path& slotBestand, std::chrono::milliseconds wacht,
                           std::filesystem::perms modus) {
    // Reading is enough for flock, so a lock file that another account made can be used as well.
    // Never waits on opening (a named pipe), never follows a link, never uses anything but a regular file.
    const int vlaggen = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY;
    const auto gewenst = static_cast<mode_t>(modus) & 07777;
    int fd = ::open(slotBestand.c_str(), vlaggen | O_CREAT | O_EXCL, gewenst);
    if (fd >= 0) {
        ::fchmod(fd, gewenst);  // the mode it is meant to have, whatever the umask took away
    } else if (errno == EEXIST) {
        fd = ::open(slotBestand.c_str(), vlaggen);
    }
    if (fd < 0) {
        fout_ = laatsteFout();
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        fout_ = std::make_error_code(std::errc::invalid_argument);
        ::close(fd);
        return;
    }
    const auto tot = std::chrono::steady_clock::now() + wacht;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
        const int reden = errno;
        if (reden == ENOLCK || reden == EOPNOTSUPP || reden == ENOSYS) {
            break;  // a file system without locks: go on as every copy did before there was a lock
        }
        if ((reden != EWOULDBLOCK && reden != EINTR) || std::chrono::steady_clock::now() >= tot) {
            fout_ = reden == EWOULDBLOCK ? std::make_error_code(std::errc::device_or_resource_busy)
                                         : std::error_code(reden, std::generic_category());
            ::close(fd);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    handvat_ = fd;
}

Bestandsslot::~Bestandsslot() {
    if (handvat_ >= 0) ::close(static_cast<int>(handvat_));  // closing drops the lock
}

std::error_code schrijfAtomisch(const std::filesystem::path& pad, std::string_view inhoud,
                                std::optional<std::filesystem::perms> modus) {
    std::error_code fout;
    const std::filesystem::path map = pad.has_parent_path() ? pad.parent_path() : std::filesystem::path(".");
    std::filesystem::create_directories(map, fout);
    if (fout) return fout;

    // The mode asked for is set explicitly, whatever the umask; the file is created with no more than
    // that, so it is never more open than meant, not even for a moment. Without a mode, a new file is
    // created with rw for everyone, and the umask takes away what it takes away.
    const bool vast = modus.has_value();
    const mode_t vasteModus = vast ? static_cast<mode_t>(*modus) & 07777 : 0666;

    std::string tijdelijk;
    int fd = -1;
    for (int poging = 0; fd < 0; ++poging) {
        tijdelijk = tijdelijkPad(pad).string();
        fd = ::open(tijdelijk.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, vasteModus);
        if (fd < 0 && (errno != EEXIST || poging == 10)) return laatsteFout();
    }

    // A file system without modes (a FAT stick) refuses fchmod; the file keeps what it got.
    if (vast && ::fchmod(fd, vasteModus) != 0 && errno != EPERM && errno != ENOTSUP) {
        fout = laatsteFout();
        ::close(fd);
        ::unlink(tijdelijk.c_str());
        return fout;
    }
    if (!schrijfAlles(fd, inhoud) || ::fsync(fd) != 0) {
        fout = laatsteFout();
        ::close(fd);
        ::unlink(tijdelijk.c_str());
        return fout;
    }
    if (::close(fd) != 0) {
        fout = laatsteFout();
        ::unlink(tijdelijk.c_str());
        return fout;
    }
    if (::rename(tijdelijk.c_str(), pad.c_str()) != 0) {
        fout = laatsteFout();
        ::unlink(tijdelijk.c_str());
        return fout;
    }
    // Make the rename itself durable.
    const int mapFd = ::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mapFd >= 0) {
        ::fsync(mapFd);
        ::close(mapFd);
    }
    return {};
}

}  // namespace tuinzin
