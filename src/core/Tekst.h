#pragma once
// Text helpers: the data files are 8-bit Windows-1252; everything in memory is UTF-8.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tuinzin {

// Windows-1252 bytes to UTF-8. The five bytes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control characters of the same number,
// so every byte string survives the round trip.
std::string cp1252NaarUtf8(std::string_view bytes);

// UTF-8 to Windows-1252. A character that Windows-1252 cannot hold becomes a readable fallback:
// a Latin letter loses its accent ("ğ" -> "g", "ł" -> "l"), Cyrillic and Greek are transliterated
// ("Иван" -> "Ivan"), anything else becomes "?". Broken UTF-8 bytes become "?" as well.
std::string utf8NaarCp1252(std::string_view utf8);
// The same, appended to `uit`: a file's lines are built without a string per field.
void voegCp1252Toe(std::string& uit, std::string_view utf8);

// The text as it comes back from Windows-1252 (utf8NaarCp1252, then cp1252NaarUtf8), in one pass: every
// character Windows-1252 holds stays, the others become their fallback.
std::string binnenCp1252(std::string_view utf8);

// Whether every byte is ASCII (below 0x80): such text is the same in Windows-1252 and UTF-8.
bool isAscii(std::string_view bytes);

// One code point of UTF-8: `leesUtf8` reads it at position i and moves i past it; a broken sequence
// (also an overlong form, a surrogate or anything past U+10FFFF) gives kGeenUtf8 and moves i by one
// byte, so every code point it reads is written back by `schrijfUtf8` as the very same bytes.
inline constexpr char32_t kGeenUtf8 = 0xFFFFFFFF;
char32_t leesUtf8(std::string_view s, std::size_t& i);
void schrijfUtf8(std::string& uit, char32_t c);

// Number of characters (code points) in a UTF-8 string; a broken byte counts as one character.
std::size_t aantalTekens(std::string_view utf8);

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool isGeldigeUtf8(std::string_view bytes);

// The lines of a text: CR LF, LF and a lone CR each end a line; a line end at the very end does not
// start another, empty line. At most `maxRegels` lines are returned.
std::vector<std::string_view> tekstregels(std::string_view tekst, std::size_t maxRegels = SIZE_MAX);

// The next line of `tekst`, found as tekstregels finds it; `tekst` moves past the line and its end.
// For long texts read line by line without a list of them all.
std::string_view volgendeRegel(std::string_view& tekst);

// A path as UTF-8 text, for messages.
std::string padTekst(const std::filesystem::path& pad);

}  // namespace tuinzin
