#include "texts/core_section_texts.h"

#include "files/user_text.h"
#include "texts/check_texts.h"
#include "texts/design_texts.h"
#include "texts/figures.h"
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

// A figure and its unit, the unit from the catalogue (with an SI prefix
// where the figure lies far from it).
std::string WithUnit(const Value& value, TextId unit, Language language) {
    return value ? texts::WithUnit(*value, unit, language) : std::string();
}

// Inductances, currents and fields in a sentence, rounded as the figure table
// shows them, with their unit (and a prefix far from it).
std::string MicroHenry(const Value& value, Language language) {
    return value ? Amount(Significant(*value, Rounding::Nearest), *value, TextId::UnitMicroHenry,
                          Rounding::Nearest, language)
                 : std::string();
}
std::string Amperes(const Value& value, Language language) {
    return value ? Amount(Significant(*value, Rounding::Nearest), *value, TextId::UnitAmpere,
                          Rounding::Nearest, language)
                 : std::string();
}

// A number as typed: its shortest text, decimal comma.
std::string Plain(const Value& value) {
    return value ? worksheet::WriteDouble(*value).value_or("") : std::string();
}

// A number read as a single-precision float (H14 to H16), shown with the
// digits it was typed with: 55,2 rather than 55,2000007629395.
std::string Single(const Value& value) {
    return value ? worksheet::WriteSingle(*value).value_or("") : std::string();
}

// Flux densities and fields in whole units, as the worksheet shows B and H;
// TextId::None for the figure alone.
std::string Whole(const Value& value, TextId unit = TextId::None,
                  Language language = Language::English) {
    if (!value) return {};
    std::string text = Figure(*value, worksheet::Pattern::Whole);
    if (unit != TextId::None) text.append(" ").append(Text(unit, language));
    return text;
}

// A field in whole A/m, as the worksheet shows H beside it (no prefix: the
// sheet's 10786 A/m and a check's field read alike).
std::string Field(const Value& value, Language language) {
    return Whole(value, TextId::UnitAmperePerMetre, language);
}

// Turns with a tenth. Which whole count to wind is not always the next one up
// (4,0 → 5 is 56 % more inductance): the whole counts beside it are listed with
// their inductance and ripple (TurnsChoiceLines).
std::string Turns(double turns) {
    if (!(turns < 1E9)) return Significant(turns, Rounding::Nearest);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", turns);
    std::string text(buffer);
    for (char& c : text) {
        if (c == '.') c = ',';
    }
    return text;
}

constexpr double kPi = 3.14159265358979323846;

std::string Rise(const Value& rise, Language language) {
    if (!rise) return {};
    if (*rise > analysis::kRiseRuleLimit) {
        return Fill(Text(TextId::CoreOverRule, language), {Plain(analysis::kRiseRuleLimit)});
    }
    return WithUnit(rise, TextId::UnitKelvin, language);
}

using Formatter = std::string (*)(const CoreResult&, Language);
using CoreValue = Value CoreResult::*;

// Every core figure, a row each in the order the window, the PDF and the text
// report list them: its key and place among the keys of JSON (which keeps the
// order it was first published in; none for a figure only shown), the member
// it reads, its label, and its text with unit and rounding. A figure shown
// within the row before it has no label of its own.
constexpr int kNotInJson = -1;

// Which check judges a figure, where one does (its row is then marked with the
// check's severity when the check fires on that figure).
enum class Judge { None, FluxPeak, ShareAtPeak, Rise, RippleAtLoad };

struct FigureRow {
    std::string_view key;
    int jsonPlace;
    CoreValue value;
    TextId label;
    Formatter text;
    Judge judge = Judge::None;
    // A first-order loss figure: where the choke as built gives its losses
    // and temperature, those are shown in its place.
    bool firstOrderLoss = false;
};

