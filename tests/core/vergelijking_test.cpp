// Comparing a sentence with the child's answer: real sentences of every level against answers with
// one fault of each kind, several faults, faults at the start and the end, repeated words, dead-key
// letters, empty and different answers. Each case states the differences (kind and place) and the
// Dutch line the child reads. Then the rules a difference counts against, and one property over
// generated answers: the differences, applied to the answer, give back the sentence.
#include "core/Vergelijking.h"
#include "core/Alternatieven.h"
#include "core/GemisteRegels.h"
#include "core/Uitleg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <random>

namespace tuinzin {

// Readable kinds in failure messages.
void PrintTo(VerschilSoort soort, std::ostream* os) {
    static constexpr const char* kNamen[] = {"LeestekenOntbreekt",
                                             "LeestekenTeVeel",
                                             "AnderLeesteken",
                                             "DodeToets",
                                             "HoofdletterOntbreekt",
                                             "KleineLetter",
                                             "SpatieOntbreekt",
                                             "SpatieTeVeel",
                                             "DubbeleSpatie",
                                             "SpatieVoorLeesteken",
                                             "Trema",
                                             "Accent",
                                             "Spelling",
                                             "WoordOntbreekt",
                                             "WoordTeVeel",
                                             "AndereZin"};
    *os << kNamen[static_cast<int>(soort)];
}

void PrintTo(Regel regel, std::ostream* os) { *os << regelInfo(regel).tag; }

}  // namespace tuinzin

