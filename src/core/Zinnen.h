#pragma once
// The sentence bank: five files Data/zinnen1.txt .. zinnen5.txt under the working folder, one
// sentence per line (Windows-1252, or UTF-8 for a file saved so), optionally followed by "|" and a
// note: the tags of the rules the sentence practises, separated by ";" (core/Regels.h reads them).

#include "core/Toeval.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tuinzin {

// The fixed line counts of the five sentence files, by level 1..5.
int aantalRegelsVoorNiveau(int niveau);

// The longest sentence, in characters, that the window shows with its "Klaar !" button in view.
inline constexpr int kMaxZinLengte = 250;

// A sentence file holds about a thousand short lines; anything far larger is not one.
inline constexpr std::uintmax_t kMaxZinBestand = 4 * 1024 * 1024;

struct ZinUitkomst {
    enum class Soort {
        Gelezen,
        BestandOntbreekt,
        BestandTeGroot,     // the sentence file is larger than any sentence file can be
        BestandOnleesbaar,  // something is there that cannot be read (no permission, a folder, a pipe)
        TeWeinigRegels,
        LegeRegel,
        OnleesbareRegel,  // a character that cannot be shown or typed (NUL, a byte Windows-1252 leaves undefined)
        TeLangeRegel,     // a sentence longer than kMaxZinLengte characters
    };
    Soort soort = Soort::Gelezen;
    std::string zin;      // UTF-8; only meaningful when Gelezen
    std::string notitie;  // UTF-8: the text after the first "|" (the rules the line practises)
    bool gelezen() const { return soort == Soort::Gelezen; }
};

class Zinnen {
public:
    // `werkmap` tells the working folder at the moment of a draw.
    Zinnen(Toeval& toeval, std::function<std::filesystem::path()> werkmap);

    // Draws Regel from 1 to aantalRegels and sets ZinBestand to the file of the length option
    // (1 for "korter" .. 5 for "langer") chosen at this moment.
    void KiesRegel(std::int16_t aantalRegels, int lengteOptie);
    // The same with a line drawn elsewhere (core/Trekking.h).
    void ZetRegel(std::int32_t regel, int lengteOptie);
    // The sentence file of a length option: a teacher's own file for it (see zetEigenMap), else the
    // shipped one under the working folder of this moment.
    std::filesystem::path bestandVoorLengte(int lengteOptie) const;
    // A teacher's own sentence files (core/EigenZinnen.h): zinnenN.txt in `map` takes the place of
    // the shipped file of length option N. Without it only the shipped files are used.
    void zetEigenMap(std::filesystem::path map) { eigenMap_ = std::move(map); }
    // How many lines a draw chooses from at a length option: the shipped file's fixed count, or the
    // sentences of the teacher's own file.
    int aantalRegels(int lengteOptie) const;

    // Reads line Regel of ZinBestand and returns the text before its first "|" (the whole line
    // when it has none), exactly as stored, blanks included. CR LF, LF and a lone CR end a line.
    // An empty text (an empty line, or only a note) is reported as LegeRegel; a line with a NUL or a
    // byte that Windows-1252 leaves undefined (in a UTF-8 file: broken UTF-8 or a control character
    // U+0080..U+009F) as OnleesbareRegel; a sentence of more than kMaxZinLengte characters as
    // TeLangeRegel. A file that begins with the UTF-8 byte-order mark, or is well-formed UTF-8 with
    // more than ASCII in it, is read as UTF-8.
    ZinUitkomst LeesZin() const;

    // The same reading on the bytes of a file: the sentence at line `regel` (1 or more).
    static ZinUitkomst zinOpRegel(std::string_view inhoud, std::int32_t regel);
    // Every line of the file, read the same way, in order.
    static std::vector<ZinUitkomst> alleRegels(std::string_view inhoud);

    std::int32_t Regel() const { return regel_; }
    const std::filesystem::path& ZinBestand() const { return zinBestand_; }

private:
    Toeval& toeval_;
    std::function<std::filesystem::path()> werkmap_;
    std::int32_t regel_ = 0;
    std::filesystem::path zinBestand_;
    std::filesystem::path eigenMap_;
};

}  // namespace tuinzin
