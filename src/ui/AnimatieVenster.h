#pragma once
// The main window's side of the animated flower: the numbered picture set imgAnimGif and the timer
// tmrAnimGif, offered to the animation through its small interfaces. The elements lie in their own
// area over the pictures and under every control, so a frame never covers a button or an icon, and
// whatever a frame has beyond that area is cut off.

#include "media/AnimGif.h"

#include <QPointer>
#include <QRect>
#include <QTimer>

#include <vector>

namespace tuinzin {

class Beeldvak;
class Ontwerpvlak;

class AnimatieVenster : public AnimElementen, public AnimTimer, public AnimOmgeving {
public:
    // `gebied`: the design area of the animation (twips); element 0 stands at its top left.
    // `venster`: the window that messages belong to.
    AnimatieVenster(Ontwerpvlak& vlak, const QRect& gebied, QWidget* venster);
    ~AnimatieVenster() override;

    AnimGif& animatie() { return animatie_; }
    QWidget* gebied() const { return gebied_; }
    const QTimer& timer() const { return tmrAnimGif_; }
    // Element k (nothing for a number that is not in use).
    Beeldvak* element(int k) const;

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
    void zetInterval(int ms) override;
    void zetAan(bool aan) override;

    // AnimOmgeving
    void toonFout(const std::string& tekst, const std::string& titel) override;
    void verwerkGebeurtenissen() override;

private:
    void pasTimerAan();

    Ontwerpvlak& vlak_;
    QRect ontwerp_;    // twips of the area in the window
    QWidget* gebied_;  // holds the elements and cuts them off at its edges
    QPointer<QWidget> venster_;
    std::vector<Beeldvak*> elementen_;  // element 0 is designed; the others come from the animation
    QTimer tmrAnimGif_;
    int interval_ = 0;
    bool aan_ = false;
    AnimGif animatie_;
};

}  // namespace tuinzin
