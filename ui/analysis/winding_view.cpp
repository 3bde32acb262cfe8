/*
 * Draws one choke build: on the left the core ring seen from above, to scale, with the copper
 * inside the bore and around the rim; on the right a bar of the losses split into parts, with a
 * legend. Show stores a copy of the build and the language, hides the widget when there is no
 * build, and asks for a repaint. paintEvent reads only that stored copy. Drawing is scaled by the
 * larger of the wound outer diameter and the ring's outer diameter, so the whole winding fits the
 * left square.
 */
#include "ui/analysis/winding_view.h"

#include "magnetics/winding.h"
#include "texts/catalogue.h"
#include "texts/figures.h"
#include "ui/common/utf8.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace ui {
namespace {

using std::numbers::pi;
using texts::TextId;

QString Tr(TextId id, texts::Language language) { return FromUtf8(texts::Text(id, language)); }

const QColor kCore(170, 170, 170);
// The wire fill; each wire's outline is this colour darkened by a factor of 1.4 (darker(140)).
const QColor kCopper(196, 112, 40);

// The loss parts, in the order drawn, with their colours.
struct LossPart {
    TextId name;
    QColor colour;
    // A pointer to a member of Losses, read as l.*part.value, so one table serves both the bar and
    // the legend.
    double analysis::ChokeBuild::Losses::*value;
};
// The table's order is the bar's order from left to right and the legend's order from top to
// bottom.
const std::array<LossPart, 4> kLossParts{{
    {TextId::LossPartCore, QColor(120, 120, 120), &analysis::ChokeBuild::Losses::core},
    {TextId::LossPartCopperDc, QColor(196, 112, 40), &analysis::ChokeBuild::Losses::copperDc},
    {TextId::LossPartRipple, QColor(230, 170, 60), &analysis::ChokeBuild::Losses::copperRipple},
    {TextId::LossPartEddy, QColor(200, 50, 50), &analysis::ChokeBuild::Losses::copperEddy},
}};

// The turns of one layer around a circle of radius `centre` (mm, from the
// axis), spread evenly as a winder spreads them, each turn's parallel wires
// side by side; drawn at `scale` px per mm.
void DrawLayer(QPainter& painter, QPointF axis, double scale, double centre, double wireRadius,
               int turns, int strands) {
    // Also guards the divisions by centre and turns below, for example when inner layers would
    // reach past the axis of a small bore.
    if (centre <= 0 || turns <= 0) return;
    // The angle that one wire diameter spans at this radius, from the chord 2·wireRadius; for r
    // 0.5 and centre 5 it is 2·asin(0.1) ≈ 0.2 rad. The min keeps asin defined when the wire is
    // wider than the radius.
    const double step = 2 * std::asin(std::min(1.0, wireRadius / centre));
    // The turns are spread evenly unless one turn's strands need more room. For 10 turns of 4
    // strands at step 0.2: 2π/10 ≈ 0.63 < 0.8, so the pitch is 0.8, and the turns run on past one
    // round.
    const double pitch = std::max(2 * pi / turns, strands * step);
    for (int t = 0; t < turns; ++t) {
        for (int s = 0; s < strands; ++s) {
            // Starts at the top (π/2), with the strands centred on the turn's angle: for 3 strands
            // the offsets are −1, 0 and +1 step.
            const double angle = pi / 2 + t * pitch + (s - (strands - 1) / 2.0) * step;
            // y is subtracted because screen y grows downward, so angles advance counter-clockwise
            // on screen.
            const QPointF at(axis.x() + centre * std::cos(angle) * scale,
                             axis.y() - centre * std::sin(angle) * scale);
            painter.drawEllipse(at, wireRadius * scale, wireRadius * scale);
        }
    }
}

}  // namespace

WindingView::WindingView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("windingView"));
    setMinimumHeight(160);
}

void WindingView::Show(const std::optional<analysis::ChokeBuild>& build, texts::Language language) {
    build_ = build;
    language_ = language;
    setVisible(build_.has_value());
    setAccessibleName(Tr(TextId::WindingViewTitle, language));
    update();
}

QSize WindingView::sizeHint() const { return {520, 200}; }

