// The background tunes as data: each one a text file in the tune notation (wijsjes/*.txt), read
// by one reader into a Song and then performed.
//
// The notation, one statement a line; a line that begins with a blank continues the one before,
// a line that begins with '#' is a remark. Numbers are ticks (480 a quarter note) unless said.
//   file <name.mid>  title <text>  origin <text>  meter 6/8  key Edor  unit 1/8  tempo 144
//   voice <id> <Name> <program> <volume> <pan> <reverb> [<chorus>]     (a General MIDI voice)
//   percussion <id> <Name> <volume> [<pan>]                            (channel 10)
//   text <id> <notes or chords>        a piece of a line, pasted where $<id> stands
//   section <id> <Name>                then: notes <melody>, chords <symbols>, [lower <melody>]
//                                      (the melody and chords language of Score.h; lower is a
//                                      second hand, as many bars long, not checked against chords)
//   transpose <id> <section> <semitones>
//   pattern comp|bass|arpeggio|drums <id> <step>, <step>, ...
//                                      comp: offset length velocity; bass: offset length tone
//                                      velocity; arpeggio: offset length index velocity;
//                                      drums: offset key velocity
// The arrangement runs from the start, at a current place and with a current section:
//   part <section> <marker>    the section becomes current, and a marker (a text) is set here
//   use <section>              the section becomes current
//   next                       the place moves past the current section
//   melody|lowerhand <voice> <velocity> <gate> [<semitones>]
//   thirds <voice> <velocity> <gate>   chordbelow <voice> <velocity>
//   comp <voice> <pattern> <low> <high> [<cycle>]   bass <voice> <pattern> [<low> <high>]
//   pad <voice> <velocity> <low> <high>   arpeggio <voice> <pattern> <low> <high> [<cycle>]
//   drums <voice> <pattern>[,<pattern>...] [last <pattern>]   (the patterns bar by bar in turn)
//   hold|drone <voice> <key> <velocity>  (the whole section / wherever the chord has the key)
//   pedal <voice>              sustain through the bars in which the lower hand plays
//   chord <voice> first|last <length> <velocity> <low> <high>
//   hit <voice> <offset> <length> <key> <velocity>
//   ritardando <from bar> <to bar> <bpm>   (bars from here; negative is before)
//   keychange <key>            skip <ticks>  (leave out a rest at the start)
//   group <id> ... end         statements kept under a name; the name alone then runs them
// Every section's bars are checked for length and its long notes against its chords. A section is
// written in the key in force (key, keychange), and thirds are taken in it.
#pragma once

#include "Score.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace muziek {

// A tune as written and arranged (not yet performed). `file` gets its name in assets/Geluid.
// Throws std::runtime_error naming the line when anything is wrong.
Song readTune(const std::string& text, std::string& file);

struct TuneEntry {
    std::string file;            // name in assets/Geluid
    std::function<Song()> make;  // read, arranged and performed
};
// Every tune written in `folder` (its *.txt files, by name).
std::vector<TuneEntry> tunes(const std::filesystem::path& folder);

// Harmony remarks gathered while the sections were written down (not errors).
std::vector<std::string>& harmonyWarnings();

}  // namespace muziek
