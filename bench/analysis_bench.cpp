// The range checks of both tabs, and one update of the open analysis window
// with its repaint (offscreen: the window painted into an image).
#include "analysis/analysis.h"
#include "texts/language.h"
#include "ui/analysis/analysis_window.h"
#include "worksheet/workbook.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// The boost case that fires checks, on the Up tab; the defaults on the Down tab.
worksheet::Workbook Book() {
    worksheet::Workbook book = worksheet::NewWorkbook();
    const std::pair<worksheet::Cell, const char*> edits[] = {
        {worksheet::Cell::C4, "8"},  {worksheet::Cell::C5, "20"},   {worksheet::Cell::C6, "24"},
        {worksheet::Cell::C7, "1"},  {worksheet::Cell::C8, "0,5"},  {worksheet::Cell::C9, "0"},
        {worksheet::Cell::C10, "0"}, {worksheet::Cell::C11, "100"},
    };
    for (const auto& [cell, text] : edits) book[worksheet::Tab::Up][cell] = text;
    worksheet::Recalculate(book);
    return book;
}

// The shipped materials, as the program hands them to the analysis.
const magnetics::MaterialSource& Shipped() {
    static const magnetics::MaterialSource materials;
    return materials;
}

void BM_AnalyseBothTabs(benchmark::State& state) {
    const worksheet::Workbook book = Book();
    for (auto _ : state) {
        for (worksheet::Tab tab : worksheet::kTabs) {
            benchmark::DoNotOptimize(analysis::Analyse(book[tab], tab, Shipped()));
        }
    }
}
BENCHMARK(BM_AnalyseBothTabs);

// The same with a powder core on both tabs, given as wound: on the Up tab the
// roll-off changes over the range, so its maxima are searched.
void BM_AnalyseBothTabsWithMaterial(benchmark::State& state) {
    worksheet::Workbook book = Book();
    for (worksheet::Tab tab : worksheet::kTabs) {
        book[tab].Core(worksheet::CoreField::Material) = "iron-powder-26";
        book[tab].Core(worksheet::CoreField::Area) = "23,1";
        book[tab].Core(worksheet::CoreField::Surface) = "16";
    }
    benchmark::DoNotOptimize(
        analysis::Analyse(book[worksheet::Tab::Up], worksheet::Tab::Up, Shipped()));
    for (auto _ : state) {
        for (worksheet::Tab tab : worksheet::kTabs) {
            benchmark::DoNotOptimize(analysis::Analyse(book[tab], tab, Shipped()));
        }
    }
}
BENCHMARK(BM_AnalyseBothTabsWithMaterial);

// The same as built: a catalogue ring and wire on both tabs, so that the
// winding, the copper loss by harmonics, iGSE and the temperature are solved.
void BM_AnalyseBothTabsAsBuilt(benchmark::State& state) {
    worksheet::Workbook book = Book();
    for (worksheet::Tab tab : worksheet::kTabs) {
        book[tab].Core(worksheet::CoreField::Material) = "sendust-60";
        book[tab].Core(worksheet::CoreField::Part) = "0077083A7";
        book[tab].Core(worksheet::CoreField::Area) = "107";
        book[tab].Core(worksheet::CoreField::Wire) = "Round 1.00 - Grade 1";
        book[tab][worksheet::Cell::H16] = "98,4";
        book[tab][worksheet::Cell::H15] = "30";
    }
    worksheet::Recalculate(book);
    // The catalogues parsed once, as a session's first use would.
    benchmark::DoNotOptimize(
        analysis::Analyse(book[worksheet::Tab::Up], worksheet::Tab::Up, Shipped()));
    for (auto _ : state) {
        for (worksheet::Tab tab : worksheet::kTabs) {
            benchmark::DoNotOptimize(analysis::Analyse(book[tab], tab, Shipped()));
        }
    }
}
BENCHMARK(BM_AnalyseBothTabsAsBuilt);

void BM_AnalysisWindowUpdate(benchmark::State& state) {
    const worksheet::Workbook book = Book();
    ui::AnalysisWindow window(nullptr, Shipped());
    window.resize(window.sizeHint());
    window.show();
    bool up = true;
    for (auto _ : state) {
        // Alternately the tabs, so that every update changes every plot.
        const worksheet::Tab tab = up ? worksheet::Tab::Up : worksheet::Tab::Down;
        window.Show(book[tab], tab, texts::Language::Czech);
        // Painted as the screen would be: every widget of the window, into an image.
        benchmark::DoNotOptimize(window.grab());
        up = !up;
    }
}
BENCHMARK(BM_AnalysisWindowUpdate)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
