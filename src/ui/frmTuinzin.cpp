#include "ui/frmTuinzin.h"

#include "core/Tekst.h"
#include "core/Teksten.h"
#include "ui/Algemeen.h"
#include "ui/AnimatieVenster.h"
#include "ui/Diensten.h"
#include "ui/Icoonbalk.h"
#include "ui/Instellingenpanelen.h"
#include "ui/Muziekpaneel.h"
#include "ui/Oefenpaneel.h"
#include "ui/Vensters.h"
#include "ui/VerschilWeergave.h"
#include "ui/frmHelp.h"
#include "ui/frmLeestekens.h"
#include "ui/frmMuziek.h"
#include "ui/frmOverzicht.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>

namespace tuinzin {

frmTuinzin::frmTuinzin(QWidget* ouder) : QWidget(ouder, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmTuinzin"));
    setWindowTitle(QStringLiteral("- "));
    setAttribute(Qt::WA_DeleteOnClose);
    achtergrond(this, kVensterGrijs);

    vlak_ = new Ontwerpvlak(12000, 8400, true, this);
    oefenpaneel_ = new Oefenpaneel(*vlak_);
    // Element 0 of the animated flower stands at 1080,5880, in an area of 2250 x 1500 design units.
    animatie_ = std::make_unique<AnimatieVenster>(*vlak_, QRect(1080, 5880, 2250, 1500), this);
    oefenpaneel_->legBovenBeelden(animatie_->gebied());
    icoonbalk_ = new Icoonbalk(*vlak_);
    instellingen_ = new Instellingenpanelen(*vlak_);
    muziekpaneel_ = new Muziekpaneel(*vlak_);

    tmrTitel_.setObjectName(QStringLiteral("tmrTitel"));
    tmrTitel_.setInterval(600);
    tmrTijd_.setObjectName(QStringLiteral("tmrTijd"));
    tmrTijd_.setInterval(1000);
    // One tick per peek: the sentence hides a second after the peek, and the sentence that the
    // check shows for comparison then stays in view.
    tmrTijd_.setSingleShot(true);
    // A tune can end by itself (after its rounds): the music switch follows what the player does.
    tmrMuziek_.setInterval(1000);
    connect(&tmrMuziek_, &QTimer::timeout, this, &frmTuinzin::toonMuziekStand);
    oefening_ =
        std::make_unique<Oefening>(*this, toeval_, Algemeen::mappen(), [] { return Algemeen::naam().toStdString(); });
    verbind();
    resize(800, 560);
}

frmTuinzin::~frmTuinzin() = default;

void frmTuinzin::verbind() {
    connect(oefenpaneel_, &Oefenpaneel::starten, this, [this] { oefening_->Starten(); });
    connect(oefenpaneel_, &Oefenpaneel::klaar, this, [this] { oefening_->Klaar(); });
    connect(oefenpaneel_, &Oefenpaneel::spieken, this, [this] { oefening_->Spieken(); });
    connect(oefenpaneel_, &Oefenpaneel::controleer, this,
            [this](const QString& antwoord) { oefening_->Controleer(antwoord.toStdString()); });
    connect(oefenpaneel_, &Oefenpaneel::opnieuw, this, [this] { oefening_->Opnieuw(); });
    connect(&tmrTitel_, &QTimer::timeout, this, &frmTuinzin::tmrTitel_Timer);
    connect(&tmrTijd_, &QTimer::timeout, this, &frmTuinzin::tmrTijd_Timer);
    connect(&tmrGeluid_, &QTimer::timeout, this, &frmTuinzin::tmrGeluid_Timer);

    connect(icoonbalk_, &Icoonbalk::info, this, &frmTuinzin::imgInfo_Click);
    connect(icoonbalk_, &Icoonbalk::muziekAanUit, this, &frmTuinzin::imgMuziek_Click);
    connect(icoonbalk_, &Icoonbalk::muziekKeuze, this, &frmTuinzin::imgMuziek2_Click);
    connect(icoonbalk_, &Icoonbalk::help, this, &frmTuinzin::imgHelp_Click);
    connect(icoonbalk_, &Icoonbalk::instellingen, instellingen_, &Instellingenpanelen::toon);
    connect(icoonbalk_, &Icoonbalk::sluiten, this, &frmTuinzin::imgSluiten_Click);
    connect(icoonbalk_, &Icoonbalk::leestekens, this, [this] { openLeestekens(this, Algemeen::naam()); });
    // The teacher's overview, out of the children's way.
    auto* overzicht = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+L")), this);
    overzicht->setObjectName(QStringLiteral("sneltoetsOverzicht"));
    connect(overzicht, &QShortcut::activated, this, [this] { openOverzicht(this); });
    connect(instellingen_, &Instellingenpanelen::gesloten, this, &frmTuinzin::cmdInstellen_Click);
    connect(muziekpaneel_, &Muziekpaneel::deuntjeGekozen, this, [](int deuntje) {
        if (frmMuziek* m = frmMuziek::huidig()) m->kiesDeuntje(deuntje);
    });
    connect(muziekpaneel_, &Muziekpaneel::bevestigd, this, &frmTuinzin::cmdMuziekKeuze_Click);
    connect(vlak_, &Ontwerpvlak::achtergrondGeklikt, this, &frmTuinzin::sluitHelpVensters);
}

void frmTuinzin::open() {
    // Without a window manager a maximise request is not honoured; fill the screen ourselves.
    if (QScreen* scherm = screen()) setGeometry(scherm->availableGeometry());
    showMaximized();
    tmrTitel_.start();
    tmrMuziek_.start();
    toonMuziekStand();
    oefening_->Opnieuw();
}

void frmTuinzin::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    vlak_->pasIn(size());
    oefenpaneel_->plaatsKlaarKnop();
}

