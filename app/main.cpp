#include "app/command_line.h"
#include "app/session.h"
#include "project_version.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <iostream>

namespace {

std::vector<std::string_view> Arguments(int argc, char** argv) {
    return std::vector<std::string_view>(argv + 1, argv + argc);
}

}  // namespace

int main(int argc, char** argv) {
    // --help and --version answer before any window system is needed.
    const app::CommandLine early = app::ParseCommandLine(Arguments(argc, argv));
    if (early.action == app::CommandLine::Action::Help) {
        std::cout << app::UsageText() << std::flush;
        return std::cout ? 0 : 1;
    }
    if (early.action == app::CommandLine::Action::Version) {
        std::cout << "chokedesigner " << kProjectVersion << '\n' << std::flush;
        return std::cout ? 0 : 1;
    }

    QApplication application(argc, argv);
    // Qt has taken its own options out of argv by now.
    const app::CommandLine line = app::ParseCommandLine(Arguments(argc, argv));
    if (line.action == app::CommandLine::Action::Usage) {
        std::cerr << "chokedesigner: " << line.problem << "; try 'chokedesigner --help'\n";
        return 2;
    }
    app::SetUpApplication();
    app::Session session;
    session.Start(QFile::decodeName(QByteArray::fromStdString(line.file)));
    return QApplication::exec();
}
