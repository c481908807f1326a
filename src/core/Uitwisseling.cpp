#include "core/Uitwisseling.h"

#include "core/Tekst.h"
#include "core/Teksten.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <random>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

namespace tuinzin {
namespace {

// Version 2 has the `was` lines; a file without them is written as version 1, which every reader takes.
constexpr std::string_view kKop1 = "TUINZIN UITWISSELING 1";
constexpr std::string_view kKop2 = "TUINZIN UITWISSELING 2";
constexpr std::string_view kKopZonderVersie = "TUINZIN UITWISSELING ";
constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kEinde = "\r\n";
constexpr std::string_view kVan = "van ";
constexpr std::string_view kBron = "bron ";
constexpr std::string_view kWas = "was ";
constexpr std::string_view kTop10 = "top10";
constexpr std::string_view kVoortgang = "voortgang";
constexpr std::string_view kSlot = "einde";
constexpr std::size_t kMaxId = 40;

bool geldigId(std::string_view id) {
    return !id.empty() && id.size() <= kMaxId && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
    });
}

bool leeg(const ScoreRij& rij) { return rij.naam.empty() && rij.score == 0; }

double som(const Top10& top10) {
    double s = 0;
    for (const ScoreRij& rij : top10) s += rij.score;
    return s;
}

// Whether a device's top 10 `a` is newer than `b`: a higher sum (a device's top 10 only improves), or
// as high with more rows, as `b` with rows left out (snoei) is.
bool beter(const Top10& a, const Top10& b) {
    const auto rijen = [](const Top10& t) {
        return std::count_if(t.begin(), t.end(), [](const ScoreRij& r) { return !leeg(r); });
    };
    return som(a) > som(b) || (som(a) == som(b) && rijen(a) > rijen(b));
}

bool isKopregel(std::string_view regel) {
    return regel.starts_with(kBron) || regel == kTop10 || regel == kVoortgang || regel == kSlot;
}

// The lines of a block up to the next keyword line, joined again as the file they were.
std::string blok(std::string_view& tekst) {
    std::string uit;
    while (!tekst.empty()) {
        std::string_view rest = tekst;
        const std::string_view regel = volgendeRegel(rest);
        if (isKopregel(regel)) break;
        uit += regel;
        uit += kEinde;
        tekst = rest;
    }
    return uit;
}

