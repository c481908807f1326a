// Which value of a kept setting counts: the account's own choice, the teacher's preset, the
// teacher's lock and the program's default, as a table.
#include "core/Voorkeuren.h"

#include <gtest/gtest.h>

#include <string>

using namespace tuinzin;

namespace {

// The three parts of voorkeur are, in order, the own choice, the preset and the lock. The expected
// value carries its own lock flag, because a lock that is set does not always hold: {4, none,
// true} must give {4, false}.
struct Geval {
    const char* naam;
    Voorkeur voorkeur;
    GeldendeVoorkeur verwacht;
};

class KiesVoorkeur : public testing::TestWithParam<Geval> {};

// The sentence length: levels 1 to 5, level 2 by default.
TEST_P(KiesVoorkeur, TakesTheValueThatCounts) {
    const auto& g = GetParam();
    // The own choice and the preset go through this check separately. In {4, 9, true} the 9 fails
    // and takes the lock down with it, so 4 counts; in {7, -1, true} both fail and the default 2
    // is left, unlocked.
    EXPECT_EQ(kiesVoorkeur(g.voorkeur, 2, [](int n) { return n >= 1 && n <= 5; }), g.verwacht);
}

INSTANTIATE_TEST_SUITE_P(
    Voorkeuren, KiesVoorkeur,
    testing::Values(Geval{"nothing_set_is_the_default", {}, {2, false}},
                    Geval{"the_accounts_own_choice", {4, std::nullopt, false}, {4, false}},
                    Geval{"a_preset_for_an_account_that_never_chose", {std::nullopt, 3, false}, {3, false}},
                    Geval{"the_own_choice_beats_an_open_preset", {5, 3, false}, {5, false}},
                    Geval{"a_locked_preset_beats_the_own_choice", {5, 3, true}, {3, true}},
                    Geval{"a_locked_preset_without_an_own_choice", {std::nullopt, 1, true}, {1, true}},
                    Geval{"a_lock_without_a_preset_locks_nothing", {4, std::nullopt, true}, {4, false}},
                    Geval{"an_invalid_locked_preset_locks_nothing", {4, 9, true}, {4, false}},
                    Geval{"an_invalid_own_choice_falls_back_to_the_preset", {0, 3, false}, {3, false}},
                    Geval{"all_invalid_is_the_default", {7, -1, true}, {2, false}}),
    [](const auto& rij) { return std::string(rij.param.naam); });

TEST(Voorkeuren, WithoutACheckEveryValueCounts) {
    // 30 would fail the check of the table above. With nullptr there is no range, so the locked
    // preset beats the default 10.
    EXPECT_EQ(kiesVoorkeur({std::nullopt, 30, true}, 10, nullptr), (GeldendeVoorkeur{30, true}));
}

}  // namespace
