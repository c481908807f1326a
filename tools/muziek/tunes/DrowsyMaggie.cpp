// "Drowsy Maggie": a traditional Irish reel (E dorian, its second part in D major), played all
// over Ireland since at least the nineteenth century; composer unknown. Four times through,
// each time with a different lead: fiddle, accordion, flute with the fiddle in thirds, and
// fiddle with an accordion harmony part.
#include "../Tunes.h"

namespace muziek {

// Plays the same four-section round (A, A, B, B) four times in nested loops, where the outer
// counter r picks the lead and harmony and the inner loop picks the section. Both write at the
// shared position at, which advances after each section. After the last round a one-bar coda is
// added at the point where at has come to rest.
Song drowsyMaggie() {
    const Meter m{4, 4};
    const Sheet sheet{m, parseKey("Edor"), 8};

    const Section intro = sheet("Intro", "z8 | z8", "Em | D");
    const Section a = sheet("A", "E2 BE dEBE | E2 BE AFDF | E2 BE dEBE | BABc dAFD", "Em | Em D | Em | Em D");
    // Three bars shared by both B sections. The fourth differs only in its last note, A before the
    // repeat and D before the return to A.
    const std::string b = "d2 fd c2 ec | defg afge | d2 fd c2 ec |";
    const std::string bChords = "D A | D A7 | D A |";
    const Section bToB = sheet("B", b + "BABc dAFA", bChords + "G D");
    const Section bToA = sheet("B", b + "BABc dAFD", bChords + "G D");

    Song s;
    s.title = "Drowsy Maggie";
    s.origin = "Drowsy Maggie (traditional Irish reel), arranged for Tuinzin";
    s.meter = m;
    s.key = sheet.key;
    s.tempos = {{0, 170}};
    const int fiddle = s.addVoice("Viool", 40, 96, 74, 50);
    const int accordion = s.addVoice("Accordeon", 21, 90, 46, 45);
    const int flute = s.addVoice("Fluit", 73, 100, 56, 55);
    const int piano = s.addVoice("Piano", 0, 100, 84, 40);
    const int bass = s.addVoice("Bas", 32, 96, 64, 25);
    const int drums = s.addDrums("Bodhran", 108);

    // The chords fall on beats two and four, with a short, soft one at 1200, the eighth just
    // before beat four.
    const std::vector<CompStep> vamp = {{480, 220, 54}, {1440, 220, 54}, {1200, 120, 36}};
    const std::vector<BassStep> bassLine = {{0, 420, 0, 84}, {960, 420, 1, 76}};
    const std::vector<DrumStep> bodhran = {{0, 41, 62}, {480, 43, 34}, {960, 41, 52}, {1440, 43, 36}, {1680, 43, 30}};
    const std::vector<DrumStep> turn = {{0, 41, 62}, {960, 41, 52}, {1200, 43, 44}, {1440, 43, 48}, {1680, 43, 52}};

    std::uint32_t at = 0;
    auto backing = [&](const Section& sec, bool drum) {
        playComp(s.voice(piano), sec, at, vamp, 55, 70);
        playBass(s.voice(bass), sec, at, bassLine);
        if (drum) playDrums(s.voice(drums), at, sec.melody.bars, m, bodhran, turn);
    };

    s.markers.push_back({at, "Intro"});
    backing(intro, false);
    at += intro.melody.length;

    // Pointers, so the sections are not copied, and A is simply listed twice. The order matters:
    // bToA comes last because the next round starts with A again.
    const Section* round[] = {&a, &a, &bToB, &bToA};
    for (int r = 0; r < 4; ++r) {
        for (const Section* sec : round) {
            // Both passes of a part get the same label within a round, so the first round reads
            // A1, A1, B1, B1.
            s.markers.push_back({at, sec->name + std::to_string(r + 1)});
            switch (r) {
            case 0:
                playMelody(s.voice(fiddle), sec->melody, at, 90, 0.92, m);
                break;
            case 1:
                playMelody(s.voice(accordion), sec->melody, at, 90, 0.9, m);
                break;
            case 2:
                playMelody(s.voice(flute), sec->melody, at, 92, 0.9, m);
                // One key serves both parts, since E dorian and D major share the same notes.
                playThirds(s.voice(fiddle), *sec, at, sheet.key, 60, m, 0.9);
                break;
            default:
                playMelody(s.voice(fiddle), sec->melody, at, 92, 0.92, m);
                playChordBelow(s.voice(accordion), *sec, at, 62, m);
                break;
            }
            backing(*sec, r > 0);
            at += sec->melody.length;
        }
    }

    // Runs before the coda is written and leaves at alone, so it covers the last two bars of the
    // fourth round: with 2 + 4 * 16 = 66 bars so far, from bar 64 up to bar 66.
    ritardando(s, at - 2 * m.barTicks(), at, 126);
    const Section coda = sheet("Slot", "E8", "Em");
    playMelody(s.voice(fiddle), coda.melody, at, 84, 0.98, m);
    playChord(s.voice(accordion), coda.chords.front(), at, m.barTicks(), 56, 52, 67);
    playChord(s.voice(piano), coda.chords.front(), at, m.barTicks(), 54, 55, 70);
    s.voice(bass).hits.push_back({at, m.barTicks(), 40, 80});
    s.voice(drums).hits.push_back({at, 60, 41, 58});
    return s;
}

}  // namespace muziek
