#include "core/Spelernaam.h"

#include "core/Tekst.h"
#include "core/Teksten.h"

#include <array>

namespace tuinzin {

namespace {

// Each byte as a name keeps it: a double quote becomes an apostrophe, a control character a space,
// every other byte stays (above ASCII the characters are looked at afterwards).
constexpr std::array<char, 256> kVeiligeByte = [] {
    std::array<char, 256> tabel{};
    for (std::size_t b = 0; b < tabel.size(); ++b) {
        tabel[b] = b == '"' ? '\'' : (b < 0x20 || b == 0x7F) ? ' ' : static_cast<char>(b);
    }
    return tabel;
}();

}  // namespace

std::string veiligeNaam(std::string_view naam) {
    // Printable ASCII without a quote, by far the most common name, is safe as it is. Tested for all
    // bytes together, so that the loop vectorises: a name is looked at each time it is read or entered.
    bool anders = false;
    for (const char c : naam) {
        const auto b = static_cast<unsigned char>(c);
        anders |= (b < 0x20) | (b >= 0x7F) | (b == '"');
    }
    if (!anders) return std::string(naam);
    std::string schoon(naam);
    for (char& c : schoon) c = kVeiligeByte[static_cast<unsigned char>(c)];
    return binnenCp1252(schoon);
}

std::string spelerNaam(std::string_view naam) {
    std::string veilig = veiligeNaam(naam);
    // Cut after kMaxNaam characters, never inside one; a name of no more bytes has no more characters.
    if (veilig.size() > kMaxNaam) {
        std::size_t tekens = 0;
        for (std::size_t i = 0; i < veilig.size(); ++i) {
            if ((static_cast<unsigned char>(veilig[i]) & 0xC0) == 0x80) continue;
            if (tekens++ == kMaxNaam) {
                veilig.resize(i);
                break;
            }
        }
    }
    // Also a name of which nothing is left (a Cyrillic soft sign has no Latin letter).
    if (veilig.find_first_not_of(' ') == std::string::npos) veilig = teksten::kStandaardNaam;
    return veilig;
}

}  // namespace tuinzin
