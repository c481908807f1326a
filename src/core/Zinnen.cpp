#include "core/Zinnen.h"

#include "core/Tekst.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace tuinzin {

int aantalRegelsVoorNiveau(int niveau) {
    static constexpr std::array<int, 5> kAantal = {127, 322, 314, 217, 94};
    return kAantal.at(static_cast<std::size_t>(std::clamp(niveau, 1, 5) - 1));
}

Zinnen::Zinnen(Toeval& toeval, std::function<std::filesystem::path()> werkmap)
    : toeval_(toeval),
      werkmap_(std::move(werkmap)) {}

void Zinnen::KiesRegel(std::int16_t aantalRegels, int lengteOptie) {
    regel_ = trekGetal(toeval_, std::max<int>(aantalRegels, 1));
    const int optie = std::clamp(lengteOptie, 1, 5);
    zinBestand_ = werkmap_() / "Data" / ("zinnen" + std::to_string(optie) + ".txt");
}

namespace {

// No sentence is this long; the rest of an overlong line is skipped rather than held in memory.
constexpr std::size_t kMaxRegel = 64 * 1024;

// Reads one line without its line end; false at the end of the file.
bool leesRegel(std::istream& in, std::string& regel) {
    regel.clear();
    std::streambuf* buf = in.rdbuf();
    for (;;) {
        const int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof()) return !regel.empty();
        if (c == '\n') return true;
        if (c == '\r') {
            if (buf->sgetc() == '\n') buf->sbumpc();
            return true;
        }
        if (regel.size() < kMaxRegel) regel += static_cast<char>(c);
    }
}

}  // namespace

ZinUitkomst Zinnen::LeesZin() const {
    std::error_code fout;
    if (!std::filesystem::is_regular_file(zinBestand_, fout)) return {ZinUitkomst::Soort::BestandOntbreekt, {}, {}};
    std::ifstream in(zinBestand_, std::ios::binary);
    if (!in) return {ZinUitkomst::Soort::BestandOntbreekt, {}, {}};
    return zinOpRegel(in, regel_);
}

ZinUitkomst Zinnen::zinOpRegel(std::istream& in, std::int32_t regelNr) {
    std::string regel;
    for (std::int32_t n = 1; n <= regelNr; ++n) {
        if (!leesRegel(in, regel)) return {ZinUitkomst::Soort::TeWeinigRegels, {}, {}};
    }
    // An empty line, or one with only a note after "|", holds no sentence to memorise.
    const auto streep = regel.find('|');
    const auto zin = std::string_view(regel).substr(0, streep);
    if (zin.empty()) return {ZinUitkomst::Soort::LegeRegel, {}, {}};
    const auto notitie = streep == std::string::npos ? std::string_view{} : std::string_view(regel).substr(streep + 1);
    return {ZinUitkomst::Soort::Gelezen, cp1252NaarUtf8(zin), cp1252NaarUtf8(notitie)};
}

}  // namespace tuinzin
