#include "app/session.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    app::SetUpApplication();
    app::Session session;
    // chokedesigner FILE opens a design file; Qt has taken its own options.
    const QStringList arguments = QCoreApplication::arguments();
    session.Start(arguments.size() > 1 ? arguments.at(1) : QString());
    return QApplication::exec();
}