// clang-format off
constexpr auto kFigureRows = std::to_array<FigureRow>({
    {"inductanceNoLoad", 0, &CoreResult::inductanceNoLoad, TextId::CoreInductanceNoLoad, [](const CoreResult& c, Language language) {
        return WithUnit(c.inductanceNoLoad, TextId::UnitMicroHenry, language); }},
    {"", kNotInJson, &CoreResult::areaImplied, TextId::CoreAreaImplied, [](const CoreResult& c, Language language) {
        return WithUnit(c.areaImplied, TextId::UnitSquareMillimetre, language); }},
    {"turnsNoLoad", 1, &CoreResult::turnsNoLoad, TextId::CoreTurnsNoLoad, [](const CoreResult& c, Language) {
        return c.turnsNoLoad ? Turns(*c.turnsNoLoad) : std::string(); }},
    {"turnsAtLoad", 2, &CoreResult::turnsAtLoad, TextId::CoreTurnsAtLoad, [](const CoreResult& c, Language language) {
        if (c.turnsAtLoadReason == analysis::TurnsReason::BeyondFloor)
            return std::string(Text(TextId::CoreTurnsNone, language));
        return c.turnsAtLoad ? Turns(*c.turnsAtLoad) : std::string(); }},
    {"inductanceAtLoadBest", 3, &CoreResult::inductanceAtLoadBest, TextId::CoreBestAtLoad, [](const CoreResult& c, Language language) {
        if (!c.inductanceAtLoadBest || !c.turnsAtLoadBest) return std::string();
        return WithUnit(c.inductanceAtLoadBest, TextId::UnitMicroHenry, language) + ", N = " + Turns(*c.turnsAtLoadBest); }},
    {"turnsAtLoadBest", 4, &CoreResult::turnsAtLoadBest, TextId::None, nullptr},
    {"permeabilityAtLoad", 5, &CoreResult::permeabilityAtLoad, TextId::CorePermeabilityAtLoad, [](const CoreResult& c, Language language) {
        // A core without a roll-off fit keeps H14: no share is modelled.
        if (!c.data || !c.data->rollOff) return std::string();
        return WithUnit(c.permeabilityAtLoad, TextId::UnitPercent, language); }},
    {"inductanceAtLoad", 7, &CoreResult::inductanceAtLoad, TextId::CoreInductanceAtLoad, [](const CoreResult& c, Language language) {
        return WithUnit(c.inductanceAtLoad, TextId::UnitMicroHenry, language); }},
    {"rippleMaxAtLoad", 8, &CoreResult::rippleMaxAtLoad, TextId::CoreRippleAtLoad, [](const CoreResult& c, Language language) {
        if (!c.rippleMaxAtLoad || !c.rippleInputAtLoad) return std::string();
        return WithUnit(c.rippleMaxAtLoad, TextId::UnitAmpere, language) + " (" + WithUnit(c.rippleInputAtLoad, TextId::UnitVolt, language) + ")"; }, Judge::RippleAtLoad},
    {"rippleMaxAtLoadInput", 9, &CoreResult::rippleInputAtLoad, TextId::None, nullptr},
    {"peakCurrentMaxAtLoad", 10, &CoreResult::peakCurrentMaxAtLoad, TextId::CorePeakAtLoad, [](const CoreResult& c, Language language) {
        return WithUnit(c.peakCurrentMaxAtLoad, TextId::UnitAmpere, language); }},
    {"fieldPeak", 11, &CoreResult::fieldPeak, TextId::CoreFieldPeak, [](const CoreResult& c, Language language) {
        if (!c.fieldPeak) return std::string();
        // Powder-core catalogues give the field in oersted: 1 Oe = 1000/(4π) A/m.
        return Field(c.fieldPeak, language) + " (" + WithUnit(*c.fieldPeak * 4E-3 * kPi, TextId::UnitOersted, language) + ")"; }},
    {"permeabilityAtPeak", 6, &CoreResult::permeabilityAtPeak, TextId::CorePermeabilityAtPeak, [](const CoreResult& c, Language language) {
        // The powders' criterion: the share at the peak against its floor.
        if (!c.data || !c.data->rollOff || !c.permeabilityAtPeak) return std::string();
        return Fill(Text(TextId::CoreShareWithFloor, language),
                    {Sig(c.permeabilityAtPeak), Plain(analysis::kSaturationShare)}); }, Judge::ShareAtPeak},
    {"fluxPeakMax", 12, &CoreResult::fluxPeakMax, TextId::CoreFluxPeak, [](const CoreResult& c, Language language) {
        return Whole(c.fluxPeakMax, TextId::UnitMilliTesla, language); }, Judge::FluxPeak},
    // One figure, named by what it means for the material: a powder's
    // saturation level, a ferrite's saturation flux density.
    {"saturation", 15, &CoreResult::saturation, TextId::CoreSaturationLevel, [](const CoreResult& c, Language language) {
        if (!c.data || !c.data->Powder() || !c.fluxPeakMax) return std::string();
        return Whole(c.saturation, TextId::UnitMilliTesla, language); }},
    {"", kNotInJson, &CoreResult::saturation, TextId::CoreSaturationFlux, [](const CoreResult& c, Language language) {
        if (!c.data || c.data->Powder() || !c.fluxPeakMax) return std::string();
        return Whole(c.saturation, TextId::UnitMilliTesla, language); }},
    {"fluxSwingAtLoad", 13, &CoreResult::fluxSwingMaxAtLoad, TextId::CoreFluxSwing, [](const CoreResult& c, Language language) {
        return Whole(c.fluxSwingMaxAtLoad, TextId::UnitMilliTesla, language); }},
    {"lossDensity", 14, &CoreResult::lossDensity, TextId::CoreLossDensity, [](const CoreResult& c, Language language) {
        return WithUnit(c.lossDensity, TextId::UnitMilliWattPerCubicCentimetre, language); }, Judge::None, true},
    {"coreLossMax", 16, &CoreResult::coreLossMax, TextId::CoreLoss, [](const CoreResult& c, Language language) {
        return WithUnit(c.coreLossMax, TextId::UnitWatt, language); }, Judge::None, true},
    {"copperLoss", 17, &CoreResult::copperLoss, TextId::CoreCopperLoss, [](const CoreResult& c, Language language) {
        return WithUnit(c.copperLoss, TextId::UnitWatt, language); }, Judge::None, true},
    {"temperatureRise", 18, &CoreResult::temperatureRise, TextId::CoreTemperatureRise, [](const CoreResult& c, Language language) {
        return Rise(c.temperatureRise, language); }, Judge::Rise, true},
});
// clang-format on

