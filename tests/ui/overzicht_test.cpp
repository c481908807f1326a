// The teacher's overview: a row per child and a column per rule, sorting by a click on a header,
// the CSV file for a spreadsheet, written through a scripted save dialog and read back, and every
// result carried to another device in one file and read in from one.
#include "UiTest.h"

#include "core/Uitwisseling.h"
#include "core/Voortgang.h"
#include "ui/Algemeen.h"
#include "ui/frmOverzicht.h"

#include <QDateTime>
#include <QHeaderView>
#include <QPointer>
#include <QTest>
#include <QTextDocument>

using namespace tuinzin;
using namespace tuinzin::test;

namespace {

constexpr std::int64_t kTijd = 1718000000;

// Four children: Kind 10 and Kind 2 (to sort as numbers), Noor, and a name a spreadsheet must not
// take for a formula or split at its ";".
const std::string kVoortgang =
    "TUINZIN VOORTGANG 1\r\n"
    "kind \"Noor\"\r\n"
    "regel hoofdletter-begin 25 21 1718000300 11110111111111111000\r\n"
    "regel punt 4 3 1718000300 1101\r\n"
    "kind \"Kind 10\"\r\n"
    "regel hoofdletter-begin 2 2 1718000100 11\r\n"
    "regel punt 2 0 1718000100 00\r\n"
    "kind \"=1+1; Jan\"\r\n"
    "regel hoofdletter-begin 1 1 1718000200 1\r\n"
    "kind \"Kind 2\"\r\n"
    "regel hoofdletter-begin 3 1 1718000000 001\r\n"
    "regel punt 3 3 1718000000 111\r\n";

class OverzichtTest : public UiTest {
protected:
    OverzichtTest() { schrijf(Voortgang::bestandIn(Algemeen::gegevensMap()), kVoortgang); }

    // The names of the rows in the order shown.
    static QStringList namen(const frmOverzicht& venster) {
        QStringList namen;
        const auto* model = vind<QTableView>(&venster, "tblOverzicht")->model();
        for (int r = 0; r < model->rowCount(); ++r) namen << model->index(r, OverzichtModel::kNaam).data().toString();
        return namen;
    }
    static void klikKop(frmOverzicht& venster, int kolom) {
        QHeaderView* kop = vind<QTableView>(&venster, "tblOverzicht")->horizontalHeader();
        vind<QTableView>(&venster, "tblOverzicht")
            ->scrollTo(vind<QTableView>(&venster, "tblOverzicht")->model()->index(0, kolom));
        const QPoint plek(kop->sectionViewportPosition(kolom) + kop->sectionSize(kolom) / 2, kop->height() / 2);
        QTest::mouseClick(kop->viewport(), Qt::LeftButton, {}, plek);
    }
    static int kolom(Regel r) { return OverzichtModel::kEersteRegel + static_cast<int>(r); }
};

// A CSV text split into rows and fields, with quoted fields undone.
std::vector<QStringList> leesCsv(const QString& tekst) {
    std::vector<QStringList> rijen;
    QStringList rij;
    QString veld;
    bool inAanhaling = false;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        if (inAanhaling) {
            if (c == QLatin1Char('"') && i + 1 < tekst.size() && tekst[i + 1] == QLatin1Char('"')) {
                veld += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                inAanhaling = false;
            } else {
                veld += c;
            }
        } else if (c == QLatin1Char('"')) {
            inAanhaling = true;
        } else if (c == QLatin1Char(';')) {
            rij << veld;
            veld.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < tekst.size() && tekst[i + 1] == QLatin1Char('\n')) {
            rij << veld;
            veld.clear();
            rijen.push_back(rij);
            rij.clear();
            ++i;
        } else {
            veld += c;
        }
    }
    EXPECT_TRUE(veld.isEmpty() && rij.isEmpty()) << "the last line ends in CR LF";
    return rijen;
}

QString datum(std::int64_t tijd) {
    return QDateTime::fromSecsSinceEpoch(tijd).toString(QStringLiteral("dd-MM-yyyy HH:mm"));
}

}  // namespace

