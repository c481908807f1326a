// Atomic file replacement on Windows: a temporary file in the same folder, FlushFileBuffers,
// then MoveFileExW with replace and write-through.
#include "core/Bestand.h"

#include <windows.h>

namespace tuinzin {
namespace {

std::error_code laatsteFout() { return {static_cast<int>(::GetLastError()), std::system_category()}; }

}  // namespace

std::error_code schrijfAtomisch(const std::filesystem::path& pad, std::string_view inhoud) {
    std::error_code fout;
    const std::filesystem::path map = pad.has_parent_path() ? pad.parent_path() : std::filesystem::path(".");
    std::filesystem::create_directories(map, fout);
    if (fout) return fout;

    const std::filesystem::path tijdelijk =
        map / (L"." + pad.filename().wstring() + L"." + std::to_wstring(::GetCurrentProcessId()) + L".tmp");
    HANDLE h =
        ::CreateFileW(tijdelijk.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return laatsteFout();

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
