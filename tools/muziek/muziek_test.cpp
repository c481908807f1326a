// Tests of the MIDI writer and reader, the note language with its bar check, the chord
// symbols, the harmony check, and of the committed tunes.
#include "Check.h"
#include "Tunes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace muziek;

std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(Midi, VariableLengthNumbersTakeOneToFourBytes) {
    const std::pair<std::uint32_t, Bytes> cases[] = {{0, {0x00}},
                                                     {0x40, {0x40}},
                                                     {0x7F, {0x7F}},
                                                     {0x80, {0x81, 0x00}},
                                                     {0x2000, {0xC0, 0x00}},
                                                     {0x3FFF, {0xFF, 0x7F}},
                                                     {0x4000, {0x81, 0x80, 0x00}},
                                                     {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}}};
    for (const auto& [value, bytes] : cases) {
        Bytes out;
        putVarLen(out, value);
        EXPECT_TRUE(out == bytes) << "variable-length " + std::to_string(value);
    }
    EXPECT_TRUE(!errorOf([] {
                     Bytes b;
                     putVarLen(b, 0x10000000);
                 }).empty())
        << "variable-length over 28 bits throws";
}

TEST(Notentaal, MelodiesGiveTheirKeysAndLengthsAndEveryBarIsChecked) {
    const Meter common{4, 4};
    struct Case {
        const char* text;
        const char* key;
        std::vector<int> keys;
        std::vector<std::uint32_t> lengths;
    };
    const Case cases[] = {
        {"CDEF GABc", "C", {60, 62, 64, 65, 67, 69, 71, 72}, {240, 240, 240, 240, 240, 240, 240, 240}},
        {"C,2 C2 c2 c'2", "C", {48, 60, 72, 84}, {480, 480, 480, 480}},
        {"F2 f2 =F2 F2", "G", {66, 78, 65, 65}, {480, 480, 480, 480}},               // natural lasts the bar
        {"^F F F2 F4 | F8", "C", {66, 66, 66, 66, 65}, {240, 240, 480, 960, 1920}},  // and ends with it
        {"_B B c4 z2", "C", {70, 70, 72}, {240, 240, 960}},
        {"A>B A<B A4", "C", {69, 71, 69, 71, 69}, {360, 120, 120, 360, 960}},
        {"(3ABc A6", "C", {69, 71, 72, 69}, {160, 160, 160, 1440}},
        {"A8- | A8", "C", {69}, {3840}},
        {"[CEG]8", "C", {60, 64, 67}, {1920, 1920, 1920}},
        {"c/d/e/f/ g6", "Edor", {73, 74, 76, 78, 79}, {120, 120, 120, 120, 1440}},
    };
    for (const Case& c : cases) {
        Phrase p;
        const std::string error = errorOf([&] { p = parseMelody(c.text, common, parseKey(c.key), 8, "t"); });
        std::vector<int> keys;
        std::vector<std::uint32_t> lengths;
        for (const Note& n : p.notes) keys.push_back(n.key), lengths.push_back(n.length);
        EXPECT_TRUE(error.empty() && keys == c.keys && lengths == c.lengths)
            << std::string("melody \"") + c.text + "\" " + error;
    }

    // The bar check names the bar that is off; ties must join equal notes.
    const std::pair<const char*, const char*> bad[] = {{"ABC", "bar 1"},
                                                       {"A8 | A7", "bar 2"},
                                                       {"A8 | A4 B4 c", "bar 2"},
                                                       {"(3ABc A4", "bar 1"},
                                                       {"A8- | B8", "tie to a different note"},
                                                       {"A8-", "tie at the end"},
                                                       {"A8 | x8", "note letter"},
                                                       {"(2AB A6", "triplets"}};
    for (const auto& [text, message] : bad) {
        // Bindings are captured through an initialiser: clang 14 cannot capture them directly.
        const std::string error = errorOf([&, t = text] { parseMelody(t, common, parseKey("C"), 8, "t"); });
        EXPECT_TRUE(error.find(message) != std::string::npos) << std::string("rejects \"") + text + "\": " + error;
    }
    EXPECT_TRUE(parseMelody("d3 e d c | B6", Meter{3, 4}, parseKey("G"), 8, "t").bars == 2)
        << "3/4 bars of six eighths";
    EXPECT_TRUE(!errorOf([] {
                     parseMelody("d2 e d c | B6", Meter{3, 4}, parseKey("G"), 8, "t");
                 }).empty())
        << "a short 3/4 bar is caught";
}

