#include "media/SdlMuziek.h"

#include "media/AudioPlatform.h"
#include "media/MidiBestand.h"
#include "media/SdlAudio.h"
#include "media/Synthese.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace tuinzin {

using namespace std::chrono_literals;

namespace {

constexpr std::size_t kKanalen = 2;  // the device runs in 16-bit stereo (SdlAudio.h)
constexpr std::size_t kBlokFrames = 1024;
// The frames waiting between the feeding thread and the device: the device goes on this long
// when the feeding thread is held up.
constexpr std::size_t kBufferFrames = kAudioFrequentie;
// A tune starts sounding once this much of it is ready (or all of it).
constexpr std::size_t kVoorsprongFrames = kAudioFrequentie / 5;
// The render runs at the program's own priority until it is this far ahead, so that a tune starts
// promptly also on a busy computer; the rest waits for spare time.
constexpr std::uint64_t kSnelleStartFrames = 5 * kAudioFrequentie;
// A render in progress is abandoned rather than waited for longer than this when the player goes.
constexpr auto kAfscheid = 250ms;

// The frames of one rendered tune, in a temporary file that the system removes when it is closed
// or the process ends; in memory only when no such file can be made. Written by one thread, read
// by another: every access takes the lock.
class Opslag {
public:
    Opslag() : bestand_(std::tmpfile()) {}
    ~Opslag() {
        if (bestand_ != nullptr) std::fclose(bestand_);
    }
    Opslag(const Opslag&) = delete;
    Opslag& operator=(const Opslag&) = delete;

    bool voegToe(const std::int16_t* frames, std::size_t n) {
        std::lock_guard slot(m_);
        const std::size_t samples = n * kKanalen;
        if (bestand_ == nullptr) {
            geheugen_.insert(geheugen_.end(), frames, frames + samples);
            return true;
        }
        return std::fseek(bestand_, 0, SEEK_END) == 0 &&
               std::fwrite(frames, sizeof(std::int16_t), samples, bestand_) == samples;
    }

    bool lees(std::uint64_t vanaf, std::int16_t* uit, std::size_t n) {
        std::lock_guard slot(m_);
        const std::size_t samples = n * kKanalen;
        if (bestand_ == nullptr) {
            if ((vanaf + n) * kKanalen > geheugen_.size()) return false;
            std::memcpy(uit, geheugen_.data() + vanaf * kKanalen, samples * sizeof(std::int16_t));
            return true;
        }
        const auto plek = static_cast<long>(vanaf * kKanalen * sizeof(std::int16_t));
        return std::fseek(bestand_, plek, SEEK_SET) == 0 &&
               std::fread(uit, sizeof(std::int16_t), samples, bestand_) == samples;
    }

private:
    std::mutex m_;
    std::FILE* bestand_;
    std::vector<std::int16_t> geheugen_;
};

// Frames from one producing thread to the device's thread, without a lock.
class Ring {
public:
    Ring() : samples_(kBufferFrames * kKanalen) {}

    std::size_t gevuld() const {
        return schrijf_.load(std::memory_order_acquire) - lees_.load(std::memory_order_acquire);
    }
    std::size_t vrij() const { return kBufferFrames - gevuld(); }

    // Producer side; n <= vrij().
    void zet(const std::int16_t* frames, std::size_t n) {
        const std::size_t w = schrijf_.load(std::memory_order_relaxed);
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t plek = (w + i) % kBufferFrames * kKanalen;
            samples_[plek] = frames[i * kKanalen];
            samples_[plek + 1] = frames[i * kKanalen + 1];
        }
        schrijf_.store(w + n, std::memory_order_release);
    }

    // Consumer side: up to n frames; returns how many.
    std::size_t haal(std::int16_t* uit, std::size_t n) {
        const std::size_t r = lees_.load(std::memory_order_relaxed);
        n = std::min(n, schrijf_.load(std::memory_order_acquire) - r);
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t plek = (r + i) % kBufferFrames * kKanalen;
            uit[i * kKanalen] = samples_[plek];
            uit[i * kKanalen + 1] = samples_[plek + 1];
        }
        lees_.store(r + n, std::memory_order_release);
        return n;
    }

private:
    std::vector<std::int16_t> samples_;
    std::atomic<std::size_t> schrijf_{0};  // frames ever written
    std::atomic<std::size_t> lees_{0};     // frames ever read
};

std::int16_t somBegrensd(std::int16_t a, std::int16_t b) {
    return static_cast<std::int16_t>(std::clamp(a + b, -32768, 32767));
}

}  // namespace

// The threads of one player, counted so that the player can give them a moment at its end, and
// the render work they did, for tests and measurements.
struct SdlMuziekSpeler::Werkers {
    std::mutex m;
    std::condition_variable cv;
    int actief = 0;
    std::atomic<std::uint64_t> stappen{0};

