#include "ui/analysis/plot.h"

#include "ui/common/rich_symbols.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace ui {
namespace {

struct Range {
    double from = std::numeric_limits<double>::max();
    double to = std::numeric_limits<double>::lowest();
    void Add(double v) {
        if (!std::isfinite(v)) return;
        from = std::min(from, v);
        to = std::max(to, v);
    }
    bool Empty() const { return from > to; }
    // Widened to whole ticks, never empty.
    Range Nice(int count) const {
        Range r = *this;
        if (r.Empty()) r = {0, 1};
        if (r.to - r.from < 1E-12 * std::max(1.0, std::abs(r.to))) {
            r.from -= std::max(1.0, std::abs(r.from)) * 0.1;
            r.to += std::max(1.0, std::abs(r.to)) * 0.1;
        }
        // Room above and below the data, so that no marker sits on the frame;
        // a range that starts or ends at zero keeps that end.
        const double pad = (r.to - r.from) * 0.08;
        if (r.to != 0) r.to += pad;
        if (r.from != 0) r.from -= pad;
        // A quantity that is never negative (a current, an inductance) gets no
        // negative axis.
        if (from >= 0 && r.from < 0) r.from = 0;
        const auto ticks = NiceTicks(r.from, r.to, count);
        const double step = ticks.size() > 1 ? ticks[1] - ticks[0] : (r.to - r.from);
        return {std::floor(r.from / step) * step, std::ceil(r.to / step) * step};
    }
};

QString TickText(double value, double step) {
    // As many decimals as the step needs, with the decimal comma.
    const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1E-9));
    QString text = QString::number(value, 'f', std::max(0, decimals));
    if (text == QLatin1String("-0")) text = QStringLiteral("0");
    return text.replace(u'.', u',');
}

}  // namespace

std::vector<double> NiceTicks(double from, double to, int count) {
    std::vector<double> ticks;
    if (!(to > from) || count < 1) return ticks;
    const double raw = (to - from) / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power;
    // The first of 1, 2, 5, 10 times the power that gives at most half as many
    // ticks again as asked for.
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * power;
        if (step >= raw / 1.5) break;
    }
    // A step too small to move a double at these magnitudes: the ends only.
    if (from + step == from || to + step == to) return {from, to};
    for (double t = std::ceil(from / step - 1E-9) * step; t <= to + step * 1E-9; t += step) {
        ticks.push_back(std::abs(t) < step * 1E-9 ? 0.0 : t);
        if (ticks.size() > 1000) break;
    }
    return ticks;
}

namespace {

// The plot's three axes: the data's ranges widened to whole ticks.
struct Axes {
    Range x;
    Range left;
    Range right;
};

Axes AxesOf(const Plot& plot) {
    Range x, left, right;
    for (const PlotSeries& s : plot.series) {
        for (const QPointF& p : s.points) {
            x.Add(p.x());
            (s.rightAxis ? right : left).Add(p.y());
        }
    }
    for (const PlotBand& b : plot.bands) {
        x.Add(b.from);
        x.Add(b.to);
    }
    // A marker stays inside its axes, also where no curve spans them.
    for (const PlotMarker& m : plot.markers) {
        x.Add(m.at.x());
        (m.rightAxis ? right : left).Add(m.at.y());
    }
    if (plot.zeroLine) left.Add(0);
    if (plot.roomBelowZero && !left.Empty()) left.Add(-(left.to - left.from) * 0.1);
    // A span too narrow to divide (one input voltage, or one lost in the
    // digits of a large one) is widened.
    if (!x.Empty() && x.to - x.from < 1E-9 * std::max(1.0, std::abs(x.to))) {
        const double pad = std::max(1.0, std::abs(x.to) * 1E-3);
        x = {x.from - pad, x.to + pad};
    }
    Axes axes;
    axes.x = x.Empty() ? Range{0, 1} : x;
    axes.left = left.Nice(5);
    // A quantity with a ceiling (a share of 100 %) gets no axis beyond it.
    if (plot.leftCeiling && axes.left.to > *plot.leftCeiling) axes.left.to = *plot.leftCeiling;
    const Range& ys = axes.left;
    axes.right = plot.rightPerLeft ? Range{ys.from * *plot.rightPerLeft, ys.to * *plot.rightPerLeft}
                 : plot.rightOfLeft ? Range{plot.rightOfLeft(ys.from), plot.rightOfLeft(ys.to)}
                                    : right.Nice(5);
    return axes;
}

// What every step of the painting shares: the painter, the whole area, the
// frame the axes enclose, the axes, and the text line's height.
struct Canvas {
    QPainter& painter;
    const QRectF& area;
    QRectF frame;
    Axes axes;
    QFontMetricsF metrics;
    double line;
    QColor ink;
    double leftMargin;
    double rightMargin;

