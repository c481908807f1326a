#include "core/Regels.h"

#include <gtest/gtest.h>

#include <set>

using namespace tuinzin;

namespace {

struct NotitieGeval {
    const char* naam;
    const char* notitie;
    std::vector<Regel> regels;
    std::vector<std::string_view> onbekend;
};

class Notities : public testing::TestWithParam<NotitieGeval> {};

TEST_P(Notities, ReadAsKnownRulesInOrderEachOnce) {
    EXPECT_EQ(leesRegels(GetParam().notitie), GetParam().regels);
    EXPECT_EQ(onbekendeTags(GetParam().notitie), GetParam().onbekend);
}

INSTANTIATE_TEST_SUITE_P(
    Regels, Notities,
    testing::Values(
        NotitieGeval{"empty", "", {}, {}}, NotitieGeval{"one_tag", "punt", {Regel::Punt}, {}},
        NotitieGeval{"two_tags", "directe-rede; uitroepteken", {Regel::DirecteRede, Regel::Uitroepteken}, {}},
        NotitieGeval{"loose_blanks_and_crlf", "  komma-opsomming ;punt \r\n", {Regel::KommaOpsomming, Regel::Punt}, {}},
        NotitieGeval{"repeated_tag_counts_once", "punt; punt", {Regel::Punt}, {}},
        NotitieGeval{
            "teachers_own_words_are_skipped", "let op; komma-bijzin; Komma", {Regel::KommaBijzin}, {"let op", "Komma"}},
        NotitieGeval{"empty_pieces", ";; vraagteken ;", {Regel::Vraagteken}, {}}),
    [](const auto& rij) { return std::string(rij.param.naam); });

TEST(RegelVocabulary, EveryTagIsLowercaseWordsJoinedByHyphensAndUnique) {
    std::set<std::string_view> gezien;
    for (const RegelInfo& r : alleRegels()) {
        EXPECT_TRUE(gezien.insert(r.tag).second) << r.tag;
        EXPECT_EQ(regelVoorTag(r.tag), r.regel) << r.tag;
        EXPECT_EQ(&regelInfo(r.regel), &r) << r.tag;
        EXPECT_FALSE(r.naam.empty()) << r.tag;
        ASSERT_FALSE(r.tag.empty());
        EXPECT_NE(r.tag.front(), '-') << r.tag;
        EXPECT_NE(r.tag.back(), '-') << r.tag;
        for (char c : r.tag) EXPECT_TRUE((c >= 'a' && c <= 'z') || c == '-') << r.tag;
    }
}

}  // namespace
