#include "core/Tekst.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace tuinzin {
namespace {

// Code points of the bytes 0x80..0x9F in Windows-1252; 0 marks the five undefined bytes.
constexpr std::array<char32_t, 32> kC1 = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                          0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Latin letters with diacritics outside Windows-1252, U+0100..U+017F, by their base letter
// (16 per row; U+0132/U+0133 and U+0152/U+0153 are handled apart).
constexpr std::string_view kLatijnUitgebreid =
    "AaAaAaCcCcCcCcDd"   // U+0100
    "DdEeEeEeEeEeGgGg"   // U+0110
    "GgGgHhHhIiIiIiIi"   // U+0120
    "IiIiJjKkkLlLlLlL"   // U+0130
    "lLlNnNnNnnNnOoOo"   // U+0140
    "OoOoRrRrRrSsSsSs"   // U+0150
    "SsTtTtTtUuUuUuUu"   // U+0160
    "UuUuWwYyYZzZzZzs";  // U+0170
static_assert(kLatijnUitgebreid.size() == 0x80);

// Cyrillic U+0410..U+044F transliterated (Dutch-friendly, readable rather than exact).
constexpr std::array<std::string_view, 32> kCyrillisch = {
    "a", "b", "v", "g",  "d", "e",  "zj", "z",   "i",  "j",     "k", "l", "m", "n", "o",   "p",
    "r", "s", "t", "oe", "f", "ch", "ts", "tsj", "sj", "sjtsj", "",  "y", "",  "e", "joe", "ja"};

// Greek U+0391..U+03A9 (capital) and U+03B1..U+03C9 (small).
constexpr std::array<std::string_view, 25> kGrieks = {"a", "v", "g", "d", "e",  "z",  "i", "th", "i",
                                                      "k", "l", "m", "n", "x",  "o",  "p", "r",  "s",
                                                      "s", "t", "y", "f", "ch", "ps", "o"};

std::string hoofdletter(std::string_view s) {
    std::string t(s);
    if (!t.empty() && t[0] >= 'a' && t[0] <= 'z') t[0] = static_cast<char>(t[0] - 'a' + 'A');
    return t;
}

// The fallback for a code point that Windows-1252 cannot hold (already UTF-8 free: plain ASCII).
std::string vervanging(char32_t c) {
    if (c >= 0x100 && c <= 0x17F) {
        const std::size_t k = c - 0x100;
        if (c == 0x132) return "IJ";
        if (c == 0x133) return "ij";
        return std::string(1, kLatijnUitgebreid[k]);
    }
    if (c >= 0x410 && c <= 0x42F) return hoofdletter(kCyrillisch[c - 0x410]);
    if (c >= 0x430 && c <= 0x44F) return std::string(kCyrillisch[c - 0x430]);
    if (c == 0x401) return "Jo";
    if (c == 0x451) return "jo";
    if (c >= 0x391 && c <= 0x3A9) return hoofdletter(kGrieks[c - 0x391]);
    if (c >= 0x3B1 && c <= 0x3C9) return std::string(kGrieks[c - 0x3B1]);
    switch (c) {
    case 0x0386:
        return "A";  // Greek vowels with an accent
    case 0x0388:
        return "E";
    case 0x0389:
        return "I";
    case 0x038A:
        return "I";
    case 0x038C:
        return "O";
    case 0x038E:
        return "Y";
    case 0x038F:
        return "O";
    case 0x03AC:
        return "a";
    case 0x03AD:
        return "e";
    case 0x03AE:
        return "i";
    case 0x03AF:
        return "i";
    case 0x03CA:
        return "i";
    case 0x03CB:
        return "y";
    case 0x03CC:
        return "o";
    case 0x03CD:
        return "y";
    case 0x03CE:
        return "o";
    case 0x0218:
        return "S";  // Ș
    case 0x0219:
        return "s";
    case 0x021A:
        return "T";  // Ț
    case 0x021B:
        return "t";
    case 0x1E9E:
        return "SS";
    case 0x00A0:
        return " ";
    default:
        break;
    }
    return "?";
}

// The code points of kC1 with their bytes, sorted by code point, for the way back.
struct C1Byte {
    char32_t teken;
    unsigned char byte;
};
constexpr std::size_t kC1Aantal = [] {
    std::size_t n = 0;
    for (const char32_t c : kC1) n += c != 0;
    return n;
}();
constexpr auto kC1Terug = [] {
    std::array<C1Byte, kC1Aantal> terug{};
    std::size_t n = 0;
    for (std::size_t k = 0; k < kC1.size(); ++k) {
        if (kC1[k] == 0) continue;
        // Insertion in order: the table is built once, by the compiler.
        std::size_t p = n++;
        for (; p > 0 && terug[p - 1].teken > kC1[k]; --p) terug[p] = terug[p - 1];
        terug[p] = {kC1[k], static_cast<unsigned char>(0x80 + k)};
    }
    return terug;
}();

// One code point (or kGeenUtf8) in Windows-1252: its byte, or else its fallback.
void voegCp1252TekenToe(std::string& uit, char32_t c) {
    if (c == kGeenUtf8) {
        uit += '?';
    } else if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        uit += static_cast<char>(c);
    } else if (c >= 0x80 && c <= 0x9F) {
        // Only the undefined bytes come back from their C1 control character.
        uit += kC1[c - 0x80] == 0 ? static_cast<char>(c) : '?';
    } else {
        const auto plek = std::lower_bound(kC1Terug.begin(), kC1Terug.end(), c,
                                           [](const C1Byte& paar, char32_t teken) { return paar.teken < teken; });
        if (plek != kC1Terug.end() && plek->teken == c) {
            uit += static_cast<char>(plek->byte);
        } else {
            uit += vervanging(c);
        }
    }
}

}  // namespace