bool bevat(const std::vector<std::string>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A block after its `bron` line: the ids its device gave up (only in version 2), its top 10 and its
// progress.
std::optional<Bron> leesBron(std::string id, std::string_view& tekst, bool metWas) {
    std::vector<std::string> was;
    for (;;) {
        std::string_view rest = tekst;
        const std::string_view regel = volgendeRegel(rest);
        if (!regel.starts_with(kWas)) break;
        const std::string_view oud = regel.substr(kWas.size());
        if (!metWas || !geldigId(oud) || oud == id || bevat(was, oud) ||
            was.size() >= static_cast<std::size_t>(Uitwisseling::kMaxOudeIds))
            return std::nullopt;
        was.emplace_back(oud);
        tekst = rest;
    }
    if (volgendeRegel(tekst) != kTop10) return std::nullopt;
    Scores scores{std::filesystem::path()};
    scores.leesInhoud(blok(tekst));
    if (!scores.heelGelezen()) return std::nullopt;
    if (volgendeRegel(tekst) != kVoortgang) return std::nullopt;
    Voortgang voortgang{std::filesystem::path()};
    const auto gelezen = voortgang.leesInhoud(blok(tekst)).soort;
    // More children than a device keeps is not damage: the newest are taken, as a device would.
    if (gelezen != VoortgangGelezen::Soort::Gelezen && gelezen != VoortgangGelezen::Soort::TeVeel) return std::nullopt;
    return Bron{std::move(id), scores.rijen(), voortgang.kinderen(), std::move(was)};
}

KindVoortgang* kindIn(std::vector<KindVoortgang>& kinderen, const std::string& naam) {
    const auto it =
        std::find_if(kinderen.begin(), kinderen.end(), [&](const KindVoortgang& k) { return k.naam == naam; });
    return it == kinderen.end() ? nullptr : &*it;
}

// Merges a device's newer record of a child into what is kept of that device.
void voegKindSamen(KindVoortgang& bewaard, const KindVoortgang& nieuw) {
    for (const auto& [regel, v] : nieuw.regels) {
        const RegelVoortgang* oud = bewaard.regel(regel);
        if (!oud || v.geoefend > oud->geoefend) bewaard.regelVoor(regel) = v;
    }
}

// The ids a device gave up, as one file and another named them: those kept first, in their order, and
// then the new ones; past Uitwisseling::kMaxOudeIds the file's own list goes first.
void voegWasSamen(std::vector<std::string>& bewaard, const std::vector<std::string>& nieuw) {
    const auto erbij = [](std::vector<std::string> samen, const std::vector<std::string>& ander) {
        for (const std::string& id : ander) {
            if (!bevat(samen, id)) samen.push_back(id);
        }
        return samen;
    };
    std::vector<std::string> samen = erbij(bewaard, nieuw);
    if (samen.size() > static_cast<std::size_t>(Uitwisseling::kMaxOudeIds)) {
        samen = erbij(nieuw, bewaard);
        samen.resize(static_cast<std::size_t>(Uitwisseling::kMaxOudeIds));
    }
    bewaard = std::move(samen);
}

bool zonderResultaten(const Bron& bron) {
    return bron.kinderen.empty() && std::all_of(bron.top10.begin(), bron.top10.end(), leeg);
}

// Adds one device's record of a rule to the sum of the others.
void telOp(RegelVoortgang& som, const RegelVoortgang& v) {
    if (som.geoefend == 0) {
        som = v;
        return;
    }
    som.geoefend += v.geoefend;
    som.goed += v.goed;
    // The last results together, those practised last at the end: the share counts the latest tries.
    const bool later = v.laatst >= som.laatst;
    std::string samen(later ? som.recent.tekst() : v.recent.tekst());
    samen += later ? v.recent.tekst() : som.recent.tekst();
    som.recent = Uitslagen(samen);
    som.laatst = std::max(som.laatst, v.laatst);
}

// Whether a device's record `nu` of a rule can have been `eerder` before: the counts only grow (they
// stand still only past a million million tries, which practice never reaches), and the tries since
// are the last ones of `nu`'s last results.
bool regelKanEerderZijn(const RegelVoortgang& eerder, const RegelVoortgang& nu) {
    const std::int64_t sinds = nu.geoefend - eerder.geoefend;
    if (sinds < 0 || eerder.goed > nu.goed || eerder.geoefend - eerder.goed > nu.geoefend - nu.goed) return false;
    if (sinds == 0) return eerder == nu;
    const std::string_view oud = eerder.recent.tekst();
    const std::string_view recent = nu.recent.tekst();
    // More tries since than the last results hold: nothing of `eerder` is left in them to compare.
    if (sinds > static_cast<std::int64_t>(recent.size())) return true;
    const auto erbij = static_cast<std::size_t>(sinds);
    const std::string_view nieuw = recent.substr(recent.size() - erbij);
    if (std::count(nieuw.begin(), nieuw.end(), '1') != nu.goed - eerder.goed) return false;
    // The tries both still show.
    const std::size_t samen = std::min(oud.size(), recent.size() - erbij);
    return oud.substr(oud.size() - samen) == recent.substr(recent.size() - erbij - samen, samen);
}

// A device's own children, to tell whether a record can be one the device held before.
class EigenKinderen {
public:
    explicit EigenKinderen(const std::vector<KindVoortgang>& nu) {
        for (const KindVoortgang& kind : nu) perNaam_.emplace(kind.naam, &kind);
        // A full device drops the children who practised longest ago (Voortgang::kMaxKinderen).
        if (nu.size() >= static_cast<std::size_t>(Voortgang::kMaxKinderen)) {
            oudsteBewaard_ = std::min_element(nu.begin(), nu.end(), [](const KindVoortgang& a, const KindVoortgang& b) {
                                 return a.laatst() < b.laatst();
                             })->laatst();
        }
    }

    // Whether the device can have dropped the child: it is full, and the child practised no later than
    // every child it kept (and a dropped child may have come back with a fresh record).
    bool misschienWeggevallen(const KindVoortgang& kind) const {
        return oudsteBewaard_ && kind.laatst() <= *oudsteBewaard_;
    }

    bool kanEerderZijn(const KindVoortgang& kind) const {
        if (misschienWeggevallen(kind)) return true;
        const KindVoortgang* nu = zoek(kind.naam);
        return nu && std::all_of(kind.regels.begin(), kind.regels.end(), [&](const auto& r) {
                   const RegelVoortgang* bewaard = nu->regel(r.first);
                   return bewaard && regelKanEerderZijn(r.second, *bewaard);
               });
    }

    // The same for one rule of a child that was not dropped.
    bool kanEerderZijn(const std::string& naam, Regel regel, const RegelVoortgang& v) const {
        const KindVoortgang* nu = zoek(naam);
        const RegelVoortgang* bewaard = nu ? nu->regel(regel) : nullptr;
        return bewaard && regelKanEerderZijn(v, *bewaard);
    }

private:
    const KindVoortgang* zoek(std::string_view naam) const {
        const auto it = perNaam_.find(naam);
        return it == perNaam_.end() ? nullptr : it->second;
    }

    std::unordered_map<std::string_view, const KindVoortgang*> perNaam_;
    std::optional<std::int64_t> oudsteBewaard_;
};

// What of a copy's block, passed on by a third device, this device's own results cannot have been. A
// third device that read the files of both copies holds their results under their one id, a child's
// rule as either copy had it: a rule that fits this device's own record may be its own and is left
// out, as are the rows of the top 10 that this device has too, so that nothing of its own comes back
// to be counted twice.
Bron zonderEigen(Bron bron, const EigenKinderen& eigen, const Top10& eigenTop10) {
    std::erase_if(bron.kinderen, [&](KindVoortgang& kind) {
        if (eigen.misschienWeggevallen(kind)) return true;
        std::erase_if(kind.regels, [&](const auto& r) { return eigen.kanEerderZijn(kind.naam, r.first, r.second); });
        return kind.regels.empty();
    });
    std::vector<ScoreRij> eigenRijen;
    std::copy_if(eigenTop10.begin(), eigenTop10.end(), std::back_inserter(eigenRijen),
                 [](const ScoreRij& rij) { return !leeg(rij); });
    Top10 over{};
    std::size_t n = 0;
    for (const ScoreRij& rij : bron.top10) {
        if (leeg(rij)) continue;
        if (const auto zelfde = std::find(eigenRijen.begin(), eigenRijen.end(), rij); zelfde != eigenRijen.end()) {
            eigenRijen.erase(zelfde);
        } else {
            over[n++] = rij;
        }
    }
    bron.top10 = std::move(over);
    return bron;
}

// A device that gave an id up (a copy of one disk image that took a fresh id) holds in its block all it
// did under that id. What is kept under the id mixes its results with the other copies' as a third
// device had them; of that, what fits the block of a device that declares the id given up is that
// device's and leaves, as in zonderEigen, and a block with nothing left goes. Each block is judged
// against the blocks as they were merged, so the order in which the files came makes no difference.
void snoei(std::vector<Bron>& bronnen) {
    std::vector<Bron> verklaarders;
    std::copy_if(bronnen.begin(), bronnen.end(), std::back_inserter(verklaarders),
                 [](const Bron& bron) { return !bron.was.empty(); });
    for (const Bron& verklaarder : verklaarders) {
        const EigenKinderen kinderen(verklaarder.kinderen);
        for (Bron& bron : bronnen) {
            if (bevat(verklaarder.was, bron.id)) bron = zonderEigen(std::move(bron), kinderen, verklaarder.top10);
        }
    }
    std::erase_if(bronnen, zonderResultaten);
}

// The id on the `van` line of a kept file, read from its first two lines only, so that a file damaged
// further on still names it.
std::optional<std::string> vanIn(std::string_view tekst) {
    if (tekst.starts_with(kBom)) tekst.remove_prefix(kBom.size());
    const std::string_view kop = volgendeRegel(tekst);
    if (kop != kKop1 && kop != kKop2) return std::nullopt;
    const std::string_view van = volgendeRegel(tekst);
    if (!van.starts_with(kVan) || !geldigId(van.substr(kVan.size()))) return std::nullopt;
    return std::string(van.substr(kVan.size()));
}

// apparaat.id: an id a line, this device's first; empty lines are passed over, anything else is damage.
std::optional<ApparaatIds> leesIds(std::string_view tekst) {
    if (tekst.starts_with(kBom)) tekst.remove_prefix(kBom.size());
    ApparaatIds ids;
    while (!tekst.empty()) {
        const std::string_view regel = volgendeRegel(tekst);
        if (regel.empty()) continue;
        if (!geldigId(regel)) return std::nullopt;
        if (ids.id.empty()) {
            ids.id = regel;
        } else if (!ids.vanMij(regel) && ids.oud.size() < static_cast<std::size_t>(Uitwisseling::kMaxOudeIds)) {
            ids.oud.emplace_back(regel);
        }
    }
    if (ids.id.empty()) return std::nullopt;
    return ids;
}

std::string schrijfIds(const ApparaatIds& ids) {
    std::string uit = ids.id;
    uit += kEinde;
    for (const std::string& oud : ids.oud) {
        uit += oud;
        uit += kEinde;
    }
    return uit;
}

Uitwisselbestand leesBewaardBestand(const Leesuitkomst& gelezen, bool& oudApart) {
    oudApart = false;
    if (gelezen.soort == Leesuitkomst::Soort::TeGroot) oudApart = true;
    if (gelezen.soort != Leesuitkomst::Soort::Gelezen) return {};
    UitwisselingGelezen uit = leesUitwisseling(gelezen.inhoud);
    if (uit.soort != UitwisselingGelezen::Soort::Gelezen) {
        oudApart = true;  // a damaged file is kept aside before it is replaced
        return {};
    }
    return std::move(uit.bestand);
}

}  // namespace

