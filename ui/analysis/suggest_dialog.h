#pragma once

#include "search/suggest.h"
#include "texts/language.h"
#include "worksheet/workbook.h"

#include <QDialog>

#include <array>
#include <future>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;

namespace ui {

class PlotWidget;

// "Suggest…": the search's options, a search run off the window's thread
// with its progress and Cancel, the suggestions in a sortable table and as
// total loss against wound volume (the Pareto front drawn, the tab's own
// choke marked), and "Use", which puts the chosen suggestion into the tab.
class SuggestDialog : public QDialog {
    Q_OBJECT

  public:
    SuggestDialog(const magnetics::MaterialSource& materials, QWidget* parent = nullptr);
    ~SuggestDialog() override;

    // The tab searched for, as the main window holds it now, and the
    // language; with the tab's size line as the report prints it and the
    // design's file name (empty: not saved). Called on every change: once
    // the tab differs from the one searched, the suggestions are stale and
    // cannot be used.
    void SetTab(const worksheet::Workbook& book, worksheet::Tab tab, const QString& sizeLine,
                texts::Language language, const QString& designName = {});
    // Whether the suggestions shown were found for the tab as it is now: the
    // same tab of the same design file, its inputs and core texts unchanged.
    bool Fresh() const;
    void Start();
    void Cancel();
    // Emits `use` with the chosen suggestion, where it is fresh.
    void UseChosen();
    bool Running() const { return running_.valid(); }
    QTableWidget* Table() const { return table_; }

  signals:
    // The user chose a suggestion: its edits, for the tab it was found for
    // (the index of worksheet::Tab).
    void use(int tab, const std::vector<search::Edit>& edits);

  private:
    void ApplyLanguage(texts::Language language);
    search::Options ReadOptions() const;
    void Poll();
    void ShowOutcome();
    // The tab and design searched, the outcome in words, and whether the
    // design has changed since.
    void ShowSummary();
    void ShowPlot();
    // The tab's report as a PDF with the suggestions on a last page.
    void ExportReport();

    const magnetics::MaterialSource& materials_;
    worksheet::Workbook book_;
    worksheet::Tab tab_ = worksheet::Tab::Down;
    QString sizeLine_;
    texts::Language language_ = texts::Language::English;

    std::array<QCheckBox*, search::kFamilyCount> families_{};
    std::array<QCheckBox*, search::kWireKindCount> wires_{};
    QCheckBox* allShapes_ = nullptr;
    QLineEdit* maxOuter_ = nullptr;
    QLineEdit* maxHeight_ = nullptr;
    QSpinBox* strands_ = nullptr;
    QSpinBox* top_ = nullptr;
    QComboBox* sort_ = nullptr;
    std::array<QLabel*, 7> labels_{};
    QPushButton* start_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* use_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* export_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QLabel* summary_ = nullptr;
    QTableWidget* table_ = nullptr;
    PlotWidget* plot_ = nullptr;
    QTimer* poll_ = nullptr;

    std::unique_ptr<search::Progress> progress_;
    std::future<search::Outcome> running_;
    std::optional<search::Outcome> outcome_;
    worksheet::Workbook searched_;  // the book the outcome was found for
    worksheet::Tab searchedTab_ = worksheet::Tab::Down;
    QString designName_, searchedDesign_;
};

}  // namespace ui
