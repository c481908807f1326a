// The delivered sounds and tunes, read as the program reads them (media/Geluid, media/MidiBestand):
// a mistake is heard more softly than a right answer, and every tune keeps its tempo until its
// closing bars, starts at once and ends soon after its last note.
#include "core/Bestand.h"
#include "media/Geluid.h"
#include "media/MidiBestand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace tuinzin;

namespace {

const std::filesystem::path kGeluid = std::filesystem::path(TUINZIN_ASSETS) / "Geluid";

// RMS in dBFS of a 16-bit PCM WAVE file that the program plays; fails the test otherwise.
double rmsDb(const std::string& naam) {
    const auto b = leesBestand(kGeluid / naam);
    const auto w = b ? controleerWave(*b) : std::nullopt;
    EXPECT_TRUE(w && w->formaat == 1 && w->bitsPerSample == 16) << naam << ": not 16-bit PCM that the program plays";
    if (!w || w->formaat != 1 || w->bitsPerSample != 16) return -200;
    // The checked image ends with its data chunk, whole frames only.
    const std::size_t n = std::size_t{w->frames} * w->kanalen;
    const std::string_view data = std::string_view(w->bytes).substr(w->bytes.size() - 2 * n);
    double som = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto v = static_cast<std::int16_t>(static_cast<std::uint8_t>(data[2 * i]) |
                                                 static_cast<std::uint8_t>(data[2 * i + 1]) << 8);
        som += static_cast<double>(v) * v;
    }
    return 10 * std::log10(std::max(som / static_cast<double>(n), 1.0) / (32768.0 * 32768.0));
}

TEST(Geluiden, AMistakeSoundsAtLeastFourDecibelsSofterThanARightAnswer) {
    const double goed = rmsDb("goed.wav");
    const double fout = rmsDb("fout.wav");
    EXPECT_LE(fout, goed - 4.0) << "goed.wav " << goed << " dBFS, fout.wav " << fout << " dBFS";
    EXPECT_GT(fout, goed - 10.0) << "the mistake sound must still be heard";
}

// What a tune's time line holds, in ticks.
struct Tijdlijn {
    int ppq = 0;
    std::map<std::uint32_t, std::uint32_t> tempo;            // tick -> microseconds per quarter
    std::map<std::uint32_t, std::pair<int, int>> maatsoort;  // tick -> (numerator, denominator)
    std::uint32_t eersteNoot = UINT32_MAX, laatsteNootUit = 0, einde = 0;

    double seconden(std::uint32_t tick) const {
        double s = 0;
        std::uint32_t bij = 0, us = 500000;
        for (const auto& [t, waarde] : tempo) {
            if (t >= tick) break;
            s += static_cast<double>(t - bij) * us / 1e6 / ppq;
            bij = t, us = waarde;
        }
        return s + static_cast<double>(tick - bij) * us / 1e6 / ppq;
    }
    // Where the `terug`-th bar line before `tick` lies (0: the bar holding `tick`).
    std::uint32_t maatBegin(std::uint32_t tick, int terug) const {
        std::vector<std::uint32_t> maatstrepen;
        std::uint32_t t = 0;
        for (auto it = maatsoort.begin(); it != maatsoort.end(); ++it) {
            const auto volgende = std::next(it) == maatsoort.end() ? tick + 1 : std::next(it)->first;
            const auto lengte = static_cast<std::uint32_t>(ppq * 4 * it->second.first / it->second.second);
            for (t = it->first; t < volgende && t <= tick; t += lengte) maatstrepen.push_back(t);
        }
        const auto i = static_cast<int>(maatstrepen.size()) - 1 - terug;
        return i < 0 ? 0 : maatstrepen[static_cast<std::size_t>(i)];
    }
};

Tijdlijn leesTijdlijn(const std::string& naam) {
    Tijdlijn tl;
    const MidiUitslag gelezen = leesMidiBestand(kGeluid / naam);
    const MidiOpbouw& o = gelezen.deuntje.opbouw;
    EXPECT_EQ(gelezen.fout, MidiFout::Geen) << naam;
    EXPECT_TRUE(o.strikt) << naam << ": not written by the book";
    tl.ppq = o.tikkenPerKwart;
    for (const auto& t : o.tempo) tl.tempo[static_cast<std::uint32_t>(t.tik)] = t.microPerKwart;
    for (const auto& m : o.maatsoorten) tl.maatsoort[static_cast<std::uint32_t>(m.tik)] = {m.teller, m.noemer};
    const auto& gebeurtenissen = gelezen.deuntje.gebeurtenissen;
    for (std::size_t i = 0; i < gebeurtenissen.size(); ++i) {
        const auto tick = static_cast<std::uint32_t>(o.tikken[i]);
        const int soort = gebeurtenissen[i].status & 0xF0;
        const bool aan = soort == 0x90 && gebeurtenissen[i].data2 > 0;
        if (aan) tl.eersteNoot = std::min(tl.eersteNoot, tick);
        if (soort == 0x80 || (soort == 0x90 && !aan)) tl.laatsteNootUit = std::max(tl.laatsteNootUit, tick);
    }
    tl.einde = static_cast<std::uint32_t>(o.eindTik);
    return tl;
}

class Wijsjes : public testing::TestWithParam<const char*> {};

TEST_P(Wijsjes, KeepTheirTempoUntilTheLastFourBarsAndOnlySlowDownThere) {
    const Tijdlijn tl = leesTijdlijn(GetParam());
    ASSERT_FALSE(tl.tempo.empty());
    EXPECT_EQ(tl.tempo.begin()->first, 0u) << "a tempo from the start";
    const std::uint32_t slot = tl.maatBegin(tl.laatsteNootUit - 1, 3);
    std::uint32_t vorige = tl.tempo.begin()->second;
    for (const auto& [tick, us] : tl.tempo) {
        if (tick == 0) continue;
        EXPECT_GE(tick, slot) << "tempo " << std::lround(60e6 / us) << " at " << tl.seconden(tick)
                              << " s, before the last four bars";
        EXPECT_LT(tick, tl.laatsteNootUit) << "tempo change after the last note";
        EXPECT_GE(us, vorige) << "faster again at " << tl.seconden(tick) << " s";
        vorige = us;
    }
}

TEST_P(Wijsjes, StartAtOnceAndEndWithinASecondOfTheLastRelease) {
    const Tijdlijn tl = leesTijdlijn(GetParam());
    EXPECT_EQ(tl.eersteNoot, 0u) << tl.seconden(tl.eersteNoot) << " s of silence before the first note";
    EXPECT_LE(tl.seconden(tl.einde) - tl.seconden(tl.laatsteNootUit), 1.0) << "silence after the last note";
}

INSTANTIATE_TEST_SUITE_P(Geluid, Wijsjes,
                         testing::Values("cooleys.mid", "wilucome.mid", "pipeswed.mid", "highreel.mid", "ballet.mid",
                                         "furelise2.mid", "duits.mid", "singingrain.mid"),
                         [](const auto& rij) {
                             const std::string naam = rij.param;
                             return naam.substr(0, naam.find('.'));
                         });

}  // namespace
