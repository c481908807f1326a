// Minuet in G major (BWV Anh. 114), from the 1725 notebook for Anna Magdalena Bach; written by
// Christian Petzold (1677-1733). A small classical orchestra plays it with both repeats, a
// different colour each time: flute with strings, oboe with a clarinet in thirds, flute with
// pizzicato and horns, and finally flute and oboe in thirds with everyone.
#include "../Tunes.h"

namespace muziek {

// Plays two sixteen-bar sections twice each through one lambda, play, whose round number chooses
// the instruments and also ends up in the marker name. The lambda writes at the shared position at
// and then advances it, so the calls must come in playing order. The cello bass is written in
// every round, and the other parts depend on the round.
Song minuet() {
    const Meter m{3, 4};
    const Sheet sheet{m, parseKey("G"), 8};

    const Section a = sheet("A",
                            "d2 GABc | d2 G2 G2 | e2 cdef | g2 G2 G2 | c2 dcBA | B2 cBAG | F2 GABG | A6 |"
                            "d2 GABc | d2 G2 G2 | e2 cdef | g2 G2 G2 | c2 dcBA | B2 cBAG | A2 BAGF | G6",
                            "G | G | C | G | C | G | D | D |"
                            "G | G | C | G | C | G | D7 | G");
    // The caret raises C to C sharp, which the key of G does not have, where the harmony leans
    // towards D. In the chords a dot holds the one before, so A . D is two beats of A and one of
    // D.
    const Section b = sheet("B",
                            "b2 gabg | a2 defd | g2 efgd | ^c2 B^c A2 | AB^cdef | g2 f2 e2 | f2 A2 ^c2 | d6 |"
                            "d2 GF G2 | e2 GF G2 | d2 c2 B2 | AGFG A2 | DEFGAB | c2 B2 A2 | Bd G2 F2 | G6",
                            "G | D | Em | A | A . D | G D A7 | D . A7 | D |"
                            "G | C | G D7 G | D | G | C G D | G . D | G");

    Song s;
    s.title = "Menuet in G";
    s.origin = "Minuet in G major, BWV Anh. 114 (Christian Petzold, 1725), arranged for Tuinzin";
    s.meter = m;
    s.key = sheet.key;
    s.tempos = {{0, 116}};
    const int flute = s.addVoice("Fluit", 73, 100, 54, 55);
    const int oboe = s.addVoice("Hobo", 68, 94, 74, 55);
    const int clarinet = s.addVoice("Klarinet", 71, 82, 44, 50);
    const int strings = s.addVoice("Strijkers", 48, 72, 64, 60);
    const int pizz = s.addVoice("Pizzicato", 45, 100, 84, 45);
    const int horn = s.addVoice("Hoorn", 60, 66, 36, 55);
    const int cello = s.addVoice("Cello", 42, 84, 60, 45);

    // Beats two and three only; beat one is left to the cello line below.
    const std::vector<CompStep> pahPah = {{480, 200, 50}, {960, 200, 46}};
    const std::vector<BassStep> bassLine = {{0, 440, 0, 70}};

    std::uint32_t at = 0;
    auto play = [&](const Section& sec, int round) {
        // The number runs on across both sections, so the markers read A1, A2, B3, B4.
        s.markers.push_back({at, sec.name + std::to_string(round)});
        playBass(s.voice(cello), sec, at, bassLine, 43, 54);
        switch (round) {
        case 1:
            playMelody(s.voice(flute), sec.melody, at, 90, 0.9, m);
            playPad(s.voice(strings), sec, at, 42, 55, 74);
            break;
        case 2:
            playMelody(s.voice(oboe), sec.melody, at, 90, 0.92, m);
            playThirds(s.voice(clarinet), sec, at, sheet.key, 62, m, 0.92);
            playComp(s.voice(pizz), sec, at, pahPah, 55, 72);
            break;
        case 3:
            playMelody(s.voice(flute), sec.melody, at, 92, 0.88, m);
            playComp(s.voice(pizz), sec, at, pahPah, 55, 72);
            playPad(s.voice(horn), sec, at, 40, 52, 67);
            break;
        // Round four lands here, and so would any other number outside 1 to 3.
        default:
            playMelody(s.voice(flute), sec.melody, at, 92, 0.9, m);
            playThirds(s.voice(oboe), sec, at, sheet.key, 66, m, 0.9);
            playComp(s.voice(pizz), sec, at, pahPah, 55, 72);
            playPad(s.voice(strings), sec, at, 40, 55, 74);
            break;
        }
        at += sec.melody.length;
    };

    play(a, 1);
    play(a, 2);
    play(b, 3);
    // Has to come before the last play, while at still marks the start of that section. Counted
    // from 0, bars 13 and 14 slow down (c2 B2 A2 and Bd G2 F2), and the slowdown ends where the
    // final G6 begins in bar 15.
    ritardando(s, at + 13 * m.barTicks(), at + 15 * m.barTicks(), 90);
    play(b, 4);
    return s;
}

}  // namespace muziek