TEST(Notentaal, KeysKnowTheirSignatureAndScale) {
    const std::tuple<const char*, int, int> cases[] = {{"C", 0, 0},    {"G", 1, 7},  {"D", 2, 2},    {"F", -1, 5},
                                                       {"Bb", -2, 10}, {"Am", 0, 9}, {"Edor", 2, 4}, {"Amix", 2, 9}};
    for (const auto& [name, sharps, tonic] : cases) {
        const Key k = parseKey(name);
        EXPECT_TRUE(k.sharps == sharps && k.tonic == tonic) << std::string("key ") + name;
    }
    EXPECT_TRUE(parseKey("Edor").scale[5] == 1) << "E dorian has C sharp";
    EXPECT_TRUE(!errorOf([] { parseKey("Hlyd"); }).empty()) << "unknown key throws";
}

TEST(Notentaal, ChordSymbolsSplitTheirBarAndKeepTheirBass) {
    const Meter waltz{3, 4};
    const auto cs = parseChords("C . G7 | Am | F/A", waltz, 3, "t");
    EXPECT_TRUE(cs.size() == 4 && cs[0].length == 960 && cs[1].start == 960 && cs[1].length == 480)
        << "'.' holds a chord";
    EXPECT_TRUE(cs[1].hasTone(65) && !cs[1].hasTone(64)) << "G7 has F, not E";
    EXPECT_TRUE(cs[3].bass == 9 && cs[3].root == 5) << "slash chord keeps its bass";
    const std::pair<const char*, int> bad[] = {{"C | G", 3}, {"Cmaj9", 1}, {". C", 1}, {"C C C C C C C", 1}, {"h", 1}};
    for (const auto& [text, bars] : bad)
        EXPECT_TRUE(!errorOf([&, t = text, n = bars] { parseChords(t, waltz, n, "t"); }).empty())
            << std::string("rejects chords ") + text;
}

TEST(Notentaal, HeldNotesOutsideTheirChordAreErrorsAndNearMissesWarnings) {
    const Meter common{4, 4};
    auto report = [&](const char* melody, const char* chordText) {
        Section s;
        s.name = "t";
        s.melody = parseMelody(melody, common, parseKey("C"), 8, "t");
        s.chords = parseChords(chordText, common, s.melody.bars, "t");
        return checkHarmony(s, common);
    };
    EXPECT_TRUE(report("F8", "C").errors.size() == 1) << "a held F against C is an error";
    EXPECT_TRUE(report("c2 F2 G4", "C").errors.size() == 1) << "a quarter F against C is an error";
    EXPECT_TRUE(report("EFGA c4", "C").errors.empty() && report("EFGA c4", "C").warnings.empty())
        << "passing eighths are fine";
    EXPECT_TRUE(report("FE G2 c4", "C").warnings.size() == 1) << "an F on the beat next to E is worth a look";
    EXPECT_TRUE(report("F8", "F . C .").errors.size() == 1) << "checked against each chord it sounds under";
}