std::string schrijfUitwisseling(const Uitwisselbestand& bestand) {
    const bool metWas =
        std::any_of(bestand.bronnen.begin(), bestand.bronnen.end(), [](const Bron& b) { return !b.was.empty(); });
    std::string uit(metWas ? kKop2 : kKop1);
    uit += kEinde;
    uit += kVan;
    uit += bestand.van;
    uit += kEinde;
    for (const Bron& bron : bestand.bronnen) {
        uit += kBron;
        uit += bron.id;
        uit += kEinde;
        for (const std::string& oud : bron.was) {
            uit += kWas;
            uit += oud;
            uit += kEinde;
        }
        uit += kTop10;
        uit += kEinde;
        uit += Scores::inhoudVan(bron.top10);
        uit += kVoortgang;
        uit += kEinde;
        uit += Voortgang::inhoudVan(bron.kinderen);
    }
    uit += kSlot;
    uit += kEinde;
    return uit;
}

UitwisselingGelezen leesUitwisseling(std::string_view tekst) {
    using Soort = UitwisselingGelezen::Soort;
    if (tekst.size() > Uitwisseling::kMaxBestand) return {Soort::TeGroot, {}};
    if (tekst.starts_with(kBom)) tekst.remove_prefix(kBom.size());
    const std::string_view kop = volgendeRegel(tekst);
    if (kop != kKop1 && kop != kKop2) {
        return {kop.starts_with(kKopZonderVersie) ? Soort::OnbekendeVersie : Soort::Beschadigd, {}};
    }
    const std::string_view van = volgendeRegel(tekst);
    if (!van.starts_with(kVan) || !geldigId(van.substr(kVan.size()))) return {Soort::Beschadigd, {}};
    Uitwisselbestand bestand{std::string(van.substr(kVan.size())), {}};
    std::unordered_set<std::string> ids;
    for (;;) {
        if (tekst.empty()) return {Soort::Beschadigd, {}};  // cut short
        const std::string_view regel = volgendeRegel(tekst);
        if (regel == kSlot) break;
        if (!regel.starts_with(kBron)) return {Soort::Beschadigd, {}};
        std::string id(regel.substr(kBron.size()));
        if (!geldigId(id) || !ids.insert(id).second) return {Soort::Beschadigd, {}};
        if (ids.size() > static_cast<std::size_t>(Uitwisseling::kMaxBronnen)) return {Soort::TeGroot, {}};
        auto bron = leesBron(std::move(id), tekst, kop == kKop2);
        if (!bron) return {Soort::Beschadigd, {}};
        bestand.bronnen.push_back(std::move(*bron));
    }
    while (!tekst.empty()) {
        if (!volgendeRegel(tekst).empty()) return {Soort::Beschadigd, {}};
    }
    return {Soort::Gelezen, std::move(bestand)};
}

