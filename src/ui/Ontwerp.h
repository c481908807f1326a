#pragma once
// Windows are designed in design units (ontwerpeenheden; 15 to a pixel on an 800 x 560 design area). A maximised window
// scales its whole design area uniformly to fill the screen, fonts included; a fixed-size window
// keeps 15 units to a pixel. Every control is registered with its design place, size and font,
// and is laid out again whenever the scale changes.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class QScreen;

#include <functional>
#include <optional>

namespace tuinzin {

// A font as the design names it: family, point size and style. Families are resolved to the
// installed metric twins (Arial -> Liberation Sans, Courier New -> Liberation Mono).
struct Letter {
    QString familie = QStringLiteral("MS Sans Serif");
    double punten = 8.25;
    bool vet = false;
    bool onderstreept = false;
};

QFont maakLetter(const Letter& letter, double schaal = 1.0);

// How much larger than designed a window of `breedte` x `hoogte` design units is drawn on `scherm`: as
// much as the main window's design area (12000 x 8400 design units) grows to fill that screen, at least 1,
// but never so large that the window leaves the screen (and below 1 when even its design size
// would not fit). 1 without a screen.
double vensterSchaal(const QScreen* scherm, int breedte, int hoogte);
// The same for a window that belongs to `w` (its screen, else the primary screen).
double vensterSchaal(const QWidget* w, int breedte, int hoogte);

// The light grey of every window's background.
inline const QColor kVensterGrijs(224, 224, 224);
// Fills a window or control with a background colour.
void achtergrond(QWidget* w, const QColor& kleur);

// The look of a button drawn in its own background colour.
QString knopStijl(const QColor& achtergrond);

// Text colour and background for a control in one go.
void kleur(QWidget* w, const QColor& tekst, std::optional<QColor> achtergrond = std::nullopt);
QString rgb(const QColor& c);

// The design area of one window. Controls are its children (or children of its panels) and are
// placed in design units relative to their parent.
class Ontwerpvlak : public QWidget {
    Q_OBJECT
public:
    // `breedte` x `hoogte` design units; `schaalbaar` false keeps 15 units to a pixel.
    Ontwerpvlak(int breedte, int hoogte, bool schaalbaar, QWidget* ouder);
    ~Ontwerpvlak() override;

    // Registers a control at its design place and size (design units), with an optional font.
    // `naarTekst`: a label that takes the size of its text; the design size is then only its
    // starting size. With `maxBreedte` (design units) such a label wraps its text within that width
    // instead of running off the window.
    void plaats(QWidget* w, const QRect& plek, std::optional<Letter> letter = std::nullopt, bool naarTekst = false,
                int maxBreedte = 0);
    void verplaats(QWidget* w, int links, int boven);  // design units
    QRect ontwerp(QWidget* w) const;                   // the design rectangle of a control

    double schaal() const { return schaal_; }
    int px(int eenheden) const;  // design units to pixels at the current scale

    // Fits the area into the given size of its window, centred, and lays everything out.
    void pasIn(const QSize& venster);
    void legUit(QWidget* w);  // lays out one control again (after its text changed)

Q_SIGNALS:
    void achtergrondGeklikt();

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    struct Item {
        QRect plek;
        std::optional<Letter> letter;
        bool naarTekst = false;
        int maxBreedte = 0;
    };
    int breedte_;
    int hoogte_;
    bool schaalbaar_;
    double schaal_ = 1.0;
    QHash<QWidget*, Item> items_;
};

}  // namespace tuinzin
