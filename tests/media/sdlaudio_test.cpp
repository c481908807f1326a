// The choice of the MIDI sound font.

#include "media/SdlAudio.h"

#include "../core/TijdelijkeMap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tuinzin {
namespace {

TEST(KiesSoundFont, NeemtDeEersteDieAlsBestandBestaat) {
    test::TijdelijkeMap map;
    const auto a = (map.pad() / "a.sf2").string();
    const auto b = (map.pad() / "b.sf2").string();
    const auto c = (map.pad() / "c.sf2").string();
    const auto link = (map.pad() / "link.sf2").string();
    const auto dir = (map.pad() / "dir.sf2").string();
    std::filesystem::create_directory(dir);
    const std::vector<std::string_view> kandidaten = {a, dir, b, c};

    EXPECT_EQ(KiesSoundFont(kandidaten), std::filesystem::path());  // none exists; a folder does not count
    map.schrijf("c.sf2", "sfbk");
    EXPECT_EQ(KiesSoundFont(kandidaten), c);
    map.schrijf("b.sf2", "sfbk");
    EXPECT_EQ(KiesSoundFont(kandidaten), b);
    // A symbolic link to a font counts (the system's default font is one); a dangling one does not.
    std::filesystem::create_symlink(b, link);
    const auto los = (map.pad() / "los.sf2").string();
    std::filesystem::create_symlink(map.pad() / "weg.sf2", los);
    const std::vector<std::string_view> links = {los, link};
    EXPECT_EQ(KiesSoundFont(links), link);
}

}  // namespace
}  // namespace tuinzin
