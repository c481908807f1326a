// Comparing the longest sentence of the bank with a worst-case answer of 300 characters, as the
// check does after a wrong answer: the alignment, the named differences and the Dutch lines.
#include "core/Tekst.h"
#include "core/Uitleg.h"
#include "core/Vergelijking.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace {

using namespace tuinzin;

std::string langsteZin() {
    std::string langste;
    for (int niveau = 1; niveau <= 5; ++niveau) {
        std::ifstream in(std::string(TUINZIN_ASSETS) + "/Data/zinnen" + std::to_string(niveau) + ".txt",
                         std::ios::binary);
        std::string regel;
        while (std::getline(in, regel)) {
            const std::string zin = cp1252NaarUtf8(regel.substr(0, regel.find_first_of("|\r")));
            if (aantalTekens(zin) > aantalTekens(langste)) langste = zin;
        }
    }
    return langste;
}

// Exactly 300 characters: the sentence twice, without its commas and capitals, then letters.
std::string veelFouten(const std::string& zin) {
    std::u32string stuk;
    for (const char32_t c : naarTekens(zin)) {
        if (c == ',') continue;
        stuk += (c >= 'A' && c <= 'Z') ? c + 32 : c;
    }
    std::u32string antwoord = stuk + U" " + stuk;
    while (antwoord.size() < 300) antwoord += U"abc ";
    antwoord.resize(300);
    return naarUtf8(antwoord);
}

// 300 characters of random letters, blanks and marks: a different sentence.
std::string willekeurig() {
    std::mt19937 toeval(7);
    const std::string tekens = "abcdefghijklmnopqrstuvwxyz    ,.";
    std::string uit;
    for (int i = 0; i < 300; ++i) uit += tekens[toeval() % tekens.size()];
    return uit;
}

void vergelijkEnLeg(benchmark::State& state, const std::string& antwoord) {
    const std::string zin = langsteZin();
    state.SetLabel(std::to_string(aantalTekens(zin)) + " x " + std::to_string(aantalTekens(antwoord)) + " tekens");
    for (auto _ : state) {
        const Vergelijking v = vergelijk(zin, antwoord);
        benchmark::DoNotOptimize(uitleg(v));
    }
}

void TweeKeerDeZinMetFouten(benchmark::State& state) { vergelijkEnLeg(state, veelFouten(langsteZin())); }
void AndereTekens(benchmark::State& state) { vergelijkEnLeg(state, willekeurig()); }

BENCHMARK(TweeKeerDeZinMetFouten)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(AndereTekens)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
