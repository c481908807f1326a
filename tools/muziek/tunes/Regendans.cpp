// "Regendansje": our own little dance for a rainy day, written for Tuinzin. Raindrops fall in
// the melody (repeated notes, then a leap or a drop of a third), run down the window in the
// third bar, and splash in the puddles in the middle part. F major, A A B A, then B A again.
// Marimba and flute lead; pizzicato strings, glockenspiel drops, a soft bass and a shaker.
#include "../Tunes.h"

namespace muziek {

Song regendans() {
    const Meter m{4, 4};
    const Sheet sheet{m, parseKey("F"), 8};

    const Section intro = sheet("Intro", "z8 | z8", "F | C7");
    const Section a = sheet("A",
                            "cc f2 cc a2 | bb g2 gg e2 | ag fe dc A2 | G2 E2 C2 z2 |"
                            "cc f2 cc a2 | bb g2 gg e2 | ag fe dc GE | F4 z4",
                            "F | C7 | Dm . Bb F | C | F | C7 | Dm . C7 . | F");
    const Section b = sheet("B",
                            "d2 dd f2 d2 | c2 cc f2 c2 | B2 BB d2 B2 | A2 c2 G4 |"
                            "d2 dd f2 d2 | c2 cc a2 f2 | g2 ag e2 c2 | E2 G2 c4",
                            "Bb | F | Gm | F . C . | Bb | F | C7 | C");

    Song s;
    s.title = "Regendansje";
    s.origin = "Regendansje, written for Tuinzin";
    s.meter = m;
    s.key = sheet.key;
    s.tempos = {{0, 116}};
    const int marimba = s.addVoice("Marimba", 12, 120, 58, 50);
    const int flute = s.addVoice("Fluit", 73, 94, 74, 55);
    const int vibes = s.addVoice("Vibrafoon", 11, 92, 46, 55);
    const int glock = s.addVoice("Druppels", 9, 127, 96, 70);
    const int pizz = s.addVoice("Pizzicato", 45, 84, 34, 45);
    const int bass = s.addVoice("Bas", 32, 92, 64, 25);
    const int drums = s.addDrums("Slagwerk", 120);

    const std::vector<CompStep> offbeats = {{480, 200, 54}, {1440, 200, 54}, {1680, 120, 40}};
    const std::vector<BassStep> bassLine = {{0, 400, 0, 80}, {960, 400, 1, 72}};
    // Drops at uneven places over two bars, so the rain does not tick like a clock.
    const std::vector<ArpStep> drops = {{240, 200, 2, 80},  {840, 200, 4, 70},  {1200, 200, 3, 76}, {1680, 200, 5, 66},
                                        {2400, 200, 1, 74}, {3000, 200, 5, 66}, {3480, 200, 2, 72}};
    std::vector<DrumStep> groove = {{0, 36, 62}, {960, 36, 54}, {480, 75, 46}, {1440, 75, 46}};
    for (std::uint32_t e = 0; e < 8; ++e) groove.push_back({e * 240, 70, e % 2 == 0 ? 40 : 30});

    std::uint32_t at = 0;
    auto backing = [&](const Section& sec, bool rain, bool drum) {
        playComp(s.voice(pizz), sec, at, offbeats, 57, 72);
        playBass(s.voice(bass), sec, at, bassLine, 38, 49);
        if (rain) playArpeggio(s.voice(glock), sec, at, drops, 72, 86, 2 * m.barTicks());
        if (drum) playDrums(s.voice(drums), at, sec.melody.bars, m, groove);
    };

    s.markers.push_back({at, "Intro"});
    backing(intro, true, false);
    at += intro.melody.length;

    // A, A, B, A, B, A: who leads and who joins in changes every time.
    struct Turn {
        const Section* sec;
        int lead;
        int second;  // -1: none; plays thirds below the lead
        bool rain;
        bool drum;
    };
    const Turn turns[] = {{&a, marimba, -1, false, false},  {&a, marimba, -1, true, true},
                          {&b, flute, -1, true, true},      {&a, marimba, flute, true, true},
                          {&b, vibes, marimba, true, true}, {&a, marimba, flute, true, true}};
    for (const Turn& t : turns) {
        s.markers.push_back({at, t.sec->name});
        playMelody(s.voice(t.lead), t.sec->melody, at, 92, t.lead == flute ? 0.9 : 0.98, m);
        if (t.second >= 0) playThirds(s.voice(t.second), *t.sec, at, sheet.key, 64, m, 0.9);
        backing(*t.sec, t.rain, t.drum);
        at += t.sec->melody.length;
    }
    ritardando(s, at - 2 * m.barTicks(), at, 100);

    const Section coda = sheet("Slot", "z8", "F");
    playChord(s.voice(pizz), coda.chords.front(), at, 240, 60, 57, 72);
    playChord(s.voice(vibes), coda.chords.front(), at, m.barTicks(), 60, 60, 77);
    s.voice(marimba).hits.push_back({at, 240, 77, 80});
    s.voice(glock).hits.push_back({at + 240, 200, 89, 76});
    s.voice(bass).hits.push_back({at, 480, 41, 80});
    s.voice(drums).hits.push_back({at, 60, 36, 62});
    return s;
}

}  // namespace muziek
