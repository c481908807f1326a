#pragma once
// The animated picture of the main window: loading an animated GIF frame by frame into a numbered
// set of picture elements, and the timer's frame step that reveals them one after the other.
//
// The window owns the elements and the timer and implements the three small interfaces below; this
// module holds the animation state and all decisions, so that it runs without any window.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <QImage>

namespace tuinzin {

// The numbered picture set. Element 0 exists from the start (designed on the window, visible);
// elements 1 and up are made by the load. Places are in design units (15 to a pixel); the window
// converts them to its own pixels.
class AnimElementen {
public:
    virtual ~AnimElementen() = default;

    virtual int aantal() const = 0;
    // Makes element k as a copy of element 0 (same place, size mode and parent), hidden.
    // False when it cannot be made.
    virtual bool maak(int k) = 0;
    virtual void vernietig(int k) = 0;
    // Puts element k in front of every other element.
    virtual void naarVoren(int k) = 0;
    virtual int links(int k) const = 0;
    virtual int boven(int k) const = 0;
    virtual void zetPlaats(int k, int links, int boven) = 0;
    // Shows `beeld` in element k; the element takes the size of the picture. Transparent pixels
    // (alpha 0) let the elements below show through.
    virtual void laadBeeld(int k, const QImage& beeld) = 0;
    virtual void toon(int k, bool zichtbaar) = 0;
    // The display time (ms) kept with element k. Element 0 keeps its value from one load to the next
    // until a new first frame replaces it; before any frame was loaded it holds none.
    virtual void zetWachttijd(int k, std::int32_t ms) = 0;
    virtual std::optional<std::int32_t> wachttijd(int k) const = 0;
};

// The animation timer. An interval of 0 means that the timer does not tick even when it is enabled
// (a plain QTimer would fire continuously at 0: the window must stop it instead).
class AnimTimer {
public:
    virtual ~AnimTimer() = default;

    virtual void zetInterval(int ms) = 0;  // 0 to 65535
    virtual void zetAan(bool aan) = 0;
};

// Everything else the load needs from its surroundings.
class AnimOmgeving {
public:
    virtual ~AnimOmgeving() = default;

    // A modal message box with a warning icon and an OK button.
    virtual void toonFout(const std::string& tekst, const std::string& titel) = 0;
    // Processes the window toolkit's pending events once (this may run any handler, a reset too).
    virtual void verwerkGebeurtenissen() = 0;
    // Whether a regular file exists at `pad`; a relative path is taken against the working folder.
    virtual bool bestaat(const std::string& pad);
    // The whole file, opened for reading only; nothing when it cannot be opened or read.
    virtual std::optional<std::string> lees(const std::string& pad);
};

// Decodes one frame image (a GIF stream, also one without a trailer) in memory and returns only its
// image rectangle: the decoder paints a frame at its offset on the full logical screen, and the
// picture is cut back to the rectangle in the frame's first image descriptor, so that an element
// covers exactly the image. A later frame's element is placed at its offset; the first frame stands
// at element 0's own place whatever its offset. Transparency is kept (ARGB).
// Nothing when the stream holds no decodable image, when that image is empty (0 wide or 0 high, or
// wholly outside the logical screen), or when the logical screen or the image is larger than
// kMaxGifZijde pixels on a side (refused before decoding, so that a hostile header cannot make the
// decoder allocate gigabytes).
// `schermPixels`, when given, receives the size of the canvas the decoder paints on.
inline constexpr int kMaxGifZijde = 1024;
std::optional<QImage> decodeerGifBeeld(std::string_view gegevens, std::int64_t* schermPixels = nullptr);

// What decodeerGifBeeld learns from a frame image before it hands it to the decoder: the canvas the
// decoder would paint on and the rectangle of the first image descriptor. Nothing when it refuses the
// frame before decoding. (The fuzzer checks this part apart from Qt's decoder.)
struct GifBeeldMaat {
    QSize canvas;
    QRect beeld;
};
std::optional<GifBeeldMaat> gifBeeldMaat(std::string_view gegevens);

// Limits of one load, our own, so that no file can take unbounded memory or time: the file's size,
// the number of frames, the canvas pixels decoded over all frames together (the flower uses about
// 1 million of the 16 million), and the memory the decoded frames hold (the flower about 4 MB of
// the 32 MB). A corner animation needs far less. Beyond them the load fails like a broken file.
inline constexpr std::uintmax_t kMaxGifBestand = 16u * 1024u * 1024u;
inline constexpr int kMaxGifBeelden = 1000;
inline constexpr std::int64_t kMaxGifPixels = std::int64_t{16} * 1024 * 1024;
inline constexpr std::int64_t kMaxGifGeheugen = std::int64_t{32} * 1024 * 1024;

// A frame delay shorter than this is shown as kKorteWachttijd, as web browsers do: a file asking
// for a hundred frames a second would keep a core busy for an animation in a corner.
inline constexpr std::int32_t kMinWachttijd = 20;
inline constexpr std::int32_t kKorteWachttijd = 100;

class AnimGif {
public:
    // The longest interval the timer accepts.
    static constexpr int kMaxInterval = 65535;

    AnimGif(AnimElementen& elementen, AnimTimer& timer, AnimOmgeving& omgeving);

    // Loads the animated GIF at `pad` into the elements and starts the animation. The file is read
    // whole and each frame is decoded from memory; nothing is ever written to disk. Every failure
    // shows "Bestand niet gevonden." under the error title (Teksten.h).
    // A call made while a load runs (through the pending events that the load processes between
    // frames) does not start a second, interleaved load: it is remembered, and as soon as the running
    // load has ended (whether it ran to its end or failed), the load runs again from the start with
    // the path of the latest such call. Several calls during one load give one more load.
    void LaadAnimGif(const std::string& pad);

    // The timer's tick: reveals the next frame, or hides all but the first and starts over; then the
    // interval becomes the delay of the frame now shown. A delay of 0 stops the ticking on that frame
    // (until the next load); a delay above kMaxInterval (a GIF allows up to 655350 ms) is shown for
    // kMaxInterval ms. Ignored while a load runs.
    void stap();

    std::int32_t HuidigBeeld() const { return huidig_; }
    std::int32_t LaatsteBeeld() const { return laatste_; }
    bool laadtNu() const { return bezig_; }

private:
    void laadEenmaal(const std::string& pad);
    // A missing file is named as missing; a file that is there but refused, as one that cannot be shown.
    void fout(const std::string& pad, bool ontbreekt = false);

    AnimElementen& elementen_;
    AnimTimer& timer_;
    AnimOmgeving& omgeving_;
    std::int32_t huidig_ = 0;
    std::int32_t laatste_ = 0;
    bool bezig_ = false;
    std::optional<std::string> opnieuw_;
};

}  // namespace tuinzin
