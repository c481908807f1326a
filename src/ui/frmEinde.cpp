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
    imgEinde = new Beeldvak(vlak_);
    imgEinde->setObjectName(QStringLiteral("imgEinde"));
    vlak_->plaats(imgEinde, {3480, 120, 5055, 5655});

    const QColor blauw(0, 0, 192);
    Label2 = new QLabel(QStringLiteral("Bedankt,"), vlak_);
    Label2->setObjectName(QStringLiteral("Label2"));
    kleur(Label2, blauw);
    vlak_->plaats(Label2, {3960, 5760, 1815, 495}, Letter{QStringLiteral("Arial"), 20.25, true, false});

    lblNaam = new QLabel(qTekst(teksten::kStandaardNaam), vlak_);
    lblNaam->setObjectName(QStringLiteral("lblNaam"));
    lblNaam->setTextFormat(Qt::PlainText);
    lblNaam->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    kleur(lblNaam, QColor(255, 0, 0));
    // Sized to its text with its left edge fixed; a very long name wraps rather than leaving the screen.
    vlak_->plaats(lblNaam, {5880, 5760, 1590, 480}, Letter{QStringLiteral("Arial"), 20.25, true, false}, true, 5880);

    Label1 = new RegelLabel(QStringLiteral("Vond je het de moeite waard ?") + QString(18, QLatin1Char(' ')) +
                                QStringLiteral("Fijn zo !") + QString(16, QLatin1Char(' ')) +
                                QStringLiteral("Bedankt voor je moeite en ...") + QString(10, QLatin1Char(' ')) +
                                QStringLiteral("tot een volgende keer !"),
                            vlak_);
    Label1->setObjectName(QStringLiteral("Label1"));
    kleur(Label1, blauw);
    vlak_->plaats(Label1, {3960, 6360, 4815, 1455}, Letter{QStringLiteral("Arial"), 15.75, true, false}, true);

    // Opening: caption, name, picture.
    setWindowTitle(QStringLiteral("  TUINZIN."));
    lblNaam->setText(qTekst(spelerNaam(Algemeen::Naam().toStdString())));
    vlak_->legUit(lblNaam);
    // A missing or unreadable rose leaves the picture empty; the window still ends the program.
    const auto pad = Algemeen::programMap() / "Beeld" / "roos.wmf";
    const auto bytes = leesBestand(pad, kMaxWmfGrootte);
    std::string fout = "niet te lezen";
    if (bytes) {
        const std::span<const std::uint8_t> inhoud(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
        if (auto plaatje = leesWmf(inhoud, &fout)) {
            auto roos = std::make_shared<WmfPlaatje>(std::move(*plaatje));
            imgEinde->zetTekenaar([roos](QPainter& schilder, const QRectF& vak) { tekenWmf(*roos, schilder, vak); });
        }
    }
    if (!imgEinde->heeftBeeld()) logboek(Logonderwerp::Beeld, "Geen roos getoond (" + fout + "): " + padTekst(pad));

    Timer1.setSingleShot(true);
    Timer1.setInterval(3500);
    connect(&Timer1, &QTimer::timeout, this, &frmEinde::Timer1_Timer);
    Timer1.start();
}

void frmEinde::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    vlak_->pasIn(size());
}

void frmEinde::Timer1_Timer() { Diensten::huidig().beeindig(); }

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
