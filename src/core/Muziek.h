#pragma once
// Background music: the one music player and the three procedures the windows call (start-up tune,
// the on/off switch, playing the chosen tune); the tunes themselves are in core/Deuntjes.
//
// The tunes live in the folder "Geluid" under the WORKING folder of the process (not the program
// folder). The player plays on its own; the procedures never wait for it and only sample its
// state when they run.

#include "core/Deuntjes.h"

#include <filesystem>
#include <functional>
#include <string>

namespace tuinzin {

// Values of MuziekSpeler::speelStatus.
inline constexpr int kSpeelt = 2;
inline constexpr int kGestopt = 0;

class MuziekSpeler {
public:
    virtual ~MuziekSpeler() = default;

    // The file (full path) that the next speel() plays.
    virtual void zetBestand(const std::string& pad) = 0;
    // kSpeelt while a tune is playing, kGestopt otherwise (also when it has ended by itself, or
    // when nothing could be played).
    virtual int speelStatus() const = 0;
    // Starts the current file from its beginning; a tune that was playing stops first.
    virtual void speel() = 0;
    virtual void stop() = 0;
    // A tune started by a later speel() plays n times in a row (n below 1 counts as 1). Until
    // this is first called, a tune plays once.
    virtual void zetHerhalingen(int n) = 0;
};

class Muziek {
public:
    // werkmap tells the working folder at the moment it is called.
    Muziek(MuziekSpeler& speler, std::function<std::filesystem::path()> werkmap);

    // The start-up tune (tune 8) from the working folder, played.
    void StartMuziek();
    // The on/off switch: stops a playing tune, or plays the current file again when stopped.
    void MuziekAanUit();
    // Stops, takes the chosen tune (a number that is no tune keeps the file that was set), sets the
    // repetitions and plays.
    void SpeelKeuze(int deuntje);
    // Whether a tune plays now, as the player says.
    bool speelt() const;

private:
    std::string pad(int deuntje) const;

    MuziekSpeler& speler_;
    std::function<std::filesystem::path()> werkmap_;
};

}  // namespace tuinzin
