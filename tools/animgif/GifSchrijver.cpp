#include "GifSchrijver.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace animgif {

namespace {

// Packs codes into bytes, least significant bit first, as GIF wants; optionally notes for every
// byte where in the picture its first code began.
class BitSchrijver {
public:
    BitSchrijver(std::vector<std::uint8_t>& uit, std::vector<std::size_t>* herkomst) : uit_(uit), herkomst_(herkomst) {}

    void schrijf(int code, int grootte, std::size_t oorsprong) {
        if (bits_ == 0) eerste_ = oorsprong;
        buffer_ |= static_cast<std::uint32_t>(code) << bits_;
        bits_ += grootte;
        while (bits_ >= 8) {
            lever();
            buffer_ >>= 8;
            bits_ -= 8;
            eerste_ = oorsprong;
        }
    }

    void sluit() {
        if (bits_ > 0) lever();
        buffer_ = 0;
        bits_ = 0;
    }

private:
    void lever() {
        uit_.push_back(static_cast<std::uint8_t>(buffer_ & 0xffu));
        if (herkomst_) herkomst_->push_back(eerste_);
    }

    std::vector<std::uint8_t>& uit_;
    std::vector<std::size_t>* herkomst_;
    std::uint32_t buffer_ = 0;
    int bits_ = 0;
    std::size_t eerste_ = 0;
};

void woord(std::vector<std::uint8_t>& uit, int waarde) {
    uit.push_back(static_cast<std::uint8_t>(waarde & 0xff));
    uit.push_back(static_cast<std::uint8_t>((waarde >> 8) & 0xff));
}

// The size field of a colour table: the table holds 2^(veld+1) entries.
int tabelVeld(std::size_t kleuren) {
    int veld = 0;
    while ((std::size_t{2} << veld) < kleuren) ++veld;
    return veld;
}

// In Bijsturing::pixels: write the colour the screen already shows there instead of the transparent
// index (the same picture, other bytes).
constexpr int SchermKleur = -1;

// The small changes made so far to keep stray frame markers out of the file.
struct Bijsturing {
    std::vector<Kleur> palet;
    std::map<std::pair<std::size_t, std::size_t>, int> pixels;  // (frame, screen pixel) -> index or SchermKleur
};

struct Opbouw {
    Resultaat resultaat;
    std::size_t paletBegin = 0;
    std::size_t paletEinde = 0;
    std::vector<std::pair<std::size_t, std::size_t>> beeldData;  // per frame: image descriptor .. terminator
    // Per frame, for every byte of its picture data from the image descriptor to the terminator:
    // the pixel (index in the frame's rectangle) to change to change that byte or an earlier one.
    std::vector<std::vector<std::size_t>> herkomst;
    // Per frame, for every pixel of its rectangle: the index written, and whether it may be changed
    // at all (a transparent pixel over nothing painted may not: it would show).
    std::vector<std::vector<std::uint8_t>> geschreven;
    std::vector<std::vector<bool>> bijstuurbaar;
};

Opbouw bouw(const Film& film, const Bijsturing& bij) {
    Opbouw o;
    auto& uit = o.resultaat.bytes;
    const int veld = tabelVeld(bij.palet.size());
    const int minCode = std::max(2, veld + 1);

    for (char c : std::string("GIF89a")) uit.push_back(static_cast<std::uint8_t>(c));
    woord(uit, film.breedte);
    woord(uit, film.hoogte);
    uit.push_back(static_cast<std::uint8_t>(0x80 | (7 << 4) | veld));  // global table, 8 bits per primary
    uit.push_back(film.achtergrond);
    uit.push_back(0);  // no aspect ratio
    o.paletBegin = uit.size();
    for (std::size_t i = 0; i < (std::size_t{2} << veld); ++i) {
        const Kleur k = i < bij.palet.size() ? bij.palet[i] : Kleur{};
        uit.insert(uit.end(), {k.r, k.g, k.b});
    }
    o.paletEinde = uit.size();

    // Application extension: loop for ever.
    uit.insert(uit.end(), {0x21, 0xFF, 0x0B});
    for (char c : std::string("NETSCAPE2.0")) uit.push_back(static_cast<std::uint8_t>(c));
    uit.insert(uit.end(), {0x03, 0x01, 0x00, 0x00, 0x00});

    const std::size_t n = static_cast<std::size_t>(film.breedte) * static_cast<std::size_t>(film.hoogte);
    const bool doorzichtig = film.doorzichtig.has_value();
    const std::uint8_t leeg = film.doorzichtig.value_or(0);
    std::vector<std::uint8_t> scherm;
    for (std::size_t f = 0; f < film.beelden.size(); ++f) {
        std::vector<std::uint8_t> doel = film.beelden[f].pixels;
        std::vector<bool> schermKleur(f > 0 && doorzichtig ? n : 0, false);
        for (auto it = bij.pixels.lower_bound({f, 0}); it != bij.pixels.end() && it->first.first == f; ++it) {
            if (it->second == SchermKleur)
                schermKleur[it->first.second] = true;
            else
                doel[it->first.second] = static_cast<std::uint8_t>(it->second);
        }
        if (f > 0 && doorzichtig)
            for (std::size_t i = 0; i < n; ++i)
                if (doel[i] == leeg && scherm[i] != leeg)
                    throw std::invalid_argument("frame " + std::to_string(f + 1) +
                                                " would have to clear a pixel that an earlier frame painted");

        Rechthoek r{0, 0, film.breedte, film.hoogte};
        std::vector<bool> ring;
        if (f > 0) {
            int x0 = film.breedte, y0 = film.hoogte, x1 = -1, y1 = -1;
            for (std::size_t i = 0; i < n; ++i) {
                if (doel[i] == scherm[i]) continue;
                const int x = static_cast<int>(i % static_cast<std::size_t>(film.breedte));
                const int y = static_cast<int>(i / static_cast<std::size_t>(film.breedte));
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
            // Nothing changed: one pixel painted over with itself keeps the frame valid.
            r = x1 < 0 ? Rechthoek{0, 0, 1, 1} : Rechthoek{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
            if (doorzichtig && film.overlap > 0 && x1 >= 0) {
                // The ring around the changes, and the rectangle grown to hold it.
                const int d = film.overlap;
                ring.assign(n, false);
                for (int y = y0; y <= y1; ++y)
                    for (int x = x0; x <= x1; ++x) {
                        const auto i = static_cast<std::size_t>(y * film.breedte + x);
                        if (doel[i] == scherm[i]) continue;
                        for (int v = std::max(0, y - d); v <= std::min(film.hoogte - 1, y + d); ++v)
                            for (int u = std::max(0, x - d); u <= std::min(film.breedte - 1, x + d); ++u)
                                ring[static_cast<std::size_t>(v * film.breedte + u)] = true;
                    }
                const int links = std::max(0, x0 - d), boven = std::max(0, y0 - d);
                r = Rechthoek{links, boven, std::min(film.breedte - 1, x1 + d) - links + 1,
                              std::min(film.hoogte - 1, y1 + d) - boven + 1};
            }
        }
        std::vector<std::uint8_t> stuk;
        std::vector<bool> bijstuurbaar;
        stuk.reserve(static_cast<std::size_t>(r.breedte * r.hoogte));
        for (int y = r.boven; y < r.boven + r.hoogte; ++y)
            for (int x = r.links; x < r.links + r.breedte; ++x) {
                const auto i = static_cast<std::size_t>(y * film.breedte + x);
                if (f > 0 && doorzichtig && doel[i] == scherm[i] &&
                    !(ring.size() == n && ring[i] && scherm[i] != leeg)) {
                    // Unchanged: transparent, unless a nudge asks for the colour already there.
                    stuk.push_back(schermKleur[i] && scherm[i] != leeg ? scherm[i] : leeg);
                    bijstuurbaar.push_back(scherm[i] != leeg);
                } else {
                    stuk.push_back(doel[i]);
                    bijstuurbaar.push_back(!doorzichtig || doel[i] != leeg);
                }
            }
        if (f == 0)
            scherm = doel;
        else
            for (int y = r.boven; y < r.boven + r.hoogte; ++y)
                for (int x = r.links; x < r.links + r.breedte; ++x) {
                    const auto i = static_cast<std::size_t>(y * film.breedte + x);
                    scherm[i] = doel[i];
                }
        o.resultaat.rechthoeken.push_back(r);

        // Graphic control extension: leave the frame in place (disposal 1), with or without a
        // transparent index.
        o.resultaat.markers.push_back(uit.size() - 1);
        uit.insert(uit.end(), {0x21, 0xF9, 0x04, static_cast<std::uint8_t>(doorzichtig ? 0x05 : 0x04)});
        woord(uit, film.beelden[f].wachttijd);
        uit.insert(uit.end(), {leeg, 0x00});

        const std::size_t begin = uit.size();
        uit.push_back(0x2C);
        woord(uit, r.links);
        woord(uit, r.boven);
        woord(uit, r.breedte);
        woord(uit, r.hoogte);
        uit.push_back(0x00);  // no local colour table, not interlaced
        uit.push_back(static_cast<std::uint8_t>(minCode));
        std::vector<std::size_t> bron;
        const std::vector<std::uint8_t> code = lzwComprimeer(stuk, minCode, &bron);
        std::vector<std::size_t> herkomst(uit.size() - begin, 0);  // descriptor: the first pixel
        for (std::size_t i = 0; i < code.size(); i += 255) {
            const std::size_t blok = std::min<std::size_t>(255, code.size() - i);
            uit.push_back(static_cast<std::uint8_t>(blok));
            herkomst.push_back(bron[i]);
            uit.insert(uit.end(), code.begin() + static_cast<std::ptrdiff_t>(i),
                       code.begin() + static_cast<std::ptrdiff_t>(i + blok));
            herkomst.insert(herkomst.end(), bron.begin() + static_cast<std::ptrdiff_t>(i),
                            bron.begin() + static_cast<std::ptrdiff_t>(i + blok));
        }
        uit.push_back(0x00);
        herkomst.push_back(bron.back());
        o.beeldData.emplace_back(begin, uit.size());
        o.herkomst.push_back(std::move(herkomst));
        o.geschreven.push_back(std::move(stuk));
        o.bijstuurbaar.push_back(std::move(bijstuurbaar));
    }
    uit.push_back(0x3B);
    return o;
}

void controleer(const Film& film) {
    if (film.breedte < 1 || film.breedte > 65535 || film.hoogte < 1 || film.hoogte > 65535)
        throw std::invalid_argument("logical screen size out of range");
    if (film.palet.size() < 2 || film.palet.size() > 256)
        throw std::invalid_argument("a palette holds 2 to 256 colours");
    if (film.achtergrond >= film.palet.size()) throw std::invalid_argument("background index outside the palette");
    if (film.doorzichtig && *film.doorzichtig >= film.palet.size())
        throw std::invalid_argument("transparent index outside the palette");
    if (film.beelden.empty()) throw std::invalid_argument("no frames");
    const std::size_t n = static_cast<std::size_t>(film.breedte) * static_cast<std::size_t>(film.hoogte);
    for (const Beeldje& b : film.beelden) {
        if (b.pixels.size() != n) throw std::invalid_argument("a frame is not the size of the logical screen");
        for (std::uint8_t i : b.pixels)
            if (i >= film.palet.size()) throw std::invalid_argument("pixel index outside the palette");
    }
}

// For every palette entry the nearest other entry (never the transparent one): the gentlest change
// for a pixel.
std::vector<std::uint8_t> naasteBuren(const std::vector<Kleur>& palet, std::optional<std::uint8_t> doorzichtig) {
    std::vector<std::uint8_t> buur(palet.size());
    for (std::size_t i = 0; i < palet.size(); ++i) {
        long beste = -1;
        for (std::size_t j = 0; j < palet.size(); ++j) {
            if (j == i || (doorzichtig && j == *doorzichtig)) continue;
            const long dr = palet[i].r - palet[j].r, dg = palet[i].g - palet[j].g, db = palet[i].b - palet[j].b;
            const long d = dr * dr + dg * dg + db * db;
            if (beste < 0 || d < beste) {
                beste = d;
                buur[i] = static_cast<std::uint8_t>(j);
            }
        }
    }
    return buur;
}

}  // namespace

std::vector<std::uint8_t> lzwComprimeer(const std::vector<std::uint8_t>& indices, int minCodeGrootte,
                                        std::vector<std::size_t>* herkomst) {
    const int wis = 1 << minCodeGrootte;
    const int eind = wis + 1;
    std::vector<std::uint8_t> uit;
    if (herkomst) herkomst->clear();
    BitSchrijver bits(uit, herkomst);
    // tabel[prefix * 256 + byte] = code of the string prefix+byte, or -1.
    std::vector<std::int16_t> tabel(4096 * 256, -1);
    int grootte = minCodeGrootte + 1;
    int volgende = eind + 1;
    bits.schrijf(wis, grootte, 0);
    if (!indices.empty()) {
        int huidig = indices[0];
        std::size_t begin = 0;  // first pixel of the string `huidig` stands for
        for (std::size_t i = 1; i < indices.size(); ++i) {
            const int k = indices[i];
            const std::int16_t kind = tabel[static_cast<std::size_t>(huidig * 256 + k)];
            if (kind >= 0) {
                huidig = kind;
                continue;
            }
            bits.schrijf(huidig, grootte, begin);
            tabel[static_cast<std::size_t>(huidig * 256 + k)] = static_cast<std::int16_t>(volgende);
            // The reader adds this entry one code later and widens its codes at the same moment.
            if (volgende >= (1 << grootte)) ++grootte;
            ++volgende;
            if (volgende == 4096) {
                bits.schrijf(wis, grootte, i);
                std::fill(tabel.begin(), tabel.end(), std::int16_t{-1});
                grootte = minCodeGrootte + 1;
                volgende = eind + 1;
            }
            huidig = k;
            begin = i;
        }
        bits.schrijf(huidig, grootte, begin);
    }
    bits.schrijf(eind, grootte, indices.empty() ? 0 : indices.size() - 1);
    bits.sluit();
    return uit;
}

std::vector<std::size_t> zoekMarkers(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::size_t> plekken;
    for (std::size_t i = 0; i + 2 < bytes.size(); ++i)
        if (bytes[i] == 0x00 && bytes[i + 1] == 0x21 && bytes[i + 2] == 0xF9) plekken.push_back(i);
    return plekken;
}

Resultaat schrijfGif(const Film& film) {
    controleer(film);
    if (film.doorzichtig && film.palet.size() < 3)
        throw std::invalid_argument("a palette with a transparent index holds 3 to 256 colours");
    const std::vector<std::uint8_t> buren = naasteBuren(film.palet, film.doorzichtig);
    Bijsturing bij{film.palet, {}};
    constexpr int MaxPogingen = 5000;
    for (int poging = 0; poging <= MaxPogingen; ++poging) {
        Opbouw o = bouw(film, bij);
        const std::vector<std::size_t> gevonden = zoekMarkers(o.resultaat.bytes);
        std::optional<std::size_t> vreemd;
        for (std::size_t m : gevonden)
            if (!std::binary_search(o.resultaat.markers.begin(), o.resultaat.markers.end(), m)) {
                vreemd = m;
                break;
            }
        if (!vreemd) {
            o.resultaat.bijsturingen = poging;
            return std::move(o.resultaat);
        }
        const std::size_t m = *vreemd;
        if (m + 2 >= o.paletBegin && m + 2 < o.paletEinde) {
            // In the colour table: move the colour component holding F9 by one step.
            const std::size_t plek = m + 2 - o.paletBegin;
            Kleur& k = bij.palet.at(plek / 3);
            std::uint8_t& waarde = plek % 3 == 0 ? k.r : plek % 3 == 1 ? k.g : k.b;
            waarde = static_cast<std::uint8_t>(waarde - 1);
            continue;
        }
        const auto beeld = std::find_if(o.beeldData.begin(), o.beeldData.end(),
                                        [m](const auto& d) { return m + 2 >= d.first && m < d.second; });
        if (beeld == o.beeldData.end()) throw std::runtime_error("frame marker outside colour table and picture data");
        // In the picture data: change the pixel whose code put the first of the stray bytes there
        // to its nearest colour (a transparent pixel over a painted one: to the colour painted
        // there); if that pixel was changed before or may not change, the nearest one before it.
        const std::size_t f = static_cast<std::size_t>(beeld - o.beeldData.begin());
        const Rechthoek r = o.resultaat.rechthoeken[f];
        const std::size_t plek = std::max(m, beeld->first) - beeld->first;
        auto schermPixel = [&](std::size_t i) {
            return static_cast<std::size_t>((r.boven + static_cast<int>(i) / r.breedte) * film.breedte + r.links +
                                            static_cast<int>(i) % r.breedte);
        };
        auto vrij = [&](std::size_t i) { return o.bijstuurbaar[f][i] && !bij.pixels.count({f, schermPixel(i)}); };
        const std::size_t aantal = static_cast<std::size_t>(r.breedte * r.hoogte);
        std::size_t j = o.herkomst[f][plek];
        while (j > 0 && !vrij(j)) --j;
        if (!vrij(j)) j = o.herkomst[f][plek];
        while (j + 1 < aantal && !vrij(j)) ++j;
        if (!vrij(j)) break;
        const std::uint8_t waarde = o.geschreven[f][j];
        const bool overgeslagen = f > 0 && film.doorzichtig && waarde == *film.doorzichtig;
        bij.pixels[{f, schermPixel(j)}] = overgeslagen ? SchermKleur : buren[waarde];
    }
    throw std::runtime_error("could not keep stray frame markers out of the file");
}

}  // namespace animgif
