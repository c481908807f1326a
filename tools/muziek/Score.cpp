#include "Score.h"

#include "Midi.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace muziek {
namespace {

constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kNatural[7] = {0, 2, 4, 5, 7, 9, 11};  // C D E F G A B
const char* const kPcNames[12] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};

int mod12(int v) { return ((v % 12) + 12) % 12; }

int letterIndex(char c) {
    static const std::string letters = "CDEFGAB";
    const auto at = letters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

std::string noteName(int key) { return kPcNames[mod12(key)] + std::to_string(key / 12 - 1); }

}  // namespace

Key parseKey(const std::string& name) {
    Key k;
    k.name = name;
    if (name.empty() || letterIndex(name[0]) < 0) fail("bad key " + name);
    int tonic = kNatural[letterIndex(name[0])];
    std::size_t i = 1;
    if (i < name.size() && name[i] == '#')
        tonic += 1, ++i;
    else if (i < name.size() && name[i] == 'b')
        tonic -= 1, ++i;
    const std::string mode = name.substr(i);
    int degree;  // which degree of its parent major scale the tonic is
    if (mode.empty() || mode == "maj")
        degree = 0;
    else if (mode == "dor")
        degree = 1;
    else if (mode == "mix")
        degree = 4;
    else if (mode == "m" || mode == "min")
        degree = 5;
    else
        fail("unknown mode in key " + name);
    k.tonic = mod12(tonic);
    k.minor = degree == 5;
    const int parent = mod12(tonic - kMajor[degree]);
    int sharps = mod12(parent * 7);
    if (sharps > 6) sharps -= 12;
    k.sharps = sharps;
    static const int sharpOrder[7] = {3, 0, 4, 1, 5, 2, 6};  // F C G D A E B
    static const int flatOrder[7] = {6, 2, 5, 1, 4, 0, 3};   // B E A D G C F
    for (int s = 0; s < std::abs(sharps); ++s) k.alter[sharps > 0 ? sharpOrder[s] : flatOrder[s]] = sharps > 0 ? 1 : -1;
    for (int d = 0; d < 7; ++d) k.scale[d] = mod12(parent + kMajor[(degree + d) % 7]);
    return k;
}

// ---------------------------------------------------------------------------------------------
// Melody

namespace {

struct Token {
    std::vector<int> keys;  // empty: a rest
    long num = 1;           // duration in units: num / den
    long den = 1;
    bool tie = false;
    int bar = 0;
};

long readNumber(const std::string& s, std::size_t& i) {
    long v = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) v = v * 10 + (s[i++] - '0');
    return v;
}

void readDuration(const std::string& s, std::size_t& i, long& num, long& den) {
    num = 1;
    den = 1;
    if (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) num = readNumber(s, i);
    while (i < s.size() && s[i] == '/') {
        ++i;
        if (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
            den *= readNumber(s, i);
        else
            den *= 2;
    }
    if (num == 0 || den == 0) fail("zero duration");
}

}  // namespace

