// The little visitors of the flower pictures: bees of several kinds, butterflies of several kinds,
// ladybirds and a dragonfly. Each picture gets its own, so that no two pictures share the same
// drawing.
#pragma once

#include "Kwast.h"

namespace bloemen {

enum class Bijsoort {
    Honingbij,    // seen from above, wings raised
    Hommel,       // a round, furry bumblebee seen from above
    Zijaanzicht,  // a honeybee flying, seen from the side, with pollen on its legs
    Zweefvlieg,   // a hoverfly: banded like a bee, big eyes, wings spread flat
};

enum class Vlindersoort {
    Vos,             // orange with a dark rim and white dots
    Dagpauwoog,      // rust red with eyes on every wing
    Koolwitje,       // white with black tips and spots
    Oranjetipje,     // white with orange tips
    Citroenvlinder,  // lemon yellow, pointed wings
    Blauwtje,        // small, blue with a white fringe
    Page,            // pale yellow with black bands and tails
    Atalanta,        // black with red bands and white spots
};

// `hoek` turns the insect (degrees clockwise, 0 = head up). A negative maat mirrors it.
void tekenBij(QPainter& p, QPointF plek, double maat, double hoek, Bijsoort soort = Bijsoort::Honingbij);
// open: 1 wings spread flat, towards 0 folded up.
void tekenVlinder(QPainter& p, QPointF plek, double maat, double hoek, Vlindersoort soort, double open = 1.0);
void tekenLieveheersbeestje(QPainter& p, QPointF plek, double maat, double hoek);
void tekenLibel(QPainter& p, QPointF plek, double maat, double hoek);

}  // namespace bloemen