    // Runs `werk` in a thread of its own that holds the counters as long as it runs. False when no
    // thread could be made.
    template <typename F>
    static bool start(const std::shared_ptr<Werkers>& werkers, F&& werk) {
        {
            std::lock_guard slot(werkers->m);
            ++werkers->actief;
        }
        try {
            std::thread([werkers, werk = std::forward<F>(werk)]() mutable {
                werk();
                std::lock_guard slot(werkers->m);
                --werkers->actief;
                werkers->cv.notify_all();
            }).detach();
            return true;
        } catch (...) {
            std::lock_guard slot(werkers->m);
            --werkers->actief;
            return false;
        }
    }

    bool wacht(std::chrono::milliseconds hoogstens) {
        std::unique_lock slot(m);
        return cv.wait_for(slot, hoogstens, [this] { return actief == 0; });
    }
};

// One tune, rendered once by its own thread and then played as often as asked.
struct SdlMuziekSpeler::Opname {
    explicit Opname(std::string p) : pad(std::move(p)) {}

    const std::string pad;
    Opslag opslag;
    std::uint64_t lichaam = 0;                 // frames up to the tune's end; its tail follows
    std::atomic<std::uint64_t> geschreven{0};  // frames rendered and stored so far
    std::atomic<bool> af{false};               // the tail too: geschreven is the whole length
    std::atomic<bool> mislukt{false};          // no font would load, or storing failed
    std::atomic<bool> afbreken{false};         // nobody wants it any more
};

// One play of an Opname: a thread reads its frames, round after round, into the ring from which
// the device takes them.
struct SdlMuziekSpeler::Uitvoering {
    Uitvoering(std::shared_ptr<Opname> o, int n) : opname(std::move(o)), herhalingen(n) {}

    void breekAf() {
        std::lock_guard slot(m);
        afbreken = true;
        cv.notify_all();
    }

    // Waits until `hoogstens` has passed or the play was stopped.
    void rust(std::chrono::milliseconds hoogstens) {
        std::unique_lock slot(m);
        cv.wait_for(slot, hoogstens, [this] { return afbreken.load(); });
    }

    const std::shared_ptr<Opname> opname;
    const int herhalingen;
    Ring ring;
    std::atomic<bool> afbreken{false};
    std::atomic<bool> bronOp{false};  // every frame is in the ring
    std::atomic<bool> klinkt{false};  // the device has begun taking frames
    std::atomic<bool> klaar{false};   // all played, or given up
    std::mutex m;
    std::condition_variable cv;
};

namespace {

using Opname = SdlMuziekSpeler::Opname;
using Uitvoering = SdlMuziekSpeler::Uitvoering;

void rendeer(Opname& o, const Deuntje& deuntje, const std::vector<std::filesystem::path>& fonts,
             std::atomic<std::uint64_t>& stappen) {
    Synthese synthese(fonts, kAudioFrequentie);  // leaves with its instruments when the render ends
    if (!synthese.klaar()) {
        o.mislukt = true;
        return;
    }
    synthese.begin(deuntje);
    std::vector<std::int16_t> blok(kBlokFrames * kKanalen);
    std::uint64_t gemeld = 0;
    while (!o.afbreken.load()) {
        const std::size_t n = synthese.schrijf(blok, o.afbreken);
        stappen += synthese.stappen() - gemeld;
        gemeld = synthese.stappen();
        if (n == 0) {
            if (!o.afbreken.load()) o.af = true;
            return;
        }
        if (!o.opslag.voegToe(blok.data(), n)) {
            o.mislukt = true;
            return;
        }
        if (o.geschreven.fetch_add(n, std::memory_order_release) < kSnelleStartFrames &&
            o.geschreven.load() >= kSnelleStartFrames) {
            verlaagThreadPrioriteit();
        }
    }
}

// Feeds the ring: every round the tune's frames up to its end, with the tail of the round before
// sounding under the beginning of the next; the last round ends with the tail.
void voed(Uitvoering& u) {
    Opname& o = *u.opname;
    std::vector<std::int16_t> blok(kBlokFrames * kKanalen);
    std::vector<std::int16_t> staart(kBlokFrames * kKanalen);
    int ronde = 0;
    std::uint64_t plek = 0;
    while (!u.afbreken.load()) {
        if (o.mislukt.load()) {
            u.klaar = true;
            return;
        }
        const bool af = o.af.load(std::memory_order_acquire);
        const std::uint64_t geschreven = o.geschreven.load(std::memory_order_acquire);
        const bool laatste = ronde + 1 >= u.herhalingen;
        const std::uint64_t lengte =
            laatste ? (af ? geschreven : std::numeric_limits<std::uint64_t>::max()) : o.lichaam;
        if (plek >= lengte) {
            if (laatste) {
                u.bronOp = true;
                return;
            }
            ++ronde;
            plek = 0;
            continue;
        }
        std::size_t n = 0;
        if (ronde == 0 || af) {  // a later round mixes in the tail, which is there when the render is done
            const std::uint64_t klaarstaand = geschreven > plek ? geschreven - plek : 0;
            n = static_cast<std::size_t>(
                std::min<std::uint64_t>({kBlokFrames, u.ring.vrij(), lengte - plek, klaarstaand}));
        }
        if (n == 0) {
            // While the render runs, look again soon; after it, when the ring is half empty.
            const auto halfVol = std::chrono::milliseconds(
                (u.ring.gevuld() - std::min(u.ring.gevuld(), kBufferFrames / 2)) * 1000 / kAudioFrequentie);
            u.rust(af ? std::max(halfVol, 10ms) : 10ms);
            continue;
        }
        if (!o.opslag.lees(plek, blok.data(), n)) {
            u.klaar = true;
            return;
        }
        const std::uint64_t staartLengte = af ? geschreven - o.lichaam : 0;
        if (ronde > 0 && plek < staartLengte) {
            const auto m = static_cast<std::size_t>(std::min<std::uint64_t>(n, staartLengte - plek));
            if (!o.opslag.lees(o.lichaam + plek, staart.data(), m)) {
                u.klaar = true;
                return;
            }
            for (std::size_t i = 0; i < m * kKanalen; ++i) blok[i] = somBegrensd(blok[i], staart[i]);
        }
        u.ring.zet(blok.data(), n);
        plek += n;
    }
}

// The mixer's music hook, on the device's thread: the stream holds silence, the music is copied in.
void SDLCALL vulMuziek(void* gegevens, Uint8* stroom, int lengte) {
    auto& u = *static_cast<Uitvoering*>(gegevens);
    if (!u.klinkt.load()) {
        if (u.ring.gevuld() < kVoorsprongFrames && !u.bronOp.load()) return;
        u.klinkt = true;
    }
    const std::size_t gevraagd = static_cast<std::size_t>(lengte) / (kKanalen * sizeof(std::int16_t));
    const bool bronOp = u.bronOp.load();  // read before the ring: nothing can follow once it is set
    const std::size_t n = u.ring.haal(reinterpret_cast<std::int16_t*>(stroom), gevraagd);
    if (n < gevraagd && bronOp) u.klaar = true;
}

}  // namespace

