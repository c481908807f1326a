// The main window's media: the animated flower, the sound effects and the music icons and panel.
#include "ui/frmTuinzin.h"

#include "media/Geluid.h"
#include "media/Muziek.h"
#include "ui/Algemeen.h"
#include "ui/AnimatieVenster.h"
#include "ui/Geluidsbron.h"
#include "ui/frmMuziek.h"

#include <QApplication>
#include <QEvent>

namespace tuinzin {
namespace {

// While a sound plays the window does not react; clicks, keys and close requests given meanwhile
// are dropped instead of arriving afterwards at whatever control then lies under the mouse. The
// window keeps painting meanwhile and its timers run (the marquee, the animated flower, the peek
// timer that hides the sentence): none of them starts a step of the exercise. The input that
// waited is emptied by one pass of the event loop after the sound.
class Invoerslot : public QObject {
public:
    Invoerslot() { qApp->installEventFilter(this); }
    ~Invoerslot() override {
        QCoreApplication::processEvents(QEventLoop::AllEvents);  // swallows the input that waited
        qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Shortcut:
            return true;
        case QEvent::Close:
            return e->spontaneous();
        default:
            return false;
        }
    }
};

}  // namespace

void frmTuinzin::startAnimatie(const std::string& bestand) { animatie_->animatie().LaadAnimGif(bestand); }

void frmTuinzin::tmrAnimGif_Timer() { animatie_->animatie().Stap(); }

Geluidsdata frmTuinzin::leesGeluid(const std::string& naam) { return LeesGeluid(Algemeen::programMap(), naam); }

void frmTuinzin::speelGeluid(const Geluidsdata& geluid) {
    if (!geluidSpeler_) geluidSpeler_ = maakGeluidSpeler();
    Invoerslot slot;
    geluidSpeler_->speel(geluid, [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
}

void frmTuinzin::imgMuziek_Click() {
    if (frmMuziek* m = frmMuziek::huidig()) m->muziek().MuziekAanUit();
}

void frmTuinzin::imgMuziek2_Click() {
    imgMuziek2->setEnabled(false);
    fraMuziek->show();
    fraMuziek->raise();
}

void frmTuinzin::optMuziek_Click(int element) {
    optMuziek.at(static_cast<std::size_t>(element))->setChecked(true);
    if (frmMuziek* m = frmMuziek::huidig()) {
        const auto tag = kMuziekOpties.at(static_cast<std::size_t>(element)).tag;
        m->txtMuziek = QString::fromUtf8(tag.data(), static_cast<qsizetype>(tag.size()));
    }
}

void frmTuinzin::cmdMuziekKeuze_Click() {
    fraMuziek->hide();
    imgMuziek2->setEnabled(true);
    if (frmMuziek* m = frmMuziek::huidig()) m->muziek().SpeelKeuze(m->txtMuziek.toStdString());
}

}  // namespace tuinzin
