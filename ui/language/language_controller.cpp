#include "ui/language/language_controller.h"

#include "ui/language/apply_language.h"
#include "ui/language/language_file.h"
#include "ui/language/language_state.h"
#include "ui/main/main_window.h"

#include <QAction>

namespace ui {

LanguageController::LanguageController(MainWindow& mainWindow, AboutController& about)
    : mainWindow_(mainWindow), about_(about) {
    connect(&mainWindow, &MainWindow::applyLanguageRequested, this,
            [this] { ApplyLanguage(mainWindow_, about_); });
    connect(mainWindow.OptCesky(), &QAction::triggered, this, &LanguageController::ChooseCzech);
    connect(mainWindow.OptAnglicky(), &QAction::triggered, this,
            &LanguageController::ChooseEnglish);
    connect(&mainWindow, &MainWindow::aboutToUnload, this, &LanguageController::SaveAtClosing);
}

void LanguageController::ChooseCzech() {
    langChanged = true;
    langCode = QStringLiteral("cz");
    mainWindow_.OptCesky()->setChecked(true);
    mainWindow_.OptAnglicky()->setChecked(false);
    ApplyLanguage(mainWindow_, about_);
}

void LanguageController::ChooseEnglish() {
    langChanged = true;
    langCode = QStringLiteral("en");
    mainWindow_.OptCesky()->setChecked(false);
    mainWindow_.OptAnglicky()->setChecked(true);
    ApplyLanguage(mainWindow_, about_);
}

void LanguageController::SaveAtClosing() {
    if (langChanged) WriteLanguageFile(&mainWindow_);
}

}  // namespace ui
