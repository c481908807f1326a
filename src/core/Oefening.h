#pragma once
// One exercise series on the main window: draw a sentence, let the child memorise it, hide it,
// check the typed answer character for character, score it and keep the top 10.
//
// States (visible only through the controls): ready -> Starten -> memorising -> Klaar ->
// answering (one peek allowed) -> Controleer -> answered -> next exercise, or ended -> Opnieuw.

#include "core/Mappen.h"
#include "core/OefeningView.h"
#include "core/Scores.h"
#include "core/Toeval.h"
#include "core/Zinnen.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace tuinzin {

class Oefening {
public:
    // `mappen`: where pictures, sentences and the top 10 are; `naam`: tells the player's name at
    // the moment of a check.
    Oefening(OefeningView& view, Toeval& toeval, Mappen mappen, std::function<std::string()> naam);

    void Opnieuw();
    void Starten();
    void Klaar();
    void Spieken();
    void TijdOm();
    void Controleer(const std::string& antwoord);

    // The state of the series, for the window and for tests.
    std::int16_t Teller() const { return teller_; }
    int AantalOef() const { return aantalOef_; }
    std::int16_t Punten() const { return punten_; }
    bool Gespiekt() const { return gespiekt_; }
    const std::string& Opdracht() const { return opdracht_; }
    std::int16_t Niveau() const { return niveau_; }
    std::int16_t AantalRegels() const { return aantalRegels_; }
    int StartBeeld() const { return startBeeld_; }
    std::int16_t BeeldNr() const { return beeldNr_; }
    const Scores& scores() const { return scores_; }
    const Zinnen& zinnen() const { return zinnen_; }

    // The picture file of flower number n, under the program folder.
    std::filesystem::path beeldPad(int n) const;

    static constexpr const char* kTitel = "TUINZIN";
    static constexpr const char* kAnimatie = "Beeld/bloemen.gif";  // under the working folder

private:
    void VolgendeOefening();
    void VerbergOefening();
    void ToonScore();
    void zinNietGelezen(const ZinUitkomst& uitkomst);
    void bewaarScore();

    OefeningView& view_;
    Toeval& toeval_;
    std::filesystem::path programMap_;
    std::function<std::filesystem::path()> werkmap_;
    std::function<std::string()> naam_;
    Zinnen zinnen_;
    Scores scores_;

    std::int16_t teller_ = 0;
    int aantalOef_ = 10;
    std::int16_t punten_ = 0;
    bool gespiekt_ = false;
    std::string opdracht_;
    std::int16_t niveau_ = 2;
    std::int16_t aantalRegels_ = 322;
    int startBeeld_ = 1;
    std::int16_t beeldNr_ = 1;
    Geluidsdata goedGeluid_;
    Geluidsdata foutGeluid_;
    bool bewaarFoutGemeld_ = false;  // a failing top-10 file is reported once, until it works again
};

// A path as UTF-8 text, for messages.
std::string padTekst(const std::filesystem::path& pad);

}  // namespace tuinzin
