// The overview's order of rows: names as a person sorts them, and rules a child never practised last
// whichever way a column is sorted.
#include "core/Overzicht.h"

#include <gtest/gtest.h>

using namespace tuinzin;

namespace {

struct NaamGeval {
    const char* naam;
    const char* eerst;
    const char* dan;
};

class NaamVolgorde : public testing::TestWithParam<NaamGeval> {};

}  // namespace

TEST_P(NaamVolgorde, IsTheOrderAPersonExpects) {
    EXPECT_LT(vergelijkNamen(GetParam().eerst, GetParam().dan), 0);
    EXPECT_GT(vergelijkNamen(GetParam().dan, GetParam().eerst), 0);
}

INSTANTIATE_TEST_SUITE_P(Gevallen, NaamVolgorde,
                         testing::Values(NaamGeval{"numbers_by_value", "Kind 2", "Kind 10"},
                                         NaamGeval{"leading_zeros_aside", "Kind 02", "Kind 3"},
                                         NaamGeval{"case_does_not_split", "anna", "Bram"},
                                         NaamGeval{"accents_beside_their_letter", "\xC3\x89mile", "Fleur"},
                                         NaamGeval{"equal_to_a_person_by_bytes", "Emma", "emma"},
                                         NaamGeval{"a_prefix_first", "Jan", "Janneke"},
                                         NaamGeval{"a_formula_like_name_by_its_signs", "=1+1; Jan", "Anna"}),
                         [](const auto& rij) { return std::string(rij.param.naam); });

TEST(OverzichtVolgorde, KeepsUnpractisedRulesLastEitherWay) {
    const std::vector<KindVoortgang> kinderen = {
        {"Noor", {{Regel::Punt, RegelVoortgang{4, 3, 10, "1101"}}}},
        {"Daan", {{Regel::Vraagteken, RegelVoortgang{1, 1, 20, "1"}}}},
        {"Kind 2", {{Regel::Punt, RegelVoortgang{3, 3, 5, "111"}}}},
        {"Kind 10", {{Regel::Punt, RegelVoortgang{2, 0, 30, "00"}}}},
    };
    using V = std::vector<std::size_t>;
    EXPECT_EQ(overzichtVolgorde(kinderen, OverzichtKolom::Naam, Regel::Punt, true), (V{1, 2, 3, 0}));
    EXPECT_EQ(overzichtVolgorde(kinderen, OverzichtKolom::Regel, Regel::Punt, true), (V{3, 0, 2, 1}));
    EXPECT_EQ(overzichtVolgorde(kinderen, OverzichtKolom::Regel, Regel::Punt, false), (V{2, 0, 3, 1}));
    EXPECT_EQ(overzichtVolgorde(kinderen, OverzichtKolom::Laatst, Regel::Punt, false), (V{3, 1, 0, 2}));
}
