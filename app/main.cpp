#include "app/command_line.h"
#include "app/session.h"
#include "project_version.h"

#include <QApplication>
#include <QFile>

#include <csignal>
#include <cstdio>
#include <iostream>

namespace {

std::vector<std::string_view> Arguments(int argc, char** argv) {
    return std::vector<std::string_view>(argv + 1, argv + argc);
}

}  // namespace

int main(int argc, char** argv) {
    // Past a file-size limit (ulimit -f) a save fails with "File too large"
    // and is reported, instead of the signal killing the window and its edits.
    std::signal(SIGXFSZ, SIG_IGN);
    // The line is judged before the window system is needed: --help,
    // --version and a usage problem answer with or without a display.
    const app::CommandLine line = app::ParseCommandLine(Arguments(argc, argv));
    if (line.action == app::CommandLine::Action::Help) {
        std::cout << app::UsageText() << std::flush;
        return std::cout ? 0 : 1;
    }
    if (line.action == app::CommandLine::Action::Version) {
        std::cout << "chokedesigner " << kProjectVersion << '\n' << std::flush;
        return std::cout ? 0 : 1;
    }
    if (line.action == app::CommandLine::Action::Usage) {
        std::cerr << "chokedesigner: " << line.problem << "; try 'chokedesigner --help'\n";
        return 2;
    }

    QApplication application(argc, argv);
    app::SetUpApplication();
    app::Session session;
    // The name as the system gave it: it need not be valid text.
    session.Start(QByteArray::fromStdString(line.file));
    return QApplication::exec();
}
