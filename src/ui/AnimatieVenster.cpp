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

void AnimatieVenster::vernietig(int k) {
    if (k <= 0 || k >= aantal()) return;
    delete venster_.imgAnimGif[static_cast<std::size_t>(k)];
    venster_.imgAnimGif.erase(venster_.imgAnimGif.begin() + k);
}

void AnimatieVenster::naarVoren(int k) {
    venster_.imgAnimGif.at(static_cast<std::size_t>(k))->raise();
    // Buttons, the answer box and the panels always stay above pictures.
    for (QWidget* w : venster_.vensterBesturingen()) w->raise();
}

int AnimatieVenster::links(int k) const {
    return venster_.vlak().ontwerp(venster_.imgAnimGif.at(static_cast<std::size_t>(k))).x();
}

int AnimatieVenster::boven(int k) const {
    return venster_.vlak().ontwerp(venster_.imgAnimGif.at(static_cast<std::size_t>(k))).y();
}

void AnimatieVenster::zetPlaats(int k, int links, int boven) {
    venster_.vlak().verplaats(venster_.imgAnimGif.at(static_cast<std::size_t>(k)), links, boven);
}

void AnimatieVenster::laadBeeld(int k, const QImage& beeld) {
    Beeldvak* element = venster_.imgAnimGif.at(static_cast<std::size_t>(k));
    element->zetBeeld(beeld);
    // The element takes the size of its picture: one picture pixel is 15 twips.
    QRect twips = venster_.vlak().ontwerp(element);
    twips.setSize(beeld.size() * 15);
    venster_.vlak().plaats(element, twips);
}

void AnimatieVenster::toon(int k, bool zichtbaar) {
    venster_.imgAnimGif.at(static_cast<std::size_t>(k))->setVisible(zichtbaar);
}

void AnimatieVenster::zetWachttijd(int k, std::int32_t ms) {
    venster_.imgAnimGif.at(static_cast<std::size_t>(k))->setProperty(kWachttijd, ms);
}

std::optional<std::int32_t> AnimatieVenster::wachttijd(int k) const {
    const QVariant w = venster_.imgAnimGif.at(static_cast<std::size_t>(k))->property(kWachttijd);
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

void AnimatieVenster::verwerkGebeurtenissen() { QCoreApplication::processEvents(); }

} // namespace tuinzin
