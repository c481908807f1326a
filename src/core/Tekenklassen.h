#pragma once
// What kind of character a character is: a letter, a digit, a blank or a sign, which punctuation
// mark, its small letter and its letter without accent. Shared by the comparison, the alignment,
// the explanation and the display. Texts are UTF-8; a broken byte survives as a character of its own.

#include <string>
#include <string_view>

namespace tuinzin {

// The marks the program teaches, and one for any other sign.
enum class Leesteken {
    Geen,
    Punt,
    Komma,
    Vraagteken,
    Uitroepteken,
    DubbelePunt,
    Puntkomma,
    Aanhalingsteken,
    Apostrof,
    Streepje,  // koppelteken, weglatingsstreepje, gedachtestreepje
    Haakje,
    Ander,
};

enum class Tekensoort { Letter, Cijfer, Spatie, Teken };

// The characters of a UTF-8 text; a broken byte b becomes kFouteByte + b, so it survives the way
// back through naarUtf8.
inline constexpr char32_t kFouteByte = 0x110000;
std::u32string naarTekens(std::string_view utf8);
std::string naarUtf8(std::u32string_view tekens);

Tekensoort tekensoort(char32_t c);
Leesteken leestekenVan(char32_t c);  // Geen for letters, digits and blanks

// Smaller helpers, used inside the core.
namespace tekenklasse {

bool isSpatie(char32_t c);
bool isWoordteken(char32_t c);  // a letter or a digit
bool isTeken(char32_t c);       // neither a letter, nor a digit, nor a blank
char32_t klein(char32_t c);     // the small letter of a capital; other characters stay as they are
bool isHoofdletter(char32_t c);
char32_t basis(char32_t c);  // the letter without its accent or trema, in the same case

}  // namespace tekenklasse

}  // namespace tuinzin
