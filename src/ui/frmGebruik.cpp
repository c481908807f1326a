#include "ui/frmGebruik.h"

#include "core/Teksten.h"
#include "core/Uitgave.h"
#include "ui/Algemeen.h"
#include "ui/Diensten.h"
#include "ui/Vensters.h"
#include "ui/frmHelp.h"
#include "ui/frmTuinzin.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QSvgRenderer>

namespace tuinzin {
namespace {

const QColor kBlauw(0, 0, 255);
const Letter kArial12Vet{QStringLiteral("Arial"), 12, true, false};
const Letter kArial12VetOnder{QStringLiteral("Arial"), 12, true, true};

// A button whose caption wraps onto more lines when it is wider than the button; the "&" still
// underlines its letter and makes Alt + that letter press the button.
class WoordKnop : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton optie;
        initStyleOption(&optie);
        const QString tekst = optie.text;
        optie.text.clear();
        p.drawControl(QStyle::CE_PushButton, optie);
        const QRect vak = style()->subElementRect(QStyle::SE_PushButtonContents, &optie, this).adjusted(2, 0, -2, 0);
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(vak, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, tekst);
    }
};

QString agreementText() {
    QFile bestand(QStringLiteral(":/tekst/overeenkomst.txt"));
    if (!bestand.open(QIODevice::ReadOnly)) return {};
    QString tekst = QString::fromUtf8(bestand.readAll());
    tekst.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (tekst.endsWith(QLatin1Char('\n'))) tekst.chop(1);
    return tekst;
}

}  // namespace

QString frmGebruik::mailAdres() { return qTekst(uitgave::kMailAdres); }

QString frmGebruik::website() { return qTekst(uitgave::kWebsite); }

QUrl frmGebruik::mailLink() {
    // The subject is percent-encoded, as a mailto link requires (spaces become %20).
    return QUrl(QString::fromStdString(teksten::mailLink(mailAdres().toStdString())), QUrl::StrictMode);
}

QUrl frmGebruik::websiteLink() { return QUrl::fromUserInput(website()); }

QCursor frmGebruik::handCursor() {
    QImage beeld(32, 32, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    QSvgRenderer tekening(QStringLiteral(":/icons/hand.svg"));
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    tekening.render(&p, QRectF(0, 0, 32, 32));
    p.end();
    // The tip of the index finger is the spot that points.
    return QCursor(QPixmap::fromImage(beeld), 13, 5);
}

frmGebruik::frmGebruik(frmTuinzin* hoofdvenster)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      hoofdvenster_(hoofdvenster) {
    setObjectName(QStringLiteral("frmGebruik"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(qTekst(teksten::kGebruikVensterTitel));
    achtergrond(this, kVensterGrijs);

    vlak_ = new Ontwerpvlak(12000, 8400, true, this);

    // The button comes first in the tab order and has the focus when the page opens.
    cmdSluit_ = new WoordKnop(qTekst(teksten::kKnopAkkoord), vlak_);
    cmdSluit_->setObjectName(QStringLiteral("cmdSluit"));
    cmdSluit_->setStyleSheet(knopStijl(QColor(240, 240, 240)));
    cmdSluit_->setCursor(Qt::PointingHandCursor);
    vlak_->plaats(cmdSluit_, {4680, 7440, 3375, 615}, Letter{QStringLiteral("Arial"), 9.75, true, false});
    connect(cmdSluit_, &QPushButton::clicked, this, &frmGebruik::cmdSluit_Click);

    imgTaalvis_ = new Beeldvak(vlak_);
    imgTaalvis_->setObjectName(QStringLiteral("imgTaalvis"));
    imgTaalvis_->zetSvg(QStringLiteral(":/icons/logo.svg"));
    vlak_->plaats(imgTaalvis_, {360, 240, 3240, 2220});

    lblEmail_ = label("lblEmail", qTekst(teksten::kEmailLabel), {3840, 240, 1095, 375}, kBlauw, kArial12Vet);
    lblMail_ = label("lblMail", mailAdres(), {5760, 240, 3255, 375}, kBlauw, kArial12VetOnder);
    lblWebsite_ = label("lblWebsite", qTekst(teksten::kWebsiteLabel), {3840, 1680, 1455, 375}, kBlauw, kArial12Vet);
    lblURL_ = label("lblURL", website(), {5760, 1680, 3735, 375}, kBlauw, kArial12VetOnder);
    // The version of this build, the same as in the intro and in the browser edition.
    lblVersie_ = label("lblVersie", QString::fromStdString(teksten::versieTekst()), {3840, 2220, 2000, 375}, kBlauw,
                       kArial12Vet);
    lblGebruik_ = label("lblGebruik", qTekst(teksten::kGebruikKop), {360, 2760, 4455, 495}, QColor(255, 0, 0),
                        Letter{QStringLiteral("Arial"), 14.25, true, true});

    const QCursor hand = handCursor();
    for (QLabel* link : {lblMail_, lblURL_}) {
        link->setCursor(hand);
        // Reached with Tab too: a dashed frame shows which link Enter or Space opens.
        link->setFocusPolicy(Qt::TabFocus);
        link->setStyleSheet(
            QStringLiteral("QLabel { border: 2px solid transparent; }"
                           "QLabel:focus { border: 2px dashed rgb(0,0,128); }"));
        link->setToolTip(link->text());
        link->installEventFilter(this);
    }

    txtAfspraak_ = new QPlainTextEdit(vlak_);
    txtAfspraak_->setObjectName(QStringLiteral("txtAfspraak"));
    txtAfspraak_->setReadOnly(true);
    txtAfspraak_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtAfspraak_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtAfspraak_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    txtAfspraak_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtAfspraak_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette tekstKleur = txtAfspraak_->palette();
    for (auto groep : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        tekstKleur.setColor(groep, QPalette::Base, QColor(255, 255, 192));
        tekstKleur.setColor(groep, QPalette::Text, Qt::black);
    }
    txtAfspraak_->setPalette(tekstKleur);
    // Every line of the agreement is a paragraph of its own.
    txtAfspraak_->setPlainText(agreementText());
    vlak_->plaats(txtAfspraak_, {360, 3360, 11535, 3735}, Letter{});

    setTabOrder(cmdSluit_, txtAfspraak_);
    setTabOrder(txtAfspraak_, lblMail_);
    setTabOrder(lblMail_, lblURL_);
    txtAfspraak_->setTabChangesFocus(true);
    resize(800, 560);
}

QLabel* frmGebruik::label(const char* naam, const QString& tekst, const QRect& plek, const QColor& kleurTekst,
                          const Letter& letter) {
    auto* l = new QLabel(tekst, vlak_);
    l->setObjectName(QLatin1String(naam));
    l->setTextFormat(Qt::PlainText);
    kleur(l, kleurTekst);
    // A label takes the room its text needs (an address from the build settings may be longer than
    // its place), up to the right margin of the page, rather than being cut off.
    vlak_->plaats(l, plek, letter, true, 12000 - 360 - plek.x());
    return l;
}

void frmGebruik::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    vlak_->pasIn(size());
}

bool frmGebruik::eventFilter(QObject* object, QEvent* e) {
    if (object == lblMail_ || object == lblURL_) {
        auto* label = static_cast<QLabel*>(object);
        if (e->type() == QEvent::MouseButtonPress) {
            return static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
        }
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k != Qt::Key_Return && k != Qt::Key_Enter && k != Qt::Key_Space) return false;
            label == lblMail_ ? lblMail_Click() : lblURL_Click();
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            auto* muis = static_cast<QMouseEvent*>(e);
            if (muis->button() != Qt::LeftButton) return false;
            if (label->rect().contains(muis->position().toPoint())) {
                if (label == lblMail_) {
                    lblMail_Click();
                } else {
                    lblURL_Click();
                }
            }
            return true;
        }
    }
    return QWidget::eventFilter(object, e);
}

