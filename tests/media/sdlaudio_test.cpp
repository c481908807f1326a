// The choice of the sound fonts the music is synthesised with.

#include "media/SdlAudio.h"

#include "TijdelijkeMap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tuinzin {
namespace {

TEST(KiesSoundFont, TakesTheFirstOneThatExistsAsAFile) {
    test::TijdelijkeMap map;
    const auto a = (map.pad() / "a.sf2").string();
    const auto b = (map.pad() / "b.sf2").string();
    const auto c = (map.pad() / "c.sf2").string();
    const auto link = (map.pad() / "link.sf2").string();
    const auto dir = (map.pad() / "dir.sf2").string();
    std::filesystem::create_directory(dir);
    const std::vector<std::string_view> kandidaten = {a, dir, b, c};

    EXPECT_EQ(kiesSoundFont(kandidaten), std::filesystem::path());  // none exists; a folder does not count
    map.schrijf("c.sf2", "sfbk");
    EXPECT_EQ(kiesSoundFont(kandidaten), c);
    map.schrijf("b.sf2", "sfbk");
    EXPECT_EQ(kiesSoundFont(kandidaten), b);
    // A symbolic link to a font counts (the system's default font is one); a dangling one does not.
    std::filesystem::create_symlink(b, link);
    const auto los = (map.pad() / "los.sf2").string();
    std::filesystem::create_symlink(map.pad() / "weg.sf2", los);
    const std::vector<std::string_view> links = {los, link};
    EXPECT_EQ(kiesSoundFont(links), link);
}

TEST(SoundFonts, TheEnvironmentWinsOverTheList) {
    test::TijdelijkeMap map;
    const auto a = (map.pad() / "a.sf2").string();
    const auto b = map.schrijf("b.sf2", "sfbk").string();
    const std::vector<std::string_view> kandidaten = {a, b};
    using Paden = std::vector<std::filesystem::path>;
    const struct {
        const char* naam;
        const char* omgeving;
        Paden verwacht;
    } gevallen[] = {
        {"unset_takes_the_first_existing_candidate", nullptr, {b}},
        {"empty_counts_as_unset", "", {b}},
        {"one_font_even_if_missing", "/elders/eigen.sf2", {"/elders/eigen.sf2"}},
        {"a_list_in_its_order", "/x/een.sf2;/y/twee.sf2:/z/drie.sf2", {"/x/een.sf2", "/y/twee.sf2", "/z/drie.sf2"}},
        {"empty_pieces_skipped", ";;/x/een.sf2;:", {"/x/een.sf2"}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(soundFonts(g.omgeving, kandidaten, ":;"), g.verwacht);
    }
    // Where a colon belongs to a drive letter, only the semicolon separates.
    EXPECT_EQ(soundFonts("C:\\fonts\\a.sf2;D:\\b.sf2", kandidaten, ";"), (Paden{"C:\\fonts\\a.sf2", "D:\\b.sf2"}));
    // Nothing set and nothing installed: no font at all.
    EXPECT_TRUE(soundFonts(nullptr, std::vector<std::string_view>{a}, ":;").empty());
}

}  // namespace
}  // namespace tuinzin
