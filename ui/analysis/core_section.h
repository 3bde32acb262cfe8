#pragma once

#include "analysis/analysis.h"
#include "texts/language.h"
#include "worksheet/workbook.h"

#include <QGroupBox>

#include <array>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ui {

class CataloguePicker;
class InputCell;
class PlotWidget;
class WindingView;

// The analysis window's core section for the shown tab: the texts typed
// beside the worksheet (material, A_e, A_s, the temperature-rise limit), the
// core figures, the material's source and note, and the roll-off plot.
class CoreSection : public QGroupBox {
    Q_OBJECT

  public:
    explicit CoreSection(const magnetics::MaterialSource& materials, QWidget* parent = nullptr);

    void Show(const worksheet::Sheet& sheet, const analysis::Result& result, worksheet::Tab tab,
              texts::Language language);

    PlotWidget* RollOff() const { return rollOff_; }

  protected:
    // The wheel over the material list scrolls the window unless the list
    // has the focus: scrolling past it must not change the material.
    bool eventFilter(QObject* watched, QEvent* event) override;

  signals:
    // The user changed a text of the shown tab: the tab's and the field's
    // indices (worksheet::Tab, worksheet::CoreField), and the text.
    void coreTextEdited(int tab, int field, const QString& text);
    // "Suggest…": chokes that work for the shown tab.
    void suggestRequested();

  private:
    void FillMaterials(const std::string& chosen, texts::Language language);
    void ShowCatalogueProblems(texts::Language language);
    // The figures' table as tall as its rows, wrapped to its width.
    void FitFiguresHeight();

    const magnetics::MaterialSource& materials_;
    QComboBox* material_ = nullptr;
    std::array<QLabel*, worksheet::kCoreFieldCount> labels_{};
    // A text box per field but the material: an input cell for a number, a
    // plain line for a name (shape, part, wire).
    std::array<QLineEdit*, worksheet::kCoreFieldCount> numbers_{};
    // The name fields' catalogue pickers (shape, part, wire); null elsewhere.
    std::array<CataloguePicker*, worksheet::kCoreFieldCount> pickers_{};
    QTableWidget* figures_ = nullptr;
    QLabel* about_ = nullptr;
    QPushButton* suggest_ = nullptr;
    // A user's catalogue file that cannot be used, named once it is read.
    QLabel* catalogueProblem_ = nullptr;
    WindingView* winding_ = nullptr;
    PlotWidget* rollOff_ = nullptr;
    worksheet::Tab tab_ = worksheet::Tab::Up;
    texts::Language language_ = texts::Language::English;
    // What the material list was filled for: its language and an id not in
    // the table (shown as unknown).
    std::optional<texts::Language> listLanguage_;
    std::string listUnknown_;
};

}  // namespace ui
