// Reading a tune: the events and times of well-formed files, and the refusal of broken and hostile
// ones before anything of them is played.

#include "media/MidiBestand.h"

#include "TestGeluid.h"
#include "TijdelijkeMap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tuinzin {

// Readable reasons in test output.
void PrintTo(MidiFout f, std::ostream* uit) {
    constexpr const char* kNamen[] = {"Geen",  "Onleesbaar",           "TeGroot", "GeenMidi",
                                      "Kapot", "TeVeelGebeurtenissen", "TeLang"};
    *uit << kNamen[static_cast<int>(f)];
}

namespace {

using namespace std::string_literals;
using test::MidiGetal;
using test::MidiKop;
using test::MidiSpoor;

// Events as bytes: delta time, then the event.
std::string Na(std::uint32_t delta, std::string_view gebeurtenis) {
    return MidiGetal(delta) + std::string(gebeurtenis);
}

const std::string kEinde = std::string("\xFF\x2F\x00", 3);

std::string Aan(int noot, int sterkte = 100, int kanaal = 0) {
    return {static_cast<char>(0x90 | kanaal), static_cast<char>(noot), static_cast<char>(sterkte)};
}
std::string Uit(int noot, int kanaal = 0) { return {static_cast<char>(0x80 | kanaal), static_cast<char>(noot), '\0'}; }
std::string Tempo(std::uint32_t microPerKwart) {
    return std::string("\xFF\x51\x03", 3) + static_cast<char>(microPerKwart >> 16) +
           static_cast<char>(microPerKwart >> 8 & 0xFF) + static_cast<char>(microPerKwart & 0xFF);
}

// One track of format 0 at 480 ticks a quarter note (120 beats a minute: 1 tick is 1041.67 us).
std::string Enkel(const std::string& gebeurtenissen) { return MidiKop(0, 1, 480) + MidiSpoor(gebeurtenissen); }

// n note-ons one after the other at time 0 under running status, and their end.
std::string VeelNoten(std::size_t n) {
    std::string s = Na(0, Aan(60));
    for (std::size_t i = 1; i < n; ++i) s += std::string("\x00\x3C\x40", 3);
    return Enkel(s + Na(0, kEinde));
}

struct FoutGeval {
    const char* naam;
    std::string bytes;
    MidiFout fout;
};

void PrintTo(const FoutGeval& g, std::ostream* uit) { *uit << g.naam; }

class MidiWeigering : public testing::TestWithParam<FoutGeval> {};

TEST_P(MidiWeigering, GivesTheReasonAndNoEvents) {
    const auto uitslag = leesMidi(GetParam().bytes);
    EXPECT_EQ(uitslag.fout, GetParam().fout);
    EXPECT_TRUE(uitslag.deuntje.gebeurtenissen.empty());
}

std::vector<FoutGeval> FoutGevallen() {
    const std::string noot = Na(0, Aan(60)) + Na(480, Uit(60));
    std::string kopTeLang = MidiKop(0, 1, 480);
    kopTeLang[7] = 100;              // a header of 100 bytes in a file of 14
    std::string vijfhonderdduizend;  // 500,000 notes struck at time 0 and released a beat later
    vijfhonderdduizend.reserve(4'000'000);
    vijfhonderdduizend += Na(0, Aan(60));
    for (int i = 1; i < 500'000; ++i) vijfhonderdduizend += std::string("\x00\x3C\x40", 3);
    vijfhonderdduizend += Na(480, Uit(60));
    for (int i = 1; i < 500'000; ++i) vijfhonderdduizend += std::string("\x00\x3C\x00", 3);
    return {
        {"empty", "", MidiFout::GeenMidi},
        {"text", "Dit is geen muziek, maar een zin.", MidiFout::GeenMidi},
        {"header_only_with_junk", "MThd" + std::string(200, '\x7F'), MidiFout::GeenMidi},
        {"header_longer_than_file", kopTeLang, MidiFout::GeenMidi},
        {"format_3", MidiKop(3, 1, 480) + MidiSpoor(noot), MidiFout::GeenMidi},
        {"no_tracks", MidiKop(0, 0, 480), MidiFout::GeenMidi},
        {"division_0", MidiKop(0, 1, 0) + MidiSpoor(noot), MidiFout::GeenMidi},
        {"fewer_tracks_than_promised", MidiKop(1, 2, 480) + MidiSpoor(noot), MidiFout::Kapot},
        {"track_longer_than_file", (MidiKop(0, 1, 480) + MidiSpoor(noot)).substr(0, 24), MidiFout::Kapot},
        {"data_byte_without_status", Enkel(Na(0, "\x3C\x40")), MidiFout::Kapot},
        {"event_cut_off", Enkel(Na(0, "\x90\x3C")), MidiFout::Kapot},
        {"data_byte_with_high_bit", Enkel(Na(0, "\x90\x3C\x80")), MidiFout::Kapot},
        {"delta_of_five_bytes", Enkel("\x81\x81\x81\x81\x01" + Aan(60)), MidiFout::Kapot},
        {"system_status_in_file", Enkel(Na(0, "\xF8")), MidiFout::Kapot},
        {"meta_cut_off", Enkel(Na(0, std::string("\xFF\x51\x03\x07", 4))), MidiFout::Kapot},
        {"sysex_longer_than_track", Enkel(Na(0, "\xF0\x7F\x01")), MidiFout::Kapot},
        {"running_status_after_meta", Enkel(Na(0, Aan(60)) + Na(0, Tempo(500000)) + Na(0, "\x3C\x00"s)),
         MidiFout::Kapot},
        {"one_event_too_many", VeelNoten(kMaxDeuntjeGebeurtenissen + 1), MidiFout::TeVeelGebeurtenissen},
        {"500000_notes_at_time_0", Enkel(vijfhonderdduizend + Na(0, kEinde)), MidiFout::TeGroot},
        {"one_byte_over_the_size_cap", std::string(kMaxDeuntjeBestand + 1, 'M'), MidiFout::TeGroot},
        {"a_note_after_77_hours", Enkel(Na(0, Aan(60)) + Na(0x0FFFFFFF, Uit(60)) + Na(0, kEinde)), MidiFout::TeLang},
        {"an_end_after_77_hours", Enkel(noot + Na(0x0FFFFFFF, kEinde)), MidiFout::TeLang},
        // 16.8 s a quarter note: 20 quarter notes last 5 min 36 s.
        {"slowest_tempo", Enkel(Na(0, Tempo(0xFFFFFF)) + Na(0, Aan(60)) + Na(20 * 480, Uit(60)) + Na(0, kEinde)),
         MidiFout::TeLang},
    };
}

INSTANTIATE_TEST_SUITE_P(Gevallen, MidiWeigering, testing::ValuesIn(FoutGevallen()),
                         [](const auto& rij) { return std::string(rij.param.naam); });

struct GoedGeval {
    const char* naam;
    std::string bytes;
    std::vector<MidiGebeurtenis> gebeurtenissen;
    std::uint64_t einde;  // microseconds
};

void PrintTo(const GoedGeval& g, std::ostream* uit) { *uit << g.naam; }

class MidiLezing : public testing::TestWithParam<GoedGeval> {};

TEST_P(MidiLezing, GivesTheEventsAtTheirTimes) {
    const auto uitslag = leesMidi(GetParam().bytes);
    ASSERT_EQ(uitslag.fout, MidiFout::Geen);
    EXPECT_EQ(uitslag.deuntje.gebeurtenissen, GetParam().gebeurtenissen);
    EXPECT_EQ(uitslag.deuntje.einde, GetParam().einde);
}

std::vector<GoedGeval> GoedeGevallen() {
    const auto g = [](std::uint64_t tijd, int status, int data1, int data2) {
        return MidiGebeurtenis{tijd, static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(data1),
                               static_cast<std::uint8_t>(data2)};
    };
    std::string smpte = MidiKop(0, 1, 0xE728);  // 25 frames a second, 40 ticks a frame: 1 ms a tick
    smpte += MidiSpoor(Na(1000, Aan(60)) + Na(0, kEinde));
    std::string vreemdeChunk = MidiKop(1, 2, 480) + MidiSpoor(Na(0, Tempo(250000)) + Na(0, kEinde));
    vreemdeChunk += "XFIH" + std::string("\x00\x00\x00\x03", 4) + "abc";
    vreemdeChunk += MidiSpoor(Na(480, Aan(62)) + Na(0, kEinde));
    return {
        {"one_note",
         Enkel(Na(0, Aan(60)) + Na(480, Uit(60)) + Na(0, kEinde)),
         {g(0, 0x90, 60, 100), g(500000, 0x80, 60, 0)},
         500000},
        {"running_status",
         Enkel(Na(0, Aan(60)) + Na(240, "\x3C\x00"s) + Na(0, "\x3E\x50") + Na(240, "\x3E\x00"s) + Na(0, kEinde)),
         {g(0, 0x90, 60, 100), g(250000, 0x90, 60, 0), g(250000, 0x90, 62, 80), g(500000, 0x90, 62, 0)},
         500000},
        {"tempo_change_halfway",
         Enkel(Na(0, Aan(60)) + Na(480, Tempo(250000)) + Na(480, Uit(60)) + Na(0, kEinde)),
         {g(0, 0x90, 60, 100), g(750000, 0x80, 60, 0)},
         750000},
        {"one_data_byte_kinds",
         Enkel(Na(0, "\xC5\x28") + Na(0, "\xD5\x10") + Na(0, "\xE5\x00\x40"s) + Na(0, kEinde)),
         {g(0, 0xC5, 40, 0), g(0, 0xD5, 16, 0), g(0, 0xE5, 0, 64)},
         0},
        {"sysex_and_meta_skipped",
         Enkel(Na(0, "\xF0\x05\x7E\x7F\x09\x01\xF7") + Na(0, std::string("\xFF\x03\x04naam", 7)) + Na(10, Aan(60)) +
               Na(0, kEinde)),
         {g(10417, 0x90, 60, 100)},
         10417},
        {"bytes_after_end_of_track_ignored",
         Enkel(Na(0, Aan(60)) + Na(0, kEinde) + "\x00\x90\x3E\x40"s),
         {g(0, 0x90, 60, 100)},
         0},
        {"end_of_track_later_than_the_last_note",
         Enkel(Na(0, Aan(60)) + Na(0, Uit(60)) + Na(960, kEinde)),
         {g(0, 0x90, 60, 100), g(0, 0x80, 60, 0)},
         1000000},
        {"track_without_end_of_track",
         Enkel(Na(0, Aan(60)) + Na(480, Uit(60))),
         {g(0, 0x90, 60, 100), g(500000, 0x80, 60, 0)},
         500000},
        // The tempo of track 1 counts for track 2; an unknown chunk between them is passed over.
        {"tracks_sound_together", vreemdeChunk, {g(250000, 0x90, 62, 100)}, 250000},
        {"smpte_time", smpte, {g(1000000, 0x90, 60, 100)}, 1000000},
    };
}

INSTANTIATE_TEST_SUITE_P(Gevallen, MidiLezing, testing::ValuesIn(GoedeGevallen()),
                         [](const auto& rij) { return std::string(rij.param.naam); });

TEST(MidiLezing, InterleavesTwoTracksByTime) {
    std::string bestand = MidiKop(1, 2, 480);
    bestand += MidiSpoor(Na(0, Aan(60)) + Na(960, Uit(60)) + Na(0, kEinde));
    bestand += MidiSpoor(Na(480, Aan(64, 90, 1)) + Na(240, Uit(64, 1)) + Na(0, kEinde));
    const auto uitslag = leesMidi(bestand);
    ASSERT_EQ(uitslag.fout, MidiFout::Geen);
    std::vector<std::uint64_t> tijden;
    for (const auto& g : uitslag.deuntje.gebeurtenissen) tijden.push_back(g.tijd);
    EXPECT_EQ(tijden, (std::vector<std::uint64_t>{0, 500000, 750000, 1000000}));
}

const std::string kMaatsoort68 = std::string("\xFF\x58\x04\x06\x03\x24\x08", 7);

TEST(MidiLezing, KeepsTheFileLayoutOnItsTickClock) {
    std::string bestand = MidiKop(1, 2, 480);
    bestand += MidiSpoor(Na(0, kMaatsoort68) + Na(0, Tempo(500000)) + Na(960, Tempo(250000)) + Na(480, kEinde));
    bestand += MidiSpoor(Na(0, Aan(60)) + Na(1200, Uit(60)) + Na(0, kEinde));
    const auto uitslag = leesMidi(bestand);
    ASSERT_EQ(uitslag.fout, MidiFout::Geen);
    const MidiOpbouw& o = uitslag.deuntje.opbouw;
    EXPECT_TRUE(o.strikt);
    EXPECT_EQ(o.formaat, 1);
    EXPECT_EQ(o.sporen, 2);
    EXPECT_EQ(o.tikkenPerKwart, 480);
    EXPECT_EQ(o.tikken, (std::vector<std::uint64_t>{0, 1200}));
    ASSERT_EQ(o.tempo.size(), 2u);
    EXPECT_EQ(o.tempo[1].tik, 960u);
    EXPECT_EQ(o.tempo[1].microPerKwart, 250000u);
    ASSERT_EQ(o.maatsoorten.size(), 1u);
    EXPECT_EQ(o.maatsoorten[0].teller, 6);
    EXPECT_EQ(o.maatsoorten[0].noemer, 8);
    EXPECT_EQ(o.eindTik, 1440u) << "the later of the two tracks' ends";
    // 960 ticks at 120 beats a minute, then 480 at 240.
    EXPECT_EQ(uitslag.deuntje.einde, 1'250'000u);
}

struct BoekGeval {
    const char* naam;
    std::string bytes;
};
void PrintTo(const BoekGeval& g, std::ostream* uit) { *uit << g.naam; }

class NietVolgensHetBoek : public testing::TestWithParam<BoekGeval> {};

// A player takes what it can of these; our tools refuse a file of their own like that.
TEST_P(NietVolgensHetBoek, PlaysButIsNotStrict) {
    const auto uitslag = leesMidi(GetParam().bytes);
    ASSERT_EQ(uitslag.fout, MidiFout::Geen);
    EXPECT_FALSE(uitslag.deuntje.opbouw.strikt);
}

std::vector<BoekGeval> BoekGevallen() {
    const std::string noot = Na(0, Aan(60)) + Na(480, Uit(60));
    const std::string goed = Enkel(noot + Na(0, kEinde));
    return {
        {"bytes_after_the_last_track", goed + "MTrk"},
        {"a_chunk_of_another_kind",
         MidiKop(0, 1, 480) + "XTra" + std::string(4, '\0') + MidiSpoor(noot + Na(0, kEinde))},
        {"bytes_after_end_of_track", Enkel(noot + Na(0, kEinde) + Na(0, Aan(62)))},
        {"no_end_of_track", Enkel(noot)},
        {"a_tempo_of_zero", Enkel(Na(0, Tempo(0)) + noot + Na(0, kEinde))},
        {"a_short_time_signature", Enkel(Na(0, std::string("\xFF\x58\x03\x04\x02\x18", 6)) + noot + Na(0, kEinde))},
    };
}

INSTANTIATE_TEST_SUITE_P(Gevallen, NietVolgensHetBoek, testing::ValuesIn(BoekGevallen()),
                         [](const auto& rij) { return std::string(rij.param.naam); });

TEST(MidiLezing, AcceptsATuneExactlyAtTheLimits) {
    EXPECT_EQ(leesMidi(VeelNoten(kMaxDeuntjeGebeurtenissen)).fout, MidiFout::Geen);
    // 288,000 ticks at 120 beats a minute: exactly 5 minutes.
    const auto vijfMinuten = leesMidi(Enkel(Na(0, Aan(60)) + Na(288000, Uit(60)) + Na(0, kEinde)));
    ASSERT_EQ(vijfMinuten.fout, MidiFout::Geen);
    EXPECT_EQ(vijfMinuten.deuntje.einde, 300'000'000u);
}

TEST(LeesMidiBestand, ReadsAFileAndRefusesAMissingOneAFolderAndAnOversizedOne) {
    test::TijdelijkeMap map;
    const auto goed = map.schrijf("goed.mid", test::Midi({60, 64}, 100));
    const auto uitslag = leesMidiBestand(goed);
    EXPECT_EQ(uitslag.fout, MidiFout::Geen);
    EXPECT_EQ(uitslag.deuntje.gebeurtenissen.size(), 5u);  // program, two notes on and off (tempo is not kept)
    EXPECT_EQ(leesMidiBestand(map.pad() / "weg.mid").fout, MidiFout::Onleesbaar);
    std::filesystem::create_directory(map.pad() / "map.mid");
    EXPECT_EQ(leesMidiBestand(map.pad() / "map.mid").fout, MidiFout::Onleesbaar);
    const auto groot = map.schrijf("groot.mid", test::Midi({60}) + std::string(kMaxDeuntjeBestand, '\0'));
    EXPECT_EQ(leesMidiBestand(groot).fout, MidiFout::TeGroot);
}

TEST(LeesMidiBestand, TheShippedTunesReadWithinTheLimits) {
    int gevonden = 0;
    for (const auto& bestand : std::filesystem::directory_iterator(std::filesystem::path(TUINZIN_ASSETS) / "Geluid")) {
        if (bestand.path().extension() != ".mid") continue;
        SCOPED_TRACE(bestand.path().string());
        ++gevonden;
        const auto uitslag = leesMidiBestand(bestand.path());
        EXPECT_EQ(uitslag.fout, MidiFout::Geen);
        EXPECT_FALSE(uitslag.deuntje.gebeurtenissen.empty());
    }
    EXPECT_GT(gevonden, 0);
}

}  // namespace
}  // namespace tuinzin
