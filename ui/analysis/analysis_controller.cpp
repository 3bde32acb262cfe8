#include "ui/analysis/analysis_controller.h"

#include "ui/analysis/analysis_window.h"
#include "ui/common/language_state.h"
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
    if (created) window_ = new AnalysisWindow(&mainWindow_);
    window_->show();
    window_->raise();
    window_->activateWindow();
    Refresh();
    // Sized once its content is there: the table and the texts count.
    if (created) window_->resize(window_->sizeHint());
}

void AnalysisController::Refresh() {
    if (window_.isNull() || !window_->isVisible()) return;
    const worksheet::Tab tab = mainWindow_.ShownTab();
    window_->Show(mainWindow_.Book()[tab], tab, language_.TextLanguage());
}

}  // namespace ui