    double X(double v) const {
        return frame.left() + (v - axes.x.from) / (axes.x.to - axes.x.from) * frame.width();
    }
    double Y(double v, bool onRight = false) const {
        const Range& r = onRight ? axes.right : axes.left;
        return frame.bottom() - (v - r.from) / (r.to - r.from) * frame.height();
    }
};

const QColor kGrid(215, 215, 215);

QBrush BandBrush(const PlotBand& b) {
    return b.hatched ? QBrush(QColor(90, 90, 90, 120), Qt::BDiagPattern)
                     : QBrush(QColor(255, 215, 110, 170));
}

void PaintTitle(QPainter& painter, const QRectF& area, double line, const QString& title) {
    QFont titleFont = painter.font();
    titleFont.setBold(true);
    painter.save();
    painter.setFont(titleFont);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), line * 1.4),
                     Qt::AlignHCenter | Qt::AlignVCenter, title);
    painter.restore();
}

// The legend's entries (curves, then shaded spans), laid out in rows below
// the axes.
struct LegendEntry {
    QString name;
    const PlotSeries* series;
    const PlotBand* band;
    double width;
    std::optional<bool> markerOnRight = std::nullopt;  // a marker shape's key
};

struct Legend {
    std::vector<LegendEntry> entries;
    double width = 0;
    int rows = 1;
};

// A legend's name is a catalogue text with figures: its symbols as the sheet
// sets them.
double NameWidth(const QPainter& painter, const QString& name) {
    return SymbolsWidth(painter, name.toUtf8().toStdString());
}

Legend LegendOf(const Plot& plot, const QPainter& painter, double line, double areaWidth) {
    Legend legend;
    for (const PlotSeries& s : plot.series) {
        if (s.points.empty()) continue;  // nothing drawn, nothing named
        legend.entries.push_back({s.name, &s, nullptr, line * 1.9 + NameWidth(painter, s.name)});
    }
    for (const PlotBand& b : plot.bands) {
        if (b.label.isEmpty()) continue;  // named by an earlier one
        legend.entries.push_back({b.label, nullptr, &b, line * 1.9 + NameWidth(painter, b.label)});
    }
    // With markers on both axes, which shape belongs to which.
    const bool left = std::any_of(plot.markers.begin(), plot.markers.end(),
                                  [](const PlotMarker& m) { return !m.rightAxis; });
    const bool right = std::any_of(plot.markers.begin(), plot.markers.end(),
                                   [](const PlotMarker& m) { return m.rightAxis; });
    if (left && right) {
        for (bool onRight : {false, true}) {
            const QString& name = onRight ? plot.rightLabel : plot.yLabel;
            legend.entries.push_back(
                {name, nullptr, nullptr, line * 1.9 + NameWidth(painter, name), onRight});
        }
    }
    legend.width = areaWidth - line;
    for (double used = 0; const LegendEntry& e : legend.entries) {
        if (used > 0 && used + e.width > legend.width) {
            ++legend.rows;
            used = 0;
        }
        used += e.width + line;
    }
    return legend;
}

// Shaded spans, under everything else; their names are in the legend.
void PaintBands(Canvas& c, const Plot& plot) {
    for (const PlotBand& b : plot.bands) {
        QRectF band =
            QRectF(QPointF(c.X(b.from), c.frame.top()), QPointF(c.X(b.to), c.frame.bottom()))
                .normalized()
                .intersected(c.frame);
        if (band.width() < 3) {
            // A range of one voltage: a line of the band's colour.
            band.adjust(-1.5, 0, 1.5, 0);
        }
        c.painter.fillRect(band, BandBrush(b));
    }
}

