#include "Midi.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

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
// Reader

namespace {

struct Cursor {
    const Bytes& b;
    std::size_t pos;
    std::size_t end;
    bool need(std::size_t n) const { return pos + n <= end; }
    std::uint8_t byte() { return b[pos++]; }
};

std::uint32_t get32(const Bytes& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) << 24 | static_cast<std::uint32_t>(b[at + 1]) << 16 |
           static_cast<std::uint32_t>(b[at + 2]) << 8 | static_cast<std::uint32_t>(b[at + 3]);
}

bool readVarLen(Cursor& c, std::uint32_t& value) {
    value = 0;
    for (int i = 0; i < 4; ++i) {
        if (!c.need(1)) return false;
        const std::uint8_t v = c.byte();
        value = value << 7 | (v & 0x7Fu);
        if (!(v & 0x80)) return true;
    }
    return false;  // more than four bytes
}

}  // namespace

bool readSmf(const Bytes& file, SmfInfo& info, std::string& error) {
    info = SmfInfo{};
    if (file.size() < 14 || std::string(file.begin(), file.begin() + 4) != "MThd")
        return error = "no MThd header", false;
    if (get32(file, 4) != 6) return error = "header length is not 6", false;
    info.format = file[8] << 8 | file[9];
    const int declaredTracks = file[10] << 8 | file[11];
    const int division = file[12] << 8 | file[13];
    if (info.format != 1) return error = "not format 1", false;
    if (division & 0x8000 || division == 0) return error = "division is not ticks per quarter", false;
    info.ticksPerQuarter = division;

    std::map<std::uint32_t, std::uint32_t> tempoMap{{0, 500000}};
    std::size_t pos = 14;
    while (pos < file.size()) {
        if (file.size() - pos < 8) return error = "truncated chunk header", false;
        const std::string tag(file.begin() + static_cast<long>(pos), file.begin() + static_cast<long>(pos) + 4);
        const std::uint32_t length = get32(file, pos + 4);
        if (tag != "MTrk") return error = "unexpected chunk " + tag, false;
        if (length > file.size() - pos - 8) return error = "track chunk runs past the end of the file", false;
        Cursor c{file, pos + 8, pos + 8 + length};
        ++info.tracks;
        const std::string where = "track " + std::to_string(info.tracks) + ": ";
        std::uint32_t tick = 0;
        std::uint8_t running = 0;
        bool ended = false;
        std::map<int, int> sounding;  // channel * 128 + key -> open note-ons
        while (c.pos < c.end && !ended) {
            std::uint32_t delta;
            if (!readVarLen(c, delta)) return error = where + "bad delta time", false;
            tick += delta;
            if (!c.need(1)) return error = where + "event missing", false;
            std::uint8_t st = c.b[c.pos];
            if (st & 0x80) {
                c.pos++;
            } else {
                if (running == 0) return error = where + "data byte without running status", false;
                st = running;
            }
            if (st == 0xFF) {
                if (!c.need(1)) return error = where + "truncated meta event", false;
                const std::uint8_t type = c.byte();
                std::uint32_t len;
                if (!readVarLen(c, len) || !c.need(len)) return error = where + "truncated meta event", false;
                if (type == 0x2F) {
                    if (len != 0) return error = where + "End of Track with data", false;
                    ended = true;
                } else if (type == 0x51) {
                    if (len != 3) return error = where + "tempo event is not 3 bytes", false;
                    const std::uint32_t us = static_cast<std::uint32_t>(c.b[c.pos]) << 16 |
                                             static_cast<std::uint32_t>(c.b[c.pos + 1]) << 8 | c.b[c.pos + 2];
                    if (us == 0) return error = where + "zero tempo", false;
                    tempoMap[tick] = us;
                    ++info.tempoChanges;
                } else if (type == 0x58) {
                    if (len != 4) return error = where + "time signature is not 4 bytes", false;
                    ++info.timeSignatures;
                }
                c.pos += len;
                running = 0;
            } else if (st == 0xF0 || st == 0xF7) {
                std::uint32_t len;
                if (!readVarLen(c, len) || !c.need(len)) return error = where + "truncated sysex", false;
                c.pos += len;
                running = 0;
            } else if (st >= 0xF0) {
                return error = where + "system message inside a file", false;
            } else {
                running = st;
                const int kind = st & 0xF0;
                const int channel = st & 0x0F;
                const std::size_t dataLen = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
                if (!c.need(dataLen)) return error = where + "truncated channel event", false;
                const std::uint8_t d1 = c.byte();
                const std::uint8_t d2 = dataLen == 2 ? c.byte() : 0;
                if (d1 & 0x80 || d2 & 0x80) return error = where + "data byte with the top bit set", false;
                const int id = channel * 128 + d1;
                if (kind == 0x90 && d2 > 0) {
                    ++sounding[id];
                    ++info.notes;
                    if (channel == 9) ++info.percussionNotes;
                } else if (kind == 0x80 || kind == 0x90) {
                    if (sounding[id] == 0) return error = where + "note-off without note-on", false;
                    --sounding[id];
                } else if (kind == 0xC0) {
                    info.programs.push_back(channel == 9 ? 128 + d1 : d1);
                }
            }
        }
        if (!ended) return error = where + "no End of Track", false;
        if (c.pos != c.end) return error = where + "bytes after End of Track", false;
        for (const auto& [id, open] : sounding)
            if (open != 0) return error = where + "note never released", false;
        info.lastTick = std::max(info.lastTick, tick);
        pos = c.end;
    }
    if (info.tracks != declaredTracks) return error = "header track count does not match", false;

    // Seconds up to the last tick, following the tempo map.
    double seconds = 0;
    std::uint32_t at = 0;
    std::uint32_t us = 500000;
    for (const auto& [tick, value] : tempoMap) {
        if (tick >= info.lastTick) break;
        seconds += static_cast<double>(tick - at) * us / 1e6 / division;
        at = tick;
        us = value;
    }
    seconds += static_cast<double>(info.lastTick - at) * us / 1e6 / division;
    info.seconds = seconds;
    return true;
}

}  // namespace muziek
