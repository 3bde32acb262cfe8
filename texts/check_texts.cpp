#include "texts/check_texts.h"

#include "texts/catalogue.h"
#include "texts/core_section_texts.h"
#include "texts/rows.h"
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

// Each check's texts: the sentence with its figures and the indicator's
// short name, in the order of analysis::CheckId.
struct CheckTextRow {
    analysis::CheckId id;
    TextId sentence;
    TextId shortName;
};
constexpr auto kCheckTexts = std::to_array<CheckTextRow>({
    {analysis::CheckId::RippleAboveEntered, TextId::CheckRippleAboveEntered,
     TextId::ShortRippleAboveEntered},
    {analysis::CheckId::Discontinuous, TextId::CheckDiscontinuous, TextId::ShortDiscontinuous},
    {analysis::CheckId::NoRegulation, TextId::CheckNoRegulation, TextId::ShortNoRegulation},
    {analysis::CheckId::FluxSwingTwoPoints, TextId::CheckFluxSwingTwoPoints,
     TextId::ShortFluxSwingTwoPoints},
    {analysis::CheckId::RollOff, TextId::CheckRollOff, TextId::ShortRollOff},
    {analysis::CheckId::Saturation, TextId::CheckSaturation, TextId::ShortSaturation},
    {analysis::CheckId::FluxMargin, TextId::CheckFluxMargin, TextId::ShortFluxMargin},
    {analysis::CheckId::TemperatureRise, TextId::CheckTemperatureRise,
     TextId::ShortTemperatureRise},
    {analysis::CheckId::Turns, TextId::CheckTurns, TextId::ShortTurns},
    {analysis::CheckId::MaterialPermeability, TextId::CheckMaterialPermeability,
     TextId::ShortMaterialPermeability},
    {analysis::CheckId::NotChecked, TextId::CheckNotChecked, TextId::ShortNotChecked},
});
static_assert(kCheckTexts.size() == analysis::kCheckCount, "one row per check");
constexpr bool CheckTextsInOrder() {
    for (std::size_t i = 0; i < kCheckTexts.size(); ++i) {
        if (static_cast<std::size_t>(kCheckTexts[i].id) != i) return false;
    }
    return true;
}
static_assert(CheckTextsInOrder(), "row i holds the texts of check i");

const CheckTextRow& TextsOf(analysis::CheckId id) {
    return kCheckTexts[static_cast<std::size_t>(id)];
}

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

std::string CheckText(const analysis::Result& r, const analysis::Check& check, Language language) {
    std::string_view pattern = Text(TextsOf(check.id).sentence, language);
    const auto figure = [](const std::optional<double>& value, Rounding rounding) {
        return value ? Significant(*value, rounding) : std::string();
    };
    const double entered = r.model ? r.model->ripple : 0;
    switch (check.id) {
        case analysis::CheckId::RippleAboveEntered:
            // What is needed is rounded up, so that it suffices as written.
            return Fill(
                pattern,
                {figure(r.rippleInput, Rounding::Nearest), figure(r.rippleMax, Rounding::Nearest),
                 r.rippleMax ? Significant(*r.rippleMax / entered, Rounding::Nearest)
                             : std::string(),
                 Significant(entered, Rounding::Nearest),
                 figure(r.inductanceNeeded, Rounding::Up)});
        case analysis::CheckId::Discontinuous: {
            const auto span = r.discontinuousSpan;
            if (span && span->first == span->second) {
                pattern = Text(TextId::CheckDiscontinuousAt, language);
            }
            // The critical current, the load to stay above, is rounded up.
            return Fill(pattern,
                        {figure(r.criticalCurrent, Rounding::Up),
                         Significant(r.model ? r.model->current : 0, Rounding::Nearest),
                         span ? Significant(span->first, Rounding::Nearest) : std::string(),
                         span ? Significant(span->second, Rounding::Nearest) : std::string()});
        }
        case analysis::CheckId::NoRegulation:
            if (r.regulationLimit && r.model) {
                pattern = Text(r.model->tab == worksheet::Tab::Up ? TextId::CheckNoRegulationUp
                                                                  : TextId::CheckNoRegulationDown,
                               language);
                return Fill(pattern, {Significant(*r.regulationLimit, Rounding::Nearest)});
            }
            return std::string(pattern);
        case analysis::CheckId::FluxSwingTwoPoints:
            return Fill(pattern, {figure(r.fluxSwingMax, Rounding::Nearest)});
        case analysis::CheckId::RollOff:
        case analysis::CheckId::Saturation:
        case analysis::CheckId::FluxMargin:
        case analysis::CheckId::TemperatureRise:
        case analysis::CheckId::Turns:
        case analysis::CheckId::MaterialPermeability:
        case analysis::CheckId::NotChecked:
            return r.core ? CoreCheckText(*r.core, entered, check.id, pattern, language)
                          : std::string(pattern);
        case analysis::CheckId::Count:
            break;
    }
    return std::string(pattern);
}

