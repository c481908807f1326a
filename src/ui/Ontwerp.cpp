#include "ui/Ontwerp.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace tuinzin {

namespace {

bool isVasteBreedte(const QString& familie) {
    return familie.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0;
}

QStringList echteFamilies(const QString& familie) {
    // The design's fonts where they are installed, else their metric twins; MS Sans Serif is
    // drawn as Arial.
    if (isVasteBreedte(familie)) return {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")};
    return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
}

}  // namespace

QFont maakLetter(const Letter& letter, double schaal) {
    QFont f;
    f.setFamilies(echteFamilies(letter.familie));
    f.setStyleHint(isVasteBreedte(letter.familie) ? QFont::TypeWriter : QFont::SansSerif);
    // Point sizes are meant for a 96 dpi screen: 12 pt is 16 pixels. Using pixel sizes keeps the
    // text in proportion to the controls whatever the screen's own dpi.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(letter.punten * 96.0 / 72.0 * schaal))));
    f.setBold(letter.vet);
    f.setUnderline(letter.onderstreept);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

double vensterSchaal(const QScreen* scherm, int breedte, int hoogte) {
    if (!scherm || breedte <= 0 || hoogte <= 0) return 1.0;
    const QRect ruimte = scherm->availableGeometry();
    const double hoofdvenster = std::min(ruimte.width() * 15.0 / 12000, ruimte.height() * 15.0 / 8400);
    const double past = std::min(ruimte.width() * 0.96 * 15 / breedte, ruimte.height() * 0.92 * 15 / hoogte);
    return std::max(0.25, std::min(std::max(1.0, hoofdvenster), past));
}

double vensterSchaal(const QWidget* w, int breedte, int hoogte) {
    const QScreen* scherm = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return vensterSchaal(scherm, breedte, hoogte);
}

QString rgb(const QColor& c) { return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue()); }

QString knopStijl(const QColor& achtergrond) {
    const QColor rand = achtergrond.darker(160);
    return QStringLiteral(
               "QPushButton { background-color: %1; color: black; border: 2px solid %2; border-radius: 6px; }"
               "QPushButton:hover { background-color: %3; }"
               "QPushButton:pressed { background-color: %4; }"
               "QPushButton:focus { border: 2px solid rgb(0,0,128); }")
        .arg(rgb(achtergrond), rgb(rand), rgb(achtergrond.lighter(108)), rgb(achtergrond.darker(115)));
}

void achtergrond(QWidget* w, const QColor& kleur) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, kleur);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void kleur(QWidget* w, const QColor& tekst, std::optional<QColor> achtergrond) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, tekst);
    p.setColor(QPalette::Text, tekst);
    p.setColor(QPalette::ButtonText, tekst);
    if (achtergrond) {
        p.setColor(QPalette::Window, *achtergrond);
        p.setColor(QPalette::Base, *achtergrond);
        p.setColor(QPalette::Button, *achtergrond);
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

Ontwerpvlak::Ontwerpvlak(int breedte, int hoogte, bool schaalbaar, QWidget* ouder)
    : QWidget(ouder),
      breedte_(breedte),
      hoogte_(hoogte),
      schaalbaar_(schaalbaar) {
    resize(px(breedte_), px(hoogte_));
}

Ontwerpvlak::~Ontwerpvlak() {
    // The controls are destroyed after this object's own fields: stop hearing about them first.
    for (auto it = items_.cbegin(); it != items_.cend(); ++it) disconnect(it.key(), nullptr, this, nullptr);
}

int Ontwerpvlak::px(int eenheden) const { return static_cast<int>(std::lround(eenheden / 15.0 * schaal_)); }

void Ontwerpvlak::plaats(QWidget* w, const QRect& plek, std::optional<Letter> letter, bool naarTekst, int maxBreedte) {
    if (!items_.contains(w)) {
        connect(w, &QObject::destroyed, this, [this, w] { items_.remove(w); });
    }
    items_.insert(w, Item{plek, std::move(letter), naarTekst, maxBreedte});
    legUit(w);
}

void Ontwerpvlak::verplaats(QWidget* w, int links, int boven) {
    auto it = items_.find(w);
    if (it == items_.end()) return;
    it->plek.moveTo(links, boven);
    legUit(w);
}

QRect Ontwerpvlak::ontwerp(QWidget* w) const { return items_.value(w).plek; }

void Ontwerpvlak::legUit(QWidget* w) {
    const auto it = items_.constFind(w);
    if (it == items_.constEnd()) return;
    if (it->letter) w->setFont(maakLetter(*it->letter, schaal_));
    if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
        // The circle or box grows with the text beside it, and so does the room between them.
        const int letter = std::max(1, w->font().pixelSize());
        const int kant = std::max(13, static_cast<int>(std::lround(letter * 0.8)));
        const QString soort = QLatin1String(qobject_cast<QRadioButton*>(w) ? "QRadioButton" : "QCheckBox");
        w->setStyleSheet(QStringLiteral("%1 { spacing: %2px; } %1::indicator { width: %3px; height: %3px; }")
                             .arg(soort)
                             .arg(std::max(4, letter / 3))
                             .arg(kant));
    }
    const QRect& t = it->plek;
    // Edges are rounded, not sizes, so that neighbouring controls keep touching at any scale.
    const int x = px(t.x());
    const int y = px(t.y());
    QSize grootte(px(t.x() + t.width()) - x, px(t.y() + t.height()) - y);
    if (it->naarTekst) {
        if (auto* label = qobject_cast<QLabel*>(w)) {
            label->setWordWrap(false);
            grootte = label->sizeHint();
            if (it->maxBreedte > 0 && grootte.width() > px(it->maxBreedte)) {
                label->setWordWrap(true);
                grootte = QSize(px(it->maxBreedte), label->heightForWidth(px(it->maxBreedte)));
            }
        }
    }
    w->setGeometry(QRect(QPoint(x, y), grootte));
}

void Ontwerpvlak::pasIn(const QSize& venster) {
    if (schaalbaar_) {
        schaal_ = std::max(0.25, std::min(venster.width() * 15.0 / breedte_, venster.height() * 15.0 / hoogte_));
    }
    const QSize eigen(px(breedte_), px(hoogte_));
    setGeometry((venster.width() - eigen.width()) / 2 * (schaalbaar_ ? 1 : 0),
                (venster.height() - eigen.height()) / 2 * (schaalbaar_ ? 1 : 0), eigen.width(), eigen.height());
    for (auto it = items_.cbegin(); it != items_.cend(); ++it) legUit(it.key());
}

// A click that lands on no control is a click on the background. Labels let their clicks fall
// through to here, so the test is where the click landed, not who received it.
void Ontwerpvlak::mousePressEvent(QMouseEvent* e) {
    if (!childAt(e->position().toPoint())) Q_EMIT achtergrondGeklikt();
    e->accept();
}

}  // namespace tuinzin
