#include "ui/Bouwstenen.h"

#include "ui/Beeldvak.h"

namespace tuinzin {

QPushButton* maakKnop(Ontwerpvlak& vlak, QWidget* ouder, const char* naam, const QString& tekst, const QRect& plek,
                      const QColor& achtergrond, const Letter& letter) {
    auto* k = new QPushButton(tekst, ouder);
    k->setObjectName(QLatin1String(naam));
    k->setStyleSheet(knopStijl(achtergrond));
    k->setCursor(Qt::PointingHandCursor);
    vlak.plaats(k, plek, letter);
    return k;
}

QLabel* maakLabel(Ontwerpvlak& vlak, const char* naam, const QString& tekst, const QRect& plek,
                  const QColor& kleurTekst, const Letter& letter, bool naarTekst) {
    auto* l = new QLabel(tekst, &vlak);
    l->setObjectName(QLatin1String(naam));
    l->setTextFormat(Qt::PlainText);
    kleur(l, kleurTekst);
    vlak.plaats(l, plek, letter, naarTekst);
    return l;
}

Beeldvak* maakIcoon(Ontwerpvlak& vlak, const char* naam, const QString& svg, const QRect& plek, const QString& tip) {
    auto* b = new Beeldvak(&vlak);
    b->setObjectName(QLatin1String(naam));
    b->zetSvg(svg);
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    b->setCursor(Qt::PointingHandCursor);
    b->zetBedienbaar(true);
    vlak.plaats(b, plek);
    return b;
}

QGroupBox* maakPaneel(Ontwerpvlak& vlak, const char* naam, const QString& titel, const QRect& plek,
                      const QColor& titelKleur, const Letter& letter) {
    auto* p = new QGroupBox(titel, &vlak);
    p->setObjectName(QLatin1String(naam));
    // The caption lies inside the frame, so the whole panel is painted: nothing of the window
    // shows through around the caption. Its room to the frame grows with its letter (em).
    p->setStyleSheet(
        QStringLiteral("QGroupBox#%1 { background-color: rgb(255,255,192); border: 2px solid rgb(160,160,96);"
                       " border-radius: 6px; margin-top: 0; }"
                       "QGroupBox#%1::title { subcontrol-origin: padding; subcontrol-position: top left;"
                       " left: 0.25em; top: 0.2em; padding: 0 0.1em; color: %2; }")
            .arg(QLatin1String(naam), rgb(titelKleur)));
    vlak.plaats(p, plek, letter);
    p->hide();
    return p;
}

}  // namespace tuinzin