std::string UnavailableText(worksheet::Cell cell, Language language) {
    return Fill(Text(TextId::AnalysisUnavailable, language), {SymbolText(cell, language)});
}

std::vector<std::string> CheckLines(const analysis::Result& result, Language language) {
    std::vector<std::string> lines;
    if (result.unavailable) {
        lines.push_back(UnavailableText(*result.unavailable, language));
    } else if (result.checks.empty()) {
        lines.emplace_back(Text(TextId::NoChecks, language));
    }
    for (const analysis::Check& check : result.checks) {
        lines.push_back(CheckText(result, check, language));
    }
    // Without a material the core's checks did not run: said, so that no
    // list reads as if the choke had passed them.
    if (!result.core) lines.emplace_back(Text(TextId::NoMaterialNotChecked, language));
    return lines;
}

std::string IndicatorText(const analysis::Result& r, Language language) {
    // The first error, else the first warning, named; and how many more.
    const analysis::Check* first = nullptr;
    int count = 0;
    for (const analysis::Check& check : r.checks) {
        if (check.severity == analysis::Severity::Info) continue;
        ++count;
        if (!first || (check.severity == analysis::Severity::Error &&
                       first->severity != analysis::Severity::Error)) {
            first = &check;
        }
    }
    // Nothing to warn of, but something the core checks could not judge:
    // named as information rather than left silent.
    if (!first) {
        const auto notChecked = std::find_if(
            r.checks.begin(), r.checks.end(),
            [](const analysis::Check& check) { return check.id == analysis::CheckId::NotChecked; });
        if (notChecked == r.checks.end()) return {};
        return std::string(Text(TextId::ShortNotChecked, language));
    }
    const std::string name(Text(TextsOf(first->id).shortName, language));
    if (count == 1) return name;
    return Fill(Text(TextId::IndicatorMore, language), {name, std::to_string(count - 1)});
}

namespace {

// The operating-point table's columns: heading, whether the column holds text
// (set flush left) or figures (flush right), whether it needs the core, and
// its value.
struct PointColumn {
    TextId heading;
    bool text;
    bool needsCore;
    std::string (*value)(const analysis::OperatingPoint& p, Language language);
};
// clang-format off
constexpr auto kPointColumns = std::to_array<PointColumn>({
    {TextId::ColumnPoint, true, false, [](const analysis::OperatingPoint& p, Language language) {
         return std::string(Text(kPointLabels[static_cast<std::size_t>(p.kind)].second, language)); }},
    {TextId::ColumnInput, false, false, [](const analysis::OperatingPoint& p, Language) {
         return Figure(p.input, Pattern::TwoDecimals); }},
    {TextId::ColumnDuty, false, false, [](const analysis::OperatingPoint& p, Language) {
         return Figure(p.duty, Pattern::ThreeDecimals); }},
    {TextId::ColumnMode, true, false, [](const analysis::OperatingPoint& p, Language language) {
         return std::string(Text(p.continuous ? TextId::ModeContinuous : TextId::ModeDiscontinuous,
                                 language)); }},
    {TextId::ColumnCurrent, false, false, [](const analysis::OperatingPoint& p, Language) {
         return Figure(p.current, Pattern::ThreeDecimals); }},
    {TextId::ColumnRipple, false, false, [](const analysis::OperatingPoint& p, Language) {
         return Figure(p.ripple, Pattern::ThreeDecimals); }},
    {TextId::ColumnPeak, false, false, [](const analysis::OperatingPoint& p, Language) {
         return Figure(p.peak, Pattern::ThreeDecimals); }},
    {TextId::ColumnValley, false, false, [](const analysis::OperatingPoint& p, Language) {
         return Figure(p.valley, Pattern::ThreeDecimals); }},
    {TextId::ColumnFluxPeak, false, true, [](const analysis::OperatingPoint& p, Language) {
         return p.fluxPeak ? Figure(*p.fluxPeak, Pattern::Whole) : std::string(); }},
    {TextId::ColumnFluxSwing, false, true, [](const analysis::OperatingPoint& p, Language) {
         return p.fluxSwing ? Figure(*p.fluxSwing, Pattern::Whole) : std::string(); }},
});
// clang-format on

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
        lines.push_back(Fill(Text(TextId::NeededLine, language),
                             {Figure(r.model->ripple, Pattern::ThreeDecimals),
                              Rounded(*r.inductanceNeeded, Pattern::TwoDecimals, Rounding::Up),
                              Figure(*r.worstInput, Pattern::TwoDecimals)}));
    }
    if (r.criticalCurrent) {
        // The load must stay above it: rounded up, the safe side.
        lines.push_back(Fill(Text(TextId::CriticalCurrentLine, language),
                             {Rounded(*r.criticalCurrent, Pattern::ThreeDecimals, Rounding::Up)}));
    }
    if (r.followsCore && r.core && r.core->data) {
        lines.push_back(Fill(Text(TextId::PointsUnderLoadLine, language), {r.core->data->name}));
    }
    return lines;
}

}  // namespace texts
