#include "ui/frmLeestekens.h"

#include "core/Spelernaam.h"
#include "core/Teksten.h"

#include "ui/Algemeen.h"
#include "ui/Berichtvenster.h"
#include "ui/Bouwstenen.h"

#include <QFrame>
#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace tuinzin {
namespace {

const QColor kGrijsTekst(128, 128, 128);
const Letter kRegelLetter{QStringLiteral("Arial"), 12, false, false};
const Letter kWoordLetter{QStringLiteral("Arial"), 12, true, false};
const Letter kBalkLetter{QStringLiteral("Arial"), 9.75, true, false};

}  // namespace

Zekerheidsbalk::Zekerheidsbalk(QWidget* ouder, double schaal) : QWidget(ouder), schaal_(schaal) {
    setFont(maakLetter(kBalkLetter, schaal_));
    setMinimumSize(sizeHint());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    zet(nullptr);
}

void Zekerheidsbalk::zet(const RegelVoortgang* voortgang) {
    niveau_ = zekerheidsniveau(voortgang);
    if (niveau_ == Zekerheidsniveau::NietGeoefend) {
        aandeel_ = 0;
        tekst_ = qTekst(teksten::balkTekst(0, 0));
    } else {
        aandeel_ = voortgang->zekerheid();
        tekst_ = qTekst(teksten::balkTekst(voortgang->recentGoed(), voortgang->recentAantal()));
    }
    setAccessibleName(tekst_);
    update();
}

QSize Zekerheidsbalk::sizeHint() const { return {qRound(190 * schaal_), qRound(24 * schaal_)}; }

void Zekerheidsbalk::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF vak = QRectF(rect()).adjusted(1, 1, -1, -1);
    const bool geoefend = niveau_ != Zekerheidsniveau::NietGeoefend;
    QPainterPath rand;
    rand.addRoundedRect(vak, 6 * schaal_, 6 * schaal_);
    p.fillPath(rand, geoefend ? QColor(Qt::white) : QColor(236, 236, 236));
    if (geoefend && aandeel_ > 0) {
        p.save();
        p.setClipPath(rand);
        p.fillRect(QRectF(vak.left(), vak.top(), vak.width() * aandeel_, vak.height()),
                   frmLeestekens::balkKleur(niveau_));
        p.restore();
    }
    p.setPen(QPen(geoefend ? QColor(120, 120, 120) : QColor(190, 190, 190), 1.5));
    p.drawPath(rand);
    p.setPen(geoefend ? QColor(Qt::black) : kGrijsTekst);
    p.drawText(vak, Qt::AlignCenter, tekst_);
}

QString frmLeestekens::woord(Zekerheidsniveau niveau) { return qTekst(teksten::zekerheidsWoord(niveau)); }

QColor frmLeestekens::woordKleur(Zekerheidsniveau niveau) {
    switch (niveau) {
    case Zekerheidsniveau::Goed:
        return {0, 120, 0};
    case Zekerheidsniveau::Bijna:
        return {170, 90, 0};
    case Zekerheidsniveau::LetOp:
        return {190, 0, 0};
    case Zekerheidsniveau::TeWeinig:
        return {0, 70, 160};
    case Zekerheidsniveau::NietGeoefend:
        break;
    }
    return kGrijsTekst;
}

QColor frmLeestekens::balkKleur(Zekerheidsniveau niveau) {
    switch (niveau) {
    case Zekerheidsniveau::Goed:
        return {110, 200, 90};
    case Zekerheidsniveau::Bijna:
        return {255, 190, 60};
    case Zekerheidsniveau::LetOp:
        return {240, 110, 90};
    case Zekerheidsniveau::TeWeinig:
        return {150, 190, 240};
    case Zekerheidsniveau::NietGeoefend:
        break;
    }
    return {236, 236, 236};
}

