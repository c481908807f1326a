#pragma once
// Which exercise controls of the main window are visible and enabled in each phase of the
// exercise flow: the one place where the flow's phases become controls, shared by the desktop
// window and the browser page.

#include "core/OefeningView.h"

#include <array>
#include <optional>

namespace tuinzin {

// The main window's exercise controls. Their object names (naamVan) are also the element ids of
// the browser page, which is why a few of them differ from the enumerator.
enum class Besturing {
    cmdStarten,
    imgStart,     // the start picture
    imgOefening,  // the exercise picture
    lblPunten,    // the caption before lblScore
    lblOefening,  // the caption before lblMaxScore
    lblScore,
    lblMaxScore,
    lblOpdracht,
    lblOpdracht3,
    lblZin,
    cmdKlaar,
    lblOpdracht2,
    txtAntwoord,
    imgSpieken,
    cmdControleer,
    imgControle,
    cmdOpnieuw,
    lblSpieken,  // our own line under the peek picture: what peeking costs
};
inline constexpr int kAantalBesturingen = static_cast<int>(Besturing::lblSpieken) + 1;

struct Toestand {
    bool zichtbaar = false;
    bool actief = false;
    bool operator==(const Toestand&) const = default;
};

using Toestanden = std::array<Toestand, kAantalBesturingen>;

Toestanden toestandenVoor(const Stand& stand);

// The button Enter clicks in a phase, wherever the focus is in the window ("Starten", "Klaar !",
// "Juist ?", "Nog eens"); none while a check shows its boxes. An icon never takes Enter.
std::optional<Besturing> standaardVoor(Fase fase);

// The control's object name.
const char* naamVan(Besturing besturing);

// The phase's name as the enumerator spells it ("Onthouden"): what the browser page is told and
// what a failing test prints.
const char* faseNaam(Fase fase);

}  // namespace tuinzin
