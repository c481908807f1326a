#pragma once
// One exercise series on the main window: draw a sentence, let the child memorise it, hide it,
// check the typed answer character for character, score it and keep the top 10.
//
// Phases: Gereed -> Starten -> Onthouden -> Klaar -> Antwoorden (one peek allowed) -> Controleer ->
// Beantwoord -> the next exercise (Onthouden), or Afgelopen -> Opnieuw -> Gereed. The flow tells
// its window the phase and what else the child sees (OefeningView); the window decides the controls.

#include "core/Mappen.h"
#include "core/OefeningView.h"
#include "core/Samenvatting.h"
#include "core/Scores.h"
#include "core/Toeval.h"
#include "core/Trekking.h"
#include "core/Voortgang.h"
#include "core/Zinnen.h"

#include <cstdint>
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

    void Opnieuw();
    void Starten();
    void Klaar();
    void Spieken();
    void TijdOm();
    void Controleer(const std::string& antwoord);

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

    // The picture file of flower number n, under the program folder.
    std::filesystem::path beeldPad(int n) const;

    // The animated flower, under the working folder.
    static constexpr const char* kAnimatie = "Beeld/bloemen.gif";

private:
    void VolgendeOefening();
    void zinNietGelezen(const ZinUitkomst& uitkomst);
    void bewaarScore();
    VoortgangNaOefening bewaarVoortgang(const OefeningUitslag& uitslag);
    void meldVoortgang(const VoortgangNaOefening& uitkomst);
    void kiesZin();
    void toon(const Stand& stand);

    OefeningView& view_;
    Toeval& toeval_;
    std::filesystem::path programMap_;
    std::function<std::filesystem::path()> werkmap_;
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
    Geluidsdata goedGeluid_;
    Geluidsdata foutGeluid_;
    std::optional<ScoreRij> reeksRij_;  // the top-10 row this series owns, as last saved
    bool bewaarFoutGemeld_ = false;     // a failing top-10 file is reported once, until it works again
    bool voortgangFoutGemeld_ = false;  // the same for the progress file
};

}  // namespace tuinzin
