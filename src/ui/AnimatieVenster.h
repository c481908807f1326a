#pragma once
// The main window's side of the animated flower: the numbered picture set imgAnimGif and the
// timer tmrAnimGif, offered to the animation through its small interfaces.

#include "media/AnimGif.h"

namespace tuinzin {

class Beeldvak;
class frmTuinzin;

class AnimatieVenster : public AnimElementen, public AnimTimer, public AnimOmgeving {
public:
    explicit AnimatieVenster(frmTuinzin& venster);

    AnimGif& animatie() { return animatie_; }

    // AnimElementen
    int aantal() const override;
    bool maak(int k) override;
    void vernietig(int k) override;
    void naarVoren(int k) override;
    int links(int k) const override;
    int boven(int k) const override;
    void zetPlaats(int k, int links, int boven) override;
    void laadBeeld(int k, const QImage& beeld) override;
    void toon(int k, bool zichtbaar) override;
    void zetWachttijd(int k, std::int32_t ms) override;
    std::optional<std::int32_t> wachttijd(int k) const override;

    // AnimTimer
    int interval() const override;
    void zetInterval(int ms) override;
    bool aan() const override;
    void zetAan(bool aan) override;

    // AnimOmgeving
    void toonFout(const std::string& tekst, const std::string& titel) override;
    void verwerkGebeurtenissen() override;

private:
    void pasTimerAan();
    Beeldvak* element(int k) const;  // nothing for a number that is not in use

    frmTuinzin& venster_;
    AnimGif animatie_;
    int interval_ = 0;
    bool aan_ = false;
};

}  // namespace tuinzin
