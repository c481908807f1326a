#include "core/Zinnen.h"

#include "core/Bestand.h"
#include "core/EigenZinnen.h"
#include "core/Tekst.h"

#include <algorithm>
#include <array>

namespace tuinzin {

int aantalRegelsVoorNiveau(int niveau) {
    static constexpr std::array<int, 5> kAantal = {127, 322, 314, 217, 94};
    return kAantal.at(static_cast<std::size_t>(std::clamp(niveau, 1, 5) - 1));
}

Zinnen::Zinnen(Toeval& toeval, std::function<std::filesystem::path()> werkmap)
    : toeval_(toeval),
      werkmap_(std::move(werkmap)) {}

void Zinnen::KiesRegel(std::int16_t aantalRegels, int lengteOptie) {
    ZetRegel(trekGetal(toeval_, std::max<int>(aantalRegels, 1)), lengteOptie);
}

void Zinnen::ZetRegel(std::int32_t regel, int lengteOptie) {
    regel_ = regel;
    zinBestand_ = bestandVoorLengte(lengteOptie);
}

std::filesystem::path Zinnen::bestandVoorLengte(int lengteOptie) const {
    const int optie = std::clamp(lengteOptie, 1, 5);
    if (!eigenMap_.empty()) {
        std::filesystem::path eigen = eigenZinbestand(eigenMap_, optie);
        std::error_code fout;
        if (std::filesystem::exists(eigen, fout)) return eigen;
    }
    return werkmap_() / "Data" / ("zinnen" + std::to_string(optie) + ".txt");
}

int Zinnen::aantalRegels(int lengteOptie) const {
    if (!eigenMap_.empty()) {
        const int eigen = aantalEigenZinnen(eigenMap_, lengteOptie);
        if (eigen > 0) return eigen;
    }
    return aantalRegelsVoorNiveau(lengteOptie);
}

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Whether a line holds only what a child can see and type: no NUL, none of the five bytes that
// Windows-1252 leaves undefined, and in a UTF-8 file well-formed UTF-8 without C0 NUL or C1 controls.
bool leesbaar(std::string_view regel, bool utf8) {
    if (regel.find('\0') != std::string_view::npos) return false;
    if (!utf8) return regel.find_first_of("\x81\x8D\x8F\x90\x9D") == std::string_view::npos;
    if (!isGeldigeUtf8(regel)) return false;
    // U+0080..U+009F are C2 80..C2 9F; in well-formed UTF-8 a C2 byte always starts a character.
    for (std::size_t i = regel.find('\xC2'); i != std::string_view::npos; i = regel.find('\xC2', i + 1)) {
        if (i + 1 < regel.size() && static_cast<unsigned char>(regel[i + 1]) <= 0x9F) return false;
    }
    return true;
}

}  // namespace

ZinUitkomst Zinnen::LeesZin() const {
    const auto bestand = leesBestandUitkomst(zinBestand_, kMaxZinBestand);
    switch (bestand.soort) {
    case Leesuitkomst::Soort::Gelezen:
        break;
    case Leesuitkomst::Soort::Ontbreekt:
        return {ZinUitkomst::Soort::BestandOntbreekt, {}, {}};
    case Leesuitkomst::Soort::TeGroot:
        return {ZinUitkomst::Soort::BestandTeGroot, {}, {}};
    case Leesuitkomst::Soort::Onleesbaar:
        return {ZinUitkomst::Soort::BestandOnleesbaar, {}, {}};
    }
    return zinOpRegel(bestand.inhoud, regel_);
}

namespace {

// A file saved as UTF-8 is read as UTF-8: one that begins with the byte-order mark, or one that is
// well-formed UTF-8 and holds more than ASCII (Dutch text in Windows-1252 practically never is). The
// mark is taken off `inhoud`.
bool leesAlsUtf8(std::string_view& inhoud) {
    if (inhoud.starts_with(kBom)) {
        inhoud.remove_prefix(kBom.size());
        return true;
    }
    return std::any_of(inhoud.begin(), inhoud.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }) &&
           isGeldigeUtf8(inhoud);
}

ZinUitkomst leesRegel(std::string_view regel, bool utf8) {
    if (!leesbaar(regel, utf8)) return {ZinUitkomst::Soort::OnleesbareRegel, {}, {}};
    // An empty line, or one with only a note after "|", holds no sentence to memorise.
    const auto streep = regel.find('|');
    const auto zin = regel.substr(0, streep);
    const auto notitie = streep == std::string_view::npos ? std::string_view{} : regel.substr(streep + 1);
    if (zin.empty()) {
        return {ZinUitkomst::Soort::LegeRegel, {}, utf8 ? std::string(notitie) : cp1252NaarUtf8(notitie)};
    }
    ZinUitkomst uitkomst{ZinUitkomst::Soort::Gelezen, utf8 ? std::string(zin) : cp1252NaarUtf8(zin),
                         utf8 ? std::string(notitie) : cp1252NaarUtf8(notitie)};
    // A longer sentence pushes "Klaar !" out of the window.
    if (aantalTekens(uitkomst.zin) > static_cast<std::size_t>(kMaxZinLengte)) {
        return {ZinUitkomst::Soort::TeLangeRegel, {}, {}};
    }
    return uitkomst;
}

}  // namespace

ZinUitkomst Zinnen::zinOpRegel(std::string_view inhoud, std::int32_t regelNr) {
    if (regelNr < 1) return {ZinUitkomst::Soort::TeWeinigRegels, {}, {}};
    const bool utf8 = leesAlsUtf8(inhoud);
    const auto regels = tekstregels(inhoud, static_cast<std::size_t>(regelNr));
    if (regels.size() < static_cast<std::size_t>(regelNr)) return {ZinUitkomst::Soort::TeWeinigRegels, {}, {}};
    return leesRegel(regels.back(), utf8);
}

std::vector<ZinUitkomst> Zinnen::alleRegels(std::string_view inhoud) {
    const bool utf8 = leesAlsUtf8(inhoud);
    std::vector<ZinUitkomst> uit;
    while (!inhoud.empty()) uit.push_back(leesRegel(volgendeRegel(inhoud), utf8));
    return uit;
}

}  // namespace tuinzin
