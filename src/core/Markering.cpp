#include "core/Markering.h"

namespace tuinzin {

std::vector<Markering> markeringenVoor(const Vergelijking& vergelijking) {
    std::vector<Markering> uit;
    if (vergelijking.andereZin()) return uit;
    for (const Verschil& v : vergelijking.verschillen) {
        if (v.soort == VerschilSoort::DodeToets) {
            // The mark is missing; its letter and the one letter typed for both differ.
            uit.push_back({MarkeerTekst::Antwoord, v.antwoordPlek, v.antwoordLengte, MarkeerSoort::Anders});
            uit.push_back({MarkeerTekst::Zin, v.zinPlek, 1, MarkeerSoort::Ontbreekt});
            uit.push_back({MarkeerTekst::Zin, v.zinPlek + 1, v.zinLengte - 1, MarkeerSoort::Anders});
        } else if (v.soort == VerschilSoort::LeestekenOntbreekt && v.antwoordLengte > 0) {
            // A blank typed where the mark belongs.
            uit.push_back({MarkeerTekst::Antwoord, v.antwoordPlek, v.antwoordLengte, MarkeerSoort::Anders});
            uit.push_back({MarkeerTekst::Zin, v.zinPlek, v.zinLengte, MarkeerSoort::Ontbreekt});
        } else if (v.zinLengte > 0 && v.antwoordLengte > 0) {
            uit.push_back({MarkeerTekst::Antwoord, v.antwoordPlek, v.antwoordLengte, MarkeerSoort::Anders});
            uit.push_back({MarkeerTekst::Zin, v.zinPlek, v.zinLengte, MarkeerSoort::Anders});
        } else if (v.zinLengte > 0) {
            uit.push_back({MarkeerTekst::Antwoord, v.antwoordPlek, 0, MarkeerSoort::Plek});
            uit.push_back({MarkeerTekst::Zin, v.zinPlek, v.zinLengte, MarkeerSoort::Ontbreekt});
        } else {
            uit.push_back({MarkeerTekst::Antwoord, v.antwoordPlek, v.antwoordLengte, MarkeerSoort::TeVeel});
        }
    }
    return uit;
}

}  // namespace tuinzin
