#include "texts/suggestion_texts.h"

#include "texts/figures.h"

#include <algorithm>
#include <array>

namespace texts {
namespace {

using search::Suggestion;

constexpr auto kColumns = std::to_array<SuggestionColumn>({
    {"maker", TextId::SuggestMaker, false,
     [](const Suggestion& s) -> SuggestionValue { return s.maker; }},
    {"part", TextId::SuggestPart, true,
     [](const Suggestion& s) -> SuggestionValue { return s.part; }},
    {"shape", TextId::SuggestShape, true,
     [](const Suggestion& s) -> SuggestionValue { return s.shape; }},
    {"material", TextId::SuggestMaterial, true,
     [](const Suggestion& s) -> SuggestionValue { return s.material; }},
    {"turns", TextId::SuggestTurns, true,
     [](const Suggestion& s) -> SuggestionValue { return s.turns; }},
    {"wire", TextId::SuggestWire, true,
     [](const Suggestion& s) -> SuggestionValue { return s.wire; }},
    {"strands", TextId::SuggestStrands, true,
     [](const Suggestion& s) -> SuggestionValue { return s.strands; }},
    {"layers", TextId::SuggestLayers, false,
     [](const Suggestion& s) -> SuggestionValue { return s.layers; }},
    {"fill", TextId::SuggestFill, false,
     [](const Suggestion& s) -> SuggestionValue { return s.fill; }},
    {"inductanceNoLoad", TextId::SuggestInductanceNoLoad, false,
     [](const Suggestion& s) -> SuggestionValue { return s.inductanceNoLoad; }},
    {"inductanceAtLoad", TextId::SuggestInductanceAtLoad, true,
     [](const Suggestion& s) -> SuggestionValue { return s.inductanceAtLoad; }},
    {"rippleMaxAtLoad", TextId::SuggestRipple, true,
     [](const Suggestion& s) -> SuggestionValue { return s.rippleMaxAtLoad; }},
    {"fluxPeakMax", TextId::SuggestFluxPeak, false,
     [](const Suggestion& s) -> SuggestionValue { return s.fluxPeakMax; }},
    {"permeabilityAtPeak", TextId::SuggestShare, true,
     [](const Suggestion& s) -> SuggestionValue { return s.permeabilityAtPeak; }},
    {"coreLoss", TextId::SuggestCoreLoss, true,
     [](const Suggestion& s) -> SuggestionValue { return s.coreLoss; }},
    {"copperLossDc", TextId::SuggestCopperDc, false,
     [](const Suggestion& s) -> SuggestionValue { return s.copperDc; }},
    {"copperLossRipple", TextId::SuggestCopperRipple, false,
     [](const Suggestion& s) -> SuggestionValue { return s.copperRipple; }},
    {"copperLossEddy", TextId::SuggestCopperEddy, false,
     [](const Suggestion& s) -> SuggestionValue { return s.copperEddy; }},
    {"totalLoss", TextId::SuggestTotalLoss, true,
     [](const Suggestion& s) -> SuggestionValue { return s.totalLoss; }},
    {"temperatureRise", TextId::SuggestRise, true,
     [](const Suggestion& s) -> SuggestionValue { return s.temperatureRise; }},
    {"volume", TextId::SuggestVolume, true,
     [](const Suggestion& s) -> SuggestionValue { return s.volume; }},
    {"pareto", TextId::SuggestPareto, true,
     [](const Suggestion& s) -> SuggestionValue { return s.pareto; }},
});

}  // namespace

std::span<const SuggestionColumn> SuggestionColumns() { return kColumns; }

std::vector<const SuggestionColumn*> BriefSuggestionColumns() {
    std::vector<const SuggestionColumn*> columns;
    for (const SuggestionColumn& c : kColumns) {
        if (c.brief) columns.push_back(&c);
    }
    return columns;
}

std::string SuggestionCell(const SuggestionValue& value, Language language) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* whole = std::get_if<int>(&value)) return std::to_string(*whole);
    if (const auto* flag = std::get_if<bool>(&value)) {
        return *flag ? std::string(Text(TextId::SuggestParetoMark, language)) : std::string();
    }
    return Significant(std::get<double>(value), Rounding::Nearest);
}

std::string SuggestionSummary(const search::Outcome& outcome, Language language) {
    using search::Rejection;
    const auto rejected = [&](Rejection r) {
        return std::to_string(outcome.rejected[static_cast<std::size_t>(r)]);
    };
    std::string text = Fill(Text(TextId::SuggestSummary, language),
                            {std::to_string(outcome.candidates), rejected(Rejection::Saturation),
                             rejected(Rejection::Window), rejected(Rejection::Temperature)});
    if (const std::size_t unjudged =
            outcome.rejected[static_cast<std::size_t>(Rejection::Unjudged)]) {
        text += ' ';
        text += Fill(Text(TextId::SuggestUnjudged, language), {std::to_string(unjudged)});
    }
    if (outcome.cancelled) {
        text += ' ';
        text += Text(TextId::SuggestCancelled, language);
    }
    const bool reduced =
        std::any_of(outcome.suggestions.begin(), outcome.suggestions.end(),
                    [](const Suggestion& s) { return s.reducedFactor.has_value(); });
    if (reduced) {
        text += ' ';
        text += Fill(Text(TextId::SuggestReducedFactor, language),
                     {std::to_string(static_cast<int>(search::kCoatedReduction * 100))});
    }
    return text;
}

}  // namespace texts