Phrase parseMelody(const std::string& s, Meter meter, const Key& key, int unitDen, const std::string& where) {
    std::vector<Token> tokens;
    int bar = 0;
    bool barHasContent = false;
    std::map<std::pair<int, int>, int> barAccidentals;  // (letter, octave) -> alteration
    int tripletLeft = 0;
    long tripletNum = 1, tripletDen = 1;
    bool halveNext = false, lengthenNext = false;

    auto pitch = [&](std::size_t& i) -> int {
        int accidental = 0;
        bool explicitAccidental = false;
        while (i < s.size() && (s[i] == '^' || s[i] == '_' || s[i] == '=')) {
            explicitAccidental = true;
            accidental += s[i] == '^' ? 1 : s[i] == '_' ? -1 : 0;
            ++i;
        }
        if (i >= s.size() || letterIndex(s[i]) < 0) fail(where + ": note letter expected at " + std::to_string(i));
        const char c = s[i++];
        const int letter = letterIndex(c);
        int octave = std::isupper(static_cast<unsigned char>(c)) ? 4 : 5;
        while (i < s.size() && (s[i] == ',' || s[i] == '\'')) octave += s[i++] == ',' ? -1 : 1;
        const auto id = std::make_pair(letter, octave);
        if (explicitAccidental) barAccidentals[id] = accidental;
        const auto found = barAccidentals.find(id);
        const int alter = found != barAccidentals.end() ? found->second : key.alter[letter];
        return (octave + 1) * 12 + kNatural[letter] + alter;
    };

    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (std::isspace(static_cast<unsigned char>(c)) || c == ':' || c == ']') {
            ++i;
        } else if (c == '|' || (c == '[' && i + 1 < s.size() && s[i + 1] == '|')) {
            ++i;
            if (barHasContent) {
                ++bar;
                barHasContent = false;
                barAccidentals.clear();
            }
        } else if (c == '(') {
            ++i;
            const long n = readNumber(s, i);
            if (n != 3) fail(where + ": only (3 triplets are supported");
            tripletLeft = 3;
            tripletNum = 2;
            tripletDen = 3;
        } else if (c == '>' || c == '<') {
            if (tokens.empty()) fail(where + ": broken rhythm without a first note");
            Token& prev = tokens.back();
            prev.num *= c == '>' ? 3 : 1;
            prev.den *= 2;
            (c == '>' ? halveNext : lengthenNext) = true;
            ++i;
        } else if (c == '-') {
            if (tokens.empty() || tokens.back().keys.empty()) fail(where + ": tie without a note");
            tokens.back().tie = true;
            ++i;
        } else {
            Token t;
            t.bar = bar;
            if (c == 'z') {
                ++i;
            } else if (c == '[') {
                ++i;
                while (i < s.size() && s[i] != ']') t.keys.push_back(pitch(i));
                if (i >= s.size()) fail(where + ": unclosed chord");
                ++i;
                if (t.keys.empty()) fail(where + ": empty chord");
            } else {
                t.keys.push_back(pitch(i));
            }
            readDuration(s, i, t.num, t.den);
            if (tripletLeft > 0) {
                t.num *= tripletNum;
                t.den *= tripletDen;
                --tripletLeft;
            }
            if (halveNext) t.den *= 2, halveNext = false;
            if (lengthenNext) t.num *= 3, t.den *= 2, lengthenNext = false;
            tokens.push_back(t);
            barHasContent = true;
        }
    }
    if (barHasContent) ++bar;

    const long unit = kPpq * 4 / unitDen;
    Phrase p;
    p.bars = bar;
    std::vector<long> barLength(static_cast<std::size_t>(bar), 0);
    std::uint32_t now = 0;
    std::map<int, std::size_t> tiedFrom;  // key -> index of the note a tie continues
    for (const Token& t : tokens) {
        if ((unit * t.num) % t.den != 0) fail(where + ": duration does not fit the tick grid");
        const auto len = static_cast<std::uint32_t>(unit * t.num / t.den);
        barLength[static_cast<std::size_t>(t.bar)] += len;
        for (const auto& [k, index] : tiedFrom)
            if (std::find(t.keys.begin(), t.keys.end(), k) == t.keys.end())
                fail(where + " bar " + std::to_string(t.bar + 1) + ": tie to a different note");
        std::map<int, std::size_t> nextTied;
        for (int k : t.keys) {
            const auto tied = tiedFrom.find(k);
            std::size_t index;
            if (tied != tiedFrom.end()) {
                index = tied->second;
                p.notes[index].length += len;
            } else {
                index = p.notes.size();
                p.notes.push_back({now, len, k});
            }
            if (t.tie) nextTied[k] = index;
        }
        tiedFrom = std::move(nextTied);
        now += len;
    }
    if (!tiedFrom.empty()) fail(where + ": tie at the end");
    for (std::size_t b = 0; b < barLength.size(); ++b) {
        if (barLength[b] != static_cast<long>(meter.barTicks())) {
            fail(where + " bar " + std::to_string(b + 1) + ": " + std::to_string(barLength[b]) + " ticks, a " +
                 std::to_string(meter.num) + "/" + std::to_string(meter.den) + " bar is " +
                 std::to_string(meter.barTicks()));
        }
    }
    p.length = now;
    std::sort(p.notes.begin(), p.notes.end(),
              [](const Note& a, const Note& b) { return a.start != b.start ? a.start < b.start : a.key < b.key; });
    return p;
}

// ---------------------------------------------------------------------------------------------
// Chords

bool Chord::hasTone(int key) const {
    const int rel = mod12(key - root);
    return std::find(intervals.begin(), intervals.end(), rel) != intervals.end() || mod12(key) == bass;
}

