// Reducing drawn frames to one shared palette of at most 256 colours (median cut, standard C++).
#pragma once

#include "GifSchrijver.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace animgif {

// At most maxKleuren colours for `pixels`; `vast` is entry 0 and keeps its exact value.
std::vector<Kleur> maakPalet(const std::vector<Kleur>& pixels, std::size_t maxKleuren, Kleur vast);

// The index of the nearest palette colour for every pixel.
std::vector<std::uint8_t> wijsToe(const std::vector<Kleur>& pixels, const std::vector<Kleur>& palet);

}  // namespace animgif
