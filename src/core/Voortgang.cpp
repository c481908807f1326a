#include "core/Voortgang.h"

#include "core/Spelernaam.h"
#include "core/Tekst.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

namespace tuinzin {
namespace {

constexpr std::string_view kKop = "TUINZIN VOORTGANG 1";
constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kKind = "kind \"";
constexpr std::string_view kRegel = "regel ";
constexpr std::string_view kEinde = "\r\n";
// Counters stop here; no child gets near it, and sums of them cannot overflow.
constexpr std::int64_t kMaxTeller = 1'000'000'000'000;

std::optional<std::int64_t> leesGetal(std::string_view s) {
    if (s.empty()) return std::nullopt;
    std::int64_t getal = 0;
    const auto [eind, fout] = std::from_chars(s.data(), s.data() + s.size(), getal);
    if (fout != std::errc{} || eind != s.data() + s.size()) return std::nullopt;
    return getal;
}

// The next field of a line up to a blank (the rest of the line for the last one).
std::string_view volgendVeld(std::string_view& rest) {
    const auto p = rest.find(' ');
    const std::string_view veld = rest.substr(0, p);
    rest = p == std::string_view::npos ? std::string_view{} : rest.substr(p + 1);
    return veld;
}

// A `regel` line without its keyword: tag, practised, right, last time, recent results.
std::optional<std::pair<Regel, RegelVoortgang>> leesRegelRij(std::string_view rest) {
    const auto regel = regelVoorTag(volgendVeld(rest));
    const auto geoefend = leesGetal(volgendVeld(rest));
    const auto goed = leesGetal(volgendVeld(rest));
    const auto laatst = leesGetal(volgendVeld(rest));
    const std::string_view recent = rest;
    if (!regel || !geoefend || !goed || !laatst) return std::nullopt;
    if (*geoefend < 1 || *geoefend > kMaxTeller || *goed < 0 || *goed > *geoefend) return std::nullopt;
    if (!std::all_of(recent.begin(), recent.end(), [](char c) { return c == '0' || c == '1'; })) return std::nullopt;
    if (static_cast<std::int64_t>(recent.size()) != std::min<std::int64_t>(*geoefend, Voortgang::kRecent)) {
        return std::nullopt;
    }
    return std::pair{*regel, RegelVoortgang{*geoefend, *goed, *laatst, Uitslagen(recent)}};
}

void voegGetalToe(std::string& uit, std::int64_t getal) {
    char buffer[24];
    const auto [eind, fout] = std::to_chars(buffer, buffer + sizeof buffer, getal);
    uit.append(buffer, eind);
}

}  // namespace

Uitslagen::Uitslagen(std::string_view tekens) {
    if (tekens.size() > kMax) tekens.remove_prefix(tekens.size() - kMax);
    for (const char c : tekens) tekens_[aantal_++] = c == '1' ? '1' : '0';
}

void Uitslagen::voegToe(bool goed) {
    if (aantal_ == kMax) {
        std::copy(tekens_.begin() + 1, tekens_.end(), tekens_.begin());
        --aantal_;
    }
    tekens_[aantal_++] = goed ? '1' : '0';
}

int Uitslagen::goed() const {
    const auto t = tekst();
    return static_cast<int>(std::count(t.begin(), t.end(), '1'));
}

double RegelVoortgang::zekerheid() const {
    if (recent.empty()) return 0.0;
    return static_cast<double>(recentGoed()) / static_cast<double>(recentAantal());
}

std::int64_t KindVoortgang::laatst() const {
    std::int64_t laatst = 0;
    bool eerste = true;
    for (const auto& [regel, voortgang] : regels) {
        if (eerste || voortgang.laatst > laatst) laatst = voortgang.laatst;
        eerste = false;
    }
    return laatst;
}

namespace {

template <typename Lijst>
auto plekVan(Lijst& regels, Regel r) {
    return std::lower_bound(regels.begin(), regels.end(), r, [](const auto& paar, Regel x) { return paar.first < x; });
}

}  // namespace

const RegelVoortgang* KindVoortgang::regel(Regel r) const {
    const auto it = plekVan(regels, r);
    return it != regels.end() && it->first == r ? &it->second : nullptr;
}

RegelVoortgang& KindVoortgang::regelVoor(Regel r) {
    auto it = plekVan(regels, r);
    if (it == regels.end() || it->first != r) it = regels.insert(it, {r, RegelVoortgang{}});
    return it->second;
}

Zekerheidsniveau zekerheidsniveau(const RegelVoortgang* voortgang) {
    if (!voortgang) return Zekerheidsniveau::NietGeoefend;
    return zekerheidsniveau(voortgang->recentGoed(), voortgang->recentAantal());
}

std::vector<Regel> regelsVanZin(std::string_view notitie) {
    std::vector<Regel> regels{Regel::HoofdletterBegin};
    for (const Regel r : leesRegels(notitie)) {
        if (r != Regel::HoofdletterBegin) regels.push_back(r);
    }
    return regels;
}

Voortgang::Voortgang(std::filesystem::path bestand) : plek_(std::move(bestand), kMaxBestand) {}

VoortgangGelezen Voortgang::lees() { return neemOver(plek_.lees()); }

VoortgangGelezen Voortgang::leesInhoud(std::optional<std::string> inhoud) {
    return neemOver(inhoud ? Leesuitkomst{Leesuitkomst::Soort::Gelezen, std::move(*inhoud)} : Leesuitkomst{});
}

VoortgangGelezen Voortgang::neemOver(Leesuitkomst gelezen) {
    kinderen_.clear();
    gelezen_ = std::move(gelezen);
    oudApart_ = false;
    switch (gelezen_.soort) {
    case Leesuitkomst::Soort::Ontbreekt:
        return {VoortgangGelezen::Soort::Ontbreekt};
    case Leesuitkomst::Soort::Onleesbaar:
        return {VoortgangGelezen::Soort::Onleesbaar};
    case Leesuitkomst::Soort::Gelezen:
    case Leesuitkomst::Soort::TeGroot:
        break;
    }
    const bool teGroot = gelezen_.soort == Leesuitkomst::Soort::TeGroot;
    // Of a file too large, the children in the part that was read are taken over.
    std::string_view tekst = teGroot ? heleRegels(gelezen_.inhoud) : std::string_view(gelezen_.inhoud);
    if (tekst.starts_with(kBom)) tekst.remove_prefix(kBom.size());
    if (tekst.empty() || volgendeRegel(tekst) != kKop) {
        // Another layout, or a later version of this one: nothing in it can be trusted.
        oudApart_ = true;
        return {teGroot ? VoortgangGelezen::Soort::TeGroot : VoortgangGelezen::Soort::Beschadigd};
    }
    bool fout = false;
    std::unordered_set<std::string> namen;
    KindVoortgang* kind = nullptr;  // the child the rule lines belong to; none after a line that failed
    while (!tekst.empty()) {
        const std::string_view regel = volgendeRegel(tekst);
        if (regel.empty()) continue;
        if (regel.starts_with(kKind) && regel.size() > kKind.size() && regel.back() == '"') {
            const std::string_view bytes = regel.substr(kKind.size(), regel.size() - kKind.size() - 1);
            // Plain ASCII, the usual name, is the same in both encodings and needs no copy in UTF-8.
            std::string naam = isAscii(bytes) ? spelerNaam(bytes) : spelerNaam(cp1252NaarUtf8(bytes));
            kind = nullptr;
            if (!namen.insert(naam).second) {
                fout = true;  // a second block for the same child
                continue;
            }
            kinderen_.push_back(KindVoortgang{std::move(naam), {}});
            kind = &kinderen_.back();
        } else if (regel.starts_with(kRegel) && kind) {
            const auto rij = leesRegelRij(regel.substr(kRegel.size()));
            if (!rij || kind->regel(rij->first)) {
                fout = true;
                continue;
            }
            if (kind->regels.empty() || kind->regels.back().first < rij->first) {
                kind->regels.push_back(*rij);  // the order it is written in
            } else {
                kind->regelVoor(rij->first) = rij->second;
            }
        } else {
            fout = true;
            kind = nullptr;  // whatever follows a line that failed belongs to no child
        }
    }
    std::erase_if(kinderen_, [](const KindVoortgang& k) { return k.regels.empty(); });
    // Children past the limit leave, but not without a copy of the file that still holds them.
    const bool teVeel = kinderen_.size() > static_cast<std::size_t>(kMaxKinderen);
    houdGrens({});
    oudApart_ = fout || teVeel;
    if (teGroot) return {VoortgangGelezen::Soort::TeGroot};
    if (fout) return {VoortgangGelezen::Soort::Beschadigd};
    return {teVeel ? VoortgangGelezen::Soort::TeVeel : VoortgangGelezen::Soort::Gelezen};
}

void Voortgang::houdGrens(std::string_view behoud) {
    if (kinderen_.size() <= static_cast<std::size_t>(kMaxKinderen)) return;
    // The children who practised longest ago leave; of equals, the first in the file. Sorted once,
    // so that even a file with many thousands of children is cut in a moment.
    std::vector<std::pair<std::int64_t, std::size_t>> volgorde;
    for (std::size_t i = 0; i < kinderen_.size(); ++i) {
        if (kinderen_[i].naam != behoud) volgorde.emplace_back(kinderen_[i].laatst(), i);
    }
    std::sort(volgorde.begin(), volgorde.end());
    std::vector<bool> weg(kinderen_.size(), false);
    const std::size_t teVeel = kinderen_.size() - static_cast<std::size_t>(kMaxKinderen);
    for (std::size_t k = 0; k < teVeel && k < volgorde.size(); ++k) weg[volgorde[k].second] = true;
    std::size_t i = 0;
    std::erase_if(kinderen_, [&](const KindVoortgang&) { return weg[i++]; });
}

void Voortgang::registreer(std::string_view naam, std::span<const Regel> geoefend, std::span<const Regel> gemist,
                           std::int64_t tijd) {
    if (geoefend.empty() && gemist.empty()) return;
    const std::string veilig = spelerNaam(naam);
    auto it =
        std::find_if(kinderen_.begin(), kinderen_.end(), [&](const KindVoortgang& k) { return k.naam == veilig; });
    if (it == kinderen_.end()) {
        kinderen_.push_back(KindVoortgang{veilig, {}});
        it = kinderen_.end() - 1;
    }
    KindVoortgang& kind = *it;
    auto tel = [&](Regel r, bool goed) {
        RegelVoortgang& v = kind.regelVoor(r);
        if (v.geoefend < kMaxTeller) {  // past it the counts stand still, the recent results go on
            ++v.geoefend;
            if (goed) ++v.goed;
        }
        v.laatst = tijd;
        v.recent.voegToe(goed);
    };
    std::vector<Regel> gezien;
    for (const Regel r : gemist) {
        if (std::find(gezien.begin(), gezien.end(), r) != gezien.end()) continue;
        gezien.push_back(r);
        tel(r, false);
    }
    for (const Regel r : geoefend) {
        if (std::find(gezien.begin(), gezien.end(), r) != gezien.end()) continue;
        gezien.push_back(r);
        tel(r, true);
    }
    // The child who just practised stays; the one who practised longest ago leaves.
    houdGrens(veilig);
}

std::string Voortgang::inhoudVan(const std::vector<KindVoortgang>& kinderen) {
    std::string inhoud(kKop);
    inhoud += kEinde;
    std::size_t regels = 0;
    for (const auto& kind : kinderen) regels += 1 + kind.regels.size();
    inhoud.reserve(regels * 64);
    for (const auto& kind : kinderen) {
        if (kind.regels.empty()) continue;
        inhoud += kKind;
        voegCp1252Toe(inhoud, kind.naam);
        inhoud += '"';
        inhoud += kEinde;
        for (const auto& [regel, v] : kind.regels) {
            inhoud += kRegel;
            inhoud += regelInfo(regel).tag;
            for (const auto getal : {v.geoefend, v.goed, v.laatst}) {
                inhoud += ' ';
                voegGetalToe(inhoud, getal);
            }
            inhoud += ' ';
            inhoud += v.recent.tekst();
            inhoud += kEinde;
        }
    }
    return inhoud;
}

VoortgangBewaard Voortgang::schrijf() {
    VoortgangBewaard uitkomst = plek_.schrijf(gelezen_, oudApart_, bestandsInhoud());
    if (uitkomst) {
        gelezen_ = {Leesuitkomst::Soort::Gelezen, {}};
        oudApart_ = false;
    }
    return uitkomst;
}

const KindVoortgang* Voortgang::kind(std::string_view naam) const {
    const std::string veilig = spelerNaam(naam);
    const auto it =
        std::find_if(kinderen_.begin(), kinderen_.end(), [&](const KindVoortgang& k) { return k.naam == veilig; });
    return it == kinderen_.end() ? nullptr : &*it;
}

VoortgangNaOefening bewaarOefening(const std::filesystem::path& bestand, std::string_view naam,
                                   std::span<const Regel> geoefend, std::span<const Regel> gemist, std::int64_t tijd) {
    Voortgang voortgang(bestand);
    VoortgangNaOefening uitkomst;
    // Under the lock, like the top 10: two copies of the program lose no exercise.
    uitkomst.bewaard = voortgang.plek_.bewaar([&](const Leesuitkomst& gelezen, bool& oudApart) {
        uitkomst.gelezen = voortgang.neemOver(gelezen);
        voortgang.registreer(naam, geoefend, gemist, tijd);
        oudApart = voortgang.oudApart_;
        return voortgang.bestandsInhoud();
    });
    return uitkomst;
}

}  // namespace tuinzin