Samenvoeging voegSamen(std::vector<Bron>& bewaard, const std::vector<Bron>& nieuw, std::string_view eigenId) {
    Samenvoeging uit;
    const std::vector<Bron> voor = bewaard;
    for (const Bron& bron : nieuw) {
        if (bron.id == eigenId) {
            uit.eigen = true;
            continue;
        }
        // A device on which nothing was done yet adds nothing.
        if (zonderResultaten(bron)) continue;
        const auto oud = std::find_if(bewaard.begin(), bewaard.end(), [&](const Bron& b) { return b.id == bron.id; });
        if (oud == bewaard.end()) {
            bewaard.push_back(bron);
            continue;
        }
        if (beter(bron.top10, oud->top10)) oud->top10 = bron.top10;
        for (const KindVoortgang& kind : bron.kinderen) {
            if (KindVoortgang* bekend = kindIn(oud->kinderen, kind.naam)) {
                voegKindSamen(*bekend, kind);
            } else {
                oud->kinderen.push_back(kind);
            }
        }
        voegWasSamen(oud->was, bron.was);
    }
    snoei(bewaard);
    // What changed, once what a device that gave an id up holds itself has left the id's block: a
    // file read twice changes nothing, even where its records came back and left again.
    for (const Bron& bron : bewaard) {
        const auto oud = std::find_if(voor.begin(), voor.end(), [&](const Bron& b) { return b.id == bron.id; });
        if (oud == voor.end()) {
            ++uit.nieuw;
        } else if (*oud != bron) {
            ++uit.bijgewerkt;
        }
    }
    return uit;
}