// A row has a key exactly when it has a place in JSON, and a label exactly
// when it has a text.
constexpr bool RowsConsistent() {
    for (const FigureRow& row : kFigureRows) {
        if (row.key.empty() != (row.jsonPlace == kNotInJson)) return false;
        if ((row.label == TextId::None) != (row.text == nullptr)) return false;
    }
    return true;
}
static_assert(RowsConsistent(), "a key with a place, a label with a text");

constexpr std::size_t CountInJson() {
    std::size_t n = 0;
    for (const FigureRow& row : kFigureRows) n += row.jsonPlace != kNotInJson;
    return n;
}

// The figures of JSON in their places: each place taken by exactly one row.
constexpr std::array<CoreFigure, CountInJson()> JsonOrder() {
    std::array<CoreFigure, CountInJson()> figures{};
    std::array<bool, CountInJson()> taken{};
    for (const FigureRow& row : kFigureRows) {
        if (row.jsonPlace == kNotInJson) continue;
        const auto place = static_cast<std::size_t>(row.jsonPlace);
        if (place >= figures.size() || taken[place]) throw "each JSON place once";
        taken[place] = true;
        figures[place] = {row.key, row.value};
    }
    return figures;
}
constexpr auto kJsonFigures = JsonOrder();

// The texts typed beside the worksheet, in the order of CoreField: each one's
// label and tool tip.
struct FieldTexts {
    worksheet::CoreField field;
    TextId label;
    TextId toolTip;
};
constexpr auto kFieldTexts = std::to_array<FieldTexts>({
    {worksheet::CoreField::Material, TextId::CoreMaterial, TextId::ToolTipCoreMaterial},
    {worksheet::CoreField::Area, TextId::CoreArea, TextId::ToolTipCoreArea},
    {worksheet::CoreField::Surface, TextId::CoreSurface, TextId::ToolTipCoreSurface},
    {worksheet::CoreField::RiseLimit, TextId::CoreRiseLimit, TextId::ToolTipCoreRiseLimit},
    {worksheet::CoreField::Shape, TextId::CoreShape, TextId::ToolTipCoreShape},
    {worksheet::CoreField::Part, TextId::CorePart, TextId::ToolTipCorePart},
    {worksheet::CoreField::OuterDiameter, TextId::CoreOuterDiameter,
     TextId::ToolTipCoreOuterDiameter},
    {worksheet::CoreField::InnerDiameter, TextId::CoreInnerDiameter,
     TextId::ToolTipCoreInnerDiameter},
    {worksheet::CoreField::Height, TextId::CoreHeight, TextId::ToolTipCoreHeight},
    {worksheet::CoreField::InductanceFactor, TextId::CoreInductanceFactor,
     TextId::ToolTipCoreInductanceFactor},
    {worksheet::CoreField::InductanceTolerance, TextId::CoreInductanceTolerance,
     TextId::ToolTipCoreInductanceTolerance},
    {worksheet::CoreField::Wire, TextId::CoreWire, TextId::ToolTipCoreWire},
    {worksheet::CoreField::Conductor, TextId::CoreConductor, TextId::ToolTipCoreConductor},
    {worksheet::CoreField::WireOuter, TextId::CoreWireOuter, TextId::ToolTipCoreWireOuter},
    {worksheet::CoreField::Strands, TextId::CoreStrands, TextId::ToolTipCoreStrands},
    {worksheet::CoreField::Ambient, TextId::CoreAmbient, TextId::ToolTipCoreAmbient},
    {worksheet::CoreField::FillLimit, TextId::CoreFillLimit, TextId::ToolTipCoreFillLimit},
    {worksheet::CoreField::InductanceFactorSource, TextId::CoreInductanceFactorSource,
     TextId::ToolTipCoreInductanceFactorSource},
});
static_assert(kFieldTexts.size() == worksheet::kCoreFieldCount, "one row per field");
constexpr bool FieldTextsInOrder() {
    for (std::size_t i = 0; i < kFieldTexts.size(); ++i) {
        if (static_cast<std::size_t>(kFieldTexts[i].field) != i) return false;
    }
    return true;
}
static_assert(FieldTextsInOrder(), "row i holds the texts of field i");

}  // namespace

TextId CoreFieldToolTip(worksheet::CoreField field) {
    return kFieldTexts[static_cast<std::size_t>(field)].toolTip;
}

TextId CoreFieldLabel(worksheet::CoreField field) {
    return kFieldTexts[static_cast<std::size_t>(field)].label;
}

