#include "app/session.h"

#include "project_version.h"
#include "ui/about/about_controller.h"
#include "ui/common/artwork.h"
#include "ui/common/centre_window.h"
#include "ui/common/fonts.h"
#include "ui/common/window_style.h"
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
    // Every window, menu and message shares the window font, as the design's
    // forms do; no second face is loaded for the desktop's default font.
    QApplication::setFont(ui::WindowFont());
    QGuiApplication::setWindowIcon(ui::WindowIcon());
}

Session::Session() = default;

ui::LanguageDialog* Session::LanguageDialog() const { return form2_.data(); }

Session::~Session() {
    // The controllers refer to the main window; they go first.
    languageController_.reset();
    about_.reset();
    form1_.reset();
    delete form2_.data();
}

void Session::Start() {
    // The language dialog's Load reads the file; when it yields a code the
    // dialog is never seen, so it is not even built.
    language_.langCode = ui::ReadLanguageFile();
    if (!language_.langCode.isEmpty()) {
        OpenMainWindow();
        return;
    }
    form2_ = new ui::LanguageDialog(language_);
    connect(form2_, &ui::LanguageDialog::confirmed, this, [this] {
        form2_->hide();
        form2_->deleteLater();
        OpenMainWindow();
    });
    ui::CentreOnScreen(form2_);
    form2_->show();
}

void Session::OpenMainWindow() {
    form1_ = std::make_unique<ui::MainWindow>(language_);
    about_ = std::make_unique<ui::AboutController>(*form1_);
    languageController_ = std::make_unique<ui::LanguageController>(language_, *form1_, *about_);
    form1_->Load();
    form1_->show();
}

}  // namespace app
