// The search for chokes over the catalogue, on the machine's threads, for the
// default Down tab: the catalogue's powder parts, at its load and at a
// thousandth of an ampere (where the copper loss all but vanishes and the
// core loss creeps down with every turn); every ring shape with every powder
// material. Memory: the process's peak, reported beside.
#include "search/suggest.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

const magnetics::MaterialSource& Shipped() {
    static const magnetics::MaterialSource source;
    return source;
}

void Search(benchmark::State& state, bool allShapes, const char* load = nullptr) {
    worksheet::Workbook book = worksheet::NewWorkbook();
    worksheet::Recalculate(book);
    if (load) {
        book[worksheet::Tab::Down][worksheet::Cell::C7] = load;
        worksheet::Recalculate(book);
    }
    search::Options options;
    options.allShapes = allShapes;
    Shipped().Cores();  // the catalogues parsed once, as a session's first use would
    Shipped().Wires();
    std::size_t candidates = 0;
    for (auto _ : state) {
        search::Progress progress;
        const search::Outcome outcome =
            search::Suggest(book, worksheet::Tab::Down, Shipped(), options, progress);
        candidates = outcome.candidates;
        benchmark::DoNotOptimize(outcome);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["cores"] = static_cast<double>(candidates);
    state.counters["peakMiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

void BM_SuggestPowderParts(benchmark::State& state) { Search(state, false); }
BENCHMARK(BM_SuggestPowderParts)->Unit(benchmark::kMillisecond)->UseRealTime();

// At 1 mA (down.C7=0,001): meant to stay under 5 s on two cores.
void BM_SuggestPowderPartsAtLightLoad(benchmark::State& state) { Search(state, false, "0,001"); }
BENCHMARK(BM_SuggestPowderPartsAtLightLoad)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

void BM_SuggestEveryShapeAndPowder(benchmark::State& state) { Search(state, true); }
BENCHMARK(BM_SuggestEveryShapeAndPowder)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