frmLeestekens::frmLeestekens(const QString& naam, QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmLeestekens"));
    setAttribute(Qt::WA_DeleteOnClose);
    achtergrond(this, kVensterGrijs);
    setWindowTitle(QStringLiteral("  TUINZIN  -  MIJN LEESTEKENS."));

    Voortgang voortgang(Voortgang::bestandIn(Algemeen::gegevensMap()));
    voortgang.lees();  // a damaged file shows what reads; the exercise flow reports the damage
    const KindVoortgang* kind = voortgang.kind(naam.toStdString());

    // As large as the main window is against its design, as far as the screen allows.
    constexpr int kBreedte = 11100, kHoogte = 7800;  // design units
    double schaal = schaalVan(ouder);
    if (QScreen* scherm = ouder ? ouder->screen() : screen()) {
        const QRect ruimte = scherm->availableGeometry();
        schaal = std::min({schaal, ruimte.width() * 0.95 * 15 / kBreedte, ruimte.height() * 0.9 * 15 / kHoogte});
    }
    schaal = std::max(schaal, 0.5);
    vlak_ = new Ontwerpvlak(kBreedte, kHoogte, true, this);
    const Letter kop{QStringLiteral("Arial"), 15.75, false, true};
    maakLabel(*vlak_, "lblTitel", qTekst(teksten::kLeestekensTitel), {360, 150, 4200, 420}, kMarine, kop, false);
    lblNaam_ = maakLabel(*vlak_, "lblNaam", qTekst(spelerNaam(naam.toStdString())), {4800, 150, 5940, 420}, kMarine,
                         Letter{QStringLiteral("Arial"), 15.75, true, false}, false);
    lblNaam_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblUitleg_ =
        maakLabel(*vlak_, "lblUitleg", kind ? qTekst(teksten::kLeestekensUitleg) : qTekst(teksten::kLeestekensLeeg),
                  {360, 690, 10380, 360}, Qt::black, Letter{QStringLiteral("Arial"), 12, false, false}, false);

    auto* paneel = new QFrame(vlak_);
    paneel->setObjectName(QStringLiteral("fraRegels"));
    paneel->setStyleSheet(
        QStringLiteral("QFrame#fraRegels { background-color: rgb(255,255,192); border: 2px solid rgb(160,160,96);"
                       " border-radius: 6px; }"));
    vlak_->plaats(paneel, {240, 1140, 10620, 5580});
    auto* rol = new QScrollArea(paneel);
    rol->setObjectName(QStringLiteral("rolRegels"));
    rol->setFrameShape(QFrame::NoFrame);
    rol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rol->setWidgetResizable(true);
    rol->viewport()->setAutoFillBackground(false);
    auto* paneelIndeling = new QGridLayout(paneel);
    paneelIndeling->setContentsMargins(4, 4, 4, 4);
    paneelIndeling->addWidget(rol);

    auto* lijst = new QWidget();
    lijst->setObjectName(QStringLiteral("lijstRegels"));
    lijst->setAutoFillBackground(false);
    auto* rooster = new QGridLayout(lijst);
    auto maat = [schaal](int pixels) { return qRound(pixels * schaal); };
    rooster->setContentsMargins(maat(10), maat(6), maat(10), maat(6));
    rooster->setHorizontalSpacing(maat(14));
    rooster->setVerticalSpacing(maat(6));
    rooster->setColumnStretch(0, 1);
    int r = 0;
    for (const RegelInfo& info : alleRegels()) {
        const RegelVoortgang* v = kind ? kind->regel(info.regel) : nullptr;
        const QString tag = QString::fromLatin1(info.tag.data(), static_cast<qsizetype>(info.tag.size()));
        Rij rij{info.regel};
        rij.naam = new QLabel(qTekst(info.naam), lijst);
        rij.naam->setObjectName(QStringLiteral("lblRegel_") + tag);
        rij.naam->setTextFormat(Qt::PlainText);
        rij.naam->setWordWrap(true);
        rij.naam->setFont(maakLetter(kRegelLetter, schaal));
        rij.balk = new Zekerheidsbalk(lijst, schaal);
        rij.balk->setObjectName(QStringLiteral("balk_") + tag);
        rij.balk->zet(v);
        rij.woord = new QLabel(woord(rij.balk->niveau()), lijst);
        rij.woord->setObjectName(QStringLiteral("lblWoord_") + tag);
        rij.woord->setFont(maakLetter(kWoordLetter, schaal));
        rij.woord->setMinimumWidth(maat(140));
        const Zekerheidsniveau niveau = rij.balk->niveau();
        kleur(rij.naam, niveau == Zekerheidsniveau::NietGeoefend ? kGrijsTekst : kMarine);
        kleur(rij.woord, woordKleur(niveau));
        if (v) {
            rij.balk->setToolTip(
                QString::fromStdString(teksten::balkUitleg(v->recentGoed(), v->recentAantal(), v->geoefend)));
        }
        rooster->addWidget(rij.naam, r, 0);
        rooster->addWidget(rij.balk, r, 1, Qt::AlignVCenter);
        rooster->addWidget(rij.woord, r, 2);
        rijen_.push_back(rij);
        ++r;
    }
    rooster->setRowStretch(r, 1);
    rol->setWidget(lijst);

    cmdSluiten_ = maakKnop(*vlak_, vlak_, "cmdSluiten", QStringLiteral("Sluiten"), {4822, 6960, 1455, 585},
                           QColor(192, 255, 255), Letter{QStringLiteral("Arial"), 18, false, false});
    cmdSluiten_->setDefault(true);
    cmdSluiten_->setAutoDefault(true);
    connect(cmdSluiten_, &QPushButton::clicked, this, &QDialog::close);

    const QSize maatVenster(qRound(kBreedte / 15.0 * schaal), qRound(kHoogte / 15.0 * schaal));
    setFixedSize(maatVenster);
    vlak_->pasIn(maatVenster);
}

frmLeestekens* openLeestekens(QWidget* ouder, const QString& naam) {
    auto* venster = new frmLeestekens(naam, ouder);
    venster->setModal(true);
    if (QScreen* scherm = ouder ? ouder->screen() : venster->screen()) {
        venster->move(scherm->availableGeometry().center() - venster->rect().center());
    }
    venster->show();
    venster->cmdSluiten_->setFocus();
    return venster;
}

}  // namespace tuinzin
