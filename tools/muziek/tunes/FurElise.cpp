// Ludwig van Beethoven (1770-1827), Bagatelle in A minor WoO 59 "Für Elise" (1810): the
// opening section, for piano alone, with its repeats, and then once more to close, as the
// rondo itself brings it back. Right and left hand on two tracks, with pedal where the left
// hand plays its broken chords.
#include "../Tunes.h"

#include <stdexcept>

namespace muziek {

Song furElise() {
    const Meter m{3, 8};
    const Sheet sheet{m, parseKey("Am"), 16};

    // Right hand, left hand and the harmony they spell (the last only to check the notes).
    const std::string theme = "e^de B=dc | A2 z CEA | B2 z E^GB | c2 z Ee^d | e^de B=dc | A2 z CEA | B2 z EcB |";
    const std::string themeLeft = "z6 | A,,E,A, z3 | E,,E,^G, z3 | A,,E,A, z3 | z6 | A,,E,A, z3 | E,,E,^G, z3 |";
    const std::string themeChords = "E | Am | E | Am | E | Am | E |";
    const std::string middle = "e3 Gfe | d3 Fed | c3 Edc | B2 z Ee z | z e e' z2 ^d | e z2 ^de^d |";
    const std::string middleLeft = "C,G,C z3 | G,,G,B, z3 | A,,E,A, z3 | E,,E, z4 | z6 | z6 |";
    const std::string middleChords = "C | G | Am | E | E | E |";

    struct Piece {
        Section right;
        Phrase left;
    };
    auto piece = [&](const std::string& name, const std::string& rh, const std::string& lh, const std::string& chords) {
        Piece p{sheet(name, rh, chords), parseMelody(lh, m, sheet.key, 16, name + " (left hand)")};
        if (p.left.bars != p.right.melody.bars) throw std::runtime_error(name + ": hands differ in length");
        return p;
    };
    const Piece upbeat = piece("Opmaat", "z4 e^d", "z6", "E");
    const Piece themeAgain = piece("A", theme + "A2 z2 e^d", themeLeft + "A,,E,A, z3", themeChords + "Am");
    const Piece themeOn = piece("A", theme + "A2 z Bcd", themeLeft + "A,,E,A, z3", themeChords + "Am");
    const Piece middleAgain = piece("B", middle + theme + "A2 z Bcd", middleLeft + themeLeft + "A,,E,A, z3",
                                    middleChords + themeChords + "Am");
    const Piece middleBack = piece("B", middle + theme + "A2 z2 e^d", middleLeft + themeLeft + "A,,E,A, z3",
                                   middleChords + themeChords + "Am");
    const Piece middleEnd = piece("B", middle + theme + "A6- | A6", middleLeft + themeLeft + "A,,E,A,4- | A,6",
                                  middleChords + themeChords + "Am | Am");

    Song s;
    s.title = "Für Elise";
    s.origin = "Ludwig van Beethoven, Bagatelle in A minor WoO 59 (Für Elise), opening section";
    s.meter = m;
    s.key = sheet.key;
    s.tempos = {{0, 66}};
    const int right = s.addVoice("Rechterhand", 0, 124, 72, 50);
    const int left = s.addVoice("Linkerhand", 0, 124, 56, 50);

    std::uint32_t at = 0;
    auto play = [&](const Piece& p) {
        s.markers.push_back({at, p.right.name});
        playMelody(s.voice(right), p.right.melody, at, 90, 0.95, m);
        playMelody(s.voice(left), p.left, at, 70, 0.95, m);
        // Pedal through every bar in which the left hand plays its broken chord.
        for (int bar = 0; bar < p.left.bars; ++bar) {
            const std::uint32_t from = static_cast<std::uint32_t>(bar) * m.barTicks();
            bool plays = false;
            for (const Note& n : p.left.notes) plays = plays || (n.start >= from && n.start < from + m.barTicks());
            if (!plays) continue;
            for (int v : {right, left}) {
                s.voice(v).controls.emplace_back(at + from + 20, 64, 127);
                s.voice(v).controls.emplace_back(at + from + m.barTicks() - 1, 64, 0);
            }
        }
        at += p.right.melody.length;
    };

    play(upbeat);
    play(themeAgain);
    play(themeOn);
    play(middleAgain);
    play(middleBack);
    play(themeOn);
    // Slowing down through the last cadence (A minor, E, A minor) into the held A.
    ritardando(s, at + 11 * m.barTicks(), at + 13 * m.barTicks(), 52);
    play(middleEnd);
    // The piece begins with its upbeat E D#: the file starts there, not on the rests before it.
    s.skipLeadingRest(2 * m.beatTicks());
    return s;
}

}  // namespace muziek
