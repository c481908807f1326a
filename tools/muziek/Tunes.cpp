#include "Tunes.h"

#include <stdexcept>

namespace muziek {

const std::vector<TuneEntry>& tunes() {
    static const std::vector<TuneEntry> all = {
        {"cooleys.mid", cooleys},       {"wilucome.mid", kesh},         {"pipeswed.mid", auldLangSyne},
        {"highreel.mid", drowsyMaggie}, {"ballet.mid", minuet},         {"furelise2.mid", furElise},
        {"duits.mid", augustin},        {"singingrain.mid", regendans},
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
