#include "texts/build_texts.h"

#include "analysis/analysis.h"

#include "texts/catalogue.h"
#include "texts/figures.h"

#include <cmath>
#include <limits>
#include <string>

namespace texts {
namespace {

std::string Sig(double value) { return Significant(value, Rounding::Nearest); }

std::string Watts(double value, Language language) {
    return WithUnit(value, TextId::UnitWatt, language);
}

std::string Ohms(double value, Language language) {
    return Sig(value) + " " + std::string(Text(TextId::UnitOhm, language));
}

std::string Layers(const std::vector<int>& turns) {
    std::string text;
    for (const int n : turns) text += (text.empty() ? "" : " + ") + std::to_string(n);
    return text;
}

// A number as typed (a tolerance, A_L, µi): four digits at most, no trailing zeros.
std::string Typed(double value) { return analysis::OwnedText(value); }

}  // namespace

bool HasBuildText(const analysis::ChokeBuild& b, analysis::CheckId id) {
    using analysis::CheckId;
    switch (id) {
        case CheckId::RollOff:
            return b.rollOffAtTolerance;
        case CheckId::Saturation:
            return b.saturationAtTolerance;
        case CheckId::FluxMargin:
            return b.fluxMarginAtTolerance;
        case CheckId::MaterialPermeability:
            return b.inductanceFactorTyped && b.impliedPermeability;
        case CheckId::WindingFit:
        case CheckId::ThermalRunaway:
        case CheckId::AcLoss:
        case CheckId::CoatedEstimate:
        case CheckId::Ageing:
        case CheckId::ResistanceMismatch:
            return true;
        case CheckId::TemperatureRise:
            return b.losses && b.losses->temperature;
        case CheckId::RippleAboveEntered:
        case CheckId::Discontinuous:
        case CheckId::NoRegulation:
        case CheckId::FluxSwingTwoPoints:
        case CheckId::Turns:
        case CheckId::NotChecked:
        case CheckId::Count:
            break;
    }
    return false;
}

std::vector<CoreLine> BuildLines(const analysis::ChokeBuild& b, Language language) {
    std::vector<CoreLine> lines;
    const auto row = [&](TextId label, std::string value) {
        lines.push_back({std::string(Text(label, language)), std::move(value), std::nullopt});
    };
    std::string ring =
        b.shape.empty()  ? Fill(Text(TextId::BuildRingTyped, language),
                                {Sig(b.ring.outer), Sig(b.ring.inner), Sig(b.ring.height)})
        : b.part.empty() ? b.shape
                         : Fill(Text(TextId::BuildPartOn, language), {b.part, b.shape});
    if (!b.partMaterialNotInTable.empty()) {
        ring = Fill(Text(TextId::BuildPartMaterialNotInTable, language),
                    {ring, b.partMaterialNotInTable});
    }
    row(TextId::BuildRing, ring);
    // The l_e and A_e the figures take; the ring's beside them where typed
    // ones differ.
    const std::string length = Sig(b.figuresPathLength), area = Sig(b.figuresArea);
    const bool asTyped = length != Sig(b.parameters.pathLength) || area != Sig(b.parameters.area);
    row(TextId::BuildEffective,
        Fill(Text(asTyped ? TextId::BuildEffectiveTyped : TextId::BuildEffectiveValue, language),
             {length, area, Sig(b.figuresPathLength * b.figuresArea), Sig(b.parameters.pathLength),
              Sig(b.parameters.area)}));
    if (b.inductanceFactor > 0) {
        const TextId how = b.inductanceFactorEstimated ? TextId::BuildFactorEstimated
                           : b.inductanceFactorTyped   ? TextId::BuildFactorTyped
                           : b.coatedEstimate          ? TextId::BuildFactorCoated
                                                       : TextId::BuildFactorGeometry;
        row(TextId::BuildInductanceFactor,
            Fill(Text(how, language),
                 {Sig(b.inductanceFactor),
                  b.impliedPermeability ? Sig(*b.impliedPermeability) : std::string()}));
    }
    if (b.tolerance && b.rippleMaxWorstCase && b.fluxPeakMaxWorstCase) {
        row(TextId::BuildTolerance,
            Fill(
                Text(TextId::BuildToleranceValue, language),
                {Typed(*b.tolerance), WithUnit(*b.rippleMaxWorstCase, TextId::UnitAmpere, language),
                 Figure(*b.fluxPeakMaxWorstCase, worksheet::Pattern::Whole)}));
    }
    // The wire by its id, or by its typed diameters.
    std::string wire = b.wire;
    if (wire.empty()) {
        wire = Fill(Text(TextId::BuildWireTyped, language),
                    {Sig(b.wireGeometry.conductor), Sig(b.wireGeometry.outer)});
    }
    if (b.strands > 1) {
        wire = Fill(Text(TextId::BuildParallel, language), {wire, std::to_string(b.strands)});
    }
    row(TextId::BuildWire, wire);
    const magnetics::Winding& w = b.winding;
    row(TextId::BuildWinding,
        Fill(Text(w.fits ? TextId::BuildLayers : TextId::BuildNoFit, language),
             {std::to_string(w.Layers()), Layers(w.turnsPerLayer)}));
    row(TextId::BuildFill,
        Fill(Text(TextId::BuildFillValue, language), {Sig(w.fill * 100), Sig(b.fillLimit)}));
    row(TextId::BuildWireLength, Fill(Text(TextId::BuildWireLengthValue, language),
                                      {Sig(w.wireLength / 1000), Sig(w.meanTurnLength)}));
    if (b.losses && b.losses->temperature) {
        row(TextId::BuildResistance,
            Fill(Text(TextId::BuildResistanceHot, language),
                 {Ohms(w.resistance20, language), Ohms(b.losses->resistanceHot, language),
                  Sig(*b.losses->temperature)}));
    } else {
        row(TextId::BuildResistance,
            Fill(Text(TextId::BuildResistanceValue, language), {Ohms(w.resistance20, language)}));
    }
    row(TextId::BuildWound,
        Fill(Text(TextId::BuildWoundValue, language),
             {Sig(w.woundOuter), Sig(w.woundHeight), Sig(w.surface / 100), Sig(w.volume / 1000)}));
    if (!b.losses) return lines;
    const analysis::ChokeBuild::Losses& l = *b.losses;
    row(TextId::BuildCopper, Watts(l.copperDc, language) + ", " + Watts(l.copperRipple, language) +
                                 ", " + Watts(l.copperEddy, language));
    std::string core =
        l.coreFigured
            ? Watts(l.core, language) + ", " + Watts(l.coreFirstOrder, language)
            : Fill(Text(TextId::BuildCoreNotChecked, language), {Sig(b.frequency / 1000)});
    if (l.fitsDisagree) {
        core = Fill(Text(TextId::BuildCoreFitsDisagree, language),
                    {core, Sig(l.fitsDisagree->edge / 1000), Sig(l.fitsDisagree->ratio)});
    }
    row(TextId::BuildCore, std::move(core));
    // Without the core loss the total is the copper's, a lower bound.
    lines.push_back({Fill(Text(TextId::BuildTotal, language), {Sig(l.input)}),
                     l.coreFigured ? Watts(l.Total(), language)
                                   : Fill(Text(TextId::BuildTotalAtLeast, language),
                                          {Watts(l.Total(), language)}),
                     std::nullopt});
    std::string temperature =
        l.temperature   ? Fill(Text(TextId::BuildTemperatureValue, language),
                               {Sig(*l.temperature), Sig(*l.temperature - b.ambient), Sig(b.ambient),
                                Sig(l.surface / 100)})
        : l.steadyAbove ? Fill(Text(TextId::BuildSteadyAbove, language), {Sig(*l.steadyAbove)})
                        : std::string(Text(TextId::BuildRunaway, language));
    if (!l.coreFigured) {
        temperature = Fill(Text(TextId::BuildTemperatureCopperAlone, language), {temperature});
    }
    row(TextId::BuildTemperature, std::move(temperature));
    return lines;
}

std::string BuildCheckText(const analysis::Result& result, analysis::CheckId id,
                           Language language) {
    const analysis::ChokeBuild& b = *result.build;
    const magnetics::Winding& w = b.winding;
    int placed = 0;
    for (const int n : w.turnsPerLayer) placed += n;
    using analysis::CheckId;
    switch (id) {
        case CheckId::WindingFit:
            if (w.fits) {
                return Fill(Text(TextId::CheckWindingFill, language),
                            {Sig(w.fill * 100), Sig(b.fillLimit)});
            }
            return Fill(Text(TextId::CheckWindingFit, language),
                        {Sig(w.wires / b.strands), std::to_string(b.strands),
                         std::to_string(placed), std::to_string(w.Layers())});
        case CheckId::ThermalRunaway:
            if (b.losses->steadyAbove) {
                return Fill(Text(TextId::CheckThermalSteadyAbove, language),
                            {Watts(b.losses->Total(), language), Sig(b.losses->input),
                             Sig(b.losses->surface / 100), Sig(*b.losses->steadyAbove)});
            }
            return Fill(Text(TextId::CheckThermalRunaway, language),
                        {Watts(b.losses->Total(), language), Sig(b.losses->input),
                         Sig(b.losses->surface / 100)});
        case CheckId::AcLoss:
            return Fill(Text(TextId::CheckAcLoss, language),
                        {Watts(b.losses->copperEddy, language),
                         Sig(b.losses->copperEddy / b.losses->Copper() * 100)});
        case CheckId::CoatedEstimate: {
            const std::string ring = b.part.empty() ? b.shape : b.part;
            if (b.inductanceFactorEstimated) {
                return Fill(Text(TextId::CheckCoatedEstimateFactorEstimated, language),
                            {ring, Sig(b.inductanceFactor)});
            }
            if (b.inductanceFactorTyped) {
                return Fill(Text(TextId::CheckCoatedEstimateFactorTyped, language),
                            {ring, Sig(b.figuresArea)});
            }
            return Fill(Text(TextId::CheckCoatedEstimate, language), {ring});
        }
        case CheckId::Ageing:
            return Fill(Text(TextId::CheckAgeing, language), {Sig(*b.losses->temperature)});
        case CheckId::ResistanceMismatch:
            return Fill(
                Text(TextId::CheckResistanceMismatch, language),
                {Ohms(*b.resistanceTyped, language), Ohms(b.winding.resistance20, language)});
        case CheckId::TemperatureRise: {
            const analysis::ChokeBuild::Losses& l = *b.losses;
            return Fill(Text(l.coreFigured ? TextId::CheckTemperatureRiseBuilt
                                           : TextId::CheckTemperatureRiseCopperAlone,
                             language),
                        {Watts(l.Copper(), language), Watts(l.core, language), Sig(l.surface / 100),
                         Sig(*l.temperature), Sig(*l.temperature - b.ambient), Sig(b.ambient),
                         result.core && result.core->riseLimit ? Sig(*result.core->riseLimit)
                                                               : std::string()});
        }
        case CheckId::RollOff:
            return Fill(
                Text(TextId::CheckRollOffTolerance, language),
                {Typed(*b.tolerance), WithUnit(*b.rippleMaxWorstCase, TextId::UnitAmpere, language),
                 Sig(b.rippleWorstInput),
                 result.model ? WithUnit(result.model->ripple, TextId::UnitAmpere, language)
                              : std::string()});
        case CheckId::Saturation:
        case CheckId::FluxMargin: {
            const double saturation = result.core && result.core->saturation
                                          ? *result.core->saturation
                                          : std::numeric_limits<double>::quiet_NaN();
            return Fill(
                Text(id == CheckId::Saturation ? TextId::CheckSaturationTolerance
                                               : TextId::CheckFluxMarginTolerance,
                     language),
                {Typed(*b.tolerance), Figure(*b.fluxPeakMaxWorstCase, worksheet::Pattern::Whole),
                 Sig(b.fluxWorstInput), Figure(saturation, worksheet::Pattern::Whole),
                 Sig(*b.fluxPeakMaxWorstCase / saturation * 100)});
        }
        case CheckId::MaterialPermeability: {
            const magnetics::Material* material = result.core ? result.core->data : nullptr;
            const double initial = material ? material->initialPermeability : 0;
            // The geometry's A_L at the material's µi: A_L·µi/µ of the typed one.
            return Fill(Text(TextId::CheckMaterialFactor, language),
                        {Typed(b.inductanceFactor), Typed(initial),
                         material ? material->name : std::string(),
                         Sig(b.inductanceFactor * initial / *b.impliedPermeability),
                         Sig(*b.impliedPermeability)});
        }
        case CheckId::RippleAboveEntered:
        case CheckId::Discontinuous:
        case CheckId::NoRegulation:
        case CheckId::FluxSwingTwoPoints:
        case CheckId::Turns:
        case CheckId::NotChecked:
        case CheckId::Count:
            break;
    }
    return {};
}

}  // namespace texts
