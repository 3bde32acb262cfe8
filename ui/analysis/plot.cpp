#include "ui/analysis/plot.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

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

void PaintPlot(QPainter& painter, const QRectF& area, const Plot& plot) {
    painter.save();
    // Whatever the figures (a tick label of ten digits), nothing leaves the area.
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    // Measured on the device painted on: a report page in points measures as
    // it prints, whatever the device's resolution.
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double line = metrics.height();

    // The ranges of both axes.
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
    // A span too narrow to divide (one input voltage, or one lost in the
    // digits of a large one) is widened.
    if (!x.Empty() && x.to - x.from < 1E-9 * std::max(1.0, std::abs(x.to))) {
        const double pad = std::max(1.0, std::abs(x.to) * 1E-3);
        x = {x.from - pad, x.to + pad};
    }
    const Range xs = x.Empty() ? Range{0, 1} : x;
    Range ys = left.Nice(5);
    // A quantity with a ceiling (a share of 100 %) gets no axis beyond it.
    if (plot.leftCeiling && ys.to > *plot.leftCeiling) ys.to = *plot.leftCeiling;
    const bool hasRight = !plot.rightLabel.isEmpty();
    const Range rs = plot.rightPerLeft
                         ? Range{ys.from * *plot.rightPerLeft, ys.to * *plot.rightPerLeft}
                     : plot.rightOfLeft ? Range{plot.rightOfLeft(ys.from), plot.rightOfLeft(ys.to)}
                                        : right.Nice(5);

    const QColor ink = painter.pen().color();
    QFont titleFont = painter.font();
    titleFont.setBold(true);
    const auto drawTitle = [&] {
        painter.save();
        painter.setFont(titleFont);
        painter.drawText(QRectF(area.left(), area.top(), area.width(), line * 1.4),
                         Qt::AlignHCenter | Qt::AlignVCenter, plot.title);
        painter.restore();
    };
    // Nothing to draw: the title and one line saying why, no empty axes.
    if (plot.series.empty()) {
        drawTitle();
        painter.drawText(area.adjusted(0, line * 1.6, 0, 0), Qt::AlignCenter | Qt::TextWordWrap,
                         plot.emptyMessage);
        painter.restore();
        return;
    }

    // The legend's entries (curves, then shaded spans), laid out in rows
    // below the axes.
    struct Entry {
        QString name;
        const PlotSeries* series;
        const PlotBand* band;
        double width;
    };
    std::vector<Entry> entries;
    for (const PlotSeries& s : plot.series) {
        entries.push_back({s.name, &s, nullptr, line * 1.9 + metrics.horizontalAdvance(s.name)});
    }
    for (const PlotBand& b : plot.bands) {
        if (b.label.isEmpty()) continue;  // named by an earlier one
        entries.push_back({b.label, nullptr, &b, line * 1.9 + metrics.horizontalAdvance(b.label)});
    }
    const double legendWidth = area.width() - line;
    int legendRows = 1;
    for (double used = 0; const Entry& e : entries) {
        if (used > 0 && used + e.width > legendWidth) {
            ++legendRows;
            used = 0;
        }
        used += e.width + line;
    }

    // The frame: title on top, axis labels outside, ticks inside the margins,
    // the legend under the x axis label.
    const double leftMargin = metrics.horizontalAdvance(QStringLiteral("00000")) + line * 1.6;
    const double rightMargin =
        hasRight ? metrics.horizontalAdvance(QStringLiteral("00000")) + line * 1.6 : line;
    const QRectF frame(area.left() + leftMargin, area.top() + line * 1.6,
                       area.width() - leftMargin - rightMargin,
                       area.height() - line * (4.4 + legendRows));
    if (frame.width() < 10 || frame.height() < 10) {
        painter.restore();
        return;
    }
    auto px = [&](double v) {
        return frame.left() + (v - xs.from) / (xs.to - xs.from) * frame.width();
    };
    auto py = [&](double v, bool onRight = false) {
        const Range& r = onRight ? rs : ys;
        return frame.bottom() - (v - r.from) / (r.to - r.from) * frame.height();
    };

    painter.setPen(ink);
    drawTitle();

    // Shaded spans, under everything else; their names are in the legend.
    const auto bandBrush = [](const PlotBand& b) {
        return b.hatched ? QBrush(QColor(90, 90, 90, 120), Qt::BDiagPattern)
                         : QBrush(QColor(255, 215, 110, 170));
    };
    for (const PlotBand& b : plot.bands) {
        QRectF band = QRectF(QPointF(px(b.from), frame.top()), QPointF(px(b.to), frame.bottom()))
                          .normalized()
                          .intersected(frame);
        if (band.width() < 3) {
            // A range of one voltage: a line of the band's colour.
            band.adjust(-1.5, 0, 1.5, 0);
        }
        painter.fillRect(band, bandBrush(b));
    }

    // Grid and ticks.
    const QColor grid(215, 215, 215);
    const auto xTicks = NiceTicks(xs.from, xs.to, 6);
    const auto yTicks = NiceTicks(ys.from, ys.to, 5);
    const double xStep = xTicks.size() > 1 ? xTicks[1] - xTicks[0] : 1;
    const double yStep = yTicks.size() > 1 ? yTicks[1] - yTicks[0] : 1;
    for (double t : xTicks) {
        painter.setPen(grid);
        painter.drawLine(QPointF(px(t), frame.top()), QPointF(px(t), frame.bottom()));
        painter.setPen(ink);
        painter.drawText(QRectF(px(t) - 40, frame.bottom() + 2, 80, line),
                         Qt::AlignHCenter | Qt::AlignTop, TickText(t, xStep));
    }
    for (double t : yTicks) {
        painter.setPen(grid);
        painter.drawLine(QPointF(frame.left(), py(t)), QPointF(frame.right(), py(t)));
        painter.setPen(ink);
        painter.drawText(QRectF(area.left(), py(t) - line / 2, leftMargin - 4, line),
                         Qt::AlignRight | Qt::AlignVCenter, TickText(t, yStep));
    }
    if (hasRight) {
        const bool tiedToLeft = plot.rightPerLeft || plot.rightOfLeft;
        const auto rTicks = tiedToLeft ? std::vector<double>() : NiceTicks(rs.from, rs.to, 5);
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
                labels.emplace_back(t, py((a + b) / 2));
            }
        } else if (plot.rightPerLeft) {
            // Nice values of its own, placed where the left axis has them.
            const double perLeft = *plot.rightPerLeft;
            for (double t : NiceTicks(std::min(rs.from, rs.to), std::max(rs.from, rs.to), 5)) {
                labels.emplace_back(t, py(t / perLeft));
            }
        } else {
            for (double t : rTicks) labels.emplace_back(t, py(t, true));
        }
        const double rStep = labels.size() > 1 ? std::abs(labels[1].first - labels[0].first) : 1;
        for (const auto& [value, y] : labels) {
            painter.drawLine(QPointF(frame.right(), y), QPointF(frame.right() + 3, y));
            painter.drawText(QRectF(frame.right() + 4, y - line / 2, rightMargin - 4, line),
                             Qt::AlignLeft | Qt::AlignVCenter, TickText(value, rStep));
        }
    }
    painter.setPen(QPen(ink, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    if (plot.zeroLine && ys.from < 0 && ys.to > 0) {
        painter.setPen(QPen(ink, 1, Qt::DashLine));
        painter.drawLine(QPointF(frame.left(), py(0)), QPointF(frame.right(), py(0)));
    }

    // Axis labels.
    painter.setPen(ink);
    painter.drawText(QRectF(frame.left(), frame.bottom() + line, frame.width(), line * 1.2),
                     Qt::AlignHCenter | Qt::AlignTop, plot.xLabel);
    painter.save();
    painter.translate(area.left() + line * 0.2, frame.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-frame.height() / 2, 0, frame.height(), line),
                     Qt::AlignHCenter | Qt::AlignTop, plot.yLabel);
    painter.restore();
    if (hasRight) {
        painter.save();
        painter.translate(area.right() - line * 0.2, frame.center().y());
        painter.rotate(90);
        painter.drawText(QRectF(-frame.height() / 2, 0, frame.height(), line),
                         Qt::AlignHCenter | Qt::AlignTop, plot.rightLabel);
        painter.restore();
    }

    // The curves, clipped to the frame; their paths, in device terms, for
    // placing the labels off them.
    std::vector<std::vector<QPointF>> paths;
    painter.save();
    painter.setClipRect(frame, Qt::IntersectClip);
    for (const PlotSeries& s : plot.series) {
        if (s.points.empty()) continue;
        std::vector<QPointF> path;
        for (const QPointF& p : s.points) path.emplace_back(px(p.x()), py(p.y(), s.rightAxis));
        QPainterPath drawn;
        drawn.moveTo(path.front());
        for (const QPointF& p : path) drawn.lineTo(p);
        painter.setPen(QPen(s.colour, 2, s.rightAxis ? Qt::DashLine : Qt::SolidLine));
        painter.drawPath(drawn);
        paths.push_back(std::move(path));
    }
    std::vector<QPointF> markers;
    for (const PlotMarker& m : plot.markers) {
        const QPointF at(px(m.at.x()), py(m.at.y(), m.rightAxis));
        markers.push_back(at);
        painter.setPen(QPen(m.colour, 1.5));
        painter.setBrush(Qt::white);
        painter.drawEllipse(at, 4, 4);
    }
    painter.restore();

    // A place is free when it lies in the frame and covers no curve, marker
    // or label placed before.
    std::vector<QRectF> taken;
    const auto covers = [&](const QRectF& r) {
        int count = 0;
        for (const QRectF& t : taken) count += r.intersects(t);
        for (const QPointF& p : markers) count += r.adjusted(-5, -5, 5, 5).contains(p);
        for (const auto& path : paths) {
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
    };
    painter.setPen(ink);
    for (std::size_t i = 0; i < plot.markers.size(); ++i) {
        const QString& label = plot.markers[i].label;
        const QSizeF size(metrics.horizontalAdvance(label) + 4, line);
        const QPointF at = markers[i];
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
        for (const QPointF& offset : offsets) {
            const QRectF r(at + offset, size);
            if (!frame.contains(r) || covers(r) != 0) continue;
            taken.push_back(r);
            painter.drawText(r, Qt::AlignCenter, label);
            break;
        }
    }

    // The legend, below the x axis label: a line or a swatch, then the name.
    double entryX = area.left() + line / 2;
    double entryY = frame.bottom() + line * 2.4;
    for (const Entry& e : entries) {
        if (entryX > area.left() + line / 2 && entryX + e.width > area.left() + legendWidth) {
            entryX = area.left() + line / 2;
            entryY += line;
        }
        if (e.series) {
            painter.setPen(
                QPen(e.series->colour, 2, e.series->rightAxis ? Qt::DashLine : Qt::SolidLine));
            painter.drawLine(QPointF(entryX, entryY + line / 2),
                             QPointF(entryX + line * 1.4, entryY + line / 2));
        } else {
            const QRectF swatch(entryX, entryY + line * 0.2, line * 1.4, line * 0.6);
            painter.fillRect(swatch, bandBrush(*e.band));
            painter.setPen(QPen(grid, 1));
            painter.drawRect(swatch);
        }
        painter.setPen(ink);
        painter.drawText(QRectF(entryX + line * 1.7, entryY, e.width, line),
                         Qt::AlignLeft | Qt::AlignVCenter, e.name);
        entryX += e.width + line;
    }
    painter.restore();
}

}  // namespace ui
