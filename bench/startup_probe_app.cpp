// The program's own start-up (lang.ini present, so the main window opens
// directly, with its first recalculation), ending as soon as the window is shown.
#include "app/session.h"
#include "ui/main/main_window.h"

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    app::SetUpApplication();
    app::Session session;
    session.Start();
    // After the first show has been processed: report the wall clock, then leave.
    QTimer::singleShot(0, &application, [&application] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("%lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        application.quit();
    });
    return QApplication::exec();
}
