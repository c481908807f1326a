#include "Midi.h"

#include "media/MidiBestand.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string_view>

namespace muziek {

void putVarLen(Bytes& out, std::uint32_t value) {
    if (value > 0x0FFFFFFF) throw std::out_of_range("variable-length quantity too large");
    std::uint8_t groups[4];
    int n = 0;
    do {
        groups[n++] = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (n > 1) out.push_back(static_cast<std::uint8_t>(groups[--n] | 0x80));
    out.push_back(groups[0]);
}

namespace {

enum Rank { kMeta = 0, kNoteOff = 1, kControl = 2, kNoteOn = 3 };

std::uint8_t byte7(int v) {
    if (v < 0 || v > 127) throw std::out_of_range("MIDI data byte out of range");
    return static_cast<std::uint8_t>(v);
}
std::uint8_t status(int kind, int channel) {
    if (channel < 0 || channel > 15) throw std::out_of_range("MIDI channel out of range");
    return static_cast<std::uint8_t>(kind | channel);
}
void put32(Bytes& b, std::uint32_t v) {
    for (int i = 3; i >= 0; --i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put16(Bytes& b, int v) {
    b.push_back(static_cast<std::uint8_t>(v >> 8));
    b.push_back(static_cast<std::uint8_t>(v));
}
void putTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

void Track::add(std::uint32_t tick, int rank, Bytes bytes) {
    events_.push_back({tick, rank, events_.size(), std::move(bytes)});
}

void Track::meta(std::uint32_t tick, std::uint8_t type, const Bytes& data) {
    Bytes b{0xFF, type};
    putVarLen(b, static_cast<std::uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    add(tick, kMeta, std::move(b));
}

void Track::name(const std::string& text) { meta(0, 0x03, Bytes(text.begin(), text.end())); }
void Track::text(std::uint32_t tick, const std::string& t) { meta(tick, 0x01, Bytes(t.begin(), t.end())); }
void Track::marker(std::uint32_t tick, const std::string& t) { meta(tick, 0x06, Bytes(t.begin(), t.end())); }

void Track::tempo(std::uint32_t tick, double bpm) {
    const auto usPerQuarter = static_cast<std::uint32_t>(std::lround(60'000'000.0 / bpm));
    meta(tick, 0x51,
         {static_cast<std::uint8_t>(usPerQuarter >> 16), static_cast<std::uint8_t>(usPerQuarter >> 8),
          static_cast<std::uint8_t>(usPerQuarter)});
}

void Track::timeSignature(std::uint32_t tick, int numerator, int denominator) {
    int power = 0;
    while ((1 << power) < denominator) ++power;
    if ((1 << power) != denominator) throw std::invalid_argument("denominator is not a power of two");
    // MIDI clocks per metronome click: a quarter in simple time, a dotted quarter in compound time.
    const int clocks = (denominator == 8 && numerator % 3 == 0 && numerator >= 6) ? 36 : 24 * 4 / denominator;
    meta(tick, 0x58, {byte7(numerator), byte7(power), byte7(clocks), 8});
}

void Track::keySignature(std::uint32_t tick, int sharps, bool minor) {
    if (sharps < -7 || sharps > 7) throw std::out_of_range("key signature out of range");
    meta(tick, 0x59,
         {static_cast<std::uint8_t>(static_cast<std::int8_t>(sharps)), static_cast<std::uint8_t>(minor ? 1 : 0)});
}

void Track::program(std::uint32_t tick, int channel, int program) {
    add(tick, kControl, {status(0xC0, channel), byte7(program)});
}

void Track::control(std::uint32_t tick, int channel, int controller, int value) {
    add(tick, kControl, {status(0xB0, channel), byte7(controller), byte7(value)});
}

void Track::note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity) {
    if (length == 0) throw std::invalid_argument("note without length");
    if (velocity < 1) throw std::out_of_range("note velocity must be at least 1");
    add(tick, kNoteOn, {status(0x90, channel), byte7(key), byte7(velocity)});
    add(tick + length, kNoteOff, {status(0x80, channel), byte7(key), 64});
}

Bytes Track::encode(std::uint32_t endTick) const {
    std::vector<const Event*> order;
    order.reserve(events_.size());
    for (const Event& e : events_) order.push_back(&e);
    std::sort(order.begin(), order.end(), [](const Event* a, const Event* b) {
        if (a->tick != b->tick) return a->tick < b->tick;
        if (a->rank != b->rank) return a->rank < b->rank;
        return a->seq < b->seq;
    });
    Bytes body;
    std::uint32_t now = 0;
    for (const Event* e : order) {
        putVarLen(body, e->tick - now);
        now = e->tick;
        body.insert(body.end(), e->bytes.begin(), e->bytes.end());
    }
    putVarLen(body, endTick > now ? endTick - now : 0);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    Bytes chunk;
    putTag(chunk, "MTrk");
    put32(chunk, static_cast<std::uint32_t>(body.size()));
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

Bytes encodeSmf(int ticksPerQuarter, const std::vector<Track>& tracks, std::uint32_t endTick) {
    if (ticksPerQuarter <= 0 || ticksPerQuarter > 0x7FFF) throw std::out_of_range("bad division");
    Bytes file;
    putTag(file, "MThd");
    put32(file, 6);
    put16(file, 1);
    put16(file, static_cast<int>(tracks.size()));
    put16(file, ticksPerQuarter);
    for (const Track& t : tracks) {
        const Bytes chunk = t.encode(endTick);
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

// ---------------------------------------------------------------------------------------------
// Reading back, through the program's own reader

bool readSmf(const Bytes& file, SmfInfo& info, std::string& error) {
    info = SmfInfo{};
    const tuinzin::MidiUitslag read =
        tuinzin::leesMidi(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
    if (read.fout != tuinzin::MidiFout::Geen) return error = "the program's reader refuses it", false;
    const tuinzin::MidiOpbouw& layout = read.deuntje.opbouw;
    if (!layout.strikt)
        return error = "not written by the book (header, chunks, End of Track, tempo or time signature)", false;
    if (layout.formaat != 1) return error = "not format 1", false;
    if (layout.tikkenPerKwart == 0) return error = "division is not ticks per quarter", false;
    info.format = layout.formaat;
    info.tracks = layout.sporen;
    info.ticksPerQuarter = layout.tikkenPerKwart;
    info.lastTick = static_cast<std::uint32_t>(layout.eindTik);
    info.seconds = static_cast<double>(read.deuntje.einde) / 1e6;
    info.tempoChanges = static_cast<int>(layout.tempo.size());
    info.timeSignatures = static_cast<int>(layout.maatsoorten.size());

    std::map<int, int> sounding;  // channel * 128 + key -> open note-ons
    for (const tuinzin::MidiGebeurtenis& e : read.deuntje.gebeurtenissen) {
        const int kind = e.status & 0xF0;
        const int channel = e.status & 0x0F;
        const int id = channel * 128 + e.data1;
        if (kind == 0x90 && e.data2 > 0) {
            ++sounding[id];
            ++info.notes;
            if (channel == 9) ++info.percussionNotes;
        } else if (kind == 0x80 || kind == 0x90) {
            if (sounding[id] == 0) return error = "note-off without note-on", false;
            --sounding[id];
        }
    }
    for (const auto& [id, open] : sounding)
        if (open != 0) return error = "note never released", false;
    return true;
}

}  // namespace muziek
