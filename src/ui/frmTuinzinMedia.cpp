// The main window's media: the animated flower and the sound effects.
#include "ui/frmTuinzin.h"

#include "core/Logboek.h"
#include "core/Tekst.h"
#include "media/Geluid.h"
#include "ui/Algemeen.h"
#include "ui/AnimatieVenster.h"
#include "ui/Geluidsbron.h"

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

Geluidsdata frmTuinzin::leesGeluid(const std::string& naam) {
    Geluidsdata geluid = LeesGeluid(Algemeen::programMap(), naam);
    if (geluid.empty()) {
        logboek(Logonderwerp::Geluid, "Geluid niet te lezen: " + padTekst(Algemeen::programMap() / "Geluid" / naam));
    }
    return geluid;
}

void frmTuinzin::speelGeluid(const Geluidsdata& geluid) {
    if (!geluidSpeler_) geluidSpeler_ = maakGeluidSpeler();
    Invoerslot slot;
    geluidSpeler_->speel(geluid, [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
}

}  // namespace tuinzin
