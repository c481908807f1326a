// File access on POSIX systems: atomic replacement (a fresh temporary file, write, fsync, rename,
// fsync of the folder) and what the portable code needs to know about processes.
#include "core/Bestand.h"
#include "core/platform/Platform.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <array>
#include <cerrno>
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

bool procesLeeft(long nummer) {
    if (nummer <= 0) return true;
    return ::kill(static_cast<pid_t>(nummer), 0) == 0 || errno != ESRCH;
}

}  // namespace platform

Bestandsslot::Bestandsslot(const std::filesystem::path& slotBestand, std::chrono::milliseconds wacht) {
    // Reading is enough for flock, so a lock file that another account made can be used as well.
    const int fd = ::open(slotBestand.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
        fout_ = laatsteFout();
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

    // The mode asked for, else that of the regular file being replaced (never of what a link names);
    // a new file is created with rw for everyone, and the umask takes away what it takes away.
    std::optional<mode_t> vasteModus;
    struct stat oud {};
    if (modus) {
        vasteModus = static_cast<mode_t>(*modus) & 07777;
    } else if (::lstat(pad.c_str(), &oud) == 0 && S_ISREG(oud.st_mode)) {
        vasteModus = oud.st_mode & 07777;
    }

    std::string tijdelijk;
    int fd = -1;
    for (int poging = 0; fd < 0; ++poging) {
        tijdelijk = tijdelijkPad(pad).string();
        fd = ::open(tijdelijk.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && (errno != EEXIST || poging == 10)) return laatsteFout();
    }

    if ((vasteModus && ::fchmod(fd, *vasteModus) != 0) || !schrijfAlles(fd, inhoud) || ::fsync(fd) != 0) {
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
