#include "app/session.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    app::SetUpApplication();
    app::Session session;
    session.Start();
    return QApplication::exec();
}
