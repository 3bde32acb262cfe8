#pragma once

#include "analysis/analysis.h"
#include "magnetics/materials.h"
#include "ui/main/layout.h"
#include "worksheet/workbook.h"

#include <QMainWindow>

#include <array>
#include <string>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabBar;
class QToolButton;

namespace ui {

class CaptionFrame;
class ClickableLabel;
class InputCell;
struct LanguageState;
class StaticText;

// Form1: the two-tab main window. It owns both worksheets; every change of an
// input cell recalculates them and shows the results in the result labels.
// The controls keep their historical names as object names (C3_0, Label3_2,
// velikost_1, Command1, lista, opt_cesky...), by which tests, accessibility
// tools and the end-to-end scripts find them.
class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    // The materials are the session's, for the analysis of both tabs.
    MainWindow(const LanguageState& language, const magnetics::MaterialSource& materials,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // The load sequence: check marks, photograph position, language texts,
    // tab switch for tab 0, first recalculation. Runs before the window is shown.
    void Load();

    // The controls the language texts and the other windows address.
    QLineEdit* Cell(worksheet::Tab tab, worksheet::Cell input) const;
    // The materials the session works with (read when a material is first used).
    const magnetics::MaterialSource& Materials() const { return materials_; }
    // A result label's tool tip: the row's, and the kept mark's meaning when
    // the figure keeps an earlier value.
    QString ResultToolTip(worksheet::Tab tab, worksheet::Cell cell) const;  // C3_0 ... H17_1
    // Null where the tab does not show the cell's row.
    QLabel* ResultLabel(worksheet::Tab tab, worksheet::Cell computed) const;  // Label3_n
    // A part of a row as the window shows it (a split symbol or unit joined:
    // "ΔB", "µH"); empty where the row has no such part or the tab no such row.
    enum class RowPart { Symbol, Subscript, Unit };
    QString RowText(worksheet::Tab tab, worksheet::Cell cell, RowPart part) const;
    // The subscript beside a cell, on the tabs that show its row.
    void SetSubscript(worksheet::Cell cell, const QString& text);
    QGroupBox* Frame(FrameId frame, worksheet::Tab tab) const;
    // Label1 ("cu") and Label2 ("w") on the caption lines of Frame1 and Frame2,
    // placed after the P of the caption in a language.
    void PlaceCopperSubscript(texts::Language language);
    void PlaceFieldSubscript(texts::Language language);
    QPushButton* ExitButton(worksheet::Tab tab) const;     // Command1, Command2
    QTabBar* TabRow() const { return tabRow_; }            // lista
    QMenu* LanguageMenu() const { return languageMenu_; }  // mnuJazyk
    // opt_cesky, opt_anglicky: the menu item of a language.
    QAction* LanguageItem(texts::Language language) const {
        return languageItems_[texts::Index(language)];
    }
    QAction* AboutItem() const { return aboutItem_; }        // mnuAbout
    QAction* AnalysisItem() const { return analysisItem_; }  // after the designed items
    // The design menu: open, save, save as, copy the shown tab's results.
    QAction* OpenItem() const { return openItem_; }
    QAction* SaveItem() const { return saveItem_; }
    QAction* SaveAsItem() const { return saveAsItem_; }
    QAction* ExportItem() const { return exportItem_; }
    QAction* PrintItem() const { return printItem_; }
    QAction* CopyItem() const { return copyItem_; }
    // The size line of a tab as it reads.
    QString SizeLineText(worksheet::Tab tab) const;
    // Shows a workbook computed elsewhere (an opened design): its input texts
    // in the cells, its figures in the results, without recalculating it.
    void SetBook(const worksheet::Workbook& book);
    // A text typed beside a tab's worksheet for the core checks: no cell
    // changes, the checks and the analysis follow.
    void SetCoreText(worksheet::Tab tab, worksheet::CoreField field, const std::string& text);
    // The input cells' boxes set from the book where a choice wrote them.
    void ShowOwnedCells(worksheet::Tab tab);
    // The tab shown.
    worksheet::Tab ShownTab() const;

    // The size line of a tab: its text, and the class it shows last.
    void SetSizeLine(worksheet::Tab tab, const QString& text);
    const std::string& SizeClass(worksheet::Tab tab) const { return book_[tab].sizeClass; }

    // The window's caption as the language gives it, and the design file in
    // play: the title shows "name.choke* — caption" (the mark while edits are
    // not saved), or the caption alone with no file.
    void SetCaption(const QString& caption);
    const QString& Caption() const { return caption_; }
    void SetDocument(const QString& fileName, bool unsaved);
    // The design's file name (no folder), empty where it is not saved.
    const QString& DocumentName() const { return documentName_; }

    // Recomputes both worksheets and shows every result.
    void Recalculate();
    const worksheet::Workbook& Book() const { return book_; }
    // The texts the window has beyond its designed ones (the analysis item,
    // the check indicators), in a language.
    void ApplyAddedTexts(texts::Language language);
    // Accessible names and descriptions from the current symbols, subscripts,
    // units and tool tips; a result's name also holds its figure.
    void RefreshAccessibility();

  signals:
    // Every recalculation has shown its results.
    void recalculated();
    // A check indicator was clicked.
    void analysisRequested();
    // The language texts have been applied.
    void languageApplied();
    // The design's file name changed (opened, saved under another name, new).
    void documentChanged();
    // A design file was dropped on the window.
    void designDropped(const QByteArray& path);  // the system's name of the file
    // The load sequence asks for the language texts here.
    void applyLanguageRequested();
    // Unload, first step: the save at closing.
    void aboutToUnload();
    // Unload, last step: the other windows are destroyed.
    void unloaded();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void BuildMenu();
    void BuildHeader(QWidget* client);
    void BuildPage(worksheet::Tab tab);
    void BuildFrame(worksheet::Tab tab, const FramePlace& place, QWidget* page);
    void BuildRowTexts(worksheet::Tab tab, const FramePlace& place, worksheet::Cell cell, int top,
                       CaptionFrame* frame);
    void SetFocusOrder();
    // The size lines, results and checks of the book as it stands.
    void ShowBook();
    void ShowResults();
    void ShowSizeLine(worksheet::Tab tab);
    void OnTabSwitch();
    void SelectBoth(worksheet::Cell input);
    void ShowAccessibleResult(std::size_t index);
    void ShowChecks();
    // The analysis of both tabs as the book stands, for the checks and the
    // figures' validity.
    void AnalyseTabs();
    void ShowInvalidBanner(worksheet::Tab tab);
    void ShowTitle();

    const LanguageState& language_;
    const magnetics::MaterialSource& materials_;
    QString caption_;
    QString documentName_;
    bool documentUnsaved_ = false;
    worksheet::Workbook book_ = worksheet::NewWorkbook();
    std::array<std::array<InputCell*, worksheet::kInputCount>, worksheet::kTabCount> cells_{};
    std::array<QLabel*, kMaxResultLabels> resultLabels_{};
    // What each result label and size line shows, to skip updates that change nothing.
    std::array<std::string, kMaxResultLabels> shown_{};
    std::array<bool, kMaxResultLabels> shownInvalid_{};
    std::array<bool, worksheet::kTabCount> shownSizeLineInvalid_{};
    std::array<analysis::Result, worksheet::kTabCount> analysed_{};
    // Below the indicator: which figures are not valid, and why.
    std::array<QLabel*, worksheet::kTabCount> invalidBanners_{};
    std::array<std::string, worksheet::kTabCount> sizeLineText_{};
    std::array<std::string, worksheet::kTabCount> shownSizeLine_{};
    // Symbol with subscript and unit of each result label, for its accessible name.
    std::array<QString, kMaxResultLabels> resultSymbol_{};
    std::array<QString, kMaxResultLabels> resultUnit_{};
    // The texts a row shows beside its box; a split symbol or unit is two.
    struct RowTexts {
        StaticText* symbol = nullptr;
        StaticText* symbolSecond = nullptr;
        StaticText* subscript = nullptr;
        StaticText* unit = nullptr;
        StaticText* unitSecond = nullptr;
    };
    std::array<std::array<RowTexts, worksheet::kCellCount>, worksheet::kTabCount> rowTexts_{};
    std::array<std::array<QGroupBox*, kFrameCount>, worksheet::kTabCount> frames_{};
    std::array<QLabel*, worksheet::kTabCount> copperSubscripts_{};
    std::array<QLabel*, worksheet::kTabCount> fieldSubscripts_{};
    std::array<QLabel*, worksheet::kTabCount> sizeLines_{};
    std::array<QLabel*, worksheet::kTabCount> schematics_{};  // Image1
    std::array<QPushButton*, worksheet::kTabCount> exitButtons_{};
    std::array<QWidget*, worksheet::kTabCount> pages_{};
    QWidget* tabControl_ = nullptr;
    QTabBar* tabRow_ = nullptr;
    QMenu* languageMenu_ = nullptr;
    std::array<QAction*, texts::kLanguageCount> languageItems_{};
    QAction* aboutItem_ = nullptr;
    QAction* analysisItem_ = nullptr;
    QMenu* designMenu_ = nullptr;
    QAction* openItem_ = nullptr;
    QAction* saveItem_ = nullptr;
    QAction* saveAsItem_ = nullptr;
    QAction* exportItem_ = nullptr;
    QAction* printItem_ = nullptr;
    QAction* copyItem_ = nullptr;
    // Below each tab's input frame: the warnings or the error of its checks.
    std::array<QToolButton*, worksheet::kTabCount> checkIndicators_{};
    std::array<QString, worksheet::kTabCount> shownIndicator_{};
    std::array<QString, worksheet::kTabCount> shownIndicatorTip_{};
    ClickableLabel* banner_ = nullptr;    // Image2
    ClickableLabel* photo_ = nullptr;     // Image4
    ClickableLabel* mailLink_ = nullptr;  // lblMail
    ClickableLabel* webLink_ = nullptr;   // lblWWW
};

}  // namespace ui
