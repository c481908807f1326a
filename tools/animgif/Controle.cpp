/*
 * Tests an encoded GIF against the pictures it was made from and lays pictures out on one sheet
 * for viewing. controleer looks at the raw bytes first, then decodes the whole file, then decodes
 * it piece by piece and stacks the pieces; both decodings go through the same pixel comparison.
 * Problems are collected as text rather than thrown, so one run can report several, and an empty
 * list means nothing was found wrong. The stacked pictures come back with that list, in the form
 * contactblad takes.
 */
#include "Controle.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace animgif {

namespace {

// Pixels that differ from the intended picture, and whether every difference is a small one (a
// pixel moved to a neighbouring palette colour).
struct Verschil {
    int pixels = 0;
    bool klein = true;
};

// Pixels transparent in both pictures count as equal whatever colour they carry. A different size
// or alpha clears `klein`, so the caller reports it even when the count is within its allowance.
Verschil vergelijk(const QImage& a, const QImage& b) {
    Verschil v;
    if (a.size() != b.size()) return {a.width() * a.height(), false};
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
            if (p == q || (qAlpha(p) == 0 && qAlpha(q) == 0)) continue;
            ++v.pixels;
            if (qAlpha(p) != qAlpha(q)) {
                v.klein = false;
                continue;
            }
            // The three channels are summed: 20 off in each makes 60 and is still small, 61 is
            // not.
            const int d = std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            if (d > 60) v.klein = false;
        }
    return v;
}

// The result of read() is not passed on; the caller takes a null image as failure.
QImage leesEen(const QByteArray& gegevens) {
    QByteArray kopie = gegevens;
    QBuffer buffer(&kopie);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lezer(&buffer, "gif");
    QImage beeld;
    lezer.read(&beeld);
    return beeld;
}

// Low byte first, as GIF stores numbers: 2C 01 gives 44 + 256 = 300. Byte i + 1 must exist.
int woord(const std::vector<std::uint8_t>& b, std::size_t i) { return b[i] + 256 * b[i + 1]; }

}  // namespace

