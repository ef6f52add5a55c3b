// Steel-model evaluations per second: a sweep window evaluates a model at
// every one of its points, a chemistry sweep 50 times per curve; and the
// reading of the largest atlas text.
#include "ion_model.h"
#include "kasatkin_model.h"
#include "text_code.h"
#include "text_detect.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

static void kasatkin_evaluations(benchmark::State& state)
{
    KasatkinSteel steel;
    steel.parse_composition("0.15 0.3 1.0 0.012 0.02 0.1 0.05 0.05 0.02 0.01 0.01 0 0.02 0.008 0.03 0");
    double t = 1.0;
    for (auto _ : state) {
        kasatkin_evaluate(steel, t);
        benchmark::DoNotOptimize(steel.hv);
        t = t < 300.0 ? t * 1.07 : 1.0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(kasatkin_evaluations);

static void ion_evaluations(benchmark::State& state)
{
    IonSteel steel;
    steel.parse_composition("0.15 0.3 1.0");
    double t = 1.0;
    for (auto _ : state) {
        ion_evaluate(steel, t);
        benchmark::DoNotOptimize(steel.hv);
        t = t < 300.0 ? t * 1.07 : 1.0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ion_evaluations);

// One chemistry sweep as its window runs it: 50 steps of one element.
static void kasatkin_chemistry_sweep(benchmark::State& state)
{
    KasatkinSteel steel;
    steel.parse_composition("0.15 0.3 1.0");
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) {
            steel.kasatkin_vary_element(0, i, 50);
            kasatkin_evaluate(steel, 10.0);
            benchmark::DoNotOptimize(steel.hv);
        }
    }
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(kasatkin_chemistry_sweep);

static void composition_lines(benchmark::State& state)
{
    CompositionRecord record;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            record.parse_composition("0.15 0.3 1.0 0.012 0.02 0.1 0.05 0.05 0.02 0.01 0.01 0 0.02 0.008 0.03 0"));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(composition_lines);

// The reading of an atlas text of code page 1251 at the readers' largest
// size (16 MB): its code page judged and the text decoded, in passes that
// grow with the text and no more.
static void cp1251_text_16mb(benchmark::State& state)
{
    const std::string line =
        to_code_page("Сталь 09Г2Д для мостов: феррит 20 %, бейнит 30 %, перлит 5 %\r\nСт3сп 1.5 700 20 30 5 250\r\n",
                     charset_cyrillic);
    std::string text;
    while (text.size() + line.size() <= (std::size_t{16} << 20)) text += line;
    for (auto _ : state) {
        const TextReading r = read_file_text(text);
        benchmark::DoNotOptimize(r.text.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(cp1251_text_16mb)->Unit(benchmark::kMillisecond);
