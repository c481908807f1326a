#include "ui/Beeldvak.h"

#include "core/Bestand.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace tuinzin {
namespace {

// A flower photo is a few hundred kilobytes; nothing larger is read.
constexpr std::uintmax_t kMaxBeeldBestand = 32 * 1024 * 1024;

}  // namespace

Beeldvak::Beeldvak(QWidget* ouder) : QWidget(ouder) { setAttribute(Qt::WA_TranslucentBackground); }

bool Beeldvak::laadBestand(const QString& pad) {
    // Read by the core's capped reader, which never waits on opening: a named pipe or a device in
    // place of a photo leaves the picture empty instead of holding the window.
    const auto bytes = leesBestand(QFile::encodeName(pad).toStdString(), kMaxBeeldBestand);
    QByteArray gegevens = bytes ? QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())) : QByteArray();
    QBuffer buffer(&gegevens);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lezer(&buffer);
    lezer.setAutoTransform(true);
    QImage beeld = lezer.read();
    zetBeeld(beeld);
    return !beeld.isNull();
}

void Beeldvak::zetBeeld(const QImage& beeld) {
    beeld_ = beeld;
    vergeetCache();
    svg_.reset();
    svgBron_.clear();
    update();
}

void Beeldvak::zetSvg(const QString& bron) {
    svg_ = std::make_shared<QSvgRenderer>(bron);
    if (!svg_->isValid()) svg_.reset();
    svgBron_ = svg_ ? bron : QString();
    beeld_ = QImage();
    vergeetCache();
    update();
}

void Beeldvak::kopieerVan(const Beeldvak& ander) {
    beeld_ = ander.beeld_;
    svg_ = ander.svg_;
    svgBron_ = ander.svgBron_;
    vergeetCache();
    update();
}

void Beeldvak::zetTekenaar(std::function<void(QPainter&, const QRectF&)> tekenaar) {
    tekenaar_ = std::move(tekenaar);
    vergeetCache();
    update();
}

void Beeldvak::paintEvent(QPaintEvent*) {
    const qreal dpr = devicePixelRatioF();
    const QSize doel = size() * dpr;
    if (cache_.size() != doel && !doel.isEmpty() && (tekenaar_ || svg_ || !beeld_.isNull())) {
        // Scaling (or rendering) happens once per picture and size, not at every repaint: the
        // animated flower repaints part of the big start picture many times a minute.
        QPixmap pixmap(doel);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF vak(QPointF(0, 0), QSizeF(doel));
        if (tekenaar_) {
            tekenaar_(p, vak);
        } else if (svg_) {
            svg_->render(&p, vak);
        } else {
            p.drawImage(vak, beeld_);
        }
        p.end();
        pixmap.setDevicePixelRatio(dpr);
        cache_ = pixmap;
    }
    QPainter p(this);
    if (!cache_.isNull()) p.drawPixmap(0, 0, cache_);
    if (rand_) {
        p.setPen(QPen(QColor(64, 64, 64), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (hasFocus()) tekenFocus(p, rect());
}

void tekenFocus(QPainter& p, const QRect& vak) {
    // Navy and white dashes: seen on the yellow band as well as over a photograph.
    const int dikte = std::max(2, vak.width() / 24);
    const QRectF rand = QRectF(vak).adjusted(dikte / 2.0, dikte / 2.0, -dikte / 2.0, -dikte / 2.0);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, dikte));
    p.drawRoundedRect(rand, dikte * 2, dikte * 2);
    p.setPen(QPen(QColor(0, 0, 128), dikte, Qt::DashLine));
    p.drawRoundedRect(rand, dikte * 2, dikte * 2);
}

void Beeldvak::zetBedienbaar(bool bedienbaar) { setFocusPolicy(bedienbaar ? Qt::TabFocus : Qt::NoFocus); }

void Beeldvak::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    // Space clicks the picture; Enter is left to the window, which gives it to its default button.
    if (k == Qt::Key_Space && focusPolicy() != Qt::NoFocus) {
        if (isEnabled()) Q_EMIT geklikt();
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Beeldvak::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    update();
}

void Beeldvak::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    update();
}

void Beeldvak::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        ingedrukt_ = true;
        e->accept();
        return;
    }
    QWidget::mousePressEvent(e);
}

void Beeldvak::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && ingedrukt_) {
        ingedrukt_ = false;
        if (rect().contains(e->position().toPoint()) && isEnabled()) Q_EMIT geklikt();
        e->accept();
        return;
    }
    QWidget::mouseReleaseEvent(e);
}

}  // namespace tuinzin
