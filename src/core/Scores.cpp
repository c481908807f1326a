#include "core/Scores.h"

#include "core/Spelernaam.h"
#include "core/Tekst.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <locale>
#include <sstream>

namespace tuinzin {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr double kGrootsteGetal = 1e15;  // larger numbers cannot be whole numbers we write exactly
// Ten rows take a few hundred bytes; no more than this is read of a table, whatever its size.
constexpr std::uintmax_t kMaxTabel = 1024 * 1024;

std::string_view zonderSpaties(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A decimal number as C writes it: an optional minus, digits with an optional point, an optional
// exponent. Nothing else (no blanks inside, no hexadecimal, no "inf").
bool isDecimaalGetal(std::string_view s) {
    std::size_t i = 0;
    auto cijfers = [&] {
        const std::size_t begin = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return i - begin;
    };
    if (i < s.size() && s[i] == '-') ++i;
    std::size_t mantisse = cijfers();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantisse += cijfers();
    }
    if (mantisse == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (cijfers() == 0) return false;
    }
    return i == s.size();
}

std::optional<double> leesGetal(std::string_view s) {
    s = zonderSpaties(s);
    if (s.empty()) return std::nullopt;
    if (s.front() == '+') s.remove_prefix(1);
    if (!isDecimaalGetal(s)) return std::nullopt;
    // A whole number of up to 15 digits, what the table holds, is exact as a double: no stream needed.
    const bool negatief = s.front() == '-';
    const std::string_view cijfers = s.substr(negatief ? 1 : 0);
    if (cijfers.size() <= 15 && cijfers.find_first_not_of("0123456789") == std::string_view::npos) {
        std::int64_t geheel = 0;
        for (const char c : cijfers) geheel = geheel * 10 + (c - '0');
        const auto getal = static_cast<double>(geheel);
        return negatief ? -getal : getal;
    }
    // Read in the "C" locale whatever the user's, so a point is always the decimal point.
    double getal = 0;
#if defined(__cpp_lib_to_chars)
    // The same correctly rounded number as the stream below, without a stream's allocations. A number
    // too large or too small for a double is left to the stream, which takes one that underflows.
    const auto [eind, fout] = std::from_chars(s.data(), s.data() + s.size(), getal);
    if (fout != std::errc{} || eind != s.data() + s.size())
#endif
    {
        std::istringstream lezer{std::string(s)};
        lezer.imbue(std::locale::classic());
        if (!(lezer >> getal)) return std::nullopt;
    }
    if (!std::isfinite(getal) || std::fabs(getal) > kGrootsteGetal) return std::nullopt;
    return getal;
}

// A positive number in scientific notation with `cijfers` significant digits, "d.ddde+XX" as printf
// writes it in the "C" locale, and whether that text reads back as the number itself.
class Wetenschappelijk {
public:
    std::string_view schrijf(double getal, int cijfers, bool& zelfde) {
#if defined(__cpp_lib_to_chars)
        // Exact and correctly rounded, as printf; no allocation for any of the attempts.
        const auto eind =
            std::to_chars(tekst_, tekst_ + sizeof tekst_, getal, std::chars_format::scientific, cijfers - 1).ptr;
        double terug = 0;
        std::from_chars(tekst_, eind, terug);
        zelfde = terug == getal;
        return {tekst_, static_cast<std::size_t>(eind - tekst_)};
#else
        // A standard library without them for doubles: streams in the "C" locale.
        if (!klaar_) {
            schrijver_.imbue(std::locale::classic());
            schrijver_ << std::scientific;
            lezer_.imbue(std::locale::classic());
            klaar_ = true;
        }
        schrijver_.str({});
        schrijver_ << std::setprecision(cijfers - 1) << getal;
        tekst_ = schrijver_.str();
        lezer_.clear();
        lezer_.str(tekst_);
        double terug = 0;
        lezer_ >> terug;
        zelfde = terug == getal;
        return tekst_;
#endif
    }

private:
#if defined(__cpp_lib_to_chars)
    char tekst_[32];  // 17 digits, a point and an exponent of three digits
#else
    bool klaar_ = false;
    std::ostringstream schrijver_;
    std::istringstream lezer_;
    std::string tekst_;
#endif
};

// One line of the file as a row: "name",score,level. A name without quotes (up to the first
// comma) is read as well. Anything else is not a row.
std::optional<ScoreRij> leesRij(std::string_view regel) {
    std::string_view naam;
    std::string_view rest;
    if (!regel.empty() && regel.front() == '"') {
        const auto slot = regel.rfind('"');
        if (slot == 0) return std::nullopt;
        naam = regel.substr(1, slot - 1);
        rest = regel.substr(slot + 1);
        if (rest.empty() || rest.front() != ',') return std::nullopt;
        rest.remove_prefix(1);
    } else {
        const auto komma = regel.find(',');
        if (komma == std::string_view::npos) return std::nullopt;
        naam = zonderSpaties(regel.substr(0, komma));
        rest = regel.substr(komma + 1);
    }
    const auto komma = rest.find(',');
    if (komma == std::string_view::npos) return std::nullopt;
    const auto score = leesGetal(rest.substr(0, komma));
    const auto niveau = leesGetal(rest.substr(komma + 1));
    if (!score || !niveau) return std::nullopt;
    // A name that the layout cannot hold (a quote, a control character) reads as it would be written.
    // Plain ASCII, the usual name, is the same in both encodings and needs no copy in UTF-8.
    return ScoreRij{isAscii(naam) ? veiligeNaam(naam) : veiligeNaam(cp1252NaarUtf8(naam)), *score, *niveau};
}

// Sort order of the table: highest score first; an empty row is a free place below every score.
bool hoger(const ScoreRij& a, const ScoreRij& b) {
    const bool aLeeg = a.naam.empty() && a.score == 0;
    const bool bLeeg = b.naam.empty() && b.score == 0;
    if (aLeeg != bLeeg) return bLeeg;
    return !aLeeg && a.score > b.score;
}

}  // namespace

