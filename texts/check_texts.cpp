#include "texts/check_texts.h"

#include "texts/catalogue.h"
#include "worksheet/conversions.h"
#include "worksheet/display.h"

#include <array>
#include <initializer_list>

namespace texts {
namespace {

using worksheet::Pattern;

// The template with %1, %2... replaced by the arguments.
std::string Fill(std::string_view pattern, std::initializer_list<std::string> args) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < args.size()) out += *(args.begin() + n);
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// The templates of the checks, in the order of analysis::CheckId.
constexpr std::array kCheckTexts{TextId::CheckRippleAboveEntered, TextId::CheckDiscontinuous,
                                 TextId::CheckNoRegulation, TextId::CheckFluxSwingTwoPoints};

}  // namespace

std::string Figure(double value, Pattern pattern) {
    return worksheet::ShowResult(worksheet::WriteDouble(value), pattern);
}

std::string CheckText(const analysis::Result& r, const analysis::Check& check, Language language) {
    const std::string_view pattern =
        Text(kCheckTexts[static_cast<std::size_t>(check.id)], language);
    const auto figure = [](const std::optional<double>& value, Pattern p) {
        return value ? Figure(*value, p) : std::string();
    };
    const double entered = r.model ? r.model->ripple : 0;
    switch (check.id) {
        case analysis::CheckId::RippleAboveEntered:
            return Fill(pattern, {figure(r.worstInput, Pattern::TwoDecimals),
                                  figure(r.rippleMax, Pattern::ThreeDecimals),
                                  Figure(*r.rippleMax / entered, Pattern::TwoDecimals),
                                  Figure(entered, Pattern::ThreeDecimals),
                                  figure(r.inductanceNeeded, Pattern::TwoDecimals)});
        case analysis::CheckId::Discontinuous:
            return Fill(pattern, {figure(r.criticalCurrent, Pattern::ThreeDecimals),
                                  Figure(r.model ? r.model->current : 0, Pattern::ThreeDecimals)});
        case analysis::CheckId::NoRegulation:
            return std::string(pattern);
        case analysis::CheckId::FluxSwingTwoPoints:
            return Fill(pattern, {figure(r.fluxSwingMax, Pattern::Whole)});
    }
    return std::string(pattern);
}

std::string UnavailableText(worksheet::Cell cell, Language language) {
    const CellTexts& row = TextsOf(cell);
    std::string name(Text(row.symbol, language));
    if (row.subscript != TextId::None) name.append(" ").append(Text(row.subscript, language));
    return Fill(Text(TextId::AnalysisUnavailable, language), {name});
}

std::string IndicatorText(const analysis::Result& r, Language language) {
    int warnings = 0;
    for (const analysis::Check& check : r.checks) {
        if (check.severity == analysis::Severity::Error) {
            return std::string(Text(TextId::IndicatorError, language));
        }
        if (check.severity == analysis::Severity::Warning) ++warnings;
    }
    if (warnings == 0) return {};
    if (warnings == 1) return std::string(Text(TextId::IndicatorOneWarning, language));
    return Fill(Text(TextId::IndicatorWarnings, language), {std::to_string(warnings)});
}

}  // namespace texts
