#pragma once
// Windows Metafile (WMF) pictures, read by our own code and painted with QPainter.
//
// Reading happens in two steps. leesWmf() checks the whole byte string and turns it into a plain list
// of drawing records (WmfPlaatje); nothing is drawn yet and no QPainter is involved. tekenWmf() then
// paints that list into a target rectangle, stretched to fill it (the picture box stretches, so the
// aspect ratio is not kept).
//
// What is drawn: window origin and extent, background mode and colour, polygon fill mode, pens and
// solid, hollow and hatched brushes, selecting and deleting objects, saving and restoring the drawing
// state, move-to/line-to, polygons, polylines, poly-polygons, ellipses, rectangles, rounded rectangles,
// arcs, pies and chords. The map mode is read but every picture is drawn as if it were anisotropic:
// the window is mapped onto the target rectangle. Text, bitmaps, clipping, raster operations and
// viewport records are skipped by their size. Fonts, palettes, regions and pattern brushes still take
// their place in the object table (so later indices stay right); a selected pattern brush fills grey.
//
// What is refused (leesWmf returns nothing and, if asked, puts a short reason for the log in *fout):
// anything that does not fit the format, and anything that points outside itself.
//  - data shorter than the headers, or larger than kMaxWmfGrootte;
//  - a placeable header (key 0x9AC6CDD7) that is cut off or has an empty or inside-out bounding box.
//    Its checksum is not checked: many programs write it wrongly, and every field it covers is checked
//    on its own anyway;
//  - a META header with a wrong type, header size or version;
//  - a record whose size is under 3 words (the record header alone), that runs past the end of the
//    data, or that is larger than the header's largest record; a data string with no EOF record;
//  - a record too short for its own parameters;
//  - point counts of zero or less, or more points than the record holds; poly-polygons with no
//    polygons, an empty polygon, or a total of more than 65535 points;
//  - a window extent of 0 in either direction (it would divide by zero), or a plain file that never
//    sets its window extent (its size would be unknown);
//  - creating an object when the object table (sized by the header) is full; selecting or deleting
//    an index outside the table or of an empty (never filled or deleted) slot;
//  - more than kMaxWmfDiepte saved drawing states.
// A restore of a drawing state that was never saved is dropped, as the system itself does.
// All of this is checked in one pass over the data, so refusing takes time linear in its length.
//
// Drawing takes bounded time as well: pens are kept narrower than the device, shapes whose edges
// cross the same rows very often are drawn without antialiasing, and a picture whose counted work
// exceeds a budget (about a second of drawing), or that has drawn for two seconds, is cut short
// (see WmfTekenen.cpp). Ordinary clip art never comes near these limits, and then the result is
// the same on every run.
#include "media/WmfPlaatje.h"

#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

namespace tuinzin {

// The counted work of all shapes together may not exceed this (see WmfTekenen.cpp).
inline constexpr double kWmfWerkBudget = 1e9;

// What a drawing cost: the counted work of the shapes that were drawn, and whether the rest of the
// picture was left out because the budget was spent.
struct WmfTekenwerk {
    double gedaan = 0;
    bool afgebroken = false;
};

// Paints the picture with its frame stretched onto doel (in the painter's current coordinates).
// The painter's state is left as it was found.
WmfTekenwerk tekenWmf(const WmfPlaatje& plaatje, QPainter& painter, const QRectF& doel);

// Reads and draws in one go onto a transparent image of the given size; a null image when the data
// are refused or the size is empty.
QImage wmfNaarBeeld(std::span<const std::uint8_t> bytes, QSize grootte, std::string* fout = nullptr,
                    WmfTekenwerk* werk = nullptr);

}  // namespace tuinzin
