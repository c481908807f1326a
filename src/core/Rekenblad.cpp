#include "core/Rekenblad.h"

#include "core/Overzicht.h"
#include "core/Regels.h"
#include "core/Teksten.h"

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

std::string overzichtCsv(std::span<const KindVoortgang* const> kinderen) {
    std::string csv = "\xEF\xBB\xBF";
    csv += teksten::kOverzichtNaam;
    csv += ';';
    csv += teksten::kOverzichtZinnen;
    csv += ';';
    csv += teksten::kOverzichtLaatst;
    for (const RegelInfo& info : alleRegels()) {
        csv += ';';
        csv += info.tag;
        csv += teksten::kRekenbladProcent;
        csv += ';';
        csv += info.tag;
        csv += teksten::kRekenbladKeer;
    }
    csv += "\r\n";
    for (const KindVoortgang* kind : kinderen) {
        csv += rekenbladVeld(kind->naam);
        csv += ';';
        csv += std::to_string(aantalZinnen(*kind));
        csv += ';';
        csv += tijdTekst(kind->laatst());
        for (const RegelInfo& info : alleRegels()) {
            const RegelVoortgang* v = kind->regel(info.regel);
            csv += ';';
            if (v) csv += std::to_string(procentGoed(*v));
            csv += ';';
            if (v) csv += std::to_string(v->geoefend);
        }
        csv += "\r\n";
    }
    return csv;
}

}  // namespace tuinzin
