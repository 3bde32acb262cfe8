// The program's own start-up (lang.ini present, so the main window opens
// directly, with its first recalculation), ending as soon as the window is shown.
#include "app/session.h"
#include "shown_clock.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    app::SetUpApplication();
    app::Session session;
    session.Start();
    ReportShownAndQuit(application);
    return QApplication::exec();
}
