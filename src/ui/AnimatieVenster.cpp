#include "ui/AnimatieVenster.h"

#include "ui/Diensten.h"
#include "ui/Vensters.h"
#include "ui/frmTuinzin.h"

#include <QCoreApplication>

namespace tuinzin {
namespace {
const char* kWachttijd = "wachttijd";
}

std::unique_ptr<AnimatieVenster> maakAnimatie(frmTuinzin& venster) {
    return std::make_unique<AnimatieVenster>(venster);
}

AnimatieVenster::AnimatieVenster(frmTuinzin& venster) : venster_(venster), animatie_(*this, *this, *this) {}

Beeldvak* AnimatieVenster::element(int k) const {
    const auto& elementen = venster_.imgAnimGif;
    return k >= 0 && k < static_cast<int>(elementen.size()) ? elementen[static_cast<std::size_t>(k)] : nullptr;
}

int AnimatieVenster::aantal() const { return static_cast<int>(venster_.imgAnimGif.size()); }

bool AnimatieVenster::maak(int k) {
    if (k != aantal()) return false;  // elements are made in order
    Beeldvak* nul = venster_.imgAnimGif.front();
    auto* element = new Beeldvak(nul->parentWidget());
    element->setObjectName(QStringLiteral("imgAnimGif%1").arg(k));
    element->hide();
    venster_.vlak().plaats(element, venster_.vlak().ontwerp(nul));
    venster_.imgAnimGif.push_back(element);
    return true;
}

// Numbered elements keep their numbers: destroying one leaves a gap, not a shift.
void AnimatieVenster::vernietig(int k) {
    auto& elementen = venster_.imgAnimGif;
    if (k <= 0 || k >= aantal()) return;
    delete elementen[static_cast<std::size_t>(k)];
    elementen[static_cast<std::size_t>(k)] = nullptr;
    while (elementen.size() > 1 && elementen.back() == nullptr) elementen.pop_back();
}

void AnimatieVenster::naarVoren(int k) {
    if (Beeldvak* e = element(k)) e->raise();
    // Buttons, the answer box and the panels always stay above pictures.
    for (QWidget* w : venster_.vensterBesturingen()) w->raise();
}

int AnimatieVenster::links(int k) const { return element(k) ? venster_.vlak().ontwerp(element(k)).x() : 0; }

int AnimatieVenster::boven(int k) const { return element(k) ? venster_.vlak().ontwerp(element(k)).y() : 0; }

void AnimatieVenster::zetPlaats(int k, int links, int boven) {
    if (Beeldvak* e = element(k)) venster_.vlak().verplaats(e, links, boven);
}

void AnimatieVenster::laadBeeld(int k, const QImage& beeld) {
    Beeldvak* e = element(k);
    if (!e) return;
    e->zetBeeld(beeld);
    // The element takes the size of its picture: one picture pixel is 15 twips.
    QRect twips = venster_.vlak().ontwerp(e);
    twips.setSize(beeld.size() * 15);
    venster_.vlak().plaats(e, twips);
}

void AnimatieVenster::toon(int k, bool zichtbaar) {
    if (Beeldvak* e = element(k)) e->setVisible(zichtbaar);
}

void AnimatieVenster::zetWachttijd(int k, std::int32_t ms) {
    if (Beeldvak* e = element(k)) e->setProperty(kWachttijd, ms);
}

std::optional<std::int32_t> AnimatieVenster::wachttijd(int k) const {
    const Beeldvak* e = element(k);
    const QVariant w = e ? e->property(kWachttijd) : QVariant();
    if (!w.isValid()) return std::nullopt;
    return w.toInt();
}

int AnimatieVenster::interval() const { return interval_; }

void AnimatieVenster::zetInterval(int ms) {
    interval_ = ms;
    pasTimerAan();
}

bool AnimatieVenster::aan() const { return aan_; }

void AnimatieVenster::zetAan(bool aan) {
    aan_ = aan;
    pasTimerAan();
}

// An interval of 0 means no ticks at all (a running QTimer would fire continuously at 0).
void AnimatieVenster::pasTimerAan() {
    QTimer& timer = venster_.tmrAnimGif;
    if (aan_ && interval_ > 0) {
        if (timer.interval() != interval_ || !timer.isActive()) timer.start(interval_);
    } else {
        timer.stop();
        timer.setInterval(interval_);
    }
}

void AnimatieVenster::toonFout(const std::string& tekst, const std::string& titel) {
    Diensten::huidig().bericht(&venster_, QString::fromStdString(tekst), QString::fromStdString(titel),
                               kStijlWaarschuwing);
}

// Between frames the window repaints and its timers run, but clicks and keys wait until the reset
// has finished: a click handled in the middle of a reset would act on half-reset controls.
void AnimatieVenster::verwerkGebeurtenissen() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace tuinzin
