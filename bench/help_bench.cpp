// The help window's work per tick (composing one frame with the real help text) and per pass
// (painting the gradient). A tick comes every 100 ms, so a frame should cost well under 2 ms.
//
// `help_bench --scroll=SECONDS` instead opens one help window on the screen, lets it scroll for
// that long and prints the CPU time the process used meanwhile (scripts/measure-help-cpu).
#include "ui/Algemeen.h"
#include "ui/frmHelp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <string>

#include <benchmark/benchmark.h>

namespace {

using tuinzin::frmHelp;

// A window whose text fills the picture: the lines around the 17th to the 32nd are in view.
void zetMiddenInDeTekst(frmHelp& venster) { venster.zetVerschuiving(-300); }

void BM_HelpFrame(benchmark::State& state) {
    frmHelp venster;
    venster.findChild<QTimer*>(QStringLiteral("tmrVeld"))->stop();
    for (auto _ : state) {
        zetMiddenInDeTekst(venster);
        venster.tmrVeld_Timer();
        benchmark::DoNotOptimize(venster.frame().constBits());
    }
    state.counters["regels"] = venster.aantalHelpRegels();
}
BENCHMARK(BM_HelpFrame)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The same with the window on screen: the frame is also painted onto the window.
void BM_HelpFrameOpScherm(benchmark::State& state) {
    frmHelp venster;
    venster.show();
    venster.findChild<QTimer*>(QStringLiteral("tmrVeld"))->stop();
    QApplication::processEvents();
    QWidget* beeld = venster.findChild<QWidget*>(QStringLiteral("picEinde"));
    for (auto _ : state) {
        zetMiddenInDeTekst(venster);
        venster.tmrVeld_Timer();
        beeld->repaint();
    }
    venster.close();
}
BENCHMARK(BM_HelpFrameOpScherm)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// Once per pass: the gradient in twips into the back buffer.
void BM_TekenVerloop(benchmark::State& state) {
    QImage vlak(frmHelp::kBreedte, frmHelp::kHoogte, QImage::Format_RGB32);
    for (auto _ : state) {
        tuinzin::TekenVerloop(vlak, 15);
        benchmark::DoNotOptimize(vlak.constBits());
    }
}
BENCHMARK(BM_TekenVerloop)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

double cpuSeconden() {
    rusage gebruik{};
    getrusage(RUSAGE_SELF, &gebruik);
    auto sec = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return sec(gebruik.ru_utime) + sec(gebruik.ru_stime);
}

// One help window scrolling on the screen; prints the CPU share of one core after a second to settle.
int laatScrollen(int seconden) {
    auto* venster = new frmHelp();
    venster->show();
    double cpuBegin = 0;
    QElapsedTimer klok;
    const int beginStap = venster->verschuiving();
    QTimer::singleShot(1000, [&] {
        cpuBegin = cpuSeconden();
        klok.start();
    });
    QTimer::singleShot(1000 + seconden * 1000, [&] {
        const double cpu = cpuSeconden() - cpuBegin;
        const double muur = static_cast<double>(klok.elapsed()) / 1000.0;
        std::printf("platform %s: %d steps in %.1f s wall, %.3f s CPU = %.2f %% of one core\n",
                    qPrintable(QGuiApplication::platformName()), beginStap - venster->verschuiving(), muur + 1.0, cpu,
                    100.0 * cpu / muur);
        venster->close();
        QApplication::quit();
    });
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    int scrollen = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--scroll=", 9) == 0) scrollen = std::stoi(argv[i] + 9);
    }
    if (scrollen <= 0 && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tuinzin::Algemeen::zetProgramMap(TUINZIN_ASSETS);  // the real help text
    if (scrollen > 0) return laatScrollen(scrollen);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
