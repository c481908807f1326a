// The load of the animated picture and the timer's frame step, on a fake element set, timer and
// surroundings that record every call in one log.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QImage>

#include "TijdelijkeMap.h"
#include "gif_bouw.h"
#include "media/AnimGif.h"

namespace tuinzin {
namespace {

using Log = std::vector<std::string>;

struct NepElement {
    int links = 0;
    int boven = 0;
    bool zichtbaar = false;
    std::optional<std::int32_t> wacht;
    QImage beeld;
};

// Element 0 as designed on the window: 1080,5880 twips, visible, no picture, no delay.
class NepElementen : public AnimElementen {
public:
    explicit NepElementen(Log& log) : log_(log) {
        el[0] = {1080, 5880, true, std::nullopt, {}};
        volgorde = {0};
    }

    int aantal() const override { return static_cast<int>(el.size()); }
    bool maak(int k) override {
        log_.push_back("maak " + std::to_string(k));
        if (k == faalBijMaak) return false;
        if (k != aantal()) ADD_FAILURE() << "element " << k << " made when there are " << aantal() << " elements";
        el[k] = {el[0].links, el[0].boven, false, std::nullopt, {}};
        volgorde.push_back(k);
        return true;
    }
    void vernietig(int k) override {
        log_.push_back("weg " + std::to_string(k));
        if (k == 0 || !el.count(k)) ADD_FAILURE() << "destroy " << k;
        el.erase(k);
        volgorde.erase(std::remove(volgorde.begin(), volgorde.end(), k), volgorde.end());
    }
    void naarVoren(int k) override {
        log_.push_back("voor " + std::to_string(k));
        volgorde.erase(std::remove(volgorde.begin(), volgorde.end(), k), volgorde.end());
        volgorde.push_back(k);
    }
    int links(int k) const override { return at(k).links; }
    int boven(int k) const override { return at(k).boven; }
    void zetPlaats(int k, int l, int b) override {
        log_.push_back("plaats " + std::to_string(k) + " " + std::to_string(l) + "," + std::to_string(b));
        at(k).links = l;
        at(k).boven = b;
    }
    void laadBeeld(int k, const QImage& beeld) override {
        log_.push_back("beeld " + std::to_string(k) + " " + std::to_string(beeld.width()) + "x" +
                       std::to_string(beeld.height()));
        at(k).beeld = beeld;
    }
    void toon(int k, bool z) override {
        log_.push_back(std::string(z ? "toon " : "verberg ") + std::to_string(k));
        at(k).zichtbaar = z;
    }
    void zetWachttijd(int k, std::int32_t ms) override {
        log_.push_back("wacht " + std::to_string(k) + " " + std::to_string(ms));
        at(k).wacht = ms;
    }
    std::optional<std::int32_t> wachttijd(int k) const override { return at(k).wacht; }

    std::map<int, NepElement> el;
    std::vector<int> volgorde;  // back to front
    int faalBijMaak = -1;

private:
    NepElement& at(int k) {
        if (!el.count(k)) ADD_FAILURE() << "element " << k << " does not exist";
        return el[k];
    }
    const NepElement& at(int k) const {
        static const NepElement leeg;
        auto it = el.find(k);
        if (it == el.end()) {
            ADD_FAILURE() << "element " << k << " does not exist";
            return leeg;
        }
        return it->second;
    }
    Log& log_;
};

class NepTimer : public AnimTimer {
public:
    explicit NepTimer(Log& log) : log_(log) {}
    int interval() const { return interval_; }
    void zetInterval(int ms) override {
        log_.push_back("interval " + std::to_string(ms));
        interval_ = ms;
    }
    bool aan() const { return aan_; }
    void zetAan(bool a) override {
        log_.push_back(a ? "timer aan" : "timer uit");
        aan_ = a;
    }

