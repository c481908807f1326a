#include "Tunes.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace muziek {
namespace {

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// A section as written: its melody and chords, and a second hand when it has one.
struct Part {
    Section section;
    std::optional<Phrase> lower;
};

// Reads the statements of one tune in order; see Tunes.h.
class Reader {
public:
    Song read(const std::string& text, std::string& file) {
        std::istringstream in(text);
        std::string line;
        std::string statement;
        int number = 0, first = 0;
        while (std::getline(in, line)) {
            ++number;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const auto start = line.find_first_not_of(" \t");
            if (start == std::string::npos || line[start] == '#') continue;
            if (start > 0) {
                if (statement.empty()) fail("line " + std::to_string(number) + ": continues nothing");
                statement += " " + line.substr(start);
                continue;
            }
            run(statement, first);
            statement = line;
            first = number;
        }
        run(statement, first);
        if (!recording_.empty()) fail("group " + recording_ + " has no end");
        finishSection();
        file = file_;
        if (file_.empty() || song_.title.empty()) fail("a tune needs a file and a title");
        return song_;
    }

private:
    // The lines of a section being written: they follow its section line.
    bool isSectionLine(const std::string& word) const {
        return !pending_.empty() && (word == "notes" || word == "chords" || word == "lower");
    }

    void run(const std::string& statement, int line) {
        if (statement.empty()) return;
        try {
            const auto [word, rest] = split(statement);
            if (!recording_.empty()) {  // inside a group: kept for later
                if (word == "end")
                    recording_.clear();
                else
                    groups_[recording_].push_back(statement);
                return;
            }
            if (!isSectionLine(word)) finishSection();
            if (word == "group") {
                recording_ = words(rest).at(0);
                groups_[recording_].clear();
            } else {
                execute(word, rest, 0);
            }
        } catch (const std::exception& e) {
            fail("line " + std::to_string(line) + ": " + e.what());
        }
    }

    // A group's statements run in its place (a group may name another one, not itself).
    void execute(const std::string& word, const std::string& rest, int depth) {
        const auto group = groups_.find(word);
        if (group == groups_.end()) return statementOf(word, rest);
        if (depth > 8) fail("group " + word + " runs itself");
        for (const std::string& kept : group->second) {
            const auto [w, r] = split(kept);
            execute(w, r, depth + 1);
        }
    }

    static std::pair<std::string, std::string> split(const std::string& statement) {
        const auto space = statement.find(' ');
        return {statement.substr(0, space), space == std::string::npos ? "" : statement.substr(space + 1)};
    }