Scores::Scores(std::filesystem::path bestand) : plek_(std::move(bestand), kMaxTabel) {}

void Scores::LeesScores() { neemOver(plek_.lees()); }

void Scores::leesInhoud(std::optional<std::string> inhoud) {
    neemOver(inhoud ? Leesuitkomst{Leesuitkomst::Soort::Gelezen, std::move(*inhoud)} : Leesuitkomst{});
}

void Scores::neemOver(Leesuitkomst gelezen) {
    // The file is the truth: rows it no longer holds (deleted or trimmed by hand) do not come back.
    rijen_ = {};
    gelezen_ = std::move(gelezen);
    onregelmatig_ = false;
    const Leesuitkomst::Soort soort = gelezen_.soort;
    if (soort != Leesuitkomst::Soort::Gelezen && soort != Leesuitkomst::Soort::TeGroot) return;
    // Of a file too large the rows in the part that was read count; the line the cap cut off does
    // not. The file itself is kept whole before the table replaces it.
    std::string_view tekst =
        soort == Leesuitkomst::Soort::TeGroot ? heleRegels(gelezen_.inhoud) : std::string_view(gelezen_.inhoud);
    if (tekst.starts_with(kBom)) tekst.remove_prefix(kBom.size());
    int aantal = 0;
    while (!tekst.empty()) {
        const auto rij = leesRij(volgendeRegel(tekst));
        if (!rij || aantal == kAantalRijen) {
            onregelmatig_ = true;  // a line the table cannot take over
            continue;
        }
        rijen_[aantal++] = std::move(*rij);
    }
}

void Scores::VoegScoreIn(std::string_view naam, double punten, double niveau) {
    std::optional<ScoreRij> nieuweRij;
    VoegScoreIn(naam, punten, niveau, nieuweRij);
}

