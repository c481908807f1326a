// "Ach, du lieber Augustin": a Viennese folk song from around 1800, sung and danced as a
// Ländler ever since; words and tune are anonymous. Five times through, in G and then in C
// (a fourth higher) and back: accordion, clarinet with accordion thirds, flute with clarinet
// thirds, violin with accordion thirds, and all together.
#include "../Tunes.h"

namespace muziek {

// Builds the arrangement along one running tick position, at: each stretch is written from that
// point, then at moves on by the section's length. The tune is parsed once in G and shifted for
// the rounds in C. A switch on the round number picks who carries it, while the backing lambda
// adds guitar and tuba, and drums from the second round on. A slowdown and a held G chord close
// the song after the fifth round.
Song augustin() {
    const Meter m{3, 4};
    const Key g = parseKey("G");
    const Key c = parseKey("C");
    const Sheet sheet{m, g, 8};

    // The rests only give the intro its length of four bars, since no melody is played from it;
    // what sounds comes from the chords.
    const Section intro = sheet("Intro", "z6 | z6 | z6 | z6", "G | G | D7 | D7");
    // Melody and chords both run to sixteen bars. Lengths count in eighths, so d3 e d c is 3 + 1 +
    // 1 + 1 = 6, one full bar of 3/4.
    const Section song = sheet("Lied",
                               "d3 e d c | B2 G2 G2 | A2 D2 D2 | B2 G2 G2 | d3 e d c | B2 G2 G2 | A2 D2 D2 | G6 |"
                               "A2 D2 D2 | B2 G2 G2 | A2 D2 D2 | B2 G2 G2 | d3 e d c | B2 G2 G2 | A2 D2 D2 | G6",
                               "G | G | D7 | G | G | G | D7 | G |"
                               "D7 | G | D7 | G | G | G | D7 | G");
    const Section songC = transpose(song, 5);

    Song s;
    s.title = "Ach, du lieber Augustin";
    s.origin = "Ach, du lieber Augustin (traditional Viennese folk song), arranged for Tuinzin";
    s.meter = m;
    s.key = g;
    s.tempos = {{0, 156}};
    const int accordion = s.addVoice("Accordeon", 21, 94, 48, 45);
    const int clarinet = s.addVoice("Klarinet", 71, 92, 74, 50);
    const int flute = s.addVoice("Fluit", 73, 96, 60, 55);
    const int violin = s.addVoice("Viool", 40, 94, 80, 50);
    const int guitar = s.addVoice("Gitaar", 24, 86, 90, 40);
    const int tuba = s.addVoice("Tuba", 58, 88, 64, 30);
    const int drums = s.addDrums("Slagwerk", 120);

    const std::vector<CompStep> umPah = {{480, 220, 54}, {960, 220, 50}};
    // Root when the chord changes, the fifth when it stays, as a tuba does in a country band.
    const std::vector<BassStep> bassLine = {{0, 420, 4, 80}};
    const std::vector<DrumStep> beat = {{0, 36, 60}};
    const std::vector<DrumStep> beatTriangle = {{0, 36, 60}, {0, 81, 40}};

    std::uint32_t at = 0;
    // Captures at by reference and writes at its current value, so it has to run before at moves
    // on.
    auto backing = [&](const Section& sec, bool drum) {
        playComp(s.voice(guitar), sec, at, umPah, 55, 69);
        playBass(s.voice(tuba), sec, at, bassLine, 36, 47);
        if (drum) {
            // Walks the bars in pairs, with the triangle on the first of each, and so needs an
            // even count. With 16 bars the last pass fills bars 14 and 15, counted from 0; with 15
            // it would write one bar past the section.
            for (int bar = 0; bar < sec.melody.bars; bar += 2) {
                playDrums(s.voice(drums), at + static_cast<std::uint32_t>(bar) * m.barTicks(), 1, m, beatTriangle);
                playDrums(s.voice(drums), at + static_cast<std::uint32_t>(bar + 1) * m.barTicks(), 1, m, beat);
            }
        }
    };

    s.markers.push_back({at, "Intro"});
    backing(intro, false);
    at += intro.melody.length;

    for (int round = 1; round <= 5; ++round) {
        const bool inC = round == 3 || round == 4;
        const Section& sec = inC ? songC : song;
        const Key& key = inC ? c : g;
        // Recorded only where the key really changes: after 4 + 2 * 16 = 36 bars, and back again
        // after 68.
        if (round == 3) s.keyChanges.push_back({at, c});
        if (round == 5) s.keyChanges.push_back({at, g});
        s.markers.push_back({at, "Couplet " + std::to_string(round)});
        switch (round) {
        case 1:
            playMelody(s.voice(accordion), sec.melody, at, 90, 0.9, m);
            break;
        case 2:
            playMelody(s.voice(clarinet), sec.melody, at, 90, 0.92, m);
            playThirds(s.voice(accordion), sec, at, key, 62, m, 0.9);
            break;
        case 3:
            playMelody(s.voice(flute), sec.melody, at, 92, 0.9, m);
            playThirds(s.voice(clarinet), sec, at, key, 64, m, 0.9);
            break;
        case 4:
            playMelody(s.voice(violin), sec.melody, at, 90, 0.92, m);
            playThirds(s.voice(accordion), sec, at, key, 62, m, 0.9);
            break;
        default:
            playMelody(s.voice(accordion), sec.melody, at, 88, 0.9, m);
            playMelody(s.voice(flute), sec.melody, at, 84, 0.9, m, 12);
            playThirds(s.voice(clarinet), sec, at, key, 64, m, 0.9);
            break;
        }
        backing(sec, round > 1);
        at += sec.melody.length;
    }
    // Here at stands just past round five, so this slows the tune's last two bars.
    ritardando(s, at - 2 * m.barTicks(), at, 112);
    // The chord comes from the G version, which fits because round five is back in G.
    playChord(s.voice(guitar), song.chords.back(), at, m.barTicks(), 56, 55, 69);
    playChord(s.voice(accordion), song.chords.back(), at, m.barTicks(), 56, 55, 71);
    s.voice(tuba).hits.push_back({at, m.barTicks(), 43, 76});
    s.voice(drums).hits.push_back({at, 60, 36, 62});
    return s;
}

}  // namespace muziek
