#include "ui/analysis/analysis_controller.h"

#include "texts/core_section_texts.h"
#include "ui/analysis/analysis_window.h"
#include "ui/analysis/check_list.h"
#include "ui/analysis/core_section.h"
#include "ui/analysis/suggest_dialog.h"
#include "ui/common/language_state.h"
#include "ui/common/message_box.h"
#include "ui/common/utf8.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QScreen>
#include <QTabBar>

#include <algorithm>

namespace ui {

AnalysisController::AnalysisController(const LanguageState& language, MainWindow& mainWindow)
    : language_(language), mainWindow_(mainWindow) {
    connect(mainWindow.AnalysisItem(), &QAction::triggered, this, &AnalysisController::Open);
    connect(&mainWindow, &MainWindow::analysisRequested, this, &AnalysisController::Open);
    connect(&mainWindow, &MainWindow::recalculated, this, &AnalysisController::Refresh);
    connect(&mainWindow, &MainWindow::languageApplied, this, &AnalysisController::Refresh);
    connect(&mainWindow, &MainWindow::documentChanged, this,
            &AnalysisController::RefreshSuggestions);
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
        connect(window_->Core(), &CoreSection::suggestRequested, this,
                &AnalysisController::OpenSuggestions);
        connect(window_->Checks(), &CheckList::suggestRequested, this,
                &AnalysisController::OpenSuggestions);
    }
    if (created) {
        // Up or Down from either window.
        connect(window_->TabSwitch(), &QTabBar::currentChanged, mainWindow_.TabRow(),
                &QTabBar::setCurrentIndex);
        // The main window's commands and their shortcuts work here too.
        window_->addActions({mainWindow_.AnalysisItem(), mainWindow_.OpenItem(),
                             mainWindow_.SaveItem(), mainWindow_.SaveAsItem(),
                             mainWindow_.ExportItem(), mainWindow_.PrintItem(),
                             mainWindow_.CopyItem()});
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
    Refresh();
    // Placed and sized once its content is there (the table and the texts
    // count); afterwards it stays where the user puts it.
    if (created) Place();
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

void AnalysisController::Place() {
    QScreen* screen = mainWindow_.screen();
    if (!screen) return;
    const QRect free = screen->availableGeometry();
    const QSize wanted = window_->sizeHint();
    // The title bar and border the window manager adds, as the main window has
    // them (the new window's are not known until it is framed).
    const QRect inner = mainWindow_.geometry(), outer = mainWindow_.frameGeometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    const auto placeIn = [&](QRect space) {
        space = space.marginsRemoved(frame);
        window_->resize(std::min(wanted.width(), space.width()),
                        std::min(wanted.height(), space.height()));
        window_->move(space.topLeft());
    };
    // Beside the main window, or below it, where the room is enough to read
    // the plots; else the main window moves to the screen's corner, so that
    // the analysis never covers its inputs, and the analysis takes the rest.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QRect main = mainWindow_.frameGeometry();
        const QRect right(QPoint(main.right() + 1, free.top()), free.bottomRight());
        const QRect below(QPoint(free.left(), main.bottom() + 1), free.bottomRight());
        if (right.width() >= kLeastWidth && right.width() >= below.height()) return placeIn(right);
        if (below.height() >= kLeastHeight) return placeIn(below);
        if (attempt == 0) mainWindow_.move(free.topLeft() + (mainWindow_.pos() - main.topLeft()));
    }
    // A screen too small for both: the window as large as the screen allows.
    placeIn(free);
}

void AnalysisController::OpenSuggestions() {
    if (suggestions_.isNull()) {
        suggestions_ = new SuggestDialog(mainWindow_.Materials(), window_);
        // "Use": the suggestion's edits as one change of the design, only
        // where they were found for the design as it is now.
        connect(suggestions_, &SuggestDialog::use, this,
                [this](int tab, const std::vector<search::Edit>& edits) {
                    // Only suggestions found for the design as it is now.
                    RefreshSuggestions();
                    if (!suggestions_->Fresh()) return;
                    worksheet::Workbook book = mainWindow_.Book();
                    search::ApplyEdits(book, static_cast<worksheet::Tab>(tab), edits,
                                       mainWindow_.Materials());
                    mainWindow_.SetBook(book);
                    mainWindow_.Recalculate();
                });
    }
    RefreshSuggestions();
    suggestions_->show();
    suggestions_->raise();
    suggestions_->activateWindow();
}

void AnalysisController::RefreshSuggestions() {
    if (suggestions_.isNull()) return;
    const worksheet::Tab tab = mainWindow_.ShownTab();
    suggestions_->SetTab(mainWindow_.Book(), tab, mainWindow_.SizeLineText(tab),
                         language_.TextLanguage(), mainWindow_.DocumentName());
}

void AnalysisController::Refresh() {
    // The dialog follows every edit, tab, design and language, open or not.
    RefreshSuggestions();
    if (window_.isNull() || !window_->isVisible()) return;
    const worksheet::Tab tab = mainWindow_.ShownTab();
    window_->Show(mainWindow_.Book()[tab], tab, language_.TextLanguage());
}

}  // namespace ui
