// Reading a Windows Metafile: one pass over the bytes that checks everything and turns the records
// into a plain list of drawing steps.
#include "media/WmfPlaatje.h"

#include <algorithm>
#include <functional>
#include <queue>

namespace tuinzin {
namespace {

// Record functions (the low byte numbers the function, the high byte is its usual parameter count).
enum Functie : std::uint16_t {
    META_EOF = 0x0000,
    META_SAVEDC = 0x001E,
    META_CREATEPALETTE = 0x00F7,
    META_SETBKMODE = 0x0102,
    META_SETMAPMODE = 0x0103,
    META_SETPOLYFILLMODE = 0x0106,
    META_RESTOREDC = 0x0127,
    META_SELECTOBJECT = 0x012D,
    META_DIBCREATEPATTERNBRUSH = 0x0142,
    META_DELETEOBJECT = 0x01F0,
    META_CREATEPATTERNBRUSH = 0x01F9,
    META_SETBKCOLOR = 0x0201,
    META_SETWINDOWORG = 0x020B,
    META_SETWINDOWEXT = 0x020C,
    META_LINETO = 0x0213,
    META_MOVETO = 0x0214,
    META_CREATEPENINDIRECT = 0x02FA,
    META_CREATEFONTINDIRECT = 0x02FB,
    META_CREATEBRUSHINDIRECT = 0x02FC,
    META_POLYGON = 0x0324,
    META_POLYLINE = 0x0325,
    META_ELLIPSE = 0x0418,
    META_RECTANGLE = 0x041B,
    META_POLYPOLYGON = 0x0538,
    META_ROUNDRECT = 0x061C,
    META_CREATEREGION = 0x06FF,
    META_ARC = 0x0817,
    META_PIE = 0x081A,
    META_CHORD = 0x0830,
};

constexpr std::uint32_t kPlaatsbaarSleutel = 0x9AC6CDD7;
constexpr std::size_t kPlaatsbaarKop = 22;
constexpr std::size_t kMetaKop = 18;

std::uint16_t woordOp(std::span<const std::uint8_t> d, std::size_t pos) {
    return static_cast<std::uint16_t>(d[pos] | (d[pos + 1] << 8));
}

std::uint32_t dubbelOp(std::span<const std::uint8_t> d, std::size_t pos) {
    return woordOp(d, pos) | (std::uint32_t{woordOp(d, pos + 2)} << 16);
}

// The parameters of one record, read as 16-bit words; the caller checks the count first.
class Parameters {
public:
    explicit Parameters(std::span<const std::uint8_t> d) : data_(d) {}
    std::size_t aantal() const { return data_.size() / 2; }
    std::uint16_t u(std::size_t i) const { return woordOp(data_, 2 * i); }
    int s(std::size_t i) const { return static_cast<std::int16_t>(u(i)); }
    WmfPunt punt(std::size_t i) const { return {s(i), s(i + 1)}; }           // x first
    WmfPunt puntOmgekeerd(std::size_t i) const { return {s(i + 1), s(i)}; }  // y first
    WmfKleur kleur(std::size_t i) const {
        return {static_cast<std::uint8_t>(u(i) & 0xFF), static_cast<std::uint8_t>(u(i) >> 8),
                static_cast<std::uint8_t>(u(i + 1) & 0xFF)};
    }
    // Rectangles are stored bottom, right, top, left.
    WmfRechthoek rechthoek(std::size_t i) const { return {s(i + 3), s(i + 2), s(i + 1), s(i)}; }

private:
    std::span<const std::uint8_t> data_;
};

WmfPen leesPen(const Parameters& p) {
    WmfPen pen;
    switch (p.u(0) & 0x0F) {
    case 1:
        pen.stijl = WmfPen::Stijl::Streep;
        break;
    case 2:
        pen.stijl = WmfPen::Stijl::Punt;
        break;
    case 3:
        pen.stijl = WmfPen::Stijl::StreepPunt;
        break;
    case 4:
        pen.stijl = WmfPen::Stijl::StreepPuntPunt;
        break;
    case 5:
        pen.stijl = WmfPen::Stijl::Geen;
        break;
    default:
        pen.stijl = WmfPen::Stijl::Doorgetrokken;
        break;  // solid, inside frame and the rest
    }
    switch (p.u(0) & 0x0F00) {
    case 0x0100:
        pen.einde = WmfPen::Einde::Vierkant;
        break;
    case 0x0200:
        pen.einde = WmfPen::Einde::Plat;
        break;
    default:
        break;
    }
    switch (p.u(0) & 0xF000) {
    case 0x1000:
        pen.hoek = WmfPen::Hoek::Afgeschuind;
        break;
    case 0x2000:
        pen.hoek = WmfPen::Hoek::Scherp;
        break;
    default:
        break;
    }
    pen.breedte = std::abs(p.s(1));
    pen.kleur = p.kleur(3);
    return pen;
}

WmfKwast leesKwast(const Parameters& p) {
    WmfKwast kwast;
    kwast.kleur = p.kleur(1);
    switch (p.u(0)) {
    case 1:
        kwast.stijl = WmfKwast::Stijl::Geen;
        break;
    case 2:
        kwast.stijl = WmfKwast::Stijl::Gearceerd;
        kwast.arcering = p.u(3) <= 5 ? p.u(3) : 0;
        break;
    default:
        kwast.stijl = WmfKwast::Stijl::Effen;
        break;
    }
    return kwast;
}

// The object table as the system keeps it: a new object takes the lowest free slot.
class ObjectTabel {
public:
    struct Overig {};        // font, palette or region: selecting it draws nothing new
    struct PatroonKwast {};  // a brush made of a bitmap, filled grey here
    using Object = std::variant<std::monostate, WmfPen, WmfKwast, Overig, PatroonKwast>;

