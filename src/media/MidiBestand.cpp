#include "media/MidiBestand.h"

#include "core/Bestand.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <system_error>

namespace tuinzin {

namespace fs = std::filesystem;

namespace {

constexpr double kStandaardTempo = 500000.0;  // microseconds a quarter note: 120 beats a minute
constexpr double kMaxDuurMicro = std::chrono::duration<double, std::micro>(kMaxDeuntjeDuur).count();

// MIDI numbers are big-endian.
std::uint32_t leesWoord16(std::string_view d, std::size_t p) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(d[p])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(d[p + 1]));
}

std::uint32_t leesWoord32(std::string_view d, std::size_t p) { return leesWoord16(d, p) << 16 | leesWoord16(d, p + 2); }

// Reads forward through the bytes of one track; every read says whether the bytes were there.
class Lezer {
public:
    explicit Lezer(std::string_view d) : d_(d) {}

    bool klaar() const { return p_ >= d_.size(); }

    bool byte(std::uint8_t& b) {
        if (p_ >= d_.size()) return false;
        b = static_cast<std::uint8_t>(d_[p_++]);
        return true;
    }

    // A variable-length quantity: at most four bytes of seven bits.
    bool getal(std::uint32_t& w) {
        w = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b = 0;
            if (!byte(b)) return false;
            w = w << 7 | (b & 0x7Fu);
            if ((b & 0x80u) == 0) return true;
        }
        return false;
    }

    bool neem(std::uint32_t n, std::string_view& uit) {
        if (n > d_.size() - p_) return false;
        uit = d_.substr(p_, n);
        p_ += n;
        return true;
    }

private:
    std::string_view d_;
    std::size_t p_ = 0;
};

enum class Soort : std::uint8_t { Kanaal, Tempo, Maatsoort, Einde };

// An event on the tick clock of its track, before the tempo is applied.
struct Ruw {
    std::uint64_t tik = 0;
    Soort soort = Soort::Kanaal;
    std::uint32_t tempo = 0;      // microseconds a quarter note, for Soort::Tempo
    MidiGebeurtenis gebeurtenis;  // for Soort::Maatsoort: data1 the numerator, data2 the power of two
};

// Reads one track's events into `uit`; `aantal` counts the events kept over all tracks. `strikt`
// goes false when the track is not written by the book (see MidiOpbouw).
MidiFout leesSpoor(std::string_view spoor, std::vector<Ruw>& uit, std::size_t& aantal, bool& strikt) {
    Lezer l(spoor);
    std::uint64_t tik = 0;
    std::uint8_t lopend = 0;  // running status: the last channel status, 0 when there is none
    while (!l.klaar()) {
        std::uint32_t delta = 0;
        std::uint8_t b = 0;
        if (!l.getal(delta) || !l.byte(b)) return MidiFout::Kapot;
        tik += delta;

        if (b < 0xF0) {  // a channel event, possibly under running status
            std::uint8_t data1 = b;
            if (b >= 0x80) {
                lopend = b;
                if (!l.byte(data1)) return MidiFout::Kapot;
            } else if (lopend == 0) {
                return MidiFout::Kapot;
            }
            const std::uint8_t soort = lopend & 0xF0;
            std::uint8_t data2 = 0;
            if (data1 >= 0x80 || (soort != 0xC0 && soort != 0xD0 && (!l.byte(data2) || data2 >= 0x80))) {
                return MidiFout::Kapot;
            }
            if (++aantal > kMaxDeuntjeGebeurtenissen) return MidiFout::TeVeelGebeurtenissen;
            uit.push_back({tik, Soort::Kanaal, 0, {0, lopend, data1, data2}});
            continue;
        }

        lopend = 0;  // system-exclusive and meta events end a running status
        std::string_view inhoud;
        if (b == 0xF0 || b == 0xF7) {
            std::uint32_t n = 0;
            if (!l.getal(n) || !l.neem(n, inhoud)) return MidiFout::Kapot;
        } else if (b == 0xFF) {
            std::uint8_t meta = 0;
            std::uint32_t n = 0;
            if (!l.byte(meta) || !l.getal(n) || !l.neem(n, inhoud)) return MidiFout::Kapot;
            if (meta == 0x2F) {
                strikt = strikt && n == 0 && l.klaar();
                uit.push_back({tik, Soort::Einde, 0, {}});
                return MidiFout::Geen;  // end of track: whatever follows is not part of it
            }
            if (meta == 0x51) {
                const std::uint32_t tempo = n != 3 ? 0
                                                   : static_cast<std::uint32_t>(static_cast<unsigned char>(inhoud[0]))
                                                             << 16 |
                                                         leesWoord16(inhoud, 1);
                if (tempo == 0) {  // a quarter note of no length: kept at the tempo before
                    strikt = false;
                    continue;
                }
                if (++aantal > kMaxDeuntjeGebeurtenissen) return MidiFout::TeVeelGebeurtenissen;
                uit.push_back({tik, Soort::Tempo, tempo, {}});
            } else if (meta == 0x58) {
                if (n != 4) {
                    strikt = false;
                    continue;
                }
                if (++aantal > kMaxDeuntjeGebeurtenissen) return MidiFout::TeVeelGebeurtenissen;
                const auto teller = static_cast<std::uint8_t>(inhoud[0]);
                const auto macht = static_cast<std::uint8_t>(inhoud[1]);
                uit.push_back({tik, Soort::Maatsoort, 0, {0, 0, teller, macht}});
            }
        } else {
            return MidiFout::Kapot;  // a system common or real-time status has no place in a file
        }
    }
    strikt = false;  // no End of Track
    uit.push_back({tik, Soort::Einde, 0, {}});
    return MidiFout::Geen;
}

