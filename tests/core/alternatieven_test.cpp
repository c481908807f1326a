// The accepted forms of a sentence: each alternative of the list, accepted, and a near miss that is
// still marked wrong; and the comparison, which marks the real differences and not the form.
#include "core/Alternatieven.h"
#include "core/Vergelijking.h"

#include <gtest/gtest.h>

using namespace tuinzin;

namespace {

struct VormGeval {
    const char* naam;
    std::string zin;
    std::string antwoord;
    bool juist;
};

void PrintTo(const VormGeval& g, std::ostream* os) { *os << g.naam; }

class AanvaardeVormen : public testing::TestWithParam<VormGeval> {};

const std::string kNoor = "Noor zegt: \"Ik ben klaar.\"";
const std::string kJan = "\"Is Jan thuis?\" vraagt Piet.";
const std::string kOma = "\"Dat is oma's fiets!\" roept Sem.";

}  // namespace

TEST_P(AanvaardeVormen, AreRightAndTheComparisonFindsNoDifference) {
    const VormGeval& g = GetParam();
    EXPECT_EQ(juistAntwoord(g.zin, g.antwoord), g.juist);
    EXPECT_EQ(vergelijk(g.zin, g.antwoord).gelijk(), g.juist);
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, AanvaardeVormen,
    testing::Values(
        VormGeval{"the_sentence_itself", kNoor, kNoor, true},
        // Curly quotes and apostrophes, as a tablet types them.
        VormGeval{"low_and_high_curly_quotes", kNoor, "Noor zegt: \u201EIk ben klaar.\u201D", true},
        VormGeval{"english_curly_quotes", kNoor, "Noor zegt: \u201CIk ben klaar.\u201D", true},
        VormGeval{"curly_apostrophe", "De oma's bakken koekjes.", "De oma\u2019s bakken koekjes.", true},
        VormGeval{"curly_apostrophe_at_the_start", "'s Morgens eten we pap.", "\u2019s Morgens eten we pap.", true},
        VormGeval{"straight_quotes_for_curly_ones", "Noor zegt: \u201EIk ben klaar.\u201D", kNoor, true},
        VormGeval{"near_miss_a_double_quote_for_an_apostrophe", "De oma's bakken koekjes.",
                  "De oma\u201Ds bakken koekjes.", false},
        VormGeval{"near_miss_curly_quotes_and_a_missing_full_stop", kNoor, "Noor zegt: \u201EIk ben klaar\u201D",
                  false},
        // The comma after ?" or !" before the verb of saying: with and without.
        VormGeval{"comma_after_a_question_in_quotes", kJan, "\"Is Jan thuis?\", vraagt Piet.", true},
        VormGeval{"comma_after_an_exclamation_in_quotes", kOma, "\"Dat is oma's fiets!\", roept Sem.", true},
        VormGeval{"no_comma_where_the_sentence_has_one", "\"Is Jan thuis?\", vraagt Piet.", kJan, true},
        VormGeval{"near_miss_comma_for_the_question_mark", kJan, "\"Is Jan thuis,\" vraagt Piet.", false},
        VormGeval{"near_miss_comma_after_the_verb", kJan, "\"Is Jan thuis?\" vraagt, Piet.", false},
        VormGeval{"near_miss_comma_before_a_new_sentence", "\"Is Jan thuis?\" Piet klopt aan.",
                  "\"Is Jan thuis?\", Piet klopt aan.", false},
        // Single quotes around what someone says, as a pair.
        VormGeval{"single_quotes_for_double_ones", kNoor, "Noor zegt: 'Ik ben klaar.'", true},
        VormGeval{"single_quotes_around_an_apostrophe", kOma, "'Dat is oma's fiets!' roept Sem.", true},
        VormGeval{"curly_single_quotes", kJan, "\u2018Is Jan thuis?\u2019 vraagt Piet.", true},
        VormGeval{"double_quotes_for_single_ones", "Noor zegt: 'Ik ben klaar.'", kNoor, true},
        VormGeval{"near_miss_only_one_quote_of_the_pair_single", kNoor, "Noor zegt: 'Ik ben klaar.\"", false},
        VormGeval{"near_miss_apostrophe_for_a_quote_elsewhere", "De oma's bakken koekjes.", "De oma\"s bakken koekjes.",
                  false},
        VormGeval{"all_three_at_once", kJan, "\u2018Is Jan thuis?\u2019, vraagt Piet.", true}),
    [](const auto& rij) { return std::string(rij.param.naam); });

TEST(AanvaardeVorm, SaysWhichAlternativesTheAnswerUses) {
    const AanvaardeVorm vorm = aanvaardeVorm(kJan, "'Is Jan thuis?', vraagt Piet.");
    EXPECT_EQ(vorm.zin, "'Is Jan thuis?', vraagt Piet.");
    EXPECT_EQ(vorm.gebruikt,
              (std::vector<Alternatief>{Alternatief::KommaNaAanhaling, Alternatief::EnkeleAanhalingstekens}));
    EXPECT_TRUE(aanvaardeVorm(kJan, kJan).gebruikt.empty());
}

TEST(AanvaardeVorm, LeavesTheFormOutOfTheDifferencesThatRemain) {
    // Curly quotes and a missing full stop: only the full stop is marked.
    const Vergelijking v = vergelijk(kNoor, "Noor zegt: \u201EIk ben klaar\u201D");
    ASSERT_EQ(v.verschillen.size(), 1u);
    EXPECT_EQ(v.verschillen[0].soort, VerschilSoort::LeestekenOntbreekt);
    EXPECT_EQ(v.verschillen[0].zinTekens, ".");
    EXPECT_EQ(pasToe(v.antwoord, v.verschillen), v.zin);
    EXPECT_TRUE(juistAntwoord(kNoor, v.zin)) << "the form compared with is itself right";
}
