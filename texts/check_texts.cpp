#include "texts/check_texts.h"

#include "texts/build_texts.h"
#include "texts/figures.h"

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

// Each check's texts, in the order of analysis::CheckId.
constexpr auto kCheckTexts = std::to_array<CheckTexts>({
    {analysis::CheckId::RippleAboveEntered, TextId::CheckRippleAboveEntered, 5,
     TextId::ShortRippleAboveEntered},
    {analysis::CheckId::Discontinuous, TextId::CheckDiscontinuous, 4, TextId::ShortDiscontinuous},
    {analysis::CheckId::NoRegulation, TextId::CheckNoRegulation, 0, TextId::ShortNoRegulation},
    {analysis::CheckId::FluxSwingTwoPoints, TextId::CheckFluxSwingTwoPoints, 1,
     TextId::ShortFluxSwingTwoPoints},
    {analysis::CheckId::RollOff, TextId::CheckRollOff, 5, TextId::ShortRollOff},
    {analysis::CheckId::Saturation, TextId::CheckSaturation, 4, TextId::ShortSaturation},
    {analysis::CheckId::FluxMargin, TextId::CheckFluxMargin, 3, TextId::ShortFluxMargin},
    {analysis::CheckId::TemperatureRise, TextId::CheckTemperatureRise, 5,
     TextId::ShortTemperatureRise},
    {analysis::CheckId::Turns, TextId::CheckTurns, 5, TextId::ShortTurns},
    {analysis::CheckId::MaterialPermeability, TextId::CheckMaterialPermeability, 3,
     TextId::ShortMaterialPermeability},
    {analysis::CheckId::NotChecked, TextId::CheckNotChecked, 1, TextId::ShortNotChecked},
    {analysis::CheckId::WindingFit, TextId::CheckWindingFit, 4, TextId::ShortWindingFit},
    {analysis::CheckId::ThermalRunaway, TextId::CheckThermalRunaway, 3,
     TextId::ShortThermalRunaway},
    {analysis::CheckId::AcLoss, TextId::CheckAcLoss, 2, TextId::ShortAcLoss},
    {analysis::CheckId::CoatedEstimate, TextId::CheckCoatedEstimate, 1,
     TextId::ShortCoatedEstimate},
    {analysis::CheckId::Ageing, TextId::CheckAgeing, 1, TextId::ShortAgeing},
    {analysis::CheckId::ResistanceMismatch, TextId::CheckResistanceMismatch, 2,
     TextId::ShortResistanceMismatch},
});
static_assert(kCheckTexts.size() == analysis::kCheckCount, "one row per check");
constexpr bool CheckTextsInOrder() {
    for (std::size_t i = 0; i < kCheckTexts.size(); ++i) {
        if (static_cast<std::size_t>(kCheckTexts[i].id) != i) return false;
    }
    return true;
}
static_assert(CheckTextsInOrder(), "row i holds the texts of check i");

}  // namespace

const CheckTexts& TextsOf(analysis::CheckId id) {
    return kCheckTexts[static_cast<std::size_t>(id)];
}

