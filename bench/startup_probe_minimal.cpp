// The baseline: a minimal Qt window that just shows a label.
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Hello"));
    label.show();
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
