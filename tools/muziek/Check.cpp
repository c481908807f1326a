#include "Check.h"

#include <algorithm>
#include <map>

namespace muziek {

std::vector<std::string> checkTune(const Song& song, const Bytes& file, SmfInfo& info) {
    std::vector<std::string> problems;
    std::string error;
    if (!readSmf(file, info, error)) return {"does not parse: " + error};

    std::size_t hits = 0;
    std::size_t drumHits = 0;
    for (const Voice& v : song.voices) {
        hits += v.hits.size();
        std::vector<Hit> sorted = v.hits;
        std::stable_sort(sorted.begin(), sorted.end(), [](const Hit& a, const Hit& b) { return a.start < b.start; });
        std::map<int, std::uint32_t> releasedAt;
        for (const Hit& h : sorted) {
            auto [at, fresh] = releasedAt.try_emplace(h.key, 0);
            if (!fresh && h.start < at->second)
                problems.push_back(v.name + ": key " + std::to_string(h.key) + " struck again at tick " +
                                   std::to_string(h.start) + " before it is released");
            at->second = std::max(at->second, h.start + h.length);
        }
        if (v.channel == 9) drumHits += v.hits.size();
        for (const Hit& h : v.hits)
            if (h.velocity > kLoudest)
                problems.push_back(v.name + ": velocity " + std::to_string(h.velocity) + " is too loud");
        // Nothing harsh: no distorted guitars, synth leads, synth effects or sound effects.
        const int p = v.program;
        if (v.channel != 9 && ((p >= 29 && p <= 31) || (p >= 80 && p <= 87) || (p >= 96 && p <= 103) || p >= 119))
            problems.push_back(v.name + ": harsh instrument " + std::to_string(p));
    }
    if (info.tracks != static_cast<int>(song.voices.size()) + 1)
        problems.push_back("has " + std::to_string(info.tracks) + " tracks");
    if (info.ticksPerQuarter != kPpq) problems.push_back("unexpected division");
    if (static_cast<std::size_t>(info.notes) != hits || static_cast<std::size_t>(info.percussionNotes) != drumHits)
        problems.push_back("note count differs from the song");
    if (info.timeSignatures < 1 || info.tempoChanges < 1) problems.push_back("lacks a tempo or time signature");
    if (info.seconds < 60 || info.seconds > 120)
        problems.push_back("lasts " + std::to_string(info.seconds) + " s, not 60-120 s");
    for (const auto& [tick, bpm] : song.tempos)
        if (bpm > 180) problems.push_back("tempo " + std::to_string(bpm) + " is frantic");
    for (const std::string& p : checkTiming(song)) problems.push_back(p);
    return problems;
}

std::vector<std::string> checkTiming(const Song& song) {
    std::vector<std::string> problems;
    const std::uint32_t end = song.end();
    if (end == 0) return {"has no notes"};
    std::uint32_t first = end;
    for (const Voice& v : song.voices)
        for (const Hit& h : v.hits) first = std::min(first, h.start);
    if (first != 0) problems.push_back("begins with " + std::to_string(first) + " ticks of silence");

    const std::uint32_t bar = song.meter.barTicks();
    auto barNumber = [&](std::uint32_t tick) {
        if (song.pickup == 0) return tick / bar + 1;
        return tick < song.pickup ? 1 : (tick - song.pickup) / bar + 2;
    };
    std::uint32_t closing = song.barStart(end - 1);
    for (int k = 1; k < kClosingBars && closing > 0; ++k) closing = song.barStart(closing - 1);
    auto tempos = song.tempos;
    std::stable_sort(tempos.begin(), tempos.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (tempos.empty() || tempos.front().first != 0) problems.push_back("no tempo at the start");
    for (std::size_t i = 1; i < tempos.size(); ++i) {
        const auto& [tick, bpm] = tempos[i];
        const std::string where =
            "tempo " + std::to_string(static_cast<int>(bpm)) + " at bar " + std::to_string(barNumber(tick));
        if (tick < closing) problems.push_back(where + ": before the closing bars");
        if (tick >= end) problems.push_back(where + ": after the last note");
        if (bpm > tempos[i - 1].second) problems.push_back(where + ": faster again");
    }
    for (const auto& [tick, text] : song.markers)
        if (tick >= end) problems.push_back("marker " + text + " after the last note");
    return problems;
}

std::vector<std::string> semitoneClashes(const Song& song, std::uint32_t minOverlap) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < song.voices.size(); ++i) {
        for (std::size_t j = i; j < song.voices.size(); ++j) {
            const Voice& a = song.voices[i];
            const Voice& b = song.voices[j];
            if (a.channel == 9 || b.channel == 9) continue;
            for (const Hit& x : a.hits) {
                for (const Hit& y : b.hits) {
                    const std::uint32_t from = std::max(x.start, y.start);
                    const std::uint32_t to = std::min(x.start + x.length, y.start + y.length);
                    if (to <= from || to - from < minOverlap) continue;
                    const int d = ((x.key - y.key) % 12 + 12) % 12;
                    if (d != 1 && d != 11) continue;
                    const std::uint32_t bar = from / song.meter.barTicks() + 1;
                    found.push_back("bar " + std::to_string(bar) + " +" + std::to_string(from % song.meter.barTicks()) +
                                    ": " + a.name + " " + std::to_string(x.key) + " / " + b.name + " " +
                                    std::to_string(y.key) + " for " + std::to_string(to - from) + " ticks");
                }
            }
        }
    }
    return found;
}

}  // namespace muziek
