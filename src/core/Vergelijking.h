#pragma once
// Comparing the sentence with the child's answer, the way a teacher marks a dictation: which mark is
// missing, which capital, which blank, which letters. Both texts are UTF-8; every place and length
// is counted in characters (code points), where a broken UTF-8 byte counts as one character.
//
// The two texts are aligned with an edit distance whose costs keep words together (a missing comma
// is one difference, not a shifted tail), and the changed stretches are then named by kind.
// Applying the differences to the answer gives back the sentence exactly (`pasToe`).

#include "core/Tekenklassen.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tuinzin {

enum class VerschilSoort {
    LeestekenOntbreekt,    // the sentence has a mark the answer lacks (the answer may have a blank there)
    LeestekenTeVeel,       // the answer has a mark the sentence lacks
    AnderLeesteken,        // a different mark in the same place
    DodeToets,             // `"E` typed on a dead-key layout became `Ë`: the mark is gone into the letter
    HoofdletterOntbreekt,  // a small letter where the sentence has a capital
    KleineLetter,          // a capital where the sentence has a small letter
    SpatieOntbreekt,
    SpatieTeVeel,
    DubbeleSpatie,        // an extra blank beside a blank that belongs there
    SpatieVoorLeesteken,  // an extra blank before . , ? ! : ; or a closing quote
    Trema,                // a letter that differs only by its trema (e for ë, or ë for e)
    Accent,               // a letter that differs only by its accent (e for é, or é for e)
    Spelling,             // letters of one word
    WoordOntbreekt,       // one or more whole words of the sentence are missing
    WoordTeVeel,          // one or more whole words in the answer are not in the sentence
    AndereZin,            // an empty answer or a different sentence: the only difference, never marked
};

// Why a capital belongs where one is missing.
enum class HoofdletterReden {
    Geen,         // not at the start of a word: no rule to name
    Begin,        // the first word of the sentence (or of a new sentence within it)
    Naam,         // a word inside the sentence: a name
    DirecteRede,  // the first word of what someone says, after a colon and a quote
};

struct Verschil {
    VerschilSoort soort = VerschilSoort::AndereZin;
    // Where it is: characters [zinPlek, zinPlek + zinLengte) of the sentence take the place of
    // characters [antwoordPlek, antwoordPlek + antwoordLengte) of the answer. A length of 0 marks
    // the point between two characters (something missing or extra).
    std::size_t zinPlek = 0;
    std::size_t zinLengte = 0;
    std::size_t antwoordPlek = 0;
    std::size_t antwoordLengte = 0;
    std::string zinTekens;       // the sentence's characters at that place (UTF-8, exactly as given)
    std::string antwoordTekens;  // the answer's characters at that place
    // The mark involved: the sentence's one (missing, different, dead key), the answer's one
    // (extra), or the one after an extra blank (SpatieVoorLeesteken).
    Leesteken leesteken = Leesteken::Geen;
    Leesteken getyptLeesteken = Leesteken::Geen;      // AnderLeesteken: the mark the child typed
    HoofdletterReden reden = HoofdletterReden::Geen;  // HoofdletterOntbreekt and KleineLetter
};

struct Vergelijking {
    // The sentence, in the accepted form the answer follows (core/Alternatieven.h) if it uses one.
    std::string zin;
    std::string antwoord;
    std::vector<Verschil> verschillen;  // in sentence order

    bool gelijk() const { return verschillen.empty(); }
    bool andereZin() const { return verschillen.size() == 1 && verschillen.front().soort == VerschilSoort::AndereZin; }
};

// The alignment grows with the product of the two lengths; beyond this many cells an answer counts
// as a different sentence, so any answer is compared in bounded time and memory.
inline constexpr std::size_t kMaxCellen = std::size_t{1} << 18;

// An answer in an accepted form of the sentence has no differences (juistAntwoord).
Vergelijking vergelijk(std::string_view zin, std::string_view antwoord);

// The answer with every difference applied: the sentence. Throws std::out_of_range when the
// differences do not fit the answer (out of order, or past its end).
std::string pasToe(std::string_view antwoord, std::span<const Verschil> verschillen);

}  // namespace tuinzin
