#include "media/Synthese.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <mutex>

namespace tuinzin {

namespace {

// Voices at once. Our tunes need at most about 110 (notes, their release and the drums); above the
// limit FluidSynth ends the quietest released voice first. Half of FluidSynth's default: half the
// voice memory, and half the work a hostile tune can ask for.
constexpr int kPolyfonie = 128;

// Below this peak the tail counts as died away (16-bit samples; FluidSynth dithers around zero).
constexpr int kStilDrempel = 8;

// FluidSynth writes its complaints about a broken font or tune to the terminal. Music problems are
// reported nowhere, so its log is switched off.
void zwijgFluidSynth() {
    for (int niveau = FLUID_PANIC; niveau < LAST_LOG_LEVEL; ++niveau) {
        fluid_set_log_function(niveau, nullptr, nullptr);
    }
}

}  // namespace

Synthese::Synthese(std::span<const std::filesystem::path> fonts, int frequentie) : frequentie_(frequentie) {
    fluid_synth_t* synth = nullptr;
    {
        // The first synthesiser of the process sets up FluidSynth's shared tables, and a second
        // one made meanwhile would not wait for that: one at a time.
        static std::mutex maken;
        std::lock_guard slot(maken);
        zwijgFluidSynth();
        instellingen_ = new_fluid_settings();
        if (instellingen_ == nullptr) return;
        fluid_settings_setnum(instellingen_, "synth.sample-rate", frequentie);
        fluid_settings_setint(instellingen_, "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(instellingen_, "synth.lock-memory", 0);
        fluid_settings_setint(instellingen_, "synth.polyphony", kPolyfonie);
        fluid_settings_setint(instellingen_, "synth.threadsafe-api", 0);  // one thread uses it
        synth = new_fluid_synth(instellingen_);
    }
    if (synth == nullptr) return;
    fluid_synth_set_gain(synth, 1.0f);  // the mixer's MIDI playback at full music volume
    int geladen = 0;
    for (const auto& font : fonts) {
        // No instrument is selected yet: begin() selects only what the tune plays.
        if (fluid_synth_sfload(synth, font.string().c_str(), 0) != FLUID_FAILED) ++geladen;
    }
    if (geladen == 0) {
        delete_fluid_synth(synth);
        return;
    }
    synth_ = synth;
}

Synthese::~Synthese() {
    if (synth_ != nullptr) delete_fluid_synth(synth_);
    if (instellingen_ != nullptr) delete_fluid_settings(instellingen_);
}

void Synthese::begin(const Deuntje& deuntje) {
    deuntje_ = &deuntje;
    volgende_ = 0;
    frame_ = 0;
    stil_ = false;
    eindFrame_ = frameVan(deuntje.einde, frequentie_);
    staartTot_ = eindFrame_ + static_cast<std::uint64_t>(kMaxStaartMs) * static_cast<std::uint64_t>(frequentie_) / 1000;
    if (synth_ == nullptr) return;
    // A channel that plays a note before any program change plays the General MIDI default
    // (program 0; the drum kit on channel 10). Channels without notes get no instrument, so none of
    // their samples are read.
    std::array<bool, 16> programma{};
    std::array<bool, 16> standaard{};
    for (const auto& g : deuntje.gebeurtenissen) {
        const int kanaal = g.status & 0x0F;
        const int soort = g.status & 0xF0;
        if (soort == 0xC0) programma[static_cast<std::size_t>(kanaal)] = true;
        if (soort == 0x90 && g.data2 != 0 && !programma[static_cast<std::size_t>(kanaal)]) {
            standaard[static_cast<std::size_t>(kanaal)] = true;
        }
    }
    for (int kanaal = 0; kanaal < 16; ++kanaal) {
        if (standaard[static_cast<std::size_t>(kanaal)]) fluid_synth_program_change(synth_, kanaal, 0);
    }
}

void Synthese::stuur(const MidiGebeurtenis& g) {
    const int kanaal = g.status & 0x0F;
    switch (g.status & 0xF0) {
    case 0x80:
        fluid_synth_noteoff(synth_, kanaal, g.data1);
        break;
    case 0x90:
        if (g.data2 == 0) {
            fluid_synth_noteoff(synth_, kanaal, g.data1);
        } else {
            fluid_synth_noteon(synth_, kanaal, g.data1, g.data2);
        }
        break;
    case 0xA0:
        fluid_synth_key_pressure(synth_, kanaal, g.data1, g.data2);
        break;
    case 0xB0:
        fluid_synth_cc(synth_, kanaal, g.data1, g.data2);
        break;
    case 0xC0:
        fluid_synth_program_change(synth_, kanaal, g.data1);
        break;
    case 0xD0:
        fluid_synth_channel_pressure(synth_, kanaal, g.data1);
        break;
    case 0xE0:
        fluid_synth_pitch_bend(synth_, kanaal, g.data1 | g.data2 << 7);
        break;
    default:
        break;
    }
}

std::size_t Synthese::schrijf(std::span<std::int16_t> uit, const std::atomic<bool>& afbreken) {
    if (synth_ == nullptr || deuntje_ == nullptr || stil_) return 0;
    const auto& lijst = deuntje_->gebeurtenissen;
    while (volgende_ < lijst.size() && frameVan(lijst[volgende_].tijd, frequentie_) <= frame_) {
        if (afbreken.load(std::memory_order_relaxed)) return 0;
        stuur(lijst[volgende_++]);
        ++stappen_;
    }
    if (frame_ == eindFrame_) {
        fluid_synth_all_notes_off(synth_, -1);  // whatever still sounds fades out in the tail
    }

    std::uint64_t grens = staartTot_;
    if (volgende_ < lijst.size()) {
        grens = frameVan(lijst[volgende_].tijd, frequentie_);
    } else if (frame_ < eindFrame_) {
        grens = eindFrame_;
    }
    const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(uit.size() / 2, grens - frame_));
    if (n == 0) {
        stil_ = true;
        return 0;
    }
    fluid_synth_write_s16(synth_, static_cast<int>(n), uit.data(), 0, 2, uit.data(), 1, 2);
    frame_ += n;
    ++stappen_;

    if (frame_ > eindFrame_ && fluid_synth_get_active_voice_count(synth_) == 0) {
        const auto blok = uit.first(2 * n);
        const bool stil =
            std::all_of(blok.begin(), blok.end(), [](std::int16_t s) { return std::abs(s) <= kStilDrempel; });
        if (stil) stil_ = true;  // this block is still returned; the next call ends the render
    }
    return n;
}

}  // namespace tuinzin