TEST(Arrangement, VoicingsBassAndThirdsStayInRangeAndInTheChord) {
    const Meter common{4, 4};
    Section s;
    s.name = "t";
    s.melody = parseMelody("e8 | e8 | c8", common, parseKey("G"), 8, "t");
    s.chords = parseChords("A | C | D7", common, 3, "t");
    Voice comp;
    playComp(comp, s, 0, {{0, 400, 60}, {960, 400, 60}}, 55, 67);
    bool inRange = true, chordTones = true;
    for (const Hit& h : comp.hits) {
        inRange = inRange && h.key >= 55 && h.key <= 67;
        const Chord* c = nullptr;
        for (const Chord& ch : s.chords)
            if (ch.start <= h.start && h.start < ch.start + ch.length) c = &ch;
        chordTones = chordTones && c && c->hasTone(h.key);
    }
    EXPECT_TRUE(comp.hits.size() == 3 * 2 * 3 + 2) << "one voicing per step (four notes for D7)";
    EXPECT_TRUE(inRange && chordTones) << "voicings stay in range and in the chord";

    // Thirds below: the diatonic third in G under E over an A chord would be C natural, which
    // rubs against the chord's C sharp; the chord tone below is taken instead.
    Voice thirds;
    playThirds(thirds, s, 0, parseKey("G"), 60, common);
    EXPECT_TRUE(thirds.hits.size() == 3 && thirds.hits[0].key == 73 && thirds.hits[1].key == 72 &&
                thirds.hits[2].key == 69)
        << "thirds follow the chord where the key would rub";

    Voice bass;
    playBass(bass, s, 0, {{0, 1900, 0, 80}}, 36, 47);
    EXPECT_TRUE(bass.hits.size() == 3 && bass.hits[0].key == 45 && bass.hits[0].length < 1920)
        << "bass on the root, not ringing into the next chord";
}

static Bytes smallFile(double secondTempo) {
    Song s;
    s.title = "t";
    s.tempos = {{0, 120}};
    if (secondTempo > 0) s.tempos.push_back({1920, secondTempo});
    const int v = s.addVoice("v", 0, 90, 64);
    const int d = s.addDrums("d", 80);
    s.voice(v).hits = {{0, 1920, 60, 90}, {1920, 1920, 64, 90}};
    s.voice(d).hits = {{0, 60, 36, 70}};
    return toMidi(s);
}

TEST(Midi, WrittenFilesReadBackAndTheReaderRefusesBrokenOnes) {
    SmfInfo info;
    std::string error;
    EXPECT_TRUE(readSmf(smallFile(0), info, error)) << "small file reads back: " + error;
    EXPECT_TRUE(info.format == 1 && info.tracks == 3 && info.notes == 3 && info.percussionNotes == 1 &&
                info.ticksPerQuarter == kPpq)
        << "format 1, conductor plus two tracks, all notes";
    // Two bars of 4/4 at 120 and the half-second tail: 4 s + 0.5 s.
    EXPECT_TRUE(std::abs(info.seconds - 4.5) < 1e-9) << "duration follows the tempo: " + std::to_string(info.seconds);
    // The second bar at 60, and the tail still half a second: 2 s + 4 s + 0.5 s.
    const bool read = readSmf(smallFile(60), info, error);
    EXPECT_TRUE(read && std::abs(info.seconds - 6.5) < 1e-9)
        << "a tempo change halfway is honoured: " + std::to_string(info.seconds);

    const Bytes good = smallFile(0);
    struct Case {
        const char* name;
        std::function<void(Bytes&)> spoil;
    };
    const Case cases[] = {
        {"truncated", [](Bytes& b) { b.pop_back(); }},
        {"track length one too long", [](Bytes& b) { b[14 + 7] += 1; }},
        {"bytes after the last track",
         [](Bytes& b) {
             b.insert(b.end(), {'M', 'T', 'r', 'k', 0, 0});
         }},
        {"header counts a track too many", [](Bytes& b) { b[11] += 1; }},
        {"format 0", [](Bytes& b) { b[9] = 0; }},
        {"not a MIDI file", [](Bytes& b) { b[0] = 'X'; }},
    };
    for (const Case& c : cases) {
        Bytes b = good;
        c.spoil(b);
        EXPECT_TRUE(!readSmf(b, info, error)) << std::string("rejects: ") + c.name;
    }

    // Hand-made tracks: running status is fine; lost note-offs and a missing end are not.
    auto file = [](const Bytes& track) {
        Bytes b = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 1, 0x01, 0xE0, 'M', 'T', 'r', 'k', 0, 0, 0};
        b.push_back(static_cast<std::uint8_t>(track.size()));
        b.insert(b.end(), track.begin(), track.end());
        return b;
    };
    EXPECT_TRUE(readSmf(file({0, 0x90, 60, 90, 0x60, 60, 0, 0, 0xFF, 0x2F, 0}), info, error) && info.notes == 1 &&
                info.lastTick == 0x60)
        << "running status note-on/note-off: " + error;
    EXPECT_TRUE(!readSmf(file({0, 0x90, 60, 90, 0, 0xFF, 0x2F, 0}), info, error)) << "rejects a note never released";
    EXPECT_TRUE(!readSmf(file({0, 0x80, 60, 0, 0, 0xFF, 0x2F, 0}), info, error))
        << "rejects a note-off without note-on";
    EXPECT_TRUE(!readSmf(file({0, 0x90, 60, 90, 0x60, 0x80, 60, 0}), info, error))
        << "rejects a track without End of Track";
    EXPECT_TRUE(!readSmf(file({0, 60, 90, 0, 0xFF, 0x2F, 0}), info, error)) << "rejects data without a status";
}

