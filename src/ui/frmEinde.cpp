#include "ui/frmEinde.h"

#include "core/Logboek.h"
#include "core/Spelernaam.h"
#include "core/Tekst.h"
#include "core/Teksten.h"

#include "core/Bestand.h"
#include "media/Wmf.h"
#include "ui/Algemeen.h"
#include "ui/Diensten.h"
#include "ui/Vensters.h"

#include <QCloseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>

#include <memory>

namespace tuinzin {
namespace {

// A label whose runs of blanks end a line: its text stays exactly as given, and each phrase
// between such runs stands on a line of its own, as the runs are meant to push them.
class RegelLabel : public QLabel {
public:
    using QLabel::QLabel;

    QSize sizeHint() const override {
        const QFontMetrics maten(font());
        int breedte = 0;
        for (const QString& regel : regels()) breedte = std::max(breedte, maten.horizontalAdvance(regel));
        return {breedte + 2, maten.lineSpacing() * static_cast<int>(regels().size()) + 2};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        const QFontMetrics maten(font());
        int y = maten.ascent() + 1;
        for (const QString& regel : regels()) {
            p.drawText(1, y, regel);
            y += maten.lineSpacing();
        }
    }

private:
    QStringList regels() const { return text().split(QRegularExpression(QStringLiteral(" {2,}")), Qt::SkipEmptyParts); }
};

}  // namespace

frmEinde::frmEinde(QWidget* ouder) : QWidget(ouder, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmEinde"));
    setAttribute(Qt::WA_DeleteOnClose);
    achtergrond(this, kVensterGrijs);
    setWindowTitle(QStringLiteral("-"));

    vlak_ = new Ontwerpvlak(12000, 8400, true, this);
    imgEinde_ = new Beeldvak(vlak_);
    imgEinde_->setObjectName(QStringLiteral("imgEinde"));
    vlak_->plaats(imgEinde_, {3480, 120, 5055, 5655});

    const QColor blauw(0, 0, 192);
    lblBedankt_ = new QLabel(qTekst(teksten::kBedankt), vlak_);
    lblBedankt_->setObjectName(QStringLiteral("lblBedankt"));
    kleur(lblBedankt_, blauw);
    vlak_->plaats(lblBedankt_, {3960, 5760, 1815, 495}, Letter{QStringLiteral("Arial"), 20.25, true, false});

    lblNaam_ = new QLabel(qTekst(teksten::kStandaardNaam), vlak_);
    lblNaam_->setObjectName(QStringLiteral("lblNaam"));
    lblNaam_->setTextFormat(Qt::PlainText);
    lblNaam_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    kleur(lblNaam_, QColor(255, 0, 0));
    // Sized to its text with its left edge fixed; a very long name wraps rather than leaving the screen.
    vlak_->plaats(lblNaam_, {5880, 5760, 1590, 480}, Letter{QStringLiteral("Arial"), 20.25, true, false}, true, 5880);

    lblAfscheid_ = new RegelLabel(qTekst(teksten::kAfscheid), vlak_);
    lblAfscheid_->setObjectName(QStringLiteral("lblAfscheid"));
    kleur(lblAfscheid_, blauw);
    vlak_->plaats(lblAfscheid_, {3960, 6360, 4815, 1455}, Letter{QStringLiteral("Arial"), 15.75, true, false}, true);

    // Opening: caption, name, picture.
    setWindowTitle(qTekst(teksten::kEindeVensterTitel));
    lblNaam_->setText(qTekst(spelerNaam(Algemeen::naam().toStdString())));
    vlak_->legUit(lblNaam_);
    // A missing or unreadable rose leaves the picture empty; the window still ends the program.
    const auto pad = Algemeen::programMap() / "Beeld" / "roos.wmf";
    const auto bytes = leesBestand(pad, kMaxWmfGrootte);
    std::string fout = "niet te lezen";
    if (bytes) {
        const std::span<const std::uint8_t> inhoud(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
        if (auto plaatje = leesWmf(inhoud, &fout)) {
            auto roos = std::make_shared<WmfPlaatje>(std::move(*plaatje));
            imgEinde_->zetTekenaar([roos](QPainter& schilder, const QRectF& vak) { tekenWmf(*roos, schilder, vak); });
        }
    }
    if (!imgEinde_->heeftBeeld()) logboek(Logonderwerp::Beeld, "Geen roos getoond (" + fout + "): " + padTekst(pad));

    tmrSluiten_.setObjectName(QStringLiteral("tmrSluiten"));
    tmrSluiten_.setSingleShot(true);
    tmrSluiten_.setInterval(3500);
    connect(&tmrSluiten_, &QTimer::timeout, this, &frmEinde::tmrSluiten_Timer);
    tmrSluiten_.start();
}

void frmEinde::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    vlak_->pasIn(size());
}

void frmEinde::tmrSluiten_Timer() { Diensten::huidig().beeindig(); }

void frmEinde::closeEvent(QCloseEvent* e) {
    // Closing this window by hand just ends the program a little sooner.
    if (e->spontaneous()) Diensten::huidig().beeindig();
    QWidget::closeEvent(e);
}

void openEinde() {
    auto* venster = new frmEinde();
    if (QScreen* scherm = venster->screen()) venster->setGeometry(scherm->availableGeometry());
    venster->showMaximized();
}

}  // namespace tuinzin