// The right axis's labels: its value and where it stands.
std::vector<std::pair<double, double>> RightTicks(const Canvas& c, const Plot& plot) {
    const Range& rs = c.axes.right;
    const Range& ys = c.axes.left;
    std::vector<std::pair<double, double>> labels;  // right value, its y
    if (plot.rightOfLeft) {
        // Nice values of its own, each where the left axis has the value
        // that gives it (found by halving: the function rises).
        for (double t : NiceTicks(std::min(rs.from, rs.to), std::max(rs.from, rs.to), 5)) {
            double a = ys.from, b = ys.to;
            for (int i = 0; i < 60; ++i) {
                const double mid = (a + b) / 2;
                (plot.rightOfLeft(mid) < t ? a : b) = mid;
            }
            labels.emplace_back(t, c.Y((a + b) / 2));
        }
    } else if (plot.rightPerLeft) {
        // Nice values of its own, placed where the left axis has them.
        const double perLeft = *plot.rightPerLeft;
        for (double t : NiceTicks(std::min(rs.from, rs.to), std::max(rs.from, rs.to), 5)) {
            labels.emplace_back(t, c.Y(t / perLeft));
        }
    } else {
        for (double t : NiceTicks(rs.from, rs.to, 5)) labels.emplace_back(t, c.Y(t, true));
    }
    return labels;
}