std::vector<KindVoortgang> samengeteld(const std::vector<KindVoortgang>& eigen, const std::vector<Bron>& bronnen) {
    // Every device's record of a child's rule is gathered first and added up in the order the devices
    // last practised it, so that the last results end with the newest tries whatever the order of the
    // devices.
    std::vector<KindVoortgang> uit;
    std::vector<std::vector<std::pair<Regel, const RegelVoortgang*>>> delen;
    std::unordered_map<std::string, std::size_t> plek;
    auto neem = [&](const KindVoortgang& kind) {
        const auto [it, nieuw] = plek.emplace(kind.naam, uit.size());
        if (nieuw) {
            uit.push_back(KindVoortgang{kind.naam, {}});
            delen.emplace_back();
        }
        for (const auto& [regel, v] : kind.regels) delen[it->second].emplace_back(regel, &v);
    };
    for (const KindVoortgang& kind : eigen) neem(kind);
    for (const Bron& bron : bronnen) {
        for (const KindVoortgang& kind : bron.kinderen) neem(kind);
    }
    for (std::size_t i = 0; i < uit.size(); ++i) {
        std::stable_sort(delen[i].begin(), delen[i].end(),
                         [](const auto& a, const auto& b) { return a.second->laatst < b.second->laatst; });
        for (const auto& [regel, v] : delen[i]) telOp(uit[i].regelVoor(regel), *v);
    }
    return uit;
}

Top10 samengevoegdeTop10(const Top10& eigen, const std::vector<Bron>& bronnen) {
    std::vector<ScoreRij> alle;
    auto neem = [&](const Top10& rijen) {
        for (const ScoreRij& rij : rijen) {
            if (!leeg(rij)) alle.push_back(rij);
        }
    };
    neem(eigen);
    for (const Bron& bron : bronnen) neem(bron.top10);
    std::stable_sort(alle.begin(), alle.end(), [](const ScoreRij& a, const ScoreRij& b) { return a.score > b.score; });
    Top10 uit{};
    std::copy_n(alle.begin(), std::min(alle.size(), uit.size()), uit.begin());
    return uit;
}

std::string nieuwApparaatId() {
    std::random_device bron;
    const std::uint64_t getal = (std::uint64_t{bron()} << 32) ^ bron();
    static constexpr char kCijfers[] = "0123456789abcdef";
    std::string id(16, '0');
    for (int i = 0; i < 16; ++i) id[static_cast<std::size_t>(i)] = kCijfers[(getal >> (4 * (15 - i))) & 0xF];
    return id;
}

bool kanEerderZijn(const std::vector<KindVoortgang>& eerder, const std::vector<KindVoortgang>& nu) {
    const EigenKinderen eigen(nu);
    return std::all_of(eerder.begin(), eerder.end(),
                       [&](const KindVoortgang& kind) { return eigen.kanEerderZijn(kind); });
}

bool ApparaatIds::vanMij(std::string_view ander) const {
    return ander == id || std::find(oud.begin(), oud.end(), ander) != oud.end();
}

// Room for a top 10 block in an export, with every name at its longest.
constexpr std::size_t kRuimteTop10 = 4096;

