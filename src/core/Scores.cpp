#include "core/Scores.h"

#include "core/Bestand.h"
#include "core/Tekst.h"
#include "core/Teksten.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

namespace tuinzin {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr double kGrootsteGetal = 1e15;  // larger numbers cannot be whole numbers we write exactly
// How long a save waits for another copy of the program that is saving on the same table.
constexpr std::chrono::milliseconds kSlotWacht{2000};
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
    // Read in the "C" locale whatever the user's, so a point is always the decimal point.
    std::istringstream lezer{std::string(s)};
    lezer.imbue(std::locale::classic());
    double getal = 0;
    if (!(lezer >> getal)) return std::nullopt;
    if (!std::isfinite(getal) || std::fabs(getal) > kGrootsteGetal) return std::nullopt;
    return getal;
}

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
    return ScoreRij{Scores::bewaarbareNaam(cp1252NaarUtf8(naam)), *score, *niveau};
}

// Sort order of the table: highest score first; an empty row is a free place below every score.
bool hoger(const ScoreRij& a, const ScoreRij& b) {
    const bool aLeeg = a.naam.empty() && a.score == 0;
    const bool bLeeg = b.naam.empty() && b.score == 0;
    if (aLeeg != bLeeg) return bLeeg;
    return !aLeeg && a.score > b.score;
}

}  // namespace

Scores::Scores(std::filesystem::path bestand) : bestand_(std::move(bestand)) {}

void Scores::LeesScores() {
    // A link is not followed: what it names may belong to someone else, and its bytes must not be
    // copied into a backup beside the table.
    auto uitkomst = leesBestandUitkomst(bestand_, kMaxTabel, Koppeling::NietVolgen);
    switch (uitkomst.soort) {
    case Leesuitkomst::Soort::Gelezen:
        leesInhoud(uitkomst.inhoud);
        break;
    case Leesuitkomst::Soort::Ontbreekt:
        leesInhoud(std::nullopt);
        break;
    case Leesuitkomst::Soort::TeGroot: {
        // The rows in the part that was read count; the line the cap cut off does not. The file
        // itself is kept whole before the table replaces it.
        const auto einde = uitkomst.inhoud.find_last_of("\r\n");
        uitkomst.inhoud.resize(einde == std::string::npos ? 0 : einde + 1);
        leesInhoud(uitkomst.inhoud);
        onregelmatig_.reset();
        teGroot_ = true;
        break;
    }
    case Leesuitkomst::Soort::Onleesbaar:
        leesInhoud(std::nullopt);
        onleesbaar_ = true;
        break;
    }
    rechten_ = uitkomst.rechten;
}

void Scores::leesInhoud(const std::optional<std::string>& inhoud) {
    // The file is the truth: rows it no longer holds (deleted or trimmed by hand) do not come back.
    rijen_ = {};
    onregelmatig_.reset();
    onleesbaar_ = false;
    teGroot_ = false;
    rechten_ = std::filesystem::perms::unknown;
    if (inhoud) {
        std::string_view tekst = *inhoud;
        if (tekst.starts_with(kBom)) tekst.remove_prefix(kBom.size());
        int gelezen = 0;
        bool verloren = false;  // a line the table cannot take over
        for (const auto regel : tekstregels(tekst)) {
            const auto rij = leesRij(regel);
            if (!rij || gelezen == kAantalRijen) {
                verloren = true;
                continue;
            }
            rijen_[gelezen++] = *rij;
        }
        if (verloren) onregelmatig_ = *inhoud;
    }
}

void Scores::VoegScoreIn(std::string_view naam, double punten, double niveau) {
    // A table edited by hand may be out of order, and the insertion needs it in order. Equal scores
    // keep their order from the file, so a table already in order is written back byte for byte.
    std::stable_sort(rijen_.begin(), rijen_.end(), hoger);
    const std::string kandidaat = bewaarbareNaam(naam.empty() ? teksten::kStandaardNaam : naam);
    if (!(punten > rijen_[kAantalRijen - 1].score)) return;
    int p = 0;
    while (rijen_[p].score >= punten) ++p;
    for (int r = kAantalRijen - 1; r > p; --r) rijen_[r] = rijen_[r - 1];
    rijen_[p] = ScoreRij{kandidaat, punten, niveau};
}

std::string Scores::bestandsInhoud() const {
    std::string inhoud;
    for (const auto& rij : rijen_) {
        inhoud += '"';
        inhoud += utf8NaarCp1252(rij.naam);  // names are made safe when they enter the table
        inhoud += "\",";
        inhoud += getalTekst(rij.score);
        inhoud += ',';
        inhoud += getalTekst(rij.niveau);
        inhoud += "\r\n";
    }
    return inhoud;
}

