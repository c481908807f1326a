#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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
    double start;    // seconds
    double length;   // seconds until the release has ended
    double freq;     // Hz at the start
    double glide;    // relative pitch change over the tone (-0.03 = 3% down)
    double attack;   // seconds
    double release;  // seconds, at the end of `length`
    double vibrato;  // relative depth of a 5.5 Hz vibrato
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

// Fades both ends so the sound starts and stops without a click, then scales it by `gain`
// (1: the loudest sample at -3 dBFS).
Pcm finish(std::vector<double> s, double fadeIn, double fadeOut, double gain = 1.0) {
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
    for (double v : s) pcm.samples.push_back(static_cast<std::int16_t>(std::lround(v / peak * kPeak * gain * 32767.0)));
    return pcm;
}

double midiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

}  // namespace

// A quick rising C major arpeggio from the fifth below (G5 C6 E6 G6) on a small glass bell: a
// strong fundamental, a softer octave, a touch of slightly stretched upper partials that die
// away fast, so it sounds bright but never sharp.
Pcm goed() {
    const std::vector<Partial> bell = {{1.0, 1.0, 0.42}, {2.0, 0.32, 0.22}, {3.01, 0.10, 0.12}, {4.18, 0.05, 0.06}};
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
// the second note sagging a little in pitch with a gentle vibrato. In a classroom a mistake must
// not be the loudest thing heard: it is set kFoutUnderGoedDb under the chime (RMS).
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
    const double gain = std::pow(10.0, (rmsDb(goed()) - kFoutUnderGoedDb - rmsDb(finish(s, 0.003, 0.05))) / 20.0);
    return finish(std::move(s), 0.003, 0.05, gain);
}

double rmsDb(const Pcm& pcm) {
    double sum = 0;
    for (std::int16_t v : pcm.samples) sum += static_cast<double>(v) * v;
    const double ms = pcm.samples.empty() ? 0.0 : sum / static_cast<double>(pcm.samples.size());
    return 10 * std::log10(std::max(ms, 1.0) / (32768.0 * 32768.0));
}

// ITU-R BS.1770: a high shelf (+4 dB above about 1.7 kHz, the head's effect) and a high pass at
// 38 Hz, then the mean square over 400 ms blocks (100 ms apart), gated at -70 LUFS and at 10 LU
// under the ungated level. A sound shorter than one block counts as one block.
double loudnessLufs(const Pcm& pcm) {
    if (pcm.samples.empty() || pcm.channels == 0) return -70.0;
    const double fs = pcm.sampleRate;
    struct Biquad {
        double b0, b1, b2, a1, a2;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        double operator()(double x) {
            const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = x, y2 = y1, y1 = y;
            return y;
        }
    };
    auto shelf = [&] {
        const double k = std::tan(std::numbers::pi * 1681.974450955533 / fs);
        const double q = 0.7071752369554196;
        const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
        const double vb = std::pow(vh, 0.4996667741545416);
        const double a0 = 1 + k / q + k * k;
        return Biquad{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                      2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    };
    auto highPass = [&] {
        const double k = std::tan(std::numbers::pi * 38.13547087602444 / fs);
        const double q = 0.5003270373238773;
        const double a0 = 1 + k / q + k * k;
        return Biquad{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    };
    const std::size_t frames = pcm.samples.size() / pcm.channels;
    std::vector<double> power(frames, 0.0);  // K-weighted square, summed over the channels
    for (std::size_t c = 0; c < pcm.channels; ++c) {
        Biquad a = shelf(), b = highPass();
        for (std::size_t i = 0; i < frames; ++i) {
            const double y = b(a(pcm.samples[i * pcm.channels + c] / 32768.0));
            power[i] += y * y;
        }
    }
    const auto block = std::min(frames, static_cast<std::size_t>(0.4 * fs));
    const auto step = static_cast<std::size_t>(0.1 * fs);
    std::vector<double> blocks;
    for (std::size_t from = 0; from + block <= frames; from += step) {
        double sum = 0;
        for (std::size_t i = from; i < from + block; ++i) sum += power[i];
        blocks.push_back(sum / static_cast<double>(block));
    }
    auto lufs = [](double ms) { return -0.691 + 10 * std::log10(std::max(ms, 1e-12)); };
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int n = 0;
        for (double z : blocks)
            if (lufs(z) > gate) sum += z, ++n;
        return n == 0 ? 0.0 : sum / n;
    };
    const double ungated = gatedMean(-70.0);
    return ungated == 0.0 ? -70.0 : lufs(gatedMean(lufs(ungated) - 10.0));
}

std::vector<std::string> checkEffect(const Pcm& pcm, double& peakDb, double& rms) {
    std::vector<std::string> problems;
    int peak = 0;
    for (std::int16_t v : pcm.samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
    if (pcm.samples.empty()) return {"no samples"};
    peakDb = 20 * std::log10(std::max(peak, 1) / 32768.0);
    rms = geluid::rmsDb(pcm);
    const int edge =
        std::max(std::abs(static_cast<int>(pcm.samples.front())), std::abs(static_cast<int>(pcm.samples.back())));
    if (pcm.seconds() >= 1.5) problems.push_back("longer than 1.5 s");
    if (peakDb > -2.5) problems.push_back("peak above -3 dBFS");
    if (peakDb < -20) problems.push_back("peak under -20 dBFS: nearly silent");
    if (edge > 16) problems.push_back("does not start and end at silence");
    return problems;
}

}  // namespace geluid
