// The GIF splitter over a large synthetic animation (40 MB, 400 frames of incompressible image data)
// against a plain memmem scan that only counts the frame markers 00 21 F9 in the same bytes.
// The splitter does more than the scan (it copies header + segment of every frame), so compare
// "SplitsGif" (everything) and "ZoekGifMarker" (the search alone) with "memmem".

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "media/GifSplitser.h"

namespace {

constexpr int kBeelden = 400;
constexpr std::size_t kDataPerBeeld = 100 * 1024;

void woord(std::string& s, int v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

// Signature, a 256-colour table, a looping extension, then per frame a graphic control extension,
// an image descriptor and sub-blocks of pseudo-random "compressed" data (no accidental markers).
const std::string& grootGif() {
    static const std::string gif = [] {
        std::string s = "GIF89a";
        woord(s, 320);
        woord(s, 200);
        s += "\xF7\x00\x00";
        for (int i = 0; i < 256; ++i)
            s += std::string{static_cast<char>(i), static_cast<char>(255 - i), static_cast<char>(i / 2)};
        s += "\x21\xFF\x0B"
             "NETSCAPE2.0"
             "\x03\x01";
        s += std::string("\x00\x00\x00", 3);
        std::uint64_t x = 0x9E3779B97F4A7C15ull;
        for (int b = 0; b < kBeelden; ++b) {
            s += std::string("\x21\xF9\x04\x04", 4);
            woord(s, 10);
            s += std::string("\x00\x00", 2);
            s += '\x2C';
            woord(s, b % 50);
            woord(s, b % 30);
            woord(s, 320);
            woord(s, 200);
            s += std::string("\x00\x08", 2);
            for (std::size_t gedaan = 0; gedaan < kDataPerBeeld; gedaan += 255) {
                s += '\xFF';
                for (int i = 0; i < 255; ++i) {
                    x ^= x << 13;
                    x ^= x >> 7;
                    x ^= x << 17;
                    char c = static_cast<char>(x >> 56);
                    const std::size_t n = s.size();
                    if (c == '\xF9' && n >= 2 && s[n - 1] == '\x21' && s[n - 2] == '\x00') c = '\xF8';
                    s += c;
                }
            }
            s += '\0';
        }
        s += ';';
        return s;
    }();
    return gif;
}

void BM_SplitsGif(benchmark::State& state) {
    const std::string& gif = grootGif();
    std::int64_t beelden = 0;
    for (auto _ : state) {
        tuinzin::GifSplitser splitser(gif);
        for (;;) {
            tuinzin::GifSplitser::Stap stap = splitser.volgende();
            if (stap.soort == tuinzin::GifSplitser::Soort::Einde || stap.soort == tuinzin::GifSplitser::Soort::TeKort)
                break;
            benchmark::DoNotOptimize(stap.beeld.Gegevens.data());
        }
        beelden = splitser.aantalBeelden();
    }
    if (beelden != kBeelden) state.SkipWithError("wrong number of frames");
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(gif.size()));
    state.counters["beelden"] = static_cast<double>(beelden);
}

void BM_ZoekGifMarker(benchmark::State& state) {
    const std::string& gif = grootGif();
    std::int64_t markers = 0;
    for (auto _ : state) {
        markers = 0;
        for (std::size_t m = tuinzin::zoekGifMarker(gif, 0); m != std::string_view::npos;
             m = tuinzin::zoekGifMarker(gif, m + 3))
            ++markers;
        benchmark::DoNotOptimize(markers);
    }
    if (markers != kBeelden) state.SkipWithError("wrong number of markers");
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(gif.size()));
}

void BM_Memmem(benchmark::State& state) {
    const std::string& gif = grootGif();
    static const char marker[] = {'\x00', '\x21', '\xF9'};
    std::int64_t markers = 0;
    for (auto _ : state) {
        markers = 0;
        const char* p = gif.data();
        const char* const eind = gif.data() + gif.size();
        while (const void* hit = memmem(p, static_cast<std::size_t>(eind - p), marker, sizeof marker)) {
            ++markers;
            p = static_cast<const char*>(hit) + sizeof marker;
        }
        benchmark::DoNotOptimize(markers);
    }
    if (markers != kBeelden) state.SkipWithError("wrong number of markers");
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(gif.size()));
}

BENCHMARK(BM_SplitsGif)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoekGifMarker)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memmem)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
