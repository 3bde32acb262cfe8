#pragma once

#include "texts/language.h"

#include <QObject>

namespace ui {

class AboutController;
class MainWindow;
struct LanguageState;

// Wires the language into the main window: ApplyLanguage at load, the two
// menu items, and the save of lang.ini at closing when the language was changed.
class LanguageController : public QObject {
    Q_OBJECT

  public:
    LanguageController(LanguageState& state, MainWindow& mainWindow, AboutController& about);

    // A language menu item: marks the language changed, stores its code, moves
    // the check mark and applies the texts.
    void Choose(texts::Language language);

  private:
    // ApplyLanguage in the language of the code, and the toolkit's own texts
    // in the same language.
    void Apply();
    void SaveAtClosing();

    LanguageState& state_;
    MainWindow& mainWindow_;
    AboutController& about_;
};

}  // namespace ui