void Scores::VoegScoreIn(std::string_view naam, double punten, double niveau, std::optional<ScoreRij>& reeksRij) {
    // A table edited by hand may be out of order, and the insertion needs it in order. Equal scores
    // keep their order from the file, so a table already in order is written back byte for byte.
    if (!std::is_sorted(rijen_.begin(), rijen_.end(), hoger)) std::stable_sort(rijen_.begin(), rijen_.end(), hoger);
    const std::string kandidaat = spelerNaam(naam);
    if (reeksRij) {
        const auto eigen = std::find(rijen_.begin(), rijen_.end(), *reeksRij);
        if (eigen != rijen_.end()) {
            if (!(punten > eigen->score)) return;
            // The series' row leaves its place and is entered anew with its new points: it can only
            // move up, as the points of a series only grow.
            std::move(eigen + 1, rijen_.end(), eigen);
            rijen_.back() = ScoreRij{};
        }
        // Else the row is gone (pushed out, or removed by hand): the series starts a new one.
        reeksRij.reset();
    }
    if (!(punten > rijen_[kAantalRijen - 1].score)) return;
    int p = 0;
    while (rijen_[p].score >= punten) ++p;
    std::move_backward(rijen_.begin() + p, rijen_.end() - 1, rijen_.end());
    rijen_[p] = ScoreRij{kandidaat, punten, niveau};
    reeksRij = rijen_[p];
}

std::string Scores::inhoudVan(const std::array<ScoreRij, kAantalRijen>& rijen) {
    std::string inhoud;
    inhoud.reserve(kAantalRijen * 40);  // a usual table in one go
    for (const auto& rij : rijen) {
        inhoud += '"';
        voegCp1252Toe(inhoud, rij.naam);  // names are made safe when they enter the table
        inhoud += "\",";
        voegGetalToe(inhoud, rij.score);
        inhoud += ',';
        voegGetalToe(inhoud, rij.niveau);
        inhoud += "\r\n";
    }
    return inhoud;
}

SchrijfUitkomst Scores::SchrijfScores() {
    SchrijfUitkomst uitkomst = plek_.schrijf(gelezen_, onregelmatig_, bestandsInhoud());
    if (uitkomst) {
        gelezen_ = {Leesuitkomst::Soort::Gelezen, {}};
        onregelmatig_ = false;
    }
    return uitkomst;
}

SchrijfUitkomst Scores::bewaarScore(std::string_view naam, double punten, double niveau) {
    std::optional<ScoreRij> nieuweRij;
    return bewaarScore(naam, punten, niveau, nieuweRij);
}

SchrijfUitkomst Scores::bewaarScore(std::string_view naam, double punten, double niveau,
                                    std::optional<ScoreRij>& reeksRij) {
    // Two copies of the program on one table: without the lock, one could read, the other write,
    // and the first write over the second's row.
    std::optional<ScoreRij> rij = reeksRij;
    SchrijfUitkomst uitkomst = plek_.bewaar([&](const Leesuitkomst& gelezen, bool& oudApart) {
        neemOver(gelezen);
        VoegScoreIn(naam, punten, niveau, rij);
        oudApart = onregelmatig_;
        gelezen_ = {Leesuitkomst::Soort::Gelezen, {}};
        onregelmatig_ = false;
        return bestandsInhoud();
    });
    if (uitkomst) reeksRij = rij;
    return uitkomst;
}

std::string Scores::ScoreRegel(int r) const {
    std::string regel;
    regel.reserve(48 + rijen_.at(static_cast<std::size_t>(r - 1)).naam.size());
    voegScoreRegelToe(regel, r);
    return regel;
}

void Scores::voegScoreRegelToe(std::string& regel, int r) const {
    const ScoreRij& rij = rijen_.at(static_cast<std::size_t>(r - 1));
    regel += std::to_string(r);
    regel += r < 10 ? ". " : ".";
    regel += rij.naam;
    const auto lengte = aantalTekens(rij.naam);
    if (lengte < 25) regel.append(25 - lengte, ' ');
    regel += "  ";
    voegGetalToe(regel, rij.score);
    regel += "    ";
    voegGetalToe(regel, rij.niveau);
}

