#pragma once
// Windows Metafile (WMF) pictures read into a plain list of drawing records, with no window toolkit:
// the reading half of media/Wmf.h (which says what is read and what is refused), shared by the
// painter there and by the SVG writer (media/WmfSvg.h).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace tuinzin {

// Limits of what we accept: a picture for this program is tens of kilobytes.
inline constexpr std::size_t kMaxWmfGrootte = 4 * 1024 * 1024;
inline constexpr int kMaxWmfDiepte = 64;

struct WmfPunt {
    int x = 0;
    int y = 0;
    friend bool operator==(const WmfPunt&, const WmfPunt&) = default;
};

struct WmfKleur {
    std::uint8_t rood = 0, groen = 0, blauw = 0;
    friend bool operator==(const WmfKleur&, const WmfKleur&) = default;
};

// A rectangle as the metafile gives it: two corners, in logical units, not normalised.
struct WmfRechthoek {
    int links = 0, boven = 0, rechts = 0, onder = 0;
};

struct WmfPen {
    enum class Stijl : std::uint8_t { Doorgetrokken, Streep, Punt, StreepPunt, StreepPuntPunt, Geen };
    Stijl stijl = Stijl::Doorgetrokken;
    int breedte = 0;  // logical units; 0 draws one device pixel wide
    WmfKleur kleur;
    enum class Einde : std::uint8_t { Rond, Vierkant, Plat };
    enum class Hoek : std::uint8_t { Rond, Afgeschuind, Scherp };
    Einde einde = Einde::Rond;
    Hoek hoek = Hoek::Rond;
};

struct WmfKwast {
    enum class Stijl : std::uint8_t { Effen, Geen, Gearceerd };
    Stijl stijl = Stijl::Effen;
    WmfKleur kleur{255, 255, 255};
    int arcering = 0;  // HS_HORIZONTAL (0) up to HS_DIAGCROSS (5), for Gearceerd
};

// The drawing records. Object indices are already resolved while reading: selecting an object
// becomes "use this pen" or "use this brush", so drawing needs no object table.
namespace wmf {
struct VensterOorsprong {
    WmfPunt punt;
};
struct VensterGrootte {
    WmfPunt grootte;
};
struct AchtergrondModus {
    bool ondoorzichtig = true;
};
struct AchtergrondKleur {
    WmfKleur kleur;
};
struct VulRegel {
    bool winding = false;
};
struct KiesPen {
    WmfPen pen;
};
struct KiesKwast {
    WmfKwast kwast;
};
struct Bewaar {};
struct Herstel {
    int terug = 1;
};  // how many saved states to go back, at least 1
struct NaarPunt {
    WmfPunt punt;
};
struct LijnNaar {
    WmfPunt punt;
};
struct Veelhoek {
    std::vector<WmfPunt> punten;
};
struct Lijnen {
    std::vector<WmfPunt> punten;
};
struct VeelVeelhoek {
    std::vector<WmfPunt> punten;
    std::vector<int> aantallen;
};
struct Ellips {
    WmfRechthoek kader;
};
struct Rechthoek {
    WmfRechthoek kader;
};
struct AfgerondeRechthoek {
    WmfRechthoek kader;
    int hoekBreedte = 0, hoekHoogte = 0;
};
struct Boog {
    enum class Soort : std::uint8_t { Boog, Taartpunt, Koorde };
    Soort soort = Soort::Boog;
    WmfRechthoek kader;
    WmfPunt begin, einde;  // the arc runs anticlockwise from the ray through begin to the ray through einde
};
}  // namespace wmf

using WmfOpdracht = std::variant<wmf::VensterOorsprong, wmf::VensterGrootte, wmf::AchtergrondModus,
                                 wmf::AchtergrondKleur, wmf::VulRegel, wmf::KiesPen, wmf::KiesKwast, wmf::Bewaar,
                                 wmf::Herstel, wmf::NaarPunt, wmf::LijnNaar, wmf::Veelhoek, wmf::Lijnen,
                                 wmf::VeelVeelhoek, wmf::Ellips, wmf::Rechthoek, wmf::AfgerondeRechthoek, wmf::Boog>;

struct WmfPlaatje {
    // The logical rectangle that fills the target when drawing starts: the placeable header's
    // bounding box, or else the first window origin and extent the records set.
    WmfRechthoek kader;
    std::vector<WmfOpdracht> opdrachten;
};

std::optional<WmfPlaatje> leesWmf(std::span<const std::uint8_t> bytes, std::string* fout = nullptr);

}  // namespace tuinzin