static_assert(Uitwisseling::kMaxBronnen == 200, "teksten::kResultatenTeGroot names this limit");

std::string Importuitkomst::titel() const {
    switch (soort) {
    case Soort::Toegevoegd:
        return std::string(teksten::kResultatenIngelezenTitel);
    case Soort::NietsNieuws:
    case Soort::EigenBestand:
        return std::string(teksten::kResultatenInlezenTitel);
    default:
        return std::string(teksten::kFoutTitel);
    }
}

std::string Importuitkomst::tekst() const {
    switch (soort) {
    case Soort::Toegevoegd:
        return std::string(teksten::kResultatenToegevoegd);
    case Soort::NietsNieuws:
        return std::string(teksten::kResultatenAlIngelezen);
    case Soort::EigenBestand:
        return std::string(teksten::kResultatenVanDitApparaat);
    case Soort::Beschadigd:
        return std::string(teksten::kResultatenBeschadigd);
    case Soort::OnbekendeVersie:
        return std::string(teksten::kResultatenNieuwereVersie);
    case Soort::TeGroot:
        return std::string(teksten::kResultatenTeGroot);
    case Soort::NietBewaard:
        break;
    }
    return std::string(teksten::kResultatenNietBewaard);
}

Uitwisseling::Uitwisseling(std::filesystem::path gegevensMap, std::function<std::string()> maakId)
    : map_(std::move(gegevensMap)),
      maakId_(std::move(maakId)) {}

std::string Uitwisseling::apparaatId() const {
    const Leesuitkomst gelezen = Bewaarplek(idBestand(), kMaxIdBestand).lees();
    if (gelezen.gelezen()) {
        if (auto ids = leesIds(gelezen.inhoud)) return ids->id;
    }
    return vanIn(Bewaarplek(bestand(), kMaxBestand).lees().inhoud).value_or("");
}

Uitwisselbestand Uitwisseling::bewaard() const {
    bool oudApart = false;
    Uitwisselbestand bestand = leesBewaardBestand(Bewaarplek(this->bestand(), kMaxBestand).lees(), oudApart);
    bestand.van = apparaatId();
    return bestand;
}

std::string Uitwisseling::frisId(const ApparaatIds& vermijd) const {
    for (int poging = 0; poging < 8; ++poging) {
        std::string id = maakId_();
        if (geldigId(id) && !vermijd.vanMij(id)) return id;
    }
    return nieuwApparaatId();
}

Bewaaruitkomst Uitwisseling::zorgVoorId(ApparaatIds& ids) const {
    const Bewaarplek plek(idBestand(), kMaxIdBestand);
    const Leesuitkomst gelezen = plek.lees();
    if (gelezen.gelezen()) {
        if (auto bewaard = leesIds(gelezen.inhoud)) {
            ids = std::move(*bewaard);
            return {};
        }
    }
    // A folder kept before the id had a file of its own names it in uitwisseling.dat; while that
    // file cannot be read, no id is made that could differ from the one it names.
    const Leesuitkomst oud = Bewaarplek(bestand(), kMaxBestand).lees();
    if (oud.soort == Leesuitkomst::Soort::Onleesbaar) {
        Bewaaruitkomst uit;
        uit.fout = std::make_error_code(std::errc::permission_denied);
        uit.nietGelezen = true;
        return uit;
    }
    const std::optional<std::string> overgenomen = vanIn(oud.inhoud);
    Bewaaruitkomst uit = plek.bewaar([&](const Leesuitkomst& nu, bool& oudApart) {
        if (nu.gelezen()) {
            if (auto bewaard = leesIds(nu.inhoud)) {  // made meanwhile by another copy of the program
                ids = std::move(*bewaard);
                return nu.inhoud;
            }
        }
        oudApart = nu.soort != Leesuitkomst::Soort::Ontbreekt;  // a damaged file is kept aside
        ids = ApparaatIds{overgenomen ? *overgenomen : frisId({}), {}};
        return schrijfIds(ids);
    });
    if (!uit) ids = {};
    return uit;
}

ApparaatIds Uitwisseling::huidigeIds(ApparaatIds ids) const {
    const Leesuitkomst gelezen = Bewaarplek(idBestand(), kMaxIdBestand).lees();
    if (gelezen.gelezen()) {
        if (auto nu = leesIds(gelezen.inhoud); nu && nu->vanMij(ids.id)) return std::move(*nu);
    }
    return ids;
}

