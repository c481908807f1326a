// The summary at the end of a series: what went well, at most two rules to look out for, each with
// one sentence of the series that the child got wrong for it.
#include "core/Samenvatting.h"

#include <gtest/gtest.h>

using namespace tuinzin;

namespace {

using R = Regel;

// The text with its CR LF line ends as plain line feeds, so expectations read as the child sees them.
std::string zoalsGetoond(const Samenvatting& s) {
    std::string tekst = s.tekst;
    for (auto p = tekst.find("\r\n"); p != std::string::npos; p = tekst.find("\r\n", p)) tekst.erase(p, 1);
    return tekst;
}

const OefeningUitslag kAppels{"Ik koop appels, peren en bananen.", {R::KommaOpsomming, R::Punt}, {}};
const OefeningUitslag kAppelsFout{
    "Ik koop appels, peren en bananen.", {R::KommaOpsomming, R::Punt}, {R::KommaOpsomming}};
const OefeningUitslag kKomJe{"Kom je buiten spelen?", {R::Vraagteken}, {}};
const OefeningUitslag kNoor{"Noor, kom je eten?", {R::KommaAanspreken, R::Vraagteken, R::HoofdletterNaam}, {}};

}  // namespace

TEST(Samenvatting, NamesWhatWentWellAndShowsWhereToLookOut) {
    const std::vector<OefeningUitslag> reeks = {
        kKomJe,
        {"Sanne fietst naar school.", {R::Punt, R::HoofdletterNaam}, {}},
        {"We eten soep, brood en kaas.", {R::KommaOpsomming, R::Punt}, {R::KommaOpsomming, R::Punt}},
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
              "\u2022 de hoofdletter bij een naam\n"
              "\u2022 het vraagteken\n"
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

struct SamenvattingGeval {
    const char* naam;
    std::vector<OefeningUitslag> reeks;
    std::string tekst;
};

class Samenvattingen : public testing::TestWithParam<SamenvattingGeval> {};

TEST_P(Samenvattingen, StaysShortAndEncouraging) {
    EXPECT_EQ(zoalsGetoond(maakSamenvatting(GetParam().reeks)), GetParam().tekst);
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, Samenvattingen,
    testing::Values(
        SamenvattingGeval{"no_exercises", {}, "Je hebt deze keer geen zinnen gemaakt."},
        SamenvattingGeval{"one_sentence_right",
                          {kKomJe},
                          "Super! Je zin was helemaal goed.\n\nDit ging goed:\n\u2022 de hoofdletter aan het begin\n"
                          "\u2022 het vraagteken\n\nGa zo door!"},
        SamenvattingGeval{"all_right_names_at_most_three_rules_practised_most_first",
                          {kNoor, kAppels, kKomJe},
                          "Super! Alle zinnen waren helemaal goed.\n\nDit ging goed:\n"
                          "\u2022 de hoofdletter aan het begin\n\u2022 het vraagteken\n"
                          "\u2022 de hoofdletter bij een naam\n\nGa zo door!"},
        // A blank answer misses every rule: nothing went well, and only two rules are named.
        SamenvattingGeval{"nothing_right",
                          {{"Noor, kom je eten?",
                            {R::KommaAanspreken, R::Vraagteken},
                            {R::HoofdletterBegin, R::KommaAanspreken, R::Vraagteken}}},
                          "Je hebt flink geoefend!\n\nLet nog even op de hoofdletter aan het begin.\nZo moet het:\n"
                          "   Noor, kom je eten?\n\nLet nog even op het vraagteken.\nZo moet het:\n"
                          "   Noor, kom je eten?\n\nOefen nog een keer, dan lukt het vast!"},
        SamenvattingGeval{"fewer_than_half_right",
                          {kKomJe, kAppelsFout, kAppelsFout},
                          "Je hebt flink geoefend! Je had 1 van de 3 zinnen goed.\n\nDit ging goed:\n"
                          "\u2022 de hoofdletter aan het begin\n\u2022 de punt aan het eind\n\u2022 het vraagteken\n\n"
                          "Let nog even op de komma in een opsomming.\nZo moet het:\n"
                          "   Ik koop appels, peren en bananen.\n\nOefen nog een keer, dan lukt het vast!"},
        // The example is the sentence with the fewest other misses.
        SamenvattingGeval{"example_has_the_fewest_other_misses",
                          {{"Ja, nee.", {R::KommaTussenwerpsel, R::Punt}, {R::KommaTussenwerpsel, R::Punt}},
                           {"Hoera, vakantie!", {R::KommaTussenwerpsel, R::Uitroepteken}, {R::KommaTussenwerpsel}},
                           {"Het regent.", {R::Punt}, {R::Punt}}},
                          "Je hebt flink geoefend!\n\nDit ging goed:\n\u2022 de hoofdletter aan het begin\n"
                          "\u2022 het uitroepteken\n\n"
                          "Let nog even op de punt aan het eind.\nZo moet het:\n   Het regent.\n\n"
                          "Let nog even op de komma na een woord als 'hoera' of 'nee'.\nZo moet het:\n"
                          "   Hoera, vakantie!\n\nOefen nog een keer, dan lukt het vast!"},
        // A second rule gets another sentence than the first when there is one.
        SamenvattingGeval{"second_rule_gets_another_sentence",
                          {{"Ja, nee.", {R::KommaTussenwerpsel, R::Punt}, {R::KommaTussenwerpsel, R::Punt}},
                           {"Hoera, we gaan!",
                            {R::KommaTussenwerpsel, R::Uitroepteken},
                            {R::KommaTussenwerpsel, R::Uitroepteken, R::HoofdletterBegin}},
                           {"Het regent, dus we blijven binnen.",
                            {R::KommaVoegwoord, R::Punt},
                            {R::KommaVoegwoord, R::Punt, R::HoofdletterBegin}}},
                          "Je hebt flink geoefend!\n\nLet nog even op de punt aan het eind.\nZo moet het:\n"
                          "   Ja, nee.\n\nLet nog even op de komma na een woord als 'hoera' of 'nee'.\nZo moet het:\n"
                          "   Hoera, we gaan!\n\nOefen nog een keer, dan lukt het vast!"}),
    [](const auto& rij) { return std::string(rij.param.naam); });