namespace {

Chord parseChordSymbol(const std::string& sym, const std::string& where) {
    static const std::map<std::string, std::vector<int>> qualities = {
        {"", {0, 4, 7}},    {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
        {"dim", {0, 3, 6}}, {"6", {0, 4, 7, 9}}, {"m6", {0, 3, 7, 9}}, {"sus4", {0, 5, 7}},   {"dim7", {0, 3, 6, 9}}};
    auto readRoot = [&](std::size_t& i) {
        if (i >= sym.size() || letterIndex(sym[i]) < 0 || !std::isupper(static_cast<unsigned char>(sym[i])))
            fail(where + ": bad chord " + sym);
        int pc = kNatural[letterIndex(sym[i++])];
        if (i < sym.size() && sym[i] == '#')
            pc += 1, ++i;
        else if (i < sym.size() && sym[i] == 'b')
            pc -= 1, ++i;
        return mod12(pc);
    };
    Chord c;
    c.name = sym;
    std::size_t i = 0;
    c.root = readRoot(i);
    const std::size_t slash = sym.find('/', i);
    const std::string quality = sym.substr(i, slash == std::string::npos ? std::string::npos : slash - i);
    const auto q = qualities.find(quality);
    if (q == qualities.end()) fail(where + ": unknown chord quality in " + sym);
    c.intervals = q->second;
    c.bass = c.root;
    if (slash != std::string::npos) {
        std::size_t j = slash + 1;
        c.bass = readRoot(j);
        if (j != sym.size()) fail(where + ": bad chord " + sym);
    }
    return c;
}

}  // namespace

std::vector<Chord> parseChords(const std::string& text, Meter meter, int bars, const std::string& where) {
    std::vector<Chord> chords;
    int bar = 0;
    std::size_t from = 0;
    while (from <= text.size()) {
        std::size_t to = text.find('|', from);
        if (to == std::string::npos) to = text.size();
        std::vector<std::string> symbols;
        std::size_t i = from;
        while (i < to) {
            while (i < to && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
            std::size_t j = i;
            while (j < to && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
            if (j > i) symbols.push_back(text.substr(i, j - i));
            i = j;
        }
        if (!symbols.empty()) {
            const auto n = static_cast<std::uint32_t>(symbols.size());
            if (meter.barTicks() % n != 0) fail(where + ": cannot split a bar into " + std::to_string(n));
            const std::uint32_t part = meter.barTicks() / n;
            for (std::uint32_t k = 0; k < n; ++k) {
                const std::uint32_t start = static_cast<std::uint32_t>(bar) * meter.barTicks() + k * part;
                if (symbols[k] == ".") {
                    if (chords.empty()) fail(where + ": '.' without a chord before it");
                    chords.back().length += part;
                } else {
                    Chord c = parseChordSymbol(symbols[k], where);
                    c.start = start;
                    c.length = part;
                    chords.push_back(c);
                }
            }
            ++bar;
        }
        from = to + 1;
    }
    if (bar != bars)
        fail(where + ": " + std::to_string(bar) + " bars of chords for " + std::to_string(bars) + " bars of melody");
    return chords;
}

namespace {

const Chord* chordAt(const std::vector<Chord>& chords, std::uint32_t t) {
    for (const Chord& c : chords)
        if (c.start <= t && t < c.start + c.length) return &c;
    return nullptr;
}

std::string position(std::uint32_t t, Meter meter) {
    const std::uint32_t bar = t / meter.barTicks() + 1;
    const std::uint32_t in = t % meter.barTicks();
    std::string s = "bar " + std::to_string(bar) + " beat " + std::to_string(in / meter.beatTicks() + 1);
    if (in % meter.beatTicks() != 0) s += "+" + std::to_string(in % meter.beatTicks());
    return s;
}

}  // namespace

HarmonyReport checkHarmony(const Section& s, Meter meter) {
    HarmonyReport r;
    const std::uint32_t beat = meter.beatTicks();
    for (const Note& n : s.melody.notes) {
        for (const Chord& c : s.chords) {
            const std::uint32_t from = std::max(n.start, c.start);
            const std::uint32_t to = std::min(n.start + n.length, c.start + c.length);
            if (to <= from || c.hasTone(n.key)) continue;
            const std::string what =
                s.name + " " + position(from, meter) + ": " + noteName(n.key) + " against " + c.name;
            if (to - from >= beat) {
                r.errors.push_back(what);
            } else if (from == n.start && n.start % beat == 0) {
                bool semitone = false;
                for (int iv : c.intervals) {
                    const int d = mod12(n.key - c.root - iv);
                    semitone = semitone || d == 1 || d == 11;
                }
                if (semitone) r.warnings.push_back(what);
            }
        }
    }
    return r;
}

// ---------------------------------------------------------------------------------------------
// Arranging

int Song::addVoice(const std::string& name, int program, int volume, int pan, int reverb, int chorus) {
    int channel = 0;
    for (;; ++channel) {
        if (channel == 9) continue;
        if (channel > 15) fail(title + ": out of MIDI channels");
        bool used = false;
        for (const Voice& v : voices) used = used || v.channel == channel;
        if (!used) break;
    }
    Voice v;
    v.name = name;
    v.channel = channel;
    v.program = program;
    v.volume = volume;
    v.pan = pan;
    v.reverb = reverb;
    v.chorus = chorus;
    voices.push_back(v);
    return static_cast<int>(voices.size()) - 1;
}

int Song::addDrums(const std::string& name, int volume, int pan) {
    Voice v;
    v.name = name;
    v.channel = 9;
    v.program = 0;
    v.volume = volume;
    v.pan = pan;
    v.reverb = 30;
    voices.push_back(v);
    return static_cast<int>(voices.size()) - 1;
}

std::uint32_t Song::end() const {
    std::uint32_t e = 0;
    for (const Voice& v : voices)
        for (const Hit& h : v.hits) e = std::max(e, h.start + h.length);
    return e;
}

double Song::tempoAt(std::uint32_t tick) const {
    double bpm = 120;  // the MIDI default until the first tempo event
    std::uint32_t last = 0;
    for (const auto& [t, b] : tempos)
        if (t <= tick && t >= last) bpm = b, last = t;
    return bpm;
}

std::uint32_t Song::barStart(std::uint32_t tick) const {
    if (tick < pickup) return 0;
    return tick - (tick - pickup) % meter.barTicks();
}

void Song::skipLeadingRest(std::uint32_t ticks) {
    for (const Voice& v : voices)
        for (const Hit& h : v.hits)
            if (h.start < ticks) fail(title + ": a note starts in the rest to leave out");
    const auto earlier = [ticks](std::uint32_t t) { return t < ticks ? 0 : t - ticks; };
    for (auto& [t, bpm] : tempos) t = earlier(t);
    for (auto& change : keyChanges) change.first = earlier(change.first);
    for (auto& [t, text] : markers) t = earlier(t);
    for (Voice& v : voices) {
        for (auto& [t, program] : v.programChanges) t = earlier(t);
        for (auto& [t, controller, value] : v.controls) t = earlier(t);
        for (Hit& h : v.hits) h.start -= ticks;
    }
    pickup = (meter.barTicks() - (ticks - pickup) % meter.barTicks()) % meter.barTicks();
}

void ritardando(Song& s, std::uint32_t from, std::uint32_t to, double toBpm, std::uint32_t step) {
    if (step == 0) step = s.meter.beatTicks();
    if (to <= from) fail(s.title + ": a slow-down must end after it begins");
    const double fromBpm = s.tempoAt(from);
    const std::uint32_t steps = (to - from + step - 1) / step;
    for (std::uint32_t k = 0; k < steps; ++k) {
        const double bpm = fromBpm + (toBpm - fromBpm) * (k + 1.0) / (steps + 1.0);
        s.tempos.push_back({from + k * step, std::round(bpm * 10) / 10});
    }
    s.tempos.push_back({to, toBpm});
}

namespace {

int clampVelocity(int v) { return std::clamp(v, 1, 127); }

void add(Voice& v, std::uint32_t start, std::uint32_t length, int key, int velocity) {
    if (key < 0 || key > 127) fail(v.name + ": note out of range");
    v.hits.push_back({start, std::max<std::uint32_t>(length, 20), key, clampVelocity(velocity)});
}

// All close-position voicings of `c` between low and high, picking the one nearest `prev`.
std::vector<int> voice(const Chord& c, int low, int high, const std::vector<int>& prev) {
    std::vector<int> best;
    double bestScore = 1e9;
    const std::size_t n = c.intervals.size();
    for (std::size_t inv = 0; inv < n; ++inv) {
        for (int base = low; base < low + 12; ++base) {
            if (mod12(base - c.root - c.intervals[inv]) != 0) continue;
            std::vector<int> cand{base};
            for (std::size_t k = 1; k < n; ++k) {
                const int pc = mod12(c.root + c.intervals[(inv + k) % n]);
                int key = cand.back() + 1;
                while (mod12(key) != pc) ++key;
                cand.push_back(key);
            }
            if (cand.back() > high) continue;
            double score;
            if (prev.size() == cand.size()) {
                score = 0;
                for (std::size_t k = 0; k < n; ++k) score += std::abs(cand[k] - prev[k]);
            } else {
                const double mean = std::accumulate(cand.begin(), cand.end(), 0.0) / static_cast<double>(n);
                const double prevMean =
                    prev.empty() ? (low + high) / 2.0
                                 : std::accumulate(prev.begin(), prev.end(), 0.0) / static_cast<double>(prev.size());
                score = std::abs(mean - prevMean) * static_cast<double>(n);
            }
            if (score < bestScore) bestScore = score, best = cand;
        }
    }
    if (best.empty()) fail("no voicing of " + c.name + " between " + noteName(low) + " and " + noteName(high));
    return best;
}

int placeInRange(int pc, int low, int high) {
    for (int k = low; k <= high; ++k)
        if (mod12(k) == pc) return k;
    fail("range too small for a bass note");
}

std::uint32_t barOf(const Section& s) {
    if (s.melody.bars == 0) fail(s.name + ": empty section");
    return s.melody.length / static_cast<std::uint32_t>(s.melody.bars);
}

// A note started at `t` under chord `c` stops when the chord does, so nothing rings on into a
// chord it does not belong to.
std::uint32_t within(const Chord& c, std::uint32_t t, std::uint32_t length) {
    const std::uint32_t left = c.start + c.length - t;
    return std::min(length, left > 30 ? left - 10 : left);
}

const Chord& chordAtOrFail(const Section& s, std::uint32_t t) {
    const Chord* c = chordAt(s.chords, t);
    if (!c) fail(s.name + ": no chord at tick " + std::to_string(t));
    return *c;
}

}  // namespace

int metricAccent(std::uint32_t position, Meter meter) {
    const std::uint32_t bar = meter.barTicks();
    const std::uint32_t beat = meter.beatTicks();
    position %= bar;
    if (position == 0) return 6;
    if (position % beat == 0) return (bar / beat) % 2 == 0 && position == bar / 2 ? 3 : 1;
    if (position % (kPpq / 2) == 0) return -4;
    return -5;
}

void playMelody(Voice& v, const Phrase& p, std::uint32_t at, int velocity, double gate, Meter meter, int transpose) {
    for (const Note& n : p.notes) {
        const auto len = static_cast<std::uint32_t>(std::lround(n.length * gate));
        add(v, at + n.start, len, n.key + transpose, velocity + metricAccent(n.start, meter));
    }
}

void playThirds(Voice& v, const Section& s, std::uint32_t at, const Key& key, int velocity, Meter meter, double gate) {
    for (const Note& n : s.melody.notes) {
        const Chord& c = chordAtOrFail(s, n.start);
        // The diatonic third below, as a second voice in a folk duet would sing it...
        int below = n.key - 3;
        for (int d = 0; d < 7; ++d)
            if (key.scale[d] == mod12(n.key)) below = n.key - mod12(n.key - key.scale[(d + 5) % 7]);
        bool rubs = false;
        for (int iv : c.intervals) {
            const int d = mod12(below - c.root - iv);
            rubs = rubs || d == 1 || d == 11;
        }
        // ...unless it is not in the chord and would rub against it (or is held long): then the
        // nearest chord tone at least a minor third below the melody.
        if (!c.hasTone(below) && (rubs || n.length >= meter.beatTicks())) {
            below = n.key - 3;
            while (!c.hasTone(below)) --below;
        }
        const int accent = metricAccent(n.start, meter) * 2 / 3;
        add(v, at + n.start, static_cast<std::uint32_t>(std::lround(n.length * gate)), below, velocity + accent);
    }
}

void playChordBelow(Voice& v, const Section& s, std::uint32_t at, int velocity, Meter meter, std::uint32_t step) {
    if (step == 0) step = meter.beatTicks();
    int lastKey = -1;
    std::uint32_t lastEnd = 0;
    for (std::uint32_t t = 0; t < s.melody.length; t += step) {
        const Note* m = nullptr;
        for (const Note& n : s.melody.notes)
            if (n.start <= t && t < n.start + n.length && (!m || n.key > m->key)) m = &n;
        if (!m) continue;
        const Chord& c = chordAtOrFail(s, t);
        int k = m->key - 3;
        while (!c.hasTone(k)) --k;
        if (k == lastKey && lastEnd == at + t) {
            v.hits.back().length += step;
        } else {
            add(v, at + t, step, k, velocity + (t % meter.barTicks() == 0 ? 4 : 0));
        }
        lastKey = k;
        lastEnd = at + t + step;
    }
}

void playBass(Voice& v, const Section& s, std::uint32_t at, const std::vector<BassStep>& pattern, int low, int high,
              std::uint32_t cycle) {
    if (cycle == 0) cycle = barOf(s);
    const Chord* previous = nullptr;
    int turn = 0;
    for (std::uint32_t c0 = 0; c0 < s.melody.length; c0 += cycle) {
        for (const BassStep& step : pattern) {
            const std::uint32_t t = c0 + step.offset;
            if (t >= s.melody.length) continue;
            const Chord& c = chordAtOrFail(s, t);
            const int root = placeInRange(c.root, low, high);
            int key = root;
            int tone = step.tone;
            if (tone == 4) {
                turn = (previous && previous->name == c.name) ? turn + 1 : 0;
                tone = turn % 2 == 0 ? 0 : 1;
            }
            previous = &c;
            switch (tone) {
            case 0:
                key = placeInRange(c.bass, low, high);
                break;
            case 1:
                key = root + c.intervals[2 % c.intervals.size()];
                if (key > high + 2) key -= 12;
                break;
            case 2:
                key = root + 12;
                break;
            case 3:
                key = root + c.intervals[1];
                break;
            default:
                fail("bad bass tone");
            }
            add(v, at + t, within(c, t, step.length), key, step.velocity);
        }
    }
}

void playComp(Voice& v, const Section& s, std::uint32_t at, const std::vector<CompStep>& pattern, int low, int high,
              std::uint32_t cycle) {
    if (cycle == 0) cycle = barOf(s);
    std::vector<int> prev;
    for (std::uint32_t c0 = 0; c0 < s.melody.length; c0 += cycle) {
        for (const CompStep& step : pattern) {
            const std::uint32_t t = c0 + step.offset;
            if (t >= s.melody.length) continue;
            const Chord& c = chordAtOrFail(s, t);
            prev = voice(c, low, high, prev);
            for (int k : prev) add(v, at + t, within(c, t, step.length), k, step.velocity);
        }
    }
}

void playPad(Voice& v, const Section& s, std::uint32_t at, int velocity, int low, int high) {
    std::vector<int> prev;
    for (std::size_t i = 0; i < s.chords.size();) {
        const Chord& c = s.chords[i];
        std::uint32_t length = c.length;
        std::size_t j = i + 1;
        while (j < s.chords.size() && s.chords[j].name == c.name) length += s.chords[j++].length;
        prev = voice(c, low, high, prev);
        for (int k : prev) add(v, at + c.start, length - 10, k, velocity);
        i = j;
    }
}

void playArpeggio(Voice& v, const Section& s, std::uint32_t at, const std::vector<ArpStep>& pattern, int low, int high,
                  std::uint32_t cycle) {
    if (cycle == 0) cycle = barOf(s);
    std::vector<int> prev;
    const Chord* last = nullptr;
    for (std::uint32_t c0 = 0; c0 < s.melody.length; c0 += cycle) {
        for (const ArpStep& step : pattern) {
            const std::uint32_t t = c0 + step.offset;
            if (t >= s.melody.length) continue;
            const Chord& c = chordAtOrFail(s, t);
            if (&c != last) prev = voice(c, low, high, prev), last = &c;
            const int n = static_cast<int>(prev.size());
            add(v, at + t, within(c, t, step.length),
                prev[static_cast<std::size_t>(step.index % n)] + 12 * (step.index / n), step.velocity);
        }
    }
}

void playDrums(Voice& v, std::uint32_t at, int bars, Meter meter, const std::vector<DrumStep>& pattern,
               const std::vector<DrumStep>& lastBar) {
    for (int b = 0; b < bars; ++b) {
        const auto& steps = (b == bars - 1 && !lastBar.empty()) ? lastBar : pattern;
        for (const DrumStep& d : steps)
            add(v, at + static_cast<std::uint32_t>(b) * meter.barTicks() + d.offset, 60, d.key, d.velocity);
    }
}

void playDrone(Voice& v, const Section& s, std::uint32_t at, int key, int velocity) {
    for (std::size_t i = 0; i < s.chords.size();) {
        std::size_t j = i;
        std::uint32_t length = 0;
        while (j < s.chords.size() && s.chords[j].hasTone(key)) length += s.chords[j++].length;
        if (length > 0) v.hits.push_back({at + s.chords[i].start, length - 20, key, velocity});
        i = std::max(j, i + 1);
    }
}

void playPedal(Voice& v, const Phrase& p, std::uint32_t at, Meter meter) {
    for (int bar = 0; bar < p.bars; ++bar) {
        const std::uint32_t from = static_cast<std::uint32_t>(bar) * meter.barTicks();
        bool plays = false;
        for (const Note& n : p.notes) plays = plays || (n.start >= from && n.start < from + meter.barTicks());
        if (!plays) continue;
        v.controls.emplace_back(at + from + 20, 64, 127);
        v.controls.emplace_back(at + from + meter.barTicks() - 1, 64, 0);
    }
}

void playChord(Voice& v, const Chord& c, std::uint32_t at, std::uint32_t length, int velocity, int low, int high) {
    for (int k : voice(c, low, high, {})) add(v, at, length, k, velocity);
}

namespace {

// splitmix64: small, good enough, and the same numbers on every platform.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}
    // Uniform in [-1, 1).
    double next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) / 4503599627370496.0 - 1.0;
    }

private:
    std::uint64_t state_;
};

std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned char c : text) h = (h ^ c) * 0x100000001B3ull;
    return h;
}

