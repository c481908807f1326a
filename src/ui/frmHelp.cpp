#include "ui/frmHelp.h"

#include "core/Teksten.h"

#include "core/Bestand.h"
#include "core/Helprol.h"
#include "core/Oefening.h"
#include "core/Tekst.h"
#include "ui/Algemeen.h"
#include "ui/Vensters.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace tuinzin {
namespace {

using helprol::kLetterGrootte;
using helprol::kRegelAfstand;

QColor naarQt(const helprol::Rgb& k) { return {k.rood, k.groen, k.blauw}; }
helprol::Rgb naarRgb(const QColor& k) { return {k.red(), k.green(), k.blue()}; }

}  // namespace

QColor regelKleur(int y) { return naarQt(helprol::regelKleur(y)); }

double contrast(const QColor& a, const QColor& b) { return helprol::contrast(naarRgb(a), naarRgb(b)); }

QColor leesbareRegelKleur(int y, const QColor& achtergrond) {
    return naarQt(helprol::leesbareRegelKleur(y, naarRgb(achtergrond)));
}

void TekenVerloop(QImage& vlak, int eenheid) {
    if (vlak.isNull() || eenheid <= 0) return;
    // The size in units is a 16-bit number: a picture too large for it is left as it is.
    const auto w = static_cast<std::int16_t>(std::lround(static_cast<double>(vlak.width()) * eenheid));
    const auto h = static_cast<std::int16_t>(std::lround(static_cast<double>(vlak.height()) * eenheid));
    if (h <= 0 || w <= 0) return;
    const auto blauw = helprol::verloopBlauw(vlak.height(), eenheid);
    for (int rij = 0; rij < vlak.height(); ++rij) {
        auto* lijn = reinterpret_cast<QRgb*>(vlak.scanLine(rij));
        std::fill(lijn, lijn + vlak.width(), qRgb(0, 0, blauw[static_cast<std::size_t>(rij)]));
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
    for (const std::string& regel : helprol::helpRegels(bestand.inhoud)) {
        if (regels.size() >= maxRegels) break;
        regels.push_back(QString::fromStdString(regel));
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

    vlak_ = new Ontwerpvlak(8415, 4920, true, this);
    picEinde_ = new Tekenvlak(vlak_);
    picEinde_->setObjectName(QStringLiteral("picEinde"));
    vlak_->plaats(picEinde_, {0, 0, 8415, 4215});
    // The mouse over the text holds it still; the wheel scrolls it.
    picEinde_->setMouseTracking(true);
    picEinde_->installEventFilter(this);
    picEinde_->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(picEinde_);

    cmdEinde_ = new QPushButton(qTekst(teksten::kKnopSluiten), vlak_);
    cmdEinde_->setObjectName(QStringLiteral("cmdEinde"));
    cmdEinde_->setStyleSheet(knopStijl(QColor(0, 255, 255)));
    cmdEinde_->setCursor(Qt::PointingHandCursor);
    vlak_->plaats(cmdEinde_, {3720, 4320, 1215, 495}, Letter{QStringLiteral("Arial"), 15.75, false, false});
    cmdEinde_->hide();
    connect(cmdEinde_, &QPushButton::clicked, this, &frmHelp::sluit);

    cmdSluitHelp_ = new QPushButton(QStringLiteral("\u2715"), vlak_);
    cmdSluitHelp_->setObjectName(QStringLiteral("cmdSluitHelp"));
    cmdSluitHelp_->setToolTip(qTekst(teksten::kKnopSluiten));
    cmdSluitHelp_->setAccessibleName(qTekst(teksten::kKnopSluiten));
    cmdSluitHelp_->setCursor(Qt::PointingHandCursor);
    cmdSluitHelp_->setStyleSheet(
        QStringLiteral("QPushButton { background-color: rgb(200,16,46); color: white; border: 2px solid white;"
                       " border-radius: 6px; font-weight: bold; }"
                       "QPushButton:hover { background-color: rgb(225,40,70); }"
                       "QPushButton:focus { border: 2px solid rgb(255,255,0); }"));
    vlak_->plaats(cmdSluitHelp_, {7860, 75, 480, 480}, Letter{QStringLiteral("Arial"), 15.75, true, false});
    connect(cmdSluitHelp_, &QPushButton::clicked, this, &frmHelp::sluit);

    // As large against the screen as the main window is.
    schaal_ = vensterSchaal(this, 8415, 4920);
    setFixedSize(qRound(8415 / 15.0 * schaal_), qRound(4920 / 15.0 * schaal_));
    vlak_->pasIn(size());

    // The frame buffer and the gradient's back buffer, both the size of the picture on screen; the
    // lines are drawn in the design's pixels, scaled.
    picBuffer_ = QImage(picEinde_->size(), QImage::Format_RGB32);
    picBackBuffer_ = QImage(picEinde_->size(), QImage::Format_RGB32);
    picBackBuffer_.fill(QColor(192, 192, 192));
    verloop_ = QImage(kBreedte, kHoogte, QImage::Format_RGB32);
    letter_ = maakLetter(Letter{QStringLiteral("Arial"), kLetterGrootte, true, false});
    const QFontMetricsF maat(letter_, &verloop_);
    stijging_ = maat.ascent();
    regelHoogte_ = maat.height();

    tmrVeld_.setObjectName(QStringLiteral("tmrVeld"));
    connect(&tmrVeld_, &QTimer::timeout, this, [this] {
        if (!gepauzeerd()) tmrVeld_Timer();
    });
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
    setWindowTitle(qTekst(teksten::kHelpVensterTitel));
    move(qRound(kLinks * schaal_), qRound(kBoven * schaal_));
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

    verschuiving_ = kHoogte;
    TekenVerloop(verloop_, 15);
    if (picBackBuffer_.size() == verloop_.size()) {
        picBackBuffer_ = verloop_.copy();
    } else {
        picBackBuffer_ = verloop_.scaled(picBackBuffer_.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    tmrVeld_.setInterval(kInterval);
    tmrVeld_.start();
    cmdEinde_->hide();
    return true;
}

void frmHelp::tmrVeld_Timer() {
    // The gradient wipes the previous frame.
    std::memcpy(picBuffer_.bits(), picBackBuffer_.constBits(), static_cast<std::size_t>(picBuffer_.sizeInBytes()));

    QPainter pen(&picBuffer_);
    const double schaalX = static_cast<double>(picBuffer_.width()) / kBreedte;
    const double schaalY = static_cast<double>(picBuffer_.height()) / kHoogte;
    pen.scale(schaalX, schaalY);
    pen.setFont(letter_);
    const int aantal = aantalHelpRegels();
    for (int i = 1; i <= aantal; ++i) {
        const int y = helprol::regelBoven(i, verschuiving_);
        const qreal x = links_[static_cast<std::size_t>(i - 1)];
        const QString regel = helpRegels_[i - 1];
        if (i == aantal && helprol::rondeVoorbij(aantal, verschuiving_)) {
            // The whole text has passed: start again from the bottom, now with "Sluiten". The
            // restart clears the frame buffer, so this tick shows a black frame.
            tmrVeld_.stop();
            pen.end();
            openen(true);
            cmdEinde_->show();
            pen.begin(&picBuffer_);
            pen.scale(schaalX, schaalY);
            pen.setFont(letter_);
        }
        // Lines outside the picture would be clipped anyway.
        if (y >= kHoogte || y + regelHoogte_ <= 0) continue;
        pen.setPen(leesbareRegelKleur(y, verloop_.pixelColor(0, std::clamp(y, 0, kHoogte - 1))));
        pen.drawText(QPointF(x, y + stijging_), regel);
    }
    pen.end();

    picEinde_->kopieer(picBuffer_);
    --verschuiving_;
}

void frmHelp::schuif(int pixels) {
    // Back no further than the start of the pass, where the first line rises from the bottom.
    verschuiving_ = std::min(kHoogte, verschuiving_ + pixels);
    // One step shows the frame; the step's own move is taken back.
    tmrVeld_Timer();
    ++verschuiving_;
}

bool frmHelp::eventFilter(QObject* object, QEvent* e) {
    if (object == picEinde_) {
        if (e->type() == QEvent::Enter) muisErop_ = true;
        if (e->type() == QEvent::Leave) muisErop_ = false;
    }
    return QWidget::eventFilter(object, e);
}

void frmHelp::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Space:
        stilGezet_ = !stilGezet_;
        break;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        stilGezet_ = true;
        schuif(e->key() == Qt::Key_Up ? kRegelAfstand : kHoogte / 2);
        break;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        stilGezet_ = true;
        schuif(-(e->key() == Qt::Key_Down ? kRegelAfstand : kHoogte / 2));
        break;
    case Qt::Key_Escape:
        sluit();
        break;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
}

void frmHelp::wheelEvent(QWheelEvent* e) {
    // One notch of the wheel is three lines, as in any text; up is back.
    const int regels = e->angleDelta().y() * 3 / 120;
    if (regels != 0) schuif(regels * kRegelAfstand);
    e->accept();
}

void frmHelp::sluit() {
    tmrVeld_.stop();
    close();
}

void frmHelp::closeEvent(QCloseEvent* e) {
    // However the window goes (also a close request from the desktop), its scroller stops with it.
    tmrVeld_.stop();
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
