#include "ui/frmHelp.h"

#include "core/Teksten.h"

#include "core/Bestand.h"
#include "core/Oefening.h"
#include "core/Tekst.h"
#include "ui/Algemeen.h"
#include "ui/Vensters.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace tuinzin {
namespace {

// Lines lie 12 + 6 pixels apart: the font's point size taken as pixels, plus a gap of 6.
constexpr int kLetterGrootte = 12;
constexpr int kRegelAfstand = kLetterGrootte + 6;
// A pass ends when the top of the last line is more than this far above the top edge.
constexpr int kEindeBoven = -25;

int afgerond(double waarde) { return static_cast<int>(std::nearbyint(waarde)); }  // halves to even

}  // namespace

QColor regelKleur(int y) {
    if (y >= 245) return {255, 255, 255};
    if (y <= 30) return {0, 0, 0};
    const int roodGroen = std::min(255, afgerond(255.0 * y / 235.0));
    const int blauw = std::min(255, afgerond(255.0 * y / 25.0));
    return {roodGroen, roodGroen, blauw};
}

void TekenVerloop(QImage& vlak, int eenheid) {
    if (vlak.isNull() || eenheid <= 0) return;
    const auto w = static_cast<std::int16_t>(std::lround(static_cast<double>(vlak.width()) * eenheid));
    const auto h = static_cast<std::int16_t>(std::lround(static_cast<double>(vlak.height()) * eenheid));
    if (h <= 0 || w <= 0) return;
    float blauw = 255.0f;
    const float stap = -1275.0f / static_cast<float>(h);
    // Bands of 5 units, each filled from y - 1 to y + 5 (so the next band overlaps its last unit).
    // A pixel row takes the colour of the last band that covers its centre.
    for (int y = 0; y <= h; y += 5) {
        const int b = std::clamp(afgerond(static_cast<double>(blauw)), 0, 255);
        const QRgb kleur = qRgb(0, 0, b);
        const int van = std::max(0, static_cast<int>(std::ceil((y - 1.0) / eenheid - 0.5)));
        const int tot = std::min(vlak.height(), static_cast<int>(std::ceil((y + 5.0) / eenheid - 0.5)));
        for (int rij = van; rij < tot; ++rij) {
            auto* lijn = reinterpret_cast<QRgb*>(vlak.scanLine(rij));
            std::fill(lijn, lijn + vlak.width(), kleur);
        }
        blauw += stap;
    }
}

std::optional<QStringList> leesHelpRegels(const std::filesystem::path& pad, int maxRegels) {
    // No more than the window could ever scroll: a longer file is read as far as the cap, a longer
    // line is cut where it would run out of sight anyway.
    const auto bestand = leesBestandUitkomst(pad, frmHelp::kMaxBytes);
    if (bestand.soort != Leesuitkomst::Soort::Gelezen && bestand.soort != Leesuitkomst::Soort::TeGroot) {
        return std::nullopt;
    }
    QStringList regels;
    for (const auto regel : tekstregels(bestand.inhoud, static_cast<std::size_t>(maxRegels))) {
        regels.push_back(QString::fromStdString(cp1252NaarUtf8(regel.substr(0, frmHelp::kMaxRegelLengte))));
    }
    return regels;
}

// ---- the visible surface -----------------------------------------------------------------------

Tekenvlak::Tekenvlak(QWidget* ouder) : QWidget(ouder) {
    // The picture covers the whole surface: no background to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Tekenvlak::kopieer(const QImage& beeld) {
    if (beeld_.size() == beeld.size() && beeld_.format() == beeld.format()) {
        std::memcpy(beeld_.bits(), beeld.constBits(), static_cast<std::size_t>(beeld.sizeInBytes()));
    } else {
        beeld_ = beeld.copy();
    }
    update();
}

void Tekenvlak::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (beeld_.size() != size()) {
        beeld_ = QImage(size(), QImage::Format_RGB32);
        beeld_.fill(Qt::black);
    }
}

void Tekenvlak::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, beeld_);
}

// ---- the window --------------------------------------------------------------------------------

