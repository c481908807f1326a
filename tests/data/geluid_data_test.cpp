// The delivered sounds and tunes, read as the files they are (with small readers of our own, not the
// generators' code): a mistake is heard more softly than a right answer, and every tune keeps its
// tempo until its closing bars, starts at once and ends soon after its last note.
#include "core/Bestand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace tuinzin;

namespace {

const std::filesystem::path kGeluid = std::filesystem::path(TUINZIN_ASSETS) / "Geluid";

// RMS in dBFS of a canonical 16-bit PCM WAVE file (44-byte header); fails the test otherwise.
double rmsDb(const std::string& naam) {
    const auto b = leesBestand(kGeluid / naam);
    EXPECT_TRUE(b && b->size() > 44 && b->compare(0, 4, "RIFF") == 0 && b->compare(36, 4, "data") == 0) << naam;
    if (!b || b->size() <= 44) return -200;
    EXPECT_EQ(static_cast<std::uint8_t>((*b)[34]), 16) << naam << ": not 16-bit";
    double som = 0;
    std::size_t n = 0;
    for (std::size_t i = 44; i + 1 < b->size(); i += 2, ++n) {
        const auto v =
            static_cast<std::int16_t>(static_cast<std::uint8_t>((*b)[i]) | static_cast<std::uint8_t>((*b)[i + 1]) << 8);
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

std::uint32_t lengte(const std::string& b, std::size_t& i) {
    std::uint32_t v = 0;
    for (int k = 0; k < 4 && i < b.size(); ++k) {
        const auto c = static_cast<std::uint8_t>(b[i++]);
        v = v << 7 | (c & 0x7Fu);
        if (!(c & 0x80)) break;
    }
    return v;
}

Tijdlijn leesTijdlijn(const std::string& naam) {
    Tijdlijn tl;
    const auto b = leesBestand(kGeluid / naam);
    EXPECT_TRUE(b && b->size() > 14 && b->compare(0, 4, "MThd") == 0) << naam;
    if (!b || b->size() <= 14) return tl;
    auto u8 = [&](std::size_t i) -> std::uint32_t { return static_cast<std::uint8_t>((*b)[i]); };
    tl.ppq = static_cast<int>(u8(12) << 8 | u8(13));
    std::size_t pos = 14;
    while (pos + 8 <= b->size() && b->compare(pos, 4, "MTrk") == 0) {
        const std::size_t eind = pos + 8 + (u8(pos + 4) << 24 | u8(pos + 5) << 16 | u8(pos + 6) << 8 | u8(pos + 7));
        std::size_t i = pos + 8;
        std::uint32_t tick = 0;
        std::uint8_t status = 0;
        while (i < eind && i < b->size()) {
            tick += lengte(*b, i);
            if (u8(i) & 0x80) status = static_cast<std::uint8_t>(u8(i++));
            if (status == 0xFF) {
                const std::uint32_t soort = u8(i++);
                const std::uint32_t n = lengte(*b, i);
                if (soort == 0x51) tl.tempo[tick] = u8(i) << 16 | u8(i + 1) << 8 | u8(i + 2);
                if (soort == 0x58) tl.maatsoort[tick] = {static_cast<int>(u8(i)), 1 << u8(i + 1)};
                if (soort == 0x2F) tl.einde = std::max(tl.einde, tick);
                i += n;
                status = 0;
            } else if (status == 0xF0 || status == 0xF7) {
                i += lengte(*b, i);
            } else {
                const int soort = status & 0xF0;
                const bool aan = soort == 0x90 && u8(i + 1) > 0;
                if (aan) tl.eersteNoot = std::min(tl.eersteNoot, tick);
                if (soort == 0x80 || (soort == 0x90 && !aan)) tl.laatsteNootUit = std::max(tl.laatsteNootUit, tick);
                i += soort == 0xC0 || soort == 0xD0 ? 1 : 2;
            }
        }
        pos = eind;
    }
    EXPECT_EQ(pos, b->size()) << naam << ": not read to its end";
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