    void statementOf(const std::string& word, const std::string& rest) {
        const std::vector<std::string> w = words(rest);
        auto arg = [&](std::size_t i) -> const std::string& {
            if (i >= w.size()) fail(word + " needs more values");
            return w[i];
        };
        auto number = [&](std::size_t i) { return std::stoi(arg(i)); };
        auto ticks = [&](std::size_t i) { return static_cast<std::uint32_t>(std::stoul(arg(i))); };
        auto optional = [&](std::size_t i, int otherwise) { return i < w.size() ? std::stoi(w[i]) : otherwise; };
        auto fraction = [&](const std::string& t, int& num, int& den) {
            const auto slash = t.find('/');
            if (slash == std::string::npos) fail("a fraction such as 6/8 expected, not " + t);
            num = std::stoi(t.substr(0, slash));
            den = std::stoi(t.substr(slash + 1));
        };

        if (word == "file") {
            file_ = arg(0);
        } else if (word == "title") {
            song_.title = rest;
        } else if (word == "origin") {
            song_.origin = rest;
        } else if (word == "meter") {
            fraction(arg(0), song_.meter.num, song_.meter.den);
        } else if (word == "key") {
            song_.key = key_ = parseKey(arg(0));
        } else if (word == "unit") {
            int one = 0;
            fraction(arg(0), one, unitDen_);
        } else if (word == "tempo") {
            song_.tempos = {{0, std::stod(arg(0))}};
        } else if (word == "voice") {
            voices_[arg(0)] = song_.addVoice(arg(1), number(2), number(3), number(4), number(5), optional(6, 0));
        } else if (word == "percussion") {
            voices_[arg(0)] = song_.addDrums(arg(1), number(2), optional(3, 64));
        } else if (word == "text") {
            texts_[arg(0)] = paste(rest.substr(rest.find(' ') + 1));
        } else if (word == "section") {
            pending_ = arg(0);
            pendingName_ = arg(1);
        } else if (isSectionLine(word)) {
            pendingText_[word] = paste(rest);
        } else if (word == "transpose") {
            parts_[arg(0)] = Part{transpose(find(parts_, arg(1)).section, number(2)), std::nullopt};
        } else if (word == "pattern") {
            std::istringstream in(rest);
            std::string kind, id, steps;
            in >> kind >> id;
            std::getline(in, steps);
            pattern(kind, id, steps);
        } else if (word == "part") {
            current_ = &find(parts_, arg(0));
            song_.markers.push_back({at_, rest.substr(rest.find(' ') + 1)});
        } else if (word == "use") {
            current_ = &find(parts_, arg(0));
        } else if (word == "next") {
            at_ += section().melody.length;
        } else if (word == "melody") {
            playMelody(voice(arg(0)), section().melody, at_, number(1), std::stod(arg(2)), song_.meter, optional(3, 0));
        } else if (word == "lowerhand") {
            playMelody(voice(arg(0)), lower(), at_, number(1), std::stod(arg(2)), song_.meter, optional(3, 0));
        } else if (word == "thirds") {
            playThirds(voice(arg(0)), section(), at_, key_, number(1), song_.meter, std::stod(arg(2)));
        } else if (word == "chordbelow") {
            playChordBelow(voice(arg(0)), section(), at_, number(1), song_.meter);
        } else if (word == "comp") {
            playComp(voice(arg(0)), section(), at_, find(comps_, arg(1)), number(2), number(3),
                     static_cast<std::uint32_t>(optional(4, 0)));
        } else if (word == "bass") {
            playBass(voice(arg(0)), section(), at_, find(basses_, arg(1)), optional(2, 36), optional(3, 47));
        } else if (word == "pad") {
            playPad(voice(arg(0)), section(), at_, number(1), number(2), number(3));
        } else if (word == "arpeggio") {
            playArpeggio(voice(arg(0)), section(), at_, find(arpeggios_, arg(1)), number(2), number(3),
                         static_cast<std::uint32_t>(optional(4, 0)));
        } else if (word == "drums") {
            drums(voice(arg(0)), arg(1), w.size() > 3 && w[2] == "last" ? &find(drums_, w[3]) : nullptr);
        } else if (word == "hold") {
            voice(arg(0)).hits.push_back({at_, section().melody.length - 20, number(1), number(2)});
        } else if (word == "drone") {
            playDrone(voice(arg(0)), section(), at_, number(1), number(2));
        } else if (word == "pedal") {
            playPedal(voice(arg(0)), lower(), at_, song_.meter);
        } else if (word == "chord") {
            const auto& chords = section().chords;
            if (chords.empty() || (arg(1) != "first" && arg(1) != "last")) fail("chord first or last");
            playChord(voice(arg(0)), arg(1) == "first" ? chords.front() : chords.back(), at_, ticks(2), number(3),
                      number(4), number(5));
        } else if (word == "hit") {
            voice(arg(0)).hits.push_back({at_ + ticks(1), ticks(2), number(3), number(4)});
        } else if (word == "ritardando") {
            const auto bar = [&](std::size_t i) {
                return static_cast<std::uint32_t>(static_cast<std::int64_t>(at_) +
                                                  std::int64_t{number(i)} * song_.meter.barTicks());
            };
            ritardando(song_, bar(0), bar(1), std::stod(arg(2)));
        } else if (word == "keychange") {
            key_ = parseKey(arg(0));
            song_.keyChanges.push_back({at_, key_});
        } else if (word == "skip") {
            song_.skipLeadingRest(ticks(0));
        } else {
            fail("unknown statement " + word);
        }
    }

    // $id stands for a text written before.
    std::string paste(const std::string& text) const {
        std::string out;
        for (std::size_t i = 0; i < text.size();) {
            if (text[i] != '$') {
                out += text[i++];
                continue;
            }
            std::size_t j = i + 1;
            while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_')) ++j;
            out += find(texts_, text.substr(i + 1, j - i - 1));
            i = j;
        }
        return out;
    }

    // Writes the section down once its lines are all there: every bar's length is checked, and the
    // melody's long notes against the chords.
    void finishSection() {
        if (pending_.empty()) return;
        const std::string id = std::exchange(pending_, "");
        auto lines = std::exchange(pendingText_, {});
        Part p;
        Section& s = p.section;
        s.name = pendingName_;
        s.melody = parseMelody(lines["notes"], song_.meter, key_, unitDen_, s.name);
        s.chords = parseChords(lines["chords"], song_.meter, s.melody.bars, s.name);
        const HarmonyReport r = checkHarmony(s, song_.meter);
        if (!r.errors.empty()) {
            std::string all = "melody and chords clash:";
            for (const std::string& e : r.errors) all += "\n  " + e;
            fail(all);
        }
        harmonyWarnings().insert(harmonyWarnings().end(), r.warnings.begin(), r.warnings.end());
        if (lines.count("lower")) {
            p.lower = parseMelody(lines["lower"], song_.meter, key_, unitDen_, s.name + " (lower hand)");
            if (p.lower->bars != s.melody.bars) fail(s.name + ": the hands differ in length");
        }
        parts_[id] = std::move(p);
    }