std::string CheckText(const analysis::Result& r, const analysis::Check& check, Language language) {
    std::string_view pattern = Text(TextsOf(check.id).sentence, language);
    const auto figure = [](const std::optional<double>& value, Rounding rounding) {
        return value ? Significant(*value, rounding) : std::string();
    };
    // Currents and inductances with their unit, a prefix far from it.
    const auto amperes = [language](const std::optional<double>& value, std::string_view text) {
        return value ? Amount(text, *value, TextId::UnitAmpere, Rounding::Nearest, language)
                     : std::string();
    };
    const auto microHenry = [language](const std::optional<double>& value, std::string_view text,
                                       Rounding rounding) {
        return value ? Amount(text, *value, TextId::UnitMicroHenry, rounding, language)
                     : std::string();
    };
    const double entered = r.model ? r.model->ripple : 0;
    switch (check.id) {
        case analysis::CheckId::RippleAboveEntered:
            // What is needed is rounded up, so that it suffices as written.
            return Fill(
                pattern,
                {figure(r.rippleInput, Rounding::Nearest),
                 amperes(r.rippleMax, figure(r.rippleMax, Rounding::Nearest)),
                 r.rippleMax ? Significant(*r.rippleMax / entered, Rounding::Nearest)
                             : std::string(),
                 amperes(entered, Significant(entered, Rounding::Nearest)),
                 microHenry(r.inductanceNeeded,
                            r.inductanceNeeded ? InductanceNeededText(*r.inductanceNeeded) : "",
                            Rounding::Up)});
        case analysis::CheckId::Discontinuous: {
            const auto span = r.discontinuousSpan;
            if (span && span->first == span->second) {
                pattern = Text(TextId::CheckDiscontinuousAt, language);
            }
            // The critical current, the load to stay above, is rounded up.
            return Fill(pattern,
                        {r.criticalCurrent
                             ? Amount(CriticalCurrentText(*r.criticalCurrent), *r.criticalCurrent,
                                      TextId::UnitAmpere, Rounding::Up, language)
                             : std::string(),
                         amperes(r.model ? r.model->current : 0,
                                 Significant(r.model ? r.model->current : 0, Rounding::Nearest)),
                         span ? Significant(span->first, Rounding::Nearest) : std::string(),
                         span ? Significant(span->second, Rounding::Nearest) : std::string()});
        }
        case analysis::CheckId::NoRegulation:
            if (r.regulationLimit && r.model) {
                pattern = Text(r.model->tab == worksheet::Tab::Up ? TextId::CheckNoRegulationUp
                                                                  : TextId::CheckNoRegulationDown,
                               language);
                std::string text =
                    Fill(pattern, {Significant(*r.regulationLimit, Rounding::Nearest)});
                if (r.regulatingSpan) {
                    // The inductance the span needs, rounded up: it must suffice.
                    text += ' ';
                    text += Fill(Text(TextId::CheckRegulatingSpan, language),
                                 {Significant(r.regulatingSpan->first, Rounding::Nearest),
                                  Significant(r.regulatingSpan->second, Rounding::Nearest),
                                  microHenry(r.model->inductance * 1E6,
                                             Significant(r.model->inductance * 1E6, Rounding::Up),
                                             Rounding::Up)});
                }
                return text;
            }
            return std::string(pattern);
        case analysis::CheckId::FluxSwingTwoPoints:
            return Fill(pattern, {figure(r.fluxSwingMax, Rounding::Nearest)});
        case analysis::CheckId::WindingFit:
        case analysis::CheckId::ThermalRunaway:
        case analysis::CheckId::AcLoss:
        case analysis::CheckId::CoatedEstimate:
        case analysis::CheckId::Ageing:
        case analysis::CheckId::ResistanceMismatch:
        case analysis::CheckId::TemperatureRise:
        case analysis::CheckId::RollOff:
        case analysis::CheckId::Saturation:
        case analysis::CheckId::FluxMargin:
        case analysis::CheckId::MaterialPermeability:
        case analysis::CheckId::Turns:
        case analysis::CheckId::NotChecked:
            if (r.build && HasBuildText(*r.build, check.id)) {
                return BuildCheckText(r, check.id, language);
            }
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

namespace {

using analysis::Severity;

// Each severity's word, glyph and counted forms, in the order of Severity.
struct SeverityTexts {
    Severity severity;
    TextId word;
    std::string_view glyph;
    std::array<TextId, 3> count;  // one, few, many
};
constexpr auto kSeverityTexts = std::to_array<SeverityTexts>({
    {Severity::Info,
     TextId::SeverityInfo,
     "○",
     {TextId::CountInfoOne, TextId::CountInfoFew, TextId::CountInfoMany}},
    {Severity::Warning,
     TextId::SeverityWarning,
     "▲",
     {TextId::CountWarningOne, TextId::CountWarningFew, TextId::CountWarningMany}},
    {Severity::Error,
     TextId::SeverityError,
     "■",
     {TextId::CountErrorOne, TextId::CountErrorFew, TextId::CountErrorMany}},
});
static_assert(kSeverityTexts.size() == analysis::kSeverityCount, "one row per severity");
constexpr bool SeverityTextsInOrder() {
    for (std::size_t i = 0; i < kSeverityTexts.size(); ++i) {
        if (static_cast<std::size_t>(kSeverityTexts[i].severity) != i) return false;
    }
    return true;
}
static_assert(SeverityTextsInOrder(), "row i words severity i");

const SeverityTexts& TextsOf(Severity severity) {
    return kSeverityTexts[static_cast<std::size_t>(severity)];
}

// Which form of a counted noun a number takes: one, few or many.
std::size_t PluralForm(int count, Language language) {
    switch (InfoOf(language).plural) {
        case PluralRule::OneOther:
            return count == 1 ? 0 : 2;
        case PluralRule::OneFewMany:
            return count == 1 ? 0 : count >= 2 && count <= 4 ? 1 : 2;
    }
    return 2;
}

}  // namespace

std::string_view SeverityWord(Severity severity, Language language) {
    return Text(TextsOf(severity).word, language);
}

std::string_view SeverityGlyph(Severity severity) { return TextsOf(severity).glyph; }

std::string SeverityCount(Severity severity, int count, Language language) {
    return Fill(Text(TextsOf(severity).count[PluralForm(count, language)], language),
                {std::to_string(count)});
}

std::vector<CheckLine> SeverityCheckLines(const analysis::Result& result, Language language) {
    std::vector<CheckLine> lines;
    if (result.unavailable) {
        lines.push_back({Severity::Info, UnavailableText(*result.unavailable, language)});
    } else if (result.checks.empty()) {
        lines.push_back({Severity::Info, std::string(Text(TextId::NoChecks, language))});
    }
    for (const analysis::Check& check : result.checks) {
        const bool suggest = check.id == analysis::CheckId::Saturation ||
                             check.id == analysis::CheckId::TemperatureRise ||
                             check.id == analysis::CheckId::ThermalRunaway ||
                             check.id == analysis::CheckId::WindingFit;
        lines.push_back({check.severity, CheckText(result, check, language), suggest});
    }
    // Without a material the core's checks did not run: said, so that no
    // list reads as if the choke had passed them.
    if (!result.core) {
        lines.push_back(
            {Severity::Info, std::string(Text(TextId::NoMaterialNotChecked, language))});
    }
    return lines;
}

std::vector<std::string> CheckLines(const analysis::Result& result, Language language) {
    std::vector<std::string> lines;
    for (CheckLine& line : SeverityCheckLines(result, language))
        lines.push_back(std::move(line.text));
    return lines;
}

std::string IndicatorText(const analysis::Result& r, Language language) {
    // The first error, else the first warning, named; and how many of each.
    const analysis::Check* first = nullptr;
    int count = 0;
    std::array<int, analysis::kSeverityCount> counts{};
    for (const analysis::Check& check : r.checks) {
        if (check.severity == analysis::Severity::Info) continue;
        ++count;
        ++counts[static_cast<std::size_t>(check.severity)];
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
    std::string kinds;
    for (Severity severity : {Severity::Error, Severity::Warning}) {
        const int n = counts[static_cast<std::size_t>(severity)];
        if (n == 0) continue;
        if (!kinds.empty()) kinds += ", ";
        kinds += SeverityCount(severity, n, language);
    }
    return Fill(Text(TextId::IndicatorCounts, language), {name, kinds});
}

}  // namespace texts
