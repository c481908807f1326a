// The summary at the end of a series: how many answers were right (the verdict of the boxes), what
// went well, at most two rules to look out for, each with one sentence of the series that the child
// got wrong for it. The selection is tested on the data; the wording once.
#include "core/Samenvatting.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace tuinzin;

namespace {

using R = Regel;

// The text with its CR LF line ends as plain line feeds, so expectations read as the child sees them.
std::string zoalsGetoond(const Samenvatting& s) {
    std::string tekst = s.tekst;
    for (auto p = tekst.find("\r\n"); p != std::string::npos; p = tekst.find("\r\n", p)) tekst.erase(p, 1);
    return tekst;
}

const OefeningUitslag kAppels{"Ik koop appels, peren en bananen.", {R::KommaOpsomming, R::Punt}, {}, true};
const OefeningUitslag kAppelsFout{
    "Ik koop appels, peren en bananen.", {R::KommaOpsomming, R::Punt}, {R::KommaOpsomming}, false};
const OefeningUitslag kKomJe{"Kom je buiten spelen?", {R::Vraagteken}, {}, true};
const OefeningUitslag kNoor{"Noor, kom je eten?", {R::KommaAanspreken, R::Vraagteken, R::HoofdletterNaam}, {}, true};
const OefeningUitslag kSanne{"Sanne fietst naar school.", {R::Punt, R::HoofdletterNaam}, {}, true};
// Marked "OEPS ! FOUT !" for a slip that is no punctuation rule ("fiets" for "fietst").
const OefeningUitslag kSanneSpelling{"Sanne fietst naar school.", {R::Punt, R::HoofdletterNaam}, {}, false};
// An empty answer or a different sentence: wrong, and no rule practised.
const OefeningUitslag kAndereZin{"Kom je buiten spelen?", {}, {}, false};

}  // namespace

TEST(Samenvatting, SaysItInShortLinesWithTheRulesNamesAndAnExampleSentence) {
    const std::vector<OefeningUitslag> reeks = {
        kKomJe,
        kSanne,
        {"We eten soep, brood en kaas.", {R::KommaOpsomming, R::Punt}, {R::KommaOpsomming, R::Punt}, false},
        kAppelsFout,
        kNoor,
    };
    const Samenvatting s = maakSamenvatting(reeks);
    EXPECT_EQ(s.titel, "Zo ging het");
    EXPECT_EQ(zoalsGetoond(s),
              "Goed gewerkt! Je had 3 van de 5 zinnen goed.\n"
              "\n"
              "Dit ging goed:\n"
              "\u2022 de hoofdletter aan het begin\n"
              "\n"
              "Let nog even op de komma in een opsomming.\n"
              "Zo moet het:\n"
              "   Ik koop appels, peren en bananen.\n"
              "\n"
              "Let nog even op de punt aan het eind.\n"
              "Zo moet het:\n"
              "   We eten soep, brood en kaas.\n"
              "\n"
              "Oefen nog een keer, dan lukt het vast!");
    EXPECT_NE(s.tekst.find("goed.\r\n\r\nDit"), std::string::npos) << "lines end in CR LF";
}

TEST(Samenvatting, OpensByHowManyAnswersWereRight) {
    const auto opening = [](std::vector<OefeningUitslag> reeks) {
        const std::string tekst = zoalsGetoond(maakSamenvatting(reeks));
        return tekst.substr(0, tekst.find('\n'));
    };
    EXPECT_EQ(opening({kKomJe}), "Super! Je zin was helemaal goed.");
    EXPECT_EQ(opening({kKomJe, kSanne}), "Super! Alle zinnen waren helemaal goed.");
    EXPECT_EQ(opening({kKomJe, kAppelsFout}), "Goed gewerkt! Je had 1 van de 2 zinnen goed.");
    EXPECT_EQ(opening({kKomJe, kAppelsFout, kAppelsFout}), "Je hebt flink geoefend! Je had 1 van de 3 zinnen goed.");
    EXPECT_EQ(opening({kAppelsFout}), "Je hebt flink geoefend!");
    EXPECT_EQ(zoalsGetoond(maakSamenvatting({})), "Je hebt deze keer geen zinnen gemaakt.");
    EXPECT_TRUE(zoalsGetoond(maakSamenvatting(std::vector{kKomJe})).ends_with("\n\nGa zo door!"));
}

struct LetOpVerwacht {
    Regel regel;
    std::string voorbeeld;
    bool operator==(const LetOpVerwacht&) const = default;
};

void PrintTo(const LetOpVerwacht& l, std::ostream* os) { *os << regelInfo(l.regel).tag << " / " << l.voorbeeld; }