frmHelp::frmHelp(QWidget* ouder) : QWidget(ouder, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmHelp"));
    setAttribute(Qt::WA_DeleteOnClose);
    achtergrond(this, kVensterGrijs);

    vlak_ = new Ontwerpvlak(8415, 4920, false, this);
    picEinde = new Tekenvlak(vlak_);
    picEinde->setObjectName(QStringLiteral("picEinde"));
    vlak_->plaats(picEinde, {0, 0, 8415, 4215});

    cmdEinde = new QPushButton(QStringLiteral("Sluiten"), vlak_);
    cmdEinde->setObjectName(QStringLiteral("cmdEinde"));
    cmdEinde->setStyleSheet(knopStijl(QColor(0, 255, 255)));
    cmdEinde->setCursor(Qt::PointingHandCursor);
    vlak_->plaats(cmdEinde, {3720, 4320, 1215, 495}, Letter{QStringLiteral("Arial"), 15.75, false, false});
    cmdEinde->hide();
    connect(cmdEinde, &QPushButton::clicked, this, &frmHelp::sluit);
    setFixedSize(vlak_->size());

    // The frame buffer and the gradient's back buffer, both the size of the picture.
    picBuffer_ = QImage(kBreedte, kHoogte, QImage::Format_RGB32);
    picBackBuffer_ = QImage(kBreedte, kHoogte, QImage::Format_RGB32);
    picBackBuffer_.fill(QColor(192, 192, 192));
    letter_ = maakLetter(Letter{QStringLiteral("Arial"), kLetterGrootte, true, false});
    const QFontMetricsF maat(letter_, &picBuffer_);
    stijging_ = maat.ascent();
    regelHoogte_ = maat.height();

    connect(&tmrVeld, &QTimer::timeout, this, &frmHelp::tmrVeld_Timer);
    openen(false);
}

void frmHelp::zetRegels(QStringList regels) {
    helpRegels_ = std::move(regels);
    // The width of a line never changes, so its centred place is worked out once per pass.
    const QFontMetricsF maat(letter_, &picBuffer_);
    links_.clear();
    links_.reserve(static_cast<std::size_t>(helpRegels_.size()));
    for (const QString& regel : helpRegels_) links_.push_back(kBreedte / 2.0 - maat.horizontalAdvance(regel) / 2.0);
}

bool frmHelp::openen(bool herstart) {
    setWindowTitle(QStringLiteral("  UITLEG  bij  ") + qTekst(teksten::kTitel) + QStringLiteral("."));
    move(kLinks, kBoven);
    picBuffer_.fill(Qt::black);

    auto regels = leesHelpRegels(Algemeen::programMap() / "Data" / "Help.txt", kMaxRegels);
    const bool gelezen = regels.has_value();
    if (!gelezen) {
        // A help file that can no longer be read at the end of a pass leaves the rest of the
        // restart undone: the scroller stops on a black frame, with "Sluiten". A window that had
        // no help file from the start says so in one line, which scrolls like any text.
        if (herstart && uitBestand_) return false;
        regels = QStringList{qTekst(teksten::kHelpNietGevonden)};
    }
    uitBestand_ = gelezen;
    zetRegels(std::move(*regels));

    verschuiving_ = picBuffer_.height();
    TekenVerloop(picBackBuffer_, 15);
    tmrVeld.setInterval(kInterval);
    tmrVeld.start();
    cmdEinde->hide();
    return true;
}

void frmHelp::tmrVeld_Timer() {
    // The gradient wipes the previous frame.
    std::memcpy(picBuffer_.bits(), picBackBuffer_.constBits(), static_cast<std::size_t>(picBuffer_.sizeInBytes()));

    QPainter pen(&picBuffer_);
    pen.setFont(letter_);
    const int aantal = AantalHelpRegels();
    for (int i = 1; i <= aantal; ++i) {
        const int y = kRegelAfstand * i + verschuiving_;
        const qreal x = links_[static_cast<std::size_t>(i - 1)];
        const QString regel = helpRegels_[i - 1];
        if (i == aantal && y < kEindeBoven) {
            // The whole text has passed: start again from the bottom, now with "Sluiten". The
            // restart clears the frame buffer, so this tick shows a black frame.
            tmrVeld.stop();
            pen.end();
            openen(true);
            cmdEinde->show();
            pen.begin(&picBuffer_);
            pen.setFont(letter_);
        }
        // Lines outside the picture would be clipped anyway.
        if (y >= picBuffer_.height() || y + regelHoogte_ <= 0) continue;
        pen.setPen(regelKleur(y));
        pen.drawText(QPointF(x, y + stijging_), regel);
    }
    pen.end();

    picEinde->kopieer(picBuffer_);
    --verschuiving_;
}

void frmHelp::sluit() {
    tmrVeld.stop();
    close();
}

void frmHelp::closeEvent(QCloseEvent* e) {
    // However the window goes (also a close request from the desktop), its scroller stops with it.
    tmrVeld.stop();
    QWidget::closeEvent(e);
}

QPointer<frmHelp> openHelpVenster() {
    auto* venster = new frmHelp();
    venster->show();
    return venster;
}

void sluitHelpVenster(frmHelp* venster) {
    if (venster) venster->sluit();
}

}  // namespace tuinzin
