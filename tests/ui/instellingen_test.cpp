// The child's settings are kept per account and a teacher can preset or lock them for every
// account: what the settings panels show when the main window opens, and what they write.
#include "NepMedia.h"
#include "UiTest.h"

#include "ui/frmTuinzin.h"

#include <QTest>

#include <string>

namespace tuinzin::test {
namespace {

class InstellingenTest : public UiTest {
protected:
    ~InstellingenTest() override { delete venster; }

    frmTuinzin* open() {
        delete venster;
        venster = new frmTuinzin();
        venster->zetGeluidSpeler(std::make_unique<NepGeluidSpeler>(nullptr));
        return venster;
    }
    std::filesystem::path eigen() const { return programMap().parent_path() / "config" / "Tuinzin.conf"; }
    std::filesystem::path leerkracht() const { return programMap().parent_path() / "etc-xdg" / "Tuinzin.conf"; }
    bool gekozen(const char* naam) { return vind<QAbstractButton>(venster, naam)->isChecked(); }
    bool bruikbaar(const char* naam) { return vind<QAbstractButton>(venster, naam)->isEnabled(); }

    frmTuinzin* venster = nullptr;
};

TEST_F(InstellingenTest, WithNothingSetTheProgramStartsAsItAlwaysDid) {
    open();
    const Instellingen i = venster->instellingen();
    EXPECT_EQ(i.lengte, 2);
    EXPECT_EQ(i.aantalOefeningen, 10);
    EXPECT_TRUE(i.uitlegBijFout);
    EXPECT_FALSE(i.oefenMoeilijk);
    for (const char* naam : {"opt1", "opt5", "opt7", "opt9", "chkUitleg", "chkMoeilijk"}) EXPECT_TRUE(bruikbaar(naam));
    EXPECT_FALSE(std::filesystem::exists(eigen())) << "nothing written until the child chooses";
}

TEST_F(InstellingenTest, WhatTheChildChoseIsThereAtTheNextStart) {
    open();
    QTest::mouseClick(vind<QWidget>(venster, "imgInstellen"), Qt::LeftButton);
    vind<QAbstractButton>(venster, "opt4")->click();
    vind<QAbstractButton>(venster, "opt9")->click();
    vind<QAbstractButton>(venster, "chkUitleg")->click();
    vind<QAbstractButton>(venster, "chkMoeilijk")->click();
    open();
    EXPECT_TRUE(gekozen("opt4"));
    EXPECT_TRUE(gekozen("opt9"));
    EXPECT_FALSE(gekozen("chkUitleg"));
    EXPECT_TRUE(gekozen("chkMoeilijk"));
    EXPECT_EQ(venster->instellingen().lengte, 4);
    EXPECT_EQ(venster->instellingen().aantalOefeningen, 30);
}

TEST_F(InstellingenTest, ATeachersPresetCountsUntilTheChildChoosesAndALockAlways) {
    schrijf(leerkracht(), "[instellingen]\nlengte=3\nlengteVast=true\naantal=20\nmoeilijk=true\nmoeilijkVast=true\n");
    schrijf(eigen(), "[instellingen]\nlengte=5\naantal=30\nmoeilijk=false\n");
    open();
    EXPECT_TRUE(gekozen("opt3")) << "locked: the teacher's level";
    for (const char* naam : {"opt1", "opt2", "opt3", "opt4", "opt5"}) EXPECT_FALSE(bruikbaar(naam)) << naam;
    EXPECT_FALSE(vind<QWidget>(venster, "opt3")->toolTip().isEmpty()) << "says who fixed it";
    EXPECT_TRUE(gekozen("opt9")) << "not locked: the child's own choice";
    EXPECT_TRUE(bruikbaar("opt8"));
    EXPECT_TRUE(gekozen("chkMoeilijk"));
    EXPECT_FALSE(bruikbaar("chkMoeilijk"));
    EXPECT_TRUE(gekozen("chkUitleg")) << "set by nobody: the default";

    // A new account has only the teacher's presets.
    std::filesystem::remove(eigen());
    open();
    EXPECT_TRUE(gekozen("opt8"));
    EXPECT_EQ(venster->instellingen().lengte, 3);
}

TEST_F(InstellingenTest, ValuesOutOfRangeCountAsNotSet) {
    schrijf(leerkracht(), "[instellingen]\nlengte=9\nlengteVast=true\naantal=15\nuitleg=misschien\n");
    open();
    EXPECT_TRUE(gekozen("opt2"));
    EXPECT_TRUE(bruikbaar("opt2"));
    EXPECT_TRUE(gekozen("opt7"));
    EXPECT_TRUE(gekozen("chkUitleg"));
}

}  // namespace
}  // namespace tuinzin::test
