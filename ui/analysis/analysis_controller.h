#pragma once

#include <QObject>
#include <QPointer>

namespace ui {

class AnalysisWindow;
class SuggestDialog;
class LanguageState;
class MainWindow;

// The analysis window's life: built when first asked for (from its menu item or
// the main window's check indicator), then kept up to date with every
// recalculation, tab switch and language while it is open.
class AnalysisController : public QObject {
    Q_OBJECT

  public:
    AnalysisController(const LanguageState& language, MainWindow& mainWindow);
    ~AnalysisController() override;

    void Open();

  private:
    void Refresh();
    // "Suggest…": the dialog for the shown tab, made when first asked for.
    void OpenSuggestions();
    // The dialog told the tab, design and language as they are now.
    void RefreshSuggestions();
    // Where the window first opens: beside or below the main window.
    void Place();
    // The least room (px) in which the analysis reads well beside or below.
    static constexpr int kLeastWidth = 480;
    static constexpr int kLeastHeight = 320;

    const LanguageState& language_;
    MainWindow& mainWindow_;
    QPointer<AnalysisWindow> window_;
    QPointer<SuggestDialog> suggestions_;
    // The user's materials file's problem is named once per session.
    bool materialsFileNamed_ = false;
};

}  // namespace ui