    explicit ObjectTabel(std::size_t grootte) : grootte_(grootte) {}

    bool voegToe(Object object) {
        std::size_t plek;
        if (!vrijgekomen_.empty()) {
            plek = vrijgekomen_.top();
            vrijgekomen_.pop();
        } else if (slots_.size() < grootte_) {
            plek = slots_.size();
            slots_.emplace_back();
        } else {
            return false;
        }
        slots_[plek] = std::move(object);
        return true;
    }
    const Object* zoek(std::size_t plek) const {
        if (plek >= slots_.size() || std::holds_alternative<std::monostate>(slots_[plek])) return nullptr;
        return &slots_[plek];
    }
    void wis(std::size_t plek) {
        slots_[plek] = std::monostate{};
        vrijgekomen_.push(plek);
    }

private:
    std::size_t grootte_;
    std::vector<Object> slots_;  // slots ever used; all later ones are still free
    std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> vrijgekomen_;
};

}  // namespace

std::optional<WmfPlaatje> leesWmf(std::span<const std::uint8_t> bytes, std::string* fout) {
    auto weiger = [fout](const char* waarom) -> std::optional<WmfPlaatje> {
        if (fout) *fout = waarom;
        return std::nullopt;
    };
    if (bytes.size() > kMaxWmfGrootte) return weiger("file too large");

    WmfPlaatje plaatje;
    std::size_t pos = 0;
    const bool plaatsbaar = bytes.size() >= 4 && dubbelOp(bytes, 0) == kPlaatsbaarSleutel;
    if (plaatsbaar) {
        if (bytes.size() < kPlaatsbaarKop) return weiger("placeable header cut off");
        const Parameters kop(bytes.subspan(6, 10));
        plaatje.kader = {kop.s(0), kop.s(1), kop.s(2), kop.s(3)};
        if (plaatje.kader.rechts <= plaatje.kader.links || plaatje.kader.onder <= plaatje.kader.boven)
            return weiger("empty bounding box in the placeable header");
        pos = kPlaatsbaarKop;
    }

    if (bytes.size() - pos < kMetaKop) return weiger("metafile header cut off");
    const auto soort = woordOp(bytes, pos);
    const auto kopGrootte = woordOp(bytes, pos + 2);
    const auto versie = woordOp(bytes, pos + 4);
    const auto aantalObjecten = woordOp(bytes, pos + 10);
    const auto grootsteRecord = dubbelOp(bytes, pos + 12);
    if ((soort != 1 && soort != 2) || kopGrootte != kMetaKop / 2 || (versie != 0x0100 && versie != 0x0300))
        return weiger("not a metafile header");
    pos += kMetaKop;

    ObjectTabel tabel(aantalObjecten);
    int diepte = 0;
    std::optional<WmfPunt> eersteOorsprong, eersteGrootte;
    auto& uit = plaatje.opdrachten;

    for (;;) {
        const std::size_t over = bytes.size() - pos;
        if (over < 6) return weiger("no EOF record");
        const std::uint32_t woorden = dubbelOp(bytes, pos);
        const std::uint16_t functie = woordOp(bytes, pos + 4);
        if (woorden < 3) return weiger("record smaller than its own header");
        if (woorden > grootsteRecord) return weiger("record larger than the header's largest record");
        if (woorden > over / 2) return weiger("record runs past the end of the data");
        const Parameters p(bytes.subspan(pos + 6, std::size_t{woorden} * 2 - 6));
        pos += std::size_t{woorden} * 2;
        if (functie == META_EOF) break;

        // The fixed number of parameter words each known record needs.
        std::size_t nodig = 0;
        switch (functie) {
        case META_SETBKMODE:
        case META_SETMAPMODE:
        case META_SETPOLYFILLMODE:
        case META_RESTOREDC:
        case META_SELECTOBJECT:
        case META_DELETEOBJECT:
            nodig = 1;
            break;
        case META_SETBKCOLOR:
        case META_SETWINDOWORG:
        case META_SETWINDOWEXT:
        case META_LINETO:
        case META_MOVETO:
            nodig = 2;
            break;
        case META_CREATEBRUSHINDIRECT:
        case META_ELLIPSE:
        case META_RECTANGLE:
            nodig = 4;
            break;
        case META_CREATEPENINDIRECT:
            nodig = 5;
            break;
        case META_ROUNDRECT:
            nodig = 6;
            break;
        case META_ARC:
        case META_PIE:
        case META_CHORD:
            nodig = 8;
            break;
        case META_POLYGON:
        case META_POLYLINE:
        case META_POLYPOLYGON:
            nodig = 1;
            break;
        default:
            break;
        }
        if (p.aantal() < nodig) return weiger("record too short for its parameters");

        switch (functie) {
        case META_SETWINDOWORG:
            uit.push_back(wmf::VensterOorsprong{p.puntOmgekeerd(0)});
            if (!eersteOorsprong) eersteOorsprong = p.puntOmgekeerd(0);
            break;
        case META_SETWINDOWEXT:
            if (p.s(0) == 0 || p.s(1) == 0) return weiger("window extent of zero");
            uit.push_back(wmf::VensterGrootte{p.puntOmgekeerd(0)});
            if (!eersteGrootte) eersteGrootte = p.puntOmgekeerd(0);
            break;
        case META_SETMAPMODE:
            break;  // every picture is stretched onto its target
        case META_SETBKMODE:
            uit.push_back(wmf::AchtergrondModus{p.u(0) != 1});
            break;
        case META_SETBKCOLOR:
            uit.push_back(wmf::AchtergrondKleur{p.kleur(0)});
            break;
        case META_SETPOLYFILLMODE:
            uit.push_back(wmf::VulRegel{p.u(0) == 2});
            break;

        case META_CREATEPENINDIRECT:
        case META_CREATEBRUSHINDIRECT:
        case META_CREATEFONTINDIRECT:
        case META_CREATEPALETTE:
        case META_CREATEREGION:
        case META_CREATEPATTERNBRUSH:
        case META_DIBCREATEPATTERNBRUSH: {
            ObjectTabel::Object object = ObjectTabel::Overig{};
            if (functie == META_CREATEPENINDIRECT)
                object = leesPen(p);
            else if (functie == META_CREATEBRUSHINDIRECT)
                object = leesKwast(p);
            else if (functie == META_CREATEPATTERNBRUSH || functie == META_DIBCREATEPATTERNBRUSH)
                object = ObjectTabel::PatroonKwast{};
            if (!tabel.voegToe(std::move(object))) return weiger("object table full");
            break;
        }
        case META_SELECTOBJECT:
        case META_DELETEOBJECT: {
            const auto* object = tabel.zoek(p.u(0));
            if (!object) return weiger("object index of an empty slot or out of range");
            if (functie == META_DELETEOBJECT)
                tabel.wis(p.u(0));
            else if (const auto* pen = std::get_if<WmfPen>(object))
                uit.push_back(wmf::KiesPen{*pen});
            else if (const auto* kwast = std::get_if<WmfKwast>(object))
                uit.push_back(wmf::KiesKwast{*kwast});
            else if (std::holds_alternative<ObjectTabel::PatroonKwast>(*object))
                uit.push_back(wmf::KiesKwast{{WmfKwast::Stijl::Effen, {128, 128, 128}, 0}});
            break;
        }

        case META_SAVEDC:
            if (++diepte > kMaxWmfDiepte) return weiger("too many saved drawing states");
            uit.push_back(wmf::Bewaar{});
            break;
        case META_RESTOREDC: {
            // Negative: that many states back; positive: back to the state saved as number n.
            const int n = p.s(0);
            const int terug = n < 0 ? -n : diepte - n + 1;
            if (n != 0 && terug >= 1 && terug <= diepte) {
                diepte -= terug;
                uit.push_back(wmf::Herstel{terug});
            }
            break;
        }

        case META_MOVETO:
            uit.push_back(wmf::NaarPunt{p.puntOmgekeerd(0)});
            break;
        case META_LINETO:
            uit.push_back(wmf::LijnNaar{p.puntOmgekeerd(0)});
            break;

        case META_POLYGON:
        case META_POLYLINE: {
            const int aantal = p.s(0);
            if (aantal <= 0) return weiger("point count of zero or less");
            if (p.aantal() < 1 + 2 * std::size_t(aantal)) return weiger("more points than the record holds");
            std::vector<WmfPunt> punten;
            punten.reserve(std::size_t(aantal));
            for (int i = 0; i < aantal; ++i) punten.push_back(p.punt(1 + 2 * std::size_t(i)));
            if (functie == META_POLYGON)
                uit.push_back(wmf::Veelhoek{std::move(punten)});
            else
                uit.push_back(wmf::Lijnen{std::move(punten)});
            break;
        }
        case META_POLYPOLYGON: {
            const std::size_t veelhoeken = p.u(0);
            if (veelhoeken == 0) return weiger("poly-polygon without polygons");
            if (p.aantal() < 1 + veelhoeken) return weiger("poly-polygon counts past the record");
            std::vector<int> aantallen;
            aantallen.reserve(veelhoeken);
            std::size_t totaal = 0;
            for (std::size_t i = 0; i < veelhoeken; ++i) {
                if (p.u(1 + i) == 0) return weiger("poly-polygon with an empty polygon");
                aantallen.push_back(p.u(1 + i));
                totaal += p.u(1 + i);
            }
            if (totaal > 65535) return weiger("poly-polygon with more than 65535 points");
            if (p.aantal() < 1 + veelhoeken + 2 * totaal) return weiger("more points than the record holds");
            std::vector<WmfPunt> punten;
            punten.reserve(totaal);
            for (std::size_t i = 0; i < totaal; ++i) punten.push_back(p.punt(1 + veelhoeken + 2 * i));
            uit.push_back(wmf::VeelVeelhoek{std::move(punten), std::move(aantallen)});
            break;
        }

        case META_ELLIPSE:
            uit.push_back(wmf::Ellips{p.rechthoek(0)});
            break;
        case META_RECTANGLE:
            uit.push_back(wmf::Rechthoek{p.rechthoek(0)});
            break;
        case META_ROUNDRECT:
            uit.push_back(wmf::AfgerondeRechthoek{p.rechthoek(2), p.s(1), p.s(0)});
            break;
        case META_ARC:
        case META_PIE:
        case META_CHORD: {
            const auto soortBoog = functie == META_ARC   ? wmf::Boog::Soort::Boog
                                   : functie == META_PIE ? wmf::Boog::Soort::Taartpunt
                                                         : wmf::Boog::Soort::Koorde;
            uit.push_back(wmf::Boog{soortBoog, p.rechthoek(4), p.puntOmgekeerd(2), p.puntOmgekeerd(0)});
            break;
        }
        default:
            break;  // text, bitmaps, clipping and the like: skipped by their size
        }
    }

    if (!plaatsbaar) {
        if (!eersteGrootte) return weiger("no window extent and no placeable header: size unknown");
        const WmfPunt o = eersteOorsprong.value_or(WmfPunt{});
        plaatje.kader = {o.x, o.y, o.x + eersteGrootte->x, o.y + eersteGrootte->y};
    }
    return plaatje;
}

}  // namespace tuinzin