std::vector<std::string> QuotedTexts(const analysis::Result& result) {
    std::vector<std::string> quoted;
    // The catalogue's names, which a user's file may spell with "_".
    if (result.build) {
        for (const std::string* name :
             {&result.build->shape, &result.build->part, &result.build->wire}) {
            if (!name->empty()) quoted.push_back(*name);
        }
    }
    // A name the catalogues do not hold, as the line quotes it.
    if (result.buildProblem && !result.buildProblem->typed.empty()) {
        quoted.push_back(files::Quoted(result.buildProblem->typed, kQuotedNameLength));
    }
    if (!result.core) return quoted;
    quoted.push_back(result.core->material);
    for (const magnetics::Material* m : {result.core->data, result.core->nearestMaterial}) {
        if (m) quoted.insert(quoted.end(), {m->name, m->maker, m->source, m->note});
    }
    // As the lines quote them: a long name by its start.
    const std::size_t whole = quoted.size();
    for (std::size_t i = 0; i < whole; ++i) {
        if (std::string start = files::Quoted(quoted[i], kQuotedNameLength); start != quoted[i]) {
            quoted.push_back(std::move(start));
        }
    }
    return quoted;
}

std::string MaterialChoiceText(const magnetics::Material& material, Language language,
                               std::size_t nameLength) {
    std::string text = files::Shortened(material.name, nameLength);
    if (material.user) text += Text(TextId::CoreUserMaterial, language);
    return text;
}

std::vector<CoreLine> CoreInputLines(const CoreResult& core, Language language) {
    std::vector<CoreLine> lines;
    lines.push_back({std::string(Text(CoreFieldLabel(worksheet::CoreField::Material), language)),
                     core.data ? MaterialChoiceText(*core.data, language)
                               : Fill(Text(TextId::CoreUnknownMaterial, language),
                                      {files::Quoted(core.material, kQuotedNameLength)}),
                     std::nullopt});
    // As typed; a dash where nothing is given.
    const auto given = [&](worksheet::CoreField field, const Value& value) {
        lines.push_back({std::string(Text(CoreFieldLabel(field), language)),
                         value ? Plain(value) : "—", std::nullopt});
    };
    given(worksheet::CoreField::Area, core.area);
    given(worksheet::CoreField::Surface, core.surface);
    given(worksheet::CoreField::RiseLimit, core.riseLimit);
    return lines;
}

std::span<const CoreFigure> CoreFigures() { return kJsonFigures; }

namespace {

// The severity of the check that fired on a row's figure, or none.
std::optional<analysis::Severity> MarkOf(Judge judge, const CoreResult& c,
                                         const std::vector<analysis::Check>& checks) {
    const auto fired = [&checks](analysis::CheckId id) -> std::optional<analysis::Severity> {
        for (const analysis::Check& check : checks) {
            if (check.id == id) return check.severity;
        }
        return std::nullopt;
    };
    switch (judge) {
        case Judge::None:
            return std::nullopt;
        case Judge::FluxPeak:
            // Saturated at its level, else near it (a gapped ferrite's margin).
            if (c.fluxPeakMax && c.saturation && *c.fluxPeakMax >= *c.saturation)
                return fired(analysis::CheckId::Saturation);
            return fired(analysis::CheckId::FluxMargin);
        case Judge::ShareAtPeak:
            if (c.permeabilityAtPeak && *c.permeabilityAtPeak < analysis::kSaturationShare)
                return fired(analysis::CheckId::Saturation);
            return std::nullopt;
        case Judge::Rise:
            return fired(analysis::CheckId::TemperatureRise);
        case Judge::RippleAtLoad:
            return fired(analysis::CheckId::RollOff);
    }
    return std::nullopt;
}

}  // namespace

std::vector<CoreLine> CoreFigureLines(const CoreResult& core,
                                      const std::vector<analysis::Check>& checks, Language language,
                                      bool buildLosses) {
    std::vector<CoreLine> lines;
    for (const FigureRow& row : kFigureRows) {
        if (!row.text || (buildLosses && row.firstOrderLoss)) continue;
        std::string value = row.text(core, language);
        if (!value.empty())
            lines.push_back({std::string(Text(row.label, language)), std::move(value),
                             MarkOf(row.judge, core, checks)});
        // The whole counts beside the advised ones follow the advice.
        if (row.label == TextId::CoreTurnsAtLoad) {
            for (const CoreLine& choice : TurnsChoiceLines(core, language)) lines.push_back(choice);
        }
    }
    return lines;
}

std::vector<CoreLine> TurnsChoiceLines(const CoreResult& core, Language language) {
    std::vector<CoreLine> lines;
    for (const analysis::TurnsChoice& choice : core.turnsChoices) {
        std::string value =
            Fill(Text(TextId::CoreTurnsChoiceValue, language),
                 {MicroHenry(choice.inductanceAtLoad, language),
                  Amperes(choice.rippleMaxAtLoad, language), Plain(core.adviceTolerance)});
        if (choice.chosen) value += Text(TextId::CoreChoiceChosen, language);
        if (!choice.meets) value += Text(TextId::CoreChoiceMisses, language);
        lines.push_back({Fill(Text(TextId::CoreTurnsChoice, language), {Plain(choice.turns)}),
                         std::move(value), std::nullopt});
    }
    return lines;
}

