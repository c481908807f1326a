#include "core/Zinnen.h"

#include "core/Bestand.h"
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
    return werkmap_() / "Data" / ("zinnen" + std::to_string(optie) + ".txt");
}

namespace {

// A sentence file holds about a thousand short lines; anything far larger is not one.
constexpr std::uintmax_t kMaxZinBestand = 4 * 1024 * 1024;

}  // namespace

ZinUitkomst Zinnen::LeesZin() const {
    const auto bestand = leesBestandUitkomst(zinBestand_, kMaxZinBestand);
    if (!bestand.gelezen()) return {ZinUitkomst::Soort::BestandOntbreekt, {}, {}};
    return zinOpRegel(bestand.inhoud, regel_);
}

ZinUitkomst Zinnen::zinOpRegel(std::string_view inhoud, std::int32_t regelNr) {
    if (regelNr < 1) return {ZinUitkomst::Soort::TeWeinigRegels, {}, {}};
    const auto regels = tekstregels(inhoud, static_cast<std::size_t>(regelNr));
    if (regels.size() < static_cast<std::size_t>(regelNr)) return {ZinUitkomst::Soort::TeWeinigRegels, {}, {}};
    const std::string_view regel = regels.back();
    // An empty line, or one with only a note after "|", holds no sentence to memorise.
    const auto streep = regel.find('|');
    const auto zin = regel.substr(0, streep);
    if (zin.empty()) return {ZinUitkomst::Soort::LegeRegel, {}, {}};
    const auto notitie = streep == std::string_view::npos ? std::string_view{} : regel.substr(streep + 1);
    return {ZinUitkomst::Soort::Gelezen, cp1252NaarUtf8(zin), cp1252NaarUtf8(notitie)};
}

}  // namespace tuinzin
