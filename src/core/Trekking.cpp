#include "core/Trekking.h"

#include "core/Tekst.h"

#include <algorithm>

namespace tuinzin {

std::vector<std::vector<Regel>> regelsPerZin(std::string_view inhoud) {
    std::vector<std::vector<Regel>> regels;
    for (const std::string_view regel : tekstregels(inhoud)) {
        const auto streep = regel.find('|');
        if (streep == 0 || regel.empty()) {
            regels.emplace_back();  // no sentence on this line
            continue;
        }
        // Tags are plain ASCII, so the note needs no conversion from Windows-1252.
        regels.push_back(
            regelsVanZin(streep == std::string_view::npos ? std::string_view{} : regel.substr(streep + 1)));
    }
    return regels;
}

Trekking::Trekking(Toeval& toeval) : toeval_(toeval) {}

void Trekking::nieuweReeks(int aantalRegels) { nieuweReeks(aantalRegels, {}, nullptr); }

void Trekking::nieuweReeks(int aantalRegels, std::span<const std::vector<Regel>> regels, const KindVoortgang* kind) {
    aantal_ = std::max(aantalRegels, 1);
    getrokken_.assign(static_cast<std::size_t>(aantal_), false);
    aantalGetrokken_ = 0;
    gewichten_.clear();
    versterking_.assign(alleRegels().size(), 1.0);
    if (!kind || kind->regels.empty()) return;

    // How many of the lines practise each rule.
    std::vector<int> inRegels(alleRegels().size(), 0);
    const std::size_t bekend = std::min(regels.size(), static_cast<std::size_t>(aantal_));
    for (std::size_t i = 0; i < bekend; ++i) {
        for (const Regel r : regels[i]) ++inRegels[static_cast<std::size_t>(r)];
    }
    const double n = aantal_;
    for (const auto& [regel, voortgang] : kind->regels) {
        const auto i = static_cast<std::size_t>(regel);
        if (i >= versterking_.size() || inRegels[i] == 0) continue;
        const double fout = 1.0 - voortgang.zekerheid();
        // The boost at which this rule's lines would take kMaxAandeel of the draw, had no other rule one.
        const double k = inRegels[i];
        const double grens = kMaxAandeel * (n - k) / ((1.0 - kMaxAandeel) * k);
        versterking_[i] = std::max(1.0, std::min(1.0 + kVersterking * fout, grens));
    }
    gewichten_.assign(static_cast<std::size_t>(aantal_), 1.0);
    for (std::size_t i = 0; i < bekend; ++i) {
        for (const Regel r : regels[i]) {
            gewichten_[i] = std::max(gewichten_[i], versterking_[static_cast<std::size_t>(r)]);
        }
    }
}

double Trekking::versterking(Regel r) const {
    const auto i = static_cast<std::size_t>(r);
    return i < versterking_.size() ? versterking_[i] : 1.0;
}

int Trekking::trek() {
    if (aantalGetrokken_ == aantal_) {
        // Every line came once: the series goes on over the whole file again.
        getrokken_.assign(getrokken_.size(), false);
        aantalGetrokken_ = 0;
    }
    const int regel = gewichten_.empty() ? trekGewoon() : trekGewogen();
    getrokken_[static_cast<std::size_t>(regel - 1)] = true;
    ++aantalGetrokken_;
    return regel;
}

int Trekking::trekGewoon() {
    int regel = trekGetal(toeval_, aantal_);
    for (int poging = 1; getrokken_[static_cast<std::size_t>(regel - 1)]; ++poging) {
        if (poging == kMaxPogingen) {
            // A random source that keeps falling on drawn lines: the next free line after it.
            while (getrokken_[static_cast<std::size_t>(regel - 1)]) regel = regel % aantal_ + 1;
            break;
        }
        regel = trekGetal(toeval_, aantal_);
    }
    return regel;
}

int Trekking::trekGewogen() {
    double totaal = 0;
    for (std::size_t i = 0; i < gewichten_.size(); ++i) {
        if (!getrokken_[i]) totaal += gewichten_[i];
    }
    double r = toeval_.volgende() * totaal;
    int laatsteVrije = 0;
    for (std::size_t i = 0; i < gewichten_.size(); ++i) {
        if (getrokken_[i]) continue;
        laatsteVrije = static_cast<int>(i) + 1;
        if (r < gewichten_[i]) return laatsteVrije;
        r -= gewichten_[i];
    }
    return laatsteVrije;  // rounding carried r past the end
}

}  // namespace tuinzin
