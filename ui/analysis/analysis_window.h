#pragma once

#include "analysis/analysis.h"
#include "texts/language.h"
#include "ui/analysis/plot.h"
#include "worksheet/workbook.h"

#include <QWidget>

class QLabel;

namespace ui {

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

// The plots of the analysis of one tab: the choke current over two periods at
// the ends of the input range and at its worst point, and over the input
// voltage the inductance that keeps the entered ripple and the ripple with the
// recommended inductance.
Plot WaveformPlot(const analysis::Result& result, texts::Language language);
Plot RangePlot(const analysis::Result& result, texts::Language language);

// The design analysis of the shown tab: the two plots and the checks with
// their texts. Not modal; the main window keeps it up to date while it is open.
class AnalysisWindow : public QWidget {
    Q_OBJECT

  public:
    explicit AnalysisWindow(QWidget* owner);

    // Shows the analysis of a tab, in a language.
    void Show(const worksheet::Sheet& sheet, worksheet::Tab tab, texts::Language language);

  private:
    QLabel* heading_ = nullptr;
    PlotWidget* waveform_ = nullptr;
    PlotWidget* range_ = nullptr;
    QLabel* checks_ = nullptr;
};

}  // namespace ui
