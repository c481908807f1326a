#pragma once
// Background tunes: reading a Standard MIDI File into a timed list of channel events.
//
// A tune is read whole, and checked, before anything of it is played. Reading is bounded in every
// direction, so that a hostile file costs a moment and then plays nothing: a file larger than
// kMaxDeuntjeBestand is not read, more than kMaxDeuntjeGebeurtenissen events or a tune lasting
// longer than kMaxDeuntjeDuur is refused, and anything malformed (a chunk or an event cut off, a
// data byte without a status, an unknown status byte) refuses the whole file.
//
// Kept are the channel events (notes, controllers, programs, pressure, pitch bend) with their time
// in microseconds, the tempo changes applied. System-exclusive messages and meta events other than
// tempo, time signature and end of track are skipped. The tracks of a format 1 or 2 file sound
// together. Beside what a player needs, the tune keeps the file's own layout on its tick clock
// (MidiOpbouw), for the tools that write our tunes and the checks of the delivered ones.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace tuinzin {

inline constexpr std::uintmax_t kMaxDeuntjeBestand = 1024u * 1024u;
inline constexpr std::size_t kMaxDeuntjeGebeurtenissen = 100'000;
inline constexpr std::chrono::minutes kMaxDeuntjeDuur{5};

struct MidiGebeurtenis {
    std::uint64_t tijd = 0;   // microseconds from the start
    std::uint8_t status = 0;  // 0x80..0xEF: the kind in the high four bits, the channel in the low four
    std::uint8_t data1 = 0;
    std::uint8_t data2 = 0;  // 0 for the kinds with one data byte (program, channel pressure)

    bool operator==(const MidiGebeurtenis&) const = default;
};

// The file as it is written, on the tick clock of its tracks.
struct MidiOpbouw {
    struct Tempo {
        std::uint64_t tik = 0;
        std::uint32_t microPerKwart = 0;
    };
    struct Maatsoort {
        std::uint64_t tik = 0;
        int teller = 0;
        int noemer = 0;
    };
    int formaat = 0;
    int sporen = 0;                      // track chunks read
    int tikkenPerKwart = 0;              // 0 for SMPTE time
    std::vector<Tempo> tempo;            // every tempo event, in time order
    std::vector<Maatsoort> maatsoorten;  // every time signature, in time order
    std::vector<std::uint64_t> tikken;   // the tick of each of the tune's events, in the same order
    std::uint64_t eindTik = 0;           // where the last track ends
    // Written by the book: a 6-byte header, track chunks only and as many as it says, nothing
    // after the last, every track ending with End of Track exactly at its chunk's end, every tempo
    // 3 bytes and not 0, every time signature 4 bytes. A player does not need it; our tools insist.
    bool strikt = true;
};

struct Deuntje {
    std::vector<MidiGebeurtenis> gebeurtenissen;  // in playing order
    std::uint64_t einde = 0;  // microseconds: where the last track ends (never before the last event)
    MidiOpbouw opbouw;
};

enum class MidiFout {
    Geen,
    Onleesbaar,  // missing, not a regular file, or cannot be read
    TeGroot,     // larger than kMaxDeuntjeBestand
    GeenMidi,    // no "MThd" header of a known format
    Kapot,       // a chunk or event cut off or malformed
    TeVeelGebeurtenissen,
    TeLang,  // lasts longer than kMaxDeuntjeDuur
};

struct MidiUitslag {
    MidiFout fout = MidiFout::Geen;
    Deuntje deuntje;  // empty unless fout is Geen
};

// Reads a tune from its bytes. Reads only bytes[0 .. bytes.size()).
MidiUitslag leesMidi(std::string_view bytes);

// Reads the file at `pad` (at most kMaxDeuntjeBestand bytes of it) and then as leesMidi.
MidiUitslag leesMidiBestand(const std::filesystem::path& pad);

}  // namespace tuinzin
