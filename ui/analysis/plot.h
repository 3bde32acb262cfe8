#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

namespace ui {

// A line plot described as data, so that the same painting serves a widget,
// an image or a PDF page.
struct PlotSeries {
    QString name;  // in the legend
    QColor colour;
    std::vector<QPointF> points;
    bool rightAxis = false;  // measured on the right axis
};

struct PlotMarker {
    QPointF at;  // on the left axis
    QString label;
    QColor colour;
};

// A span of x shaded and labelled (the entered input range).
struct PlotBand {
    double from = 0;
    double to = 0;
    QString label;
};

struct Plot {
    QString title;
    QString xLabel;
    QString yLabel;
    // The right axis: its label, and either a fixed ratio to the left axis
    // (the flux density of a current) or a range of its own (its series).
    QString rightLabel;
    std::optional<double> rightPerLeft;
    std::vector<PlotSeries> series;
    std::vector<PlotMarker> markers;
    std::vector<PlotBand> bands;
    // Below y = 0 is marked, with this label, as not physical; empty: not marked.
    QString belowZeroLabel;
    bool zeroLine = false;
};

// Ticks 1, 2 or 5 times a power of ten, about count of them over from..to.
std::vector<double> NiceTicks(double from, double to, int count);

// Paints the plot into area with the painter's font; all lines are vectors.
void PaintPlot(QPainter& painter, const QRectF& area, const Plot& plot);

}  // namespace ui
