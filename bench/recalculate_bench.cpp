#include "worksheet/workbook.h"

#include <benchmark/benchmark.h>

// One Recalculate of both tabs with the default inputs, as after every keystroke.
static void BM_RecalculateDefaults(benchmark::State& state) {
    worksheet::Workbook book = worksheet::NewWorkbook();
    worksheet::Recalculate(book);
    for (auto _ : state) {
        worksheet::Recalculate(book);
        benchmark::DoNotOptimize(book);
    }
}
BENCHMARK(BM_RecalculateDefaults);

// A keystroke that changes a value: the frequency alternates between two texts.
static void BM_RecalculateAfterEdit(benchmark::State& state) {
    worksheet::Workbook book = worksheet::NewWorkbook();
    worksheet::Recalculate(book);
    bool odd = false;
    for (auto _ : state) {
        book[worksheet::Tab::Up][worksheet::Cell::C11] = (odd = !odd) ? "7" : "70";
        worksheet::Recalculate(book);
        benchmark::DoNotOptimize(book);
    }
}
BENCHMARK(BM_RecalculateAfterEdit);
