#include "app/session.h"

#include "project_version.h"
#include "ui/about/about_controller.h"
#include "ui/analysis/analysis_controller.h"
#include "ui/common/artwork.h"
#include "ui/common/centre_window.h"
#include "ui/common/fonts.h"
#include "ui/common/window_style.h"
#include "ui/design/design_controller.h"
#include "ui/language/language_controller.h"
#include "ui/language/language_dialog.h"
#include "ui/language/language_file.h"
#include "ui/main/main_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>

namespace app {

void SetUpApplication() {
    // The program's name, which a title bar shows while its caption is empty (the
    // language dialog's), and the class of its windows for the desktop. No
    // display name is set: Qt would append it to every other window's title.
    QCoreApplication::setApplicationName(QStringLiteral("Choke Designer"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(
        kProjectVersion.data(), static_cast<qsizetype>(kProjectVersion.size())));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.rilmo.ChokeDesigner"));
    QApplication::setStyle(new ui::WindowStyle);
    // Every window, menu and message shares the window font (ui::WindowFont),
    // as the main window and its dialogs do; no second face is loaded for the
    // desktop's default font.
    QApplication::setFont(ui::WindowFont());
    QGuiApplication::setWindowIcon(ui::WindowIcon());
}

Session::Session() = default;

ui::LanguageDialog* Session::LanguageDialog() const { return languageDialog_.data(); }

Session::~Session() {
    // The controllers refer to the main window; they go first.
    designs_.reset();
    analysis_.reset();
    languageController_.reset();
    about_.reset();
    mainWindow_.reset();
    delete languageDialog_.data();
}

void Session::Start(const QByteArray& designFile) {
    designToOpen_ = designFile;
    // The language dialog's Load reads the file; when it yields a code the
    // dialog is never seen, so it is not even built.
    language_.SetLangCode(ui::ReadLanguageFile());
    if (!language_.langCode().isEmpty()) {
        OpenMainWindow();
        return;
    }
    languageDialog_ = new ui::LanguageDialog(language_);
    connect(languageDialog_, &ui::LanguageDialog::confirmed, this, [this] {
        languageDialog_->hide();
        languageDialog_->deleteLater();
        OpenMainWindow();
    });
    ui::CentreOnScreen(languageDialog_);
    languageDialog_->show();
}

void Session::OpenMainWindow() {
    mainWindow_ = std::make_unique<ui::MainWindow>(language_, materials_);
    about_ = std::make_unique<ui::AboutController>(*mainWindow_);
    languageController_ =
        std::make_unique<ui::LanguageController>(language_, *mainWindow_, *about_);
    analysis_ = std::make_unique<ui::AnalysisController>(language_, *mainWindow_);
    designs_ = std::make_unique<ui::DesignController>(language_, *mainWindow_);
    mainWindow_->Load();
    mainWindow_->show();
    if (!designToOpen_.isEmpty()) designs_->OpenSystemFile(designToOpen_);
}

}  // namespace app
