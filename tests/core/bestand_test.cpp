#include "core/Bestand.h"

#include "TijdelijkeMap.h"

#include <gtest/gtest.h>

using namespace tuinzin;
using namespace tuinzin::test;
using Soort = Leesuitkomst::Soort;

TEST(Bestand, ReadsAWholeFileAndTellsMissingFromUnreadable) {
    TijdelijkeMap map;
    const std::string groot(200 * 1024 + 7, 'x');  // more than one block
    map.schrijf("groot.txt", groot);
    const auto gelezen = leesBestandUitkomst(map.pad() / "groot.txt");
    EXPECT_EQ(gelezen.soort, Soort::Gelezen);
    EXPECT_EQ(gelezen.inhoud, groot);

    EXPECT_EQ(leesBestandUitkomst(map.pad() / "er-niet.txt").soort, Soort::Ontbreekt);
    EXPECT_EQ(leesBestandUitkomst(map.pad() / "groot.txt" / "onder-een-bestand").soort, Soort::Ontbreekt);
    std::filesystem::create_directories(map.pad() / "map");
    EXPECT_EQ(leesBestandUitkomst(map.pad() / "map").soort, Soort::Onleesbaar);
    EXPECT_FALSE(leesBestand(map.pad() / "map").has_value());
}

TEST(Bestand, StopsAtTheCapWhateverSizeTheFileClaims) {
    TijdelijkeMap map;
    map.schrijf("tien.txt", "0123456789");
    EXPECT_EQ(leesBestandUitkomst(map.pad() / "tien.txt", 10).soort, Soort::Gelezen);
    const auto teGroot = leesBestandUitkomst(map.pad() / "tien.txt", 4);
    EXPECT_EQ(teGroot.soort, Soort::TeGroot);
    EXPECT_EQ(teGroot.inhoud, "0123") << "the part that was read is kept";
    EXPECT_FALSE(leesBestand(map.pad() / "tien.txt", 4).has_value());
#ifndef _WIN32
    // A device that never ends is no regular file.
    EXPECT_EQ(leesBestandUitkomst("/dev/zero", 1024).soort, Soort::Onleesbaar);
#endif
}