// Grid, ticks and their values, the frame, the zero line and the axis labels.
void PaintAxes(Canvas& c, const Plot& plot) {
    QPainter& painter = c.painter;
    const bool hasRight = !plot.rightLabel.isEmpty();
    const auto xTicks = NiceTicks(c.axes.x.from, c.axes.x.to, 6);
    const auto yTicks = NiceTicks(c.axes.left.from, c.axes.left.to, 5);
    const double xStep = xTicks.size() > 1 ? xTicks[1] - xTicks[0] : 1;
    const double yStep = yTicks.size() > 1 ? yTicks[1] - yTicks[0] : 1;
    for (double t : xTicks) {
        painter.setPen(kGrid);
        painter.drawLine(QPointF(c.X(t), c.frame.top()), QPointF(c.X(t), c.frame.bottom()));
        painter.setPen(c.ink);
        painter.drawText(QRectF(c.X(t) - 40, c.frame.bottom() + 2, 80, c.line),
                         Qt::AlignHCenter | Qt::AlignTop, TickText(t, xStep));
    }
    for (double t : yTicks) {
        painter.setPen(kGrid);
        painter.drawLine(QPointF(c.frame.left(), c.Y(t)), QPointF(c.frame.right(), c.Y(t)));
        painter.setPen(c.ink);
        painter.drawText(QRectF(c.area.left(), c.Y(t) - c.line / 2, c.leftMargin - 4, c.line),
                         Qt::AlignRight | Qt::AlignVCenter, TickText(t, yStep));
    }
    if (hasRight) {
        const auto labels = RightTicks(c, plot);
        const double rStep = labels.size() > 1 ? std::abs(labels[1].first - labels[0].first) : 1;
        for (const auto& [value, y] : labels) {
            painter.drawLine(QPointF(c.frame.right(), y), QPointF(c.frame.right() + 3, y));
            painter.drawText(QRectF(c.frame.right() + 4, y - c.line / 2, c.rightMargin - 4, c.line),
                             Qt::AlignLeft | Qt::AlignVCenter, TickText(value, rStep));
        }
    }
    painter.setPen(QPen(c.ink, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(c.frame);
    if (plot.zeroLine && c.axes.left.from < 0 && c.axes.left.to > 0) {
        painter.setPen(QPen(c.ink, 1, Qt::DashLine));
        painter.drawLine(QPointF(c.frame.left(), c.Y(0)), QPointF(c.frame.right(), c.Y(0)));
    }

    painter.setPen(c.ink);
    painter.drawText(
        QRectF(c.frame.left(), c.frame.bottom() + c.line, c.frame.width(), c.line * 1.2),
        Qt::AlignHCenter | Qt::AlignTop, plot.xLabel);
    const auto sideways = [&](double x, double degrees, const QString& label) {
        painter.save();
        painter.translate(x, c.frame.center().y());
        painter.rotate(degrees);
        painter.drawText(QRectF(-c.frame.height() / 2, 0, c.frame.height(), c.line),
                         Qt::AlignHCenter | Qt::AlignTop, label);
        painter.restore();
    };
    sideways(c.area.left() + c.line * 0.2, -90, plot.yLabel);
    if (hasRight) sideways(c.area.right() - c.line * 0.2, 90, plot.rightLabel);
}

// What is drawn inside the frame, in device terms, for placing the labels off
// it: the curves' paths and the markers.
struct Drawn {
    std::vector<std::vector<QPointF>> paths;
    std::vector<QPointF> markers;
};

// A marker: a circle on the left axis, a diamond on the right.
void DrawMarker(QPainter& painter, const QPointF& at, const QColor& colour, bool onRight) {
    painter.setPen(QPen(colour, 1.5));
    painter.setBrush(Qt::white);
    if (!onRight) {
        painter.drawEllipse(at, 4, 4);
        return;
    }
    const QPointF diamond[] = {at + QPointF(0, -5), at + QPointF(5, 0), at + QPointF(0, 5),
                               at + QPointF(-5, 0)};
    painter.drawPolygon(diamond, 4);
}

// The curves and the markers, clipped to the frame.
Drawn PaintCurves(Canvas& c, const Plot& plot) {
    QPainter& painter = c.painter;
    Drawn drawn;
    // The zero line is read too: no label is set across it.
    if (plot.zeroLine && c.axes.left.from < 0 && c.axes.left.to > 0) {
        drawn.paths.push_back({QPointF(c.frame.left(), c.Y(0)), QPointF(c.frame.right(), c.Y(0))});
    }
    painter.save();
    painter.setClipRect(c.frame, Qt::IntersectClip);
    for (const PlotSeries& s : plot.series) {
        if (s.points.empty()) continue;
        std::vector<QPointF> path;
        for (const QPointF& p : s.points) path.emplace_back(c.X(p.x()), c.Y(p.y(), s.rightAxis));
        QPainterPath curve;
        curve.moveTo(path.front());
        for (const QPointF& p : path) curve.lineTo(p);
        painter.setPen(QPen(s.colour, 2, s.rightAxis ? Qt::DashLine : Qt::SolidLine));
        painter.drawPath(curve);
        drawn.paths.push_back(std::move(path));
    }
    for (const PlotMarker& m : plot.markers) {
        const QPointF at(c.X(m.at.x()), c.Y(m.at.y(), m.rightAxis));
        drawn.markers.push_back(at);
        DrawMarker(painter, at, m.colour, m.rightAxis);
    }
    painter.restore();
    return drawn;
}

// How many curves, markers and earlier labels a place would cover.
int Covers(const QRectF& r, const Drawn& drawn, const std::vector<QRectF>& taken) {
    int count = 0;
    for (const QRectF& t : taken) count += r.intersects(t);
    for (const QPointF& p : drawn.markers) count += r.adjusted(-5, -5, 5, 5).contains(p);
    for (const auto& path : drawn.paths) {
        for (std::size_t i = 1; i < path.size(); ++i) {
            // The segment, in steps of about two pixels, where it can meet r.
            const QPointF a = path[i - 1], b = path[i];
            if (!QRectF(a, b).normalized().adjusted(-1, -1, 1, 1).intersects(r)) continue;
            const double length = std::min(QLineF(a, b).length(), 1E5);
            if (!std::isfinite(length)) continue;
            const int steps = std::max(1, static_cast<int>(length / 2));
            for (int k = 0; k <= steps; ++k) {
                if (r.contains(a + (b - a) * (double(k) / steps))) {
                    ++count;
                    break;
                }
            }
        }
    }
    return count;
}

// Each marker's label in the first free place beside it: in the frame,
// covering no curve, marker or label placed before.
// Returns how many found none.
int PaintMarkerLabels(Canvas& c, const Plot& plot, const Drawn& drawn) {
    std::vector<QRectF> taken;
    int leftOut = 0;
    c.painter.setPen(c.ink);
    for (std::size_t i = 0; i < plot.markers.size(); ++i) {
        const QString& label = plot.markers[i].label;
        if (label.isEmpty()) continue;  // a point of a scatter: no name to place
        const QSizeF size(c.metrics.horizontalAdvance(label) + 4, c.line);
        const QPointF at = drawn.markers[i];
        // Beside the marker: right, left, above, below, and the four corners.
        const QPointF offsets[] = {{8, -size.height() / 2},
                                   {-8 - size.width(), -size.height() / 2},
                                   {-size.width() / 2, -8 - size.height()},
                                   {-size.width() / 2, 8},
                                   {6, -6 - size.height()},
                                   {-6 - size.width(), -6 - size.height()},
                                   {6, 6},
                                   {-6 - size.width(), 6}};
        // No free place (a small plot): the marker stays, its label is left
        // out rather than cover anything; the table holds the value.
        bool placed = false;
        for (const QPointF& offset : offsets) {
            const QRectF r(at + offset, size);
            if (!c.frame.contains(r) || Covers(r, drawn, taken) != 0) continue;
            taken.push_back(r);
            c.painter.drawText(r, Qt::AlignCenter, label);
            placed = true;
            break;
        }
        leftOut += placed ? 0 : 1;
    }
    return leftOut;
}

// The legend, below the x axis label: a line or a swatch, then the name.
void PaintLegend(Canvas& c, const Legend& legend) {
    QPainter& painter = c.painter;
    const double line = c.line;
    double entryX = c.area.left() + line / 2;
    double entryY = c.frame.bottom() + line * 2.4;
    for (const LegendEntry& e : legend.entries) {
        if (entryX > c.area.left() + line / 2 && entryX + e.width > c.area.left() + legend.width) {
            entryX = c.area.left() + line / 2;
            entryY += line;
        }
        if (e.markerOnRight) {
            DrawMarker(painter, QPointF(entryX + line * 0.7, entryY + line / 2), c.ink,
                       *e.markerOnRight);
        } else if (e.series) {
            painter.setPen(
                QPen(e.series->colour, 2, e.series->rightAxis ? Qt::DashLine : Qt::SolidLine));
            painter.drawLine(QPointF(entryX, entryY + line / 2),
                             QPointF(entryX + line * 1.4, entryY + line / 2));
        } else {
            const QRectF swatch(entryX, entryY + line * 0.2, line * 1.4, line * 0.6);
            painter.fillRect(swatch, BandBrush(*e.band));
            painter.setPen(QPen(kGrid, 1));
            painter.drawRect(swatch);
        }
        painter.setPen(c.ink);
        DrawSymbols(painter, QRectF(entryX + line * 1.7, entryY, e.width, line),
                    e.name.toUtf8().toStdString());
        entryX += e.width + line;
    }
}

}  // namespace

void PaintPlot(QPainter& painter, const QRectF& area, const Plot& plot) {
    painter.save();
    // Whatever the figures (a tick label of ten digits), nothing leaves the area.
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    // Measured on the device painted on: a report page in points measures as
    // it prints, whatever the device's resolution.
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double line = metrics.height();
    const QColor ink = painter.pen().color();

    // Nothing to draw: the title and one line saying why, no empty axes.
    if (plot.series.empty()) {
        PaintTitle(painter, area, line, plot.title);
        painter.drawText(area.adjusted(0, line * 1.6, 0, 0), Qt::AlignCenter | Qt::TextWordWrap,
                         plot.emptyMessage);
        painter.restore();
        return;
    }

    // The frame: title on top, axis labels outside, ticks inside the margins,
    // the legend under the x axis label.
    const Legend legend = LegendOf(plot, painter, line, area.width());
    const bool hasRight = !plot.rightLabel.isEmpty();
    const double leftMargin = metrics.horizontalAdvance(QStringLiteral("00000")) + line * 1.6;
    const double rightMargin =
        hasRight ? metrics.horizontalAdvance(QStringLiteral("00000")) + line * 1.6 : line;
    const QRectF frame(area.left() + leftMargin, area.top() + line * 1.6,
                       area.width() - leftMargin - rightMargin,
                       area.height() - line * (4.4 + legend.rows));
    if (frame.width() < 10 || frame.height() < 10) {
        painter.restore();
        return;
    }
    Canvas canvas{painter, area, frame, AxesOf(plot), metrics, line, ink, leftMargin, rightMargin};

    painter.setPen(ink);
    PaintTitle(painter, area, line, plot.title);
    PaintBands(canvas, plot);
    PaintAxes(canvas, plot);
    const Drawn drawn = PaintCurves(canvas, plot);
    const int leftOut = PaintMarkerLabels(canvas, plot, drawn);
    PaintLegend(canvas, legend);
    // Said once, in the frame's top corner, where no label could go.
    if (leftOut > 0 && !plot.labelsLeftOut.isEmpty()) {
        painter.save();
        QFont small = painter.font();
        small.setItalic(true);
        painter.setFont(small);
        painter.setPen(QColor(90, 90, 90));
        painter.drawText(frame.adjusted(4, 2, -4, -2), Qt::AlignRight | Qt::AlignTop,
                         plot.labelsLeftOut);
        painter.restore();
    }
    painter.restore();
}

}  // namespace ui
