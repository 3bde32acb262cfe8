#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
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
    QPointF at;
    QString label;  // its name and value: "peak 3,40 A"
    QColor colour;
    bool rightAxis = false;  // at is measured on the right axis
};

// A span of x shaded, named in the legend: the entered input range, or
// (hatched) the part of it where the converter cannot convert.
struct PlotBand {
    double from = 0;
    double to = 0;
    QString label;
    bool hatched = false;
};

struct Plot {
    QString title;
    QString xLabel;
    QString yLabel;
    // The right axis: its label, and either a fixed ratio to the left axis
    // (the flux density of a current) or a range of its own (its series).
    QString rightLabel;
    std::optional<double> rightPerLeft;
    // Or a rising function of the left axis (the flux density of a current
    // in a core that rolls off), its ticks placed where the left axis has
    // their values.
    std::function<double(double)> rightOfLeft;
    std::vector<PlotSeries> series;
    std::vector<PlotMarker> markers;
    std::vector<PlotBand> bands;
    bool zeroLine = false;
    // Room below zero on the left axis, for the label of a marker at zero
    // (a current that stops at 0 A each period).
    bool roomBelowZero = false;
    // The largest value the left axis can show (a share: 100 %).
    std::optional<double> leftCeiling;
    // Shown instead of empty axes when there is no curve to draw.
    QString emptyMessage;
    // Shown once under the axes when a marker's label finds no free place
    // (the marker stays; the table holds its value).
    QString labelsLeftOut;
};

// Ticks 1, 2 or 5 times a power of ten, about count of them over from..to.
std::vector<double> NiceTicks(double from, double to, int count);

// Paints the plot into area with the painter's font; all lines are vectors.
// The legend stands below the axes, outside the curves; a marker's label takes
// the first place beside it that covers no curve, marker or other label. A
// marker on the left axis is a circle, on the right axis a diamond; with
// markers on both, the legend keys the two shapes to the axes' labels.
void PaintPlot(QPainter& painter, const QRectF& area, const Plot& plot);

}  // namespace ui
