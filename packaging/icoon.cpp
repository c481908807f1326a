// Draws the program's icon at the sizes of the hicolor theme:
//   tuinzin_icoon <icon.svg> <icons folder> <name> <size>...
// writes <icons folder>/<size>x<size>/apps/<name>.png for every size.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[]) {
    // Drawing into an image needs no screen, so no window-system connection either.
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: tuinzin_icoon <icon.svg> <icons folder> <name> <size>...\n");
        return 2;
    }
    QSvgRenderer tekening(args[1]);
    if (!tekening.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    for (qsizetype i = 4; i < args.size(); ++i) {
        bool getal = false;
        const int maat = args[i].toInt(&getal);
        if (!getal || maat <= 0) {
            std::fprintf(stderr, "not a size: %s\n", qPrintable(args[i]));
            return 2;
        }
        QImage beeld(maat, maat, QImage::Format_ARGB32_Premultiplied);
        beeld.fill(Qt::transparent);
        QPainter schilder(&beeld);
        schilder.setRenderHint(QPainter::Antialiasing);
        tekening.render(&schilder);
        schilder.end();
        const QString map = QStringLiteral("%1/%2x%2/apps").arg(args[2]).arg(maat);
        if (!QDir().mkpath(map) || !beeld.save(map + QLatin1Char('/') + args[3] + QStringLiteral(".png"))) {
            std::fprintf(stderr, "cannot write the %dx%d icon in %s\n", maat, maat, qPrintable(map));
            return 1;
        }
    }
    return 0;
}
