#pragma once
// The music player: tunes rendered ahead with FluidSynth, played on SDL's audio device.
//
// A tune is read and checked whole first (MidiBestand.h); a refused, missing or broken file plays
// nothing and the status stays kGestopt. A tune that passes is rendered once, in a thread of its
// own (of low priority once it is a few seconds ahead) and as fast as that thread may, into a
// temporary file; the rendered frames are played through the mixer's music hook while the render
// runs ahead. When the render is done the synthesiser and its instruments leave memory, and every
// further round of the tune, and every later play of the same tune, is read back from that file:
// a tune repeated twenty times is synthesised once.
//
// Nothing here waits for a render. stop() silences the tune at once and leaves a render in progress
// to finish for a replay of the same tune; choosing another tune, or destroying the player,
// abandons it (the render looks between every two events whether it is still wanted). The
// destructor gives its threads a short moment to end and then leaves them to end by themselves.
//
// The mixer has a single music hook: use one such player in the program, from one thread.

#include "core/Muziek.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tuinzin {

class SdlMuziekSpeler final : public MuziekSpeler {
public:
    SdlMuziekSpeler();
    ~SdlMuziekSpeler() override;
    SdlMuziekSpeler(const SdlMuziekSpeler&) = delete;
    SdlMuziekSpeler& operator=(const SdlMuziekSpeler&) = delete;

    void zetBestand(const std::string& pad) override;
    int speelStatus() const override;
    void speel() override;
    void stop() override;
    void zetHerhalingen(int n) override;

    // For tests and measurements: the units of render work done for this player so far (blocks of
    // frames rendered and events sent), and whether any thread of it still runs.
    std::uint64_t renderStappen() const;
    bool bezig() const;

    struct Opname;
    struct Uitvoering;
    struct Werkers;

private:
    void stopUitvoering();

    std::string pad_;
    int herhalingen_ = 1;
    std::shared_ptr<Opname> opname_;          // the last tune rendered, or being rendered
    std::shared_ptr<Uitvoering> uitvoering_;  // what the device plays now
    std::shared_ptr<Werkers> werkers_;
};

}  // namespace tuinzin
