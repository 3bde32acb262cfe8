#pragma once

#include "ui/main/layout.h"
#include "worksheet/workbook.h"

#include <QMainWindow>

#include <array>
#include <string>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabBar;

namespace ui {

class CaptionFrame;
class ClickableLabel;
class InputCell;
class StaticText;

// Form1: the two-tab main window. It owns both worksheets; every change of an
// input cell recalculates them and shows the results in the Label3 members.
class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The load sequence: check marks, photograph position, language texts,
    // tab switch for tab 0, first recalculation. Runs before the window is shown.
    void Load();

    // Controls other parts address by name and index.
    InputCell* Cell(worksheet::Tab tab, worksheet::Cell input) const;
    QLabel* Label3(int index) const { return label3_.at(static_cast<std::size_t>(index)); }
    StaticText* Label4(int index) const { return label4_.at(static_cast<std::size_t>(index)); }
    QGroupBox* Frame(FrameId frame, worksheet::Tab tab) const;
    QLabel* Label1(worksheet::Tab tab) const { return label1_[worksheet::Index(tab)]; }
    QLabel* Label2(worksheet::Tab tab) const { return label2_[worksheet::Index(tab)]; }
    QLabel* Velikost(worksheet::Tab tab) const { return velikost_[worksheet::Index(tab)]; }
    QPushButton* ExitButton(worksheet::Tab tab) const { return exit_[worksheet::Index(tab)]; }
    QTabBar* Lista() const { return listaBar_; }
    QWidget* Page(worksheet::Tab tab) const { return pages_[worksheet::Index(tab)]; }
    QMenu* MnuJazyk() const { return mnuJazyk_; }
    QAction* OptCesky() const { return optCesky_; }
    QAction* OptAnglicky() const { return optAnglicky_; }
    QAction* MnuAbout() const { return mnuAbout_; }
    ClickableLabel* Image2() const { return image2_; }
    ClickableLabel* Image4() const { return image4_; }
    ClickableLabel* LblWWW() const { return lblWWW_; }
    ClickableLabel* LblMail() const { return lblMail_; }

    const worksheet::Workbook& Book() const { return book_; }
    // Size-class texts as the last recalculation left them.
    const std::string& SizeClass(worksheet::Tab tab) const { return book_[tab].sizeClass; }
    void SetSizeLine(worksheet::Tab tab, const QString& text);

    // Recomputes both worksheets and shows every result.
    void Recalculate();
    // Accessible names and descriptions from the current symbols, subscripts,
    // units and tool tips; a result's name also holds its figure.
    void RefreshAccessibility();

  signals:
    // Load step 4: the language texts are applied here.
    void applyLanguageRequested();
    // Unload, first step: the save at closing.
    void aboutToUnload();
    // Unload, last step: the other windows are destroyed.
    void unloaded();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildMenu();
    void BuildHeader(QWidget* client);
    void BuildPage(worksheet::Tab tab);
    void BuildFrame(worksheet::Tab tab, const FrameLayout& frameLayout, QWidget* page);
    StaticText* NewLabel4(int index, CaptionFrame* frame, std::string_view text, const QFont& font,
                          const QColor& colour, int left, int top);
    void SetFocusOrder();
    void ShowResults();
    void ShowSizeLine(worksheet::Tab tab);
    void OnTabSwitch();
    void SelectBoth(worksheet::Cell input);
    void ShowAccessibleResult(std::size_t index);

    worksheet::Workbook book_ = worksheet::NewWorkbook();
    std::array<std::array<InputCell*, worksheet::kInputCount>, worksheet::kTabCount> cells_{};
    std::array<QLabel*, kLabel3Count> label3_{};
    // What each Label3 and size line shows, to skip updates that change nothing.
    std::array<std::string, kLabel3Count> shown_{};
    std::array<std::string, worksheet::kTabCount> shownSizeLine_{};
    // Symbol with subscript and unit of each Label3, for its accessible name.
    std::array<QString, kLabel3Count> resultSymbol_{};
    std::array<QString, kLabel3Count> resultUnit_{};
    std::array<StaticText*, kLabel4Count> label4_{};
    std::array<std::array<QGroupBox*, kFrameCount>, worksheet::kTabCount> frames_{};
    std::array<QLabel*, worksheet::kTabCount> label1_{};
    std::array<QLabel*, worksheet::kTabCount> label2_{};
    std::array<QLabel*, worksheet::kTabCount> velikost_{};
    std::array<QLabel*, worksheet::kTabCount> image1_{};
    std::array<QPushButton*, worksheet::kTabCount> exit_{};
    std::array<QWidget*, worksheet::kTabCount> pages_{};
    QWidget* lista_ = nullptr;
    QTabBar* listaBar_ = nullptr;
    QMenu* mnuJazyk_ = nullptr;
    QAction* optCesky_ = nullptr;
    QAction* optAnglicky_ = nullptr;
    QAction* mnuAbout_ = nullptr;
    ClickableLabel* image2_ = nullptr;
    ClickableLabel* image4_ = nullptr;
    ClickableLabel* lblMail_ = nullptr;
    ClickableLabel* lblWWW_ = nullptr;
};

}  // namespace ui
