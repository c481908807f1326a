#pragma once
// What the exercise flow tells its window, and asks of it. The flow says what happens (the phase
// of the exercise, the sentence, the points, a message, a sound effect, a flower); which controls,
// files and sound bytes that means is the window's own business. No call waits: a box or a sound
// is started, and the window reports back when it has ended (Oefening::meldingGesloten,
// Oefening::geluidAfgelopen). The desktop window and the browser page implement this; tests use a fake.

#include "core/Samenvatting.h"
#include "core/Vergelijking.h"

#include <chrono>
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
// The number of flower photographs; a flower is named by its number, 1 .. kAantalBloemen.
inline constexpr int kAantalBloemen = 18;

// The two sound effects of a check.
enum class Effect { Goed, Fout };

// Message boxes: information + OK, warning + OK, information + Yes/No.
enum class Stijl { Informatie, Waarschuwing, VraagJaNee };
enum class Keuze { Ok, Ja, Nee };

struct Melding {
    std::string titel;
    std::string tekst;
    Stijl stijl = Stijl::Informatie;
    // A wrong answer with the explanation on: what differs, shown below the text.
    std::optional<Vergelijking> verschillen;
    // The summary after a series, as data; `tekst` holds the same in words.
    std::optional<Samenvatting> samenvatting;
};

// The settings the flow reads, each at its own moment.
struct Instellingen {
    int lengte = 2;              // the length option, 1 "korter" .. 5 "langer"
    int aantalOefeningen = 10;   // 10, 20 or 30
    bool geluid = true;          // the sound effects
    bool uitlegBijFout = true;   // a wrong answer's box shows what differs
    bool oefenMoeilijk = false;  // the draw favours sentences whose rules this child still gets wrong
};

class OefeningView {
public:
    virtual ~OefeningView() = default;

    virtual void toonStand(const Stand& stand) = 0;
    virtual void toonZin(const std::string& zin) = 0;
    // The running points and the number of exercises done in this series.
    virtual void toonTelling(int punten, int oefeningen) = 0;
    virtual void wisAntwoord() = 0;
    // Flower photograph `nummer` (1 .. kAantalBloemen); one that cannot be shown shows nothing.
    virtual void toonBloem(Beeldplek plek, int nummer) = 0;
    // The flow's alarm: Oefening::TijdOm() is to be called once, `na` from now. A new alarm
    // replaces the one set before.
    virtual void zetWekker(std::chrono::milliseconds na) = 0;
    virtual void stopWekker() = 0;
    // Opens a box and returns at once; the window calls Oefening::meldingGesloten with the
    // button the child pressed when the box is closed.
    virtual void toonMelding(const Melding& melding) = 0;
    // The text of the title marquee; the window scrolls it.
    virtual void toonTitel(const std::string& tekst) = 0;
    virtual Instellingen instellingen() const = 0;
    // (Re)starts the animated flower from its first frame.
    virtual void startAnimatie() = 0;
    // Starts a sound effect and returns at once; the window calls Oefening::geluidAfgelopen when it
    // has ended, at once when nothing plays.
    virtual void speel(Effect effect) = 0;
};

}  // namespace tuinzin
