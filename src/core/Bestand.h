#pragma once
// Whole-file reading and durable, atomic replacing of small files.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tuinzin {

// The bytes of the file, or nothing when it does not exist, cannot be read, or is larger than
// `maxBytes` (so that a wrong file cannot exhaust the memory).
std::optional<std::string> leesBestand(const std::filesystem::path& pad,
                                       std::uintmax_t maxBytes = std::uintmax_t{64} * 1024 * 1024);

// Replaces the file at `pad` by `inhoud` so that a crash or a full disk at any moment leaves either
// the old file or the new one, never a mix or an empty file: the bytes go to a temporary file in the
// same folder, are flushed to disk, and that file is renamed over the old one. The folder is made
// when it is missing. On failure the old file is untouched and no temporary file is left behind.
std::error_code schrijfAtomisch(const std::filesystem::path& pad, std::string_view inhoud);

}  // namespace tuinzin
