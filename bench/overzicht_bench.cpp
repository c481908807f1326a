// Opening the teacher's overview on a full computer: 500 children who each practised 20 rules.
// Reading the progress file, building the table and showing the window, until it has been painted.
#include "core/Voortgang.h"
#include "ui/Algemeen.h"
#include "ui/frmOverzicht.h"

#include <QApplication>

#include <filesystem>
#include <random>

#include <benchmark/benchmark.h>

namespace {

using namespace tuinzin;

void OpenOverzicht(benchmark::State& state) {
    std::random_device rd;
    const auto map = std::filesystem::temp_directory_path() / ("tuinzin-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(map / "Data");
    Algemeen::zetProgramMap(map);
    Voortgang voortgang(Voortgang::bestandIn(Algemeen::gegevensMap()));
    std::mt19937 toeval(7);
    for (int k = 0; k < Voortgang::kMaxKinderen; ++k) {
        for (int keer = 0; keer < Voortgang::kRecent; ++keer) {
            std::vector<Regel> geoefend;
            for (int r = 0; r < 20; ++r) geoefend.push_back(alleRegels()[static_cast<std::size_t>(r)].regel);
            std::vector<Regel> gemist{geoefend[toeval() % 20]};
            voortgang.registreer("Kind " + std::to_string(k), geoefend, gemist, 1718000000 + k * 100 + keer);
        }
    }
    voortgang.schrijf();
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
