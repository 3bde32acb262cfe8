#include "ui/analysis/analysis_controller.h"

#include "texts/core_section_texts.h"
#include "ui/analysis/analysis_window.h"
#include "ui/analysis/core_section.h"
#include "ui/common/language_state.h"
#include "ui/common/message_box.h"
#include "ui/common/utf8.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QTabBar>

namespace ui {

AnalysisController::AnalysisController(const LanguageState& language, MainWindow& mainWindow)
    : language_(language), mainWindow_(mainWindow) {
    connect(mainWindow.AnalysisItem(), &QAction::triggered, this, &AnalysisController::Open);
    connect(&mainWindow, &MainWindow::analysisRequested, this, &AnalysisController::Open);
    connect(&mainWindow, &MainWindow::recalculated, this, &AnalysisController::Refresh);
    connect(&mainWindow, &MainWindow::languageApplied, this, &AnalysisController::Refresh);
    connect(mainWindow.TabRow(), &QTabBar::currentChanged, this, &AnalysisController::Refresh);
    connect(&mainWindow, &MainWindow::unloaded, this, [this] { delete window_.data(); });
}

AnalysisController::~AnalysisController() { delete window_.data(); }

void AnalysisController::Open() {
    const bool created = window_.isNull();
    if (created) {
        window_ = new AnalysisWindow(&mainWindow_, mainWindow_.Materials());
        connect(window_->Core(), &CoreSection::coreTextEdited, this,
                [this](int tab, int field, const QString& text) {
                    mainWindow_.SetCoreText(static_cast<worksheet::Tab>(tab),
                                            static_cast<worksheet::CoreField>(field),
                                            text.toStdString());
                });
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
    Refresh();
    // Sized once its content is there: the table and the texts count.
    if (created) window_->resize(window_->sizeHint());
    // The material list is where the user's materials file is first used: a
    // file that cannot be used is named once.
    if (!materialsFileNamed_) {
        materialsFileNamed_ = true;
        const texts::Language language = language_.TextLanguage();
        const std::string problem =
            texts::MaterialsFileProblemText(mainWindow_.Materials().Library(), language);
        if (!problem.empty()) {
            ShowWarning(window_, FromUtf8(texts::Text(texts::TextId::ErrorCaption, language)),
                        FromUtf8(problem));
        }
    }
}

void AnalysisController::Refresh() {
    if (window_.isNull() || !window_->isVisible()) return;
    const worksheet::Tab tab = mainWindow_.ShownTab();
    window_->Show(mainWindow_.Book()[tab], tab, language_.TextLanguage());
}

}  // namespace ui
