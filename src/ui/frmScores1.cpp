#include "ui/frmScores1.h"

#include "core/Scores.h"
#include "ui/Algemeen.h"
#include "ui/Vensters.h"

#include <QCloseEvent>
#include <QLabel>
#include <QScreen>

namespace tuinzin {

frmScores1::frmScores1(QWidget* ouder) : QDialog(ouder, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmScores1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    achtergrond(this, kVensterGrijs);
    setWindowTitle(QStringLiteral("-"));

    vlak_ = new Ontwerpvlak(6435, 4305, true, this);
    const QColor marine(0, 0, 128);
    const Letter kop{QStringLiteral("Arial"), 15.75, false, true};
    auto label = [&](const char* naam, const QString& tekst, const QRect& plek, const QColor& k, const Letter& l) {
        auto* lbl = new QLabel(tekst, vlak_);
        lbl->setObjectName(QLatin1String(naam));
        kleur(lbl, k);
        vlak_->plaats(lbl, plek, l);
        return lbl;
    };
    label("lblGebruikers", QStringLiteral("Gebruikers :"), {600, 120, 1935, 375}, marine, kop);
    label("lblKopScore", QStringLiteral("S"), {4800, 120, 255, 375}, marine, kop);
    label("lblKopNiveau", QStringLiteral("N"), {5520, 120, 495, 375}, marine, kop);

    // A disabled container, so the list takes no clicks or keys: it cannot be selected or scrolled.
    auto* fraVasteLijst = new QWidget(vlak_);
    fraVasteLijst->setObjectName(QStringLiteral("fraVasteLijst"));
    vlak_->plaats(fraVasteLijst, {240, 600, 5895, 2775});
    fraVasteLijst->setEnabled(false);
    lstScores_ = new QListWidget(fraVasteLijst);
    lstScores_->setObjectName(QStringLiteral("lstScores"));
    lstScores_->setFrameShape(QFrame::Box);
    lstScores_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstScores_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette lijst = lstScores_->palette();
    for (auto groep : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        lijst.setColor(groep, QPalette::Base, QColor(255, 255, 192));
        lijst.setColor(groep, QPalette::Text, QColor(0, 0, 192));
    }
    lstScores_->setPalette(lijst);
    vlak_->plaats(lstScores_, {0, 0, 5895, 2760}, Letter{QStringLiteral("Courier New"), 12, true, false});

    label("lblUitlegScore", QStringLiteral("S = Score"), {360, 3480, 2055, 375}, Qt::black,
          Letter{QStringLiteral("Arial"), 12, true, false});
    label("lblUitlegNiveau", QStringLiteral("N = Niveau"), {360, 3840, 2775, 375}, Qt::black,
          Letter{QStringLiteral("Arial"), 12, true, false});

    cmdSluiten_ = new QPushButton(QStringLiteral("Sluiten"), vlak_);
    cmdSluiten_->setObjectName(QStringLiteral("cmdSluiten"));
    cmdSluiten_->setStyleSheet(knopStijl(QColor(192, 255, 255)));
    cmdSluiten_->setDefault(true);
    cmdSluiten_->setAutoDefault(true);
    vlak_->plaats(cmdSluiten_, {3240, 3600, 1455, 585}, Letter{QStringLiteral("Arial"), 18, false, false});
    connect(cmdSluiten_, &QPushButton::clicked, this, &frmScores1::cmdSluiten_Click);

    // As large against the screen as the main window is: the rows stay easy to read on a large screen.
    const double schaal = vensterSchaal(this, 6435, 4305);
    setFixedSize(qRound(6435 / 15.0 * schaal), qRound(4305 / 15.0 * schaal));
    vlak_->pasIn(size());

    // Opening: the caption, then the table as the file holds it now.
    setWindowTitle(QStringLiteral("  TUINZIN  -  DE TOP 10."));
    Scores tabel(Algemeen::mappen().scoresBestand());
    tabel.LeesScores();
    lstScores_->clear();
    // All ten rows fit in the list, evenly spaced.
    const int rijHoogte = (lstScores_->height() - 2 * lstScores_->frameWidth()) / Scores::kAantalRijen;
    for (int r = 1; r <= Scores::kAantalRijen; ++r) {
        auto* rij = new QListWidgetItem(QString::fromStdString(tabel.vensterRegel(r)), lstScores_);
        rij->setSizeHint(QSize(lstScores_->width(), rijHoogte));
    }
}

void frmScores1::cmdSluiten_Click() {
    if (gesloten_) return;
    gesloten_ = true;
    openEinde();
    close();
}

void frmScores1::reject() { cmdSluiten_Click(); }

void frmScores1::closeEvent(QCloseEvent* e) {
    if (!gesloten_) {
        // A close request from the desktop takes the one way out (a close() from here would be ignored).
        gesloten_ = true;
        openEinde();
    }
    e->accept();  // not QDialog's own handling, which would reject (and so "Sluiten") once more
}

void openScores() {
    auto* venster = new frmScores1();
    if (QScreen* scherm = venster->screen()) {
        venster->move(scherm->availableGeometry().center() - venster->rect().center());
    }
    venster->show();
    venster->cmdSluiten_->setFocus();
}

}  // namespace tuinzin
