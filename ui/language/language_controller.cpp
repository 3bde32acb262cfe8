/*
 * Connects the main window to the language: its load request and closing signal, and one handler
 * per language menu item. Choose records the choice in the shared LanguageState and then runs the
 * same Apply that loading uses. SaveAtClosing writes lang.ini only when the langChanged flag was
 * set by a menu choice.
 */
#include "ui/language/language_controller.h"

#include "ui/common/language_state.h"
#include "ui/language/apply_language.h"
#include "ui/language/language_file.h"
#include "ui/language/toolkit_language.h"
#include "ui/main/main_window.h"

#include <QAction>

namespace ui {

LanguageController::LanguageController(LanguageState& state, MainWindow& mainWindow,
                                       AboutController& about)
    : state_(state), mainWindow_(mainWindow), about_(about) {
    connect(&mainWindow, &MainWindow::applyLanguageRequested, this, &LanguageController::Apply);
    for (texts::Language language : texts::kLanguages) {
        // Each item's lambda captures its own language, so one Choose serves all items.
        connect(mainWindow.LanguageItem(language), &QAction::triggered, this,
                [this, language] { Choose(language); });
    }
    connect(&mainWindow, &MainWindow::aboutToUnload, this, &LanguageController::SaveAtClosing);
}

void LanguageController::Choose(texts::Language language) {
    // This flag alone decides whether SaveAtClosing writes; nothing here clears it.
    state_.langChanged = true;
    state_.SetLangCode(CodeOf(language));
    // The check mark moves to the chosen item, even when it already had it.
    for (texts::Language item : texts::kLanguages) {
        mainWindow_.LanguageItem(item)->setChecked(item == language);
    }
    Apply();
}

void LanguageController::Apply() {
    // The language is read back from the stored code, so load and menu choice take one path.
    const texts::Language language = state_.TextLanguage();
    ApplyLanguage(mainWindow_, about_, language);
    UseToolkitLanguage(language);
}

void LanguageController::SaveAtClosing() {
    if (state_.langChanged)
        WriteLanguageFile(&mainWindow_, state_.langCode(), state_.TextLanguage());
}

}  // namespace ui