// Eight bars of quarter notes at 120, as the base of the time-line cases.
static Song eightBars() {
    Song s;
    s.title = "t";
    s.tempos = {{0, 120}};
    const int v = s.addVoice("v", 0, 90, 64);
    for (std::uint32_t q = 0; q < 32; ++q) s.voice(v).hits.push_back({q * kPpq, kPpq - 40, 60, 80});
    return s;
}

TEST(Tijdlijn, TheTempoHoldsUntilTheClosingBarsAndOnlySlowsThere) {
    const std::uint32_t bar = 4 * kPpq;
    struct Case {
        const char* name;
        std::function<void(Song&)> change;
        const char* problem;  // "" when the song must pass
    };
    const Case cases[] = {
        {"steady tempo", [](Song&) {}, ""},
        {"slowing down in the last bars", [&](Song& s) { ritardando(s, 5 * bar, 7 * bar, 90); }, ""},
        {"a slower stretch in the middle",
         [&](Song& s) {
             s.tempos.push_back({3 * bar, 100});
         },
         "before the closing"},
        {"faster again in the close",
         [&](Song& s) {
             s.tempos.push_back({5 * bar, 100});
             s.tempos.push_back({6 * bar, 110});
         },
         "faster again"},
        {"a tempo change after the last note",
         [&](Song& s) {
             s.tempos.push_back({8 * bar, 90});
         },
         "after the last note"},
        {"a marker after the last note",
         [&](Song& s) {
             s.markers.push_back({8 * bar + 10, "x"});
         },
         "after the last"},
        {"rests before the first note",
         [](Song& s) {
             for (Hit& h : s.voices[0].hits) h.start += 240;
         },
         "silence"},
    };
    for (const Case& c : cases) {
        Song s = eightBars();
        c.change(s);
        std::string all;
        for (const auto& p : checkTiming(s)) all += p + "; ";
        const bool ok = *c.problem ? all.find(c.problem) != std::string::npos : all.empty();
        EXPECT_TRUE(ok) << std::string("time line, ") + c.name + ": " + all;
    }

    // A slow-down falls step by step and arrives at its tempo where it ends.
    Song slow = eightBars();
    ritardando(slow, 6 * bar, 7 * bar, 80);
    bool falls = slow.tempos.size() == 6 && slow.tempos.back() == std::make_pair(7 * bar, 80.0);
    for (std::size_t i = 1; i < slow.tempos.size(); ++i)
        falls = falls && slow.tempos[i].second < slow.tempos[i - 1].second;
    EXPECT_TRUE(falls) << "a slow-down falls every beat to its tempo";

    // Leaving out the rests before an upbeat: the file starts on the upbeat, with a bar of its own.
    Song up = eightBars();
    for (Hit& h : up.voices[0].hits) h.start += 3 * kPpq;
    up.tempos.push_back({7 * bar + 3 * kPpq, 100});
    up.skipLeadingRest(3 * kPpq);
    SmfInfo info;
    std::string error;
    const bool read = readSmf(toMidi(up), info, error);
    EXPECT_TRUE(up.pickup == kPpq && up.voices[0].hits[0].start == 0 && up.tempos.back().first == 7 * bar &&
                checkTiming(up).empty() && read && info.timeSignatures == 2)
        << "an upbeat of one beat becomes a 1/4 bar before the 4/4 ones: " + error;
    EXPECT_TRUE(up.barStart(0) == 0 && up.barStart(kPpq) == kPpq && up.barStart(kPpq + bar - 1) == kPpq &&
                up.barStart(kPpq + bar) == kPpq + bar)
        << "bars are counted from the end of the upbeat";
    EXPECT_TRUE(errorOf([] { eightBars().skipLeadingRest(10); }).find("note") != std::string::npos)
        << "leaving out a rest that is not there throws";
}