    void pattern(const std::string& kind, const std::string& id, const std::string& text) {
        std::vector<std::vector<int>> steps;
        std::istringstream in(text);
        for (std::string step; std::getline(in, step, ',');) {
            std::vector<int> values;
            for (const std::string& v : words(step)) values.push_back(std::stoi(v));
            if (values.size() != (kind == "drums" ? 3u : 4u) && !(kind == "comp" && values.size() == 3))
                fail("a " + kind + " step with " + std::to_string(values.size()) + " values");
            steps.push_back(values);
        }
        auto u = [](int v) { return static_cast<std::uint32_t>(v); };
        for (const auto& v : steps) {
            if (kind == "comp")
                comps_[id].push_back({u(v[0]), u(v[1]), v[2]});
            else if (kind == "bass")
                basses_[id].push_back({u(v[0]), u(v[1]), v[2], v[3]});
            else if (kind == "arpeggio")
                arpeggios_[id].push_back({u(v[0]), u(v[1]), v[2], v[3]});
            else if (kind == "drums")
                drums_[id].push_back({u(v[0]), v[1], v[2]});
            else
                fail("unknown pattern kind " + kind);
        }
    }

    // The patterns in turn, bar by bar; the last bar plays `last` when there is one.
    void drums(Voice& v, const std::string& names, const std::vector<DrumStep>* last) {
        std::vector<const std::vector<DrumStep>*> turns;
        std::istringstream in(names);
        for (std::string name; std::getline(in, name, ',');) turns.push_back(&find(drums_, name));
        const int bars = section().melody.bars;
        for (int b = 0; b < bars; ++b) {
            const auto& steps = b == bars - 1 && last ? *last : *turns[static_cast<std::size_t>(b) % turns.size()];
            playDrums(v, at_ + static_cast<std::uint32_t>(b) * song_.meter.barTicks(), 1, song_.meter, steps);
        }
    }

    template <typename T>
    static const T& find(const std::map<std::string, T>& in, const std::string& id) {
        const auto found = in.find(id);
        if (found == in.end()) fail("nothing called " + id);
        return found->second;
    }
    Voice& voice(const std::string& id) { return song_.voice(find(voices_, id)); }
    const Section& section() const {
        if (!current_) fail("no section in use");
        return current_->section;
    }
    const Phrase& lower() const {
        if (section().melody.bars == 0 || !current_->lower) fail("the section has no lower hand");
        return *current_->lower;
    }

    Song song_;
    std::string file_;
    Key key_ = parseKey("C");
    int unitDen_ = 8;
    std::map<std::string, int> voices_;
    std::map<std::string, std::string> texts_;
    std::map<std::string, Part> parts_;
    std::map<std::string, std::vector<CompStep>> comps_;
    std::map<std::string, std::vector<BassStep>> basses_;
    std::map<std::string, std::vector<ArpStep>> arpeggios_;
    std::map<std::string, std::vector<DrumStep>> drums_;
    std::map<std::string, std::vector<std::string>> groups_;
    std::string recording_;  // the group being written down
    std::string pending_, pendingName_;
    std::map<std::string, std::string> pendingText_;
    const Part* current_ = nullptr;
    std::uint32_t at_ = 0;
};

}  // namespace

Song readTune(const std::string& text, std::string& file) { return Reader().read(text, file); }

std::vector<TuneEntry> tunes(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".txt") paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    std::vector<TuneEntry> all;
    for (const auto& path : paths) {
        std::ifstream in(path, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (!in && !in.eof()) fail(path.string() + ": cannot be read");
        std::string file;
        // The name the tune is written to, known before the tune itself is read.
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("file ", 0) == 0) file = words(line.substr(5)).at(0);
        all.push_back({file.empty() ? path.stem().string() + ".mid" : file, [path, text] {
                           std::string name;
                           Song s;
                           try {
                               s = readTune(text, name);
                           } catch (const std::exception& e) {
                               fail(path.filename().string() + " " + e.what());
                           }
                           perform(s, s.feel);
                           return s;
                       }});
    }
    return all;
}

std::vector<std::string>& harmonyWarnings() {
    static std::vector<std::string> warnings;
    return warnings;
}

}  // namespace muziek
