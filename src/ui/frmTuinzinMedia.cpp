// The main window's media: the animated flower and the sound effects.
#include "ui/frmTuinzin.h"

#include "core/Logboek.h"
#include "core/Tekst.h"
#include "media/Geluid.h"
#include "ui/Algemeen.h"
#include "ui/AnimatieVenster.h"
#include "ui/Geluidsbron.h"

namespace tuinzin {

void frmTuinzin::startAnimatie() {
    animatie_->animatie().LaadAnimGif(padTekst((Algemeen::werkmap() / "Beeld" / "bloemen.gif").make_preferred()));
}

// The sound is read from the program folder each time, so a mended file counts at the next check.
// The flow hears when it has ended: at once when nothing plays (no file, no device), otherwise from
// the timer that looks every kGeluidWachtStap; the window paints and reacts meanwhile.
void frmTuinzin::speel(Effect effect) {
    const std::string naam = effect == Effect::Goed ? "goed.wav" : "fout.wav";
    const Geluidsdata geluid = LeesGeluid(Algemeen::programMap(), naam);
    if (geluid.empty()) {
        logboek(Logonderwerp::Geluid, "Geluid niet te lezen: " + padTekst(Algemeen::programMap() / "Geluid" / naam));
    }
    if (!geluidSpeler_) geluidSpeler_ = maakGeluidSpeler();
    tmrGeluid_.stop();
    if (!geluidSpeler_->begin(geluid) || geluidSpeler_->wachtOpEinde(std::chrono::milliseconds(0))) {
        oefening_->geluidAfgelopen();
        return;
    }
    tmrGeluid_.start(kGeluidWachtStap);
}

void frmTuinzin::tmrGeluid_Timer() {
    if (!geluidSpeler_ || geluidSpeler_->wachtOpEinde(std::chrono::milliseconds(0))) {
        tmrGeluid_.stop();
        oefening_->geluidAfgelopen();
    }
}

}  // namespace tuinzin