// Metric accents: the downbeat leans most, then the middle of a bar of four or of two compound
// beats, then the other beats; the notes between the beats are lighter than written.
TEST(Uitvoering, AccentsFollowTheMeter) {
    struct Case {
        const char* name;
        Meter meter;
        const char* melody;      // eighths
        std::vector<int> order;  // note indices from the most to the least leaned on (ties: any order)
    };
    const Case cases[] = {
        {"4/4 eighths", {4, 4}, "CDEF GABc", {0, 4, 2, 6, 1, 3, 5, 7}},
        {"6/8 jig", {6, 8}, "CDE FGA", {0, 3, 1, 2, 4, 5}},
        {"3/4 waltz", {3, 4}, "CDEFGA", {0, 2, 4, 1, 3, 5}},
    };
    for (const Case& c : cases) {
        Voice v;
        playMelody(v, parseMelody(c.melody, c.meter, parseKey("C"), 8, "t"), 0, 80, 0.9, c.meter);
        bool falls = v.hits.size() == c.order.size() && v.hits[0].velocity > 80;
        for (std::size_t i = 1; falls && i < c.order.size(); ++i)
            falls = v.hits[static_cast<std::size_t>(c.order[i - 1])].velocity >=
                    v.hits[static_cast<std::size_t>(c.order[i])].velocity;
        falls = falls && v.hits[static_cast<std::size_t>(c.order.back())].velocity < 80;
        EXPECT_TRUE(falls) << std::string("accents fall from the downbeat, ") + c.name;
    }
}

// A busy little song for the performance: a lead in sixteenths with repeated notes held almost to
// the next one, four-note chords on every beat, a bass note at tick 0, drums with a flam (a grace
// stroke 4 ticks before the bar line), loud and soft extremes.
static Song busy() {
    Song s;
    s.title = "busy";
    s.tempos = {{0, 120}};
    s.markers = {{0, "A"}, {8 * 1920, "B"}};
    const int lead = s.addVoice("lead", 0, 90, 64);
    const int comp = s.addVoice("comp", 0, 90, 64);
    const int bass = s.addVoice("bass", 32, 90, 64);
    const int drums = s.addDrums("drums", 90);
    for (std::uint32_t t = 0; t < 16 * 1920; t += 120)
        s.voice(lead).hits.push_back({t, 119, t % 480 == 0 ? 72 : 74, t % 1920 == 0 ? 127 : 90});
    for (std::uint32_t t = 0; t < 16 * 1920; t += 480)
        for (int k : {60, 64, 67, 70}) s.voice(comp).hits.push_back({t, 470, k, 1});
    s.voice(bass).hits.push_back({0, 16 * 1920, 36, 80});
    for (std::uint32_t t = 0; t < 16 * 1920; t += 240) s.voice(drums).hits.push_back({t, 60, 42, 60});
    for (std::uint32_t t = 1920; t < 16 * 1920; t += 1920) s.voice(drums).hits.push_back({t - 4, 60, 38, 50});
    return s;
}

