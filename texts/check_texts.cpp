#include "texts/check_texts.h"

#include "texts/catalogue.h"
#include "texts/rows.h"
#include "worksheet/conversions.h"
#include "worksheet/display.h"

#include <array>
#include <utility>

namespace texts {
namespace {

using worksheet::Pattern;

// The templates of the checks, in the order of analysis::CheckId.
constexpr auto kCheckTexts = std::to_array<std::pair<analysis::CheckId, TextId>>({
    {analysis::CheckId::RippleAboveEntered, TextId::CheckRippleAboveEntered},
    {analysis::CheckId::Discontinuous, TextId::CheckDiscontinuous},
    {analysis::CheckId::NoRegulation, TextId::CheckNoRegulation},
    {analysis::CheckId::FluxSwingTwoPoints, TextId::CheckFluxSwingTwoPoints},
});
static_assert(kCheckTexts.size() == analysis::kCheckCount, "one template per check");
constexpr bool CheckTextsInOrder() {
    for (std::size_t i = 0; i < kCheckTexts.size(); ++i) {
        if (static_cast<std::size_t>(kCheckTexts[i].first) != i) return false;
    }
    return true;
}
static_assert(CheckTextsInOrder(), "row i holds the template of check i");

}  // namespace

std::string Figure(double value, Pattern pattern) {
    // Only a finite figure has a text; the analysis hands out no other.
    const auto text = worksheet::WriteDouble(value);
    return text ? worksheet::ShowResult(*text, pattern) : std::string();
}

std::string CheckText(const analysis::Result& r, const analysis::Check& check, Language language) {
    const std::string_view pattern =
        Text(kCheckTexts[static_cast<std::size_t>(check.id)].second, language);
    const auto figure = [](const std::optional<double>& value, Pattern p) {
        return value ? Figure(*value, p) : std::string();
    };
    const double entered = r.model ? r.model->ripple : 0;
    switch (check.id) {
        case analysis::CheckId::RippleAboveEntered:
            return Fill(pattern, {figure(r.worstInput, Pattern::TwoDecimals),
                                  figure(r.rippleMax, Pattern::ThreeDecimals),
                                  r.rippleMax ? Figure(*r.rippleMax / entered, Pattern::TwoDecimals)
                                              : std::string(),
                                  Figure(entered, Pattern::ThreeDecimals),
                                  figure(r.inductanceNeeded, Pattern::TwoDecimals)});
        case analysis::CheckId::Discontinuous:
            return Fill(pattern, {figure(r.criticalCurrent, Pattern::ThreeDecimals),
                                  Figure(r.model ? r.model->current : 0, Pattern::ThreeDecimals)});
        case analysis::CheckId::NoRegulation:
            return std::string(pattern);
        case analysis::CheckId::FluxSwingTwoPoints:
            return Fill(pattern, {figure(r.fluxSwingMax, Pattern::Whole)});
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
    return lines;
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
