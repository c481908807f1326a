#pragma once
// What the exercise flow needs from its window. The main window implements it; tests use a fake.

#include <string>

namespace tuinzin {

// The controls of the main window that the flow shows, hides, enables or fills.
enum class Besturing {
    cmdStarten,
    img01,
    img02,
    lbl1,
    lbl2,
    lblScore,
    lblMaxScore,
    lblOpdracht,
    lblOpdracht2,
    lblOpdracht3,
    lblZin,
    cmdKlaar,
    txtAntwoord,
    imgSpieken,
    cmdControleer,
    imgControle,
    cmdOpnieuw,
};
inline constexpr int kAantalBesturingen = static_cast<int>(Besturing::cmdOpnieuw) + 1;

// Message box styles: information + OK, warning + OK, information + Yes/No.
enum class Stijl { Informatie = 64, Waarschuwing = 48, VraagJaNee = 68 };

// Sound data: the bytes of a WAVE file held in memory.
using Geluidsdata = std::string;

class OefeningView {
public:
    virtual ~OefeningView() = default;

    virtual void toon(Besturing b, bool zichtbaar) = 0;
    virtual void activeer(Besturing b, bool actief) = 0;
    // Caption of lblZin, lblScore, lblMaxScore, or the text of txtAntwoord.
    virtual void zetTekst(Besturing b, const std::string& tekst) = 0;
    // Loads a picture file into img01 or img02 (a missing file shows no picture).
    virtual void laadBeeld(Besturing b, const std::string& pad) = 0;
    // Shows the "right" or the "wrong" symbol in imgControle.
    virtual void toonControleBeeld(bool goed) = 0;
    virtual void geefFocus(Besturing b) = 0;
    virtual void startSpiekTimer() = 0;
    virtual void stopSpiekTimer() = 0;
    // Modal: returns when the box is closed, with the button pressed (6 Yes, 7 No, 1 OK).
    virtual int bericht(const std::string& tekst, const std::string& titel, Stijl stijl) = 0;
    virtual void zetTitelTekst(const std::string& tekst) = 0;

    // Settings: the length option 1..5 ("korter".."langer"), the number of exercises 10/20/30,
    // and whether the sound effects are on.
    virtual int lengteOptie() const = 0;
    virtual int aantalOefeningen() const = 0;
    virtual bool geluidAan() const = 0;

    // Media requests.
    virtual void startAnimatie(const std::string& bestand) = 0;
    virtual Geluidsdata leesGeluid(const std::string& naam) = 0;
    virtual void speelGeluid(const Geluidsdata& data) = 0;
};

}  // namespace tuinzin
