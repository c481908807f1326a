// Tuinzin: practise Dutch punctuation by memorising a sentence and typing it back.
#include "media/SdlAudio.h"
#include "ui/Ontwerp.h"
#include "ui/frmIntro.h"
#include "ui/frmMuziek.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tuinzin"));
    // The program ends only through its closing window, never because a window was closed.
    QApplication::setQuitOnLastWindowClosed(false);
    // Message and input boxes in a clear, child-sized letter.
    QApplication::setFont(tuinzin::maakLetter(tuinzin::Letter{QStringLiteral("Arial"), 12, false, false}));

    auto* intro = new tuinzin::frmIntro();
    intro->show();
    const int code = QApplication::exec();

    if (tuinzin::frmMuziek* muziek = tuinzin::frmMuziek::huidig()) {
        muziek->close();
        delete muziek;
    }
    tuinzin::SluitAudio();
    return code;
}
