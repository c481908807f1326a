/*
 * Builds a Windows Metafile in memory as a growing list of 16-bit words. Each drawing call packs
 * its arguments into a parameter array and passes it to record(), which appends it to records_ and
 * keeps the largest record size. The constructor puts the window setup first, and bytes() wraps
 * the list in two headers and an end record without changing it. The file never names a slot when
 * an object is created, so bezet_ has to mimic the numbering of the player, and records must stay
 * in call order.
 */
#include "WmfSchrijver.h"

#include <algorithm>
#include <stdexcept>

namespace tuinzin::roos {
namespace {

// Negative values become two's complement, so -1 is stored as 0xFFFF. Anything outside the range
// throws instead of wrapping to a wrong coordinate.
std::uint16_t woord(int getal) {
    if (getal < -32768 || getal > 32767) throw std::out_of_range("coordinate does not fit in 16 bits");
    return static_cast<std::uint16_t>(getal);
}

// Red goes in the low byte and green in the high byte: red 212 with green 36 gives 0x24D4. Blue
// follows in a word of its own.
std::uint16_t kleurLaag(Kleur k) { return static_cast<std::uint16_t>(k.rood | (k.groen << 8)); }

void schrijf16(std::vector<std::uint8_t>& uit, std::uint16_t w) {
    uit.push_back(static_cast<std::uint8_t>(w & 0xFF));
    uit.push_back(static_cast<std::uint8_t>(w >> 8));
}

void schrijf32(std::vector<std::uint8_t>& uit, std::uint32_t d) {
    schrijf16(uit, static_cast<std::uint16_t>(d & 0xFFFF));
    schrijf16(uit, static_cast<std::uint16_t>(d >> 16));
}

}  // namespace

WmfSchrijver::WmfSchrijver(int breedte, int hoogte, int eenhedenPerInch)
    : breedte_(breedte),
      hoogte_(hoogte),
      eenhedenPerInch_(eenhedenPerInch) {
    const std::uint16_t anisotroop[] = {8};
    record(0x0103, anisotroop);  // META_SETMAPMODE
    const std::uint16_t oorsprong[] = {0, 0};
    record(0x020B, oorsprong);  // META_SETWINDOWORG (y, x)
    const std::uint16_t grootte[] = {woord(hoogte), woord(breedte)};
    record(0x020C, grootte);  // META_SETWINDOWEXT (y, x)
    const std::uint16_t transparant[] = {1};
    record(0x0102, transparant);  // META_SETBKMODE
}

int WmfSchrijver::nieuwObject() {
    const auto vrij = std::find(bezet_.begin(), bezet_.end(), false);
    // Taken before push_back, which may invalidate vrij. With no free slot, vrij is the end, so
    // this is the old table size, the index of the new entry.
    const auto slot = static_cast<int>(vrij - bezet_.begin());
    if (vrij == bezet_.end())
        bezet_.push_back(true);
    else
        *vrij = true;
    return slot;
}

int WmfSchrijver::pen(Kleur kleur, int breedte) {
    const std::uint16_t p[] = {0, woord(breedte), 0, kleurLaag(kleur), kleur.blauw};
    record(0x02FA, p);  // META_CREATEPENINDIRECT
    return nieuwObject();
}

int WmfSchrijver::geenPen() {
    // Style 5 is the null pen. It still occupies a slot and is selected and deleted like any
    // other.
    const std::uint16_t p[] = {5, 0, 0, 0, 0};
    record(0x02FA, p);
    return nieuwObject();
}

int WmfSchrijver::kwast(Kleur kleur) {
    const std::uint16_t p[] = {0, kleurLaag(kleur), kleur.blauw, 0};
    record(0x02FC, p);  // META_CREATEBRUSHINDIRECT
    return nieuwObject();
}

int WmfSchrijver::geenKwast() {
    const std::uint16_t p[] = {1, 0, 0, 0};
    record(0x02FC, p);
    return nieuwObject();
}

void WmfSchrijver::kies(int slot) {
    const std::uint16_t p[] = {woord(slot)};
    record(0x012D, p);  // META_SELECTOBJECT
}

void WmfSchrijver::wis(int slot) {
    if (slot < 0 || slot >= int(bezet_.size()) || !bezet_[std::size_t(slot)])
        throw std::logic_error("deleting an empty object slot");
    bezet_[std::size_t(slot)] = false;
    const std::uint16_t p[] = {woord(slot)};
    record(0x01F0, p);  // META_DELETEOBJECT
}

void WmfSchrijver::vulRegelWinding(bool winding) {
    const std::uint16_t p[] = {static_cast<std::uint16_t>(winding ? 2 : 1)};
    record(0x0106, p);  // META_SETPOLYFILLMODE
}

void WmfSchrijver::veelhoek(std::span<const Punt> p) { punten(0x0324, p); }
void WmfSchrijver::lijnen(std::span<const Punt> p) { punten(0x0325, p); }

void WmfSchrijver::ellips(int links, int boven, int rechts, int onder) {
    // Fixed parameters are stored last argument first, hence bottom, right, top, left.
    const std::uint16_t p[] = {woord(onder), woord(rechts), woord(boven), woord(links)};
    record(0x0418, p);  // META_ELLIPSE
}

void WmfSchrijver::punten(std::uint16_t functie, std::span<const Punt> punten) {
    // The limit also keeps the count within the range of woord().
    if (punten.empty() || punten.size() > 8000) throw std::length_error("polygon with no points or too many");
    std::vector<std::uint16_t> p;
    p.push_back(woord(int(punten.size())));
    for (const auto& punt : punten) {
        p.push_back(woord(punt.x));
        p.push_back(woord(punt.y));
    }
    record(functie, p);
}

void WmfSchrijver::record(std::uint16_t functie, std::span<const std::uint16_t> parameters) {
    // The size counts words, including its own two and the function number: one parameter makes 4.
    const auto woorden = static_cast<std::uint32_t>(3 + parameters.size());
    records_.push_back(static_cast<std::uint16_t>(woorden & 0xFFFF));
    records_.push_back(static_cast<std::uint16_t>(woorden >> 16));
    records_.push_back(functie);
    records_.insert(records_.end(), parameters.begin(), parameters.end());
    grootsteRecord_ = std::max(grootsteRecord_, woorden);
}

std::vector<std::uint8_t> WmfSchrijver::bytes() const {
    std::vector<std::uint8_t> uit;
    // Placeable header; its checksum is the XOR of the ten words before it.
    const std::uint16_t plaatsbaar[] = {
        0xCDD7, 0x9AC6, 0, 0, 0, woord(breedte_), woord(hoogte_), woord(eenhedenPerInch_), 0, 0};
    std::uint16_t controle = 0;
    for (auto w : plaatsbaar) {
        schrijf16(uit, w);
        controle ^= w;
    }
    schrijf16(uit, controle);

    // Counts the 9 header words, the records and the 3 words of the end record, but not the
    // placeable header. With only the 18 setup words this gives 30.
    const auto totaal = static_cast<std::uint32_t>(9 + records_.size() + 3);
    schrijf16(uit, 2);       // on disk
    schrijf16(uit, 9);       // header size in words
    schrijf16(uit, 0x0300);  // version
    schrijf32(uit, totaal);
    // The table never shrinks, so its size is the largest number of objects that existed at once.
    schrijf16(uit, static_cast<std::uint16_t>(bezet_.size()));
    schrijf32(uit, grootsteRecord_);
    schrijf16(uit, 0);

    for (auto w : records_) schrijf16(uit, w);
    schrijf32(uit, 3);  // META_EOF
    schrijf16(uit, 0);
    return uit;
}

}  // namespace tuinzin::roos
