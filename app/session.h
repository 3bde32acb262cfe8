#pragma once

#include "magnetics/materials.h"
#include "ui/common/language_state.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace ui {
class AboutController;
class AnalysisController;
class DesignController;
class LanguageController;
class LanguageDialog;
class MainWindow;
}  // namespace ui

namespace app {

// The program's windows in their start-up and shutdown order: the language
// dialog first (unless lang.ini names a language), then the main window, which
// owns the About dialog's life cycle and ends the program when it closes.
class Session : public QObject {
    Q_OBJECT

  public:
    Session();
    ~Session() override;

    // Reads lang.ini; opens the main window directly when it yields a code,
    // otherwise shows the language dialog. A design file given opens in the
    // main window once it is shown.
    void Start(const QByteArray& designFile = {});
    ui::DesignController* Designs() const { return designs_.get(); }

    ui::LanguageDialog* LanguageDialog() const;
    const ui::LanguageState& Language() const { return language_; }
    ui::MainWindow* MainWindow() const { return mainWindow_.get(); }
    ui::AboutController* About() const { return about_.get(); }

  private:
    void OpenMainWindow();

    // The language code and whether the menu changed it, for the whole run.
    ui::LanguageState language_;
    // The materials of the whole run: the shipped table and the user's file,
    // read when a material is first used.
    magnetics::MaterialSource materials_{magnetics::UserMaterialsPath()};
    QPointer<ui::LanguageDialog> languageDialog_;
    std::unique_ptr<ui::MainWindow> mainWindow_;
    std::unique_ptr<ui::AboutController> about_;
    std::unique_ptr<ui::LanguageController> languageController_;
    std::unique_ptr<ui::AnalysisController> analysis_;
    std::unique_ptr<ui::DesignController> designs_;
    QByteArray designToOpen_;
};

// Application name, version, style, font and icon, set before any window exists.
void SetUpApplication();

}  // namespace app
