// Tuinzin: practise Dutch punctuation by memorising a sentence and typing it back.
#include "core/Teksten.h"
#include "ui/Geluidsbron.h"
#include "ui/Logboek.h"
#include "ui/Ontwerp.h"
#include "ui/frmIntro.h"
#include "ui/frmMuziek.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

namespace {

// While the toolkit starts, its own messages are held back: when there is no screen to show a
// window on, it would print several English lines and abort. The child's teacher gets one clear
// line and the exit code 1 instead; the held lines follow only with TUINZIN_LOG set.
QtMessageHandler standaardMeldingen = nullptr;
QStringList vastgehouden;

void bijHetStarten(QtMsgType soort, const QMessageLogContext& context, const QString& tekst) {
    if (soort != QtFatalMsg) {
        vastgehouden.push_back(tekst);
        return;
    }
    if (qEnvironmentVariableIntValue("TUINZIN_LOG") != 0) {
        for (const QString& regel : vastgehouden) std::fprintf(stderr, "%s\n", qPrintable(regel));
        std::fprintf(stderr, "%s\n", qPrintable(tekst));
    }
    (void)context;
    std::fprintf(stderr, "%.*s\n", static_cast<int>(tuinzin::teksten::kGeenBeeldscherm.size()),
                 tuinzin::teksten::kGeenBeeldscherm.data());
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

int main(int argc, char* argv[]) {
    standaardMeldingen = qInstallMessageHandler(bijHetStarten);
    QApplication app(argc, argv);
    qInstallMessageHandler(standaardMeldingen);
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
