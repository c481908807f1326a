// Draws the animated flower and writes it as Beeld/bloemen.gif with our own GIF encoder.
// Usage: animgif <output.gif> [<contact sheet.png>]
// The file is only written when every check of Controle passes; the contact sheet shows what the
// program's player puts on the screen after each frame.
#include "Bloemfilm.h"
#include "Controle.h"
#include "GifSchrijver.h"
#include "Palet.h"

#include <QFile>

#include <cstdio>

using namespace animgif;

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s <output.gif> [<contact sheet.png>]\n", argv[0]);
        return 2;
    }
    const std::vector<Scene> scenes = draaiboek();
    std::vector<QImage> beelden;
    std::vector<Kleur> allePixels;
    for (const Scene& s : scenes) {
        beelden.push_back(tekenScene(s));
        const QImage& b = beelden.back();
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) {
                const QRgb p = b.pixel(x, y);
                allePixels.push_back({static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
                                      static_cast<std::uint8_t>(qBlue(p))});
            }
    }
    const QColor grijs = Achtergrond;
    const Kleur achtergrond{static_cast<std::uint8_t>(grijs.red()), static_cast<std::uint8_t>(grijs.green()),
                            static_cast<std::uint8_t>(grijs.blue())};

    Film film;
    film.breedte = FilmBreedte;
    film.hoogte = FilmHoogte;
    film.palet = maakPalet(allePixels, 256, achtergrond);
    film.achtergrond = 0;
    const std::size_t perBeeld = static_cast<std::size_t>(FilmBreedte * FilmHoogte);
    std::vector<QImage> bedoeld;
    for (std::size_t k = 0; k < scenes.size(); ++k) {
        const std::vector<Kleur> stuk(allePixels.begin() + static_cast<std::ptrdiff_t>(k * perBeeld),
                                      allePixels.begin() + static_cast<std::ptrdiff_t>((k + 1) * perBeeld));
        Beeldje beeld{wijsToe(stuk, film.palet), static_cast<std::uint16_t>(scenes[k].wachttijd)};
        // What the frame should look like in palette colours.
        QImage doel(FilmBreedte, FilmHoogte, QImage::Format_RGB32);
        for (std::size_t i = 0; i < perBeeld; ++i) {
            const Kleur c = film.palet[beeld.pixels[i]];
            doel.setPixel(static_cast<int>(i % FilmBreedte), static_cast<int>(i / FilmBreedte), qRgb(c.r, c.g, c.b));
        }
        bedoeld.push_back(doel);
        film.beelden.push_back(std::move(beeld));
    }

    const Resultaat gif = schrijfGif(film);
    const Controleverslag verslag = controleer(gif, bedoeld);
    if (argc == 3 && !contactblad(verslag.gestapeld, 4).save(QString::fromLocal8Bit(argv[2])))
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
    std::printf("%s: %zu bytes, %zu colours, %zu frames, %d nudges\n", argv[1], gif.bytes.size(), film.palet.size(),
                film.beelden.size(), gif.bijsturingen);
    for (std::size_t k = 0; k < gif.rechthoeken.size(); ++k) {
        const Rechthoek& r = gif.rechthoeken[k];
        std::printf("  frame %2zu  delay %3d  rect %3d,%3d  %3dx%3d\n", k + 1, film.beelden[k].wachttijd, r.links,
                    r.boven, r.breedte, r.hoogte);
    }
    return 0;
}
