// Any sentence against any answer (the bytes before and after the first newline), each at most as
// long as a sentence line may be (kMaxZinLengte characters), so that the inputs explore the
// comparison rather than grow to its cell cap (the unit tests cover longer answers): the comparison
// stays within its limits, the differences lie in order inside both texts, applied to the answer
// they give back the sentence (in the accepted form the answer follows) byte for byte, and the lines
// for the child are proper UTF-8.
#include "core/Alternatieven.h"
#include "core/GemisteRegels.h"
#include "core/Uitleg.h"
#include "core/Vergelijking.h"
#include "core/Zinnen.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void eis(bool waar) {
    if (!waar) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view invoer(reinterpret_cast<const char*>(data), size);
    const auto scheiding = invoer.find('\n');
    const std::string_view zin = invoer.substr(0, scheiding);
    const std::string_view antwoord =
        scheiding == std::string_view::npos ? std::string_view() : invoer.substr(scheiding + 1);

    const std::size_t zinTekens = tuinzin::naarTekens(zin).size();
    const std::size_t antwoordTekens = tuinzin::naarTekens(antwoord).size();
    constexpr auto kMax = static_cast<std::size_t>(tuinzin::kMaxZinLengte);
    if (zinTekens > kMax || antwoordTekens > kMax) return -1;  // not kept in the corpus

    const tuinzin::Vergelijking v = tuinzin::vergelijk(zin, antwoord);
    eis(tuinzin::pasToe(antwoord, v.verschillen) == v.zin);
    eis(v.zin == zin || tuinzin::juistAntwoord(zin, v.zin));
    eis(v.gelijk() == tuinzin::juistAntwoord(zin, antwoord));
    const std::size_t vormTekens = tuinzin::naarTekens(v.zin).size();  // the places lie in the accepted form
    std::size_t zinEind = 0, antwoordEind = 0;
    for (const tuinzin::Verschil& d : v.verschillen) {
        eis(d.zinPlek >= zinEind && d.antwoordPlek >= antwoordEind);
        eis(d.zinPlek + d.zinLengte <= vormTekens && d.antwoordPlek + d.antwoordLengte <= antwoordTekens);
        eis(d.zinLengte + d.antwoordLengte > 0 || vormTekens == 0);
        zinEind = d.zinPlek + d.zinLengte;
        antwoordEind = d.antwoordPlek + d.antwoordLengte;
    }
    for (const std::string& regel : tuinzin::uitleg(v)) {
        const std::u32string tekens = tuinzin::naarTekens(regel);
        eis(!regel.empty() && regel.back() == '.');
        eis(std::none_of(tekens.begin(), tekens.end(), [](char32_t c) { return c >= tuinzin::kFouteByte; }));
    }
    std::vector<tuinzin::Regel> alle;
    for (const tuinzin::RegelInfo& r : tuinzin::alleRegels()) alle.push_back(r.regel);
    (void)tuinzin::gemisteRegels(v, alle);
    return 0;
}
