#include "ui/frmIntro.h"

#include "core/Teksten.h"

#include "ui/Algemeen.h"
#include "ui/Beeldvak.h"
#include "ui/Diensten.h"
#include "ui/Instellingenbestand.h"
#include "ui/frmMuziek.h"
#include "ui/frmTuinzin.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace tuinzin {

frmIntro::frmIntro(QWidget* ouder) : QWidget(ouder, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmIntro"));
    setAttribute(Qt::WA_DeleteOnClose);
    achtergrond(this, kVensterGrijs);

    vlak_ = new Ontwerpvlak(7815, 5130, true, this);
    auto* frame = new QFrame(vlak_);
    frame->setObjectName(QStringLiteral("FrameIntro"));
    vlak_->plaats(frame, {240, 120, 7320, 4770});

    auto* logo = new Beeldvak(frame);
    logo->setObjectName(QStringLiteral("imgTaalvis"));
    logo->zetSvg(QStringLiteral(":/icons/logo.svg"));
    vlak_->plaats(logo, {120, 240, 3255, 2175});

    const QColor blauw(0, 0, 255);
    auto label = [&](const char* naam, const QString& tekst, const QRect& plek, const QColor& k, const Letter& l,
                     Qt::Alignment uitlijning) {
        auto* lbl = new QLabel(tekst, frame);
        lbl->setObjectName(QLatin1String(naam));
        lbl->setTextFormat(Qt::PlainText);
        lbl->setAlignment(uitlijning);
        kleur(lbl, k);
        vlak_->plaats(lbl, plek, l);
        return lbl;
    };
    label("lblTitel", qTekst(teksten::kIntroNaam), {3600, 240, 3480, 1605}, QColor(255, 0, 0),
          Letter{QStringLiteral("Arial"), 32.25, true, false}, Qt::AlignHCenter | Qt::AlignVCenter);
    auto* versie = label("lblVersion", QString::fromStdString(teksten::versieTekst()), {4200, 2160, 1125, 285}, blauw,
                         Letter{QStringLiteral("Arial"), 12, true, false}, Qt::AlignHCenter);
    vlak_->plaats(versie, vlak_->ontwerp(versie), Letter{QStringLiteral("Arial"), 12, true, false},
                  true);  // sized to its text
    const Letter klein{QStringLiteral("Arial"), 9.75, true, false};
    label("lblIntro2", qTekst(teksten::kIntroRegel), {960, 3000, 4455, 255}, blauw, klein, Qt::AlignLeft);
    auto* intro3 = label("lblIntro3", qTekst(teksten::kIntroUitleg), {480, 3480, 5055, 615}, blauw, klein,
                         Qt::AlignHCenter | Qt::AlignTop);
    intro3->setWordWrap(true);
    label("lblDank", qTekst(teksten::kIntroDank), {1200, 4200, 4215, 375}, QColor(255, 0, 0), klein, Qt::AlignLeft);

    // As large against the screen as the main window will be.
    const double schaal = vensterSchaal(this, 7815, 5130);
    setFixedSize(qRound(7815 / 15.0 * schaal), qRound(5130 / 15.0 * schaal));
    vlak_->pasIn(size());
    if (QScreen* scherm = screen()) move(scherm->availableGeometry().center() - rect().center());

    tmrStart_.setObjectName(QStringLiteral("tmrStart"));
    tmrStart_.setInterval(3000);
    connect(&tmrStart_, &QTimer::timeout, this, &frmIntro::tmrStart_Timer);
    tmrStart_.start();
}

// The start sequence, once, on the first tick.
void frmIntro::tmrStart_Timer() {
    tmrStart_.stop();
    if (klaar_) return;
    klaar_ = true;

    frmMuziek::laad();  // loading it starts the start-up tune (and switches it off and on twice)
    frmMuziek::huidig()->muziek().StartMuziek();
    frmMuziek::huidig()->muziek().MuziekAanUit();
    frmMuziek::huidig()->muziek().MuziekAanUit();

    auto* hoofdvenster = new frmTuinzin();
    hoofdvenster->open();
    hide();  // the main window with the name prompt over it is all the child sees now

    // The name used last on this account is offered, selected: Enter takes it, typing replaces it.
    const QString naam = Diensten::huidig().invoer(hoofdvenster, qTekst(teksten::kNaamVraag),
                                                   qTekst(teksten::kNaamTitel), 15, Instellingenbestand::laatsteNaam());
    Algemeen::zetNaam(naam);
    if (!naam.trimmed().isEmpty()) Instellingenbestand::bewaarNaam(Algemeen::naam());
    close();
}

void frmIntro::closeEvent(QCloseEvent* e) {
    if (e->spontaneous() && !klaar_) {
        e->ignore();  // the intro closes itself after the start sequence
        return;
    }
    tmrStart_.stop();
    QWidget::closeEvent(e);
}

void frmIntro::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    // The raised border of a dialog without a title bar.
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace tuinzin
