#pragma once
// The main window's side of the animated flower: the numbered picture set imgAnimGif and the timer
// tmrAnimGif, offered to the animation through its small interfaces. The elements are kept as data
// and painted together on one surface (imgAnimGif) that lies over the pictures and under every
// control, so a frame never covers a button or an icon, and whatever a frame has beyond that area
// is cut off.
//
// The surface keeps the picture the visible elements make, in the animation's own pixels. A step
// that shows the element that is now on top only draws that element over it; anything else (a
// hidden, moved or reloaded element, the cycle starting again) composes it afresh at the next paint.
// So a step costs the same whether the film has 8 frames or 62, and it repaints only the part of
// the surface its element covers.

#include "media/AnimGif.h"

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <optional>
#include <vector>

namespace tuinzin {

class Ontwerpvlak;
class Animatiedoek;

class AnimatieVenster : public AnimElementen, public AnimTimer, public AnimOmgeving {
public:
    // `gebied`: the design area of the animation (design units); element 0 stands at its top left.
    // `venster`: the window that messages belong to.
    AnimatieVenster(Ontwerpvlak& vlak, const QRect& gebied, QWidget* venster);
    ~AnimatieVenster() override;

    AnimGif& animatie() { return animatie_; }
    QWidget* gebied() const;
    const QTimer& timer() const { return tmrAnimGif_; }
    // Whether element k is shown (false for a number that is not in use).
    bool zichtbaar(int k) const;
    // The picture the visible elements make, in the animation's pixels (for tests and the surface).
    const QImage& samengesteld();
    // How often the surface composed its picture from all elements (a step should not).
    int keerSamengesteld() const { return keerSamengesteld_; }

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
    struct Element {
        QImage beeld;
        QPoint plek;  // design units from the area's top left
        bool zichtbaar = false;
        std::optional<std::int32_t> wachttijd;
    };
    Element* element(int k);
    const Element* element(int k) const;
    void pasTimerAan();
    void tekenOpnieuw();         // the surface composes afresh at its next paint
    void tekenErbij(int k);      // element k is drawn over the picture as it is
    bool bovenaan(int k) const;  // no visible element lies over k

    Ontwerpvlak& vlak_;
    QRect ontwerp_;  // design units of the area in the window
    Animatiedoek* doek_;
    QPointer<QWidget> venster_;
    // Element 0 is designed; the others come from the animation. A destroyed element leaves a gap.
    std::vector<std::optional<Element>> elementen_;
    std::vector<int> volgorde_;  // element numbers from the bottom to the top
    QImage beeld_;               // what the visible elements make
    bool heelOpnieuw_ = true;
    int keerSamengesteld_ = 0;
    QTimer tmrAnimGif_;
    int interval_ = 0;
    bool aan_ = false;
    AnimGif animatie_;
};

}  // namespace tuinzin
