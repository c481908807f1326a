#pragma once
// The rules of the help scroller, the same in every window that shows it: the lines rise over a
// gradient from bright blue at the top to black at the bottom and change colour as they climb, and
// a pass ends when the last line has gone out at the top.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tuinzin::helprol {

// The picture the text scrolls in, in pixels of the design.
inline constexpr int kBreedte = 8415 / 15;
inline constexpr int kHoogte = 4215 / 15;
// Lines lie 12 + 6 pixels apart: the font's point size taken as pixels, plus a gap of 6.
inline constexpr int kLetterGrootte = 12;
inline constexpr int kRegelAfstand = kLetterGrootte + 6;
// A pass ends when the top of the last line is more than this far above the top edge.
inline constexpr int kEindeBoven = -25;
inline constexpr int kInterval = 100;  // ms between two steps
// A help file is read up to this size and this many lines, its lines up to this length.
inline constexpr std::size_t kMaxBytes = 1024 * 1024;
inline constexpr int kMaxRegels = 3000;
inline constexpr std::size_t kMaxRegelLengte = 400;

struct Rgb {
    int rood = 0, groen = 0, blauw = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The colour of a line whose top lies `y` pixels below the top of the picture: white near the
// bottom, blue with more and more white in it higher up, black in the top 30 pixels.
Rgb regelKleur(int y);
// The contrast ratio of two colours after WCAG (1 to 21).
double contrast(const Rgb& a, const Rgb& b);
// The colour a line is drawn in over `achtergrond`: its colour from regelKleur, made lighter where
// that would be hard to read (a contrast of at least 4.5 : 1, as WCAG AA asks for text).
Rgb leesbareRegelKleur(int y, const Rgb& achtergrond);

// The blue of every pixel row of a gradient `hoogte` pixels high, painted in bands of 5 units where
// `eenheid` units make one pixel (15 for design units, 1 for pixels): 255 at the top, 0 at the bottom.
std::vector<std::uint8_t> verloopBlauw(int hoogte, int eenheid);

// The top of line `i` (counted from 1) at scroll offset `verschuiving`.
constexpr int regelBoven(int i, int verschuiving) { return kRegelAfstand * i + verschuiving; }
// Whether the pass ends in a step whose last line (number `aantal`) lies at `verschuiving`; an
// empty text never ends its pass.
constexpr bool rondeVoorbij(int aantal, int verschuiving) {
    return aantal > 0 && regelBoven(aantal, verschuiving) < kEindeBoven;
}

// The lines of a help file as UTF-8 (the file is Windows-1252, lines ended by CR LF; a lone LF or
// CR ends a line too), at most kMaxRegels, each cut at kMaxRegelLengte bytes of the file.
std::vector<std::string> helpRegels(std::string_view bytes);

}  // namespace tuinzin::helprol
