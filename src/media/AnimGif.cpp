#include "media/AnimGif.h"

#include "core/Logboek.h"
#include "core/Teksten.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QRect>

#include "core/Bestand.h"
#include "media/GifSplitser.h"

namespace tuinzin {

namespace {

constexpr int kEenhedenPerPixel = 15;

// Paths travel as UTF-8 text.
std::filesystem::path alsPad(const std::string& tekst) {
    return std::filesystem::path(std::u8string(tekst.begin(), tekst.end()));
}

// What a GIF decoder needs to know before it allocates: the logical screen and the first image
// descriptor in the stream (the image a single read returns).
struct EersteBeeld {
    int schermBreedte = 0;
    int schermHoogte = 0;
    int links = 0;
    int boven = 0;
    int breedte = 0;
    int hoogte = 0;
};

// Walks the block structure the way the decoder does: signature, logical screen descriptor,
// global colour table, then extensions (label + sub-blocks) up to the first image separator.
std::optional<EersteBeeld> zoekEersteBeeld(std::string_view g) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(g[i]); };
    const auto woord = [&](std::size_t i) { return byte(i) + 256 * byte(i + 1); };
    const std::size_t n = g.size();
    if (n < 13) return std::nullopt;
    EersteBeeld e;
    e.schermBreedte = woord(6);
    e.schermHoogte = woord(8);
    std::size_t p = 13;
    if (byte(10) & 0x80) p += 3 * (std::size_t{2} << (byte(10) & 0x07));
    while (p < n) {
        const unsigned char inleider = byte(p++);
        if (inleider == 0x2C) {
            if (n - p < 9) return std::nullopt;
            e.links = woord(p);
            e.boven = woord(p + 2);
            e.breedte = woord(p + 4);
            e.hoogte = woord(p + 6);
            return e;
        }
        if (inleider != 0x21) return std::nullopt;  // trailer or junk: no image in this stream
        if (p >= n) return std::nullopt;
        const unsigned char label = byte(p++);
        // The decoder takes the first block of a graphic control or application extension as
        // that extension's fixed part even when its size is 0, and only then looks for the
        // terminating 00; other extensions are plain sub-block chains.
        if (label == 0xF9 || label == 0xFF) {
            if (p >= n) return std::nullopt;
            p += 1 + std::size_t{byte(p)};
        }
        for (;;) {
            if (p >= n) return std::nullopt;
            const std::size_t blok = byte(p++);
            if (blok == 0) break;
            p += blok;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<GifBeeldMaat> gifBeeldMaat(std::string_view gegevens) {
    const std::optional<EersteBeeld> e = zoekEersteBeeld(gegevens);
    if (!e || e->breedte == 0 || e->hoogte == 0) return std::nullopt;
    // The decoder paints on a canvas of the logical screen, or of left+width by top+height when the
    // screen is given as 0.
    const int canvasB = e->schermBreedte > 0 ? e->schermBreedte : e->links + e->breedte;
    const int canvasH = e->schermHoogte > 0 ? e->schermHoogte : e->boven + e->hoogte;
    if (canvasB > kMaxGifZijde || canvasH > kMaxGifZijde || e->breedte > kMaxGifZijde || e->hoogte > kMaxGifZijde)
        return std::nullopt;
    return GifBeeldMaat{QSize(canvasB, canvasH), QRect(e->links, e->boven, e->breedte, e->hoogte)};
}

std::optional<QImage> decodeerGifBeeld(std::string_view gegevens, std::int64_t* schermPixels) {
    const std::optional<GifBeeldMaat> maat = gifBeeldMaat(gegevens);
    if (!maat) return std::nullopt;
    if (schermPixels) *schermPixels = std::int64_t{maat->canvas.width()} * maat->canvas.height();

    QByteArray bytes = QByteArray::fromRawData(gegevens.data(), static_cast<qsizetype>(gegevens.size()));
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return std::nullopt;
    QImageReader lezer(&buffer, "gif");
    QImage scherm;
    if (!lezer.read(&scherm) || scherm.isNull()) return std::nullopt;
    const QRect rechthoek = maat->beeld.intersected(scherm.rect());
    if (rechthoek.isEmpty()) return std::nullopt;
    return scherm.copy(rechthoek);
}

bool AnimOmgeving::bestaat(const std::string& pad) {
    std::error_code fout;
    return std::filesystem::is_regular_file(alsPad(pad), fout);
}

std::optional<std::string> AnimOmgeving::lees(const std::string& pad) {
    return leesBestand(alsPad(pad), kMaxGifBestand);
}

AnimGif::AnimGif(AnimElementen& elementen, AnimTimer& timer, AnimOmgeving& omgeving)
    : elementen_(elementen),
      timer_(timer),
      omgeving_(omgeving) {}

void AnimGif::fout(const std::string& pad, bool ontbreekt) {
    logboek(Logonderwerp::Beeld, (ontbreekt ? "Bewegende bloem niet gevonden: " : "Bewegende bloem geweigerd: ") + pad);
    omgeving_.toonFout(std::string(ontbreekt ? teksten::kAnimatieNietGevonden : teksten::kAnimatieOnbruikbaar),
                       std::string(teksten::kFoutTitel));
}

namespace {
// The interval a frame's delay gives the timer.
int intervalVoor(std::int32_t wacht) {
    if (wacht > 0 && wacht < kMinWachttijd) return kKorteWachttijd;
    return std::clamp<std::int32_t>(wacht, 0, AnimGif::kMaxInterval);
}
}  // namespace

void AnimGif::LaadAnimGif(const std::string& pad) {
    if (bezig_) {
        // Called back from the events processed between frames (a reset): run it after this load.
        opnieuw_ = pad;
        return;
    }
    bezig_ = true;
    struct Afsluiten {
        AnimGif& a;
        ~Afsluiten() {
            a.bezig_ = false;
            a.opnieuw_.reset();
        }
    } afsluiten{*this};

    std::string huidigPad = pad;
    for (;;) {
        try {
            laadEenmaal(huidigPad);
        } catch (const std::exception&) {
            fout(huidigPad);  // out of memory, say: the load ends like any failed one
        }
        if (!opnieuw_) break;
        huidigPad = std::move(*opnieuw_);
        opnieuw_.reset();
    }
}

void AnimGif::laadEenmaal(const std::string& pad) {
    if (pad.empty() || !omgeving_.bestaat(pad)) {
        fout(pad, true);  // nothing else changes: an earlier animation goes on
        return;
    }

    timer_.zetAan(false);
    const int n = elementen_.aantal();
    for (int k = 1; k < n; ++k) elementen_.vernietig(k);

    // Our own decision: every frame is decoded from memory and no scratch picture file is ever
    // written. Such a file would sit in the working folder, where it could overwrite (and then
    // delete) a child's own file of the same name, and it would fail outright in a read-only folder.
    const std::optional<std::string> bestand = omgeving_.lees(pad);
    if (!bestand) {
        fout(pad);
        return;
    }

    GifSplitser splitser(*bestand);
    std::int64_t pixels = 0;
    std::int64_t geheugen = 0;
    for (;;) {
        GifSplitser::Stap stap = splitser.volgende();
        if (stap.soort == GifSplitser::Soort::Einde) break;
        if (stap.soort == GifSplitser::Soort::TeKort) {
            fout(pad);
            return;
        }
        if (stap.soort == GifSplitser::Soort::GeenMarkerMeer) {
            omgeving_.verwerkGebeurtenissen();
            continue;
        }

        const GifBeeld& beeld = stap.beeld;
        const int doel = stap.nummer - 1;
        if (stap.nummer > kMaxGifBeelden) {
            fout(pad);
            return;
        }
        if (doel > 0) {
            // Later frames lie over element 0 and every frame before them, at their own offset.
            if (!elementen_.maak(doel)) {
                fout(pad);
                return;
            }
            elementen_.naarVoren(doel);
            elementen_.zetPlaats(doel, elementen_.links(0) + kEenhedenPerPixel * beeld.Links,
                                 elementen_.boven(0) + kEenhedenPerPixel * beeld.Boven);
        }
        elementen_.zetWachttijd(doel, beeld.Wachttijd);
        std::int64_t scherm = 0;
        const std::optional<QImage> plaatje = decodeerGifBeeld(beeld.Gegevens, &scherm);
        pixels += scherm;
        if (plaatje) geheugen += plaatje->sizeInBytes();
        if (!plaatje || pixels > kMaxGifPixels || geheugen > kMaxGifGeheugen) {
            fout(pad);
            return;
        }
        elementen_.laadBeeld(doel, *plaatje);
        // Keep the window responsive between frames (not after the very last one).
        if (stap.soort == GifSplitser::Soort::Beeld) omgeving_.verwerkGebeurtenissen();
    }

    huidig_ = 0;
    laatste_ = elementen_.aantal() - 1;

    // The first frame's delay becomes the interval only when it fits a signed 16-bit value; a file
    // without frame markers "reads" its delay from the signature and lands far above that.
    const std::optional<std::int32_t> eerste = elementen_.wachttijd(0);
    if (eerste && *eerste >= 0 && *eerste <= 32767) timer_.zetInterval(intervalVoor(*eerste));
    timer_.zetAan(true);
}

void AnimGif::stap() {
    if (bezig_) return;  // the timer is off during a load; a stray tick must not touch half-made elements
    // After a complete load LaatsteBeeld is the last element; the second test only keeps a tick
    // from reaching past the elements should the two ever disagree.
    if (huidig_ < laatste_ && huidig_ + 1 < elementen_.aantal()) {
        ++huidig_;
        elementen_.toon(huidig_, true);
    } else {
        huidig_ = 0;
        const int n = elementen_.aantal();
        for (int k = 1; k < n; ++k) elementen_.toon(k, false);
    }
    // A delay of 0 stops the ticking on this frame until the next load. A GIF delay can reach
    // 655350 ms, more than the timer takes: such a frame stays for the longest interval, 65535 ms.
    if (const std::optional<std::int32_t> wacht = elementen_.wachttijd(huidig_))
        timer_.zetInterval(intervalVoor(*wacht));
}

}  // namespace tuinzin
