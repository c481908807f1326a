// Atomic file replacement on POSIX systems: mkstemp, write, fsync, rename, fsync of the folder.
#include "core/Bestand.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <string>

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

std::error_code schrijfAtomisch(const std::filesystem::path& pad, std::string_view inhoud) {
    std::error_code fout;
    const std::filesystem::path map = pad.has_parent_path() ? pad.parent_path() : std::filesystem::path(".");
    std::filesystem::create_directories(map, fout);
    if (fout) return fout;

    std::string sjabloon = (map / ("." + pad.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(sjabloon.data());
    if (fd < 0) return laatsteFout();

    // Keep the permissions of the file being replaced; a new file gets the usual rw-r--r--.
    struct stat oud {};
    const mode_t modus = ::stat(pad.c_str(), &oud) == 0 ? (oud.st_mode & 07777) : 0644;

    if (::fchmod(fd, modus) != 0 || !schrijfAlles(fd, inhoud) || ::fsync(fd) != 0) {
        fout = laatsteFout();
        ::close(fd);
        ::unlink(sjabloon.c_str());
        return fout;
    }
    if (::close(fd) != 0) {
        fout = laatsteFout();
        ::unlink(sjabloon.c_str());
        return fout;
    }
    if (::rename(sjabloon.c_str(), pad.c_str()) != 0) {
        fout = laatsteFout();
        ::unlink(sjabloon.c_str());
        return fout;
    }
    // Make the rename itself durable.
    const int mapFd = ::open(map.c_str(), O_RDONLY | O_DIRECTORY);
    if (mapFd >= 0) {
        ::fsync(mapFd);
        ::close(mapFd);
    }
    return {};
}

}  // namespace tuinzin
