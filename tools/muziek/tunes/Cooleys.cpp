// "Cooley's Reel": a traditional Irish reel in E dorian, named after the accordion player Joe
// Cooley who made it popular; the tune itself is older and of unknown authorship.
// Played twice through (AABB): first on flute, then on fiddle with an accordion harmony part.
#include "../Tunes.h"

namespace muziek {

// Assembles a reel from two seven-bar stems, each completed by an eighth bar chosen for what
// follows it. The part lambda writes one section at the running position at, with lead, backing
// and, the second time round, accordion harmony and shaker, and then moves at forward. The order
// of the calls to part is therefore the order of the music. The ending reads at once more to place
// the slowdown and the last chord.
Song cooleys() {
    const Meter m{4, 4};
    const Sheet sheet{m, parseKey("Edor"), 8};

    // Seven bars with a closing bar line, so that the eighth can be appended directly; the chord
    // string stops at the same place.
    const std::string a =
        "EBBA B2 EB | B2 AB dBAG | FDAD BDAD | FDAD dAFD |"
        "EBBA B2 EB | B2 AB defg | afge dBAF |";
    const std::string aChords = "Em | Em G | D | D | Em | Em D | D |";
    const std::string b =
        "eB B2 efge | eB B2 gedB | A2 FA DAFA | A2 FA defg |"
        "eB B2 eBgB | eB B2 defg | afge dBAF |";
    const std::string bChords = "Em | Em | D | D | Em | Em D | D |";

    // Each part's last bar leads into whatever follows it.
    const Section intro = sheet("Intro", "z8 | z6 D2", "Em | Em . . D");
    // In the chords a dot holds the chord before it: D . Em D is D for two beats, then Em and D
    // for one each, matching DEFD E2 D2.
    const Section aToA = sheet("A", a + "DEFD E2 D2", aChords + "D . Em D");
    const Section aToB = sheet("A", a + "DEFD E2 gf", aChords + "D . Em .");
    const Section bToB = sheet("B", b + "DEFD E2 gf", bChords + "D . Em .");
    const Section bToA = sheet("B", b + "DEFD E2 D2", bChords + "D . Em D");
    // The closing E4 fills the half bar where the other endings have E2 and a pickup, as no
    // further part follows.
    const Section bEnd = sheet("B", b + "DEFD E4", bChords + "D . Em .");
    const Section coda = sheet("Slot", "z8", "Em");

    Song s;
    s.title = "Cooley's Reel";
    s.origin = "Cooley's Reel (traditional Irish reel), arranged for Tuinzin";
    s.meter = m;
    s.key = sheet.key;
    s.tempos = {{0, 168}};
    const int flute = s.addVoice("Fluit", 73, 100, 50, 50);
    const int fiddle = s.addVoice("Viool", 40, 96, 76, 50);
    const int accordion = s.addVoice("Accordeon", 21, 70, 40, 45);
    const int guitar = s.addVoice("Gitaar", 25, 82, 88, 40);
    const int bass = s.addVoice("Bas", 32, 96, 64, 25);
    const int drums = s.addDrums("Bodhran", 108);

    const std::vector<CompStep> strum = {{0, 200, 52}, {480, 200, 64}, {960, 200, 50}, {1440, 200, 64}};
    const std::vector<BassStep> bassLine = {{0, 420, 0, 84}, {960, 420, 1, 76}};
    const std::vector<DrumStep> bodhran = {{0, 41, 64}, {720, 43, 34}, {960, 41, 54}, {1440, 43, 42}, {1680, 43, 32}};
    const std::vector<DrumStep> bodhranTurn = {
        {0, 41, 64}, {960, 41, 54}, {1200, 43, 40}, {1440, 43, 46}, {1680, 43, 50}};
    std::vector<DrumStep> shaker;
    // Eight eighths of 240 ticks fill the bar of 1920, the last at 1680, with those on the beat
    // louder (34 against 24).
    for (std::uint32_t e = 0; e < 8; ++e) shaker.push_back({e * 240, 70, e % 2 == 0 ? 34 : 24});

    std::uint32_t at = 0;
    auto backing = [&](const Section& sec, bool withShaker) {
        playComp(s.voice(guitar), sec, at, strum, 52, 67);
        playBass(s.voice(bass), sec, at, bassLine);
        playDrums(s.voice(drums), at, sec.melody.bars, m, bodhran, bodhranTurn);
        if (withShaker) playDrums(s.voice(drums), at, sec.melody.bars, m, shaker);
    };
    auto part = [&](const Section& sec, int lead, bool round2) {
        s.markers.push_back({at, sec.name});
        playMelody(s.voice(lead), sec.melody, at, 92, round2 ? 0.95 : 0.9, m);
        if (round2) playChordBelow(s.voice(accordion), sec, at, 64, m);
        backing(sec, round2);
        // Must stay last: the marker, the lead, the harmony and the backing above all start from
        // the old value.
        at += sec.melody.length;
    };

    s.markers.push_back({at, "Intro"});
    playMelody(s.voice(flute), intro.melody, at, 88, 0.9, m);
    backing(intro, false);
    at += intro.melody.length;

    for (const Section* sec : {&aToA, &aToB, &bToB, &bToA}) part(*sec, flute, false);
    // The same order as the first time, but the final B is played separately with the ending that
    // has no pickup.
    for (const Section* sec : {&aToA, &aToB, &bToB}) part(*sec, fiddle, true);
    part(bEnd, fiddle, true);

    ritardando(s, at - 2 * m.barTicks(), at, 132);
    // Only the chord of the coda is used; its rest is not played. The reference stays valid
    // because coda lives until the function returns.
    const Chord& em = coda.chords.front();
    playChord(s.voice(guitar), em, at, m.barTicks(), 60, 52, 67);
    playChord(s.voice(accordion), em, at, m.barTicks(), 58, 55, 71);
    s.voice(fiddle).hits.push_back({at, m.barTicks(), 64, 84});
    s.voice(bass).hits.push_back({at, m.barTicks(), 40, 80});
    s.voice(drums).hits.push_back({at, 60, 41, 60});
    return s;
}

}  // namespace muziek