struct SelectieGeval {
    const char* naam;
    std::vector<OefeningUitslag> reeks;
    int goed;
    std::vector<Regel> gingGoed;
    std::vector<LetOpVerwacht> letOp;
};

void PrintTo(const SelectieGeval& g, std::ostream* os) { *os << g.naam; }

class Samenvattingen : public testing::TestWithParam<SelectieGeval> {};

TEST_P(Samenvattingen, CountRightAnswersAndChooseTheRulesFromTheData) {
    const SelectieGeval& g = GetParam();
    const Samenvatting s = maakSamenvatting(g.reeks);
    EXPECT_EQ(s.aantal, static_cast<int>(g.reeks.size()));
    EXPECT_EQ(s.goed, g.goed);
    EXPECT_EQ(s.gingGoed, g.gingGoed);
    std::vector<LetOpVerwacht> letOp;
    for (const LetOpRegel& l : s.letOp) letOp.push_back({l.regel, l.voorbeeld});
    EXPECT_EQ(letOp, g.letOp);
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, Samenvattingen,
    testing::Values(
        SelectieGeval{"no_exercises", {}, 0, {}, {}},
        // Each answer was marked wrong, for slips that belong to no rule: the summary must not say
        // that all sentences were right.
        SelectieGeval{"wrong_answers_without_a_missed_rule_are_not_right",
                      {kSanneSpelling, kSanneSpelling, kSanneSpelling},
                      0,
                      {R::HoofdletterBegin, R::HoofdletterNaam, R::Punt},
                      {}},
        SelectieGeval{"a_different_sentence_practises_no_rule", {kAndereZin, kKomJe, kKomJe}, 2, {}, {}},
        // A rule is praised only after enough tries: three right answers, not one or two.
        SelectieGeval{"one_or_two_tries_earn_no_praise", {kNoor, kKomJe}, 2, {}, {}},
        SelectieGeval{"praise_names_at_most_three_rules_never_missed_first_then_practised_most",
                      {kNoor, kAppels, kKomJe, kNoor, kSanne, kKomJe},
                      6,
                      {R::HoofdletterBegin, R::Vraagteken, R::HoofdletterNaam},
                      {}},
        SelectieGeval{"a_rule_looked_out_for_is_not_praised",
                      {kAppels, kAppels, kAppels, kAppels, kAppelsFout},
                      4,
                      {R::HoofdletterBegin, R::Punt},
                      {{R::KommaOpsomming, "Ik koop appels, peren en bananen."}}},
        // A blank answer used to miss every rule; now only what the comparison attributes counts.
        SelectieGeval{"nothing_right_names_two_rules_missed_most",
                      {{"Noor, kom je eten?",
                        {R::KommaAanspreken, R::Vraagteken},
                        {R::HoofdletterBegin, R::KommaAanspreken, R::Vraagteken},
                        false}},
                      0,
                      {},
                      {{R::HoofdletterBegin, "Noor, kom je eten?"}, {R::Vraagteken, "Noor, kom je eten?"}}},
        SelectieGeval{"the_example_has_the_fewest_other_misses",
                      {{"Ja, nee.", {R::KommaTussenwerpsel, R::Punt}, {R::KommaTussenwerpsel, R::Punt}, false},
                       {"Hoera, vakantie!", {R::KommaTussenwerpsel, R::Uitroepteken}, {R::KommaTussenwerpsel}, false},
                       {"Het regent.", {R::Punt}, {R::Punt}, false}},
                      0,
                      {R::HoofdletterBegin},
                      {{R::Punt, "Het regent."}, {R::KommaTussenwerpsel, "Hoera, vakantie!"}}},
        SelectieGeval{"a_second_rule_gets_another_sentence_when_there_is_one",
                      {{"Ja, nee.", {R::KommaTussenwerpsel, R::Punt}, {R::KommaTussenwerpsel, R::Punt}, false},
                       {"Hoera, we gaan!",
                        {R::KommaTussenwerpsel, R::Uitroepteken},
                        {R::KommaTussenwerpsel, R::Uitroepteken, R::HoofdletterBegin},
                        false},
                       {"Het regent, dus we blijven binnen.",
                        {R::KommaVoegwoord, R::Punt},
                        {R::KommaVoegwoord, R::Punt, R::HoofdletterBegin},
                        false}},
                      0,
                      {},
                      {{R::Punt, "Ja, nee."}, {R::KommaTussenwerpsel, "Hoera, we gaan!"}}}),
    [](const auto& rij) { return std::string(rij.param.naam); });
