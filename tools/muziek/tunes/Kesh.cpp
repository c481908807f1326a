// "The Kesh" (The Kesh Jig): a traditional Irish double jig in G major, known in Ireland since
// the nineteenth century; composer unknown. Twice through (AABB): accordion first, then tin
// whistle with the accordion playing thirds below.
#include "../Tunes.h"

namespace muziek {

// Writes the two eight-bar parts twice over, each pass with its own loop that sets the marker, the
// melody and the backing and then advances the shared position at. The second loop adds the thirds
// below the new lead. The closing chord is placed by hand where at ends up.
Song kesh() {
    const Meter m{6, 8};
    const Sheet sheet{m, parseKey("G"), 8};

    const Section intro = sheet("Intro", "z6 | z6", "G | D");
    // The last bar ends on a long G3 with no pickup, so this one section serves both before its
    // own repeat and before B.
    const Section a = sheet("A",
                            "G3 GAB | A3 ABd | edd gdd | edB dBA |"
                            "GAG GAB | ABA ABd | edd gdB | AGF G3",
                            "G | D | G | C D | G | D | G | D G");
    const Section b = sheet("B",
                            "BAB dBd | ege dBA | BAB dBG | ABA AGA |"
                            "BAB dBd | ege dBd | gfg aga | bgf g3",
                            "G | C G | G | D | G | C G | G D | G");

    Song s;
    s.title = "The Kesh";
    s.origin = "The Kesh (traditional Irish jig), arranged for Tuinzin";
    s.meter = m;
    s.key = sheet.key;
    s.tempos = {{0, 144}};
    const int accordion = s.addVoice("Accordeon", 21, 92, 44, 45);
    const int whistle = s.addVoice("Fluitje", 78, 92, 80, 55);
    const int guitar = s.addVoice("Gitaar", 25, 82, 90, 40);
    const int bass = s.addVoice("Bas", 32, 94, 64, 25);
    const int drums = s.addDrums("Bodhran", 106);

    // A bar is six eighths of 240 ticks, 1440 in all. The strokes fall on the first and third
    // eighth of each half (0 and 480, 720 and 1200), which gives the long-short swing of a jig.
    const std::vector<CompStep> strum = {{0, 220, 56}, {480, 200, 44}, {720, 220, 54}, {1200, 200, 44}};
    const std::vector<BassStep> bassLine = {{0, 600, 0, 84}, {720, 600, 1, 74}};
    const std::vector<DrumStep> bodhran = {{0, 41, 62}, {480, 43, 30}, {720, 41, 50}, {1200, 43, 36}};
    const std::vector<DrumStep> turn = {{0, 41, 62}, {720, 43, 40}, {960, 43, 44}, {1200, 43, 50}};

    std::uint32_t at = 0;
    // Reads at by reference, so call it before at advances. The drums play on every call, the
    // intro included.
    auto backing = [&](const Section& sec) {
        playComp(s.voice(guitar), sec, at, strum, 55, 69);
        playBass(s.voice(bass), sec, at, bassLine);
        playDrums(s.voice(drums), at, sec.melody.bars, m, bodhran, turn);
    };

    s.markers.push_back({at, "Intro"});
    backing(intro);
    at += intro.melody.length;

    for (const Section* sec : {&a, &a, &b, &b}) {
        s.markers.push_back({at, sec->name});
        playMelody(s.voice(accordion), sec->melody, at, 90, 0.9, m);
        backing(*sec);
        at += sec->melody.length;
    }
    const Section* round2[] = {&a, &a, &b, &b};
    for (const Section* sec : round2) {
        s.markers.push_back({at, sec->name});
        playMelody(s.voice(whistle), sec->melody, at, 92, 0.88, m);
        playThirds(s.voice(accordion), *sec, at, sheet.key, 62, m, 0.9);
        backing(*sec);
        at += sec->melody.length;
    }

    // Slowing down over the last two bars of the tune into the closing chord.
    ritardando(s, at - 2 * m.barTicks(), at, 112);
    // Parsed only for its G chord; the rest is not played, and the single notes below are given
    // directly, 79 and 43 both being a G.
    const Section coda = sheet("Slot", "z6", "G");
    playChord(s.voice(guitar), coda.chords.front(), at, m.barTicks(), 58, 55, 69);
    playChord(s.voice(accordion), coda.chords.front(), at, m.barTicks(), 56, 59, 74);
    s.voice(whistle).hits.push_back({at, m.barTicks(), 79, 84});
    s.voice(bass).hits.push_back({at, m.barTicks(), 43, 80});
    // A short stroke of 60 ticks, while the other instruments hold for the whole bar.
    s.voice(drums).hits.push_back({at, 60, 41, 58});
    return s;
}

}  // namespace muziek
