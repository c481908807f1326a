// Tuinzin: practise Dutch punctuation by memorising a sentence and typing it back.
#include "ui/Geluidsbron.h"
#include "ui/Logboek.h"
#include "ui/Ontwerp.h"
#include "ui/frmIntro.h"
#include "ui/frmMuziek.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tuinzin"));
    tuinzin::startLogboek();
    QApplication::setDesktopFileName(QStringLiteral(TUINZIN_APP_ID));  // the menu entry's icon on the task bar
    // The program ends only through its closing window, never because a window was closed.
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's own texts (the answer box's context menu, for one) in Dutch as well.
    QTranslator qtTeksten;
    if (qtTeksten.load(QLocale(QLocale::Dutch, QLocale::Netherlands), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTeksten);
    }
    // Message and input boxes in a clear, child-sized letter.
    QApplication::setFont(tuinzin::maakLetter(tuinzin::Letter{QStringLiteral("Arial"), 12, false, false}));

    auto* intro = new tuinzin::frmIntro();
    intro->show();
    const int code = QApplication::exec();

    if (tuinzin::frmMuziek* muziek = tuinzin::frmMuziek::huidig()) {
        muziek->close();
        delete muziek;
    }
    tuinzin::sluitGeluid();
    return code;
}