TEST(Uitvoering, PlayedNotesMoveSlightlyStayTogetherAndSwellPerPhrase) {
    const Song written = busy();
    Song played = written;
    perform(played);
    std::string problems;
    for (const auto& p : checkTiming(played)) problems += p + "; ";
    SmfInfo info;
    for (const auto& p : checkTune(played, toMidi(played), info))
        if (p.find("lasts") == std::string::npos) problems += p + "; ";  // a short song
    EXPECT_TRUE(problems.empty()) << "a performed song still passes the checks: " + problems;

    Song again = written;
    perform(again);
    EXPECT_TRUE(toMidi(again) == toMidi(played)) << "the same song is played the same way every time";

    // Note by note, against what was written (perform sorts each voice by start).
    Song sorted = written;
    for (Voice& v : sorted.voices)
        std::stable_sort(v.hits.begin(), v.hits.end(), [](const Hit& a, const Hit& b) { return a.start < b.start; });
    bool inRange = true, together = true, ordered = true, slight = true, moved = false, released = true;
    for (std::size_t vi = 0; vi < written.voices.size(); ++vi) {
        const auto& w = sorted.voices[vi].hits;
        const auto& p = played.voices[vi].hits;
        const double limitTicks = (written.voices[vi].channel == 9 ? 8 : 12) / 1000.0 * 120 / 60 * kPpq + 0.5;
        for (std::size_t i = 0; i < p.size(); ++i) {
            inRange = inRange && p[i].velocity >= 1 && p[i].velocity <= kLoudest;
            const double shift = static_cast<double>(p[i].start) - w[i].start;
            slight = slight && std::abs(shift) <= limitTicks;
            moved = moved || shift != 0;
            if (i > 0 && w[i].start == w[i - 1].start) together = together && p[i].start == p[i - 1].start;
            if (i > 0 && w[i].start > w[i - 1].start) ordered = ordered && p[i].start > p[i - 1].start;
            for (std::size_t j = i + 1; j < p.size() && p[j].start < p[i].start + p[i].length + 1; ++j)
                released = released && (p[j].key != p[i].key || p[j].start == p[i].start);
        }
    }
    EXPECT_TRUE(inRange) << "velocities stay within 1..kLoudest, also from 127 and from 1";
    EXPECT_TRUE(moved && slight) << "notes move, by no more than the feel allows (12 ms, drums 8 ms)";
    EXPECT_TRUE(together) << "notes struck together stay together";
    EXPECT_TRUE(ordered) << "each voice keeps the order of its notes";
    EXPECT_TRUE(released) << "a repeated key is released before it is struck again";
    EXPECT_TRUE(played.voices[2].hits[0].start == 0) << "the note at the very start does not move (nor wrap around)";

    // The phrase swell, heard in the lead's even sixteenths: in each four-bar phrase the third bar
    // is louder than the first and the last, and it starts over at the marker of the second section.
    auto barMean = [&](int bar) {
        double sum = 0;
        int n = 0;
        for (const Hit& h : played.voices[0].hits)
            if (h.start / 1920 == static_cast<std::uint32_t>(bar) && h.start % 1920 != 0) sum += h.velocity, ++n;
        return sum / n;
    };
    bool swells = true;
    for (int phrase = 0; phrase < 4; ++phrase)
        swells = swells && barMean(4 * phrase + 2) > barMean(4 * phrase) + 2 &&
                 barMean(4 * phrase + 2) > barMean(4 * phrase + 3) + 1;
    EXPECT_TRUE(swells) << "each phrase swells and falls back";

    // A phrase is shaped from its own start: a marker two bars in starts a new one.
    Song shifted = written;
    shifted.markers = {{0, "Intro"}, {2 * 1920, "A"}};
    perform(shifted);
    double first = 0, third = 0;
    for (const Hit& h : shifted.voices[0].hits) {
        if (h.start / 1920 == 2 && h.start % 1920 != 0) first += h.velocity;
        if (h.start / 1920 == 4 && h.start % 1920 != 0) third += h.velocity;
    }
    EXPECT_TRUE(third > first) << "phrases are counted from the markers";
}

// A small tune in the notation, and what each kind of mistake in it is called.
const std::string kKleinWijsje = R"(# a remark
file klein.mid
title Klein
meter 4/4
key G
tempo 120
voice fluit Fluit 73 100 64 40
percussion trom Trom 100
text begin GABc
section a A
notes $begin d4 |
  d8
chords G | G
pattern drums slag 0 36 60
group slagwerk
drums trom slag
end
group deel
melody fluit 90 0.9
slagwerk
next
end
part a Eerste
deel
hit fluit 0 480 67 80
)";

