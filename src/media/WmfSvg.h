#pragma once
// A checked Windows Metafile written out as SVG, so that a browser can show it. Every shape becomes
// one SVG element in the picture's own logical units, inside a group that maps the window in force
// when it was drawn onto the picture, as the painter in media/Wmf.h maps it; pens, brushes (solid,
// hollow, hatched), fill rules and saved drawing states are followed the same way. No window toolkit
// is needed: the browser edition's build runs this.
#include "media/WmfPlaatje.h"

#include <string>

namespace tuinzin {

// The picture as an SVG document `breedte` x `hoogte` units large, its frame stretched to fill it
// (as the picture box stretches it). A shape that would draw nothing (no pen and no fill) is left out.
std::string wmfNaarSvg(const WmfPlaatje& plaatje, int breedte, int hoogte);

}  // namespace tuinzin
