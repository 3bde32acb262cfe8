#include "texts/core_texts.h"

#include "texts/check_texts.h"
#include "texts/design_texts.h"
#include "texts/rows.h"
#include "worksheet/conversions.h"
#include "worksheet/table_order.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

namespace texts {
namespace {

using analysis::CoreResult;
using Value = std::optional<double>;

std::string Sig(const Value& value, Rounding rounding = Rounding::Nearest) {
    return value ? Significant(*value, rounding) : std::string();
}

std::string WithUnit(const Value& value, std::string_view unit,
                     Rounding rounding = Rounding::Nearest) {
    return value ? Sig(value, rounding) + " " + std::string(unit) : std::string();
}

// A number as typed: its shortest text, decimal comma.
std::string Plain(const Value& value) {
    return value ? worksheet::WriteDouble(*value).value_or("") : std::string();
}

// Flux densities and fields in whole units, as the worksheet shows B and H.
std::string Whole(const Value& value, std::string_view unit) {
    return value ? Figure(*value, worksheet::Pattern::Whole) + (unit.empty() ? "" : " ") +
                       std::string(unit)
                 : std::string();
}

// Turns with a tenth, and the whole count that reaches the inductance.
std::string Turns(double turns) {
    if (!(turns < 1E9)) return Significant(turns, Rounding::Up);
    char buffer[64];
    // At least one whole turn: a count that rounds to nothing would print "-0".
    std::snprintf(buffer, sizeof buffer, "%.1f → %.0f", turns,
                  std::max(1.0, std::ceil(turns - 1E-9)));
    std::string text(buffer);
    for (char& c : text) {
        if (c == '.') c = ',';
    }
    return text;
}

std::string Rise(const Value& rise, Language language) {
    if (!rise) return {};
    if (*rise > analysis::kRiseRuleLimit) {
        return Fill(Text(TextId::CoreOverRule, language), {Plain(analysis::kRiseRuleLimit)});
    }
    return Sig(rise) + " K";
}

using Formatter = std::string (*)(const CoreResult&, Language);

struct FigureRow {
    TextId label;
    Formatter value;  // empty: the row is left out
};

// clang-format off
constexpr auto kFigureRows = std::to_array<FigureRow>({
    {TextId::CoreInductanceNoLoad, [](const CoreResult& c, Language) {
        return WithUnit(c.inductanceNoLoad, "µH"); }},
    {TextId::CoreAreaImplied, [](const CoreResult& c, Language) {
        return WithUnit(c.areaImplied, "mm²"); }},
    {TextId::CoreTurnsNoLoad, [](const CoreResult& c, Language) {
        return c.turnsNoLoad ? Turns(*c.turnsNoLoad) : std::string(); }},
    {TextId::CoreTurnsAtLoad, [](const CoreResult& c, Language language) {
        if (c.turnsUnreachable) return std::string(Text(TextId::CoreTurnsNone, language));
        return c.turnsAtLoad ? Turns(*c.turnsAtLoad) : std::string(); }},
    {TextId::CorePermeabilityAtLoad, [](const CoreResult& c, Language) {
        return WithUnit(c.permeabilityAtLoad, "%"); }},
    {TextId::CoreInductanceAtLoad, [](const CoreResult& c, Language) {
        return WithUnit(c.inductanceAtLoad, "µH"); }},
    {TextId::CoreRippleAtLoad, [](const CoreResult& c, Language) {
        if (!c.rippleMaxAtLoad || !c.rippleInputAtLoad) return std::string();
        return WithUnit(c.rippleMaxAtLoad, "A") + " (" + WithUnit(c.rippleInputAtLoad, "V") + ")"; }},
    {TextId::CorePeakAtLoad, [](const CoreResult& c, Language) {
        return WithUnit(c.peakCurrentMaxAtLoad, "A"); }},
    {TextId::CorePermeabilityAtPeak, [](const CoreResult& c, Language) {
        return WithUnit(c.permeabilityAtPeak, "%"); }},
    {TextId::CoreFluxPeak, [](const CoreResult& c, Language) {
        if (!c.fluxPeakMax) return std::string();
        return Whole(c.fluxPeakMax, "mT") + " / " + Whole(c.saturation, "mT"); }},
    {TextId::CoreFluxSwing, [](const CoreResult& c, Language) {
        return Whole(c.fluxSwingMaxAtLoad, "mT"); }},
    {TextId::CoreLoss, [](const CoreResult& c, Language) {
        return WithUnit(c.coreLossMax, "W"); }},
    {TextId::CoreCopperLoss, [](const CoreResult& c, Language) {
        return WithUnit(c.copperLoss, "W"); }},
    {TextId::CoreTemperatureRise, [](const CoreResult& c, Language language) {
        return Rise(c.temperatureRise, language); }},
});
// clang-format on

// The labels of the texts typed beside the worksheet, in the order of CoreField.
constexpr auto kFieldLabels = std::to_array<std::pair<worksheet::CoreField, TextId>>({
    {worksheet::CoreField::Material, TextId::CoreMaterial},
    {worksheet::CoreField::Area, TextId::CoreArea},
    {worksheet::CoreField::Surface, TextId::CoreSurface},
    {worksheet::CoreField::RiseLimit, TextId::CoreRiseLimit},
});
static_assert(kFieldLabels.size() == worksheet::kCoreFieldCount, "one label per field");
static_assert(worksheet::InEnumOrder(kFieldLabels), "row i labels field i");

}  // namespace

TextId CoreFieldLabel(worksheet::CoreField field) {
    return kFieldLabels[static_cast<std::size_t>(field)].second;
}

std::string MaterialChoiceText(const analysis::Material& material, Language language) {
    std::string text = material.name;
    if (material.user) text += Text(TextId::CoreUserMaterial, language);
    return text;
}

std::vector<CoreLine> CoreInputLines(const CoreResult& core, Language language) {
    std::vector<CoreLine> lines;
    lines.push_back({std::string(Text(CoreFieldLabel(worksheet::CoreField::Material), language)),
                     core.data
                         ? MaterialChoiceText(*core.data, language)
                         : Fill(Text(TextId::CoreUnknownMaterial, language), {core.material})});
    // As typed; a dash where nothing is given.
    const auto given = [&](worksheet::CoreField field, const Value& value) {
        lines.push_back(
            {std::string(Text(CoreFieldLabel(field), language)), value ? Plain(value) : "—"});
    };
    given(worksheet::CoreField::Area, core.area);
    given(worksheet::CoreField::Surface, core.surface);
    given(worksheet::CoreField::RiseLimit, core.riseLimit);
    return lines;
}

std::vector<CoreLine> CoreFigureLines(const CoreResult& core, Language language) {
    std::vector<CoreLine> lines;
    for (const FigureRow& row : kFigureRows) {
        std::string value = row.value(core, language);
        if (!value.empty())
            lines.push_back({std::string(Text(row.label, language)), std::move(value)});
    }
    return lines;
}

std::vector<std::string> MaterialLines(const analysis::Material& m, Language language) {
    return {Fill(Text(TextId::CoreMaterialLine, language),
                 {MaterialChoiceText(m, language), m.maker, Plain(m.initialPermeability),
                  Figure(m.saturation * 1000, worksheet::Pattern::Whole)}),
            Fill(Text(TextId::CoreSource, language), {m.source}),
            Fill(Text(TextId::CoreNote, language), {m.note})};
}

std::vector<std::string> CoreAboutLines(const CoreResult& core, Language language) {
    std::vector<std::string> lines;
    if (core.data) lines = MaterialLines(*core.data, language);
    if (core.unavailable) {
        // A frequency the loss fit has no range for: C11 itself is usable.
        const bool lossFit =
            core.noLossRange && *core.unavailable == worksheet::CellName(worksheet::Cell::C11);
        // A cell by its symbol, a field by its label, the material by its id.
        std::string what = *core.unavailable;
        if (const auto cell = worksheet::CellByName(what)) {
            what = SymbolText(*cell, language);
        } else if (const auto field = worksheet::CoreFieldByKey(what)) {
            what = Text(CoreFieldLabel(*field), language);
            if (*field == worksheet::CoreField::Material) what += " " + core.material;
        }
        const TextId sentence = lossFit           ? TextId::CoreLossNoRange
                                : core.outOfRange ? TextId::CoreOutOfRange
                                                  : TextId::CoreUnavailable;
        lines.push_back(Fill(Text(sentence, language), {lossFit ? Plain(core.frequency) : what}));
    }
    return lines;
}

std::string CoreCheckText(const CoreResult& c, double entered, analysis::CheckId id,
                          std::string_view pattern, Language language) {
    switch (id) {
        case analysis::CheckId::RollOff:
            // Without roll-off (a gapped core, or a share left all but whole)
            // the choke as wound is what falls short.
            if (!c.permeabilityAtRipple || *c.permeabilityAtRipple >= 99.5) {
                pattern = Text(TextId::CheckRollOffAsWound, language);
            }
            return Fill(pattern, {Sig(c.rippleInputAtLoad), Sig(c.permeabilityAtRipple),
                                  Sig(c.inductanceAtRipple), Sig(c.rippleMaxAtLoad),
                                  Significant(entered, Rounding::Nearest)});
        case analysis::CheckId::Saturation:
            if (c.data && !c.data->rollOff) {
                return Fill(Text(TextId::CheckSaturationGapped, language),
                            {Whole(c.fluxPeakMax, ""), Whole(c.saturation, "")});
            }
            return Fill(pattern, {Sig(c.peakCurrentMaxAtLoad), Whole(c.fieldPeak, ""),
                                  Sig(c.permeabilityAtPeak), Plain(analysis::kSaturationShare)});
        case analysis::CheckId::TemperatureRise: {
            const bool over = c.temperatureRise && *c.temperatureRise > analysis::kRiseRuleLimit;
            return Fill(
                over ? Text(TextId::CheckTemperatureRiseOver, language) : pattern,
                {over ? Plain(analysis::kRiseRuleLimit) : Sig(c.temperatureRise),
                 Plain(c.riseLimit), Sig(c.copperLoss), Sig(c.coreLossMax), Plain(c.surface)});
        }
        case analysis::CheckId::Turns: {
            // Rounded as the figure table shows it.
            const std::string recommended = c.recommended ? Sig(c.recommended) : std::string();
            if (c.turnsUnreachable) {
                return Fill(Text(TextId::CheckTurnsUnreachable, language),
                            {Sig(c.inductanceAtLoad), recommended});
            }
            return Fill(pattern, {Sig(c.inductanceAtLoad), recommended,
                                  c.turnsAtLoad ? Turns(*c.turnsAtLoad) : std::string()});
        }
        case analysis::CheckId::MaterialPermeability:
            return Fill(pattern, {Plain(c.permeability),
                                  c.data ? Plain(c.data->initialPermeability) : std::string(),
                                  c.data ? c.data->name : std::string()});
        default:
            break;
    }
    return std::string(pattern);
}

std::string MaterialsFileProblemText(const analysis::MaterialLibrary& library, Language language) {
    if (!library.userFileProblem) return {};
    constexpr auto kProblems = std::to_array<std::pair<analysis::MaterialProblem, TextId>>({
        {analysis::MaterialProblem::NotJson, TextId::MaterialsNotJson},
        {analysis::MaterialProblem::MissingKey, TextId::MaterialsMissingKey},
        {analysis::MaterialProblem::WrongType, TextId::MaterialsWrongType},
        {analysis::MaterialProblem::OutOfRange, TextId::MaterialsOutOfRange},
        {analysis::MaterialProblem::UnknownForm, TextId::MaterialsUnknownForm},
        {analysis::MaterialProblem::DuplicateId, TextId::MaterialsDuplicateId},
        {analysis::MaterialProblem::TooLarge, TextId::MaterialsTooLarge},
        {analysis::MaterialProblem::Unreadable, TextId::MaterialsUnreadable},
        {analysis::MaterialProblem::NotAFile, TextId::MaterialsNotAFile},
        {analysis::MaterialProblem::TooLong, TextId::MaterialsTooLong},
        {analysis::MaterialProblem::NumberTooLarge, TextId::MaterialsNumberTooLarge},
        {analysis::MaterialProblem::DuplicateKey, TextId::MaterialsDuplicateKey},
    });
    static_assert(kProblems.size() == static_cast<std::size_t>(analysis::MaterialProblem::Count));
    static_assert(worksheet::InEnumOrder(kProblems), "row i words problem i");
    const analysis::MaterialError& error = *library.userFileProblem;
    const std::string detail = error.problem == analysis::MaterialProblem::Unreadable
                                   ? SystemReasonText(error.code, error.detail, language)
                                   : error.detail;
    const std::string problem =
        Fill(Text(kProblems[static_cast<std::size_t>(error.problem)].second, language),
             {detail, std::to_string(analysis::kMaxMaterialTextLength)});
    return Fill(Text(TextId::MaterialsFileProblem, language), {library.userFile, problem});
}

}  // namespace texts
