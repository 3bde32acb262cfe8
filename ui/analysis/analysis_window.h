#pragma once

#include "analysis/analysis.h"
#include "texts/language.h"
#include "ui/analysis/plot.h"
#include "worksheet/workbook.h"

#include <QWidget>

class QBoxLayout;
class QLabel;
class QTabBar;
class QTableWidget;

namespace ui {

class CheckList;
class CoreSection;

// A plot on the screen; the painting is PaintPlot's.
class PlotWidget : public QWidget {
    Q_OBJECT

  public:
    explicit PlotWidget(QWidget* parent = nullptr);
    void SetPlot(Plot plot);
    const Plot& CurrentPlot() const { return plot_; }
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Plot plot_;
};

// The analysis of the shown tab: the two plots, the operating-point table
// with the needed inductance and the critical current, the checks with their
// texts, the core section, and the assumptions. Not modal; the main window keeps it up to date
// while it is open.
class AnalysisWindow : public QWidget {
    Q_OBJECT

  public:
    AnalysisWindow(QWidget* owner, const magnetics::MaterialSource& materials);

    // Shows the analysis of a tab, in a language.
    void Show(const worksheet::Sheet& sheet, worksheet::Tab tab, texts::Language language);

    // The size the window opens with: its content's, within the screen.
    QSize sizeHint() const override;

    // The core section, whose edits the owner applies.
    CoreSection* Core() const { return core_; }
    // The checks, whose "Suggest…" the owner answers.
    CheckList* Checks() const { return checks_; }
    // Up or Down, as the main window's tabs: the owner keeps both in step.
    QTabBar* TabSwitch() const { return tabSwitch_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    const magnetics::MaterialSource& materials_;
    QBoxLayout* plots_ = nullptr;
    QWidget* content_ = nullptr;
    QTabBar* tabSwitch_ = nullptr;
    QLabel* heading_ = nullptr;
    PlotWidget* waveform_ = nullptr;
    PlotWidget* range_ = nullptr;
    QTableWidget* points_ = nullptr;
    QLabel* pointNotes_ = nullptr;
    CheckList* checks_ = nullptr;
    CoreSection* core_ = nullptr;
    QLabel* notes_ = nullptr;
};

}  // namespace ui
