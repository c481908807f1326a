#pragma once
// Small sound fixtures built in code: WAVE images assembled chunk by chunk (so that any size field
// can be made to lie), a sine tone, and a tiny Standard MIDI File.

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace tuinzin::test {

inline void schrijfWoord16(std::string& uit, std::uint32_t w) {
    uit.push_back(static_cast<char>(w & 0xFF));
    uit.push_back(static_cast<char>((w >> 8) & 0xFF));
}

inline void schrijfWoord32(std::string& uit, std::uint32_t w) {
    schrijfWoord16(uit, w & 0xFFFF);
    schrijfWoord16(uit, w >> 16);
}

// A chunk: id, the size field as given, and the body as given (no padding added).
inline std::string Chunk(std::string_view id, std::uint32_t grootte, std::string_view body) {
    std::string uit(id);
    schrijfWoord32(uit, grootte);
    uit.append(body);
    return uit;
}

// A chunk whose size field is true.
inline std::string Chunk(std::string_view id, std::string_view body) {
    return Chunk(id, static_cast<std::uint32_t>(body.size()), body);
}

// The 16 bytes of a plain format chunk body.
inline std::string FmtBody(std::uint16_t formaat, std::uint16_t kanalen, std::uint32_t frequentie, std::uint16_t bits,
                           std::uint16_t blok) {
    std::string b;
    schrijfWoord16(b, formaat);
    schrijfWoord16(b, kanalen);
    schrijfWoord32(b, frequentie);
    schrijfWoord32(b, frequentie * blok);
    schrijfWoord16(b, blok);
    schrijfWoord16(b, bits);
    return b;
}

inline std::string FmtBody(std::uint16_t kanalen, std::uint32_t frequentie, std::uint16_t bits) {
    return FmtBody(1, kanalen, frequentie, bits, static_cast<std::uint16_t>(kanalen * bits / 8));
}

// "RIFF" <riffGrootte> "WAVE" followed by the chunks.
inline std::string Riff(std::uint32_t riffGrootte, std::initializer_list<std::string> chunks) {
    std::string uit = "RIFF";
    schrijfWoord32(uit, riffGrootte);
    uit += "WAVE";
    for (const auto& c : chunks) {
        uit += c;
    }
    return uit;
}

// The same with a true RIFF size.
inline std::string Riff(std::initializer_list<std::string> chunks) {
    std::uint32_t grootte = 4;
    for (const auto& c : chunks) {
        grootte += static_cast<std::uint32_t>(c.size());
    }
    return Riff(grootte, chunks);
}

// 16-bit mono samples of a sine tone.
inline std::string ToonSamples(int ms, std::uint32_t frequentie = 22050, double hz = 440.0, double sterkte = 0.5) {
    const auto n = static_cast<std::uint32_t>(static_cast<std::uint64_t>(frequentie) * ms / 1000);
    std::string s;
    s.reserve(n * 2);
    for (std::uint32_t i = 0; i < n; ++i) {
        const double x = std::sin(2.0 * std::numbers::pi * hz * i / frequentie);
        schrijfWoord16(s, static_cast<std::uint16_t>(static_cast<std::int16_t>(x * sterkte * 32767.0)));
    }
    return s;
}

// A complete, well-formed WAVE image of a 16-bit mono sine tone.
inline std::string ToonWave(int ms, std::uint32_t frequentie = 22050) {
    return Riff({Chunk("fmt ", FmtBody(1, frequentie, 16)), Chunk("data", ToonSamples(ms, frequentie))});
}

// A MIDI variable-length quantity.
inline std::string MidiGetal(std::uint32_t w) {
    std::string omgekeerd(1, static_cast<char>(w & 0x7F));
    while ((w >>= 7) != 0) {
        omgekeerd.push_back(static_cast<char>((w & 0x7F) | 0x80));
    }
    return {omgekeerd.rbegin(), omgekeerd.rend()};
}

inline void schrijfGroot32(std::string& uit, std::uint32_t w) {
    for (int i = 3; i >= 0; --i) {
        uit.push_back(static_cast<char>((w >> (8 * i)) & 0xFF));
    }
}

// A MIDI header chunk: format, number of tracks, division (ticks a quarter note, or SMPTE).
inline std::string MidiKop(std::uint16_t formaat, std::uint16_t sporen, std::uint16_t deling) {
    std::string uit = "MThd";
    schrijfGroot32(uit, 6);
    for (const std::uint16_t w : {formaat, sporen, deling}) {
        uit.push_back(static_cast<char>(w >> 8));
        uit.push_back(static_cast<char>(w & 0xFF));
    }
    return uit;
}

// A track chunk around the given event bytes.
inline std::string MidiSpoor(std::string_view gebeurtenissen) {
    std::string uit = "MTrk";
    schrijfGroot32(uit, static_cast<std::uint32_t>(gebeurtenissen.size()));
    return uit.append(gebeurtenissen);
}

// A Standard MIDI File (format 0, 480 ticks per quarter at 120 bpm, so 1 tick is about 1 ms) with
// the given notes, each `ms` long, one after the other, on a piano.
inline std::string Midi(std::initializer_list<int> noten, int ms = 200) {
    const auto ticks = static_cast<std::uint32_t>(ms * 480 / 500);
    std::string spoor = MidiGetal(0) + std::string("\xFF\x51\x03\x07\xA1\x20", 6);  // tempo: 500000 us per quarter
    spoor += MidiGetal(0) + std::string("\xC0\x00", 2);                             // program: piano
    for (const int noot : noten) {
        spoor += MidiGetal(0) + std::string{static_cast<char>(0x90), static_cast<char>(noot), static_cast<char>(100)};
        spoor += MidiGetal(ticks) + std::string{static_cast<char>(0x80), static_cast<char>(noot), static_cast<char>(0)};
    }
    spoor += MidiGetal(0) + std::string("\xFF\x2F\x00", 3);
    return MidiKop(0, 1, 480) + MidiSpoor(spoor);
}

}  // namespace tuinzin::test
