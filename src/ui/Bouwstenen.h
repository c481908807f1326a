#pragma once
// Building controls at their design place, size, colours and font in a window's design area.

#include "ui/Ontwerp.h"

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>

namespace tuinzin {

class Beeldvak;

inline const QColor kLichtgeel(255, 255, 192);
inline const QColor kMarine(0, 0, 128);

// A button drawn in its own background colour, with a hand pointer.
QPushButton* maakKnop(Ontwerpvlak& vlak, QWidget* ouder, const char* naam, const QString& tekst, const QRect& plek,
                      const QColor& achtergrond, const Letter& letter);
// A transparent label; `naarTekst`: it takes the size of its text.
QLabel* maakLabel(Ontwerpvlak& vlak, const char* naam, const QString& tekst, const QRect& plek,
                  const QColor& kleurTekst, const Letter& letter, bool naarTekst);
// A clickable picture with a tooltip that is also its accessible name.
Beeldvak* maakIcoon(Ontwerpvlak& vlak, const char* naam, const QString& svg, const QRect& plek, const QString& tip);
// A captioned panel on light yellow, hidden until it is asked for.
QGroupBox* maakPaneel(Ontwerpvlak& vlak, const char* naam, const QString& titel, const QRect& plek,
                      const QColor& titelKleur, const Letter& letter);
// An option button or check box that takes a click anywhere in its box, not only on its circle or
// its text: children aim loosely.
template <typename Knop>
class HeelVak : public Knop {
public:
    using Knop::Knop;

protected:
    bool hitButton(const QPoint& punt) const override { return this->rect().contains(punt); }
};

// An option button or check box in a panel, on the panel's light yellow.
template <typename T>
T* maakKeuze(Ontwerpvlak& vlak, QWidget* paneel, const char* naam, const QString& tekst, const QRect& plek,
             const QColor& kleurTekst, const Letter& letter) {
    auto* k = new HeelVak<T>(tekst, paneel);
    k->setObjectName(QLatin1String(naam));
    kleur(k, kleurTekst, kLichtgeel);
    vlak.plaats(k, plek, letter);
    return k;
}

}  // namespace tuinzin