MidiUitslag fout(MidiFout f) { return {f, {}}; }

}  // namespace

MidiUitslag leesMidi(std::string_view bytes) {
    if (bytes.size() > kMaxDeuntjeBestand) return fout(MidiFout::TeGroot);
    if (bytes.size() < 14 || bytes.substr(0, 4) != "MThd") return fout(MidiFout::GeenMidi);
    const std::uint32_t kopLengte = leesWoord32(bytes, 4);
    const std::uint32_t formaat = leesWoord16(bytes, 8);
    const std::uint32_t sporen = leesWoord16(bytes, 10);
    const std::uint32_t deling = leesWoord16(bytes, 12);
    if (kopLengte < 6 || kopLengte > bytes.size() - 8 || formaat > 2 || sporen == 0 || deling == 0) {
        return fout(MidiFout::GeenMidi);
    }

    // Microseconds a tick, as teller / noemer: the tempo over the ticks a quarter note, or fixed
    // for SMPTE time. Multiplying before dividing keeps whole results whole.
    double teller = kStandaardTempo;
    double noemer = deling;
    const bool smpte = (deling & 0x8000u) != 0;
    if (smpte) {
        const int beelden = 256 - static_cast<int>(deling >> 8);  // frames a second, stored negated
        const auto tikkenPerBeeld = static_cast<int>(deling & 0xFFu);
        if (tikkenPerBeeld == 0) return fout(MidiFout::GeenMidi);
        teller = 1e6;
        noemer = static_cast<double>(beelden) * tikkenPerBeeld;
    }

    MidiUitslag uitslag;
    auto& deuntje = uitslag.deuntje;
    MidiOpbouw& opbouw = deuntje.opbouw;
    opbouw.formaat = static_cast<int>(formaat);
    opbouw.tikkenPerKwart = smpte ? 0 : static_cast<int>(deling);
    opbouw.strikt = kopLengte == 6;

    std::vector<Ruw> ruw;
    std::size_t aantal = 0;
    std::uint32_t gelezen = 0;
    std::size_t p = 8 + static_cast<std::size_t>(kopLengte);
    while (gelezen < sporen) {
        if (bytes.size() - p < 8) return fout(MidiFout::Kapot);
        const std::uint32_t lengte = leesWoord32(bytes, p + 4);
        if (lengte > bytes.size() - p - 8) return fout(MidiFout::Kapot);
        if (bytes.substr(p, 4) == "MTrk") {
            const MidiFout f = leesSpoor(bytes.substr(p + 8, lengte), ruw, aantal, opbouw.strikt);
            if (f != MidiFout::Geen) return fout(f);
            ++gelezen;
        } else {
            opbouw.strikt = false;  // chunks of other kinds are skipped
        }
        p += 8 + static_cast<std::size_t>(lengte);
    }
    opbouw.sporen = static_cast<int>(gelezen);
    opbouw.strikt = opbouw.strikt && p == bytes.size();

    // The tracks sound together: one list in tick order, each track's own order kept at equal ticks.
    std::stable_sort(ruw.begin(), ruw.end(), [](const Ruw& a, const Ruw& b) { return a.tik < b.tik; });

    deuntje.gebeurtenissen.reserve(aantal);
    opbouw.tikken.reserve(aantal);
    double micro = 0;
    std::uint64_t tik = 0;
    double einde = 0;
    for (const Ruw& r : ruw) {
        micro += static_cast<double>(r.tik - tik) * teller / noemer;
        tik = r.tik;
        if (micro > kMaxDuurMicro) return fout(MidiFout::TeLang);
        switch (r.soort) {
        case Soort::Kanaal:
            deuntje.gebeurtenissen.push_back(r.gebeurtenis);
            deuntje.gebeurtenissen.back().tijd = static_cast<std::uint64_t>(std::llround(micro));
            opbouw.tikken.push_back(r.tik);
            break;
        case Soort::Tempo:
            if (!smpte) teller = r.tempo;
            opbouw.tempo.push_back({r.tik, r.tempo});
            break;
        case Soort::Maatsoort:
            opbouw.maatsoorten.push_back(
                {r.tik, r.gebeurtenis.data1, r.gebeurtenis.data2 < 31 ? 1 << r.gebeurtenis.data2 : 0});
            break;
        case Soort::Einde:
            opbouw.eindTik = r.tik;
            break;
        }
        einde = micro;  // the list ends with the last track's end
    }
    deuntje.einde = static_cast<std::uint64_t>(std::llround(einde));
    return uitslag;
}

MidiUitslag leesMidiBestand(const fs::path& pad) {
    try {
        const auto bestand = leesBestandUitkomst(pad, kMaxDeuntjeBestand);
        if (bestand.soort == Leesuitkomst::Soort::TeGroot) return fout(MidiFout::TeGroot);
        if (!bestand.gelezen()) return fout(MidiFout::Onleesbaar);
        return leesMidi(bestand.inhoud);
    } catch (...) {
        return fout(MidiFout::Onleesbaar);
    }
}

}  // namespace tuinzin