SchrijfUitkomst Scores::SchrijfScores() {
    SchrijfUitkomst uitkomst;
    if (onleesbaar_) {
        // Something is there that could not be read: it may hold ten champions, so it stays.
        uitkomst.fout = std::make_error_code(std::errc::permission_denied);
        uitkomst.nietGelezen = true;
        return uitkomst;
    }
    // The copy is as private as the table was, and so is the new table.
    const auto modus = rechten_ == std::filesystem::perms::unknown ? std::nullopt : std::optional(rechten_);
    if (onregelmatig_ || teGroot_) {
        auto kopie = bestand_;
        kopie += ".bak";
        for (int n = 2;; ++n) {
            // Anything at the name, a link too, takes it: a copy is never written through a link.
            const auto status = std::filesystem::symlink_status(kopie, uitkomst.fout);
            if (status.type() == std::filesystem::file_type::not_found) break;
            if (uitkomst.fout) return uitkomst;  // the folder cannot even be looked into
            kopie = bestand_;
            kopie += ".bak" + std::to_string(n);
        }
        uitkomst.fout.clear();
        if (onregelmatig_) {
            uitkomst.fout = schrijfAtomisch(kopie, *onregelmatig_, modus);
        } else {
            // Too large to copy (perhaps a sparse file of gigabytes): the file itself is kept, under a
            // second name, or moved aside where the file system has no second names.
            std::filesystem::create_hard_link(bestand_, kopie, uitkomst.fout);
            if (uitkomst.fout) std::filesystem::rename(bestand_, kopie, uitkomst.fout);
        }
        if (uitkomst.fout) return uitkomst;  // never replace a file whose content is not kept
        uitkomst.reservekopie = kopie;
        onregelmatig_.reset();
        teGroot_ = false;
    }
    uitkomst.fout = schrijfAtomisch(bestand_, bestandsInhoud(), modus);
    return uitkomst;
}

SchrijfUitkomst Scores::bewaarScore(std::string_view naam, double punten, double niveau) {
    // Two copies of the program on one table: without the lock, one could read, the other write,
    // and the first write over the second's row.
    SchrijfUitkomst uitkomst;
    if (bestand_.has_parent_path()) std::filesystem::create_directories(bestand_.parent_path(), uitkomst.fout);
    if (uitkomst.fout) return uitkomst;
    auto slotBestand = bestand_;
    slotBestand += ".lock";
    const Bestandsslot slot(slotBestand, kSlotWacht);
    if (!slot.vast()) {
        uitkomst.fout = slot.fout();
        return uitkomst;
    }
    // Under the lock no other copy is saving, so what a killed save left behind can go.
    ruimOudeTijdelijkeOp(bestand_);
    LeesScores();
    VoegScoreIn(naam, punten, niveau);
    return SchrijfScores();
}

std::string Scores::ScoreRegel(int r) const {
    const ScoreRij& rij = rijen_.at(static_cast<std::size_t>(r - 1));
    std::string regel = r < 10 ? std::to_string(r) + ". " : std::to_string(r) + ".";
    regel += rij.naam;
    const auto lengte = aantalTekens(rij.naam);
    if (lengte < 25) regel.append(25 - lengte, ' ');
    regel += "  ";
    regel += getalTekst(rij.score);
    regel += "    ";
    regel += getalTekst(rij.niveau);
    return regel;
}

std::array<std::string, Scores::kAantalRijen> Scores::regels() const {
    std::array<std::string, kAantalRijen> regels;
    for (int r = 1; r <= kAantalRijen; ++r) regels[r - 1] = ScoreRegel(r);
    return regels;
}

std::string Scores::bewaarbareNaam(std::string_view naam) {
    std::string schoon(naam);
    for (char& c : schoon) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"')
            c = '\'';
        else if (b < 0x20 || b == 0x7F)
            c = ' ';
    }
    return cp1252NaarUtf8(utf8NaarCp1252(schoon));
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
    for (int precisie = 1; precisie <= 17; ++precisie) {
        std::ostringstream schrijver;
        schrijver.imbue(std::locale::classic());
        schrijver << std::scientific << std::setprecision(precisie - 1) << std::fabs(getal);
        const std::string tekst = schrijver.str();  // d.ddde+XX
        std::istringstream lezer(tekst);
        lezer.imbue(std::locale::classic());
        double terug = 0;
        lezer >> terug;
        const auto e = tekst.find('e');
        cijfers.clear();
        for (char c : tekst.substr(0, e)) {
            if (c != '.') cijfers += c;
        }
        exponent = std::stoi(tekst.substr(e + 1));
        if (terug == std::fabs(getal)) break;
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
