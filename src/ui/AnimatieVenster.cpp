#include "ui/AnimatieVenster.h"

#include "ui/Beeldvak.h"
#include "ui/Diensten.h"
#include "ui/Ontwerp.h"

#include <QCoreApplication>

namespace tuinzin {
namespace {
const char* kWachttijd = "wachttijd";
}

AnimatieVenster::AnimatieVenster(Ontwerpvlak& vlak, const QRect& gebied, QWidget* venster)
    : vlak_(vlak),
      ontwerp_(gebied),
      gebied_(new QWidget(&vlak)),
      venster_(venster),
      animatie_(*this, *this, *this) {
    gebied_->setObjectName(QStringLiteral("imgAnimGif"));
    // Clicks go through to whatever lies below, as they would on the picture.
    gebied_->setAttribute(Qt::WA_TransparentForMouseEvents);
    vlak_.plaats(gebied_, gebied);
    auto* nul = new Beeldvak(gebied_);
    nul->setObjectName(QStringLiteral("imgAnimGif0"));
    vlak_.plaats(nul, {0, 0, gebied.width(), gebied.height()});
    elementen_.push_back(nul);
    tmrAnimGif_.setObjectName(QStringLiteral("tmrAnimGif"));
    tmrAnimGif_.setInterval(0);
    QObject::connect(&tmrAnimGif_, &QTimer::timeout, [this] { animatie_.stap(); });
}

AnimatieVenster::~AnimatieVenster() { tmrAnimGif_.stop(); }

Beeldvak* AnimatieVenster::element(int k) const {
    return k >= 0 && k < static_cast<int>(elementen_.size()) ? elementen_[static_cast<std::size_t>(k)] : nullptr;
}

int AnimatieVenster::aantal() const { return static_cast<int>(elementen_.size()); }

bool AnimatieVenster::maak(int k) {
    if (k != aantal()) return false;  // elements are made in order
    Beeldvak* nul = elementen_.front();
    auto* element = new Beeldvak(gebied_);
    element->setObjectName(QStringLiteral("imgAnimGif%1").arg(k));
    element->hide();
    vlak_.plaats(element, vlak_.ontwerp(nul));
    elementen_.push_back(element);
    return true;
}

// Numbered elements keep their numbers: destroying one leaves a gap, not a shift.
void AnimatieVenster::vernietig(int k) {
    if (k <= 0 || k >= aantal()) return;
    delete elementen_[static_cast<std::size_t>(k)];
    elementen_[static_cast<std::size_t>(k)] = nullptr;
    while (elementen_.size() > 1 && elementen_.back() == nullptr) elementen_.pop_back();
}

void AnimatieVenster::naarVoren(int k) {
    if (Beeldvak* e = element(k)) e->raise();
}

// Places are window twips; inside its area an element stands relative to the area's corner.
int AnimatieVenster::links(int k) const { return element(k) ? ontwerp_.x() + vlak_.ontwerp(element(k)).x() : 0; }

int AnimatieVenster::boven(int k) const { return element(k) ? ontwerp_.y() + vlak_.ontwerp(element(k)).y() : 0; }

void AnimatieVenster::zetPlaats(int k, int links, int boven) {
    if (Beeldvak* e = element(k)) vlak_.verplaats(e, links - ontwerp_.x(), boven - ontwerp_.y());
}

void AnimatieVenster::laadBeeld(int k, const QImage& beeld) {
    Beeldvak* e = element(k);
    if (!e) return;
    e->zetBeeld(beeld);
    // The element takes the size of its picture: one picture pixel is 15 twips.
    QRect twips = vlak_.ontwerp(e);
    twips.setSize(beeld.size() * 15);
    vlak_.plaats(e, twips);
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

void AnimatieVenster::zetInterval(int ms) {
    interval_ = ms;
    pasTimerAan();
}

void AnimatieVenster::zetAan(bool aan) {
    aan_ = aan;
    pasTimerAan();
}

// An interval of 0 means no ticks at all (a running QTimer would fire continuously at 0).
void AnimatieVenster::pasTimerAan() {
    if (aan_ && interval_ > 0) {
        if (tmrAnimGif_.interval() != interval_ || !tmrAnimGif_.isActive()) tmrAnimGif_.start(interval_);
    } else {
        tmrAnimGif_.stop();
        tmrAnimGif_.setInterval(interval_);
    }
}

void AnimatieVenster::toonFout(const std::string& tekst, const std::string& titel) {
    Diensten::huidig().bericht(venster_, QString::fromStdString(tekst), QString::fromStdString(titel),
                               Stijl::Waarschuwing);
}

// Between frames the window repaints and its timers run, but clicks and keys wait until the reset
// has finished: a click handled in the middle of a reset would act on half-reset controls.
void AnimatieVenster::verwerkGebeurtenissen() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace tuinzin