Bewaaruitkomst Uitwisseling::wisselId(const std::string& oud, ApparaatIds& ids) const {
    Bewaaruitkomst uit = Bewaarplek(idBestand(), kMaxIdBestand).bewaar([&](const Leesuitkomst& nu, bool& oudApart) {
        std::optional<ApparaatIds> bewaard;
        if (nu.gelezen()) bewaard = leesIds(nu.inhoud);
        if (bewaard && bewaard->id != oud) {  // changed meanwhile by another copy of the program
            ids = std::move(*bewaard);
            return nu.inhoud;
        }
        if (!bewaard) {
            oudApart = nu.soort != Leesuitkomst::Soort::Ontbreekt;
            bewaard = ApparaatIds{oud, {}};
        }
        ids = ApparaatIds{frisId(*bewaard), {oud}};
        for (const std::string& eerder : bewaard->oud) {
            if (ids.oud.size() < static_cast<std::size_t>(kMaxOudeIds) && !ids.vanMij(eerder))
                ids.oud.push_back(eerder);
        }
        return schrijfIds(ids);
    });
    if (!uit) ids = {};
    return uit;
}

Exportuitkomst Uitwisseling::exporteer() const {
    Exportuitkomst uit;
    ApparaatIds ids;
    uit.bewaard = zorgVoorId(ids);
    if (!uit.bewaard) return uit;
    bool oudApart = false;
    Uitwisselbestand bestand = leesBewaardBestand(Bewaarplek(this->bestand(), kMaxBestand).lees(), oudApart);
    ids = huidigeIds(std::move(ids));
    if (bestand.van != ids.id) {
        // The kept file names the id too, as it always has: an older copy of the program on this folder
        // reads it from there. Another copy may have taken a fresh id since the id was read: the id is
        // the one apparaat.id holds under the kept file's lock, never one given up.
        const Bewaaruitkomst genoemd =
            Bewaarplek(this->bestand(), kMaxBestand).bewaar([&](const Leesuitkomst& gelezen, bool& apart) {
                bestand = leesBewaardBestand(gelezen, apart);
                ids = huidigeIds(std::move(ids));
                bestand.van = ids.id;
                return schrijfUitwisseling(bestand);
            });
        if (!genoemd || genoemd.reservekopie) uit.bewaard = genoemd;
        if (!genoemd) return uit;
    }
    Scores scores(map_ / "scores1.dat");
    scores.LeesScores();
    Voortgang voortgang(Voortgang::bestandIn(map_));
    voortgang.lees();
    bestand.bronnen.insert(bestand.bronnen.begin(), Bron{bestand.van, scores.rijen(), voortgang.kinderen(), ids.oud});
    uit.inhoud = schrijfUitwisseling(bestand);
    return uit;
}

