#pragma once
// Builds small, valid GIF files for the tests: a 4-colour global colour table (white, red, green,
// blue; its last byte is FF, not 00) and one solid colour per frame.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace gifbouw {

inline std::string bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s += static_cast<char>(v);
    return s;
}

// The frame marker: block terminator, extension introducer, graphic control label.
inline const std::string kMarker = bytes({0x00, 0x21, 0xF9});

inline void woord(std::string& s, int v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

// Splits data into sub-blocks of at most 255 bytes and closes them with a 00 block.
inline std::string subblokken(const std::string& data) {
    std::string s;
    for (std::size_t i = 0; i < data.size(); i += 255) {
        const std::string deel = data.substr(i, 255);
        s += static_cast<char>(deel.size());
        s += deel;
    }
    s += '\0';
    return s;
}

// LZW data (minimum code size 2) for `pixels` pixels of colour `kleur`: a clear code before every
// two pixels keeps all codes at 3 bits, so no real compression is needed.
inline std::string lzw(int pixels, int kleur) {
    std::vector<int> codes;
    for (int i = 0; i < pixels; ++i) {
        if (i % 2 == 0) codes.push_back(4);
        codes.push_back(kleur);
    }
    if (pixels == 0) codes.push_back(4);
    codes.push_back(5);
    std::string uit;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (int c : codes) {
        buffer |= static_cast<std::uint32_t>(c) << bits;
        bits += 3;
        while (bits >= 8) {
            uit += static_cast<char>(buffer & 0xFF);
            buffer >>= 8;
            bits -= 8;
        }
    }
    if (bits > 0) uit += static_cast<char>(buffer & 0xFF);
    return uit;
}

struct Frame {
    int links = 0;
    int boven = 0;
    int breedte = 2;
    int hoogte = 2;
    int wacht = 10;         // hundredths of a second
    int kleur = 1;          // 0 white, 1 red, 2 green, 3 blue
    int transparant = -1;   // colour index that is transparent, or -1
    bool besturing = true;  // a graphic control extension before the image
    int lzwGrootte = 2;     // the LZW minimum code size written (the data always uses 2)
};

struct Gif {
    int breedte = 20;
    int hoogte = 10;
    bool netscape = true;  // a looping application extension right after the colour table
    std::vector<Frame> frames;
    bool trailer = true;
};

inline std::string logischScherm(int breedte, int hoogte) {
    std::string s = "GIF89a";
    woord(s, breedte);
    woord(s, hoogte);
    s += bytes({0x81, 0x00, 0x00});  // global colour table of 4 entries
    s += bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF});
    return s;
}

inline std::string besturing(int wacht, int transparant) {
    std::string s = bytes({0x21, 0xF9, 0x04, transparant >= 0 ? 0x05 : 0x04});
    woord(s, wacht);
    s += static_cast<char>(transparant >= 0 ? transparant : 0);
    s += '\0';
    return s;
}

inline std::string beeld(const Frame& f) {
    std::string s = bytes({0x2C});
    woord(s, f.links);
    woord(s, f.boven);
    woord(s, f.breedte);
    woord(s, f.hoogte);
    s += '\0';
    s += static_cast<char>(f.lzwGrootte);
    s += subblokken(lzw(f.breedte * f.hoogte, f.kleur));
    return s;
}

// Signature, logical screen, colour table and (optionally) the looping extension, which ends in a
// 00 byte so that the first graphic control extension after it is a frame marker.
inline std::string kop(int breedte, int hoogte, bool netscape) {
    std::string s = logischScherm(breedte, hoogte);
    if (netscape) {
        s += bytes({0x21, 0xFF, 0x0B});
        s += "NETSCAPE2.0";
        s += bytes({0x03, 0x01, 0x00, 0x00, 0x00});
    }
    return s;
}

inline std::string maak(const Gif& g) {
    std::string s = kop(g.breedte, g.hoogte, g.netscape);
    for (const Frame& f : g.frames) {
        if (f.besturing) s += besturing(f.wacht, f.transparant);
        s += beeld(f);
    }
    if (g.trailer) s += ';';
    return s;
}

}  // namespace gifbouw
