// The floor for the idle measurement (scripts/measure-idle): a bare window of the same size with
// the same 600 ms title marquee and nothing else. Whatever the real program uses beyond this, it
// spends on its own pictures, timers and controls. With --tekst the window also shows one line of
// text, so that the font system starts as it does for any window with text.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget venster;
    QString titel = QString(30, QLatin1Char(' ')) + QStringLiteral("KAAL");
    venster.setWindowTitle(titel);
    venster.resize(800, 560);
    if (QApplication::arguments().contains(QStringLiteral("--tekst"))) {
        auto* regel = new QLabel(QStringLiteral("Een venster met tekst"), &venster);
        regel->setFont(QFont(QStringLiteral("Arial"), 24, QFont::Bold));
        regel->move(40, 40);
    }
    venster.show();
    QTimer marquee;
    QObject::connect(&marquee, &QTimer::timeout, [&] {
        titel = titel.mid(1) + titel.left(1);
        venster.setWindowTitle(titel);
    });
    marquee.start(600);
    return app.exec();
}