TEST_F(OverzichtTest, ShowsEveryChildWithTheShareRightAndTheTriesPerRule) {
    frmOverzicht* venster = openOverzicht(nullptr);
    const OverzichtModel* model = venster->model();
    ASSERT_EQ(model->rowCount(), 4);
    EXPECT_EQ(model->columnCount(), OverzichtModel::kEersteRegel + static_cast<int>(alleRegels().size()));
    EXPECT_EQ(model->headerData(kolom(Regel::KommaOpsomming), Qt::Horizontal).toString(),
              QStringLiteral("komma-opsomming"));
    EXPECT_TRUE(model->headerData(kolom(Regel::KommaOpsomming), Qt::Horizontal, Qt::ToolTipRole)
                    .toString()
                    .startsWith(QStringLiteral("de komma in een opsomming:")));

    const int noor = 0;  // the order of the file
    EXPECT_EQ(model->index(noor, OverzichtModel::kNaam).data().toString(), QStringLiteral("Noor"));
    EXPECT_EQ(model->index(noor, OverzichtModel::kZinnen).data().toInt(), 25);
    EXPECT_EQ(model->index(noor, OverzichtModel::kLaatst).data().toString(), datum(kTijd + 300));
    EXPECT_EQ(model->index(noor, kolom(Regel::HoofdletterBegin)).data().toString(), QStringLiteral("80 %  (25\u00D7)"));
    EXPECT_EQ(model->index(noor, kolom(Regel::Punt)).data().toString(), QStringLiteral("75 %  (4\u00D7)"));
    EXPECT_FALSE(model->index(noor, kolom(Regel::Vraagteken)).data().isValid()) << "not practised: empty";
    // "laatste" only when the child practised the rule more often than the share counts.
    const std::pair<Regel, QString> tips[] = {
        {Regel::Punt,
         QStringLiteral("Noor \u2013 de punt aan het eind: 3 van de 4 keer goed, het laatst geoefend op ")},
        {Regel::HoofdletterBegin, QStringLiteral("Noor \u2013 de hoofdletter aan het begin: 16 van de laatste 20 keer "
                                                 "goed, in totaal 25 keer geoefend, het laatst op ")},
    };
    for (const auto& [regel, tip] : tips) {
        EXPECT_EQ(model->index(noor, kolom(regel)).data(Qt::ToolTipRole).toString(),
                  Qt::convertFromPlainText(tip + datum(kTijd + 300)));
    }
    venster->close();
}

TEST_F(OverzichtTest, SortsByTheClickedHeaderWithUnpractisedRulesAlwaysLast) {
    frmOverzicht* venster = openOverzicht(nullptr);
    EXPECT_EQ(namen(*venster), (QStringList{QStringLiteral("=1+1; Jan"), QStringLiteral("Kind 2"),
                                            QStringLiteral("Kind 10"), QStringLiteral("Noor")}))
        << "names sort as a person sorts them at the start";

    klikKop(*venster, kolom(Regel::Punt));
    EXPECT_EQ(namen(*venster), (QStringList{QStringLiteral("Kind 10"), QStringLiteral("Noor"), QStringLiteral("Kind 2"),
                                            QStringLiteral("=1+1; Jan")}));
    klikKop(*venster, kolom(Regel::Punt));
    EXPECT_EQ(namen(*venster), (QStringList{QStringLiteral("Kind 2"), QStringLiteral("Noor"), QStringLiteral("Kind 10"),
                                            QStringLiteral("=1+1; Jan")}));

    klikKop(*venster, OverzichtModel::kLaatst);
    EXPECT_EQ(namen(*venster), (QStringList{QStringLiteral("Kind 2"), QStringLiteral("Kind 10"),
                                            QStringLiteral("=1+1; Jan"), QStringLiteral("Noor")}));
    klikKop(*venster, OverzichtModel::kZinnen);
    EXPECT_EQ(namen(*venster).front(), QStringLiteral("=1+1; Jan"));
    venster->close();
}

