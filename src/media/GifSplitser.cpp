#include "media/GifSplitser.h"

#include <cstring>

namespace tuinzin {

namespace {

constexpr unsigned char kNul = 0x00;
constexpr unsigned char kUitbreiding = 0x21;
constexpr unsigned char kBesturing = 0xF9;

// Shortest segments that hold the fields read from them: the delay (positions 3, 4) for the first
// frame, the delay and the position (up to 11) for later frames.
constexpr std::size_t kMinEerste = 5;
constexpr std::size_t kMinLater = 12;

std::int32_t woord(std::string_view s, std::size_t i) {
    return static_cast<std::int32_t>(static_cast<unsigned char>(s[i]) + 256 * static_cast<unsigned char>(s[i + 1]));
}

}  // namespace

std::size_t zoekGifMarker(std::string_view bytes, std::size_t vanaf) {
    // The F9 is the rarest of the three bytes in typical image data, so let memchr (vectorised in
    // every C library worth the name) skip to each F9 and check the two bytes before it.
    const std::size_t n = bytes.size();
    if (vanaf >= n || n - vanaf < 3) return std::string_view::npos;
    const unsigned char* begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* p = begin + vanaf + 2;
    const unsigned char* const eind = begin + n;
    while (p < eind) {
        p = static_cast<const unsigned char*>(std::memchr(p, kBesturing, static_cast<std::size_t>(eind - p)));
        if (p == nullptr) return std::string_view::npos;
        if (p[-1] == kUitbreiding && p[-2] == kNul) return static_cast<std::size_t>(p - 2 - begin);
        ++p;
    }
    return std::string_view::npos;
}

GifSplitser::GifSplitser(std::span<const std::byte> bestand)
    : GifSplitser(std::string_view(reinterpret_cast<const char*>(bestand.data()), bestand.size())) {}

GifSplitser::GifSplitser(std::string_view bestand) : bytes_(bestand) {
    const std::size_t m = zoekGifMarker(bytes_, 0);
    if (m == std::string_view::npos) {
        // No marker: the "header" is the first byte and the one segment starts at the second.
        kop_ = bytes_.substr(0, bytes_.empty() ? 0 : 1);
        c_ = 2;
    } else {
        kop_ = bytes_.substr(0, m + 2);
        c_ = m + 3;
    }
}

GifSplitser::Stap GifSplitser::maakBeeld(Soort soort, std::string_view segment) {
    ++nummer_;
    Stap stap;
    stap.nummer = nummer_;
    const bool eerste = nummer_ == 1;
    if (segment.size() < (eerste ? kMinEerste : kMinLater)) {
        fase_ = Fase::Mislukt;
        stap.soort = Soort::TeKort;
        return stap;
    }
    stap.soort = soort;
    GifBeeld& b = stap.beeld;
    b.Gegevens.reserve(kop_.size() + segment.size());
    b.Gegevens.append(kop_);
    b.Gegevens.append(segment);
    b.Wachttijd = woord(segment, 3) * 10;
    if (!eerste) {
        b.Links = woord(segment, 8);
        b.Boven = woord(segment, 10);
    }
    return stap;
}

GifSplitser::Stap GifSplitser::volgende() {
    switch (fase_) {
    case Fase::Zoeken: {
        const std::size_t m = zoekGifMarker(bytes_, c_);
        if (m == std::string_view::npos) {
            fase_ = Fase::Slot;
            return Stap{Soort::GeenMarkerMeer, {}, 0};
        }
        // From the F9 of the current marker up to and including the 00 21 of the next one.
        const std::string_view segment = bytes_.substr(c_ - 1, m + 2 - (c_ - 1));
        c_ = m + 3;
        return maakBeeld(Soort::Beeld, segment);
    }
    case Fase::Slot:
        fase_ = Fase::Klaar;
        if (c_ + 1 < bytes_.size()) return maakBeeld(Soort::SlotBeeld, bytes_.substr(c_ - 1));
        return Stap{};
    case Fase::Klaar:
        return Stap{};
    case Fase::Mislukt:
        return Stap{Soort::TeKort, {}, nummer_};
    }
    return Stap{};
}

}  // namespace tuinzin
