// Runs the widget test classes on the offscreen platform. With a class name
// as the first argument only that class runs (one CTest test per class).
#include "about_test.h"
#include "app/session.h"
#include "high_dpi_test.h"
#include "language_test.h"
#include "main_window_test.h"
#include "robustness_test.h"

#include <QApplication>
#include <QTest>

#include <cstring>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    app::SetUpApplication();
    QApplication::setQuitOnLastWindowClosed(false);

    const char* only = argc > 1 && argv[1][0] != '-' ? argv[1] : nullptr;
    int failures = 0;
    auto run = [&](QObject&& test) {
        if (only && std::strcmp(only, test.metaObject()->className()) != 0) return;
        failures += QTest::qExec(&test, only ? argc - 1 : argc, only ? argv + 1 : argv);
    };
    run(MainWindowTest());
    run(LanguageTest());
    run(AboutTest());
    run(RobustnessTest());
    // Only when asked for by name: it needs QT_SCALE_FACTOR=2.
    if (only) run(HighDpiTest());
    return failures == 0 ? 0 : 1;
}
