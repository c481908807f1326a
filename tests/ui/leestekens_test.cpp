// "Mijn leestekens": one row per rule in the order of the vocabulary, with a bar and words for how
// sure the child is, read from a small progress file.
#include "UiTest.h"

#include "core/Voortgang.h"
#include "ui/Algemeen.h"
#include "ui/Ontwerp.h"
#include "ui/frmLeestekens.h"

#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QTest>

using namespace tuinzin;
using namespace tuinzin::test;

namespace {

constexpr const char* kVoortgang =
    "TUINZIN VOORTGANG 1\r\n"
    "kind \"Noor\"\r\n"
    "regel hoofdletter-begin 25 21 1718000000 11110111111111111000\r\n"
    "regel punt 4 3 1718000000 1101\r\n"
    "regel komma-opsomming 9 3 1718000000 001001001\r\n"
    "regel uitroepteken 1 1 1718000000 1\r\n"
    "kind \"Daan\"\r\n"
    "regel vraagteken 2 2 1718000000 11\r\n";

class LeestekensTest : public UiTest {
protected:
    LeestekensTest() { schrijf(Voortgang::bestandIn(Algemeen::gegevensMap()), kVoortgang); }

    static const frmLeestekens::Rij& rij(const frmLeestekens& venster, Regel r) {
        return venster.rijen().at(static_cast<std::size_t>(r));
    }
};

struct BalkGeval {
    const char* naam;
    Regel regel;
    QString balk;
    QString woord;
    double aandeel;
    QString tip;  // of the bar
};

class LeestekenBalken : public LeestekensTest, public testing::WithParamInterface<BalkGeval> {};

}  // namespace

TEST_P(LeestekenBalken, ShowHowSureTheChildIsInColourAndWords) {
    const BalkGeval& geval = GetParam();
    frmLeestekens* venster = openLeestekens(nullptr, QStringLiteral("Noor"));
    const auto& r = rij(*venster, geval.regel);
    EXPECT_EQ(r.naam->text(), qTekst(regelInfo(geval.regel).naam));
    EXPECT_EQ(r.balk->tekst(), geval.balk);
    EXPECT_EQ(r.woord->text(), geval.woord);
    EXPECT_DOUBLE_EQ(r.balk->aandeel(), geval.aandeel);
    EXPECT_EQ(r.balk->toolTip(), geval.tip);
    EXPECT_EQ(r.woord->palette().color(QPalette::WindowText), frmLeestekens::woordKleur(r.balk->niveau()));

    // The bar is filled in its colour up to the share, and empty (white or grey) beyond it.
    const QImage beeld = r.balk->grab().toImage();
    const int midden = beeld.height() / 2;
    const QColor vol = frmLeestekens::balkKleur(r.balk->niveau());
    if (geval.aandeel > 0) {
        EXPECT_EQ(beeld.pixelColor(static_cast<int>(beeld.width() * geval.aandeel * 0.2), midden), vol);
    }
    if (geval.aandeel < 1) {
        const bool geoefend = r.balk->niveau() != Zekerheidsniveau::NietGeoefend;
        EXPECT_EQ(beeld.pixelColor(beeld.width() - 6, midden), geoefend ? QColor(Qt::white) : QColor(236, 236, 236));
    }
    venster->close();
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, LeestekenBalken,
    testing::Values(BalkGeval{"sixteen_of_the_last_twenty_is_good", Regel::HoofdletterBegin,
                              QStringLiteral("16 van de 20 goed"), QStringLiteral("Dit kun je goed!"), 0.8,
                              QStringLiteral("16 van de laatste 20 keer goed; in totaal 25 keer geoefend.")},
                    BalkGeval{"three_of_four_is_almost", Regel::Punt, QStringLiteral("3 van de 4 goed"),
                              QStringLiteral("Bijna!"), 0.75, QStringLiteral("3 van de 4 keer goed.")},
                    BalkGeval{"three_of_nine_needs_attention", Regel::KommaOpsomming, QStringLiteral("3 van de 9 goed"),
                              QStringLiteral("Let hier nog op."), 3.0 / 9.0, QStringLiteral("3 van de 9 keer goed.")},
                    // One right try earns no praise yet (the rule of core/Zekerheid).
                    BalkGeval{"one_try_needs_more_practice", Regel::Uitroepteken, QStringLiteral("1 van de 1 goed"),
                              QStringLiteral("Oefen dit nog een paar keer."), 1.0,
                              QStringLiteral("1 van de 1 keer goed.")},
                    BalkGeval{"another_childs_rule_is_not_practised", Regel::Vraagteken,
                              QStringLiteral("nog niet geoefend"), QString(), 0.0, QString()}),
    [](const auto& rij) { return std::string(rij.param.naam); });

