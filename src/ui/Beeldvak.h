#pragma once
// A picture element: shows a raster picture or an SVG drawing filling the element. An element that
// "takes the size of its picture" is simply laid out at that size (times the window's scale).
// It can carry a tooltip, a border, a mouse pointer and a click.

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QSvgRenderer>
#include <QWidget>

#include <functional>
#include <memory>

namespace tuinzin {

// The focus mark of a control the child reaches with the keyboard.
void tekenFocus(QPainter& p, const QRect& vak);

class Beeldvak : public QWidget {
    Q_OBJECT
public:
    explicit Beeldvak(QWidget* ouder = nullptr);

    // Loads a picture file (JPEG, GIF, PNG, ...). A missing or unreadable file shows no picture;
    // returns whether a picture was loaded.
    bool laadBestand(const QString& pad);
    void zetBeeld(const QImage& beeld);
    void zetSvg(const QString& bron);        // e.g. ":/icons/help.svg"
    void kopieerVan(const Beeldvak& ander);  // the other element's picture

    bool heeftBeeld() const { return !beeld_.isNull() || svg_ != nullptr; }
    const QImage& beeld() const { return beeld_; }

    void zetRand(bool rand) {
        rand_ = rand;
        update();
    }
    // A custom picture drawn instead of the stored one (e.g. a metafile renderer).
    void zetTekenaar(std::function<void(QPainter&, const QRectF&)> tekenaar);
    // A picture the child can click is reached with Tab as well, shows a focus mark, and Space
    // clicks it. Enter goes on to the window (where it means the window's default button).
    void zetBedienbaar(bool bedienbaar);

Q_SIGNALS:
    void geklikt();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void vergeetCache() { cache_ = QPixmap(); }

    QImage beeld_;
    QPixmap cache_;  // the picture drawn at the element's current size; drawing it again is a plain copy
    std::shared_ptr<QSvgRenderer> svg_;
    QString svgBron_;
    std::function<void(QPainter&, const QRectF&)> tekenaar_;
    bool rand_ = false;
    bool ingedrukt_ = false;
};

}  // namespace tuinzin