TEST_F(OverzichtTest, WritesACsvFileThatReadsBackAsTheTableInTheOrderShown) {
    frmOverzicht* venster = openOverzicht(nullptr);
    klikKop(*venster, kolom(Regel::Punt));  // Kind 10, Noor, Kind 2, =1+1; Jan
    const auto pad = werkmap() / "uitvoer" / "klas";
    diensten->bewaarAntwoorden.push_back(QString::fromStdString(pad.string()));
    QTest::mouseClick(vind<QPushButton>(venster, "cmdBewaren"), Qt::LeftButton);

    ASSERT_EQ(diensten->bewaarVragen.size(), 1u);
    EXPECT_TRUE(diensten->bewaarVragen[0].tekst.endsWith(QStringLiteral("leestekens-overzicht.csv")));
    auto csvPad = pad;
    csvPad += ".csv";  // a name without an extension gets one
    ASSERT_EQ(diensten->berichten.size(), 1u);
    EXPECT_EQ(diensten->berichten[0].titel, QStringLiteral("OVERZICHT BEWAARD"));
    EXPECT_EQ(diensten->berichten[0].tekst,
              QStringLiteral("Het overzicht is bewaard in het bestand:\r\n") + QString::fromStdString(csvPad.string()));

    const std::string bytes = lees(csvPad);
    ASSERT_TRUE(bytes.starts_with("\xEF\xBB\xBF")) << "UTF-8 with a byte order mark";
    const QString tekst = QString::fromUtf8(bytes.substr(3));
    EXPECT_TRUE(tekst.contains(QStringLiteral("\"'=1+1; Jan\""))) << "quoted, and not a formula";
    const auto rijen = leesCsv(tekst);
    ASSERT_EQ(rijen.size(), 5u);
    const QStringList& kop = rijen[0];
    ASSERT_EQ(kop.size(), 3 + 2 * static_cast<int>(alleRegels().size()));
    EXPECT_EQ(kop.mid(0, 5),
              (QStringList{QStringLiteral("Naam"), QStringLiteral("Zinnen"), QStringLiteral("Laatst geoefend"),
                           QStringLiteral("hoofdletter-begin % goed"), QStringLiteral("hoofdletter-begin keer")}));
    const int punt = 3 + 2 * static_cast<int>(Regel::Punt);
    const int vraagteken = 3 + 2 * static_cast<int>(Regel::Vraagteken);
    struct Verwacht {
        QString naam, zinnen, laatst, beginProcent, beginKeer, puntProcent, puntKeer;
    };
    const std::vector<Verwacht> verwacht = {
        {QStringLiteral("Kind 10"), "2", datum(kTijd + 100), "100", "2", "0", "2"},
        {QStringLiteral("Noor"), "25", datum(kTijd + 300), "80", "25", "75", "4"},
        {QStringLiteral("Kind 2"), "3", datum(kTijd), "33", "3", "100", "3"},
        {QStringLiteral("'=1+1; Jan"), "1", datum(kTijd + 200), "100", "1", "", ""},
    };
    for (std::size_t i = 0; i < verwacht.size(); ++i) {
        const QStringList& rij = rijen[i + 1];
        ASSERT_EQ(rij.size(), kop.size()) << i;
        const Verwacht& v = verwacht[i];
        EXPECT_EQ(rij.mid(0, 5), (QStringList{v.naam, v.zinnen, v.laatst, v.beginProcent, v.beginKeer})) << i;
        EXPECT_EQ(rij.mid(punt, 2), (QStringList{v.puntProcent, v.puntKeer})) << i;
        EXPECT_EQ(rij.mid(vraagteken, 2), (QStringList{QString(), QString()})) << i;
    }
    venster->close();
}

TEST_F(OverzichtTest, CancellingTheSaveDialogWritesNothingAndAFailedWriteSaysSo) {
    frmOverzicht* venster = openOverzicht(nullptr);
    QTest::mouseClick(vind<QPushButton>(venster, "cmdBewaren"), Qt::LeftButton);  // no answer: Cancel
    EXPECT_EQ(diensten->bewaarVragen.size(), 1u);
    EXPECT_TRUE(diensten->berichten.empty());

    schrijf(werkmap() / "geen-map", "een bestand, geen map");
    const auto pad = werkmap() / "geen-map" / "klas.csv";
    diensten->bewaarAntwoorden.push_back(QString::fromStdString(pad.string()));
    QTest::mouseClick(vind<QPushButton>(venster, "cmdBewaren"), Qt::LeftButton);
    ASSERT_EQ(diensten->berichten.size(), 1u);
    EXPECT_EQ(diensten->berichten[0].stijl, Stijl::Waarschuwing);
    EXPECT_EQ(diensten->berichten[0].tekst,
              QStringLiteral("Het overzicht kon niet bewaard worden in het bestand:\r\n") +
                  QString::fromStdString(pad.string()) +
                  QStringLiteral("\r\n\r\nStaat het bestand nog open in een ander programma? Sluit het dan en "
                                 "probeer het nog eens, of kies een andere map."));
    venster->close();
}