SdlMuziekSpeler::SdlMuziekSpeler() : werkers_(std::make_shared<Werkers>()) {}

SdlMuziekSpeler::~SdlMuziekSpeler() {
    stopUitvoering();
    if (opname_) opname_->afbreken = true;
    opname_.reset();
    werkers_->wacht(kAfscheid);  // what still runs then ends by itself, holding what it uses
}

void SdlMuziekSpeler::zetBestand(const std::string& pad) { pad_ = pad; }

int SdlMuziekSpeler::speelStatus() const {
    return uitvoering_ && audioIsOpen() && !uitvoering_->klaar.load() ? kSpeelt : kGestopt;
}

void SdlMuziekSpeler::stopUitvoering() {
    if (!uitvoering_) return;
    if (audioIsOpen()) Mix_HookMusic(nullptr, nullptr);  // takes the device's lock: no copy is running after it
    uitvoering_->breekAf();
    uitvoering_.reset();
}

void SdlMuziekSpeler::speel() {
    stopUitvoering();
    if (!audioKlaar() || pad_.empty()) return;

    const bool bruikbaar = opname_ && opname_->pad == pad_ && !opname_->mislukt.load();
    if (!bruikbaar) {
        if (opname_) opname_->afbreken = true;  // another tune: its render is no longer wanted
        opname_.reset();
        auto gelezen = leesMidiBestand(pad_);
        if (gelezen.fout != MidiFout::Geen) return;
        auto fonts = soundFonts();
        if (fonts.empty()) return;
        auto opname = std::make_shared<Opname>(pad_);
        auto deuntje = std::make_shared<const Deuntje>(std::move(gelezen.deuntje));
        opname->lichaam = frameVan(deuntje->einde, kAudioFrequentie);
        const bool gestart = Werkers::start(werkers_, [opname, deuntje, fonts = std::move(fonts), werkers = werkers_] {
            noemThread("tz-render");
            try {
                rendeer(*opname, *deuntje, fonts, werkers->stappen);
            } catch (...) {  // out of memory, at worst: the tune stays silent
                opname->mislukt = true;
            }
            geefGeheugenTerug();  // the synthesiser and its instruments are gone
        });
        if (!gestart) return;
        opname_ = std::move(opname);
    }

    auto uitvoering = std::make_shared<Uitvoering>(opname_, herhalingen_);
    const bool gestart = Werkers::start(werkers_, [uitvoering] {
        noemThread("tz-muziek");
        try {
            voed(*uitvoering);
        } catch (...) {
            uitvoering->klaar = true;
        }
    });
    if (!gestart) return;
    Mix_HookMusic(vulMuziek, uitvoering.get());
    uitvoering_ = std::move(uitvoering);
}

void SdlMuziekSpeler::stop() { stopUitvoering(); }

void SdlMuziekSpeler::zetHerhalingen(int n) { herhalingen_ = n < 1 ? 1 : n; }

std::uint64_t SdlMuziekSpeler::renderStappen() const { return werkers_->stappen.load(); }

bool SdlMuziekSpeler::bezig() const {
    std::lock_guard slot(werkers_->m);
    return werkers_->actief > 0;
}

}  // namespace tuinzin