namespace {

using namespace tuinzin;
using S = VerschilSoort;

// A difference as the table states it: kind, and place and length in the sentence and the answer.
struct Plek {
    S soort;
    std::size_t zin, zinLengte, antwoord, antwoordLengte;
    bool operator==(const Plek&) const = default;
};

void PrintTo(const Plek& p, std::ostream* os) {
    PrintTo(p.soort, os);
    *os << " sentence " << p.zin << "+" << p.zinLengte << " answer " << p.antwoord << "+" << p.antwoordLengte;
}

std::vector<Plek> plekken(const Vergelijking& v) {
    std::vector<Plek> uit;
    for (const Verschil& d : v.verschillen) {
        uit.push_back({d.soort, d.zinPlek, d.zinLengte, d.antwoordPlek, d.antwoordLengte});
    }
    return uit;
}

struct Geval {
    const char* naam;
    std::string zin;
    std::string antwoord;
    std::vector<Plek> verschillen;
    std::vector<std::string> uitleg;
};

// A failing row is named rather than dumped as bytes.
void PrintTo(const Geval& g, std::ostream* os) { *os << g.naam; }

class Vergelijken : public testing::TestWithParam<Geval> {};

TEST_P(Vergelijken, NamesEachDifferenceByKindAndPlaceAndExplainsTheMostImportantOne) {
    const Geval& g = GetParam();
    const Vergelijking v = vergelijk(g.zin, g.antwoord);
    EXPECT_EQ(plekken(v), g.verschillen);
    EXPECT_EQ(uitleg(v), g.uitleg);
    EXPECT_EQ(pasToe(g.antwoord, v.verschillen), g.zin);
}

const std::string kLangeZin =
    "Omdat het de hele middag regende, speelden Sanne en ik binnen allerlei spelletjes: ganzenbord, "
    "mens-erger-je-niet, kwartet en verstoppertje op zolder.";

std::string herhaal(std::string_view stuk, std::size_t keer) {
    std::string uit;
    for (std::size_t k = 0; k < keer; ++k) uit += stuk;
    return uit;
}

INSTANTIATE_TEST_SUITE_P(
    Vergelijking, Vergelijken,
    testing::Values(
        // Marks: missing, extra, a different one, at the start, inside a word, at the end.
        Geval{"missing_comma_after_a_name",
              "Jens, kom je eten?",
              "Jens kom je eten?",
              {{S::LeestekenOntbreekt, 4, 1, 4, 0}},
              {"Na \"Jens\" hoort een komma."}},
        Geval{"missing_question_mark_at_the_end",
              "Waar is mijn jas?",
              "Waar is mijn jas",
              {{S::LeestekenOntbreekt, 16, 1, 16, 0}},
              {"Aan het eind van de zin hoort een vraagteken."}},
        Geval{"missing_period_at_the_end",
              "Het regent al de hele dag.",
              "Het regent al de hele dag",
              {{S::LeestekenOntbreekt, 25, 1, 25, 0}},
              {"Aan het eind van de zin hoort een punt."}},
        Geval{"period_for_a_question_mark",
              "Wie heeft mijn blauwe potlood geleend?",
              "Wie heeft mijn blauwe potlood geleend.",
              {{S::AnderLeesteken, 37, 1, 37, 1}},
              {"Aan het eind van de zin hoort een vraagteken, geen punt."}},
        Geval{"period_for_a_comma",
              "Fien, wil jij de schriften uitdelen?",
              "Fien. wil jij de schriften uitdelen?",
              {{S::AnderLeesteken, 4, 1, 4, 1}},
              {"Na \"Fien\" hoort een komma, geen punt."}},
        Geval{"comma_for_a_semicolon",
              "Lotte speelt graag piano; haar broertje Jens trommelt liever op de pannen in de keuken.",
              "Lotte speelt graag piano, haar broertje Jens trommelt liever op de pannen in de keuken.",
              {{S::AnderLeesteken, 24, 1, 24, 1}},
              {"Na \"piano\" hoort een puntkomma, geen komma."}},
        Geval{"extra_comma",
              "De bel gaat en iedereen rent naar buiten.",
              "De bel gaat, en iedereen rent naar buiten.",
              {{S::LeestekenTeVeel, 11, 0, 11, 1}},
              {"Na \"gaat\" hoort geen komma."}},
        Geval{"mark_typed_twice",
              "Wat een lekkere taart!",
              "Wat een lekkere taart!!",
              {{S::LeestekenTeVeel, 21, 0, 21, 1}},
              {"Je typte het uitroepteken te vaak."}},
        Geval{"missing_opening_quote_at_the_start",
              "\"Mag ik naar de wc?\" vraagt Sem.",
              "Mag ik naar de wc?\" vraagt Sem.",
              {{S::LeestekenOntbreekt, 0, 1, 0, 0}},
              {"Aan het begin van de zin hoort een aanhalingsteken."}},
        Geval{"missing_apostrophe_inside_a_word",
              "De oma's bakken koekjes.",
              "De omas bakken koekjes.",
              {{S::LeestekenOntbreekt, 6, 1, 6, 0}},
              {"Je schrijft \"oma's\" met een apostrof."}},
        Geval{"blank_typed_for_a_hyphen",
              "In Noord-Holland bezoeken we een molen.",
              "In Noord Holland bezoeken we een molen.",
              {{S::LeestekenOntbreekt, 8, 1, 8, 1}},
              {"Je schrijft \"Noord-Holland\" met een streepje."}},
        Geval{"missing_apostrophe_of_an_elided_s",
              "Mama werkt soms 's nachts.",
              "Mama werkt soms s nachts.",
              {{S::LeestekenOntbreekt, 16, 1, 16, 0}},
              {"Je schrijft \"'s\" met een apostrof."}},
        Geval{"hyphen_for_the_apostrophe_of_an_elided_s",
              "Mama werkt soms 's nachts.",
              "Mama werkt soms -s nachts.",
              {{S::AnderLeesteken, 16, 1, 16, 1}},
              {"Je schrijft \"'s\" met een apostrof, niet met een streepje."}},
        Geval{"apostrophe_added_inside_a_word",
              "Daans fiets staat bij de juf.",
              "Daan's fiets staat bij de juf.",
              {{S::LeestekenTeVeel, 4, 0, 4, 1}},
              {"Je schrijft \"Daans\" zonder apostrof."}},
        Geval{"missing_closing_quote_after_a_question_mark",
              "\"Mag ik naar de wc?\" vraagt Sem.",
              "\"Mag ik naar de wc? vraagt Sem.",
              {{S::LeestekenOntbreekt, 19, 1, 19, 0}},
              {"Na het vraagteken hoort een aanhalingsteken."}},
        // The same mark in another shape (a curly quote is an accepted form, core/Alternatieven): the
        // sign is shown.
        Geval{"backquote_for_an_apostrophe",
              "De oma's bakken koekjes.",
              "De oma`s bakken koekjes.",
              {{S::AnderLeesteken, 6, 1, 6, 1}},
              {"Kijk nog eens goed naar de apostrof in de zin."}},
        // Hints that stay true: where the child's mark can be right too, the line says what this
        // sentence has; an abbreviation keeps its dots; a word made from a name is no name; é and è
        // are told apart; two marks in the wrong order are one slip.
        Geval{"full_stop_where_the_sentence_has_a_semicolon",
              "Het sneeuwde de hele nacht; 's morgens lag er sneeuw.",
              "Het sneeuwde de hele nacht. 's Morgens lag er sneeuw.",
              {{S::AnderLeesteken, 26, 1, 26, 1}, {S::KleineLetter, 31, 1, 31, 1}},
              {"In deze zin staat na \"nacht\" een puntkomma.", "En nog één ander verschil."}},
        Geval{"exclamation_mark_where_the_sentence_has_a_colon",
              "Pas op: de vloer is nat.",
              "Pas op! De vloer is nat.",
              {{S::AnderLeesteken, 6, 1, 6, 1}, {S::KleineLetter, 8, 1, 8, 1}},
              {"In deze zin staat na \"op\" een dubbele punt.", "En nog één ander verschil."}},
        Geval{"question_mark_where_the_sentence_has_a_colon",
              "Pas op: de vloer is nat.",
              "Pas op? de vloer is nat.",
              {{S::AnderLeesteken, 6, 1, 6, 1}},
              {"Na \"op\" hoort een dubbele punt, geen vraagteken."}},
        Geval{"abbreviation_keeps_its_dots",
              "Neem a.u.b. je jas mee.",
              "Neem A.u.b. je jas mee.",
              {{S::KleineLetter, 5, 1, 5, 1}},
              {"Je schrijft \"a.u.b.\" met een kleine letter."}},
        Geval{"abbreviation_missing_its_last_dot",
              "Neem a.u.b. je jas mee.",
              "Neem a.u.b je jas mee.",
              {{S::LeestekenOntbreekt, 10, 1, 10, 0}},
              {"Na \"a.u.b\" hoort een punt."}},
        Geval{"word_made_from_a_name",
              "We eten Franse kaas.",
              "We eten franse kaas.",
              {{S::HoofdletterOntbreekt, 8, 1, 8, 1}},
              {"Ook een woord dat van een naam komt, begint met een hoofdletter: \"Franse\"."}},
        Geval{"e_grave_for_e_acute",
              "Het café is dicht.",
              "Het cafè is dicht.",
              {{S::Accent, 7, 1, 7, 1}},
              {"In \"café\" hoort een é met een streepje naar rechts."}},
        Geval{"e_acute_for_e_grave",
              "De crème is lekker.",
              "De créme is lekker.",
              {{S::Accent, 5, 1, 5, 1}},
              {"In \"crème\" hoort een è met een streepje naar links."}},
        Geval{"full_stop_after_the_closing_quote",
              "Noor zegt: \"Ik ben klaar.\"",
              "Noor zegt: \"Ik ben klaar\".",
              {{S::LeestekenTeVeel, 24, 0, 24, 1}, {S::LeestekenOntbreekt, 25, 1, 26, 0}},
              {"Eerst komt de punt, dan het aanhalingsteken."}},
        Geval{"question_mark_after_the_closing_quote",
              "\"Kom je?\" vraagt hij.",
              "\"Kom je\"? vraagt hij.",
              {{S::LeestekenTeVeel, 7, 0, 7, 1}, {S::LeestekenOntbreekt, 8, 1, 9, 0}},
              {"Eerst komt het vraagteken, dan het aanhalingsteken."}},
        // Capitals, and a capital where a small letter belongs.
        Geval{"small_letter_at_the_start",
              "Sanne gaat op woensdagmiddag altijd met haar opa naar het zwembad.",
              "sanne gaat op woensdagmiddag altijd met haar opa naar het zwembad.",
              {{S::HoofdletterOntbreekt, 0, 1, 0, 1}},
              {"Een zin begint met een hoofdletter: \"Sanne\"."}},
        Geval{"small_letter_for_a_name",
              "Lina deelt haar appel altijd eerlijk met haar vriendin Kasia.",
              "Lina deelt haar appel altijd eerlijk met haar vriendin kasia.",
              {{S::HoofdletterOntbreekt, 55, 1, 55, 1}},
              {"Een naam begint met een hoofdletter: \"Kasia\"."}},
        Geval{"small_letter_after_colon_and_quote",
              "Emre vraagt: \"Mag ik mee?\"",
              "Emre vraagt: \"mag ik mee?\"",
              {{S::HoofdletterOntbreekt, 14, 1, 14, 1}},
              {"Wat iemand zegt, begint met een hoofdletter: \"Mag\"."}},
        Geval{"capital_where_a_small_letter_belongs",
              "Jens, kom je eten?",
              "Jens, Kom je eten?",
              {{S::KleineLetter, 6, 1, 6, 1}},
              {"Je schrijft \"kom\" met een kleine letter."}},
        // A capital that starts no name, and the J of IJ: the letter is named.
        Geval{"small_letter_for_a_capital_before_a_hyphen",
              "Mijn nieuwe T-shirt is geel.",
              "Mijn nieuwe t-shirt is geel.",
              {{S::HoofdletterOntbreekt, 12, 1, 12, 1}},
              {"Je schrijft \"T-shirt\" met een hoofdletter T."}},
        Geval{"small_j_of_a_capital_ij",
              "We gaan naar IJsland.",
              "We gaan naar Ijsland.",
              {{S::HoofdletterOntbreekt, 14, 1, 14, 1}},
              {"Je schrijft \"IJsland\" met IJ: de I en de J zijn allebei een hoofdletter."}},
        // Blanks.
        Geval{"missing_blank_after_a_comma",
              "Ik neem een appel, een koek en sap mee.",
              "Ik neem een appel,een koek en sap mee.",
              {{S::SpatieOntbreekt, 18, 1, 18, 0}},
              {"Tussen \"appel,\" en \"een\" hoort een spatie."}},
        Geval{"missing_blank_between_words",
              "Kom je ook?",
              "Kom jeook?",
              {{S::SpatieOntbreekt, 6, 1, 6, 0}},
              {"Tussen \"je\" en \"ook\" hoort een spatie."}},
        Geval{"missing_blank_after_a_closing_quote_and_comma",
              "\"Ik ben bijna jarig\", vertelt Luca.",
              "\"Ik ben bijna jarig\",vertelt Luca.",
              {{S::SpatieOntbreekt, 21, 1, 21, 0}},
              {"Tussen \"jarig,\" en \"vertelt\" hoort een spatie."}},
        Geval{"blank_inside_a_word",
              "Onze hond rent elke ochtend blij achter de rode bal aan.",
              "Onze hond rent elke och tend blij achter de rode bal aan.",
              {{S::SpatieTeVeel, 23, 0, 23, 1}},
              {"In \"ochtend\" hoort geen spatie."}},
        Geval{"doubled_blank",
              "Onze hond rent elke ochtend blij achter de rode bal aan.",
              "Onze hond rent elke ochtend  blij achter de rode bal aan.",
              {{S::DubbeleSpatie, 27, 0, 27, 1}},
              {"Tussen \"ochtend\" en \"blij\" hoort maar één spatie."}},
        Geval{"blank_before_the_question_mark",
              "Kom je buiten spelen?",
              "Kom je buiten spelen ?",
              {{S::SpatieVoorLeesteken, 20, 0, 20, 1}},
              {"Voor het vraagteken hoort geen spatie."}},
        Geval{"blank_after_a_hyphen",
              "Ik zie een zee-egel.",
              "Ik zie een zee- egel.",
              {{S::SpatieTeVeel, 15, 0, 15, 1}},
              {"Na het streepje hoort geen spatie."}},
        Geval{"blank_at_the_end",
              "Kom je?",
              "Kom je? ",
              {{S::SpatieTeVeel, 7, 0, 7, 1}},
              {"Aan het eind van de zin hoort geen spatie."}},
        Geval{"blanks_around_the_answer",
              "Daan heeft een nieuwe bal.",
              " Daan heeft een nieuwe bal. ",
              {{S::SpatieTeVeel, 0, 0, 0, 1}, {S::SpatieTeVeel, 26, 0, 27, 1}},
              {"Aan het begin van de zin hoort geen spatie.", "En nog één ander verschil."}},
        // Letters: spelling, trema, accent.
        Geval{"one_letter_missing",
              "Daan leest elke dag een boek over dinosaurussen.",
              "Daan leest elke dag een boek over dinosaurusen.",
              {{S::Spelling, 43, 1, 43, 0}},
              {"Kijk nog eens goed hoe je \"dinosaurussen\" schrijft."}},
        Geval{"two_letter_faults_in_one_word_are_one_difference",
              "Daan leest elke dag een boek over dinosaurussen.",
              "Daan leest elke dag een boek over dienosaurusen.",
              {{S::Spelling, 36, 8, 36, 8}},
              {"Kijk nog eens goed hoe je \"dinosaurussen\" schrijft."}},
        Geval{"missing_trema",
              "De ideeën van Elif voor het schoolfeest waren zo goed dat de juf ze allemaal wilde gebruiken.",
              "De ideeen van Elif voor het schoolfeest waren zo goed dat de juf ze allemaal wilde gebruiken.",
              {{S::Trema, 7, 1, 7, 1}},
              {"In \"ideeën\" hoort een ë met twee puntjes."}},
        Geval{"missing_accents_of_one_word",
              "Priya telde de vogels in de tuin: zeven mussen, twee merels, één roodborstje en een brutale ekster "
              "op het dak van de schuur.",
              "Priya telde de vogels in de tuin: zeven mussen, twee merels, een roodborstje en een brutale ekster "
              "op het dak van de schuur.",
              {{S::Accent, 61, 2, 61, 2}},
              {"In \"één\" hoort een é met een streepje naar rechts."}},
        Geval{"accent_where_none_belongs",
              "Wat een mooie vlinder!",
              "Wat één mooie vlinder!",
              {{S::Accent, 4, 2, 4, 2}},
              {"In \"een\" hoort een gewone e."}},
        // The dead-key trap: `"I` became `Ï`.
        Geval{"dead_key_after_a_colon",
              "Noor zegt: \"Ik ben klaar.\"",
              "Noor zegt: Ïk ben klaar.\"",
              {{S::DodeToets, 11, 2, 11, 1}},
              {"Voor \"Ik\" hoort een aanhalingsteken.",
               "Druk na het aanhalingsteken eerst op de spatiebalk, anders krijg je een Ï."}},
        Geval{"dead_key_at_the_start",
              "\"Ik heb een egel gezien!\" roept Sven.",
              "Ïk heb een egel gezien!\" roept Sven.",
              {{S::DodeToets, 0, 2, 0, 1}},
              {"Aan het begin van de zin hoort een aanhalingsteken.",
               "Druk na het aanhalingsteken eerst op de spatiebalk, anders krijg je een Ï."}},
        Geval{"dead_key_with_a_capital_e",
              "Mama zegt: \"Eerst je groente opeten.\"",
              "Mama zegt: Ëerst je groente opeten.\"",
              {{S::DodeToets, 11, 2, 11, 1}},
              {"Voor \"Eerst\" hoort een aanhalingsteken.",
               "Druk na het aanhalingsteken eerst op de spatiebalk, anders krijg je een Ë."}},
        // Whole words, and words that occur twice.
        Geval{"missing_word",
              "Rayan en zijn zusje mogen vanavond bij hun neefjes logeren.",
              "Rayan en zijn zusje mogen bij hun neefjes logeren.",
              {{S::WoordOntbreekt, 25, 9, 25, 0}},
              {"Je bent \"vanavond\" vergeten."}},
        Geval{"missing_item_of_a_list_with_its_comma",
              "Ik eet peren, pruimen en kersen.",
              "Ik eet peren en kersen.",
              {{S::WoordOntbreekt, 12, 9, 12, 0}},
              {"Je bent \"pruimen\" vergeten."}},
        Geval{"word_typed_twice",
              "De kinderen van groep vijf gaan op schoolreis.",
              "De kinderen van van groep vijf gaan op schoolreis.",
              {{S::WoordTeVeel, 11, 0, 11, 4}},
              {"Je typte \"van\" te vaak."}},
        Geval{"word_that_is_not_in_the_sentence",
              "De kinderen van groep vijf gaan op schoolreis.",
              "De kinderen van groep vijf gaan morgen op schoolreis.",
              {{S::WoordTeVeel, 31, 0, 31, 7}},
              {"Je typte \"morgen\", maar dat hoort er niet bij."}},
        // A whole word beside a mark is still a word, not a blank and some letters: before an end
        // mark, a comma or a closing quote, after an opening quote, and at the start.
        Geval{"extra_word_before_the_question_mark",
              "Kom je ook?",
              "Kom je ook wel?",
              {{S::WoordTeVeel, 10, 0, 10, 4}},
              {"Je typte \"wel\", maar dat hoort er niet bij."}},
        Geval{"missing_word_before_the_question_mark",
              "Kom je ook?",
              "Kom je?",
              {{S::WoordOntbreekt, 6, 4, 6, 0}},
              {"Je bent \"ook\" vergeten."}},
        Geval{"extra_word_before_the_period",
              "Het regent al de hele dag.",
              "Het regent al de hele dag vandaag.",
              {{S::WoordTeVeel, 25, 0, 25, 8}},
              {"Je typte \"vandaag\", maar dat hoort er niet bij."}},
        Geval{"missing_word_before_the_exclamation_mark",
              "Wat een lekkere taart!",
              "Wat een lekkere!",
              {{S::WoordOntbreekt, 15, 6, 15, 0}},
              {"Je bent \"taart\" vergeten."}},
        Geval{"extra_word_before_a_comma",
              "Jens, kom je eten?",
              "Jens toch, kom je eten?",
              {{S::WoordTeVeel, 4, 0, 4, 5}},
              {"Je typte \"toch\", maar dat hoort er niet bij."}},
        Geval{"missing_word_before_a_comma",
              "Ik eet peren, pruimen en kersen.",
              "Ik eet, pruimen en kersen.",
              {{S::WoordOntbreekt, 6, 6, 6, 0}},
              {"Je bent \"peren\" vergeten."}},
        Geval{"extra_word_before_a_closing_quote",
              "\"Ik ben bijna jarig\", vertelt Luca.",
              "\"Ik ben bijna jarig nu\", vertelt Luca.",
              {{S::WoordTeVeel, 19, 0, 19, 3}},
              {"Je typte \"nu\", maar dat hoort er niet bij."}},
        Geval{"missing_word_before_a_closing_quote",
              "\"Ik ben bijna jarig\", vertelt Luca.",
              "\"Ik ben bijna\", vertelt Luca.",
              {{S::WoordOntbreekt, 13, 6, 13, 0}},
              {"Je bent \"jarig\" vergeten."}},
        Geval{"missing_first_word_after_the_opening_quote",
              "\"Mag ik naar de wc?\" vraagt Sem.",
              "\"ik naar de wc?\" vraagt Sem.",
              {{S::WoordOntbreekt, 1, 4, 1, 0}},
              {"Je bent \"Mag\" vergeten."}},
        Geval{"extra_word_after_the_opening_quote",
              "\"Mag ik naar de wc?\" vraagt Sem.",
              "\"Juf Mag ik naar de wc?\" vraagt Sem.",
              {{S::WoordTeVeel, 1, 0, 1, 4}},
              {"Je typte \"Juf\", maar dat hoort er niet bij."}},
        // The forgotten first word takes its comma along; the capital the child then gave the next
        // word is a difference of its own.
        Geval{"missing_first_word_with_its_comma",
              "Juf, mag ik naar de wc?",
              "Mag ik naar de wc?",
              {{S::WoordOntbreekt, 0, 5, 0, 0}, {S::KleineLetter, 5, 1, 0, 1}},
              {"Je schrijft \"mag\" met een kleine letter.", "En nog één ander verschil."}},
        Geval{"second_of_a_repeated_name_missing",
              "Tijn, Hanna en Anouk oefenen elke woensdag voor de musical; Tijn speelt een koning, Hanna een draak "
              "en Anouk een verdwaalde prinses.",
              "Tijn, Hanna en Anouk oefenen elke woensdag voor de musical; speelt een koning, Hanna een draak en "
              "Anouk een verdwaalde prinses.",
              {{S::WoordOntbreekt, 59, 5, 59, 0}},
              {"Je bent \"Tijn\" vergeten."}},
        Geval{"repeated_phrase_missing_once",
              "De hele dag de hele nacht.",
              "De hele nacht.",
              {{S::WoordOntbreekt, 2, 12, 2, 0}},
              {"Je bent \"hele dag de\" vergeten."}},
        // Several faults: marks come first, then the count of the others.
        Geval{"several_faults_in_a_long_sentence",
              "Juf Ilse schrijft op het bord: \"Neem morgen mee: een lunchpakket, een regenjas, stevige schoenen en "
              "een goed humeur!\"",
              "juf Ilse schrijft op het bord \"Neem morgen mee een lunchpakket, een regenjas, stevige schoenen en "
              "een goed humeur!\"",
              {{S::HoofdletterOntbreekt, 0, 1, 0, 1},
               {S::LeestekenOntbreekt, 29, 1, 29, 0},
               {S::LeestekenOntbreekt, 47, 1, 46, 0}},
              {"Na \"bord\" hoort een dubbele punt.", "En nog twee andere verschillen."}},
        Geval{"faults_at_the_start_and_the_end",
              "Sanne fietst naar school.",
              "sanne fietst naar school",
              {{S::HoofdletterOntbreekt, 0, 1, 0, 1}, {S::LeestekenOntbreekt, 24, 1, 24, 0}},
              {"Aan het eind van de zin hoort een punt.", "En nog één ander verschil."}},
        Geval{"speech_marks_all_wrong",
              "Wout roept: \"Kijk daar!\"",
              "Wout roept \"kijk daar\".",
              {{S::LeestekenOntbreekt, 10, 1, 10, 0},
               {S::HoofdletterOntbreekt, 13, 1, 12, 1},
               {S::LeestekenOntbreekt, 22, 1, 21, 0},
               {S::LeestekenTeVeel, 24, 0, 22, 1}},
              {"Na \"roept\" hoort een dubbele punt.", "En nog drie andere verschillen."}},
        // Nothing to mark: equal, empty, a different sentence, and answers far too long.
        Geval{"equal", "Het is koud, maar zonnig.", "Het is koud, maar zonnig.", {}, {}},
        Geval{
            "empty_answer", "Sanne fietst naar school.", "", {{S::AndereZin, 0, 25, 0, 0}}, {"Je hebt niets getypt."}},
        Geval{"only_blanks",
              "Sanne fietst naar school.",
              "   ",
              {{S::AndereZin, 0, 25, 0, 3}},
              {"Je hebt niets getypt."}},
        Geval{"different_sentence",
              "Opa vertelt graag verhalen over de tijd dat hij zelf klein was.",
              "De juf leest elke ochtend een hoofdstuk voor uit een spannend boek.",
              {{S::AndereZin, 0, 63, 0, 67}},
              {"Je typte een heel andere zin."}},
        Geval{"the_words_shuffled",
              "Kom je buiten spelen?",
              "spelen buiten je kom?",
              {{S::AndereZin, 0, 21, 0, 21}},
              {"Je typte een heel andere zin."}},
        Geval{"sentence_with_more_after_it",
              "Kom je buiten spelen?",
              "Kom je buiten spelen? Ja hoor, ik kom er zo aan.",
              {{S::WoordTeVeel, 21, 0, 21, 27}},
              {"Je typte \"Ja hoor, ik kom er zo aan\", maar dat hoort er niet bij."}},
        Geval{"long_sentence_against_300_characters_of_typing",
              kLangeZin,
              herhaal("qwerty uiop, ", 23),
              {{S::AndereZin, 0, 150, 0, 299}},
              {"Je typte een heel andere zin."}},
        Geval{"answer_beyond_the_work_limit",
              "Sanne fietst naar school.",
              "Sanne fietst naar school." + std::string(20000, 'a'),
              {{S::AndereZin, 0, 25, 0, 20025}},
              {"Je typte een heel andere zin."}}),
    [](const auto& rij) { return std::string(rij.param.naam); });

// ---------------------------------------------------------------------------------------------
// Rules

struct RegelGeval {
    const char* naam;
    std::string zin;
    std::vector<Regel> regels;  // the sentence's tags
    std::string antwoord;
    std::vector<Regel> gemist;
};

class GemisteRegels : public testing::TestWithParam<RegelGeval> {};

TEST_P(GemisteRegels, AreTheSentencesRulesThatTheDifferencesBelongTo) {
    const RegelGeval& g = GetParam();
    EXPECT_EQ(gemisteRegels(vergelijk(g.zin, g.antwoord), g.regels), g.gemist);
}

using R = Regel;
const std::string kOmaFien =
    "Oma Fien, die een grote moestuin heeft, geeft ons elk jaar een mand vol tomaten, courgettes, bonen en zoete "
    "aardbeien.";
const std::string kToenDeBel =
    "Toen de bel ging, renden Sanne en Daan naar buiten, want ze wilden als eersten op de nieuwe schommels zitten.";
const std::string kJufIlse =
    "Juf Ilse schrijft op het bord: \"Neem morgen mee: een lunchpakket, een regenjas, stevige schoenen en een goed "
    "humeur!\"";

INSTANTIATE_TEST_SUITE_P(
    Vergelijking, GemisteRegels,
    testing::Values(
        RegelGeval{"equal", "Jens, kom je eten?", {R::KommaAanspreken, R::Vraagteken}, "Jens, kom je eten?", {}},
        RegelGeval{"comma_of_the_only_comma_rule",
                   "Jens, kom je eten?",
                   {R::KommaAanspreken, R::Vraagteken},
                   "Jens kom je eten?",
                   {R::KommaAanspreken}},
        RegelGeval{"comma_before_want",
                   kToenDeBel,
                   {R::KommaBijzin, R::KommaVoegwoord, R::Punt},
                   "Toen de bel ging, renden Sanne en Daan naar buiten want ze wilden als eersten op de nieuwe "
                   "schommels zitten.",
                   {R::KommaVoegwoord}},
        RegelGeval{"comma_in_a_list",
                   kOmaFien,
                   {R::KommaTussenzin, R::KommaOpsomming},
                   "Oma Fien, die een grote moestuin heeft, geeft ons elk jaar een mand vol tomaten courgettes, bonen "
                   "en zoete aardbeien.",
                   {R::KommaOpsomming}},
        RegelGeval{"comma_counts_for_the_rule_of_its_place_only",
                   kOmaFien,
                   {R::KommaTussenzin, R::KommaOpsomming},
                   "Oma Fien die een grote moestuin heeft, geeft ons elk jaar een mand vol tomaten, courgettes, bonen "
                   "en zoete aardbeien.",
                   {R::KommaTussenzin}},
        RegelGeval{"wrong_end_mark", "Wie heeft mijn pen?", {R::Vraagteken}, "Wie heeft mijn pen.", {R::Vraagteken}},
        RegelGeval{
            "extra_end_mark", "Kom je buiten spelen?", {R::Vraagteken}, "Kom je buiten spelen?!", {R::Vraagteken}},
        RegelGeval{"end_mark_inside_the_quotes",
                   "Noor zegt: \"Ik ben klaar.\"",
                   {R::DirecteRede, R::Punt},
                   "Noor zegt: \"Ik ben klaar\"",
                   {R::Punt, R::DirecteRede}},
        RegelGeval{"missing_quote",
                   "\"Mag ik naar de wc?\" vraagt Sem.",
                   {R::DirecteRede, R::Vraagteken},
                   "Mag ik naar de wc?\" vraagt Sem.",
                   {R::DirecteRede}},
        RegelGeval{"colon_before_speech",
                   kJufIlse,
                   {R::DirecteRede, R::DubbelePunt, R::KommaOpsomming, R::Uitroepteken},
                   "Juf Ilse schrijft op het bord \"Neem morgen mee: een lunchpakket, een regenjas, stevige schoenen "
                   "en een goed humeur!\"",
                   {R::DubbelePunt, R::DirecteRede}},
        RegelGeval{"dead_key_letter",
                   "Noor zegt: \"Ik ben klaar.\"",
                   {R::DirecteRede, R::Punt},
                   "Noor zegt: Ïk ben klaar.\"",
                   {R::DirecteRede}},
        RegelGeval{"capital_at_the_start_is_always_a_rule",
                   "Sanne fietst naar school.",
                   {R::Punt},
                   "sanne fietst naar school.",
                   {R::HoofdletterBegin}},
        RegelGeval{"capital_of_a_name",
                   "Lina deelt haar appel met haar vriendin Kasia.",
                   {R::HoofdletterNaam, R::Punt},
                   "Lina deelt haar appel met haar vriendin kasia.",
                   {R::HoofdletterNaam}},
        RegelGeval{"capital_of_a_name_the_sentence_does_not_practise",
                   "Lina deelt haar appel met haar vriendin Kasia.",
                   {R::Punt},
                   "Lina deelt haar appel met haar vriendin kasia.",
                   {}},
        RegelGeval{"capital_of_what_someone_says",
                   "Emre vraagt: \"Mag ik mee?\"",
                   {R::DirecteRede, R::Vraagteken},
                   "Emre vraagt: \"mag ik mee?\"",
                   {R::DirecteRede}},
        RegelGeval{"semicolon",
                   "Lotte speelt graag piano; haar broertje trommelt.",
                   {R::Puntkomma},
                   "Lotte speelt graag piano, haar broertje trommelt.",
                   {R::Puntkomma}},
        RegelGeval{
            "missing_apostrophe", "De oma's bakken koekjes.", {R::Apostrof}, "De omas bakken koekjes.", {R::Apostrof}},
        RegelGeval{"apostrophe_added_to_a_possessive_s",
                   "Daans fiets staat bij de juf.",
                   {R::BezitS},
                   "Daan's fiets staat bij de juf.",
                   {R::BezitS}},
        RegelGeval{"trema", "De ideeën van Elif waren goed.", {R::Trema}, "De ideeen van Elif waren goed.", {R::Trema}},
        RegelGeval{"accent", "Priya telde één roodborstje.", {R::Accent}, "Priya telde een roodborstje.", {R::Accent}},
        RegelGeval{"hyphen",
                   "In Noord-Holland bezoeken we een molen.",
                   {R::Koppelteken},
                   "In Noord Holland bezoeken we een molen.",
                   {R::Koppelteken}},
        RegelGeval{"hyphen_for_a_left_out_part",
                   "Sanne haalt haar A- en B-diploma.",
                   {R::Weglatingsstreepje, R::Koppelteken},
                   "Sanne haalt haar A en B-diploma.",
                   {R::Weglatingsstreepje}},
        RegelGeval{"abbreviation_point",
                   "Neem o.a. je gymschoenen mee.",
                   {R::Afkorting, R::Punt},
                   "Neem o.a je gymschoenen mee.",
                   {R::Afkorting}},
        RegelGeval{"mark_inside_a_number",
                   "De les begint om 8.30 uur.",
                   {R::Getal, R::Punt},
                   "De les begint om 8,30 uur.",
                   {R::Getal}},
        RegelGeval{"spelling_and_blanks_miss_no_rule",
                   "Sanne fietst naar school.",
                   {R::Punt},
                   "Sanne fietst naar scool .",
                   {}},
        // Nothing in a different sentence or an empty answer can be laid on a rule, not even the
        // capital at the start that the child did write.
        RegelGeval{"different_sentence_misses_none",
                   "Jens, kom je eten?",
                   {R::KommaAanspreken, R::Vraagteken},
                   "De zon schijnt fel.",
                   {}},
        RegelGeval{"empty_answer_misses_none", "Jens, kom je eten?", {R::KommaAanspreken, R::Vraagteken}, "", {}}),
    [](const auto& rij) { return std::string(rij.param.naam); });

// ---------------------------------------------------------------------------------------------
// A missed comma counts for the one comma rule its place belongs to, in sentences of the bank that
// practise two comma rules.

struct KommaGeval {
    const char* naam;
    std::string zin;
    std::vector<Regel> regels;
    std::string naWoord;  // the comma after this word (its first occurrence followed by a comma) is left out
    Regel regel;
};

void PrintTo(const KommaGeval& g, std::ostream* os) { *os << g.naam; }

class EenKommaregel : public testing::TestWithParam<KommaGeval> {};

TEST_P(EenKommaregel, CountsAMissedCommaForTheRuleOfItsPlace) {
    const KommaGeval& g = GetParam();
    const auto plek = g.zin.find(g.naWoord + ",");
    ASSERT_NE(plek, std::string::npos);
    std::string antwoord = g.zin;
    antwoord.erase(plek + g.naWoord.size(), 1);
    EXPECT_EQ(gemisteRegels(vergelijk(g.zin, antwoord), g.regels), std::vector<Regel>{g.regel});
}

INSTANTIATE_TEST_SUITE_P(
    Zinnenbank, EenKommaregel,
    testing::Values(
        KommaGeval{"after_a_subordinate_clause_at_the_start",
                   kToenDeBel,
                   {R::KommaBijzin, R::KommaVoegwoord},
                   "ging",
                   R::KommaBijzin},
        KommaGeval{"before_want", kToenDeBel, {R::KommaBijzin, R::KommaVoegwoord}, "buiten", R::KommaVoegwoord},
        KommaGeval{
            "opening_an_inserted_clause", kOmaFien, {R::KommaOpsomming, R::KommaTussenzin}, "Fien", R::KommaTussenzin},
        KommaGeval{
            "closing_an_inserted_clause", kOmaFien, {R::KommaOpsomming, R::KommaTussenzin}, "heeft", R::KommaTussenzin},
        KommaGeval{"in_the_list_after_an_inserted_clause",
                   kOmaFien,
                   {R::KommaOpsomming, R::KommaTussenzin},
                   "tomaten",
                   R::KommaOpsomming},
        KommaGeval{"after_a_first_word_interjection",
                   "Jakkes, er zit een dikke, harige spin in het bad en hij kijkt me aan!",
                   {R::KommaTussenwerpsel, R::KommaBijvoeglijk},
                   "Jakkes",
                   R::KommaTussenwerpsel},
        KommaGeval{"between_two_describing_words",
                   "Jakkes, er zit een dikke, harige spin in het bad en hij kijkt me aan!",
                   {R::KommaTussenwerpsel, R::KommaBijvoeglijk},
                   "dikke",
                   R::KommaBijvoeglijk},
        KommaGeval{"before_a_relative_clause_at_the_end",
                   "Als het morgen droog blijft, fietsen we met de hele klas naar de kinderboerderij, waar de geiten, "
                   "kippen en biggetjes op ons wachten.",
                   {R::KommaOpsomming, R::KommaBijzin},
                   "kinderboerderij",
                   R::KommaBijzin},
        KommaGeval{"list_inside_a_relative_clause",
                   "Als het morgen droog blijft, fietsen we met de hele klas naar de kinderboerderij, waar de geiten, "
                   "kippen en biggetjes op ons wachten.",
                   {R::KommaOpsomming, R::KommaBijzin},
                   "geiten",
                   R::KommaOpsomming},
        KommaGeval{"after_a_subordinate_clause_after_maar",
                   "Sanne wilde eerst niet mee naar het museum, maar toen ze de dinosaurussen zag, vond ze het een "
                   "geweldig uitje.",
                   {R::KommaBijzin, R::KommaVoegwoord},
                   "zag",
                   R::KommaBijzin},
        KommaGeval{"before_en_joining_two_sentences_after_a_list",
                   "In de dierentuin zagen we giraffen, pinguïns en ijsberen, en de zeeleeuwen gaven zelfs een "
                   "voorstelling voor ons.",
                   {R::KommaOpsomming, R::KommaVoegwoord},
                   "ijsberen",
                   R::KommaVoegwoord},
        KommaGeval{"list_before_en_joining_two_sentences",
                   "In de dierentuin zagen we giraffen, pinguïns en ijsberen, en de zeeleeuwen gaven zelfs een "
                   "voorstelling voor ons.",
                   {R::KommaOpsomming, R::KommaVoegwoord},
                   "giraffen",
                   R::KommaOpsomming},
        KommaGeval{"opening_an_apposition_with_zoals",
                   "Deze week oefenen we in de klas met moeilijke woorden, zoals ideeën en knieën, want in die woorden "
                   "staat een trema.",
                   {R::KommaVoegwoord, R::KommaBijstelling},
                   "woorden",
                   R::KommaBijstelling},
        KommaGeval{"before_want_closing_an_apposition",
                   "Deze week oefenen we in de klas met moeilijke woorden, zoals ideeën en knieën, want in die woorden "
                   "staat een trema.",
                   {R::KommaVoegwoord, R::KommaBijstelling},
                   "knieën",
                   R::KommaVoegwoord},
        KommaGeval{"around_an_apposition_after_a_list_of_clauses",
                   "Bij het kampvuur zongen we liedjes, roosterden we spekjes en vertelde Bas, onze leider, een "
                   "grappig verhaal over een verdwaalde koe.",
                   {R::KommaOpsomming, R::KommaBijstelling},
                   "leider",
                   R::KommaBijstelling},
        KommaGeval{"a_list_of_clauses",
                   "Bij het kampvuur zongen we liedjes, roosterden we spekjes en vertelde Bas, onze leider, een "
                   "grappig verhaal over een verdwaalde koe.",
                   {R::KommaOpsomming, R::KommaBijstelling},
                   "liedjes",
                   R::KommaOpsomming},
        KommaGeval{"list_of_words_with_hyphens",
                   "Omdat het de hele middag regende, speelden we binnen ganzenbord, mens-erger-je-niet, kwartet en "
                   "verstoppertje op de zolder van opa.",
                   {R::KommaOpsomming, R::KommaBijzin},
                   "mens-erger-je-niet",
                   R::KommaOpsomming}),
    [](const auto& rij) { return std::string(rij.param.naam); });

// ---------------------------------------------------------------------------------------------
// Property: for any answer the differences are in order, inside both texts, carry the characters
// they name, and applied to the answer give back the sentence; the lines are proper UTF-8 Dutch
// sentences with no blank before a mark.

const std::vector<std::string> kZinnen = {
    "Sanne, kom je ook spelen?",
    "Noor zegt: \"Ik ben klaar.\"",
    "De oma's bakken koekjes.",
    "\"Mag ik naar de wc?\" vraagt Sem.",
    "In Noord-Holland bezoeken we een molen.",
    "De ideeën van Elif voor het schoolfeest waren zo goed dat de juf ze allemaal wilde gebruiken.",
    "Het sneeuwde de hele nacht; 's morgens lag er een dikke witte deken over de tuin.",
    kLangeZin,
    kJufIlse,
};

// An answer made from the sentence by a few slips of a child (and a few of a keyboard).
std::string verknoei(const std::string& zin, std::mt19937& toeval) {
    static const std::u32string kInvoeg = U",.?!:;\"'- aeëéÉxSkï\t";
    std::u32string a = naarTekens(zin);
    const auto getal = [&](std::size_t tot) { return std::uniform_int_distribution<std::size_t>(0, tot)(toeval); };
    const std::size_t slips = 1 + getal(4);
    for (std::size_t s = 0; s < slips; ++s) {
        const std::size_t p = a.empty() ? 0 : getal(a.size() - 1);
        switch (getal(7)) {
        case 0:
            if (!a.empty()) a.erase(p, 1);
            break;
        case 1:
            a.insert(a.begin() + static_cast<std::ptrdiff_t>(p), kInvoeg[getal(kInvoeg.size() - 1)]);
            break;
        case 2:
            if (!a.empty()) a[p] = kInvoeg[getal(kInvoeg.size() - 1)];
            break;
        case 3:  // a capital becomes small or the other way round
            if (!a.empty() && a[p] < 0x80 && std::isalpha(static_cast<int>(a[p]))) a[p] ^= 0x20;
            break;
        case 4: {  // a word twice, or gone
            const std::size_t e = std::min(a.size(), p + 1 + getal(8));
            const std::u32string stuk = a.substr(p, e - p);
            if (getal(1) == 0) {
                a.insert(p, stuk);
            } else {
                a.erase(p, e - p);
            }
            break;
        }
        case 5:  // the dead-key trap
            for (std::size_t i = p; i + 1 < a.size(); ++i) {
                if (a[i] == '"' && (a[i + 1] == 'I' || a[i + 1] == 'E')) {
                    a.replace(i, 2, a[i + 1] == 'I' ? U"Ï" : U"Ë");
                    break;
                }
            }
            break;
        case 6:  // two letters swapped
            if (p + 1 < a.size()) std::swap(a[p], a[p + 1]);
            break;
        default: {  // a broken byte from somewhere
            std::string bytes = naarUtf8(a);
            bytes.insert(std::min(bytes.size(), p), 1, '\xC3');
            a = naarTekens(bytes);
            break;
        }
        }
    }
    return naarUtf8(a);
}

// The line with its quoted words as X: they may hold whatever the child typed.
std::string zonderAanhaling(const std::string& regel) {
    std::string uit;
    bool binnen = false;
    for (const char c : regel) {
        if (c == '"') {
            if (!binnen) uit += 'X';
            binnen = !binnen;
        } else if (!binnen) {
            uit += c;
        }
    }
    return uit;
}

void controleer(const std::string& zin, const std::string& antwoord) {
    SCOPED_TRACE("answer: " + antwoord);
    const Vergelijking v = vergelijk(zin, antwoord);
    const std::u32string z = naarTekens(v.zin);
    const std::u32string a = naarTekens(antwoord);
    ASSERT_EQ(pasToe(antwoord, v.verschillen), v.zin);
    EXPECT_TRUE(v.zin == zin || juistAntwoord(zin, v.zin)) << "compared with an accepted form: " << v.zin;
    EXPECT_EQ(v.gelijk(), juistAntwoord(zin, antwoord));
    std::size_t zinEind = 0, antwoordEind = 0;
    for (const Verschil& d : v.verschillen) {
        ASSERT_GE(d.zinPlek, zinEind);
        ASSERT_GE(d.antwoordPlek, antwoordEind);
        ASSERT_LE(d.zinPlek + d.zinLengte, z.size());
        ASSERT_LE(d.antwoordPlek + d.antwoordLengte, a.size());
        EXPECT_EQ(d.zinTekens, naarUtf8(z.substr(d.zinPlek, d.zinLengte)));
        EXPECT_EQ(d.antwoordTekens, naarUtf8(a.substr(d.antwoordPlek, d.antwoordLengte)));
        EXPECT_GT(d.zinLengte + d.antwoordLengte, 0u);
        EXPECT_TRUE(d.soort != VerschilSoort::AndereZin || v.verschillen.size() == 1);
        zinEind = d.zinPlek + d.zinLengte;
        antwoordEind = d.antwoordPlek + d.antwoordLengte;
    }
    const auto regels = uitleg(v);
    EXPECT_EQ(regels.empty(), v.gelijk());
    for (const std::string& regel : regels) {
        const std::u32string tekens = naarTekens(regel);
        EXPECT_TRUE(std::none_of(tekens.begin(), tekens.end(), [](char32_t c) { return c >= kFouteByte; })) << regel;
        ASSERT_FALSE(regel.empty());
        EXPECT_EQ(regel.back(), '.') << regel;
        // A line is a sentence for a child who learns that a sentence starts with a capital.
        EXPECT_TRUE(regel.front() >= 'A' && regel.front() <= 'Z') << regel;
        const std::string buiten = zonderAanhaling(regel);
        for (const char* fout : {" .", " ,", " ?", " !", " :", "  "}) {
            EXPECT_EQ(buiten.find(fout), std::string::npos) << regel;
        }
    }
    std::vector<Regel> alle;
    for (const RegelInfo& r : alleRegels()) alle.push_back(r.regel);
    const auto gemist = gemisteRegels(v, alle);
    EXPECT_TRUE(std::is_sorted(gemist.begin(), gemist.end()));
    EXPECT_EQ(std::adjacent_find(gemist.begin(), gemist.end()), gemist.end());
    if (v.andereZin()) {
        EXPECT_TRUE(gemist.empty());
    }
}

TEST(VergelijkingProperty, TheDifferencesAppliedToAnyAnswerGiveBackTheSentence) {
    std::mt19937 toeval(20240611);
    for (const std::string& zin : kZinnen) {
        SCOPED_TRACE("sentence: " + zin);
        for (int k = 0; k < 300; ++k) {
            controleer(zin, verknoei(zin, toeval));
            if (testing::Test::HasFatalFailure()) return;
        }
    }
}

TEST(VergelijkingProperty, HoldsForEmptyTextsAndBrokenUtf8) {
    for (const auto& [zin, antwoord] : std::vector<std::pair<std::string, std::string>>{
             {"", ""}, {"", "iets"}, {"Kom je?", "Kom\xC3 je?"}, {"Kom\xE9 je?", "Kom je?"}, {"\xFF\xFE", "\xFE"}}) {
        SCOPED_TRACE("sentence: " + zin);
        controleer(zin, antwoord);
    }
}

TEST(Vergelijking, PasToeRefusesDifferencesThatDoNotFitTheAnswer) {
    const Vergelijking v = vergelijk("Jens, kom je eten?", "Jens kom je eten?");
    EXPECT_THROW(pasToe("Jen", v.verschillen), std::out_of_range);
    std::vector<Verschil> omgekeerd = vergelijk("Sanne fietst naar school.", "sanne fietst naar school").verschillen;
    std::reverse(omgekeerd.begin(), omgekeerd.end());
    EXPECT_THROW(pasToe("sanne fietst naar school", omgekeerd), std::out_of_range);
}

}  // namespace
