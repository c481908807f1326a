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
    for (const char* naam : {"optKorter", "optLanger", "optTien", "optDertig", "chkUitleg", "chkMoeilijk"})
        EXPECT_TRUE(bruikbaar(naam));
    EXPECT_FALSE(std::filesystem::exists(eigen())) << "nothing written until the child chooses";
}

TEST_F(InstellingenTest, WhatTheChildChoseIsThereAtTheNextStart) {
    open();
    QTest::mouseClick(vind<QWidget>(venster, "imgInstellen"), Qt::LeftButton);
    vind<QAbstractButton>(venster, "optLang")->click();
    vind<QAbstractButton>(venster, "optDertig")->click();
    vind<QAbstractButton>(venster, "chkUitleg")->click();
    vind<QAbstractButton>(venster, "chkMoeilijk")->click();
    open();
    EXPECT_TRUE(gekozen("optLang"));
    EXPECT_TRUE(gekozen("optDertig"));
    EXPECT_FALSE(gekozen("chkUitleg"));
    EXPECT_TRUE(gekozen("chkMoeilijk"));
    EXPECT_EQ(venster->instellingen().lengte, 4);
    EXPECT_EQ(venster->instellingen().aantalOefeningen, 30);
}

TEST_F(InstellingenTest, ATeachersPresetCountsUntilTheChildChoosesAndALockAlways) {
    schrijf(leerkracht(), "[instellingen]\nlengte=3\nlengteVast=true\naantal=20\nmoeilijk=true\nmoeilijkVast=true\n");
    schrijf(eigen(), "[instellingen]\nlengte=5\naantal=30\nmoeilijk=false\n");
    open();
    EXPECT_TRUE(gekozen("optGewoon")) << "locked: the teacher's level";
    for (const char* naam : {"optKorter", "optKort", "optGewoon", "optLang", "optLanger"})
        EXPECT_FALSE(bruikbaar(naam)) << naam;
    EXPECT_FALSE(vind<QWidget>(venster, "optGewoon")->toolTip().isEmpty()) << "says who fixed it";
    EXPECT_TRUE(gekozen("optDertig")) << "not locked: the child's own choice";
    EXPECT_TRUE(bruikbaar("optTwintig"));
    EXPECT_TRUE(gekozen("chkMoeilijk"));
    EXPECT_FALSE(bruikbaar("chkMoeilijk"));
    EXPECT_TRUE(gekozen("chkUitleg")) << "set by nobody: the default";

    // A new account has only the teacher's presets.
    std::filesystem::remove(eigen());
    open();
    EXPECT_TRUE(gekozen("optTwintig"));
    EXPECT_EQ(venster->instellingen().lengte, 3);
}

TEST_F(InstellingenTest, ValuesOutOfRangeCountAsNotSet) {
    schrijf(leerkracht(), "[instellingen]\nlengte=9\nlengteVast=true\naantal=15\nuitleg=misschien\n");
    open();
    EXPECT_TRUE(gekozen("optKort"));
    EXPECT_TRUE(bruikbaar("optKort"));
    EXPECT_TRUE(gekozen("optTien"));
    EXPECT_TRUE(gekozen("chkUitleg"));
}

}  // namespace
}  // namespace tuinzin::test
