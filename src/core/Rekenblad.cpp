#include "core/Rekenblad.h"

namespace tuinzin {
namespace {

constexpr std::string_view kHardeSpatie = "\xC2\xA0";  // U+00A0 in UTF-8

// The length of the blank-like character at the start of `s`, or 0.
std::size_t blancoAanBegin(std::string_view s) {
    if (s.starts_with(' ') || s.starts_with('\t')) return 1;
    if (s.starts_with(kHardeSpatie)) return kHardeSpatie.size();
    return 0;
}

}  // namespace

std::string rekenbladVeld(std::string_view tekst) {
    std::string_view rest = tekst;
    while (const std::size_t n = blancoAanBegin(rest)) rest.remove_prefix(n);
    const bool formule = !rest.empty() && std::string_view("=+-@").find(rest.front()) != std::string_view::npos;

    std::string veld = formule ? "'" : "";
    veld += tekst;
    const bool quoten = formule || veld.find_first_of(";\"\r\n \t") != std::string::npos ||
                        veld.find(kHardeSpatie) != std::string::npos;
    if (!quoten) return veld;
    std::string gequote = "\"";
    for (const char c : veld) {
        if (c == '"') gequote += '"';
        gequote += c;
    }
    gequote += '"';
    return gequote;
}

}  // namespace tuinzin
