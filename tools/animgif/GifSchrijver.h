// Our own GIF89a encoder (standard C++ only): global colour table, looping application extension,
// one graphic control extension and image descriptor per frame, LZW with variable code size.
//
// Frames are given as whole logical screens. Frame 1 is written whole; every later frame only as
// the smallest rectangle that differs from what the frames before it left on the screen, so frames
// can be stacked without clearing anything.
//
// With a transparent index, every frame carries it in its graphic control extension and the
// logical screen's background is that index: the first frame's transparent pixels let whatever
// lies under the film show through, and inside a later frame's rectangle every pixel that does not
// change is written transparent. Stacked frames cannot clear a pixel, so a later frame may not turn
// a painted pixel transparent again (schrijfGif refuses such a film).
//
// A reader that splits the file at every byte sequence 00 21 F9 must find exactly one such
// sequence per frame: the block terminator in front of each graphic control extension. When the
// encoded output holds that sequence anywhere else, the encoder changes the picture a little
// (one palette component by one step, or one pixel to the nearest other palette colour) and
// encodes again until the file is clean.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace animgif {

struct Kleur {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Kleur&, const Kleur&) = default;
};

struct Beeldje {
    std::vector<std::uint8_t> pixels;  // breedte x hoogte palette indices, row by row
    std::uint16_t wachttijd = 0;       // display time in hundredths of a second
};

struct Film {
    int breedte = 0;
    int hoogte = 0;
    std::vector<Kleur> palet;  // 2 to 256 colours
    std::uint8_t achtergrond = 0;
    std::optional<std::uint8_t> doorzichtig;  // the transparent index, if any
    // With a transparent index: a later frame also repaints, with the colour already there, the
    // painted pixels up to this many pixels around each change. A player that scales frames
    // smoothly blends a frame's outer pixels with what lies below; without this ring the old
    // picture would show faintly along the edge of every change.
    int overlap = 0;
    std::vector<Beeldje> beelden;
};

struct Rechthoek {
    int links = 0, boven = 0, breedte = 0, hoogte = 0;
};

struct Resultaat {
    std::vector<std::uint8_t> bytes;
    std::vector<Rechthoek> rechthoeken;  // the image rectangle of each frame
    std::vector<std::size_t> markers;    // index of the 00 in front of each graphic control extension
    int bijsturingen = 0;                // how many small changes were needed to keep the file clean
};

// LZW code stream as GIF stores it (before cutting into sub-blocks): clear code first, code size
// growing from minCodeGrootte+1 to 12 bits, a clear code when the table is full, end code last.
// With `herkomst`, also tells for every output byte the first pixel of the earliest code that has
// bits in it: changing that pixel changes that byte or one before it.
std::vector<std::uint8_t> lzwComprimeer(const std::vector<std::uint8_t>& indices, int minCodeGrootte,
                                        std::vector<std::size_t>* herkomst = nullptr);

// Every index i with bytes[i..i+2] == 00 21 F9.
std::vector<std::size_t> zoekMarkers(const std::vector<std::uint8_t>& bytes);

// Encodes the film. Throws std::invalid_argument for a film it cannot write (also one whose later
// frame would have to clear a painted pixel) and std::runtime_error when it cannot get rid of stray
// frame markers.
Resultaat schrijfGif(const Film& film);

}  // namespace animgif