// The rise and fall over a phrase, 0 at its start, 1 a little after its middle (0.6), back to 0 at
// its end.
double arch(double x) { return std::sin(std::numbers::pi * std::pow(std::clamp(x, 0.0, 1.0), 1.357)); }

}  // namespace

void perform(Song& s, const Feel& feel) {
    const std::uint32_t end = s.end();
    if (end == 0) return;

    // Phrase starts: every marker (a section) and every feel.phraseBars bars after it.
    std::vector<std::uint32_t> sections{0};
    for (const auto& [tick, text] : s.markers) sections.push_back(tick);
    std::sort(sections.begin(), sections.end());
    sections.erase(std::unique(sections.begin(), sections.end()), sections.end());
    std::vector<std::uint32_t> phrases;
    const std::uint32_t phraseTicks = static_cast<std::uint32_t>(std::max(1, feel.phraseBars)) * s.meter.barTicks();
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const std::uint32_t to = i + 1 < sections.size() ? sections[i + 1] : end;
        for (std::uint32_t t = sections[i]; t < to; t += phraseTicks) phrases.push_back(t);
    }
    // No two phrases swell quite alike: each one's rise is between 0.7 and 1.3 times feel.swell.
    const std::uint64_t seed = fnv1a(s.title);
    std::vector<double> depth;
    Dice phraseDice(seed ^ 0xA0761D6478BD642Full);
    for (std::size_t i = 0; i < phrases.size(); ++i) depth.push_back(feel.swell * (1 + 0.3 * phraseDice.next()));
    // The velocity factor a phrase gives a note at `tick`.
    auto phraseFactor = [&](std::uint32_t tick) {
        const auto next = std::upper_bound(phrases.begin(), phrases.end(), tick);
        const std::uint32_t from = *(next - 1);
        const std::uint32_t to = next == phrases.end() ? std::max(end, from + 1) : *next;
        return 1 + depth[static_cast<std::size_t>(next - phrases.begin()) - 1] *
                       (arch(static_cast<double>(tick - from) / (to - from)) - 0.5);
    };

    // The band breathes together: a shared push and pull that changes slowly from beat to beat.
    const std::uint32_t beat = s.meter.beatTicks();
    std::vector<double> together(end / beat + 2, 0.0);
    Dice common(seed);
    for (std::size_t b = 1; b < together.size(); ++b)
        together[b] = std::clamp(0.85 * together[b - 1] + 0.5 * common.next(), -1.0, 1.0);
    auto sharedAt = [&](std::uint32_t tick) {
        const std::size_t b = tick / beat;
        const double x = static_cast<double>(tick % beat) / beat;
        return b + 1 < together.size() ? together[b] * (1 - x) + together[b + 1] * x : together.back();
    };

    for (std::size_t vi = 0; vi < s.voices.size(); ++vi) {
        Voice& v = s.voices[vi];
        Dice dice(seed ^ ((vi + 1) * 0xD6E8FEB86659FD93ull));
        const double ms = v.channel == 9 ? feel.drumTimingMs : feel.timingMs;
        std::stable_sort(v.hits.begin(), v.hits.end(), [](const Hit& a, const Hit& b) { return a.start < b.start; });

        // Notes struck together form one group and move together: with the band, with this
        // player's own slow drift, and a little on their own. A group moves at most a third of the
        // way to its neighbours, so the order stays.
        double drift = 0;
        for (std::size_t g = 0; g < v.hits.size();) {
            std::size_t h = g;
            while (h < v.hits.size() && v.hits[h].start == v.hits[g].start) ++h;
            const std::uint32_t start = v.hits[g].start;
            const std::uint32_t before = g > 0 ? start - v.hits[g - 1].start : start;
            const std::uint32_t after = h < v.hits.size() ? v.hits[h].start - start : kPpq;
            drift = std::clamp(0.8 * drift + 0.6 * dice.next(), -1.0, 1.0);
            const double lean = 0.5 * sharedAt(start) + 0.25 * drift + 0.25 * dice.next();
            const double wanted = ms * lean / 1000.0 * s.tempoAt(start) / 60.0 * kPpq;
            const double limit = std::min(before, after) / 3.0;
            const auto shift = static_cast<std::int64_t>(std::lround(std::clamp(wanted, -limit, limit)));
            const double phrase = phraseFactor(start);
            for (std::size_t k = g; k < h; ++k) {
                Hit& hit = v.hits[k];
                hit.start = static_cast<std::uint32_t>(static_cast<std::int64_t>(start) + shift);
                const double factor = phrase + feel.spread * dice.next();
                hit.velocity = std::clamp(static_cast<int>(std::lround(hit.velocity * factor)), 1, kLoudest);
            }
            g = h;
        }

        // A key struck again is released just before, never after, the new stroke.
        std::map<int, Hit*> lastOfKey;
        for (Hit& hit : v.hits) {
            const auto found = lastOfKey.find(hit.key);
            if (found != lastOfKey.end()) {
                Hit& prev = *found->second;
                const std::uint32_t gap = hit.start - prev.start;
                if (gap > 0 && prev.start + prev.length + 5 > hit.start) prev.length = gap > 10 ? gap - 5 : gap;
            }
            lastOfKey[hit.key] = &hit;
        }
    }
}