Importuitkomst Uitwisseling::importeer(std::string_view inhoud) const {
    using Soort = Importuitkomst::Soort;
    Importuitkomst uit;
    UitwisselingGelezen gelezen = leesUitwisseling(inhoud);
    switch (gelezen.soort) {
    case UitwisselingGelezen::Soort::Gelezen:
        break;
    case UitwisselingGelezen::Soort::Beschadigd:
        uit.soort = Soort::Beschadigd;
        return uit;
    case UitwisselingGelezen::Soort::OnbekendeVersie:
        uit.soort = Soort::OnbekendeVersie;
        return uit;
    case UitwisselingGelezen::Soort::TeGroot:
        uit.soort = Soort::TeGroot;
        return uit;
    }
    ApparaatIds ids;
    uit.bewaard = zorgVoorId(ids);
    if (!uit.bewaard) {
        uit.soort = Soort::NietBewaard;
        return uit;
    }
    // A block under this device's id, or one it gave up, is its own results of before, or a copy's
    // with the same id: judged by this device's own progress. Without a progress file that reads,
    // nothing tells them apart, and such a file is not read in (the exercise flow reports the damage).
    Voortgang voortgang(Voortgang::bestandIn(map_));
    const VoortgangGelezen::Soort eigenGelezen = voortgang.lees().soort;
    const bool wegen =
        eigenGelezen == VoortgangGelezen::Soort::Gelezen || eigenGelezen == VoortgangGelezen::Soort::Ontbreekt;
    if (!wegen && std::any_of(gelezen.bestand.bronnen.begin(), gelezen.bestand.bronnen.end(),
                              [&](const Bron& bron) { return ids.vanMij(bron.id) && !bron.kinderen.empty(); })) {
        uit.soort = Soort::NietBewaard;
        return uit;
    }
    const EigenKinderen eigenKinderen(voortgang.kinderen());
    std::vector<Bron> anderen;
    bool eigen = false;
    bool eigenBestand = false;
    bool kopie = false;
    for (Bron& bron : gelezen.bestand.bronnen) {
        // A device that gave this device's id up is a copy that found the clash first: this device
        // takes a fresh id too, so that its results leave the shared id's block everywhere as well,
        // and none of them is taken for the other copy's.
        kopie = kopie || bevat(bron.was, ids.id);
        if (!ids.vanMij(bron.id)) {
            anderen.push_back(std::move(bron));
        } else if (std::all_of(bron.kinderen.begin(), bron.kinderen.end(),
                               [&](const KindVoortgang& k) { return eigenKinderen.kanEerderZijn(k); })) {
            eigen = true;
            eigenBestand = eigenBestand || bron.id == gelezen.bestand.van;
        } else {
            kopie = kopie || bron.id == ids.id;
            // The writer's own block is its own results whole; one it passed on may hold ours too.
            if (bron.id == gelezen.bestand.van) {
                anderen.push_back(std::move(bron));
            } else {
                Scores scores(map_ / "scores1.dat");
                scores.LeesScores();
                anderen.push_back(zonderEigen(std::move(bron), eigenKinderen, scores.rijen()));
            }
        }
    }
    if (kopie) {
        const std::string oud = ids.id;
        uit.bewaard = wisselId(oud, ids);
        if (!uit.bewaard) {
            uit.soort = Soort::NietBewaard;
            return uit;
        }
    }
    bool teVeel = false;
    uit.bewaard = Bewaarplek(bestand(), kMaxBestand).bewaar([&](const Leesuitkomst& oud, bool& oudApart) {
        Uitwisselbestand bestand = leesBewaardBestand(oud, oudApart);
        ids = huidigeIds(std::move(ids));  // as in exporteer: never a given-up id as `van`
        bestand.van = ids.id;
        const std::string voor = schrijfUitwisseling(bestand);
        uit.samenvoeging = voegSamen(bestand.bronnen, anderen, ids.id);
        uit.samenvoeging.eigen = uit.samenvoeging.eigen || eigen;
        // What is kept leaves room for this device's own block, so that an export of it is a file
        // that every reader takes: at most kMaxBronnen devices and kMaxBestand bytes in all.
        std::string na = schrijfUitwisseling(bestand);
        if (bestand.bronnen.size() >= static_cast<std::size_t>(kMaxBronnen) ||
            na.size() + Voortgang::kMaxBestand + kRuimteTop10 > kMaxBestand) {
            teVeel = true;
            uit.samenvoeging = {};
            return voor;
        }
        return na;
    });
    if (!uit.bewaard) {
        uit.soort = Soort::NietBewaard;
        uit.samenvoeging = {};
    } else if (teVeel) {
        uit.soort = Soort::TeGroot;
    } else if (uit.samenvoeging.veranderd()) {
        uit.soort = Soort::Toegevoegd;
    } else {
        uit.soort = eigenBestand ? Soort::EigenBestand : Soort::NietsNieuws;
    }
    return uit;
}

std::array<std::string, Scores::kAantalRijen> Uitwisseling::top10Regels() const {
    // The rows as a table reads them from its file, so the lines are the window's to the letter.
    Scores scores{std::filesystem::path()};
    scores.leesInhoud(Scores::inhoudVan(top10()));
    std::array<std::string, Scores::kAantalRijen> regels;
    for (int r = 1; r <= Scores::kAantalRijen; ++r) regels[static_cast<std::size_t>(r - 1)] = scores.vensterRegel(r);
    return regels;
}

std::vector<KindVoortgang> Uitwisseling::kinderen() const {
    Voortgang voortgang(Voortgang::bestandIn(map_));
    voortgang.lees();  // a damaged file shows what reads; the exercise flow reports the damage
    return samengeteld(voortgang.kinderen(), bewaard().bronnen);
}

Top10 Uitwisseling::top10() const {
    Scores scores(map_ / "scores1.dat");
    scores.LeesScores();
    return samengevoegdeTop10(scores.rijen(), bewaard().bronnen);
}

}  // namespace tuinzin
