// Recording one check in the progress file of a full computer: 500 children who each practised 20
// rules. Read, count the exercise, write durably and atomically: the work after every answer.
#include "VolleVoortgang.h"
#include "core/Voortgang.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

namespace {

using namespace tuinzin;

std::filesystem::path maakVolleMap() {
    std::random_device rd;
    const auto map = std::filesystem::temp_directory_path() / ("tuinzin-bench-" + std::to_string(rd()));
    schrijfVolleVoortgang(Voortgang::bestandIn(map));
    return map;
}

void RegistreerEnBewaar(benchmark::State& state) {
    const auto map = maakVolleMap();
    const auto pad = Voortgang::bestandIn(map);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(pad));
    const std::vector<Regel> geoefend{Regel::HoofdletterBegin, Regel::KommaOpsomming, Regel::Punt};
    const std::vector<Regel> gemist{Regel::KommaOpsomming};
    std::int64_t tijd = 1800000000;
    for (auto _ : state) {
        const auto uitkomst = bewaarOefening(pad, "Kind 250", geoefend, gemist, ++tijd);
        if (!uitkomst.bewaard) state.SkipWithError("not saved");
    }
    std::filesystem::remove_all(map);
}
BENCHMARK(RegistreerEnBewaar)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The same without the disk: parsing and writing the text only.
void LeesEnSchrijfInGeheugen(benchmark::State& state) {
    const auto map = maakVolleMap();
    Voortgang voortgang(Voortgang::bestandIn(map));
    voortgang.lees();
    const std::string inhoud = voortgang.bestandsInhoud();
    for (auto _ : state) {
        Voortgang v(Voortgang::bestandIn(map));
        v.leesInhoud(inhoud);
        benchmark::DoNotOptimize(v.bestandsInhoud());
    }
    std::filesystem::remove_all(map);
}
BENCHMARK(LeesEnSchrijfInGeheugen)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