TEST_F(OverzichtTest, WithoutAnyProgressSaysSoAndOffersNothingToSave) {
    std::filesystem::remove(Voortgang::bestandIn(Algemeen::gegevensMap()));
    QPointer<frmOverzicht> venster = openOverzicht(nullptr);
    EXPECT_EQ(venster->model()->rowCount(), 0);
    EXPECT_EQ(vind<QLabel>(venster, "lblUitleg")->text(),
              QStringLiteral("Er is nog niet geoefend op dit apparaat, en er zijn nog geen resultaten ingelezen."));
    EXPECT_FALSE(vind<QPushButton>(venster, "cmdBewaren")->isEnabled());
    QTest::mouseClick(vind<QPushButton>(venster, "cmdSluiten"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(venster.isNull());
}

TEST_F(OverzichtTest, ExportsEveryResultAndReadsAnotherDevicesFileInOnce) {
    // Another device, where Noor made one more sentence and Lotte practised.
    const auto ander = werkmap() / "ander";
    const Regel geoefend[] = {Regel::HoofdletterBegin, Regel::Punt};
    bewaarOefening(Voortgang::bestandIn(ander), "Noor", geoefend, {}, kTijd + 900);
    bewaarOefening(Voortgang::bestandIn(ander), "Lotte", geoefend, {}, kTijd + 1000);
    schrijf(ander / "scores1.dat", "\"Lotte\",12,3\r\n");
    schrijf(Algemeen::gegevensMap() / "scores1.dat", "\"Noor\",9,2\r\n\"Daan\",14,1\r\n");
    const auto anderBestand = werkmap() / "van-ander.tuinzin";
    schrijf(anderBestand, Uitwisseling(ander).exporteer().inhoud);
    const auto kapot = werkmap() / "kapot.tuinzin";
    schrijf(kapot, "TUINZIN UITWISSELING 1\r\nvan x\r\n");

    frmOverzicht* venster = openOverzicht(nullptr);
    const auto eigen = werkmap() / "uitvoer" / "klas";
    diensten->bewaarAntwoorden.push_back(QString::fromStdString(eigen.string()));
    QTest::mouseClick(vind<QPushButton>(venster, "cmdResultatenBewaren"), Qt::LeftButton);
    ASSERT_EQ(diensten->bewaarVragen.size(), 1u);
    EXPECT_TRUE(diensten->bewaarVragen[0].tekst.endsWith(QStringLiteral("tuinzin-resultaten.tuinzin")));
    auto eigenBestand = eigen;
    eigenBestand += ".tuinzin";
    ASSERT_EQ(diensten->berichten.size(), 1u);
    EXPECT_EQ(diensten->berichten[0].titel, QStringLiteral("RESULTATEN BEWAARD"));
    EXPECT_TRUE(lees(eigenBestand).starts_with("TUINZIN UITWISSELING 1\r\n"));

    struct Stap {
        std::filesystem::path bestand;
        QString titel;
        QString tekstBegin;
    };
    const Stap stappen[] = {
        {anderBestand, QStringLiteral("RESULTATEN INGELEZEN"), QStringLiteral("De resultaten uit dit bestand tellen")},
        {anderBestand, QStringLiteral("RESULTATEN INLEZEN"),
         QStringLiteral("Alles uit dit bestand stond al in het overzicht.")},
        {eigenBestand, QStringLiteral("RESULTATEN INLEZEN"), QStringLiteral("Dit bestand komt van dit apparaat zelf.")},
        {kapot, QStringLiteral("OEPS ! EEN FOUT !"), QStringLiteral("Dit bestand kan niet ingelezen worden")},
        {werkmap() / "bestaat-niet.tuinzin", QStringLiteral("OEPS ! EEN FOUT !"),
         QStringLiteral("Dit bestand kon niet gelezen worden:")},
    };
    for (const Stap& stap : stappen) {
        diensten->berichten.clear();
        diensten->openAntwoorden.push_back(QString::fromStdString(stap.bestand.string()));
        QTest::mouseClick(vind<QPushButton>(venster, "cmdResultatenInlezen"), Qt::LeftButton);
        ASSERT_EQ(diensten->berichten.size(), 1u) << stap.bestand;
        EXPECT_EQ(diensten->berichten[0].titel, stap.titel) << stap.bestand;
        EXPECT_TRUE(diensten->berichten[0].tekst.startsWith(stap.tekstBegin))
            << diensten->berichten[0].tekst.toStdString();
        // Noor's sentences of both devices, counted once however often the file is read in.
        EXPECT_EQ(namen(*venster).size(), 5) << stap.bestand;
        const OverzichtModel* model = venster->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            if (model->kind(r).naam == "Noor") {
                EXPECT_EQ(model->index(r, OverzichtModel::kZinnen).data().toInt(), 26);
            }
        }
    }
    EXPECT_EQ(diensten->openVragen.size(), 5u);

    // The top 10 of both computers together, in the top-10 window's columns.
    QString top10;
    diensten->tijdensBericht = [&](const GetoondBericht& b) {
        if (auto* lijst = qobject_cast<QLabel*>(b.extra); lijst && lijst->objectName() == "lblTop10Samen") {
            top10 = lijst->text();
        }
    };
    QTest::mouseClick(vind<QPushButton>(venster, "cmdTop10Samen"), Qt::LeftButton);
    ASSERT_EQ(diensten->berichten.size(), 2u);
    EXPECT_EQ(diensten->berichten[1].titel, QStringLiteral("DE 10 HOOGSTE SCORES"));
    EXPECT_TRUE(
        top10.startsWith(QStringLiteral("1. Daan                       14    1\n2. Lotte                      12    3\n"
                                        "3. Noor                       9    2\n4. ")))
        << top10.toStdString();
    venster->close();
}
