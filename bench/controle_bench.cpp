// One whole answer check without sound: compare, read the top 10, insert, save durably, read again.
#include "core/Oefening.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

using namespace tuinzin;

// Closes every box at once.
class StilleView : public OefeningView {
public:
    void toonStand(const Stand&) override {}
    void toonZin(const std::string&) override {}
    void toonTelling(int, int) override {}
    void wisAntwoord() override {}
    void toonBloem(Beeldplek, int) override {}
    void zetWekker(std::chrono::milliseconds) override {}
    void stopWekker() override {}
    void toonMelding(const Melding&) override {
        if (oefening) oefening->meldingGesloten(Keuze::Ok);
    }
    void toonTitel(const std::string&) override {}
    Instellingen instellingen() const override { return {3, 30, false}; }
    void startAnimatie() override {}
    void speel(Effect) override {
        if (oefening) oefening->geluidAfgelopen();
    }
    Oefening* oefening = nullptr;
};

void Controle(benchmark::State& state) {
    std::random_device rd;
    const auto map = std::filesystem::temp_directory_path() / ("tuinzin-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(map / "Data");
    {
        std::ofstream zinnen(map / "Data" / "zinnen3.txt", std::ios::binary);
        for (int i = 0; i < 314; ++i) zinnen << "Als het regent, blijven we lekker binnen en spelen we een spel.\r\n";
    }
    StilleView view;
    KlokToeval toeval;
    Oefening oefening(view, toeval, Mappen{map, [&] { return map; }, map / "Data"}, [] { return std::string("Noor"); });
    view.oefening = &oefening;
    oefening.Opnieuw();
    oefening.Starten();
    const std::string antwoord = oefening.Opdracht();
    for (auto _ : state) {
        oefening.Klaar();
        oefening.Controleer(antwoord);
    }
    std::filesystem::remove_all(map);
}
BENCHMARK(Controle)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
