#pragma once
// One exercise series on the main window: draw a sentence, let the child memorise it, hide it,
// check the typed answer character for character, score it and keep the top 10.
//
// Phases: Gereed -> Starten -> Onthouden -> Klaar -> Antwoorden (one peek allowed) -> Controleer ->
// Beantwoord -> the next exercise (Onthouden), or Afgelopen -> Opnieuw -> Gereed. The flow tells
// its window the phase and what else the child sees (OefeningView); the window decides the controls.
//
// No call waits. A check is a row of steps; a step that plays a sound or opens a box ends there,
// and the next step runs when the window reports that the sound has ended or the box was closed.
// While the flow waits, the child's commands are not taken (a reset waits its turn).

#include "core/Mappen.h"
#include "core/OefeningView.h"
#include "core/Samenvatting.h"
#include "core/Scores.h"
#include "core/Toeval.h"
#include "core/Trekking.h"
#include "core/Voortgang.h"
#include "core/Zinnen.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>

namespace tuinzin {

class Oefening {
public:
    // `mappen`: where pictures, sentences, the top 10 and the progress file are; `naam`: tells the
    // player's name at the moment of a check; `klok`: the time of a check for the progress file
    // (seconds; the system clock unless a test says otherwise).
    Oefening(OefeningView& view, Toeval& toeval, Mappen mappen, std::function<std::string()> naam,
             std::function<std::int64_t()> klok = {});

    // A teacher's own sentence files (core/EigenZinnen.h) lie in `map`: a length with such a file
    // draws from it, from the next reset on.
    void zetEigenZinnen(std::filesystem::path map) { zinnen_.zetEigenMap(std::move(map)); }

    void Opnieuw();
    void Starten();
    void Klaar();
    void Spieken();
    void TijdOm();
    void Controleer(const std::string& antwoord);

    // The window's reports: the box of the last toonMelding was closed with `keuze`; the sound of
    // the last speel has ended. A report the flow does not wait for is ignored.
    void meldingGesloten(Keuze keuze);
    void geluidAfgelopen();
    // The flow waits for a box or a sound, or has steps left to run.
    bool wacht() const { return wachtOp_ != Wachten::Niets || !vervolg_.empty(); }

    // How long a peek shows the sentence.
    static constexpr std::chrono::milliseconds kSpiekDuur{1000};

    // The state of the series, for the window and for tests.
    const Stand& stand() const { return stand_; }
    std::int16_t Teller() const { return teller_; }
    int AantalOef() const { return aantalOef_; }
    std::int16_t Punten() const { return punten_; }
    bool Gespiekt() const { return gespiekt_; }
    const std::string& Opdracht() const { return opdracht_; }
    std::int16_t Niveau() const { return niveau_; }
    std::int16_t AantalRegels() const { return aantalRegels_; }
    std::int16_t BeeldNr() const { return beeldNr_; }
    const Scores& scores() const { return scores_; }
    // The exercises of this series so far: sentence, rules, rules missed.
    const std::vector<OefeningUitslag>& reeks() const { return reeks_; }
    const std::filesystem::path& voortgangBestand() const { return voortgangBestand_; }
    const Zinnen& zinnen() const { return zinnen_; }

private:
    enum class Wachten { Niets, Melding, Geluid };

    // The step queue: `daarna` adds a step; `verder` runs steps until one waits or none is left.
    void daarna(std::function<void()> stap);
    void verder();
    // A step that opens a box or plays a sound ends with one of these.
    void meld(Melding melding);
    void speel(Effect effect);

    void opnieuwNu();
    void VolgendeOefening();
    void zinNietGelezen(const ZinUitkomst& uitkomst);
    void bewaarScore();
    VoortgangNaOefening bewaarVoortgang(const OefeningUitslag& uitslag);
    void meldVoortgang(const VoortgangNaOefening& uitkomst);
    void kiesZin();
    void toon(const Stand& stand);

    OefeningView& view_;
    Toeval& toeval_;
    std::function<std::string()> naam_;
    Zinnen zinnen_;
    Scores scores_;
    Trekking trekking_;
    std::filesystem::path voortgangBestand_;
    std::function<std::int64_t()> klok_;

    Stand stand_;
    std::int16_t teller_ = 0;
    int aantalOef_ = 10;
    std::int16_t punten_ = 0;
    bool gespiekt_ = false;
    std::string opdracht_;
    std::vector<Regel> regelsVanOpdracht_;  // the rules the current sentence practises
    std::vector<OefeningUitslag> reeks_;
    // The draw of this series: a new one after a reset, or when the length or the way of drawing
    // changes in the settings during a series.
    bool nieuweTrekking_ = true;
    int trekkingLengte_ = 0;
    bool trekkingMoeilijk_ = false;
    std::int16_t niveau_ = 2;
    std::int16_t aantalRegels_ = 322;
    std::int16_t beeldNr_ = 1;
    std::deque<std::function<void()>> vervolg_;
    Wachten wachtOp_ = Wachten::Niets;
    bool bezigMetVerder_ = false;
    std::optional<ScoreRij> reeksRij_;  // the top-10 row this series owns, as last saved
    bool bewaarFoutGemeld_ = false;     // a failing top-10 file is reported once, until it works again
    bool voortgangFoutGemeld_ = false;  // the same for the progress file
};

}  // namespace tuinzin
