// "Auld Lang Syne": the traditional Scottish melody (first printed in the 1790s, best known with
// Robert Burns's words; the tune is older, a country-dance tune). In D major, slow and warm,
// with a soft drone like a set of pipes heard from far away. Twice through: flute, then oboe
// with a clarinet singing thirds below.
#include "../Tunes.h"

#include <algorithm>

namespace muziek {

Song auldLangSyne() {
    const Meter m{4, 4};
    const Sheet sheet{m, parseKey("D"), 8};

    const std::string verse =
        "d3 c d2 f2 | e3 d e2 f2 | d3 d f2 a2 | b6 b2 |"
        "a3 f f2 d2 | e3 d e2 f2 | d3 B B2 A2 | d6 b2 |";
    const std::string verseChords = "D | Em7 . . D | D | G | D | Em7 . . D | G . . A | D . . G |";
    const std::string chorus =
        "a3 f f2 d2 | e3 d e2 b2 | a3 f f2 a2 | b6 d'2 |"
        "a3 f f2 d2 | e3 d e2 f2 | d3 B B2 A2 |";
    const std::string chorusChords = "D | Em7 | D | G | D | Em7 . . D | G . . A |";

    const Section intro = sheet("Intro", "z8 | z6 A2", "D | A");
    const Section again = sheet("Lied", verse + chorus + "d6 A2", verseChords + chorusChords + "D");
    const Section last = sheet("Lied", verse + chorus + "d8", verseChords + chorusChords + "D");

    Song s;
    s.title = "Auld Lang Syne";
    s.origin = "Auld Lang Syne (traditional Scottish melody), arranged for Tuinzin";
    s.meter = m;
    s.key = sheet.key;
    s.tempos = {{0, 92}};
    const int flute = s.addVoice("Fluit", 73, 100, 52, 55);
    const int oboe = s.addVoice("Hobo", 68, 96, 70, 55);
    const int clarinet = s.addVoice("Klarinet", 71, 80, 46, 50);
    const int harp = s.addVoice("Harp", 46, 82, 84, 55);
    const int cello = s.addVoice("Cello", 42, 80, 58, 45);
    const int drone = s.addVoice("Bourdon", 49, 105, 64, 60);
    const int drums = s.addDrums("Trom", 127);

    const std::vector<ArpStep> arp = {{0, 900, 0, 54},   {240, 700, 1, 46},  {480, 700, 2, 50},  {720, 600, 3, 44},
                                      {960, 900, 4, 50}, {1200, 500, 3, 42}, {1440, 480, 2, 46}, {1680, 240, 1, 40}};
    const std::vector<BassStep> bassLine = {{0, 900, 0, 66}, {960, 900, 1, 60}};
    const std::vector<DrumStep> march = {{0, 35, 62}, {960, 35, 48}};

    std::uint32_t at = 0;
    auto backing = [&](const Section& sec, bool drum) {
        playArpeggio(s.voice(harp), sec, at, arp, 50, 66);
        playBass(s.voice(cello), sec, at, bassLine, 38, 49);
        // A held under everything and D wherever the chord has it, like the drones of a
        // bagpipe, without the D rubbing against the C sharp of an A chord.
        s.voice(drone).hits.push_back({at, sec.melody.length - 20, 57, 46});
        for (std::size_t i = 0; i < sec.chords.size();) {
            std::size_t j = i;
            std::uint32_t length = 0;
            while (j < sec.chords.size() && sec.chords[j].hasTone(50)) length += sec.chords[j++].length;
            if (length > 0) s.voice(drone).hits.push_back({at + sec.chords[i].start, length - 20, 50, 50});
            i = std::max(j, i + 1);
        }
        if (drum) playDrums(s.voice(drums), at, sec.melody.bars, m, march);
    };

    s.markers.push_back({at, "Intro"});
    playMelody(s.voice(flute), intro.melody, at, 86, 0.95, m);
    backing(intro, false);
    at += intro.melody.length;

    s.markers.push_back({at, "Couplet 1"});
    playMelody(s.voice(flute), again.melody, at, 92, 0.95, m);
    backing(again, false);
    at += again.melody.length;

    s.markers.push_back({at, "Couplet 2"});
    ritardando(s, at + 14 * m.barTicks(), at + 15 * m.barTicks(), 78);
    playMelody(s.voice(oboe), last.melody, at, 92, 0.95, m);
    playThirds(s.voice(clarinet), last, at, sheet.key, 64, m, 0.95);
    backing(last, true);
    at += last.melody.length;
    return s;
}

}  // namespace muziek
