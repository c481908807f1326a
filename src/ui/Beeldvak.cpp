#include "ui/Beeldvak.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace tuinzin {

Beeldvak::Beeldvak(QWidget* ouder) : QWidget(ouder) {
    setAttribute(Qt::WA_TranslucentBackground);
}

bool Beeldvak::laadBestand(const QString& pad) {
    QImageReader lezer(pad);
    lezer.setAutoTransform(true);
    QImage beeld = lezer.read();
    zetBeeld(beeld);
    return !beeld.isNull();
}

void Beeldvak::zetBeeld(const QImage& beeld) {
    beeld_ = beeld;
    svg_.reset();
    svgBron_.clear();
    update();
}

void Beeldvak::zetSvg(const QString& bron) {
    svg_ = std::make_shared<QSvgRenderer>(bron);
    if (!svg_->isValid()) svg_.reset();
    svgBron_ = svg_ ? bron : QString();
    beeld_ = QImage();
    update();
}

void Beeldvak::wis() {
    beeld_ = QImage();
    svg_.reset();
    svgBron_.clear();
    tekenaar_ = nullptr;
    update();
}

void Beeldvak::kopieerVan(const Beeldvak& ander) {
    beeld_ = ander.beeld_;
    svg_ = ander.svg_;
    svgBron_ = ander.svgBron_;
    update();
}

void Beeldvak::zetTekenaar(std::function<void(QPainter&, const QRectF&)> tekenaar) {
    tekenaar_ = std::move(tekenaar);
    update();
}

QSize Beeldvak::natuurlijkeGrootte() const {
    if (!beeld_.isNull()) return beeld_.size();
    if (svg_) return svg_->defaultSize();
    return {};
}

void Beeldvak::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF vak = rect();
    if (tekenaar_) {
        tekenaar_(p, vak);
    } else if (svg_) {
        svg_->render(&p, vak);
    } else if (!beeld_.isNull()) {
        // An element that takes its picture's size is laid out at that size times the scale,
        // so drawing into the whole element is right in both cases.
        p.drawImage(vak, beeld_);
    }
    if (rand_) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor(64, 64, 64), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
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

} // namespace tuinzin
