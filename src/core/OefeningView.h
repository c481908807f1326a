#pragma once
// What the exercise flow tells its window, and asks of it. The flow says what happens (the phase
// of the exercise, the sentence, the points, a message); which controls that means on screen is
// the window's own business. The main window implements this; tests use a fake.

#include "core/Vergelijking.h"

#include <optional>
#include <string>

namespace tuinzin {

// The phases of an exercise series.
enum class Fase {
    Gereed,      // after a reset: "Starten" is offered
    Onthouden,   // the sentence is shown to memorise
    Antwoorden,  // the sentence is hidden, the answer box is open
    Beantwoord,  // the answer is being checked (sound, symbol, message)
    Afgelopen,   // the series has ended: "Nog eens" is offered
    GeenZin,     // no sentence could be read: "Starten" is offered again
};

// The result symbol after a check.
enum class Uitslag { Geen, Goed, Fout };

// Everything the window needs to decide what the exercise area shows.
struct Stand {
    Fase fase = Fase::Gereed;
    bool zinInBeeld = false;  // the sentence can be read: to memorise, during a peek, after a check
    bool spiekenKan = false;  // the peek picture is offered (once per exercise)
    Uitslag uitslag = Uitslag::Geen;
    bool operator==(const Stand&) const = default;
};

// Where a flower picture goes.
enum class Beeldplek { Start, Oefening };

// Message boxes: information + OK, warning + OK, information + Yes/No.
enum class Stijl { Informatie, Waarschuwing, VraagJaNee };
enum class Keuze { Ok, Ja, Nee };

struct Melding {
    std::string titel;
    std::string tekst;
    Stijl stijl = Stijl::Informatie;
    // A wrong answer with the explanation on: what differs, shown below the text.
    std::optional<Vergelijking> verschillen;
};

// The settings the flow reads, each at its own moment.
struct Instellingen {
    int lengte = 2;              // the length option, 1 "korter" .. 5 "langer"
    int aantalOefeningen = 10;   // 10, 20 or 30
    bool geluid = true;          // the sound effects
    bool uitlegBijFout = true;   // a wrong answer's box shows what differs
    bool oefenMoeilijk = false;  // the draw favours sentences whose rules this child still gets wrong
};

// Sound data: the bytes of a WAVE file held in memory.
using Geluidsdata = std::string;

class OefeningView {
public:
    virtual ~OefeningView() = default;

    virtual void toonStand(const Stand& stand) = 0;
    virtual void toonZin(const std::string& zin) = 0;
    // The running points and the number of exercises done in this series.
    virtual void toonTelling(int punten, int oefeningen) = 0;
    virtual void wisAntwoord() = 0;
    // Loads a flower picture file (a missing file shows no picture).
    virtual void toonBloem(Beeldplek plek, const std::string& pad) = 0;
    // The peek clock: one tick a second after it starts, which ends the peek.
    virtual void startSpiekklok() = 0;
    virtual void stopSpiekklok() = 0;
    // Modal: returns when the child has closed the box.
    virtual void toonMelding(const Melding& melding) = 0;
    // The text of the title marquee, from its start.
    virtual void startTitel(const std::string& tekst) = 0;
    virtual Instellingen instellingen() const = 0;

    // Media requests.
    virtual void startAnimatie(const std::string& bestand) = 0;
    virtual Geluidsdata leesGeluid(const std::string& naam) = 0;
    virtual void speelGeluid(const Geluidsdata& data) = 0;
};

}  // namespace tuinzin