void schrijfUtf8(std::string& uit, char32_t c) {
    if (c < 0x80) {
        uit += static_cast<char>(c);
    } else if (c < 0x800) {
        uit += static_cast<char>(0xC0 | (c >> 6));
        uit += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        uit += static_cast<char>(0xE0 | (c >> 12));
        uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        uit += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        uit += static_cast<char>(0xF0 | (c >> 18));
        uit += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        uit += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t leesUtf8(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    std::size_t lengte = 0;
    char32_t c = 0;
    if ((b0 & 0xE0) == 0xC0) {
        lengte = 2;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        lengte = 3;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        lengte = 4;
        c = b0 & 0x07;
    } else {
        ++i;
        return kGeenUtf8;
    }
    if (i + lengte > s.size()) {
        ++i;
        return kGeenUtf8;
    }
    for (std::size_t k = 1; k < lengte; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kGeenUtf8;
        }
        c = (c << 6) | (b & 0x3F);
    }
    constexpr std::array<char32_t, 5> kKleinste = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kKleinste[lengte] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return kGeenUtf8;
    }
    i += lengte;
    return c;
}

std::string cp1252NaarUtf8(std::string_view bytes) {
    if (isAscii(bytes)) return std::string(bytes);
    std::string uit;
    uit.reserve(bytes.size() + bytes.size() / 8);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        char32_t c = b;
        if (b >= 0x80 && b <= 0x9F && kC1[b - 0x80] != 0) c = kC1[b - 0x80];
        schrijfUtf8(uit, c);
    }
    return uit;
}

std::string utf8NaarCp1252(std::string_view utf8) {
    std::string uit;
    uit.reserve(utf8.size());
    voegCp1252Toe(uit, utf8);
    return uit;
}

void voegCp1252Toe(std::string& uit, std::string_view utf8) {
    // Plain ASCII, the usual name, is the same bytes in both.
    if (isAscii(utf8)) {
        uit += utf8;
        return;
    }
    std::size_t i = 0;
    while (i < utf8.size()) voegCp1252TekenToe(uit, leesUtf8(utf8, i));
}

std::string binnenCp1252(std::string_view utf8) {
    if (isAscii(utf8)) return std::string(utf8);
    std::string uit;
    uit.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            uit += utf8[i++];  // ASCII stays
            continue;
        }
        const std::size_t begin = i;
        const std::size_t voor = uit.size();
        voegCp1252TekenToe(uit, leesUtf8(utf8, i));
        // A byte of Windows-1252 above ASCII reads back as the very character it came from, whose
        // UTF-8 is what was read; a fallback is ASCII and stays as it is.
        if (uit.size() == voor + 1 && static_cast<unsigned char>(uit.back()) >= 0x80) {
            uit.pop_back();
            uit.append(utf8, begin, i - begin);
        }
    }
    return uit;
}

bool isAscii(std::string_view bytes) {
    // One test of all bytes together rather than one per byte: the loop vectorises.
    unsigned char samen = 0;
    for (const char c : bytes) samen |= static_cast<unsigned char>(c);
    return samen < 0x80;
}

std::size_t aantalTekens(std::string_view utf8) {
    if (isAscii(utf8)) return utf8.size();
    std::size_t n = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        leesUtf8(utf8, i);
        ++n;
    }
    return n;
}

bool isGeldigeUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (leesUtf8(bytes, i) == kGeenUtf8) return false;
    }
    return true;
}

std::string_view volgendeRegel(std::string_view& tekst) {
    // Two memchr searches are far quicker than one search for either line end.
    std::size_t einde = tekst.find('\n');
    const std::size_t cr = tekst.substr(0, einde).find('\r');
    if (cr != std::string_view::npos) einde = cr;
    const std::string_view regel = tekst.substr(0, einde);
    if (einde == std::string_view::npos) {
        tekst = {};
        return regel;
    }
    // CR LF is one line end; so are a lone CR and a lone LF.
    tekst.remove_prefix(einde + (tekst[einde] == '\r' && einde + 1 < tekst.size() && tekst[einde + 1] == '\n' ? 2 : 1));
    return regel;
}

std::vector<std::string_view> tekstregels(std::string_view tekst, std::size_t maxRegels) {
    std::vector<std::string_view> regels;
    while (!tekst.empty() && regels.size() < maxRegels) regels.push_back(volgendeRegel(tekst));
    return regels;
}

std::string padTekst(const std::filesystem::path& pad) {
    const auto u8 = pad.u8string();
    return {u8.begin(), u8.end()};
}

}  // namespace tuinzin