std::vector<std::string> MaterialLines(const magnetics::Material& m, Language language) {
    // A user's long name or maker by its start: a line wraps only at spaces.
    return {Fill(Text(TextId::CoreMaterialLine, language),
                 {MaterialChoiceText(m, language, kQuotedNameLength),
                  files::Shortened(m.maker, kQuotedNameLength), Plain(m.initialPermeability),
                  Figure(m.saturation * 1000, worksheet::Pattern::Whole)}),
            Fill(Text(TextId::CoreSource, language), {m.source}),
            Fill(Text(TextId::CoreNote, language), {m.note})};
}

bool ShowsBuildLosses(const analysis::Result& result) {
    return result.build && result.build->losses;
}

TextId CoreNotesOf(const analysis::Result& result) {
    return ShowsBuildLosses(result) ? TextId::CoreNotesBuilt : TextId::CoreNotes;
}

std::string InputText(std::string_view input, Language language) {
    if (const auto cell = worksheet::CellByName(input)) return SymbolText(*cell, language);
    if (const auto field = worksheet::CoreFieldByKey(input)) {
        return std::string(Text(CoreFieldLabel(*field), language));
    }
    return std::string(input);
}

std::string BuildProblemText(const analysis::Result& result, Language language) {
    if (!result.buildProblem) return {};
    const analysis::BuildProblem& p = *result.buildProblem;
    constexpr auto kFaults = std::to_array<std::pair<analysis::BuildFault, TextId>>({
        {analysis::BuildFault::NotInCatalogue, TextId::BuildFaultNotInCatalogue},
        {analysis::BuildFault::Missing, TextId::BuildFaultMissing},
        {analysis::BuildFault::NotANumber, TextId::BuildFaultNotANumber},
        {analysis::BuildFault::OutOfRange, TextId::BuildFaultOutOfRange},
        {analysis::BuildFault::NotWhole, TextId::BuildFaultNotWhole},
        {analysis::BuildFault::NotBelow, TextId::BuildFaultNotBelow},
        {analysis::BuildFault::Above, TextId::BuildFaultAbove},
    });
    static_assert(kFaults.size() == static_cast<std::size_t>(analysis::BuildFault::Count));
    static_assert(worksheet::InEnumOrder(kFaults), "row i words fault i");
    constexpr auto kEffects = std::to_array<std::pair<analysis::BuildEffect, TextId>>({
        {analysis::BuildEffect::NoChoke, TextId::BuildNotFigured},
        {analysis::BuildEffect::NoLosses, TextId::BuildLossesNotFigured},
        {analysis::BuildEffect::DefaultUsed, TextId::BuildDefaultUsed},
    });
    static_assert(kEffects.size() == static_cast<std::size_t>(analysis::BuildEffect::Count));
    static_assert(worksheet::InEnumOrder(kEffects), "row i words effect i");
    // A catalogue name not found, as typed; a name of any length by its start.
    const std::string second = p.fault == analysis::BuildFault::NotInCatalogue
                                   ? files::Quoted(p.typed, kQuotedNameLength)
                                   : InputText(p.other, language);
    const std::string_view pattern =
        Text(kFaults[static_cast<std::size_t>(p.fault)].second, language);
    const std::string input = InputText(p.input, language);
    const std::string why = p.fault == analysis::BuildFault::OutOfRange
                                ? Fill(pattern, {input, Plain(p.low), Plain(p.high)})
                                : Fill(pattern, {input, second});
    return Fill(Text(kEffects[static_cast<std::size_t>(p.effect)].second, language), {why});
}

std::vector<std::string> CoreAboutLines(const CoreResult& core, Language language,
                                        bool buildLosses) {
    std::vector<std::string> lines;
    if (core.data) lines = MaterialLines(*core.data, language);
    if (core.unavailable) {
        // A frequency the loss fit has no range for: C11 itself is usable.
        const bool lossFit =
            core.noLossRange && *core.unavailable == worksheet::CellName(worksheet::Cell::C11);
        // A cell by its symbol, a field by its label, the material by its id.
        std::string what = InputText(*core.unavailable, language);
        if (*core.unavailable == worksheet::CoreFieldKey(worksheet::CoreField::Material)) {
            what.append(" ").append(files::Quoted(core.material, kQuotedNameLength));
        }
        const TextId sentence = lossFit && buildLosses ? TextId::CoreLossNoRangeBuilt
                                : lossFit              ? TextId::CoreLossNoRange
                                : core.outOfRange      ? TextId::CoreOutOfRange
                                                       : TextId::CoreUnavailable;
        lines.push_back(Fill(Text(sentence, language), {lossFit ? Plain(core.frequency) : what}));
    }
    return lines;
}