TEST(Wijsjes, TheNotationWritesTheSectionsVoicesAndArrangementItSays) {
    std::string file;
    const Song s = readTune(kKleinWijsje, file);
    EXPECT_EQ(file, "klein.mid");
    EXPECT_EQ(s.title, "Klein");
    ASSERT_EQ(s.voices.size(), 2u);
    EXPECT_EQ(s.voices[1].channel, 9) << "percussion on channel 10";
    // Two bars of melody (the continued line included) from inside a group, then the hit after them.
    std::vector<int> keys;
    for (const Hit& h : s.voices[0].hits) keys.push_back(h.key);
    EXPECT_EQ(keys, (std::vector<int>{67, 69, 71, 72, 74, 74, 67}));
    EXPECT_EQ(s.voices[0].hits.back().start, 2u * 1920u);
    EXPECT_EQ(s.voices[1].hits.size(), 2u) << "one drum stroke a bar";
    ASSERT_EQ(s.markers.size(), 1u);
    EXPECT_EQ(s.markers[0].second, "Eerste");
}

struct NotatieFout {
    const char* naam;
    std::string wijziging;  // appended to the small tune
    const char* melding;    // part of the error
};
void PrintTo(const NotatieFout& f, std::ostream* uit) { *uit << f.naam; }

class Notatiefouten : public testing::TestWithParam<NotatieFout> {};

TEST_P(Notatiefouten, NameTheLineAndWhatIsWrong) {
    std::string file;
    const std::string error = errorOf([&] { readTune(kKleinWijsje + GetParam().wijziging, file); });
    EXPECT_NE(error.find(GetParam().melding), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Muziek, Notatiefouten,
    testing::Values(NotatieFout{"unknown_statement", "speel fluit\n", "line 26: unknown statement speel"},
                    NotatieFout{"unknown_voice", "melody hobo 90 0.9\n", "line 26: nothing called hobo"},
                    NotatieFout{"too_few_values", "melody fluit 90\n", "line 26: melody needs more values"},
                    NotatieFout{"unknown_text", "section b B\nnotes $eind\nchords G\n", "nothing called eind"},
                    NotatieFout{"bar_too_short", "section b B\nnotes GAB\nchords G\n", "B bar 1: 720 ticks"},
                    NotatieFout{"clashing_chord", "section b B\nnotes c8\nchords G\n", "melody and chords clash"},
                    NotatieFout{"hands_of_other_lengths", "section b B\nnotes G8\nchords G\nlower G8 | G8\n",
                                "the hands differ in length"},
                    NotatieFout{"lower_hand_missing", "use a\nlowerhand fluit 70 0.9\n", "has no lower hand"},
                    NotatieFout{"bad_pattern_step", "pattern drums kapot 0 36\n", "a drums step with 2 values"},
                    NotatieFout{"group_without_end", "group rest\nnext\n", "group rest has no end"},
                    NotatieFout{"group_running_itself", "group rond\nrond\nend\nrond\n", "group rond runs itself"}),
    [](const auto& rij) { return std::string(rij.param.naam); });

// Every tune builds (every bar full, no clashing long notes), passes the file checks, is the
// same twice over, and is exactly what lies in the assets folder.
TEST(Deuntjes, EveryTuneBuildsPassesItsChecksAndIsExactlyTheCommittedFile) {
    const std::string dir = TUINZIN_ASSETS "/Geluid";
    for (const auto& tune : tunes(TUINZIN_WIJSJES)) {
        Bytes first, second;
        std::vector<std::string> problems;
        SmfInfo info;
        const std::string error = errorOf([&] {
            const Song song = tune.make();
            first = toMidi(song);
            problems = checkTune(song, first, info);
            second = toMidi(tune.make());
        });
        EXPECT_TRUE(error.empty()) << tune.file + ": builds " + error;
        std::string all;
        for (const auto& p : problems) all += " " + p;
        EXPECT_TRUE(problems.empty()) << tune.file + ": passes the checks" + all;
        EXPECT_TRUE(first == second) << tune.file + ": same bytes every time";
        std::ifstream f(dir + "/" + tune.file, std::ios::binary);
        const Bytes onDisk{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        EXPECT_TRUE(onDisk == first) << tune.file + ": matches the generator (run the muziek_assets target)";
    }
}
