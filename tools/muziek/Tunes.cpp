#include "Tunes.h"

#include <stdexcept>

namespace muziek {

const std::vector<TuneEntry>& tunes() {
    // Each tune as written and arranged, then played with the phrasing and timing of people.
    auto performed = [](Song (*arrange)()) {
        return [arrange] {
            Song s = arrange();
            perform(s, s.feel);
            return s;
        };
    };
    static const std::vector<TuneEntry> all = {
        {"cooleys.mid", performed(cooleys)},       {"wilucome.mid", performed(kesh)},
        {"pipeswed.mid", performed(auldLangSyne)}, {"highreel.mid", performed(drowsyMaggie)},
        {"ballet.mid", performed(minuet)},         {"furelise2.mid", performed(furElise)},
        {"duits.mid", performed(augustin)},        {"singingrain.mid", performed(regendans)},
    };
    return all;
}

std::vector<std::string>& harmonyWarnings() {
    static std::vector<std::string> warnings;
    return warnings;
}

Section Sheet::operator()(const std::string& name, const std::string& melody, const std::string& chords) const {
    Section s;
    s.name = name;
    s.melody = parseMelody(melody, meter, key, unitDen, name);
    s.chords = parseChords(chords, meter, s.melody.bars, name);
    const HarmonyReport r = checkHarmony(s, meter);
    if (!r.errors.empty()) {
        std::string all = "melody and chords clash:";
        for (const std::string& e : r.errors) all += "\n  " + e;
        throw std::runtime_error(all);
    }
    harmonyWarnings().insert(harmonyWarnings().end(), r.warnings.begin(), r.warnings.end());
    return s;
}

}  // namespace muziek