std::string NotCheckedText(const CoreResult& c, Language language) {
    constexpr auto kReasons = std::to_array<std::pair<analysis::NotJudged, TextId>>({
        {analysis::NotJudged::Everything, TextId::NotJudgedEverything},
        {analysis::NotJudged::LossNoArea, TextId::NotJudgedLossNoArea},
        {analysis::NotJudged::LossNoRange, TextId::NotJudgedLossNoRange},
        {analysis::NotJudged::RiseNoLoss, TextId::NotJudgedRiseNoLoss},
        {analysis::NotJudged::RiseNoSurface, TextId::NotJudgedRiseNoSurface},
        {analysis::NotJudged::RiseNoCopperLoss, TextId::NotJudgedRiseNoCopperLoss},
        {analysis::NotJudged::RiseNoBuild, TextId::NotJudgedRiseNoBuild},
        {analysis::NotJudged::RiseNoBuildLosses, TextId::NotJudgedRiseNoBuildLosses},
    });
    static_assert(kReasons.size() == static_cast<std::size_t>(analysis::NotJudged::Count));
    static_assert(worksheet::InEnumOrder(kReasons), "row i words reason i");
    std::string parts;
    for (const analysis::NotJudged what : c.notChecked) {
        if (!parts.empty()) parts += "; ";
        parts += Fill(Text(kReasons[static_cast<std::size_t>(what)].second, language),
                      {Plain(c.frequency)});
    }
    return Fill(Text(TextId::CheckNotChecked, language), {parts});
}

