#include "core/Spelernaam.h"

#include "core/Tekst.h"
#include "core/Teksten.h"

#include <algorithm>

namespace tuinzin {

std::string veiligeNaam(std::string_view naam) {
    // Printable ASCII without a quote, by far the most common name, is safe as it is.
    if (std::all_of(naam.begin(), naam.end(), [](char c) { return c >= 0x20 && c < 0x7F && c != '"'; })) {
        return std::string(naam);
    }
    std::string schoon(naam);
    for (char& c : schoon) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"')
            c = '\'';
        else if (b < 0x20 || b == 0x7F)
            c = ' ';
    }
    return cp1252NaarUtf8(utf8NaarCp1252(schoon));
}

std::string spelerNaam(std::string_view naam) {
    std::string veilig = veiligeNaam(naam);
    // Cut after kMaxNaam characters, never inside one.
    std::size_t tekens = 0;
    for (std::size_t i = 0; i < veilig.size(); ++i) {
        if ((static_cast<unsigned char>(veilig[i]) & 0xC0) == 0x80) continue;
        if (tekens++ == kMaxNaam) {
            veilig.resize(i);
            break;
        }
    }
    // Also a name of which nothing is left (a Cyrillic soft sign has no Latin letter).
    if (veilig.find_first_not_of(' ') == std::string::npos) veilig = teksten::kStandaardNaam;
    return veilig;
}

}  // namespace tuinzin
