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
    for (double t = std::ceil(from / step - 1E-9) * step; t <= to + step * 1E-9; t += step) {
        ticks.push_back(std::abs(t) < step * 1E-9 ? 0.0 : t);
    }
    return ticks;
}

void PaintPlot(QPainter& painter, const QRectF& area, const Plot& plot) {
    painter.save();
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
    if (plot.zeroLine || !plot.belowZeroLabel.isEmpty()) left.Add(0);
    if (!x.Empty() && x.to == x.from) x = {x.from - 1, x.to + 1};
    const Range xs = x.Empty() ? Range{0, 1} : x;
    const Range ys = left.Nice(5);
    const bool hasRight = !plot.rightLabel.isEmpty();
    const Range rs = plot.rightPerLeft
                         ? Range{ys.from * *plot.rightPerLeft, ys.to * *plot.rightPerLeft}
                         : right.Nice(5);

    // The frame: title on top, axis labels outside, ticks inside the margins.
    const double leftMargin = metrics.horizontalAdvance(QStringLiteral("00000")) + line * 1.6;
    const double rightMargin =
        hasRight ? metrics.horizontalAdvance(QStringLiteral("00000")) + line * 1.6 : line;
    const QRectF frame(area.left() + leftMargin, area.top() + line * 1.6,
                       area.width() - leftMargin - rightMargin, area.height() - line * 4.2);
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

    const QColor ink = painter.pen().color();
    painter.setPen(ink);
    QFont titleFont = painter.font();
    titleFont.setBold(true);
    painter.save();
    painter.setFont(titleFont);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), line * 1.4),
                     Qt::AlignHCenter | Qt::AlignVCenter, plot.title);
    painter.restore();

    // Shaded bands and the region below zero, under everything else.
    for (const PlotBand& b : plot.bands) {
        QRectF band = QRectF(QPointF(px(b.from), frame.top()), QPointF(px(b.to), frame.bottom()))
                          .normalized();
        if (band.width() < 3) {
            // A range of one voltage: a line of the band's colour.
            band.adjust(-1.5, 0, 1.5, 0);
        }
        painter.fillRect(band, QColor(255, 215, 110, 170));
        const double labelWidth = metrics.horizontalAdvance(b.label) + 8;
        const QRectF label(band.center().x() - labelWidth / 2, frame.top() + 2, labelWidth, line);
        painter.drawText(label, Qt::AlignCenter, b.label);
    }
    if (!plot.belowZeroLabel.isEmpty() && ys.from < 0) {
        const QRectF below(QPointF(frame.left(), py(0)), frame.bottomRight());
        painter.fillRect(below, QBrush(QColor(200, 60, 60, 60), Qt::BDiagPattern));
        painter.setPen(QColor(160, 40, 40));
        painter.drawText(below.adjusted(4, 2, -4, -2), Qt::AlignBottom | Qt::AlignLeft,
                         plot.belowZeroLabel);
        painter.setPen(ink);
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
        const auto rTicks =
            plot.rightPerLeft ? std::vector<double>() : NiceTicks(rs.from, rs.to, 5);
        std::vector<std::pair<double, double>> labels;  // right value, its y
        if (plot.rightPerLeft) {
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

    // The curves, clipped to the frame.
    painter.save();
    painter.setClipRect(frame);
    for (const PlotSeries& s : plot.series) {
        if (s.points.empty()) continue;
        QPainterPath path;
        path.moveTo(px(s.points.front().x()), py(s.points.front().y(), s.rightAxis));
        for (const QPointF& p : s.points) path.lineTo(px(p.x()), py(p.y(), s.rightAxis));
        painter.setPen(QPen(s.colour, 2, s.rightAxis ? Qt::DashLine : Qt::SolidLine));
        painter.drawPath(path);
    }
    for (const PlotMarker& m : plot.markers) {
        const QPointF at(px(m.at.x()), py(m.at.y()));
        painter.setPen(QPen(m.colour, 1.5));
        painter.setBrush(Qt::white);
        painter.drawEllipse(at, 4, 4);
        painter.setPen(ink);
        painter.drawText(QRectF(at.x() + 6, at.y() - line - 2, 200, line),
                         Qt::AlignLeft | Qt::AlignBottom, m.label);
    }
    painter.restore();

    // The legend in the top right corner of the frame.
    double legendWidth = 0;
    for (const PlotSeries& s : plot.series) {
        legendWidth = std::max(legendWidth, metrics.horizontalAdvance(s.name));
    }
    if (!plot.series.empty()) {
        const QRectF box(frame.right() - legendWidth - line * 2.6, frame.top() + 4,
                         legendWidth + line * 2.2, line * plot.series.size() + 4);
        painter.setPen(QPen(grid, 1));
        painter.setBrush(QColor(255, 255, 255, 225));
        painter.drawRect(box);
        double y = box.top() + 2;
        for (const PlotSeries& s : plot.series) {
            painter.setPen(QPen(s.colour, 2, s.rightAxis ? Qt::DashLine : Qt::SolidLine));
            painter.drawLine(QPointF(box.left() + 4, y + line / 2),
                             QPointF(box.left() + line * 1.4, y + line / 2));
            painter.setPen(ink);
            painter.drawText(QRectF(box.left() + line * 1.7, y, legendWidth + 4, line),
                             Qt::AlignLeft | Qt::AlignVCenter, s.name);
            y += line;
        }
    }
    painter.restore();
}

}  // namespace ui
