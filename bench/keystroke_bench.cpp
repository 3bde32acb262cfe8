// One keystroke in an input cell, from the key event to every result label
// updated; painting is excluded (offscreen, no event processing in the loop).
#include "app/session.h"
#include "ui/main/main_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void SendKey(QWidget* target, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
}

// With a material on both tabs when the argument is 1: the core checks run
// with the range checks on every keystroke.
void BM_Keystroke(benchmark::State& state) {
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QFile file(QStringLiteral("lang.ini"));
    file.open(QIODevice::WriteOnly);
    file.write("cz\r\n");
    file.close();
    app::Session session;
    session.Start();
    ui::MainWindow& w = *session.MainWindow();
    if (state.range(0) == 1) {
        for (worksheet::Tab tab : worksheet::kTabs) {
            w.SetCoreText(tab, worksheet::CoreField::Material, "iron-powder-26");
            w.SetCoreText(tab, worksheet::CoreField::Area, "23,1");
            w.SetCoreText(tab, worksheet::CoreField::Surface, "16");
        }
    }
    QLineEdit* cell = w.Cell(worksheet::Tab::Up, worksheet::Cell::C11);
    cell->setFocus();
    cell->end(false);
    bool type = true;
    for (auto _ : state) {
        // Alternately "705" and back to "70": each keystroke changes the results.
        if (type) {
            SendKey(cell, Qt::Key_5, QStringLiteral("5"));
        } else {
            SendKey(cell, Qt::Key_Backspace, QStringLiteral("\b"));
        }
        type = !type;
        benchmark::DoNotOptimize(w.ResultLabel(worksheet::Tab::Up, worksheet::Cell::C16)->text());
    }
    QDir::setCurrent(QDir::tempPath());
}
BENCHMARK(BM_Keystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    app::SetUpApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