void frmTuinzin::mousePressEvent(QMouseEvent* e) {
    // Outside the design area is background too.
    if (!vlak_->geometry().contains(e->position().toPoint())) sluitHelpVensters();
    QWidget::mousePressEvent(e);
}

void frmTuinzin::closeEvent(QCloseEvent* e) {
    // The window has no close button; a close request from the desktop (such as Alt+F4) takes the
    // same way out as the "AFSLUITEN" icon, so the program always ends properly.
    if (e->spontaneous()) vraagEnSluit();
    sluitHelpVensters();
    tmrTitel_.stop();
    tmrTijd_.stop();
    tmrGeluid_.stop();
    animatie_->zetAan(false);
    QWidget::closeEvent(e);
}

// ---- the flow's view -------------------------------------------------------------------------

void frmTuinzin::toonStand(const Stand& stand) { oefenpaneel_->toon(stand); }

void frmTuinzin::toonZin(const std::string& zin) { oefenpaneel_->zetZin(QString::fromStdString(zin)); }

void frmTuinzin::toonTelling(int punten, int oefeningen) { oefenpaneel_->zetTelling(punten, oefeningen); }

void frmTuinzin::wisAntwoord() { oefenpaneel_->wisAntwoord(); }

void frmTuinzin::toonBloem(Beeldplek plek, int nummer) {
    const auto pad = Algemeen::programMap() / "Beeld" / ("bloem" + std::to_string(nummer) + ".jpg");
    oefenpaneel_->laadBloem(plek, QString::fromStdString(padTekst(pad)));
}

void frmTuinzin::zetWekker(std::chrono::milliseconds na) { tmrTijd_.start(na); }

void frmTuinzin::stopWekker() { tmrTijd_.stop(); }

void frmTuinzin::toonMelding(const Melding& melding) {
    QWidget* uitleg = nullptr;
    if (melding.verschillen) {
        // In the sentence's own letter, at the window's scale.
        uitleg = new VerschilWeergave(*melding.verschillen, oefenpaneel_->zinLetter());
    }
    // The flow goes on when the box is closed; the box may outlive neither this window nor its flow.
    Diensten::huidig().openBericht(this, QString::fromStdString(melding.tekst), QString::fromStdString(melding.titel),
                                   melding.stijl, uitleg, [this](Keuze keuze) { oefening_->meldingGesloten(keuze); });
}

// The marquee starts with a stretch of blanks, so the title enters from the right.
void frmTuinzin::toonTitel(const std::string& tekst) {
    titel_ = QString(30, QLatin1Char(' ')) + QString::fromStdString(tekst);
    setWindowTitle(titel_);
}

Instellingen frmTuinzin::instellingen() const { return instellingen_->instellingen(); }

// ---- timers ----------------------------------------------------------------------------------

void frmTuinzin::tmrTitel_Timer() {
    if (titel_.isEmpty()) return;
    titel_ = titel_.mid(1) + titel_.left(1);
    setWindowTitle(titel_);
}

void frmTuinzin::tmrTijd_Timer() { oefening_->TijdOm(); }

// ---- icons and panels ------------------------------------------------------------------------

void frmTuinzin::cmdInstellen_Click() { oefening_->Opnieuw(); }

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

void frmTuinzin::imgMuziek_Click() {
    if (frmMuziek* m = frmMuziek::huidig()) m->muziek().MuziekAanUit();
    toonMuziekStand();
}

void frmTuinzin::imgMuziek2_Click() {
    icoonbalk_->zetMuziekKeuzeBruikbaar(false);
    const frmMuziek* m = frmMuziek::huidig();
    muziekpaneel_->toon(m ? m->gekozenDeuntje() : kBeginKeuze);
}

void frmTuinzin::cmdMuziekKeuze_Click() {
    icoonbalk_->zetMuziekKeuzeBruikbaar(true);
    if (frmMuziek* m = frmMuziek::huidig()) m->muziek().SpeelKeuze(m->gekozenDeuntje());
    toonMuziekStand();
}

void frmTuinzin::toonMuziekStand() {
    frmMuziek* m = frmMuziek::huidig();
    icoonbalk_->zetMuziekAan(m && m->muziek().speelt());
}

void frmTuinzin::imgSluiten_Click() {
    vraagEnSluit();
    close();
}

// The closing question and the window it leads to; the caller closes this window.
void frmTuinzin::vraagEnSluit() {
    const Keuze antwoord =
        Diensten::huidig().bericht(this, qTekst(teksten::kSluitVraag), qTekst(teksten::kSluitTitel), Stijl::VraagJaNee);
    if (antwoord == Keuze::Ja) {
        openScores();
    } else {
        openEinde();
    }
    sluitHelpVensters();
}

}  // namespace tuinzin
