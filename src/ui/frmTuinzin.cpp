#include "ui/frmTuinzin.h"

#include "ui/Algemeen.h"
#include "ui/AnimatieVenster.h"
#include "ui/Diensten.h"
#include "ui/Vensters.h"
#include "ui/frmHelp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QScreen>

namespace tuinzin {

frmTuinzin::frmTuinzin(QWidget* ouder) : QWidget(ouder, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmTuinzin"));
    setWindowTitle(QStringLiteral("- "));
    setAttribute(Qt::WA_DeleteOnClose);
    achtergrond(this, kVensterGrijs);

    vlak_ = new Ontwerpvlak(12000, 8400, true, this);
    connect(vlak_, &Ontwerpvlak::achtergrondGeklikt, this, &frmTuinzin::sluitHelpVensters);
    bouwOefening();
    bouwIcoonbalk();
    bouwInstellingen();
    bouwMuziekkeuze();
    animatie_ = maakAnimatie(*this);

    tmrTitel.setInterval(600);
    tmrTijd.setInterval(1000);
    // One tick per peek: the sentence hides a second after the peek, and the sentence that the
    // check shows for comparison then stays in view.
    tmrTijd.setSingleShot(true);
    tmrAnimGif.setInterval(0);
    oefening_ = std::make_unique<Oefening>(*this, toeval_, Algemeen::mappen(),
                                           [] { return Algemeen::Naam().toStdString(); });
    verbind();
    resize(800, 560);
}

frmTuinzin::~frmTuinzin() = default;

void frmTuinzin::doe(const std::function<void()>& stap) {
    ++bezig_;
    stap();
    --bezig_;
}

AnimatieVenster& frmTuinzin::animatie() { return *animatie_; }

void frmTuinzin::verbind() {
    connect(cmdStarten, &QPushButton::clicked, this, [this] { doe([this] { oefening_->Starten(); }); });
    connect(cmdKlaar, &QPushButton::clicked, this, [this] { oefening_->Klaar(); });
    connect(imgSpieken, &Beeldvak::geklikt, this, [this] { oefening_->Spieken(); });
    connect(cmdControleer, &QPushButton::clicked, this,
            [this] { doe([this] { oefening_->Controleer(txtAntwoord->text().toStdString()); }); });
    // Enter in the answer box does what "Juist ?" does.
    connect(txtAntwoord, &QLineEdit::returnPressed, this, [this] {
        if (cmdControleer->isVisible() && cmdControleer->isEnabled()) cmdControleer->click();
    });
    connect(cmdOpnieuw, &QPushButton::clicked, this, [this] { doe([this] { oefening_->Opnieuw(); }); });
    connect(&tmrTitel, &QTimer::timeout, this, &frmTuinzin::tmrTitel_Timer);
    connect(&tmrTijd, &QTimer::timeout, this, &frmTuinzin::tmrTijd_Timer);
    connect(&tmrAnimGif, &QTimer::timeout, this, &frmTuinzin::tmrAnimGif_Timer);

    connect(imgInfo, &Beeldvak::geklikt, this, &frmTuinzin::imgInfo_Click);
    connect(imgMuziek, &Beeldvak::geklikt, this, &frmTuinzin::imgMuziek_Click);
    connect(imgMuziek2, &Beeldvak::geklikt, this, &frmTuinzin::imgMuziek2_Click);
    connect(imgHelp, &Beeldvak::geklikt, this, &frmTuinzin::imgHelp_Click);
    connect(imgInstellen, &Beeldvak::geklikt, this, &frmTuinzin::imgInstellen_Click);
    connect(imgSluiten, &Beeldvak::geklikt, this, &frmTuinzin::imgSluiten_Click);
    connect(cmdInstellen, &QPushButton::clicked, this, &frmTuinzin::cmdInstellen_Click);
    for (int k = 0; k < static_cast<int>(optMuziek.size()); ++k) {
        connect(optMuziek[static_cast<std::size_t>(k)], &QRadioButton::clicked, this,
                [this, k] { optMuziek_Click(k); });
    }
    connect(cmdMuziekKeuze, &QPushButton::clicked, this, &frmTuinzin::cmdMuziekKeuze_Click);
}

void frmTuinzin::open() {
    // Without a window manager a maximise request is not honoured; fill the screen ourselves.
    if (QScreen* scherm = screen()) setGeometry(scherm->availableGeometry());
    showMaximized();
    tmrTitel.start();
    doe([this] { oefening_->Opnieuw(); });
}

void frmTuinzin::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    vlak_->pasIn(size());
    plaatsKlaarKnop();
}

void frmTuinzin::mousePressEvent(QMouseEvent* e) {
    // Outside the design area is background too.
    if (!vlak_->geometry().contains(e->position().toPoint())) sluitHelpVensters();
    QWidget::mousePressEvent(e);
}

void frmTuinzin::closeEvent(QCloseEvent* e) {
    // The window has no close button; a close request from the desktop (such as Alt+F4) takes the
    // same way out as the "AFSLUITEN" icon, so the program always ends properly.
    if (e->spontaneous()) {
        if (bezig_ > 0) {
            // In the middle of a reset or a check (waiting for its sound): the window must outlive
            // the step that runs. The child can ask again a moment later.
            e->ignore();
            return;
        }
        vraagEnSluit();
    }
    sluitHelpVensters();
    tmrTitel.stop();
    tmrTijd.stop();
    tmrAnimGif.stop();
    QWidget::closeEvent(e);
}

// ---- the flow's view -------------------------------------------------------------------------

