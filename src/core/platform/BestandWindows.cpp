// File access on Windows: atomic replacement (a fresh temporary file in the same folder,
// FlushFileBuffers, then MoveFileExW with replace and write-through) and what the portable code
// needs to know about processes.
#include "core/Bestand.h"
#include "core/platform/Platform.h"

#include <windows.h>
#include <array>
#include <fstream>

namespace tuinzin {
namespace {

std::error_code laatsteFout() { return {static_cast<int>(::GetLastError()), std::system_category()}; }

}  // namespace

namespace platform {

long procesNummer() { return static_cast<long>(::GetCurrentProcessId()); }

std::string computerNaam() {
    char naam[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD lengte = sizeof naam;
    if (!::GetComputerNameA(naam, &lengte)) return {};
    return std::string(naam, lengte);
}

std::string accountMap() { return {}; }  // Windows has no HOME to miss

bool procesLeeft(long nummer) {
    if (nummer <= 0) return true;
    HANDLE h = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(nummer));
    if (h == nullptr) return ::GetLastError() != ERROR_INVALID_PARAMETER;  // no such process
    DWORD code = 0;
    const bool afgelopen = ::GetExitCodeProcess(h, &code) && code != STILL_ACTIVE;
    ::CloseHandle(h);
    return !afgelopen;
}

}  // namespace platform

Leesuitkomst leesBestandUitkomst(const std::filesystem::path& pad, std::uintmax_t maxBytes, Koppeling koppeling) {
    std::error_code fout;
    const auto status = koppeling == Koppeling::Volgen ? std::filesystem::status(pad, fout)
                                                       : std::filesystem::symlink_status(pad, fout);
    if (status.type() == std::filesystem::file_type::not_found) return {Leesuitkomst::Soort::Ontbreekt, {}};
    if (fout || status.type() != std::filesystem::file_type::regular) return {Leesuitkomst::Soort::Onleesbaar, {}};

    std::ifstream in(pad, std::ios::binary);
    if (!in) return {Leesuitkomst::Soort::Onleesbaar, {}};
    Leesuitkomst uitkomst{Leesuitkomst::Soort::Gelezen, {}, status.permissions()};
    std::array<char, 64 * 1024> blok{};
    for (;;) {
        in.read(blok.data(), static_cast<std::streamsize>(blok.size()));
        const auto n = static_cast<std::size_t>(in.gcount());
        const std::uintmax_t ruimte = maxBytes - uitkomst.inhoud.size();
        if (n > ruimte) {
            uitkomst.inhoud.append(blok.data(), static_cast<std::size_t>(ruimte));
            uitkomst.soort = Leesuitkomst::Soort::TeGroot;
            return uitkomst;
        }
        uitkomst.inhoud.append(blok.data(), n);
        if (in.bad()) return {Leesuitkomst::Soort::Onleesbaar, {}};
        if (in.eof()) return uitkomst;
    }
}

// Windows keeps no POSIX mode: `modus` is not used.
Bestandsslot::Bestandsslot(const std::filesystem::path& slotBestand, std::chrono::milliseconds wacht,
                           std::filesystem::perms /*modus*/) {
    HANDLE h = ::CreateFileW(slotBestand.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        fout_ = laatsteFout();
        return;
    }
    const auto tot = std::chrono::steady_clock::now() + wacht;
    for (;;) {
        OVERLAPPED plek{};
        if (::LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &plek)) break;
        const DWORD reden = ::GetLastError();
        if (reden != ERROR_LOCK_VIOLATION || std::chrono::steady_clock::now() >= tot) {
            fout_ = reden == ERROR_LOCK_VIOLATION ? std::make_error_code(std::errc::device_or_resource_busy)
                                                  : std::error_code(static_cast<int>(reden), std::system_category());
            ::CloseHandle(h);
            return;
        }
        ::Sleep(10);
    }
    handvat_ = reinterpret_cast<std::intptr_t>(h);
}

Bestandsslot::~Bestandsslot() {
    if (handvat_ != -1) ::CloseHandle(reinterpret_cast<HANDLE>(handvat_));  // closing drops the lock
}

// Windows keeps no POSIX mode: the new file takes the folder's inherited permissions, `modus` is
// not used.
std::error_code schrijfAtomisch(const std::filesystem::path& pad, std::string_view inhoud,
                                std::optional<std::filesystem::perms> /*modus*/) {
    std::error_code fout;
    const std::filesystem::path map = pad.has_parent_path() ? pad.parent_path() : std::filesystem::path(".");
    std::filesystem::create_directories(map, fout);
    if (fout) return fout;

    std::filesystem::path tijdelijk;
    HANDLE h = INVALID_HANDLE_VALUE;
    for (int poging = 0; h == INVALID_HANDLE_VALUE; ++poging) {
        tijdelijk = tijdelijkPad(pad);
        h = ::CreateFileW(tijdelijk.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE && (::GetLastError() != ERROR_FILE_EXISTS || poging == 10)) {
            return laatsteFout();
        }
    }

    const char* p = inhoud.data();
    std::size_t rest = inhoud.size();
    bool goed = true;
    while (goed && rest > 0) {
        const DWORD stuk = rest > 1u << 30 ? 1u << 30 : static_cast<DWORD>(rest);
        DWORD geschreven = 0;
        goed = ::WriteFile(h, p, stuk, &geschreven, nullptr) != 0;
        p += geschreven;
        rest -= geschreven;
    }
    goed = goed && ::FlushFileBuffers(h) != 0;
    if (!goed) fout = laatsteFout();
    ::CloseHandle(h);
    if (goed && !::MoveFileExW(tijdelijk.c_str(), pad.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        fout = laatsteFout();
        goed = false;
    }
    if (!goed) ::DeleteFileW(tijdelijk.c_str());
    return fout;
}

}  // namespace tuinzin
