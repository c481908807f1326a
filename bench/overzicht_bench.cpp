// Opening the teacher's overview on a full computer: 500 children who each practised 20 rules.
// Reading the progress file, building the table and showing the window, until it has been painted.
#include "core/Voortgang.h"
#include "ui/Algemeen.h"
#include "ui/frmOverzicht.h"

#include <QApplication>

#include <filesystem>
#include <random>

#include "VolleVoortgang.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tuinzin;

void OpenOverzicht(benchmark::State& state) {
    std::random_device rd;
    const auto map = std::filesystem::temp_directory_path() / ("tuinzin-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(map / "Data");
    Algemeen::zetProgramMap(map);
    schrijfVolleVoortgang(Voortgang::bestandIn(Algemeen::gegevensMap()));
    for (auto _ : state) {
        frmOverzicht* venster = openOverzicht(nullptr);
        venster->repaint();
        QApplication::processEvents();
        state.PauseTiming();
        if (venster->model()->rowCount() != Voortgang::kMaxKinderen) state.SkipWithError("not every child");
        delete venster;
        QApplication::processEvents();
        state.ResumeTiming();
    }
    Algemeen::zetProgramMap({});
    std::filesystem::remove_all(map);
}
BENCHMARK(OpenOverzicht)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
