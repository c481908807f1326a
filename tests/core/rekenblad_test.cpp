// A field of the overview as a spreadsheet reads it: never a formula, quoted where a spreadsheet
// would otherwise split it or drop its blanks.
#include "core/Rekenblad.h"

#include <gtest/gtest.h>

using namespace tuinzin;

namespace {

struct VeldGeval {
    const char* naam;
    std::string tekst;
    std::string veld;
};

class Rekenbladvelden : public testing::TestWithParam<VeldGeval> {};

}  // namespace

TEST_P(Rekenbladvelden, AreNeverAFormulaAndQuotedWhereNeeded) {
    EXPECT_EQ(rekenbladVeld(GetParam().tekst), GetParam().veld);
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, Rekenbladvelden,
    testing::Values(VeldGeval{"plain_name", "Noor", "Noor"}, VeldGeval{"number", "12", "12"},
                    VeldGeval{"empty", "", ""}, VeldGeval{"formula", "=1+1", "\"'=1+1\""},
                    VeldGeval{"plus_minus_and_at", "+1", "\"'+1\""}, VeldGeval{"minus", "-2", "\"'-2\""},
                    VeldGeval{"at", "@SOM(A1)", "\"'@SOM(A1)\""},
                    VeldGeval{"formula_after_a_blank", " =1+1", "\"' =1+1\""},
                    VeldGeval{"formula_after_a_tab", "\t=1+1", "\"'\t=1+1\""},
                    VeldGeval{"formula_after_a_no_break_space", "\xC2\xA0=1+1", "\"'\xC2\xA0=1+1\""},
                    VeldGeval{"minus_inside_stays", "Anne-Fleur", "Anne-Fleur"},
                    VeldGeval{"blank_inside_is_quoted", "Noor de Vries", "\"Noor de Vries\""},
                    VeldGeval{"no_break_space_is_quoted", "Noor\xC2\xA0V", "\"Noor\xC2\xA0V\""},
                    VeldGeval{"semicolon_and_quote", "a;\"b\"", "\"a;\"\"b\"\"\""},
                    VeldGeval{"line_end", "a\r\nb", "\"a\r\nb\""}),
    [](const auto& rij) { return std::string(rij.param.naam); });
