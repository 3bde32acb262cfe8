#pragma once

#include <QObject>

namespace ui {

class AboutController;
class MainWindow;

// Wires the language into the main window: ApplyLanguage at load, the two
// menu items, and the save of lang.ini at closing when the language was changed.
class LanguageController : public QObject {
    Q_OBJECT

  public:
    LanguageController(MainWindow& mainWindow, AboutController& about);

    // A language menu item: marks the language changed, stores the code, moves
    // the check mark and applies the texts.
    void Choose(const QString& code);

  private:
    // ApplyLanguage, and the toolkit's own texts in the same language.
    void Apply();
    void SaveAtClosing();

    MainWindow& mainWindow_;
    AboutController& about_;
};

}  // namespace ui