    int interval_ = 0;
    bool aan_ = false;

private:
    Log& log_;
};

class NepOmgeving : public AnimOmgeving {
public:
    explicit NepOmgeving(Log& log) : log_(log) {}
    void toonFout(const std::string& tekst, const std::string& titel) override {
        log_.push_back("fout");
        fouten.emplace_back(tekst, titel);
        if (bijFout) bijFout();
    }
    void verwerkGebeurtenissen() override {
        log_.push_back("verwerk");
        ++verwerkt;
        if (bijVerwerken) bijVerwerken(verwerkt);
    }
    bool bestaat(const std::string& pad) override { return bestanden.count(pad) > 0; }
    std::optional<std::string> lees(const std::string& pad) override {
        if (onleesbaar.count(pad) || !bestanden.count(pad)) return std::nullopt;
        return bestanden.at(pad);
    }

    std::map<std::string, std::string> bestanden;
    std::set<std::string> onleesbaar;
    std::vector<std::pair<std::string, std::string>> fouten;
    int verwerkt = 0;
    std::function<void(int)> bijVerwerken;
    std::function<void()> bijFout;

private:
    Log& log_;
};

std::string maakGif(std::vector<gifbouw::Frame> frames) {
    gifbouw::Gif gif;
    gif.frames = std::move(frames);
    return gifbouw::maak(gif);
}

// Three frames on a 20x10 screen: red 4x3 (100 ms), green 3x2 at (10,4) (200 ms), blue 2x2 at (1,2) (50 ms).
const std::string kDrie = maakGif({{.breedte = 4, .hoogte = 3, .wacht = 10, .kleur = 1},
                                   {.links = 10, .boven = 4, .breedte = 3, .hoogte = 2, .wacht = 20, .kleur = 2},
                                   {.links = 1, .boven = 2, .wacht = 5, .kleur = 3}});
const std::string kTwee = maakGif({{.wacht = 30, .kleur = 2}, {.links = 5, .boven = 5, .wacht = 40, .kleur = 3}});

class AnimGifTest : public testing::Test {
protected:
    AnimGifTest() {
        omgeving.bestanden["drie.gif"] = kDrie;
        omgeving.bestanden["twee.gif"] = kTwee;
    }

    void laad(const std::string& pad) {
        log.clear();
        anim.LaadAnimGif(pad);
    }
    std::vector<bool> zichtbaar() const {
        std::vector<bool> z;
        for (const auto& [k, e] : elementen.el) z.push_back(e.zichtbaar);
        return z;
    }

