// The agreement page: opened from the main window in the middle of a series and left again by its
// button, Alt+A or a close request, with the series, score and settings untouched; the hand
// pointer over the two links; the links handed to the desktop and the message when that fails.
#include "NepMedia.h"
#include "UiTest.h"

#include "core/Teksten.h"
#include "ui/Antwoordvak.h"
#include "ui/Vensters.h"
#include "ui/frmGebruik.h"
#include "ui/frmTuinzin.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrlQuery>
#include <QWindow>

#include <functional>
#include <memory>

namespace tuinzin::test {
namespace {

const std::string kZin = "Ik zie een boom.";

class GebruikTest : public UiTest {
protected:
    static frmGebruik* pagina() { return openVenster<frmGebruik>(); }
    static void verwijderd() {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A page of its own, without a main window behind it.
    frmGebruik* openPagina() {
        openGebruik(nullptr);
        return pagina();
    }
};

QWidget* eersteInTabVolgorde(QWidget& venster) {
    for (QWidget* w = venster.nextInFocusChain(); w != &venster; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus) return w;
    }
    return nullptr;
}

// What the child sees of a series and its settings.
struct Stand {
    int punten, teller, aantalOef, niveau;
    std::string opdracht;
    QString score, maxScore, antwoord;
    bool klaar, controleer, antwoordVak, zin, titelLoopt;
    bool langer, dertig, geluid;
    bool operator==(const Stand&) const = default;
};

Stand stand(frmTuinzin& h) {
    Oefening& o = h.oefening();
    return {o.Punten(),
            o.Teller(),
            o.AantalOef(),
            o.Niveau(),
            o.Opdracht(),
            vind<QLabel>(&h, "lblScore")->text(),
            vind<QLabel>(&h, "lblMaxScore")->text(),
            vind<Antwoordvak>(&h, "txtAntwoord")->text(),
            vind<QPushButton>(&h, "cmdKlaar")->isVisibleTo(&h),
            vind<QPushButton>(&h, "cmdControleer")->isVisibleTo(&h),
            vind<Antwoordvak>(&h, "txtAntwoord")->isVisibleTo(&h),
            vind<QLabel>(&h, "lblZin")->isVisibleTo(&h),
            vind<QTimer>(&h, "tmrTitel")->isActive(),
            vind<QRadioButton>(&h, "optLanger")->isChecked(),
            vind<QRadioButton>(&h, "optDertig")->isChecked(),
            vind<QCheckBox>(&h, "chkGeluid")->isChecked()};
}

TEST_F(GebruikTest, MainWindowComesBackWithItsSeriesWhicheverWayThePageIsLeft) {
    zetAlleZinnen(kZin);
    const struct {
        const char* weg;
        std::function<void(frmGebruik&)> terug;
    } wegen[] = {
        {"the button", [](frmGebruik& p) { QTest::mouseClick(vind<QPushButton>(&p, "cmdSluit"), Qt::LeftButton); }},
        {"Alt+A",
         [](frmGebruik& p) {
             QPointer<frmGebruik> pagina = &p;
             QTest::keyClick(&p, Qt::Key_A, Qt::AltModifier);
             // A shortcut presses the button visibly first, then clicks it.
             QElapsedTimer klok;
             klok.start();
             while (pagina && pagina->isVisible() && klok.elapsed() < 2000) QTest::qWait(10);
         }},
        {"a close request from the desktop", [](frmGebruik& p) { p.windowHandle()->close(); }},
    };
    for (const auto& w : wegen) {
        SCOPED_TRACE(w.weg);
        std::vector<Geluidsdata> gespeeld;
        QPointer<frmTuinzin> h = new frmTuinzin();
        h->zetGeluidSpeler(std::make_unique<NepGeluidSpeler>(&gespeeld));
        h->open();
        // Other settings than the first ones: the longest sentences, 30 exercises, no sounds.
        vind<QRadioButton>(h, "optLanger")->setChecked(true);
        vind<QRadioButton>(h, "optDertig")->setChecked(true);
        vind<QCheckBox>(h, "chkGeluid")->setChecked(false);
        vind<QPushButton>(h, "cmdInstellen")->click();
        // One sentence answered right, the next one half typed.
        vind<QPushButton>(h, "cmdStarten")->click();
        vind<QPushButton>(h, "cmdKlaar")->click();
        vind<Antwoordvak>(h, "txtAntwoord")->setText(QString::fromStdString(kZin));
        vind<QPushButton>(h, "cmdControleer")->click();
        ASSERT_EQ(h->oefening().Punten(), 5);
        vind<QPushButton>(h, "cmdKlaar")->click();
        vind<Antwoordvak>(h, "txtAntwoord")->setText(QStringLiteral("Ik zie"));
        const Stand voor = stand(*h);
        const int berichten = static_cast<int>(diensten->berichten.size());

        QTest::mouseClick(vind<Beeldvak>(h, "imgInfo"), Qt::LeftButton);
        QPointer<frmGebruik> p = pagina();
        ASSERT_FALSE(p.isNull());
        EXPECT_FALSE(h->isVisible());
        EXPECT_EQ(p->windowTitle(), QStringLiteral("   TAALVIS - Uw partner in educatieve software"));
        EXPECT_TRUE(p->windowState() & Qt::WindowMaximized);
        EXPECT_FALSE(p->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(p->focusWidget(), vind<QPushButton>(p, "cmdSluit"));
        EXPECT_EQ(eersteInTabVolgorde(*p), vind<QPushButton>(p, "cmdSluit"));
        EXPECT_TRUE(QTest::qWaitForWindowActive(p));

        w.terug(*p);
        verwijderd();
        EXPECT_TRUE(p.isNull());
        ASSERT_FALSE(h.isNull());
        EXPECT_TRUE(h->isVisible());
        EXPECT_TRUE(h->windowState() & Qt::WindowMaximized);
        EXPECT_EQ(stand(*h), voor);
        EXPECT_EQ(static_cast<int>(diensten->berichten.size()), berichten);

        // The series goes on where it was.
        vind<Antwoordvak>(h, "txtAntwoord")->setText(QString::fromStdString(kZin));
        vind<QPushButton>(h, "cmdControleer")->click();
        EXPECT_EQ(h->oefening().Punten(), 10);
        EXPECT_EQ(h->oefening().AantalOef(), 30);
        h->close();
        verwijderd();
    }
}

TEST_F(GebruikTest, AgreementTextIsReadOnlyAndStartsAtItsFirstLine) {
    frmGebruik* p = openPagina();
    ASSERT_TRUE(p);
    EXPECT_TRUE(vind<QPlainTextEdit>(p, "txtAfspraak")->isReadOnly());
    EXPECT_EQ(vind<QPlainTextEdit>(p, "txtAfspraak")->blockCount(), 51);  // one paragraph per line, ten of them empty
    EXPECT_EQ(vind<QPlainTextEdit>(p, "txtAfspraak")->document()->firstBlock().text(),
              QStringLiteral("TAALVIS – Uw partner in educatieve software"));
    EXPECT_EQ(vind<QPlainTextEdit>(p, "txtAfspraak")->verticalScrollBar()->value(), 0);
    EXPECT_GT(vind<QPlainTextEdit>(p, "txtAfspraak")->verticalScrollBar()->maximum(),
              0);  // longer than the box: it scrolls
    EXPECT_EQ(vind<QPlainTextEdit>(p, "txtAfspraak")->palette().color(QPalette::Base), QColor(255, 255, 192));

    // Typing changes nothing.
    vind<QPlainTextEdit>(p, "txtAfspraak")->setFocus();
    const QString tekst = vind<QPlainTextEdit>(p, "txtAfspraak")->toPlainText();
    QTest::keyClicks(vind<QPlainTextEdit>(p, "txtAfspraak"), QStringLiteral("xyz"));
    QTest::keyClick(vind<QPlainTextEdit>(p, "txtAfspraak"), Qt::Key_Delete);
    EXPECT_EQ(vind<QPlainTextEdit>(p, "txtAfspraak")->toPlainText(), tekst);
    p->cmdSluit_Click();
}

TEST_F(GebruikTest, HandPointerOnlyOverTheTwoLinks) {
    frmGebruik* p = openPagina();
    ASSERT_TRUE(p);
    for (QLabel* link : {vind<QLabel>(p, "lblMail"), vind<QLabel>(p, "lblURL")}) {
        const QCursor c = link->cursor();
        EXPECT_EQ(c.shape(), Qt::BitmapCursor) << link->objectName().toStdString();
        EXPECT_EQ(c.hotSpot(), QPoint(13, 5));
        const QImage hand = c.pixmap().toImage();
        ASSERT_EQ(hand.size(), QSize(32, 32));
        EXPECT_GT(qAlpha(hand.pixel(13, 6)), 0);  // the finger tip is drawn
        EXPECT_EQ(qAlpha(hand.pixel(0, 0)), 0);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{p, vind<QLabel>(p, "lblEmail"), vind<QLabel>(p, "lblWebsite"),
                                                      vind<QLabel>(p, "lblGebruik"), vind<Beeldvak>(p, "imgTaalvis")}) {
        EXPECT_FALSE(w->testAttribute(Qt::WA_SetCursor)) << w->objectName().toStdString();
        EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor) << w->objectName().toStdString();
    }
    p->cmdSluit_Click();
}

TEST_F(GebruikTest, LabelsShowTheirWholeText) {
    frmGebruik* p = openPagina();
    ASSERT_TRUE(p);
    EXPECT_EQ(vind<QLabel>(p, "lblMail")->text(), frmGebruik::mailAdres());
    EXPECT_EQ(vind<QLabel>(p, "lblURL")->text(), frmGebruik::website());
    EXPECT_EQ(vind<QPushButton>(p, "cmdSluit")->text(),
              QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"));
    // The version of this build, as the intro shows it.
    EXPECT_TRUE(vind<QLabel>(p, "lblVersie")->text().startsWith(QStringLiteral("Versie ")));
    EXPECT_EQ(vind<QLabel>(p, "lblVersie")->text(), QString::fromStdString(teksten::versieTekst()));
    for (QLabel* l : {vind<QLabel>(p, "lblEmail"), vind<QLabel>(p, "lblMail"), vind<QLabel>(p, "lblWebsite"),
                      vind<QLabel>(p, "lblURL"), vind<QLabel>(p, "lblGebruik"), vind<QLabel>(p, "lblVersie")}) {
        EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << l->objectName().toStdString();
        EXPECT_LE(l->geometry().right(), p->vlak().width()) << l->objectName().toStdString();
    }
    p->cmdSluit_Click();
}

TEST_F(GebruikTest, LinksGoToTheDesktopAndAFailureIsExplained) {
    const QString mail = frmGebruik::mailAdres();
    const QString website = frmGebruik::website();
    const struct {
        const char* link;
        const char* label;  // the object name of the link
        QString verwacht;   // the link as handed over, fully encoded
        QString inBericht;
    } gevallen[] = {
        {"mail", "lblMail",
         QStringLiteral("mailto:") + mail +
             QStringLiteral("?subject=Een%20bedenking%2C%20een%20vraagje%2C%20...%20voor%20TAALVIS."),
         mail},
        {"website", "lblURL", QUrl(website).toString(QUrl::FullyEncoded), website},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.link);
        for (const bool lukt : {true, false}) {
            frmGebruik* p = openPagina();
            ASSERT_TRUE(p);
            diensten->links.clear();
            diensten->berichten.clear();
            diensten->linksLukken = lukt;
            QTest::mouseClick(vind<QLabel>(p, g.label), Qt::LeftButton);
            ASSERT_EQ(diensten->links.size(), 1u);
            EXPECT_EQ(diensten->links[0].toString(QUrl::FullyEncoded), g.verwacht);
            EXPECT_TRUE(diensten->links[0].isValid());
            if (lukt) {
                EXPECT_TRUE(diensten->berichten.empty());
            } else {
                ASSERT_EQ(diensten->berichten.size(), 1u);
                EXPECT_EQ(diensten->berichten[0].titel, QStringLiteral("OEPS ! EEN FOUT !"));
                EXPECT_EQ(diensten->berichten[0].stijl, Stijl::Waarschuwing);
                EXPECT_TRUE(diensten->berichten[0].tekst.contains(g.inBericht));
            }
            // The page stays as it was.
            EXPECT_EQ(pagina(), p);
            p->cmdSluit_Click();
            verwijderd();
        }
    }
    // The subject arrives whole at the mail program.
    const QUrlQuery vraag(frmGebruik::mailLink());
    EXPECT_EQ(vraag.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Een bedenking, een vraagje, ... voor TAALVIS."));
    EXPECT_EQ(frmGebruik::mailLink().path(), mail);
}

TEST_F(GebruikTest, TheLinksAreReachedWithTabAndOpenWithEnterOrSpace) {
    frmGebruik* p = openPagina();
    ASSERT_TRUE(p);
    p->activateWindow();
    vind<QPushButton>(p, "cmdSluit")->setFocus();
    diensten->links.clear();
    QWidget* volgende = vind<QPushButton>(p, "cmdSluit")->nextInFocusChain();
    while (!(volgende->focusPolicy() & Qt::TabFocus)) volgende = volgende->nextInFocusChain();
    EXPECT_EQ(volgende, vind<QPlainTextEdit>(p, "txtAfspraak")) << "after the button comes the text";
    volgende = vind<QPlainTextEdit>(p, "txtAfspraak")->nextInFocusChain();
    while (!(volgende->focusPolicy() & Qt::TabFocus)) volgende = volgende->nextInFocusChain();
    EXPECT_EQ(volgende, vind<QLabel>(p, "lblMail"));
    QTest::keyClick(vind<QLabel>(p, "lblMail"), Qt::Key_Return);
    QTest::keyClick(vind<QLabel>(p, "lblURL"), Qt::Key_Space);
    ASSERT_EQ(diensten->links.size(), 2u);
    EXPECT_EQ(diensten->links[0].scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(diensten->links[1], QUrl(frmGebruik::website()));
    p->cmdSluit_Click();
    verwijderd();
}

}  // namespace
}  // namespace tuinzin::test
