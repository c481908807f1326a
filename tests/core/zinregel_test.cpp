// The rules of a sentence line, one check for the program, the shipped files and a teacher's own file.
#include "core/Zinregel.h"

#include "core/Zinnen.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace tuinzin;

namespace {

struct Geval {
    const char* naam;
    const char* zin;
    const char* notitie;
    std::vector<Zinbevinding> fouten;
};

void PrintTo(const Geval& g, std::ostream* uit) { *uit << g.naam; }

class Zinregels : public testing::TestWithParam<Geval> {};

}  // namespace

TEST_P(Zinregels, FindWhatAChildCannotTypeOrANoteThatIsNotTrue) {
    EXPECT_EQ(controleerZinregel(GetParam().zin, GetParam().notitie), GetParam().fouten);
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, Zinregels,
    testing::Values(
        Geval{"a_good_line", "Noor, kom je eten?", "komma-aanspreken; vraagteken", {}},
        Geval{"speech_after_a_colon_is_no_colon_rule", "Noor zegt: \"Ik ben klaar.\"", "directe-rede; punt", {}},
        Geval{"a_closing_quote_may_follow_the_end_mark", "\"Kom!\" roept Sanne.", "directe-rede; uitroepteken", {}},
        Geval{"letters_with_marks", "Zoë eet een crêpe.", "trema; accent; punt", {}},
        Geval{"empty", "", "", {{Zinfout::Leeg, ""}}},
        Geval{"blanks_at_the_edges_and_double",
              " Het  regent. ",
              "punt",
              {{Zinfout::SpatieAanRand, ""}, {Zinfout::DubbeleSpatie, ""}}},
        Geval{"no_end_mark", "Het regent", "punt", {{Zinfout::GeenSlotteken, ""}}},
        Geval{"a_quote_without_its_partner",
              "Hij zei: \"Ja.",
              "directe-rede; punt",
              {{Zinfout::OnevenAanhalingstekens, ""}}},
        Geval{"an_unknown_tag", "Het regent.", "punt; regen", {{Zinfout::OnbekendeTag, "regen"}}},
        Geval{"a_mark_the_note_misses", "Kom je?", "punt", {{Zinfout::TekenNietGenoteerd, "vraagteken"}}},
        Geval{"a_tag_without_its_mark",
              "Het regent.",
              "punt; uitroepteken",
              {{Zinfout::TagZonderTeken, "uitroepteken"}}}),
    [](const auto& rij) { return std::string(rij.param.naam); });

TEST(Zinregel, ASentenceLongerThanTheProgramShowsIsTooLong) {
    const std::string lang(kMaxZinLengte, 'a');
    EXPECT_TRUE(controleerZinregel(lang.substr(0, lang.size() - 1) + ".", "punt").empty());
    const auto fouten = controleerZinregel(lang + ".", "punt");
    ASSERT_EQ(fouten.size(), 1u);
    EXPECT_EQ(fouten[0].soort, Zinfout::TeLang);
}
