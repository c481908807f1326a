// Draws the animated flower and writes it as Beeld/bloemen.gif with our own GIF encoder.
// Usage: animgif <output.gif> [<contact sheet.png>]
// The file is only written when every check of Controle passes and the film ends where it begins;
// the contact sheet shows what the program's player puts on the screen after each frame.
#include "Bloemfilm.h"
#include "Controle.h"
#include "GifSchrijver.h"
#include "Palet.h"

#include <QFile>

#include <cstdio>

using namespace animgif;

namespace {

Kleur kleurVan(QRgb p) {
    return {static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
            static_cast<std::uint8_t>(qBlue(p))};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s <output.gif> [<contact sheet.png>]\n", argv[0]);
        return 2;
    }
    const std::vector<Scene> scenes = draaiboek();
    std::vector<QImage> beelden;
    std::vector<Kleur> gekleurd;  // every painted pixel of every frame
    for (std::size_t k = 0; k < scenes.size(); ++k) {
        const Beeldresultaat r = tekenScene(scenes[k]);
        if (r.afgeknipt > 0)
            std::fprintf(stderr, "note: frame %zu cuts %d pixels of moving parts at the outline\n", k + 1, r.afgeknipt);
        beelden.push_back(r.beeld);
        for (int y = 0; y < r.beeld.height(); ++y)
            for (int x = 0; x < r.beeld.width(); ++x)
                if (qAlpha(r.beeld.pixel(x, y)) != 0) gekleurd.push_back(kleurVan(r.beeld.pixel(x, y)));
    }

    // Entry 0 is the transparent one; the painted pixels share the other 255.
    Film film;
    film.breedte = FilmBreedte;
    film.hoogte = FilmHoogte;
    film.palet = maakPalet(gekleurd, 256, kleurVan(Doorzichtig.rgb()));
    film.achtergrond = 0;
    film.doorzichtig = 0;
    film.overlap = 2;
    const std::vector<Kleur> verf(film.palet.begin() + 1, film.palet.end());
    std::vector<QImage> bedoeld;
    for (std::size_t k = 0; k < scenes.size(); ++k) {
        const QImage& b = beelden[k];
        std::vector<Kleur> pixels;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) pixels.push_back(kleurVan(b.pixel(x, y)));
        std::vector<std::uint8_t> index = wijsToe(pixels, verf);
        // What the frame should look like in palette colours.
        QImage doel(FilmBreedte, FilmHoogte, QImage::Format_ARGB32);
        for (std::size_t i = 0; i < index.size(); ++i) {
            const int x = static_cast<int>(i % FilmBreedte), y = static_cast<int>(i / FilmBreedte);
            if (qAlpha(b.pixel(x, y)) == 0) {
                index[i] = 0;
                doel.setPixel(x, y, 0u);
            } else {
                ++index[i];
                const Kleur c = film.palet[index[i]];
                doel.setPixel(x, y, qRgb(c.r, c.g, c.b));
            }
        }
        bedoeld.push_back(doel);
        film.beelden.push_back({std::move(index), static_cast<std::uint16_t>(scenes[k].wachttijd)});
    }

    const Resultaat gif = schrijfGif(film);
    Controleverslag verslag = controleer(gif, bedoeld);
    // The player hides every later frame when the cycle starts over: the last frame must look like
    // the first, or the picture jumps at every turn.
    if (bedoeld.back() != bedoeld.front()) verslag.fouten << QStringLiteral("the film does not end where it begins");
    if (argc == 3 && !contactblad(verslag.gestapeld, 6).save(QString::fromLocal8Bit(argv[2])))
        std::fprintf(stderr, "cannot write the contact sheet %s\n", argv[2]);
    for (const QString& f : verslag.fouten) std::fprintf(stderr, "check failed: %s\n", qPrintable(f));
    if (!verslag.fouten.isEmpty()) return 1;

    QFile uit(QString::fromLocal8Bit(argv[1]));
    if (!uit.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        uit.write(reinterpret_cast<const char*>(gif.bytes.data()), static_cast<qint64>(gif.bytes.size())) !=
            static_cast<qint64>(gif.bytes.size())) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    int duur = 0;
    for (const Beeldje& b : film.beelden) duur += b.wachttijd;
    std::printf("%s: %zu bytes, %zu colours, %zu frames, %.1f s a cycle, %d nudges\n", argv[1], gif.bytes.size(),
                film.palet.size(), film.beelden.size(), duur / 100.0, gif.bijsturingen);
    for (std::size_t k = 0; k < gif.rechthoeken.size(); ++k) {
        const Rechthoek& r = gif.rechthoeken[k];
        std::printf("  frame %2zu  delay %3d  rect %3d,%3d  %3dx%3d\n", k + 1, film.beelden[k].wachttijd, r.links,
                    r.boven, r.breedte, r.hoogte);
    }
    return 0;
}
