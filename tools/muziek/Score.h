// Writing tunes down and arranging them: a small ABC-like note language with a bar check,
// chord symbols, and helpers that turn a melody plus chords into General MIDI parts.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace muziek {

constexpr int kPpq = 480;  // ticks per quarter note

struct Meter {
    int num = 4;
    int den = 4;
    bool compound() const { return den == 8 && num % 3 == 0 && num >= 6; }
    std::uint32_t barTicks() const { return static_cast<std::uint32_t>(kPpq * 4 * num / den); }
    std::uint32_t beatTicks() const {
        return static_cast<std::uint32_t>(compound() ? kPpq * 4 * 3 / den : kPpq * 4 / den);
    }
};

// A key as in ABC's K: field: "G", "D", "Am", "Edor", "Amix", "F", "Bb" ...
struct Key {
    std::string name;
    int tonic = 0;   // pitch class of the tonic
    int sharps = 0;  // signature: > 0 sharps, < 0 flats
    bool minor = false;
    int alter[7] = {};  // signature accidental per letter C D E F G A B
    int scale[7] = {};  // pitch classes of the mode, from the tonic up
};
Key parseKey(const std::string& name);

struct Note {
    std::uint32_t start = 0;
    std::uint32_t length = 0;
    int key = 60;
};

// A stretch of melody. `bars` bars long; every bar holds exactly one bar of music.
struct Phrase {
    std::vector<Note> notes;
    int bars = 0;
    std::uint32_t length = 0;
};

// Parses an ABC-like melody: C..B = C4..B4, c..b = C5..B5, ',' and '\'' shift an octave,
// ^ _ = accidentals (kept to the end of the bar as in ABC), z rest, durations as multiples of
// the unit 1/unitDen (2, 3/2, /2, /), a>b and a<b broken rhythm, (3abc triplets, '-' tie,
// [ceg] chords, '|' bar lines (':' '[' ']' of repeat signs are ignored: repeats are spelled out
// by the arrangement). Throws std::runtime_error naming `where` and the bar when a bar is not
// exactly one bar long.
Phrase parseMelody(const std::string& text, Meter meter, const Key& key, int unitDen, const std::string& where);

struct Chord {
    std::uint32_t start = 0;
    std::uint32_t length = 0;
    int root = 0;                // pitch class
    int bass = 0;                // pitch class of the bass note (the root unless "/X")
    std::vector<int> intervals;  // above the root, 0 first
    std::string name;
    bool hasTone(int key) const;
};

// Chord symbols per bar: "G | D | Em C | D7 . . G". A bar with n symbols is split into n equal
// parts; "." holds the previous chord. Symbols: root (A..G, optional # or b), then "", m, 7, m7,
// maj7, dim, 6, m6, sus4, optional "/bass". Throws when the number of bars is not `bars`.
std::vector<Chord> parseChords(const std::string& text, Meter meter, int bars, const std::string& where);

// A section: a melody and the chords under it.
struct Section {
    std::string name;
    Phrase melody;
    std::vector<Chord> chords;
};

// Melody notes that do not belong to the chord under them. Errors: a note that sounds for at
// least a beat against a chord that does not contain it. Warnings: a non-chord note on a beat
// a semitone away from a chord tone. Returned as readable lines.
struct HarmonyReport {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};
HarmonyReport checkHarmony(const Section& s, Meter meter);

// ---------------------------------------------------------------------------------------------
// Arranging

// The loudest velocity a tune may use: gentle background music, never a shout.
constexpr int kLoudest = 110;

struct Hit {
    std::uint32_t start = 0;
    std::uint32_t length = 0;
    int key = 60;
    int velocity = 80;
};

struct Voice {
    std::string name;
    int channel = 0;
    int program = 0;                                            // General MIDI program 0..127
    int volume = 90;                                            // controller 7
    int pan = 64;                                               // controller 10
    int reverb = 40;                                            // controller 91
    int chorus = 0;                                             // controller 93
    std::vector<std::pair<std::uint32_t, int>> programChanges;  // later changes of instrument
    std::vector<std::tuple<std::uint32_t, int, int>> controls;  // (tick, controller, value)
    std::vector<Hit> hits;
};

// How players shape the written notes, as perform() applies it.
struct Feel {
    int phraseBars = 4;       // phrases start at every marker and every so many bars after it
    double swell = 0.18;      // rise and fall of the velocity over a phrase, as a part of the velocity
    double spread = 0.035;    // random velocity variation, as a part of the velocity
    double timingMs = 12;     // largest shift of a pitched note, early or late
    double drumTimingMs = 8;  // the same for the percussion channel
};

struct Song {
    std::string title;
    std::string origin;  // written into the file as a text event
    Meter meter;
    Key key;
    std::vector<std::pair<std::uint32_t, double>> tempos;
    std::vector<std::pair<std::uint32_t, Key>> keyChanges;
    std::vector<std::pair<std::uint32_t, std::string>> markers;
    std::vector<Voice> voices;
    // The length of a short first bar (an upbeat) when the music begins there: bar lines fall at
    // pickup + k * meter.barTicks(). 0: the first bar is a whole one.
    std::uint32_t pickup = 0;
    Feel feel;  // how it is to be performed