Section transpose(const Section& s, int semitones) {
    Section t = s;
    for (Note& n : t.melody.notes) n.key += semitones;
    for (Chord& c : t.chords) {
        c.root = mod12(c.root + semitones);
        c.bass = mod12(c.bass + semitones);
        std::string name = kPcNames[c.root];
        const std::size_t rootEnd = (c.name.size() > 1 && (c.name[1] == '#' || c.name[1] == 'b')) ? 2 : 1;
        const std::size_t slash = c.name.find('/');
        name += c.name.substr(rootEnd, slash == std::string::npos ? std::string::npos : slash - rootEnd);
        if (slash != std::string::npos) name += std::string("/") + kPcNames[c.bass];
        c.name = name;
    }
    return t;
}

std::vector<std::uint8_t> toMidi(const Song& song) {
    std::vector<Track> tracks;
    Track conductor;
    conductor.name(song.title);
    if (!song.origin.empty()) conductor.text(0, song.origin);
    if (song.pickup > 0) {
        // The upbeat's own short bar, in the largest note value that divides it.
        int den = 1;
        while (static_cast<std::uint32_t>(kPpq * 4 / den) > song.pickup ||
               song.pickup % static_cast<std::uint32_t>(kPpq * 4 / den) != 0) {
            den *= 2;
            if (den > 64) fail(song.title + ": an upbeat that no time signature can hold");
        }
        conductor.timeSignature(0, static_cast<int>(song.pickup / static_cast<std::uint32_t>(kPpq * 4 / den)), den);
    }
    conductor.timeSignature(song.pickup, song.meter.num, song.meter.den);
    conductor.keySignature(0, song.key.sharps, song.key.minor);
    for (const auto& [tick, key] : song.keyChanges) conductor.keySignature(tick, key.sharps, key.minor);
    for (const auto& [tick, bpm] : song.tempos) conductor.tempo(tick, bpm);
    for (const auto& [tick, text] : song.markers) conductor.marker(tick, text);
    tracks.push_back(conductor);
    for (const Voice& v : song.voices) {
        Track t;
        t.name(v.name);
        t.program(0, v.channel, v.program);
        t.control(0, v.channel, 7, v.volume);
        t.control(0, v.channel, 10, v.pan);
        t.control(0, v.channel, 91, v.reverb);
        t.control(0, v.channel, 93, v.chorus);
        for (const auto& [tick, program] : v.programChanges) t.program(tick, v.channel, program);
        for (const auto& [tick, controller, value] : v.controls) t.control(tick, v.channel, controller, value);
        for (const Hit& h : v.hits) t.note(h.start, h.length, v.channel, h.key, h.velocity);
        tracks.push_back(t);
    }
    const std::uint32_t end = song.end();
    return encodeSmf(kPpq, tracks,
                     end + static_cast<std::uint32_t>(std::lround(kTailSeconds * song.tempoAt(end) / 60 * kPpq)));
}

}  // namespace muziek
