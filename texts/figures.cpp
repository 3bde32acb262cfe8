#include "texts/figures.h"

#include "texts/catalogue.h"
#include "worksheet/conversions.h"
#include "worksheet/display.h"
#include "worksheet/table_order.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

namespace texts {
namespace {

using worksheet::Pattern;

// The labels of the operating points in the window and the reports (their
// JSON names are analysis::PointName), in the order of analysis::PointKind.
constexpr auto kPointLabels = std::to_array<std::pair<analysis::PointKind, TextId>>({
    {analysis::PointKind::Low, TextId::PointLow},
    {analysis::PointKind::Worst, TextId::PointWorst},
    {analysis::PointKind::Peak, TextId::PointPeak},
    {analysis::PointKind::High, TextId::PointHigh},
});
static_assert(kPointLabels.size() == static_cast<std::size_t>(analysis::PointKind::Count));
static_assert(worksheet::InEnumOrder(kPointLabels), "row i names point kind i");

// Figures this close to a rounding step count as on it: the inputs are read
// in single precision, and 21,4000003 µH is 21,4 µH, not 21,5. Relative to
// the figure, and never more than a thousandth of its last digit.
constexpr double kExact = 1E-6;

// A figure in units of its last digit, rounded as asked, as a whole number.
double RoundedUnits(double units, Rounding rounding) {
    const double tolerance = std::min(kExact * std::fabs(units), 1E-3);
    double rounded = std::round(units);
    if (rounding == Rounding::Up && rounded < units - tolerance) rounded += 1;
    if (rounding == Rounding::Down && rounded > units + tolerance) rounded -= 1;
    return rounded;
}

// A figure with the decimals of a worksheet pattern, rounded as asked.
std::string Rounded(double value, Pattern pattern, Rounding rounding) {
    const int decimals = pattern == Pattern::ThreeDecimals ? 3
                         : pattern == Pattern::TwoDecimals ? 2
                                                           : 0;
    const double scale = std::pow(10.0, decimals);
    return Figure(RoundedUnits(value * scale, rounding) / scale, pattern);
}

}  // namespace

std::string Significant(double value, Rounding rounding) {
    if (!std::isfinite(value)) return {};
    if (value == 0) return "0";
    // Three significant digits: the last one's power of ten.
    int last = static_cast<int>(std::floor(std::log10(std::fabs(value)))) - 2;
    double unit = std::pow(10.0, last);
    const double scaled = value / unit;
    double units = RoundedUnits(scaled, rounding);
    // 9,996 rounds to 10,0: one digit fewer after the comma.
    if (std::fabs(units) >= 1000) {
        units /= 10;
        unit *= 10;
        ++last;
    }
    const int decimals = std::max(0, -last);
    // Room for every decimal a double's smallest value needs.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, units * unit);
    std::string text(buffer);
    for (char& c : text) {
        if (c == '.') c = ',';
    }
    return text == "-0" ? "0" : text;
}

std::string Figure(double value, Pattern pattern) {
    // Only a finite figure has a text; the analysis hands out no other.
    const auto text = worksheet::WriteDouble(value);
    if (!text) return {};
    // A small negative value rounded to nothing is shown as nothing, not "-0".
    std::string shown = worksheet::ShowResult(*text, pattern);
    if (shown.size() > 1 && shown[0] == '-' &&
        shown.find_first_not_of("0,", 1) == std::string::npos) {
        shown.erase(0, 1);
    }
    return shown;
}

namespace {

// The operating-point table's columns: heading, whether the column holds text
// (set flush left) or figures (flush right), whether it needs the core, its
// text, and its key and datum for data.
using Point = analysis::OperatingPoint;
struct PointColumn {
    TextId heading;
    bool text;
    bool needsCore;
    std::string (*value)(const Point& p, Language language);
    std::string_view key;
    PointDatum (*datum)(const Point& p);
};
// clang-format off
constexpr auto kPointColumns = std::to_array<PointColumn>({
    {TextId::ColumnPoint, true, false, [](const Point& p, Language language) {
         return std::string(Text(kPointLabels[static_cast<std::size_t>(p.kind)].second, language)); },
     "point", [](const Point& p) { return PointDatum(analysis::PointName(p.kind)); }},
    {TextId::ColumnInput, false, false, [](const Point& p, Language) {
         return Figure(p.input, Pattern::TwoDecimals); },
     "input", [](const Point& p) { return PointDatum(std::optional(p.input)); }},
    {TextId::ColumnDuty, false, false, [](const Point& p, Language) {
         return Figure(p.duty, Pattern::ThreeDecimals); },
     "duty", [](const Point& p) { return PointDatum(std::optional(p.duty)); }},
    {TextId::ColumnMode, true, false, [](const Point& p, Language language) {
         return std::string(Text(p.continuous ? TextId::ModeContinuous : TextId::ModeDiscontinuous,
                                 language)); },
     "continuous", [](const Point& p) { return PointDatum(p.continuous); }},
    {TextId::ColumnCurrent, false, false, [](const Point& p, Language) {
         return Figure(p.current, Pattern::ThreeDecimals); },
     "current", [](const Point& p) { return PointDatum(std::optional(p.current)); }},
    {TextId::ColumnRipple, false, false, [](const Point& p, Language) {
         return Figure(p.ripple, Pattern::ThreeDecimals); },
     "ripple", [](const Point& p) { return PointDatum(std::optional(p.ripple)); }},
    {TextId::ColumnPeak, false, false, [](const Point& p, Language) {
         return Figure(p.peak, Pattern::ThreeDecimals); },
     "peak", [](const Point& p) { return PointDatum(std::optional(p.peak)); }},
    {TextId::ColumnValley, false, false, [](const Point& p, Language) {
         return Figure(p.valley, Pattern::ThreeDecimals); },
     "valley", [](const Point& p) { return PointDatum(std::optional(p.valley)); }},
    {TextId::ColumnFluxPeak, false, true, [](const Point& p, Language) {
         return p.fluxPeak ? Figure(*p.fluxPeak, Pattern::Whole) : std::string(); },
     "fluxPeak", [](const Point& p) { return PointDatum(p.fluxPeak); }},
    {TextId::ColumnFluxSwing, false, true, [](const Point& p, Language) {
         return p.fluxSwing ? Figure(*p.fluxSwing, Pattern::Whole) : std::string(); },
     "fluxSwing", [](const Point& p) { return PointDatum(p.fluxSwing); }},
});
// clang-format on

constexpr auto kRangeFigures = std::to_array<RangeFigure>({
    {"worstInput", &analysis::Result::worstInput},
    {"inductanceNeeded", &analysis::Result::inductanceNeeded},
    {"rippleMax", &analysis::Result::rippleMax},
    {"peakCurrentMax", &analysis::Result::peakCurrentMax},
    {"criticalCurrent", &analysis::Result::criticalCurrent},
    {"fluxSwingMax", &analysis::Result::fluxSwingMax},
});

}  // namespace

// The columns that need the core come last: leaving them out without a core
// moves no other column's place (PointColumnIsText counts on it).
constexpr bool CoreColumnsLast() {
    bool core = false;
    for (const PointColumn& column : kPointColumns) {
        if (core && !column.needsCore) return false;
        core = core || column.needsCore;
    }
    return true;
}
static_assert(CoreColumnsLast(), "the core's columns after all others");

namespace {

// The units a figure may change prefix in: their base unit and the power of
// ten they stand for.
struct PrefixableUnit {
    TextId unit;
    TextId base;
    int exponent;
};
constexpr auto kPrefixableUnits = std::to_array<PrefixableUnit>({
    {TextId::UnitMicroHenry, TextId::UnitHenry, -6},
    {TextId::UnitMilliTesla, TextId::UnitTesla, -3},
    {TextId::UnitWatt, TextId::UnitWatt, 0},
    {TextId::UnitAmpere, TextId::UnitAmpere, 0},
    {TextId::UnitVolt, TextId::UnitVolt, 0},
});

// The SI prefixes by their power of ten, from pico to giga.
constexpr auto kPrefixes = std::to_array<std::pair<int, TextId>>({
    {-12, TextId::PrefixPico},
    {-9, TextId::PrefixNano},
    {-6, TextId::PrefixMicro},
    {-3, TextId::PrefixMilli},
    {0, TextId::None},
    {3, TextId::PrefixKilo},
    {6, TextId::PrefixMega},
    {9, TextId::PrefixGiga},
});

}  // namespace

std::string WithUnit(double value, TextId unit, Language language) {
    return Amount(Significant(value, Rounding::Nearest), value, unit, Rounding::Nearest, language);
}

std::string Amount(std::string_view inRange, double value, TextId unit, Rounding rounding,
                   Language language) {
    const double magnitude = std::fabs(value);
    const auto* prefixable =
        std::find_if(kPrefixableUnits.begin(), kPrefixableUnits.end(),
                     [unit](const PrefixableUnit& row) { return row.unit == unit; });
    if (prefixable == kPrefixableUnits.end() || value == 0 || !std::isfinite(value) ||
        (magnitude >= 0.01 && magnitude <= 9999)) {
        return std::string(inRange) + " " + std::string(Text(unit, language));
    }
    // The power of the base unit in steps of three, within the prefixes.
    const double base = magnitude * std::pow(10.0, prefixable->exponent);
    int power = static_cast<int>(std::floor(std::log10(base) / 3)) * 3;
    power = std::clamp(power, kPrefixes.front().first, kPrefixes.back().first);
    const auto* prefix = std::find_if(kPrefixes.begin(), kPrefixes.end(),
                                      [power](const auto& row) { return row.first == power; });
    std::string text = Significant(value * std::pow(10.0, prefixable->exponent - power), rounding);
    text += ' ';
    if (prefix->second != TextId::None) text += Text(prefix->second, language);
    return text.append(Text(prefixable->base, language));
}

std::string InductanceNeededText(double microHenry) {
    return Rounded(microHenry, Pattern::TwoDecimals, Rounding::Up);
}

std::string CriticalCurrentText(double amperes) { return Significant(amperes, Rounding::Up); }

std::vector<std::pair<std::string_view, PointDatum>> PointData(const analysis::OperatingPoint& p) {
    std::vector<std::pair<std::string_view, PointDatum>> data;
    for (const PointColumn& column : kPointColumns) data.emplace_back(column.key, column.datum(p));
    return data;
}

std::span<const RangeFigure> RangeFigures() { return kRangeFigures; }

bool PointColumnIsText(std::size_t column) {
    return column < kPointColumns.size() && kPointColumns[column].text;
}

std::vector<std::vector<std::string>> OperatingPointTable(const analysis::Result& r,
                                                          Language language) {
    std::vector<std::vector<std::string>> table;
    if (r.operatingPoints.empty()) return table;
    const bool flux = r.operatingPoints.front().fluxPeak.has_value();
    std::vector<std::string> header;
    for (const PointColumn& column : kPointColumns) {
        if (column.needsCore && !flux) continue;
        header.emplace_back(Text(column.heading, language));
    }
    table.push_back(std::move(header));
    for (const analysis::OperatingPoint& p : r.operatingPoints) {
        std::vector<std::string> row;
        for (const PointColumn& column : kPointColumns) {
            if (column.needsCore && !flux) continue;
            row.push_back(column.value(p, language));
        }
        table.push_back(std::move(row));
    }
    return table;
}

std::vector<std::string> OperatingPointNotes(const analysis::Result& r, Language language) {
    std::vector<std::string> lines;
    if (r.inductanceNeeded && r.worstInput && r.model) {
        // Two decimals as the worksheet shows µH, rounded up: it must suffice.
        lines.push_back(
            Fill(Text(TextId::NeededLine, language),
                 {Amount(Figure(r.model->ripple, Pattern::ThreeDecimals), r.model->ripple,
                         TextId::UnitAmpere, Rounding::Nearest, language),
                  Amount(InductanceNeededText(*r.inductanceNeeded), *r.inductanceNeeded,
                         TextId::UnitMicroHenry, Rounding::Up, language),
                  Figure(*r.worstInput, Pattern::TwoDecimals)}));
    }
    if (r.criticalCurrent) {
        // The load must stay above it: rounded up, the safe side.
        lines.push_back(Fill(Text(TextId::CriticalCurrentLine, language),
                             {Amount(CriticalCurrentText(*r.criticalCurrent), *r.criticalCurrent,
                                     TextId::UnitAmpere, Rounding::Up, language)}));
    }
    if (r.followsCore && r.core && r.core->data) {
        lines.push_back(Fill(Text(TextId::PointsUnderLoadLine, language), {r.core->data->name}));
    }
    return lines;
}

}  // namespace texts
