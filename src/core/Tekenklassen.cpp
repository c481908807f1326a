#include "core/Tekenklassen.h"

#include "core/Tekst.h"

#include <array>

namespace tuinzin {

namespace {

// Reads one code point at position i and moves i past it; a broken sequence gives kFouteByte + its
// first byte and moves i by one byte.
char32_t leesTeken(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    const char32_t c = leesUtf8(s, i);
    return c == kGeenUtf8 ? kFouteByte + b0 : c;
}

constexpr bool isSpatieTeken(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

constexpr Tekensoort soortVan(char32_t c) {
    if (isSpatieTeken(c)) return Tekensoort::Spatie;
    if (c >= '0' && c <= '9') return Tekensoort::Cijfer;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return Tekensoort::Letter;
    if (c < 0x80 || c >= kFouteByte) return Tekensoort::Teken;
    if (c <= 0xBF) return (c == 0xAA || c == 0xB5 || c == 0xBA) ? Tekensoort::Letter : Tekensoort::Teken;
    if (c == 0xD7 || c == 0xF7) return Tekensoort::Teken;
    if ((c >= 0x2010 && c <= 0x205E) || (c >= 0x20A0 && c <= 0x20CF) || (c >= 0x2100 && c <= 0x2BFF) ||
        (c >= 0x3001 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF0F) || (c >= 0x1F000 && c <= 0x1FAFF)) {
        return Tekensoort::Teken;
    }
    return Tekensoort::Letter;
}

// The sort of every ASCII character, the most common by far, worked out by the compiler: the
// comparison asks it of every character several times.
constexpr auto kAsciiSoort = [] {
    std::array<Tekensoort, 0x80> soorten{};
    for (char32_t c = 0; c < soorten.size(); ++c) soorten[c] = soortVan(c);
    return soorten;
}();

}  // namespace

namespace tekenklasse {

bool isSpatie(char32_t c) { return c < kAsciiSoort.size() ? kAsciiSoort[c] == Tekensoort::Spatie : isSpatieTeken(c); }

// Latin, Greek and Cyrillic capitals.
char32_t klein(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c < 0xC0) return c;
    if (c <= 0xDE) return c == 0xD7 ? c : c + 32;
    if (c >= 0x100 && c <= 0x137) return c | 1;
    if (c >= 0x139 && c <= 0x148) return (c & 1) ? c + 1 : c;
    if (c >= 0x14A && c <= 0x177) return c | 1;
    if (c == 0x178) return 0xFF;
    if (c >= 0x179 && c <= 0x17E) return (c & 1) ? c + 1 : c;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

bool isHoofdletter(char32_t c) { return klein(c) != c; }

// The letter without its accent or trema, in the same case ("ë" -> "e", "É" -> "E").
char32_t basis(char32_t c) {
    // 0xC0 .. 0xFF; 0 where the letter is a letter of its own (Æ, Ø, ß, ...).
    static constexpr std::array<char, 64> kBasis = {
        'A', 'A', 'A', 'A', 'A', 'A', 0,   'C', 'E', 'E', 'E', 'E', 'I', 'I', 'I', 'I',  // C0
        0,   'N', 'O', 'O', 'O', 'O', 'O', 0,   0,   'U', 'U', 'U', 'U', 'Y', 0,   0,    // D0
        'a', 'a', 'a', 'a', 'a', 'a', 0,   'c', 'e', 'e', 'e', 'e', 'i', 'i', 'i', 'i',  // E0
        0,   'n', 'o', 'o', 'o', 'o', 'o', 0,   0,   'u', 'u', 'u', 'u', 'y', 0,   'y',  // F0
    };
    if (c >= 0xC0 && c <= 0xFF && kBasis[c - 0xC0] != 0) return static_cast<char32_t>(kBasis[c - 0xC0]);
    if (c == 0x178) return 'Y';
    return c;
}

bool isWoordteken(char32_t c) {
    const auto s = tekensoort(c);
    return s == Tekensoort::Letter || s == Tekensoort::Cijfer;
}

bool isTeken(char32_t c) { return tekensoort(c) == Tekensoort::Teken; }

}  // namespace tekenklasse

using tekenklasse::isSpatie;

std::u32string naarTekens(std::string_view utf8) {
    // Plain ASCII, most sentences and answers, is one character a byte.
    if (isAscii(utf8)) return std::u32string(utf8.begin(), utf8.end());
    std::u32string tekens;
    tekens.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            tekens.push_back(b);
            ++i;
        } else {
            tekens.push_back(leesTeken(utf8, i));
        }
    }
    return tekens;
}

std::string naarUtf8(std::u32string_view tekens) {
    std::string uit;
    uit.reserve(tekens.size());
    for (const char32_t c : tekens) {
        if (c >= kFouteByte) {
            uit += static_cast<char>(c - kFouteByte);
        } else {
            schrijfUtf8(uit, c);
        }
    }
    return uit;
}

Tekensoort tekensoort(char32_t c) { return c < kAsciiSoort.size() ? kAsciiSoort[c] : soortVan(c); }

Leesteken leestekenVan(char32_t c) {
    switch (c) {
    case '.':
    case 0x2026:  // …
        return Leesteken::Punt;
    case ',':
        return Leesteken::Komma;
    case '?':
        return Leesteken::Vraagteken;
    case '!':
        return Leesteken::Uitroepteken;
    case ':':
        return Leesteken::DubbelePunt;
    case ';':
        return Leesteken::Puntkomma;
    case '"':
    case 0xAB:  // «
    case 0xBB:  // »
    case 0x201C:
    case 0x201D:
    case 0x201E:
    case 0x201F:
        return Leesteken::Aanhalingsteken;
    case '\'':
    case '`':
    case 0xB4:  // ´
    case 0x2018:
    case 0x2019:
    case 0x201A:
    case 0x201B:
        return Leesteken::Apostrof;
    case '-':
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
    case 0x2212:
        return Leesteken::Streepje;
    case '(':
    case ')':
    case '[':
    case ']':
    case '{':
    case '}':
        return Leesteken::Haakje;
    default:
        return tekensoort(c) == Tekensoort::Teken ? Leesteken::Ander : Leesteken::Geen;
    }
}

}  // namespace tuinzin