    // Adds a voice on the next free channel (channel 10 for percussion) and returns its index.
    int addVoice(const std::string& name, int program, int volume, int pan, int reverb = 40, int chorus = 0);
    int addDrums(const std::string& name, int volume, int pan = 64);
    Voice& voice(int index) { return voices[static_cast<std::size_t>(index)]; }
    std::uint32_t end() const;  // tick of the last note-off
    double tempoAt(std::uint32_t tick) const;
    // Where the bar holding `tick` begins (the upbeat counts as bar 0 and begins at 0).
    std::uint32_t barStart(std::uint32_t tick) const;
    // Leaves out `ticks` of rest at the start, so the file begins with the upbeat: everything moves
    // that much earlier and the first bar becomes a short one. Throws when a note would be cut.
    void skipLeadingRest(std::uint32_t ticks);
};

// Tempo changes are kept for the close: only in the last kClosingBars bars, and only slower.
constexpr int kClosingBars = 4;
// A gradual slow-down from the tempo in force at `from`, one step every `step` ticks (0: every
// beat), reaching `toBpm` at `to` (where it stays).
void ritardando(Song& s, std::uint32_t from, std::uint32_t to, double toBpm, std::uint32_t step = 0);

// How much a note at `position` (ticks from a bar line) is leaned on: most on the downbeat, then
// the middle of a bar of four (or of two compound beats), a little on the other beats, and
// lighter than written between the beats (eighths) and lighter still on shorter notes.
int metricAccent(std::uint32_t position, Meter meter);

// Plays a melody at `at` (a bar line), each note with its metric accent; `gate` is the part of each
// note's written length that sounds.
void playMelody(Voice& v, const Phrase& p, std::uint32_t at, int velocity, double gate = 0.92, Meter meter = {},
                int transpose = 0);

// A harmony line: each melody note gets the diatonic third below it (in `key`); with
// `perBeat`, one note per beat instead: the highest chord tone at least a minor third below the
// melody note sounding on that beat.
void playThirds(Voice& v, const Section& s, std::uint32_t at, const Key& key, int velocity, Meter meter,
                double gate = 0.92);
void playChordBelow(Voice& v, const Section& s, std::uint32_t at, int velocity, Meter meter, std::uint32_t step = 0);

// Patterns repeat every `cycle` ticks (0: every bar); offsets are ticks from the cycle start.
struct BassStep {
    std::uint32_t offset;
    std::uint32_t length;
    int tone;  // 0 root (or slash bass), 1 fifth, 2 octave above the root, 3 third,
               // 4 root on a new chord, then fifth and root by turns while it lasts
    int velocity;
};
void playBass(Voice& v, const Section& s, std::uint32_t at, const std::vector<BassStep>& pattern, int low = 36,
              int high = 47, std::uint32_t cycle = 0);

struct CompStep {
    std::uint32_t offset;
    std::uint32_t length;
    int velocity;
};
// Chords voiced close between `low` and `high`, each voicing as near the last as it can be.
void playComp(Voice& v, const Section& s, std::uint32_t at, const std::vector<CompStep>& pattern, int low, int high,
              std::uint32_t cycle = 0);
// Each chord held for as long as it lasts.
void playPad(Voice& v, const Section& s, std::uint32_t at, int velocity, int low, int high);
// Broken chords: each step plays one note of the voicing (index from the bottom, wrapping).
struct ArpStep {
    std::uint32_t offset;
    std::uint32_t length;
    int index;
    int velocity;
};
void playArpeggio(Voice& v, const Section& s, std::uint32_t at, const std::vector<ArpStep>& pattern, int low, int high,
                  std::uint32_t cycle = 0);

struct DrumStep {
    std::uint32_t offset;
    int key;
    int velocity;
};
// `bars` bars of `pattern`; the last bar uses `lastBar` when given.
void playDrums(Voice& v, std::uint32_t at, int bars, Meter meter, const std::vector<DrumStep>& pattern,
               const std::vector<DrumStep>& lastBar = {});

// A drone: `key` sounds through every run of chords that have it (as a bagpipe's drone would,
// without rubbing against a chord that lacks it).
void playDrone(Voice& v, const Section& s, std::uint32_t at, int key, int velocity);

// The sustain pedal down through every bar in which `p` strikes a note, up just before the next.
void playPedal(Voice& v, const Phrase& p, std::uint32_t at, Meter meter);

// A final chord (root in the bass voice, chord in the others) lasting `length`.
void playChord(Voice& v, const Chord& c, std::uint32_t at, std::uint32_t length, int velocity, int low, int high);

// Plays the written notes as people would: each phrase swells towards its second half and falls
// back, every note's velocity varies a little, and the notes come a few milliseconds early or late
// (half a push and pull the whole band shares, a quarter each player's own slow drift, a quarter
// at random). The same song always gives the same result (the variation is seeded from the
// title). Notes struck together stay together, a voice's notes keep their order, nothing moves
// before the start, and a repeated key is released before it is struck again. Velocities stay
// within 1..kLoudest.
void perform(Song& s, const Feel& feel = {});

// A section moved up or down by `semitones` (melody and chords).
Section transpose(const Section& s, int semitones);

// The Standard MIDI File of a song: a conductor track (title, origin, meter, key, tempo,
// markers) and one track per voice. The file ends kTailSeconds after the last note-off, long
// enough for the release, short enough that a repeat follows without a gap.
constexpr double kTailSeconds = 0.5;
std::vector<std::uint8_t> toMidi(const Song& song);

}  // namespace muziek
