#include "ui/AnimatieVenster.h"

#include "ui/Diensten.h"
#include "ui/Ontwerp.h"

#include <QCoreApplication>
#include <QPainter>
#include <QWidget>

namespace tuinzin {
namespace {
constexpr int kEenhedenPerPixel = 15;
}

// The one surface the elements are painted on.
class Animatiedoek : public QWidget {
public:
    Animatiedoek(AnimatieVenster& animatie, QWidget* ouder) : QWidget(ouder), animatie_(animatie) {
        setObjectName(QStringLiteral("imgAnimGif"));
        // Clicks go through to whatever lies below, as they would on the picture.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const QImage& beeld = animatie_.samengesteld();
        if (beeld.isNull()) return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(rect()), beeld);
    }

private:
    AnimatieVenster& animatie_;
};

AnimatieVenster::AnimatieVenster(Ontwerpvlak& vlak, const QRect& gebied, QWidget* venster)
    : vlak_(vlak),
      ontwerp_(gebied),
      doek_(new Animatiedoek(*this, &vlak)),
      venster_(venster),
      animatie_(*this, *this, *this) {
    vlak_.plaats(doek_, gebied);
    elementen_.emplace_back(Element{QImage(), QPoint(0, 0), true, std::nullopt});
    volgorde_.push_back(0);
    tmrAnimGif_.setObjectName(QStringLiteral("tmrAnimGif"));
    tmrAnimGif_.setInterval(0);
    QObject::connect(&tmrAnimGif_, &QTimer::timeout, [this] { animatie_.stap(); });
}

AnimatieVenster::~AnimatieVenster() { tmrAnimGif_.stop(); }

QWidget* AnimatieVenster::gebied() const { return doek_; }

AnimatieVenster::Element* AnimatieVenster::element(int k) {
    if (k < 0 || k >= aantal()) return nullptr;
    auto& e = elementen_[static_cast<std::size_t>(k)];
    return e ? &*e : nullptr;
}

const AnimatieVenster::Element* AnimatieVenster::element(int k) const {
    return const_cast<AnimatieVenster*>(this)->element(k);
}

bool AnimatieVenster::zichtbaar(int k) const {
    const Element* e = element(k);
    return e && e->zichtbaar;
}

int AnimatieVenster::aantal() const { return static_cast<int>(elementen_.size()); }

bool AnimatieVenster::maak(int k) {
    if (k != aantal()) return false;  // elements are made in order
    elementen_.emplace_back(Element{QImage(), elementen_.front()->plek, false, std::nullopt});
    volgorde_.push_back(k);
    return true;
}

// Numbered elements keep their numbers: destroying one leaves a gap, not a shift.
void AnimatieVenster::vernietig(int k) {
    if (k <= 0 || k >= aantal() || !element(k)) return;
    const bool zag = element(k)->zichtbaar;
    elementen_[static_cast<std::size_t>(k)].reset();
    std::erase(volgorde_, k);
    while (elementen_.size() > 1 && !elementen_.back()) elementen_.pop_back();
    if (zag) tekenOpnieuw();
}

void AnimatieVenster::naarVoren(int k) {
    if (!element(k) || volgorde_.back() == k) return;
    std::erase(volgorde_, k);
    volgorde_.push_back(k);
    if (element(k)->zichtbaar) tekenOpnieuw();
}

// Places are in the window's design units; inside its area an element stands relative to the area's corner.
int AnimatieVenster::links(int k) const { return element(k) ? ontwerp_.x() + element(k)->plek.x() : 0; }

int AnimatieVenster::boven(int k) const { return element(k) ? ontwerp_.y() + element(k)->plek.y() : 0; }

void AnimatieVenster::zetPlaats(int k, int links, int boven) {
    Element* e = element(k);
    if (!e) return;
    e->plek = QPoint(links - ontwerp_.x(), boven - ontwerp_.y());
    if (e->zichtbaar) tekenOpnieuw();
}

// One picture pixel is 15 design units: the element takes the size of its picture.
void AnimatieVenster::laadBeeld(int k, const QImage& beeld) {
    Element* e = element(k);
    if (!e) return;
    e->beeld = beeld;
    if (e->zichtbaar) tekenOpnieuw();
}

void AnimatieVenster::toon(int k, bool zichtbaar) {
    Element* e = element(k);
    if (!e || e->zichtbaar == zichtbaar) return;
    e->zichtbaar = zichtbaar;
    if (zichtbaar && bovenaan(k)) {
        tekenErbij(k);
    } else {
        tekenOpnieuw();
    }
}

void AnimatieVenster::zetWachttijd(int k, std::int32_t ms) {
    if (Element* e = element(k)) e->wachttijd = ms;
}

std::optional<std::int32_t> AnimatieVenster::wachttijd(int k) const {
    const Element* e = element(k);
    return e ? e->wachttijd : std::nullopt;
}

bool AnimatieVenster::bovenaan(int k) const {
    for (auto it = volgorde_.rbegin(); it != volgorde_.rend() && *it != k; ++it) {
        if (zichtbaar(*it)) return false;
    }
    return true;
}

void AnimatieVenster::tekenOpnieuw() {
    heelOpnieuw_ = true;
    doek_->update();
}

void AnimatieVenster::tekenErbij(int k) {
    if (heelOpnieuw_) {
        doek_->update();
        return;
    }
    const Element& e = *element(k);
    if (e.beeld.isNull()) return;
    const QRect stuk(e.plek / kEenhedenPerPixel, e.beeld.size());
    {
        QPainter p(&beeld_);
        p.drawImage(stuk.topLeft(), e.beeld);
    }
    // Only the part the element covers changes: the rest of the surface, and whatever lies under
    // it, is not painted again. A pixel more on each side for the smoothing of a scaled picture.
    const double sx = static_cast<double>(doek_->width()) / beeld_.width();
    const double sy = static_cast<double>(doek_->height()) / beeld_.height();
    doek_->update(QRectF(stuk.x() * sx, stuk.y() * sy, stuk.width() * sx, stuk.height() * sy)
                      .toAlignedRect()
                      .adjusted(-1, -1, 1, 1));
}

const QImage& AnimatieVenster::samengesteld() {
    if (heelOpnieuw_) {
        heelOpnieuw_ = false;
        ++keerSamengesteld_;
        beeld_ = QImage(ontwerp_.size() / kEenhedenPerPixel, QImage::Format_ARGB32_Premultiplied);
        beeld_.fill(Qt::transparent);
        QPainter p(&beeld_);
        for (const int k : volgorde_) {
            const Element* e = element(k);
            if (e && e->zichtbaar && !e->beeld.isNull()) p.drawImage(e->plek / kEenhedenPerPixel, e->beeld);
        }
    }
    return beeld_;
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