Controleverslag controleer(const Resultaat& resultaat, const std::vector<QImage>& bedoeld) {
    Controleverslag verslag;
    auto fout = [&](const QString& tekst) { verslag.fouten << tekst; };
    const std::vector<std::uint8_t>& b = resultaat.bytes;
    const int aantal = static_cast<int>(bedoeld.size());

    const std::vector<std::size_t> markers = zoekMarkers(b);
    // Positions are compared as well as the count, because the player would also cut at a marker
    // that arose by chance in the picture data.
    if (markers != resultaat.markers || static_cast<int>(markers.size()) != aantal)
        fout(QStringLiteral("%1 frame markers for %2 frames").arg(markers.size()).arg(aantal));
    if (b.size() < 2 || b[b.size() - 2] != 0x00 || b.back() != 0x3B)
        fout(QStringLiteral("the file does not end with 00 3B"));
    // This allowance holds for each frame separately, not for the film as a whole.
    const int toegestaan = resultaat.bijsturingen;

    // Transparency: all frames or none, and the background is the transparent index.
    if (markers.size() == resultaat.markers.size() && !markers.empty() && b.size() > markers.back() + 8) {
        // Counted from the marker's 00, byte 4 holds the flags (lowest bit: transparent index
        // present) and byte 7 the index itself. b[11] follows the signature (6 bytes), the screen
        // size (4) and a flag byte.
        const bool eerste = (b[markers.front() + 4] & 0x01) != 0;
        for (std::size_t k = 0; k < markers.size(); ++k) {
            const std::size_t m = markers[k];
            const bool heeft = (b[m + 4] & 0x01) != 0;
            if (heeft != eerste) fout(QStringLiteral("frame %1 differs from frame 1 in transparency").arg(k + 1));
            if (heeft && b[m + 7] != b[11])
                fout(QStringLiteral("frame %1: transparent index %2, background %3")
                         .arg(k + 1)
                         .arg(b[m + 7])
                         .arg(b[11]));
        }
    }

    // The whole file through Qt's reader.
    const QByteArray alles(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
    {
        QByteArray kopie = alles;
        QBuffer buffer(&kopie);
        buffer.open(QIODevice::ReadOnly);
        QImageReader lezer(&buffer, "gif");
        if (lezer.imageCount() != aantal)
            fout(QStringLiteral("QImageReader counts %1 frames, expected %2").arg(lezer.imageCount()).arg(aantal));
        for (int k = 0; k < aantal; ++k) {
            QImage beeld;
            if (!lezer.read(&beeld)) {
                fout(QStringLiteral("frame %1 does not decode: %2").arg(k + 1).arg(lezer.errorString()));
                // Ends only this pass; the stacking below still runs.
                break;
            }
            const Verschil v = vergelijk(beeld, bedoeld[static_cast<std::size_t>(k)]);
            if (v.pixels > toegestaan || !v.klein)
                fout(QStringLiteral("frame %1 from QImageReader differs in %2 pixels").arg(k + 1).arg(v.pixels));
        }
        if (lezer.canRead()) fout(QStringLiteral("QImageReader finds more frames than expected"));
    }

    // The player's way: cut at every marker, decode each frame image alone, stack the rectangles.
    if (markers.empty()) return verslag;
    const std::size_t m0 = markers.front();
    // Everything before the first F9: header, palette, loop extension and the opening 00 21, so
    // that any segment starting at its F9 continues it as a valid stream.
    const QByteArray kop = alles.left(static_cast<qsizetype>(m0 + 2));
    QImage scherm;
    for (std::size_t k = 0; k < markers.size(); ++k) {
        const std::size_t begin = markers[k] + 2;  // the F9 label
        // A segment runs up to the next F9 and so ends with that marker's 00 21; the last one
        // takes the trailer.
        const std::size_t einde = k + 1 < markers.size() ? markers[k + 1] + 2 : b.size();
        const QByteArray segment = alles.mid(static_cast<qsizetype>(begin), static_cast<qsizetype>(einde - begin));
        const QImage beeld = leesEen(kop + segment);
        if (beeld.isNull()) {
            fout(QStringLiteral("frame image %1 does not decode on its own").arg(k + 1));
            return verslag;
        }
        // From F9, the control extension takes 7 bytes and the 2C one more, so the rectangle
        // starts at 8.
        const int links = woord(b, begin + 8), boven = woord(b, begin + 10);
        const int breedte = woord(b, begin + 12), hoogte = woord(b, begin + 14);
        const QImage stuk = beeld.copy(links, boven, breedte, hoogte);
        if (k == 0) {
            scherm = stuk.convertToFormat(QImage::Format_ARGB32);
        } else {
            // Transparent pixels of the piece leave the earlier frames visible.
            QPainter p(&scherm);
            p.drawImage(links, boven, stuk);
        }
        verslag.gestapeld.push_back(scherm);
        const Verschil v = vergelijk(scherm, bedoeld[k]);
        if (v.pixels > toegestaan || !v.klein)
            fout(QStringLiteral("stacked frame %1 differs in %2 pixels").arg(k + 1).arg(v.pixels));
    }
    return verslag;
}

QImage contactblad(const std::vector<QImage>& beelden, int perRij) {
    if (beelden.empty()) return {};
    const QSize maat = beelden.front().size() * 2;
    // Rounds up: 5 pictures at 2 per row need (5 + 1) / 2 = 3 rows. perRij must be at least 1.
    const int rijen = (static_cast<int>(beelden.size()) + perRij - 1) / perRij;
    QImage blad(perRij * (maat.width() + 8) + 8, rijen * (maat.height() + 8) + 8, QImage::Format_RGB32);
    blad.fill(Qt::white);
    QImage ruit(16, 16, QImage::Format_RGB32);
    ruit.fill(QColor(200, 200, 200));
    {
        QPainter r(&ruit);
        r.fillRect(0, 0, 8, 8, QColor(150, 150, 150));
        r.fillRect(8, 8, 8, 8, QColor(150, 150, 150));
    }
    QPainter p(&blad);
    for (std::size_t i = 0; i < beelden.size(); ++i) {
        const int k = static_cast<int>(i);
        // With 150 x 100 pictures, 4 per row, number 5 lands in column 1, row 1, at (316, 216).
        const QRect vak(8 + (k % perRij) * (maat.width() + 8), 8 + (k / perRij) * (maat.height() + 8), maat.width(),
                        maat.height());
        p.fillRect(vak, QBrush(ruit));
        p.drawImage(vak, beelden[i]);
    }
    return blad;
}

}  // namespace animgif
