#include "ui/about/about_controller.h"

#include "ui/about/about_dialog.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QPushButton>

namespace ui {

AboutController::AboutController(MainWindow& mainWindow) : mainWindow_(mainWindow) {
    connect(mainWindow.AboutItem(), &QAction::triggered, this, &AboutController::ShowModal);
    connect(&mainWindow, &MainWindow::unloaded, this, &AboutController::Destroy);
}

AboutController::~AboutController() { Destroy(); }

AboutDialog& AboutController::Dialog() {
    if (dialog_.isNull()) dialog_ = new AboutDialog(&mainWindow_, mainWindow_.Caption());
    return *dialog_;
}

void AboutController::ShowModal() {
    AboutDialog& dialog = Dialog();
    dialog.OkButton()->setFocus();
    dialog.exec();
    // OK, Enter and Esc only hid it; the close box ends it, so the next opening
    // creates it anew with its own texts.
    if (!dialog_.isNull() && dialog_->ClosedByCloseBox()) Destroy();
}

void AboutController::Destroy() { delete dialog_.data(); }

}  // namespace ui
