// A small Standard MIDI File writer (format 1), and a strict check of what we wrote through the
// program's own reader (media/MidiBestand).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace muziek {

using Bytes = std::vector<std::uint8_t>;

// Appends `value` as a MIDI variable-length quantity (at most 0x0FFFFFFF).
void putVarLen(Bytes& out, std::uint32_t value);

// One track chunk under construction. Events may be added in any order; they are sorted by
// tick when the track is encoded. At equal ticks meta events come first, then note-offs, then
// controllers and program changes, then note-ons, so a repeated note is released before it is
// struck again.
class Track {
public:
    void name(const std::string& text);
    void text(std::uint32_t tick, const std::string& text);
    void marker(std::uint32_t tick, const std::string& text);
    void tempo(std::uint32_t tick, double bpm);  // quarter notes per minute
    void timeSignature(std::uint32_t tick, int numerator, int denominator);
    void keySignature(std::uint32_t tick, int sharps, bool minor);
    void program(std::uint32_t tick, int channel, int program);
    void control(std::uint32_t tick, int channel, int controller, int value);
    void note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity);

    // The complete MTrk chunk, ending with End of Track at the last event's tick (or `endTick`
    // when that is later).
    Bytes encode(std::uint32_t endTick = 0) const;

private:
    struct Event {
        std::uint32_t tick;
        int rank;
        std::size_t seq;
        Bytes bytes;
    };
    void add(std::uint32_t tick, int rank, Bytes bytes);
    void meta(std::uint32_t tick, std::uint8_t type, const Bytes& data);
    std::vector<Event> events_;
};

// Header chunk plus all tracks (format 1).
Bytes encodeSmf(int ticksPerQuarter, const std::vector<Track>& tracks, std::uint32_t endTick = 0);

// What the reader learned from a file.
struct SmfInfo {
    int format = -1;
    int tracks = 0;
    int ticksPerQuarter = 0;
    std::uint32_t lastTick = 0;
    double seconds = 0;
    int notes = 0;
    int percussionNotes = 0;  // notes on channel 10
    int tempoChanges = 0;
    int timeSignatures = 0;
};

// Reads a whole file with the program's reader (every chunk length, every event, running status
// included) and insists on what we write: format 1 in ticks per quarter, written by the book
// (MidiOpbouw::strikt: each track ends with End of Track exactly at its chunk end, nothing follows
// the last chunk), every note-on released and no note-off without one. Returns false with a
// reason otherwise.
bool readSmf(const Bytes& file, SmfInfo& info, std::string& error);

}  // namespace muziek
