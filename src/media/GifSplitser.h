#pragma once
// Splits an animated GIF into standalone one-frame GIF images. Standard C++ only.
//
// The splitter does not parse the GIF block structure. It finds frames by a plain byte search for
// the frame marker 00 21 F9 (a block terminator followed by the introducer and label of a graphic
// control extension) over the whole file, and it reads three fields at fixed positions after each
// marker. That is deliberately simple and has consequences that callers must know:
//  - marker bytes inside compressed image data split a frame in two at that point;
//  - a graphic control extension that does not follow a 00 byte (e.g. the first one, straight after
//    a colour table whose last byte is not 0) is not found, so the header then holds the first image;
//  - a file without any marker yields at most one frame: the whole file (its "delay" then comes from
//    the signature bytes "9a" and is far above 32767 ms).
//
// Layout. Let m be the index of the 00 byte of the first marker. The header is B[0..m+1] (everything
// before the marker plus its 00 21); without a marker it is B[0] alone. Each frame image is the header
// followed by one segment. A segment starts at the F9 of a marker and runs up to and including the
// 00 21 of the next marker; these frame images carry no trailer. The segment after the last marker
// (only when at least two bytes follow that marker) runs to the last byte of the file, so for a
// well-formed file it ends with the image's block terminator 00 and the trailer 3B: that frame image
// is a complete GIF stream, and a decoder never has to guess where its image data stops. (Ending two
// bytes earlier would cut off that block terminator and leave a truncated stream behind.)
//
// Fields, counted from the segment's first byte (the F9): delay in hundredths of a second at 3..4,
// image left at 8..9 and top at 10..11 (little-endian; these positions hold when the image descriptor
// follows the extension directly). The first frame's position is not read. A segment shorter than
// 5 bytes (first frame) or 12 bytes (later frames) fails the split at that frame.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tuinzin {

// One frame as the splitter yields it.
struct GifBeeld {
    std::string Gegevens;        // the frame image: header + segment
    std::int32_t Wachttijd = 0;  // display time in milliseconds: delay field x 10
    std::int32_t Links = 0;      // pixels; 0 for the first frame
    std::int32_t Boven = 0;      // pixels; 0 for the first frame
};

// Index of the 00 byte of the first marker 00 21 F9 that starts at or after `vanaf`, or npos.
std::size_t zoekGifMarker(std::string_view bytes, std::size_t vanaf);

// Yields the frames one at a time, in file order, so that the caller handles each frame before the
// next one is produced. Holds a view of the caller's bytes: they must outlive the splitter.
class GifSplitser {
public:
    enum class Soort {
        Beeld,           // a frame that ends at the next marker (carries no trailer)
        GeenMarkerMeer,  // the search found no further marker; comes exactly once, before SlotBeeld
        SlotBeeld,       // the frame after the last marker, up to the end of the file
        Einde,           // no further frame; repeated by every later call
        TeKort,          // the segment of frame `nummer` is too short: the split fails here; repeated
    };

    struct Stap {
        Soort soort = Soort::Einde;
        GifBeeld beeld;  // filled for Beeld and SlotBeeld
        int nummer = 0;  // frame number counted from 1 (Beeld, SlotBeeld, TeKort)
    };

    explicit GifSplitser(std::string_view bestand);
    explicit GifSplitser(std::span<const std::byte> bestand);

    Stap volgende();

    // The header shared by every frame image.
    std::string_view kop() const { return kop_; }
    // Number of frames yielded so far.
    int aantalBeelden() const { return nummer_; }

private:
    enum class Fase { Zoeken, Slot, Klaar, Mislukt };

    Stap maakBeeld(Soort soort, std::string_view segment);

    std::string_view bytes_;
    std::string_view kop_;
    std::size_t c_ = 0;  // index just after the current marker
    int nummer_ = 0;
    Fase fase_ = Fase::Zoeken;
};

inline GifSplitser SplitsGif(std::string_view bestand) { return GifSplitser(bestand); }
inline GifSplitser SplitsGif(std::span<const std::byte> bestand) { return GifSplitser(bestand); }

}  // namespace tuinzin