TEST_F(LeestekensTest, ListsEveryRuleInTheOrderOfTheVocabularyAndGreysWhatWasNotPractised) {
    frmLeestekens* venster = openLeestekens(nullptr, QStringLiteral("Noor"));
    EXPECT_EQ(vind<QLabel>(venster, "lblNaam")->text(), QStringLiteral("Noor"));
    ASSERT_EQ(venster->rijen().size(), alleRegels().size());
    int nietGeoefend = 0;
    for (std::size_t i = 0; i < alleRegels().size(); ++i) {
        const auto& r = venster->rijen()[i];
        EXPECT_EQ(r.regel, alleRegels()[i].regel);
        if (r.balk->niveau() == Zekerheidsniveau::NietGeoefend) {
            ++nietGeoefend;
            EXPECT_EQ(r.naam->palette().color(QPalette::WindowText), QColor(128, 128, 128)) << i;
        } else {
            EXPECT_EQ(r.naam->palette().color(QPalette::WindowText), QColor(0, 0, 128)) << i;
        }
    }
    EXPECT_EQ(nietGeoefend, static_cast<int>(alleRegels().size()) - 4);
    venster->close();
}

TEST_F(LeestekensTest, TellsAChildWhoNeverPractisedToMakeAFewSentencesFirst) {
    frmLeestekens* venster = openLeestekens(nullptr, QStringLiteral("Sem"));
    EXPECT_EQ(vind<QLabel>(venster, "lblUitleg")->text(),
              QStringLiteral("Je hebt nog niet geoefend. Maak eerst een paar zinnen!"));
    for (const auto& r : venster->rijen()) EXPECT_EQ(r.balk->tekst(), QStringLiteral("nog niet geoefend"));
    venster->close();
}

TEST_F(LeestekensTest, ShowsADamagedFileAsFarAsItReadsAndLeavesItAsItIs) {
    const std::string beschadigd = std::string(kVoortgang) + "onzin\r\n";
    const auto pad = Voortgang::bestandIn(Algemeen::gegevensMap());
    schrijf(pad, beschadigd);
    frmLeestekens* venster = openLeestekens(nullptr, QStringLiteral("Noor"));
    EXPECT_EQ(rij(*venster, Regel::Punt).balk->tekst(), QStringLiteral("3 van de 4 goed"));
    venster->close();
    EXPECT_EQ(lees(pad), beschadigd) << "looking never writes";
}

TEST_F(LeestekensTest, GrowsWithTheMainWindowAsFarAsTheScreenAllows) {
    frmLeestekens* gewoon = openLeestekens(nullptr, QStringLiteral("Noor"));
    const QSize gewoneMaat = gewoon->size();
    const int gewoneBalk = rij(*gewoon, Regel::Punt).balk->width();
    gewoon->close();

    // Design areas drawn larger than their design stand in for a main window on a larger screen: a
    // little larger (the test screen has room for that), and half as large again (it has not).
    struct Geval {
        double schaal;
        double groei;  // expected, against the window without a main window
    };
    for (const Geval geval : {Geval{1.02, 1.02}, Geval{1.5, 0.0}}) {
        Ontwerpvlak hoofd(12000, 9000, true, nullptr);
        hoofd.pasIn(QSize(qRound(800 * geval.schaal), qRound(600 * geval.schaal)));
        ASSERT_NEAR(hoofd.schaal(), geval.schaal, 1e-9);

        frmLeestekens* venster = openLeestekens(&hoofd, QStringLiteral("Noor"));
        const QRect ruimte = venster->screen()->availableGeometry();
        const double groei = static_cast<double>(venster->width()) / gewoneMaat.width();
        if (geval.groei > 0) {
            EXPECT_NEAR(groei, geval.groei, 0.005) << geval.schaal;
        } else {
            EXPECT_GT(groei, 1.0);
            EXPECT_LT(groei, geval.schaal) << "held back by the screen";
        }
        EXPECT_NEAR(static_cast<double>(venster->height()) / gewoneMaat.height(), groei, 0.005) << "uniformly";
        EXPECT_TRUE(ruimte.contains(QRect(ruimte.topLeft(), venster->size()))) << "it fits the screen";
        // The rows grow with the window, bars and all.
        EXPECT_NEAR(rij(*venster, Regel::Punt).balk->width(), gewoneBalk * groei, 1.0) << geval.schaal;
        venster->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(LeestekensTest, SluitenAndEscapeCloseTheWindow) {
    for (const bool escape : {false, true}) {
        QPointer<frmLeestekens> venster = openLeestekens(nullptr, QStringLiteral("Noor"));
        EXPECT_TRUE(venster->isVisible());
        EXPECT_TRUE(venster->isModal());
        if (escape) {
            QTest::keyClick(venster, Qt::Key_Escape);
        } else {
            QTest::mouseClick(vind<QPushButton>(venster, "cmdSluiten"), Qt::LeftButton);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(venster.isNull()) << (escape ? "Escape" : "Sluiten");
    }
}