void WindingView::paintEvent(QPaintEvent*) {
    // With no build stored, nothing is drawn.
    if (!build_) return;
    const analysis::ChokeBuild& b = *build_;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    // A square below the title: for 520×200 px and a line of 14 px, the top is 19.6, the height
    // 177.6, and the width min(234, 177.6) = 177.6.
    const QRectF left(0, line * 1.4, std::min(width() * 0.45, height() - line * 1.6),
                      height() - line * 1.6);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRectF(0, 0, width() * 0.45, line * 1.2), Qt::AlignLeft | Qt::AlignVCenter,
                     Tr(TextId::WindingViewTitle, language_));

    // The ring from above, the wound outer diameter filling the square.
    const double span = std::max(b.winding.woundOuter, b.ring.outer);
    const double side = std::min(left.width(), left.height());
    // Pixels per mm: a side of 177.6 px and a span of 40 mm give 4.44 px/mm.
    const double scale = side / span;
    const QPointF axis(left.left() + side / 2, left.top() + side / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCore);
    QPainterPath ring;
    ring.addEllipse(axis, b.ring.outer / 2 * scale, b.ring.outer / 2 * scale);
    // Both circles go into one path, whose default odd-even fill leaves the bore empty, so only
    // the ring is filled.
    ring.addEllipse(axis, b.ring.inner / 2 * scale, b.ring.inner / 2 * scale);
    painter.drawPath(ring);
    painter.setPen(QPen(kCopper.darker(140), 0.5));
    painter.setBrush(kCopper);
    const double r = b.wireGeometry.outer / 2;
    // At least 1, so the division below and the strand loop in DrawLayer never use zero.
    const int strands = std::max(1, b.strands);
    for (int k = 1; k <= b.winding.Layers(); ++k) {
        // Layer k sits (2k−1) wire radii inside the bore wall. For an inner diameter of 20 mm and
        // r 0.5, layer 1 is at 9.5 mm and layer 2 at 8.5 mm.
        DrawLayer(painter, axis, scale, b.ring.inner / 2 - (2 * k - 1) * r, r,
                  b.winding.turnsPerLayer[static_cast<std::size_t>(k) - 1], strands);
    }
    // Outside, the same turns around the rim, layer by layer.
    int left_turns = 0;
    // Every turn also passes around the outside, so the rim layers must place the same total.
    for (const int n : b.winding.turnsPerLayer) left_turns += n;
    // Rim layers are filled outward until all turns are placed; the k limit bounds the loop.
    for (int k = 1; left_turns > 0 && k < 1000; ++k) {
        const double centre = b.ring.outer / 2 + (2 * k - 1) * r;
        // Whole turns per rim layer: a capacity of 63 wires with 2 strands gives 31 turns, or
        // fewer when fewer remain.
        const int turns = std::min(left_turns, magnetics::LayerCapacity(centre, r) / strands);
        // Stops when a layer holds no whole turn, leaving the rest undrawn instead of looping on.
        if (turns <= 0) break;
        DrawLayer(painter, axis, scale, centre, r, turns, strands);
        left_turns -= turns;
    }

    // The losses: one bar of their parts, each named with its figure.
    if (!b.losses) return;
    const analysis::ChokeBuild::Losses& l = *b.losses;
    const double total = l.Total();
    // The bar runs from mid-width to one line short of the right edge.
    const double x0 = width() * 0.5;
    const double barWidth = width() - x0 - line;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRectF(x0, 0, barWidth, line * 1.2), Qt::AlignLeft | Qt::AlignVCenter,
                     Tr(TextId::LossChartTitle, language_) + QStringLiteral(": ") +
                         FromUtf8(texts::WithUnit(total, TextId::UnitWatt, language_)));
    // Also catches NaN. It skips the bar and the legend so no part is divided by zero; the title
    // with its total is already drawn.
    if (!(total > 0)) return;
    double x = x0;
    const double barTop = line * 1.6;
    for (const LossPart& part : kLossParts) {
        // Parts are laid end to end: 1.5 W of a 6 W total on a 246 px bar is 61.5 px.
        const double w = barWidth * (l.*part.value) / total;
        painter.fillRect(QRectF(x, barTop, w, line * 1.4), part.colour);
        x += w;
    }
    // The bar is 1.4 lines high, so the legend starts 0.6 line below it.
    double y = barTop + line * 2;
    for (const LossPart& part : kLossParts) {
        // The swatch is inset by 0.2 line, which centres it vertically in its one-line row.
        painter.fillRect(QRectF(x0, y + line * 0.2, line * 0.8, line * 0.6), part.colour);
        painter.drawText(QRectF(x0 + line, y, barWidth - line, line),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         Tr(part.name, language_) + QStringLiteral(" ") +
                             FromUtf8(texts::WithUnit(l.*part.value, TextId::UnitWatt, language_)));
        y += line * 1.2;
    }
}

}  // namespace ui
