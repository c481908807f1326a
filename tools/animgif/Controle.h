// Checks a written film the way its readers will see it, before the file is saved:
// - the frame marker 00 21 F9 occurs exactly once per frame, right before each graphic control
//   extension, and the file ends with a block terminator and the trailer;
// - Qt's GIF reader counts all frames and decodes each one to the intended picture;
// - the file cut at every marker into single-frame GIF streams (as the program's player does),
//   each decoded, cut to its image rectangle and stacked at its offset over the frames before it,
//   shows the intended picture after every frame;
// - a film with a transparent index carries it in every frame, and the logical screen's
//   background is that index (so a reader paints nothing where a frame is transparent).
#pragma once

#include "GifSchrijver.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

namespace animgif {

struct Controleverslag {
    QStringList fouten;
    std::vector<QImage> gestapeld;  // what the player shows after each frame
};

// `bedoeld`: the intended picture after every frame (ARGB; alpha 0 where nothing is painted). Up to
// resultaat.bijsturingen pixels may differ slightly: the pixels the encoder moved to a neighbouring
// colour.
Controleverslag controleer(const Resultaat& resultaat, const std::vector<QImage>& bedoeld);

// All stacked frames side by side in rows, at double size, each over a chequered ground that shows
// where they are transparent.
QImage contactblad(const std::vector<QImage>& beelden, int perRij);

}  // namespace animgif
