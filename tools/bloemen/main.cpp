// Writes the flower pictures bloem1.jpg to bloem18.jpg into the given folder.
// Usage: bloemen <output folder> [number ...]   (no numbers: all eighteen)
#include "Platen.h"

#include <QDir>
#include <QImageWriter>

#include <cstdio>
#include <cstdlib>
#include <vector>

// Turns the command line into a list of picture numbers, then renders and saves them one by one,
// printing each path once it is written. Exit code 2 means wrong arguments, 1 a folder or file
// that could not be written.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder> [number ...]\n", argv[0]);
        return 2;
    }
    const QDir map(QString::fromLocal8Bit(argv[1]));
    if (!map.exists() && !QDir().mkpath(map.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    std::vector<int> nummers;
    // Text that is not a number becomes 0, which the range check below rejects.
    for (int i = 2; i < argc; ++i) nummers.push_back(std::atoi(argv[i]));
    if (nummers.empty())
        for (int n = 1; n <= bloemen::AantalPlaten; ++n) nummers.push_back(n);

    for (int n : nummers) {
        // Checked per picture, so those before a wrong number have already been written.
        if (n < 1 || n > bloemen::AantalPlaten) {
            std::fprintf(stderr, "no picture %d\n", n);
            return 2;
        }
        // JPEG has no alpha channel, hence the opaque format.
        const QImage plaat = bloemen::maakPlaat(n).convertToFormat(QImage::Format_RGB32);
        const QString pad = map.filePath(QStringLiteral("bloem%1.jpg").arg(n));
        QImageWriter schrijver(pad, "jpeg");
        schrijver.setQuality(85);
        schrijver.setOptimizedWrite(true);
        if (!schrijver.write(plaat)) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(pad), qPrintable(schrijver.errorString()));
            return 1;
        }
        std::printf("%s\n", qPrintable(pad));
    }
    return 0;
}
