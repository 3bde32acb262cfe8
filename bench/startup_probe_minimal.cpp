// The baseline: a minimal Qt window that just shows a label.
#include "shown_clock.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Hello"));
    label.show();
    ReportShownAndQuit(application);
    return QApplication::exec();
}
