// The floor for the idle measurement (scripts/measure-idle): a bare window of the same size with
// the same 600 ms title marquee and nothing else. Whatever the real program uses beyond this, it
// spends on its own pictures, timers and controls.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget venster;
    QString titel = QString(30, QLatin1Char(' ')) + QStringLiteral("KAAL");
    venster.setWindowTitle(titel);
    venster.resize(800, 560);
    venster.show();
    QTimer marquee;
    QObject::connect(&marquee, &QTimer::timeout, [&] {
        titel = titel.mid(1) + titel.left(1);
        venster.setWindowTitle(titel);
    });
    marquee.start(600);
    return app.exec();
}
