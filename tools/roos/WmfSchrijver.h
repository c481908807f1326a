#pragma once
// A small writer of Windows Metafiles (placeable header, META header, records), standard C++ only.
// It writes just what our pictures need: pens, brushes, polygons, polylines and ellipses. Objects
// take the lowest free slot of the object table, as they do when the file is played, and the header
// gets the table size and the largest record the file really needs.
#include <cstdint>
#include <span>
#include <vector>

namespace tuinzin::roos {

struct Punt {
    int x = 0;
    int y = 0;
};

struct Kleur {
    std::uint8_t rood = 0, groen = 0, blauw = 0;
};

class WmfSchrijver {
public:
    // The window runs from (0, 0) to (breedte, hoogte); the placeable header's bounding box is the same.
    WmfSchrijver(int breedte, int hoogte, int eenhedenPerInch);

    int pen(Kleur kleur, int breedte);  // a solid pen; returns its slot
    int geenPen();
    int kwast(Kleur kleur);  // a solid brush
    int geenKwast();
    void kies(int slot);
    void wis(int slot);
    void vulRegelWinding(bool winding);

    void veelhoek(std::span<const Punt> punten);
    void lijnen(std::span<const Punt> punten);
    void ellips(int links, int boven, int rechts, int onder);

    // The complete file, EOF record included.
    std::vector<std::uint8_t> bytes() const;

private:
    void record(std::uint16_t functie, std::span<const std::uint16_t> parameters);
    void punten(std::uint16_t functie, std::span<const Punt> punten);
    int nieuwObject();

    int breedte_, hoogte_, eenhedenPerInch_;
    std::vector<std::uint16_t> records_;  // the records, as little-endian words
    std::vector<bool> bezet_;             // the object table
    std::uint32_t grootsteRecord_ = 3;    // the EOF record
};

}  // namespace tuinzin::roos
