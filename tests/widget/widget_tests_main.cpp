// Runs the widget test classes on the offscreen platform. With a class name
// as the first argument only that class runs (one CTest test per class); a
// name that matches no class, or a class without a test function, fails the
// run. "--check-classes A B ..." fails unless A B ... are exactly the classes
// listed below, so that CTest's list and this one cannot drift apart.
#include "about_test.h"
#include "analysis_test.h"
#include "app/session.h"
#include "design_test.h"
#include "high_dpi_test.h"
#include "language_test.h"
#include "main_window_test.h"
#include "robustness_test.h"

#include <QApplication>
#include <QMetaMethod>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <functional>
#include <set>
#include <string>

namespace {

struct TestClass {
    const char* name;
    std::function<std::unique_ptr<QObject>()> make;
};

template <typename T>
TestClass Class(const char* name) {
    return {name, [] { return std::make_unique<T>(); }};
}

// The test functions of a class: its private slots but the fixture's own.
int TestFunctionCount(const QObject& test) {
    static const std::set<std::string> kFixture{"init", "cleanup", "initTestCase",
                                                "cleanupTestCase"};
    const QMetaObject* meta = test.metaObject();
    int count = 0;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        const std::string name = method.name().toStdString();
        const bool data = name.size() > 5 && name.compare(name.size() - 5, 5, "_data") == 0;
        if (method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Private &&
            !data && !kFixture.count(name)) {
            ++count;
        }
    }
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The material table is the shipped one, whatever materials file the
    // machine's user keeps: the data folder is an empty one of the run's own.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication application(argc, argv);
    app::SetUpApplication();
    QApplication::setQuitOnLastWindowClosed(false);

    const TestClass classes[] = {
        Class<MainWindowTest>("MainWindowTest"), Class<LanguageTest>("LanguageTest"),
        Class<AboutTest>("AboutTest"),           Class<RobustnessTest>("RobustnessTest"),
        Class<HighDpiTest>("HighDpiTest"),       Class<AnalysisTest>("AnalysisTest"),
        Class<DesignTest>("DesignTest"),
    };

    if (argc > 1 && std::strcmp(argv[1], "--check-classes") == 0) {
        std::set<std::string> registered(argv + 2, argv + argc);
        std::set<std::string> compiled;
        for (const TestClass& c : classes) compiled.insert(c.name);
        if (registered == compiled) return 0;
        std::fprintf(stderr, "the test classes CTest runs differ from those compiled in\n");
        return 1;
    }

    const char* only = argc > 1 && argv[1][0] != '-' ? argv[1] : nullptr;
    int failures = 0;
    int ran = 0;
    for (const TestClass& c : classes) {
        // Without a name every class runs but the one that needs a scaled screen.
        const bool wanted =
            only ? std::strcmp(only, c.name) == 0 : std::strcmp(c.name, "HighDpiTest") != 0;
        if (!wanted) continue;
        const std::unique_ptr<QObject> test = c.make();
        if (std::strcmp(test->metaObject()->className(), c.name) != 0 ||
            TestFunctionCount(*test) == 0) {
            std::fprintf(stderr, "%s: misnamed, or without a test function\n", c.name);
            return 1;
        }
        failures += QTest::qExec(test.get(), only ? argc - 1 : argc, only ? argv + 1 : argv);
        ++ran;
    }
    if (ran == 0) {
        std::fprintf(stderr, "no test class named %s\n", only ? only : "(none)");
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