    Log log;
    NepElementen elementen{log};
    NepTimer timer{log};
    NepOmgeving omgeving{log};
    AnimGif anim{elementen, timer, omgeving};
};

TEST_F(AnimGifTest, LoadsEachFrameIntoAnElementOfItsOwnAboveElement0) {
    laad("drie.gif");
    const Log verwacht = {"timer uit",    "wacht 0 100", "beeld 0 4x3",        "verwerk",
                          "maak 1",       "voor 1",      "plaats 1 1230,5940", "wacht 1 200",
                          "beeld 1 3x2",  "verwerk",
                          "verwerk",  // the search found no further marker
                          "maak 2",       "voor 2",      "plaats 2 1095,5910", "wacht 2 50",
                          "beeld 2 2x2",  // the last frame: no events after it
                          "interval 100", "timer aan"};
    EXPECT_EQ(log, verwacht);
    EXPECT_TRUE(omgeving.fouten.empty());
    ASSERT_EQ(elementen.aantal(), 3);
    EXPECT_EQ(elementen.el[0].links, 1080);
    EXPECT_EQ(elementen.el[0].boven, 5880);
    EXPECT_EQ(zichtbaar(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(elementen.volgorde, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(elementen.el[1].beeld.pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(anim.HuidigBeeld(), 0);
    EXPECT_EQ(anim.LaatsteBeeld(), 2);
    EXPECT_TRUE(timer.aan());
    EXPECT_FALSE(anim.laadtNu());
}

// The first frame's delay becomes the interval only as a signed 16-bit value; in every case the
// timer is enabled at the end of the load.
TEST_F(AnimGifTest, TheIntervalAfterTheLoadFollowsTheFirstDelay) {
    struct Geval {
        const char* naam;
        std::string bestand;
        int verwachtInterval;
        std::optional<std::int32_t> wachtElement0;
    };
    const std::vector<Geval> gevallen = {
        {"delay_0_stops_the_timer", maakGif({{.wacht = 0}}), 0, 0},
        {"32760_ms_fits", maakGif({{.wacht = 3276}}), 32760, 32760},
        {"32770_ms_does_not_fit", maakGif({{.wacht = 3277}}), 70, 32770},
        {"10_ms_becomes_100_ms_as_in_a_web_browser", maakGif({{.wacht = 1}}), 100, 10},
        {"20_ms_stays_20_ms", maakGif({{.wacht = 2}}), 20, 20},
        // Without any frame marker the delay comes from the signature: (0x39 + 256 * 0x61) * 10.
        {"file_without_a_marker",
         [] {
             gifbouw::Gif g;
             g.netscape = false;
             g.frames = {{.besturing = false}};
             return gifbouw::maak(g);
         }(),
         70, 248890},
        {"no_frame_and_never_a_delay", "GIF", 70, std::nullopt},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Log log2;
        NepElementen el(log2);
        NepTimer t(log2);
        NepOmgeving om(log2);
        om.bestanden["a.gif"] = g.bestand;
        t.interval_ = 70;
        AnimGif a(el, t, om);
        a.LaadAnimGif("a.gif");
        EXPECT_TRUE(om.fouten.empty());
        EXPECT_EQ(t.interval(), g.verwachtInterval);
        EXPECT_TRUE(t.aan());
        EXPECT_EQ(el.wachttijd(0), g.wachtElement0);
    }
}

// The cycle: each tick reveals the next frame and takes its delay; after the last one all frames
// but the first are hidden again. A delay of 0 stops the ticking; a delay beyond what the timer
// takes becomes the longest interval; the frame step does not apply the 16-bit rule of the load.
TEST_F(AnimGifTest, TheTimerShowsTheFramesOneByOneAndStartsOver) {
    struct Tik {
        int huidig;
        std::vector<bool> zichtbaar;
        int interval;
    };
    struct Geval {
        const char* naam;
        std::vector<gifbouw::Frame> frames;
        int intervalNaLaden;
        std::vector<Tik> tikken;
    };
    const std::vector<Geval> gevallen = {
        {"three_frames",
         {{.wacht = 10}, {.wacht = 20}, {.wacht = 5}},
         100,
         {{1, {true, true, false}, 200},
          {2, {true, true, true}, 50},
          {0, {true, false, false}, 100},
          {1, {true, true, false}, 200}}},
        {"one_frame", {{.wacht = 10}}, 100, {{0, {true}, 100}, {0, {true}, 100}}},
        {"delay_0", {{.wacht = 10}, {.wacht = 0}}, 100, {{1, {true, true}, 0}}},
        {"long_delays", {{.wacht = 4000}, {.wacht = 7000}}, 0, {{1, {true, true}, 65535}, {0, {true, false}, 40000}}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Log log2;
        NepElementen el(log2);
        NepTimer t(log2);
        NepOmgeving om(log2);
        om.bestanden["a.gif"] = maakGif(g.frames);
        AnimGif a(el, t, om);
        a.LaadAnimGif("a.gif");
        ASSERT_EQ(el.aantal(), static_cast<int>(g.frames.size()));
        EXPECT_EQ(t.interval(), g.intervalNaLaden);
        for (std::size_t i = 0; i < g.tikken.size(); ++i) {
            SCOPED_TRACE("tick " + std::to_string(i + 1));
            a.stap();
            EXPECT_EQ(a.HuidigBeeld(), g.tikken[i].huidig);
            std::vector<bool> z;
            for (const auto& [k, e] : el.el) z.push_back(e.zichtbaar);
            EXPECT_EQ(z, g.tikken[i].zichtbaar);
            EXPECT_EQ(t.interval(), g.tikken[i].interval);
        }
    }
}

TEST_F(AnimGifTest, ReloadingLeavesNoElementsOfThePreviousLoadBehind) {
    laad("drie.gif");
    const std::map<int, NepElement> eersteKeer = elementen.el;
    anim.stap();
    anim.stap();
    ASSERT_EQ(anim.HuidigBeeld(), 2);

    laad("twee.gif");
    EXPECT_EQ(elementen.aantal(), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "weg 1"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "weg 2"), 1);
    EXPECT_EQ(anim.HuidigBeeld(), 0);
    EXPECT_EQ(anim.LaatsteBeeld(), 1);
    EXPECT_EQ(zichtbaar(), (std::vector<bool>{true, false}));
    EXPECT_EQ(timer.interval(), 300);

    // The same file again gives the same elements, and the cycle starts at frame 1.
    laad("drie.gif");
    ASSERT_EQ(elementen.aantal(), 3);
    for (const auto& [k, e] : eersteKeer) {
        SCOPED_TRACE("element " + std::to_string(k));
        EXPECT_EQ(elementen.el[k].links, e.links);
        EXPECT_EQ(elementen.el[k].boven, e.boven);
        EXPECT_EQ(elementen.el[k].zichtbaar, e.zichtbaar);
        EXPECT_EQ(elementen.el[k].wacht, e.wacht);
        EXPECT_EQ(elementen.el[k].beeld, e.beeld);
    }
    EXPECT_EQ(anim.HuidigBeeld(), 0);
}

// A missing file (or no path) shows the message and changes nothing: the earlier animation runs on.
TEST_F(AnimGifTest, AMissingFileLeavesTheRunningAnimationAlone) {
    for (const std::string pad : {"Beeld/weg.gif", ""}) {
        SCOPED_TRACE("path '" + pad + "'");
        laad("drie.gif");
        anim.stap();
        omgeving.fouten.clear();
        laad(pad);
        EXPECT_EQ(log, Log{"fout"});
        ASSERT_EQ(omgeving.fouten.size(), 1u);
        EXPECT_EQ(omgeving.fouten[0].first, "Bestand niet gevonden.");
        EXPECT_EQ(omgeving.fouten[0].second, "OEPS ! EEN FOUT !");
        EXPECT_TRUE(timer.aan());
        EXPECT_EQ(timer.interval(), 200);
        EXPECT_EQ(elementen.aantal(), 3);
        EXPECT_EQ(anim.HuidigBeeld(), 1);
        anim.stap();
        EXPECT_EQ(anim.HuidigBeeld(), 2);
    }
}

// A failure part way ends the load at once: the message, the timer off, the elements made so far
// stay, and the frame counters keep their old values.
TEST_F(AnimGifTest, AFailurePartWayKeepsTheElementsMadeAndTheTimerOff) {
    struct Geval {
        const char* naam;
        std::string bestand;
        int faalBijMaak;
        bool onleesbaar;
        int aantalNa;
        QSize beeld0;  // the picture element 0 shows afterwards
    };
    const std::string tweeZonderSlot = [] {
        gifbouw::Gif g;
        g.frames = {{.breedte = 5, .hoogte = 5}, {.links = 1}};
        g.trailer = false;
        return gifbouw::maak(g);
    }();
    // Limits of one load: a huge screen makes every frame expensive to decode however small its
    // image, and a file can hold very many small frames.
    const std::string grootScherm = [] {
        gifbouw::Gif g;
        g.breedte = 1024;
        g.hoogte = 1024;
        g.frames.assign(20, gifbouw::Frame{.breedte = 1, .hoogte = 1});
        return gifbouw::maak(g);
    }();
    // Frames that each hold a whole megapixel: nine of them take more memory than a corner needs.
    const std::string groteBeelden = [] {
        gifbouw::Gif g;
        g.breedte = 1024;
        g.hoogte = 1024;
        g.frames.assign(9, gifbouw::Frame{.breedte = 1024, .hoogte = 1024});
        return gifbouw::maak(g);
    }();
    const std::string teVeelBeelden = maakGif(std::vector<gifbouw::Frame>(kMaxGifBeelden + 1, gifbouw::Frame{}));
    const std::vector<Geval> gevallen = {
        {"file_not_readable", kTwee, -1, true, 1, QSize(4, 3)},
        {"too_many_pixels_together", grootScherm, -1, false, 17, QSize(1, 1)},
        {"too_much_memory", groteBeelden, -1, false, 9, QSize(1024, 1024)},
        {"too_many_frames", teVeelBeelden, -1, false, kMaxGifBeelden, QSize(2, 2)},
        {"first_frame_does_not_decode", maakGif({{.breedte = 5, .hoogte = 5, .lzwGrootte = 13}, {}}), -1, false, 1,
         QSize(4, 3)},
        {"second_frame_does_not_decode", maakGif({{.breedte = 5, .hoogte = 5}, {.lzwGrootte = 13}, {}}), -1, false, 2,
         QSize(5, 5)},
        {"element_2_cannot_be_made", maakGif({{.breedte = 5, .hoogte = 5}, {}, {}}), 2, false, 2, QSize(5, 5)},
        // A marker with only two bytes after it: the third frame's segment is too short.
        {"third_segment_too_short", tweeZonderSlot + gifbouw::bytes({0x21, 0xF9, 0x01, 0x02}), -1, false, 2,
         QSize(5, 5)},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Log log2;
        NepElementen el(log2);
        NepTimer t(log2);
        NepOmgeving om(log2);
        om.bestanden["goed.gif"] = kDrie;
        om.bestanden["slecht.gif"] = g.bestand;
        if (g.onleesbaar) om.onleesbaar.insert("slecht.gif");
        AnimGif a(el, t, om);
        a.LaadAnimGif("goed.gif");
        a.stap();
        el.faalBijMaak = g.faalBijMaak;

        a.LaadAnimGif("slecht.gif");
        EXPECT_EQ(om.fouten.size(), 1u);
        EXPECT_FALSE(t.aan());
        EXPECT_EQ(el.aantal(), g.aantalNa);
        EXPECT_EQ(el.el[0].beeld.size(), g.beeld0);
        EXPECT_EQ(a.HuidigBeeld(), 1);
        EXPECT_EQ(a.LaatsteBeeld(), 2);
        EXPECT_FALSE(a.laadtNu());
    }
}

// A file that yields no frame is no failure: element 0 keeps its picture and its delay, the other
// elements are gone, and the timer runs again at element 0's delay.
TEST_F(AnimGifTest, AFileWithoutFramesKeepsElement0AndStartsTheTimer) {
    const std::vector<std::pair<const char*, std::string>> gevallen = {
        {"three_bytes", "GIF"},
        {"one_byte_after_the_only_marker", gifbouw::kop(20, 10, true) + gifbouw::kMarker + "x"},
    };
    for (const auto& [naam, bestand] : gevallen) {
        SCOPED_TRACE(naam);
        omgeving.bestanden["leeg.gif"] = bestand;
        laad("drie.gif");
        anim.stap();
        laad("leeg.gif");
        EXPECT_TRUE(omgeving.fouten.empty());
        EXPECT_EQ(elementen.aantal(), 1);
        EXPECT_EQ(elementen.el[0].beeld.size(), QSize(4, 3));
        EXPECT_EQ(timer.interval(), 100);
        EXPECT_TRUE(timer.aan());
        EXPECT_EQ(anim.HuidigBeeld(), 0);
        EXPECT_EQ(anim.LaatsteBeeld(), 0);
    }
}

// A reset that arrives through the events processed between frames (or while the message box is
// open) waits until the running load has ended; then the latest requested file is loaded once.
TEST_F(AnimGifTest, AResetDuringALoadWaitsUntilTheLoadHasEnded) {
    struct Geval {
        const char* naam;
        std::string eerste;
        std::vector<std::string> verzoeken;  // one reset per event processing, from the first on
        bool bijFout;
        int aantalNa;
    };
    const std::vector<Geval> gevallen = {
        {"one_reset", "drie.gif", {"twee.gif"}, false, 2},
        {"two_resets_the_last_counts", "drie.gif", {"een.gif", "twee.gif"}, false, 2},
        {"reset_during_the_error_message", "weg.gif", {"drie.gif"}, true, 3},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Log log2;
        NepElementen el(log2);
        NepTimer t(log2);
        NepOmgeving om(log2);
        om.bestanden = {{"drie.gif", kDrie}, {"twee.gif", kTwee}, {"een.gif", maakGif({{}})}};
        AnimGif a(el, t, om);
        std::size_t volgende = 0;
        auto verzoek = [&] {
            if (volgende < g.verzoeken.size()) {
                a.LaadAnimGif(g.verzoeken[volgende++]);
                a.stap();  // a tick in the same events: ignored while loading
            }
        };
        if (g.bijFout)
            om.bijFout = verzoek;
        else
            om.bijVerwerken = [&](int) { verzoek(); };

        a.LaadAnimGif(g.eerste);
        EXPECT_EQ(volgende, g.verzoeken.size());
        // Loads never interleave: each one that gets going switches the timer off and, at its end,
        // on again, strictly in turn; and no frame step ran meanwhile.
        Log timerLog;
        for (const std::string& r : log2)
            if (r == "timer uit" || r == "timer aan") timerLog.push_back(r);
        const Log tweeKeer =
            g.bijFout ? Log{"timer uit", "timer aan"} : Log{"timer uit", "timer aan", "timer uit", "timer aan"};
        EXPECT_EQ(timerLog, tweeKeer);
        EXPECT_EQ(std::count_if(log2.begin(), log2.end(), [](const std::string& r) { return r.rfind("toon", 0) == 0; }),
                  0);
        EXPECT_EQ(el.aantal(), g.aantalNa);
        EXPECT_TRUE(t.aan());
        EXPECT_FALSE(a.laadtNu());
        EXPECT_EQ(a.LaatsteBeeld(), g.aantalNa - 1);
    }
}

// The file access that the window gets for free: relative paths against the working folder, UTF-8
// names, folders are no files. A load through it writes nothing: a child's own "tmp.gif" in the
// working folder stays as it was, and no other file appears.
class EchteBestanden : public AnimOmgeving {
public:
    void toonFout(const std::string& tekst, const std::string&) override { fouten.push_back(tekst); }
    void verwerkGebeurtenissen() override {}
    std::vector<std::string> fouten;
};

// A scratch folder that is the working folder while the object lives.
class WerkMap {
public:
    WerkMap() : vorige_(std::filesystem::current_path()) { std::filesystem::current_path(map_.pad()); }
    ~WerkMap() {
        std::error_code fout;
        std::filesystem::current_path(vorige_, fout);
    }
    const test::TijdelijkeMap& map() const { return map_; }

private:
    test::TijdelijkeMap map_;
    std::filesystem::path vorige_;
};

std::vector<std::string> inhoudVan(const std::filesystem::path& map) {
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::recursive_directory_iterator(map))
        namen.push_back(e.path().lexically_relative(map).generic_string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

TEST(AnimGifBestanden, ReadsRelativeToTheWorkingFolderAndWritesNothing) {
    WerkMap werkmap;
    const test::TijdelijkeMap& map = werkmap.map();
    map.schrijf("Beeld/bloemen.gif", kDrie);
    map.schrijf("Beeld/r\xC3\xB6os.gif", kTwee);
    map.schrijf("tmp.gif", "van het kind");
    const std::vector<std::string> voor = inhoudVan(map.pad());

    EchteBestanden bestanden;
    EXPECT_TRUE(bestanden.bestaat("Beeld/bloemen.gif"));
    EXPECT_TRUE(bestanden.bestaat("Beeld/r\xC3\xB6os.gif"));
    EXPECT_FALSE(bestanden.bestaat("Beeld"));
    EXPECT_FALSE(bestanden.bestaat("Beeld/weg.gif"));
    EXPECT_EQ(bestanden.lees("Beeld/r\xC3\xB6os.gif"), kTwee);
    EXPECT_EQ(bestanden.lees("Beeld/weg.gif"), std::nullopt);

    Log log;
    NepElementen elementen(log);
    NepTimer timer(log);
    AnimGif anim(elementen, timer, bestanden);
    anim.LaadAnimGif("Beeld/bloemen.gif");
    EXPECT_TRUE(bestanden.fouten.empty());
    EXPECT_EQ(elementen.aantal(), 3);
    EXPECT_EQ(inhoudVan(map.pad()), voor);
    EXPECT_EQ(map.lees("tmp.gif"), "van het kind");
}

}  // namespace
}  // namespace tuinzin