namespace {

// What would mend a core check, from the figures; empty where the check's
// text already says it (the turns) or nothing is to mend (a note).
std::string CoreCheckRemedy(const CoreResult& c, analysis::CheckId id, Language language) {
    // The advice aims at what the range needs, at A_L's low end.
    const std::string recommended =
        MicroHenry(c.aimedInductance ? c.aimedInductance : c.recommended, language);
    // A gapped core near or beyond saturation: the turns and gap for C16.
    const std::string fluxTurns =
        c.turnsForFluxMargin && c.permeabilityForFluxMargin && c.saturation
            ? Fill(Text(TextId::RemedyFluxTurns, language),
                   {Turns(*c.turnsForFluxMargin), Sig(c.permeabilityForFluxMargin),
                    Whole(*c.saturation * analysis::kFluxMargin), Plain(c.adviceTolerance)})
            : std::string();
    switch (id) {
        case analysis::CheckId::RollOff:
            if (c.turnsAtLoad) {
                return Fill(Text(TextId::RemedyRollOffTurns, language),
                            {Turns(*c.turnsAtLoad), recommended, Plain(c.adviceTolerance)});
            }
            if (c.turnsAtLoadReason == analysis::TurnsReason::BeyondFloor) {
                // A gapped core rolls nothing off: its limit is the flux density.
                if (c.data && !c.data->rollOff) {
                    return Fill(Text(TextId::RemedyGappedNone, language),
                                {recommended, Plain(analysis::kFluxMargin * 100)});
                }
                return Fill(Text(TextId::RemedyRollOffNone, language), {recommended});
            }
            return {};
        case analysis::CheckId::Saturation:
            if (!fluxTurns.empty()) return fluxTurns;
            if (c.permeabilityAtPeak && *c.permeabilityAtPeak < analysis::kSaturationShare) {
                if (c.inductanceAtLoadBest && c.turnsAtLoadBest) {
                    return Fill(Text(TextId::RemedyFloorBest, language),
                                {MicroHenry(c.inductanceAtLoadBest, language),
                                 Turns(*c.turnsAtLoadBest), Plain(analysis::kSaturationShare)});
                }
                return std::string(Text(TextId::RemedyFloorNone, language));
            }
            return std::string(Text(TextId::RemedyLevel, language));
        case analysis::CheckId::FluxMargin:
            if (!fluxTurns.empty()) return fluxTurns;
            return {};
        case analysis::CheckId::TemperatureRise:
            if (!c.copperLoss || !c.coreLossMax) return {};
            return std::string(Text(
                *c.copperLoss >= *c.coreLossMax ? TextId::RemedyRiseCopper : TextId::RemedyRiseCore,
                language));
        case analysis::CheckId::Turns:
        case analysis::CheckId::MaterialPermeability:
        case analysis::CheckId::NotChecked:
        case analysis::CheckId::RippleAboveEntered:
        case analysis::CheckId::Discontinuous:
        case analysis::CheckId::NoRegulation:
        case analysis::CheckId::FluxSwingTwoPoints:
        case analysis::CheckId::WindingFit:
        case analysis::CheckId::ThermalRunaway:
        case analysis::CheckId::AcLoss:
        case analysis::CheckId::CoatedEstimate:
        case analysis::CheckId::Ageing:
        case analysis::CheckId::ResistanceMismatch:
        case analysis::CheckId::Count:
            break;
    }
    return {};
}

// The sentence of a core check with its figures.
std::string CoreCheckSentence(const CoreResult& c, double entered, analysis::CheckId id,
                              std::string_view pattern, Language language) {
    // Rounded as the figure table shows them.
    const std::string recommended = MicroHenry(c.recommended, language);
    switch (id) {
        case analysis::CheckId::RollOff:
            // Without roll-off (a gapped core, or a share left all but whole)
            // the choke as wound is what falls short.
            if (!c.permeabilityAtRipple || *c.permeabilityAtRipple >= 99.5) {
                pattern = Text(TextId::CheckRollOffAsWound, language);
            }
            return Fill(pattern,
                        {Sig(c.rippleInputAtLoad), Sig(c.permeabilityAtRipple),
                         MicroHenry(c.inductanceAtRipple, language),
                         Amperes(c.rippleMaxAtLoad, language), Amperes(entered, language)});
        case analysis::CheckId::Saturation:
            if (c.data && !c.data->rollOff) {
                return Fill(Text(TextId::CheckSaturationGapped, language),
                            {Whole(c.fluxPeakMax), Whole(c.saturation)});
            }
            // A powder below its floor, else at its saturation level.
            if (!c.permeabilityAtPeak || *c.permeabilityAtPeak >= analysis::kSaturationShare) {
                return Fill(Text(TextId::CheckSaturationLevel, language),
                            {Whole(c.fluxPeakMax), Whole(c.saturation)});
            }
            return Fill(pattern, {Amperes(c.peakCurrentMaxAtLoad, language),
                                  c.fieldPeak ? Amount(Whole(c.fieldPeak), *c.fieldPeak,
                                                       TextId::UnitAmperePerMetre,
                                                       Rounding::Nearest, language)
                                              : std::string(),
                                  Sig(c.permeabilityAtPeak), Plain(analysis::kSaturationShare)});
        case analysis::CheckId::FluxMargin:
            return Fill(pattern,
                        {Whole(c.fluxPeakMax),
                         c.fluxPeakMax && c.saturation ? Sig(*c.fluxPeakMax / *c.saturation * 100)
                                                       : std::string(),
                         Whole(c.saturation)});
        case analysis::CheckId::TemperatureRise: {
            const bool over = c.temperatureRise && *c.temperatureRise > analysis::kRiseRuleLimit;
            return Fill(over ? Text(TextId::CheckTemperatureRiseOver, language) : pattern,
                        {over ? Plain(analysis::kRiseRuleLimit) : Sig(c.temperatureRise),
                         Plain(c.riseLimit), WithUnit(c.copperLoss, TextId::UnitWatt, language),
                         WithUnit(c.coreLossMax, TextId::UnitWatt, language), Plain(c.surface)});
        }
        case analysis::CheckId::Turns:
            if (c.turnsAtLoadReason == analysis::TurnsReason::NoArea) {
                return Fill(Text(TextId::CheckTurnsNoArea, language),
                            {MicroHenry(c.inductanceAtLoad, language), recommended});
            }
            if (c.turnsAtLoadReason == analysis::TurnsReason::BeyondFloor) {
                // What no count reaches: the range's need at A_L's low end.
                const std::string aimed = MicroHenry(c.aimedInductance, language);
                if (!c.turnsAtLoadBest) {
                    return Fill(Text(TextId::CheckTurnsNoFloorCount, language),
                                {MicroHenry(c.inductanceAtLoad, language), aimed,
                                 Plain(analysis::kSaturationShare)});
                }
                const bool ferrite = c.data && !c.data->rollOff;
                return Fill(
                    Text(
                        ferrite ? TextId::CheckTurnsBeyondFluxLimit : TextId::CheckTurnsBeyondFloor,
                        language),
                    {MicroHenry(c.inductanceAtLoad, language), aimed,
                     Plain(ferrite ? analysis::kFluxMargin * 100 : analysis::kSaturationShare),
                     MicroHenry(c.inductanceAtLoadBest, language), Turns(*c.turnsAtLoadBest)});
            }
            return Fill(pattern,
                        {MicroHenry(c.inductanceAtLoad, language), recommended,
                         c.turnsAtLoad ? Turns(*c.turnsAtLoad) : std::string(),
                         MicroHenry(c.aimedInductance, language), Plain(c.adviceTolerance)});
        case analysis::CheckId::MaterialPermeability: {
            const magnetics::Material* nearest = c.nearestMaterial;
            const bool other = nearest && nearest != c.data;
            return Fill(
                other ? Text(TextId::CheckMaterialNearest, language) : pattern,
                {Single(c.permeability),
                 c.data ? Plain(c.data->initialPermeability) : std::string(),
                 c.data ? c.data->name : std::string(), other ? nearest->name : std::string(),
                 other ? Plain(nearest->initialPermeability) : std::string()});
        }
        case analysis::CheckId::NotChecked:
            return NotCheckedText(c, language);
        case analysis::CheckId::RippleAboveEntered:
        case analysis::CheckId::Discontinuous:
        case analysis::CheckId::NoRegulation:
        case analysis::CheckId::FluxSwingTwoPoints:
        case analysis::CheckId::WindingFit:
        case analysis::CheckId::ThermalRunaway:
        case analysis::CheckId::AcLoss:
        case analysis::CheckId::CoatedEstimate:
        case analysis::CheckId::Ageing:
        case analysis::CheckId::ResistanceMismatch:
        case analysis::CheckId::Count:
            break;
    }
    return std::string(pattern);
}

}  // namespace

