#pragma once

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>

// After the first show has been processed by the event loop, prints the wall
// clock in nanoseconds (for bench/startup.sh) and quits.
inline void ReportShownAndQuit(QCoreApplication& application) {
    QTimer::singleShot(0, &application, [&application] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("%lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        application.quit();
    });
}