QWidget* frmTuinzin::besturing(Besturing b) const {
    switch (b) {
    case Besturing::cmdStarten:
        return cmdStarten;
    case Besturing::img01:
        return img01;
    case Besturing::img02:
        return img02;
    case Besturing::lbl1:
        return lbl1;
    case Besturing::lbl2:
        return lbl2;
    case Besturing::lblScore:
        return lblScore;
    case Besturing::lblMaxScore:
        return lblMaxScore;
    case Besturing::lblOpdracht:
        return lblOpdracht;
    case Besturing::lblOpdracht2:
        return lblOpdracht2;
    case Besturing::lblOpdracht3:
        return lblOpdracht3;
    case Besturing::lblZin:
        return lblZin;
    case Besturing::cmdKlaar:
        return cmdKlaar;
    case Besturing::txtAntwoord:
        return txtAntwoord;
    case Besturing::imgSpieken:
        return imgSpieken;
    case Besturing::cmdControleer:
        return cmdControleer;
    case Besturing::imgControle:
        return imgControle;
    case Besturing::cmdOpnieuw:
        return cmdOpnieuw;
    }
    return nullptr;
}

void frmTuinzin::toon(Besturing b, bool zichtbaar) { besturing(b)->setVisible(zichtbaar); }

void frmTuinzin::activeer(Besturing b, bool actief) { besturing(b)->setEnabled(actief); }

void frmTuinzin::zetTekst(Besturing b, const std::string& tekst) {
    const QString t = QString::fromStdString(tekst);
    if (b == Besturing::txtAntwoord) {
        txtAntwoord->setText(t);
    } else if (auto* l = qobject_cast<QLabel*>(besturing(b))) {
        l->setText(t);
        vlak_->legUit(l);
        if (b == Besturing::lblZin) plaatsKlaarKnop();
    }
}

// "Klaar !" stands below the sentence: when a long sentence needs more than one line, the button
// moves down with it instead of covering the sentence.
void frmTuinzin::plaatsKlaarKnop() {
    const QRect zin = vlak_->ontwerp(lblZin);
    const int onderkant = zin.y() + static_cast<int>(lblZin->height() * 15.0 / vlak_->schaal());
    vlak_->verplaats(cmdKlaar, 1440, std::max(1200, onderkant + 120));
}

void frmTuinzin::laadBeeld(Besturing b, const std::string& pad) {
    if (auto* vak = qobject_cast<Beeldvak*>(besturing(b))) vak->laadBestand(QString::fromStdString(pad));
}

void frmTuinzin::toonControleBeeld(bool goed) { imgControle->kopieerVan(goed ? *imgGoed : *imgFout); }

void frmTuinzin::geefFocus(Besturing b) { besturing(b)->setFocus(Qt::OtherFocusReason); }

void frmTuinzin::startSpiekTimer() { tmrTijd.start(); }

void frmTuinzin::stopSpiekTimer() { tmrTijd.stop(); }

int frmTuinzin::bericht(const std::string& tekst, const std::string& titel, Stijl stijl) {
    return Diensten::huidig().bericht(this, QString::fromStdString(tekst), QString::fromStdString(titel),
                                      static_cast<int>(stijl));
}

void frmTuinzin::zetTitelTekst(const std::string& tekst) {
    titel_ = QString::fromStdString(tekst);
    setWindowTitle(titel_);
}

int frmTuinzin::lengteOptie() const {
    const std::array<QRadioButton*, 5> opties = {opt1, opt2, opt3, opt4, opt5};
    for (int i = 0; i < 5; ++i) {
        if (opties[static_cast<std::size_t>(i)]->isChecked()) return i + 1;
    }
    return 2;
}

int frmTuinzin::aantalOefeningen() const {
    if (opt8->isChecked()) return 20;
    if (opt9->isChecked()) return 30;
    return 10;
}

bool frmTuinzin::geluidAan() const { return chkGeluid->isChecked(); }

// ---- timers ----------------------------------------------------------------------------------

void frmTuinzin::tmrTitel_Timer() {
    if (titel_.isEmpty()) return;
    titel_ = titel_.mid(1) + titel_.left(1);
    setWindowTitle(titel_);
}

void frmTuinzin::tmrTijd_Timer() { oefening_->TijdOm(); }

// ---- icons and panels ------------------------------------------------------------------------

void frmTuinzin::imgInstellen_Click() {
    for (QGroupBox* p : {fraInstellen, fraInstellen2, fraInstellen3}) {
        p->show();
        p->raise();
    }
}

void frmTuinzin::cmdInstellen_Click() {
    for (QGroupBox* p : {fraInstellen, fraInstellen2, fraInstellen3}) p->hide();
    doe([this] { oefening_->Opnieuw(); });
}

void frmTuinzin::imgHelp_Click() {
    std::erase_if(helpVensters_, [](const QPointer<frmHelp>& v) { return v.isNull(); });
    helpVensters_.push_back(openHelpVenster());
}

int frmTuinzin::aantalHelpVensters() const {
    int n = 0;
    for (const auto& v : helpVensters_) n += v ? 1 : 0;
    return n;
}

void frmTuinzin::sluitHelpVensters() {
    for (const auto& v : helpVensters_) {
        if (v) sluitHelpVenster(v);
    }
    helpVensters_.clear();
}

void frmTuinzin::imgInfo_Click() {
    openGebruik(this);
    hide();
}

void frmTuinzin::imgSluiten_Click() {
    vraagEnSluit();
    close();
}

// The closing question and the window it leads to; the caller closes this window.
void frmTuinzin::vraagEnSluit() {
    const int antwoord = Diensten::huidig().bericht(this, QStringLiteral("Wil je de 10 hoogste scores zien ?"),
                                                    QStringLiteral("EINDE van TUINZIN."), kStijlJaNee);
    if (antwoord == kResultaatJa) {
        openScores();
    } else {
        openEinde();
    }
    sluitHelpVensters();
}

}  // namespace tuinzin