std::string Scores::vensterRegel(int r) const {
    constexpr std::size_t kNaamKolom = 25;
    const ScoreRij& rij = rijen_.at(static_cast<std::size_t>(r - 1));
    std::string regel = r < 10 ? std::to_string(r) + ". " : std::to_string(r) + ".";
    if (aantalTekens(rij.naam) > kNaamKolom) {
        std::size_t i = 0;
        for (std::size_t teken = 0; teken < kNaamKolom - 1; ++teken) leesUtf8(rij.naam, i);
        regel += rij.naam.substr(0, i);
        regel += "\u2026";
    } else {
        regel += rij.naam;
        regel.append(kNaamKolom - aantalTekens(rij.naam), ' ');
    }
    regel += "  ";
    const std::string score = getalTekst(rij.score);
    regel += score;
    // Four blanks before the level, as in the list line; a longer score takes them from the gap, so
    // that the level stands where it stands after a score of two digits.
    regel.append(score.size() <= 2 ? 4 : (score.size() < 6 ? 6 - score.size() : 1), ' ');
    regel += getalTekst(rij.niveau);
    return regel;
}

std::array<std::string, Scores::kAantalRijen> Scores::regels() const {
    std::array<std::string, kAantalRijen> regels;
    for (int r = 1; r <= kAantalRijen; ++r) regels[r - 1] = ScoreRegel(r);
    return regels;
}

void Scores::voegGetalToe(std::string& uit, double getal) {
    if (std::trunc(getal) == getal && std::fabs(getal) <= kGrootsteGetal) {
        // A whole number, by far the most common: its digits straight into the text.
        char cijfers[24];
        const auto eind = std::to_chars(cijfers, cijfers + sizeof cijfers, static_cast<long long>(getal)).ptr;
        uit.append(cijfers, eind);
        return;
    }
    uit += getalTekst(getal);
}

std::string Scores::getalTekst(double getal) {
    if (std::trunc(getal) == getal && std::fabs(getal) <= kGrootsteGetal) {
        return std::to_string(static_cast<long long>(getal));
    }
    if (!std::isfinite(getal)) return "0";
    // The fewest significant digits that read back as the same number, written in plain or in
    // scientific notation, whichever is shorter (plain on a tie), in the "C" locale. Written out
    // here rather than left to the library, which not every standard library offers for doubles.
    std::string cijfers;
    int exponent = 0;
    Wetenschappelijk schrijver;
    for (int precisie = 1; precisie <= 17; ++precisie) {
        bool zelfde = false;
        const std::string_view tekst = schrijver.schrijf(std::fabs(getal), precisie, zelfde);  // d.ddde+XX
        const auto e = tekst.find('e');
        cijfers.clear();
        for (std::size_t i = 0; i < e; ++i) {
            if (tekst[i] != '.') cijfers += tekst[i];
        }
        exponent = 0;
        for (std::size_t i = e + 2; i < tekst.size(); ++i) exponent = exponent * 10 + (tekst[i] - '0');
        if (tekst[e + 1] == '-') exponent = -exponent;
        if (zelfde) break;
    }
    while (cijfers.size() > 1 && cijfers.back() == '0') cijfers.pop_back();
    const std::string teken = getal < 0 ? "-" : "";
    const int n = static_cast<int>(cijfers.size());

    std::string wetenschappelijk = teken + cijfers.substr(0, 1);
    if (n > 1) wetenschappelijk += "." + cijfers.substr(1);
    const int absExponent = exponent < 0 ? -exponent : exponent;
    wetenschappelijk +=
        std::string("e") + (exponent < 0 ? "-" : "+") + (absExponent < 10 ? "0" : "") + std::to_string(absExponent);

    std::string gewoon = teken;
    if (exponent < 0) {
        gewoon += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + cijfers;
    } else if (exponent + 1 >= n) {
        gewoon += cijfers + std::string(static_cast<std::size_t>(exponent + 1 - n), '0');
    } else {
        gewoon += cijfers.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                  cijfers.substr(static_cast<std::size_t>(exponent + 1));
    }
    return wetenschappelijk.size() < gewoon.size() ? wetenschappelijk : gewoon;
}

}  // namespace tuinzin
