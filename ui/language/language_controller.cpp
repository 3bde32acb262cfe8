#include "ui/language/language_controller.h"

#include "ui/language/apply_language.h"
#include "ui/language/language_file.h"
#include "ui/language/language_state.h"
#include "ui/language/toolkit_language.h"
#include "ui/main/main_window.h"

#include <QAction>

namespace ui {

LanguageController::LanguageController(MainWindow& mainWindow, AboutController& about)
    : mainWindow_(mainWindow), about_(about) {
    connect(&mainWindow, &MainWindow::applyLanguageRequested, this, &LanguageController::Apply);
    connect(mainWindow.OptCesky(), &QAction::triggered, this,
            [this] { Choose(QStringLiteral("cz")); });
    connect(mainWindow.OptAnglicky(), &QAction::triggered, this,
            [this] { Choose(QStringLiteral("en")); });
    connect(&mainWindow, &MainWindow::aboutToUnload, this, &LanguageController::SaveAtClosing);
}

void LanguageController::Choose(const QString& code) {
    langChanged = true;
    langCode = code;
    // The check mark moves to the chosen item, even when it already had it.
    mainWindow_.OptCesky()->setChecked(code == QLatin1String("cz"));
    mainWindow_.OptAnglicky()->setChecked(code == QLatin1String("en"));
    Apply();
}

void LanguageController::Apply() {
    ApplyLanguage(mainWindow_, about_);
    UseToolkitLanguage(langCode == QLatin1String("cz"));
}

void LanguageController::SaveAtClosing() {
    if (langChanged) WriteLanguageFile(&mainWindow_);
}

}  // namespace ui
