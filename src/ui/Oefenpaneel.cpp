#include "ui/Oefenpaneel.h"

#include "core/Logboek.h"
#include "core/Teksten.h"
#include "ui/Algemeen.h"
#include "ui/Antwoordvak.h"
#include "ui/Beeldvak.h"
#include "ui/Bouwstenen.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

namespace tuinzin {
namespace {

const QColor kGeel(255, 255, 0);
const QColor kGroen(0, 255, 0);
const Letter kArial18Vet{QStringLiteral("Arial"), 18, true, false};
const Letter kArial1575Vet{QStringLiteral("Arial"), 15.75, true, false};
const Letter kArial1575VetOnder{QStringLiteral("Arial"), 15.75, true, true};
const Letter kArial2775Vet{QStringLiteral("Arial"), 27.75, true, false};

Beeldvak* beeld(Ontwerpvlak& vlak, const char* naam, const QRect& plek) {
    auto* b = new Beeldvak(&vlak);
    b->setObjectName(QLatin1String(naam));
    vlak.plaats(b, plek);
    return b;
}

}  // namespace

Oefenpaneel::Oefenpaneel(Ontwerpvlak& vlak) : QObject(&vlak), vlak_(vlak) {
    // The start picture lies behind everything else, so it is made first.
    imgStart_ = beeld(vlak, "img01", {0, 0, 12015, 8415});
    imgStart_->zetRand(true);
    // A little lower than designed, below the answer box of two lines.
    imgOefening_ = beeld(vlak, "img02", {4800, 3405, 7095, 4935});
    imgOefening_->zetRand(true);
    imgControle_ = beeld(vlak, "imgControle", {3960, 4680, 735, 735});
    imgGoed_ = beeld(vlak, "imgGoed", {1440, 8880, 480, 480});
    imgGoed_->zetSvg(QStringLiteral(":/icons/goed.svg"));
    imgGoed_->hide();
    imgFout_ = beeld(vlak, "imgFout", {840, 8880, 480, 480});
    imgFout_->zetSvg(QStringLiteral(":/icons/fout.svg"));
    imgFout_->hide();
    // The answer box takes two lines: the buttons below it stand a little lower than designed.
    constexpr int kOnderAntwoord = 3420;
    auto* imgSpieken = maakIcoon(vlak, "imgSpieken", QStringLiteral(":/icons/spieken.svg"),
                                 {360, kOnderAntwoord, 735, 735}, qTekst(teksten::kSpiekenTip));
    // Peeking costs a point: said where the child decides to peek.
    auto* lblSpieken = maakLabel(vlak, "lblSpieken", qTekst(teksten::kSpiekenKost), {240, 4170, 840, 255},
                                 QColor(128, 0, 0), Letter{QStringLiteral("Arial"), 9, true, false}, true);
    vlak.plaats(lblSpieken, vlak.ontwerp(lblSpieken), Letter{QStringLiteral("Arial"), 9, true, false}, true, 840);

    auto* cmdStarten =
        maakKnop(vlak, &vlak, "cmdStarten", qTekst(teksten::kKnopStarten), {4440, 120, 1575, 735}, kGeel, kArial18Vet);
    auto* lblOpdracht = maakLabel(vlak, "lblOpdracht", qTekst(teksten::kOnthoudOpdracht), {240, 120, 7995, 360},
                                  kMarine, kArial1575VetOnder, true);
    auto* lblOpdracht3 = maakLabel(vlak, "lblOpdracht3", qTekst(teksten::kLeestekensVoorbeeld), {8280, 120, 1770, 360},
                                   kMarine, kArial1575Vet, true);
    lblZin_ = new QLabel(QStringLiteral("pppppppp"), &vlak);
    lblZin_->setObjectName(QStringLiteral("lblZin"));
    lblZin_->setTextFormat(Qt::PlainText);
    kleur(lblZin_, QColor(128, 0, 0));
    // A long sentence wraps within the window instead of running off its edge.
    vlak.plaats(lblZin_, {240, 600, 1800, 435}, kArial18Vet, true, 11520);
    cmdKlaar_ =
        maakKnop(vlak, &vlak, "cmdKlaar", qTekst(teksten::kKnopKlaar), {1440, 1200, 1575, 735}, kGeel, kArial18Vet);
    auto* lblOpdracht2 = maakLabel(vlak, "lblOpdracht2", qTekst(teksten::kTikOpdracht), {240, 2040, 4185, 360}, kMarine,
                                   kArial1575VetOnder, true);

    txtAntwoord_ = new Antwoordvak(&vlak);
    txtAntwoord_->setText(QStringLiteral("De conducteur controleerde mijn kaartje en knipte er een gaatje in."));
    txtAntwoord_->setObjectName(QStringLiteral("txtAntwoord"));
    // Two lines high, so the start of a long sentence stays in sight.
    vlak.plaats(txtAntwoord_, {240, 2415, 11655, 975}, kArial18Vet);

    cmdControleer_ = maakKnop(vlak, &vlak, "cmdControleer", qTekst(teksten::kKnopControleer),
                              {1440, kOnderAntwoord, 1575, 735}, kGeel, kArial18Vet);
    auto* cmdOpnieuw = maakKnop(vlak, &vlak, "cmdOpnieuw", qTekst(teksten::kKnopOpnieuw),
                                {1200, kOnderAntwoord, 2055, 735}, kGroen, kArial18Vet);

    const QColor blauw(0, 0, 255);
    const QColor rood(192, 0, 0);
    auto* lblPunten =
        maakLabel(vlak, "lbl1", qTekst(teksten::kPuntenLabel), {1080, 4680, 1935, 375}, blauw, kArial1575Vet, false);
    lblScore_ = maakLabel(vlak, "lblScore", QStringLiteral("0"), {3000, 4440, 615, 615}, rood, kArial2775Vet, false);
    auto* lblOefening =
        maakLabel(vlak, "lbl2", qTekst(teksten::kOefeningLabel), {1080, 5280, 1815, 375}, blauw, kArial1575Vet, false);
    lblMaxScore_ =
        maakLabel(vlak, "lblMaxScore", QStringLiteral("0"), {3000, 5040, 735, 615}, rood, kArial2775Vet, false);

    QWidget::setTabOrder(cmdStarten, cmdKlaar_);
    QWidget::setTabOrder(cmdKlaar_, txtAntwoord_);
    QWidget::setTabOrder(txtAntwoord_, cmdControleer_);
    QWidget::setTabOrder(cmdControleer_, imgSpieken);
    QWidget::setTabOrder(imgSpieken, cmdOpnieuw);

    const std::array<std::pair<Besturing, QWidget*>, kAantalBesturingen> alle = {{
        {Besturing::cmdStarten, cmdStarten},
        {Besturing::imgStart, imgStart_},
        {Besturing::imgOefening, imgOefening_},
        {Besturing::lblPunten, lblPunten},
        {Besturing::lblOefening, lblOefening},
        {Besturing::lblScore, lblScore_},
        {Besturing::lblMaxScore, lblMaxScore_},
        {Besturing::lblOpdracht, lblOpdracht},
        {Besturing::lblOpdracht3, lblOpdracht3},
        {Besturing::lblZin, lblZin_},
        {Besturing::cmdKlaar, cmdKlaar_},
        {Besturing::lblOpdracht2, lblOpdracht2},
        {Besturing::txtAntwoord, txtAntwoord_},
        {Besturing::imgSpieken, imgSpieken},
        {Besturing::cmdControleer, cmdControleer_},
        {Besturing::imgControle, imgControle_},
        {Besturing::cmdOpnieuw, cmdOpnieuw},
        {Besturing::lblSpieken, lblSpieken},
    }};
    for (const auto& [b, w] : alle) besturingen_[static_cast<std::size_t>(b)] = w;
    // As designed: the exercise's explanations and the score wait for the first reset.
    for (QWidget* w :
         {static_cast<QWidget*>(lblOpdracht), static_cast<QWidget*>(lblOpdracht2), static_cast<QWidget*>(cmdOpnieuw),
          static_cast<QWidget*>(lblPunten), static_cast<QWidget*>(lblOefening), static_cast<QWidget*>(lblScore_),
          static_cast<QWidget*>(lblMaxScore_), static_cast<QWidget*>(lblSpieken)}) {
        w->hide();
    }

    connect(cmdStarten, &QPushButton::clicked, this, &Oefenpaneel::starten);
    connect(cmdKlaar_, &QPushButton::clicked, this, &Oefenpaneel::klaar);
    connect(imgSpieken, &Beeldvak::geklikt, this, &Oefenpaneel::spieken);
    connect(cmdControleer_, &QPushButton::clicked, this, [this] { Q_EMIT controleer(txtAntwoord_->text()); });
    // Enter in the answer box does what "Juist ?" does: the box leaves Enter to its window.
    vlak.window()->installEventFilter(this);
    connect(cmdOpnieuw, &QPushButton::clicked, this, &Oefenpaneel::opnieuw);
}

void Oefenpaneel::toon(const Stand& stand) {
    if (stand.uitslag != uitslag_ && stand.uitslag != Uitslag::Geen) {
        imgControle_->kopieerVan(stand.uitslag == Uitslag::Goed ? *imgGoed_ : *imgFout_);
    }
    uitslag_ = stand.uitslag;
    const Toestanden toestanden = toestandenVoor(stand);
    for (int i = 0; i < kAantalBesturingen; ++i) {
        QWidget* w = besturingen_[static_cast<std::size_t>(i)];
        const Toestand& t = toestanden[static_cast<std::size_t>(i)];
        // Hidden controls are disabled first and shown ones enabled last, so focus never lands on
        // a control that is on its way out.
        if (!t.actief) w->setEnabled(false);
        w->setVisible(t.zichtbaar);
        if (t.actief) w->setEnabled(true);
    }
    if (stand.fase != fase_ || !getoond_) {
        // The focus rests where the child works now, never on an icon: the answer box, else the
        // button Enter clicks.
        const auto standaard = standaardVoor(stand.fase);
        QWidget* doel = stand.fase == Fase::Antwoorden ? txtAntwoord_ : standaard ? besturing(*standaard) : nullptr;
        if (doel && doel->isVisible() && doel->isEnabled()) doel->setFocus(Qt::OtherFocusReason);
    }
    fase_ = stand.fase;
    getoond_ = true;
}

bool Oefenpaneel::eventFilter(QObject* object, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QObject::eventFilter(object, e);
    const auto* toets = static_cast<QKeyEvent*>(e);
    if ((toets->key() != Qt::Key_Return && toets->key() != Qt::Key_Enter) || toets->modifiers() & ~Qt::KeypadModifier) {
        return false;
    }
    auto* knop = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (!knop || knop->window() != vlak_.window() || !knop->isVisible() || !knop->isEnabled()) {
        const auto standaard = standaardVoor(fase_);
        knop = standaard ? qobject_cast<QPushButton*>(besturing(*standaard)) : nullptr;
    }
    if (knop && knop->isVisible() && knop->isEnabled()) knop->click();
    return true;
}

void Oefenpaneel::zetZin(const QString& zin) {
    lblZin_->setText(zin);
    vlak_.legUit(lblZin_);
    plaatsKlaarKnop();
}

void Oefenpaneel::zetTelling(int punten, int oefeningen) {
    lblScore_->setText(QString::number(punten));
    vlak_.legUit(lblScore_);
    lblMaxScore_->setText(QString::number(oefeningen));
    vlak_.legUit(lblMaxScore_);
}

void Oefenpaneel::wisAntwoord() { txtAntwoord_->clear(); }

void Oefenpaneel::laadBloem(Beeldplek plek, const QString& pad) {
    if (!(plek == Beeldplek::Start ? imgStart_ : imgOefening_)->laadBestand(pad)) {
        logboek(Logonderwerp::Beeld, "Bloemfoto niet te lezen: " + pad.toStdString());
    }
}

QString Oefenpaneel::antwoord() const { return txtAntwoord_->text(); }

QFont Oefenpaneel::zinLetter() const { return lblZin_->font(); }

void Oefenpaneel::legBovenBeelden(QWidget* w) { w->stackUnder(imgControle_); }

void Oefenpaneel::plaatsKlaarKnop() {
    const QRect zin = vlak_.ontwerp(lblZin_);
    const int onderkant = zin.y() + static_cast<int>(lblZin_->height() * 15.0 / vlak_.schaal());
    vlak_.verplaats(cmdKlaar_, 1440, std::max(1200, onderkant + 120));
}

}  // namespace tuinzin