std::string CoreCheckText(const CoreResult& c, double entered, analysis::CheckId id,
                          std::string_view pattern, Language language) {
    std::string text = CoreCheckSentence(c, entered, id, pattern, language);
    const std::string remedy = CoreCheckRemedy(c, id, language);
    if (!remedy.empty()) text.append(" ").append(remedy);
    return text;
}

std::string CatalogueFileProblemText(const std::string& file,
                                     const std::optional<magnetics::CatalogueError>& problem,
                                     Language language) {
    if (!problem) return {};
    using magnetics::CatalogueProblem;
    constexpr auto kProblems = std::to_array<std::pair<CatalogueProblem, TextId>>({
        {CatalogueProblem::NotJson, TextId::CatalogueNotJson},
        {CatalogueProblem::MissingKey, TextId::MaterialsMissingKey},
        {CatalogueProblem::WrongType, TextId::MaterialsWrongType},
        {CatalogueProblem::OutOfRange, TextId::MaterialsOutOfRange},
        {CatalogueProblem::DuplicateId, TextId::CatalogueDuplicateId},
        {CatalogueProblem::UnknownShape, TextId::CatalogueUnknownShape},
        {CatalogueProblem::TooLarge, TextId::MaterialsTooLarge},
        {CatalogueProblem::Unreadable, TextId::MaterialsUnreadable},
        {CatalogueProblem::NotAFile, TextId::MaterialsNotAFile},
        {CatalogueProblem::TooLong, TextId::MaterialsTooLong},
        {CatalogueProblem::BadCharacter, TextId::MaterialsBadCharacter},
        {CatalogueProblem::NumberTooLarge, TextId::MaterialsNumberTooLarge},
        {CatalogueProblem::DuplicateKey, TextId::MaterialsDuplicateKey},
    });
    static_assert(kProblems.size() == static_cast<std::size_t>(CatalogueProblem::Count));
    static_assert(worksheet::InEnumOrder(kProblems), "row i words problem i");
    // An id the file repeats is quoted by its start.
    const std::string detail = problem->problem == CatalogueProblem::Unreadable
                                   ? SystemReasonText(problem->code, problem->detail, language)
                                   : files::Shortened(problem->detail, kQuotedNameLength);
    return Fill(
        Text(TextId::CatalogueFileProblem, language),
        {file, Fill(Text(kProblems[static_cast<std::size_t>(problem->problem)].second, language),
                    {detail, std::to_string(files::kMaxUserTextLength)})});
}

std::string MaterialsFileProblemText(const magnetics::MaterialLibrary& library, Language language) {
    if (!library.userFileProblem) return {};
    constexpr auto kProblems = std::to_array<std::pair<magnetics::MaterialProblem, TextId>>({
        {magnetics::MaterialProblem::NotJson, TextId::MaterialsNotJson},
        {magnetics::MaterialProblem::MissingKey, TextId::MaterialsMissingKey},
        {magnetics::MaterialProblem::WrongType, TextId::MaterialsWrongType},
        {magnetics::MaterialProblem::OutOfRange, TextId::MaterialsOutOfRange},
        {magnetics::MaterialProblem::UnknownForm, TextId::MaterialsUnknownForm},
        {magnetics::MaterialProblem::DuplicateId, TextId::MaterialsDuplicateId},
        {magnetics::MaterialProblem::TooLarge, TextId::MaterialsTooLarge},
        {magnetics::MaterialProblem::Unreadable, TextId::MaterialsUnreadable},
        {magnetics::MaterialProblem::NotAFile, TextId::MaterialsNotAFile},
        {magnetics::MaterialProblem::TooLong, TextId::MaterialsTooLong},
        {magnetics::MaterialProblem::NumberTooLarge, TextId::MaterialsNumberTooLarge},
        {magnetics::MaterialProblem::DuplicateKey, TextId::MaterialsDuplicateKey},
        {magnetics::MaterialProblem::BadCharacter, TextId::MaterialsBadCharacter},
    });
    static_assert(kProblems.size() == static_cast<std::size_t>(magnetics::MaterialProblem::Count));
    static_assert(worksheet::InEnumOrder(kProblems), "row i words problem i");
    const magnetics::MaterialError& error = *library.userFileProblem;
    const std::string detail = error.problem == magnetics::MaterialProblem::Unreadable
                                   ? SystemReasonText(error.code, error.detail, language)
                                   : files::Shortened(error.detail, kQuotedNameLength);
    const std::string problem =
        Fill(Text(kProblems[static_cast<std::size_t>(error.problem)].second, language),
             {detail, std::to_string(magnetics::kMaxMaterialTextLength)});
    return Fill(Text(TextId::MaterialsFileProblem, language), {library.userFile, problem});
}

}  // namespace texts