void frmGebruik::lblMail_Click() {
    if (Diensten::huidig().openLink(mailLink())) return;
    Diensten::huidig().bericht(this, QString::fromStdString(teksten::geenMailprogrammaTekst(mailAdres().toStdString())),
                               qTekst(teksten::kFoutTitel), Stijl::Waarschuwing);
}

void frmGebruik::lblURL_Click() {
    if (Diensten::huidig().openLink(websiteLink())) return;
    Diensten::huidig().bericht(this, QString::fromStdString(teksten::geenBrowserTekst(website().toStdString())),
                               qTekst(teksten::kFoutTitel), Stijl::Waarschuwing);
}

void frmGebruik::cmdSluit_Click() {
    toonHoofdvenster();
    close();
}

void frmGebruik::toonHoofdvenster() {
    if (klaar_) return;
    klaar_ = true;
    // The main window was only hidden: it comes back with its series, settings and timers.
    if (hoofdvenster_) {
        hoofdvenster_->show();
        hoofdvenster_->activateWindow();
    }
    // Help windows that stayed open lay above the main window before; they have no task bar
    // button, so they must not end up hidden behind it.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<frmHelp*>(w) && w->isVisible()) w->raise();
    }
}

void frmGebruik::closeEvent(QCloseEvent* e) {
    // The page has no close button; a close request from the desktop (such as Alt+F4) does what
    // the button does, so the main window always comes back. (A close() from inside this handler
    // would be ignored, so the request itself is let through.)
    toonHoofdvenster();
    QWidget::closeEvent(e);
}

void frmGebruik::naarBegin() {
    cmdSluit_->setFocus();
    txtAfspraak_->moveCursor(QTextCursor::Start);
    txtAfspraak_->verticalScrollBar()->setValue(0);
}

void openGebruik(frmTuinzin* hoofdvenster) {
    auto* venster = new frmGebruik(hoofdvenster);
    // Without a window manager a maximise request is not honoured; fill the screen ourselves.
    if (QScreen* scherm = venster->screen()) venster->setGeometry(scherm->availableGeometry());
    venster->showMaximized();
    venster->raise();
    venster->activateWindow();  // the main window hides right after this
    venster->naarBegin();
}

}  // namespace tuinzin
