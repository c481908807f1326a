// Writes the two short sound effects: goed.wav (a bright rising chime after a right answer) and
// fout.wav (a soft, friendly "uh-oh" after a wrong one). Pure additive synthesis, no randomness,
// so every run gives the same bytes.
//
//   geluid <output folder>
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace geluid {
namespace {

constexpr std::uint32_t kRate = 44100;
constexpr double kPeak = 0.70794578;  // -3 dBFS

struct Partial {
    double ratio;  // multiple of the fundamental
    double amp;
    double decay;  // seconds for the partial to fall to 1/e; 0 = sustained
};

struct Tone {
    double start;     // seconds
    double length;    // seconds until the release has ended
    double freq;      // Hz at the start
    double glide;     // relative pitch change over the tone (-0.03 = 3% down)
    double attack;    // seconds
    double release;   // seconds, at the end of `length`
    double vibrato;   // relative depth of a 5.5 Hz vibrato
    double gain;
    std::vector<Partial> partials;
};

// Raised-cosine ramp from 0 to 1 over [0, len].
double ramp(double t, double len) {
    if (t <= 0) return 0;
    if (t >= len) return 1;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / len);
}

void render(std::vector<double>& out, const Tone& tone) {
    const auto first = static_cast<std::size_t>(tone.start * kRate);
    const auto count = static_cast<std::size_t>(tone.length * kRate);
    if (out.size() < first + count) out.resize(first + count, 0.0);
    std::vector<double> phase(tone.partials.size(), 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double progress = t / tone.length;
        double f = tone.freq * (1.0 + tone.glide * progress * progress);
        f *= 1.0 + tone.vibrato * std::sin(2 * std::numbers::pi * 5.5 * t) * ramp(t, 0.15);
        const double env = ramp(t, tone.attack) * ramp(tone.length - t, tone.release);
        double v = 0;
        for (std::size_t p = 0; p < tone.partials.size(); ++p) {
            const Partial& part = tone.partials[p];
            phase[p] += 2 * std::numbers::pi * f * part.ratio / kRate;
            const double fall = part.decay > 0 ? std::exp(-t / part.decay) : 1.0;
            v += part.amp * fall * std::sin(phase[p]);
        }
        out[first + i] += tone.gain * env * v;
    }
}

// Scales to the target peak and fades both ends so the sound starts and stops without a click.
Pcm finish(std::vector<double> s, double fadeIn, double fadeOut) {
    const double n = static_cast<double>(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double left = (n - 1 - static_cast<double>(i)) / kRate;
        s[i] *= ramp(t, fadeIn) * ramp(left, fadeOut);
    }
    double peak = 0;
    for (double v : s) peak = std::max(peak, std::abs(v));
    Pcm pcm;
    pcm.sampleRate = kRate;
    pcm.channels = 1;
    pcm.samples.reserve(s.size());
    for (double v : s)
        pcm.samples.push_back(static_cast<std::int16_t>(std::lround(v / peak * kPeak * 32767.0)));
    return pcm;
}

double midiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A quick rising G major arpeggio (G5 C6 E6 G6 - a C major chord over its fifth) on a small
// glass bell: a strong fundamental, a softer octave, a touch of slightly stretched upper partials
// that die away fast, so it sounds bright but never sharp.
Pcm goed() {
    const std::vector<Partial> bell = {
        {1.0, 1.0, 0.42}, {2.0, 0.32, 0.22}, {3.01, 0.10, 0.12}, {4.18, 0.05, 0.06}};
    const int notes[] = {79, 84, 88, 91};  // G5 C6 E6 G6
    std::vector<double> s(static_cast<std::size_t>(1.15 * kRate), 0.0);
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        Tone t;
        t.start = 0.075 * i;
        t.length = last ? 0.86 : 0.62;
        t.freq = midiHz(notes[i]);
        t.glide = 0;
        t.attack = 0.004;
        t.release = 0.25;
        t.vibrato = 0;
        t.gain = last ? 1.0 : 0.8;
        t.partials = bell;
        if (last) t.partials[0].decay = 0.55;
        render(s, t);
    }
    return finish(std::move(s), 0.002, 0.08);
}

// Two soft, round notes falling a minor third (G4 then E4), like a cartoon "uh-oh": mostly the
// fundamental with a little second and third harmonic (an ocarina-like timbre), slow attacks,
// the second note sagging a little in pitch with a gentle vibrato.
Pcm fout() {
    const std::vector<Partial> soft = {{1.0, 1.0, 0.3}, {2.0, 0.22, 0.2}, {3.0, 0.06, 0.12}};
    std::vector<double> s(static_cast<std::size_t>(0.9 * kRate), 0.0);
    Tone uh;
    uh.start = 0.0;
    uh.length = 0.24;
    uh.freq = midiHz(67);
    uh.glide = 0;
    uh.attack = 0.025;
    uh.release = 0.07;
    uh.vibrato = 0;
    uh.gain = 0.8;
    uh.partials = soft;
    render(s, uh);
    Tone oh = uh;
    oh.start = 0.28;
    oh.length = 0.58;
    oh.freq = midiHz(64);
    oh.glide = -0.035;
    oh.attack = 0.03;
    oh.release = 0.3;
    oh.vibrato = 0.006;
    oh.gain = 1.0;
    for (Partial& p : oh.partials) p.decay *= 1.4;
    render(s, oh);
    return finish(std::move(s), 0.003, 0.05);
}

// Reads the file back and checks what the player relies on.
bool check(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    Pcm pcm;
    std::string error;
    if (!decodeWav(bytes, pcm, error)) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    int peak = 0;
    double sum = 0;
    for (std::int16_t v : pcm.samples) {
        peak = std::max(peak, std::abs(static_cast<int>(v)));
        sum += static_cast<double>(v) * v;
    }
    const double peakDb = 20 * std::log10(peak / 32768.0);
    const double rmsDb = 20 * std::log10(std::sqrt(sum / static_cast<double>(pcm.samples.size())) / 32768.0);
    const int edge = std::max(std::abs(static_cast<int>(pcm.samples.front())),
                              std::abs(static_cast<int>(pcm.samples.back())));
    std::printf("%s: %.3f s, %u Hz, %u channel(s), peak %.2f dBFS, rms %.1f dBFS\n", path.c_str(),
                pcm.seconds(), pcm.sampleRate, pcm.channels, peakDb, rmsDb);
    bool ok = true;
    if (pcm.seconds() >= 1.5) ok = false, std::fprintf(stderr, "%s: too long\n", path.c_str());
    if (peakDb < -3.5 || peakDb > -2.5) ok = false, std::fprintf(stderr, "%s: peak off\n", path.c_str());
    if (edge > 16) ok = false, std::fprintf(stderr, "%s: does not start/end at silence\n", path.c_str());
    return ok;
}

}  // namespace
}  // namespace geluid

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: geluid <output folder>\n");
        return 2;
    }
    const std::string dir = argv[1];
    bool ok = true;
    const std::pair<const char*, geluid::Pcm> sounds[] = {{"goed.wav", geluid::goed()},
                                                          {"fout.wav", geluid::fout()}};
    for (const auto& [name, pcm] : sounds) {
        const std::string path = dir + "/" + name;
        const auto bytes = geluid::encodeWav(pcm);
        if (!geluid::check(path, bytes)) {
            ok = false;
            continue;
        }
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!f) {
            std::fprintf(stderr, "%s: cannot write\n", path.c_str());
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
