#pragma once

#include "magnetics/materials.h"
#include "worksheet/workbook.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace analysis {

struct Result;

// Will the choke survive its load? With a material chosen for a tab, the
// choke of H14 (permeability), H15 (turns) and H16 (magnetic length) is
// followed over the input range at the load C7, with the analysis's
// converter, drops and conduction modes (a diode rectifier):
// - as wound: L = µ0·H14·N²·A_e/l_e when the cross-section A_e is given, else
//   a choke wound for the recommended inductance C16;
// - under load the DC field N·I/l_e rolls the permeability off (powder
//   materials' published fit), L(V) = L·p(V), and the ripple, peak current
//   and conduction mode follow L(V);
// - the peak flux density integrates the incremental permeability up to the
//   peak field; the core loss is the material's loss density at half the
//   flux swing and C11 (the makers' first-order method); the copper loss is
//   the worksheet's L22 (DC resistance, no AC resistance); the temperature
//   rise is the powder-core makers' rule for toroids.
// Units as the worksheet's: µH, A, mT, W; fields in A/m, shares in per cent.
// Why no turn count at load is advised.
enum class TurnsReason {
    NoArea,       // without A_e the turns are not known
    BeyondFloor,  // every count that reaches C16 drives a powder core below the floor
    Count
};
std::string_view TurnsReasonName(TurnsReason reason);  // "noArea", "beyondFloor"

// A whole turn count beside an advised one, under load over the input range.
struct TurnsChoice {
    double turns;
    double inductanceAtLoad;  // µH: the smallest L(V)
    double rippleMaxAtLoad;   // A: with A_L at the low end of its tolerance
    bool meets;   // the ripple stays within C8 and the core within its limits, at A_L's ends
    bool chosen;  // of those that meet it, the one with the least loss
};

// A core figure the checks could not judge, and why.
enum class NotJudged {
    Everything,         // an input is unusable (see unavailable)
    LossNoArea,         // core loss: no A_e
    LossNoRange,        // core loss: the loss fit has no range for C11
    RiseNoLoss,         // temperature rise: no core loss
    RiseNoSurface,      // temperature rise: no A_s
    RiseNoCopperLoss,   // temperature rise: no copper loss (P_cu unusable)
    RiseNoBuild,        // temperature rise: the choke as built named but not figured
    RiseNoBuildLosses,  // temperature rise: the choke as built without its losses (the ambient)
    Count
};

// The choke as wound on the material's core, for figures at any input
// voltage of the range: L(V) = L·p(N·I(V)/l_e), B from the integral of the
// incremental permeability.
struct ChokeUnderLoad {
    double inductance;    // H: at no load
    double turns;         // H15
    double length;        // m: l_e
    double permeability;  // H14
    std::optional<magnetics::RollOff> fit;

    double Share(double field) const;               // 0 to 1
    double InductanceAt(double meanCurrent) const;  // H, under that DC current
    double FluxOf(double amps) const;               // mT: B at that current, signed
};

struct CoreResult {
    std::string material;                       // the id as typed
    const magnetics::Material* data = nullptr;  // null: no such material
    // The first input that keeps figures from being computed, or null:
    // "material", an analysis input (C4 to C11, C16), "H14" to "H16" (not a
    // number above zero), "area", "surface", "riseLimit" (typed but not a
    // number above zero), or "C11" when the loss fit has no range for the
    // frequency.
    std::optional<std::string> unavailable;
    bool noLossRange = false;  // the loss fit has no range for C11 (named as "C11")
    // The input named by unavailable is a number, but beyond any core's
    // (kAreaRange, kSurfaceRange): figures computed from it would overflow.
    bool outOfRange = false;

    std::optional<double> area;           // mm²: A_e as given
    std::optional<double> areaImplied;    // mm²: without A_e, the one the choke wound for C16 has
    std::optional<double> surface;        // cm²: A_s as given
    std::optional<double> riseLimit;      // K: as given, or the default
    std::optional<double> permeability;   // H14, or the one a typed A_L implies
    bool permeabilityFromFactor = false;  // A_L typed: A_L·l_e/(µ0·A_e)
    std::optional<double> recommended;    // µH: C16
    std::optional<double> frequency;      // kHz: C11

    std::optional<double> inductanceNoLoad;        // µH
    std::optional<double> turnsNoLoad;             // the turns that give C16 at no load
    std::optional<double> turnsAtLoad;             // the turns that give C16 at the largest load
    std::optional<TurnsReason> turnsAtLoadReason;  // why turnsAtLoad is null, where C16 is known
    // Beyond the floor: the largest inductance at load a powder core gives
    // within it (µH), and its turns.
    std::optional<double> inductanceAtLoadBest, turnsAtLoadBest;
    // A gapped core whose peak flux density reaches kFluxMargin of saturation
    // (with A_e and C16): the fewest whole turns that give C16 below that flux
    // density at the largest peak current, and the permeability (the gap) that
    // goes with them.
    std::optional<double> turnsForFluxMargin, permeabilityForFluxMargin;
    std::vector<TurnsChoice> turnsChoices;  // in rising turns
    // What the turns advice (turnsAtLoad, the whole counts' meets, the
    // remedies) aims at: the inductance the whole range needs (µH, at least
    // C16) at A_L − tolerance (%), the core within its limits at A_L +
    // tolerance, the ends the checks of the choke as built judge.
    std::optional<double> aimedInductance, adviceTolerance;
    // H14 far from a powder material's µi: the shipped material of its kind
    // with the nearest initial permeability.
    const magnetics::Material* nearestMaterial = nullptr;
    std::vector<NotJudged> notChecked;           // what the checks could not judge, in this order
    std::optional<ChokeUnderLoad> choke;         // where the figures under load could be computed
    std::optional<double> permeabilityAtLoad;    // %: the smallest share over the range
    std::optional<double> permeabilityAtPeak;    // %: at the largest peak current's field
    std::optional<double> inductanceAtLoad;      // µH: the smallest L(V)
    std::optional<double> rippleMaxAtLoad;       // A
    std::optional<double> rippleInputAtLoad;     // V: where the ripple is largest
    std::optional<double> permeabilityAtRipple;  // %: the share there
    std::optional<double> inductanceAtRipple;    // µH: L(V) there
    std::optional<double> peakCurrentMaxAtLoad;  // A
    std::optional<double> peakInputAtLoad;       // V: where it is reached
    std::optional<double> fluxPeakMax;           // mT
    std::optional<double> fluxSwingMaxAtLoad;    // mT: the largest swing within a period
    std::optional<double> swingInputAtLoad;      // V: where it is reached (the largest core loss)
    std::optional<double> lossDensity;           // mW/cm³: the core loss density there
    std::optional<double> saturation;            // mT: the material's figure
    std::optional<double> coreLossMax;           // W
    std::optional<double> copperLoss;            // W: L22
    std::optional<double> temperatureRise;       // K
    // For the roll-off plot (A/m): the DC field over the input range and the
    // field at the largest peak current.
    std::optional<double> fieldDcLow, fieldDcHigh, fieldPeak;
};

// The ripple may exceed C8 by this share before the roll-off is reported, as
// for the range check.
inline constexpr double kRollOffTolerance = 0.005;
// Below this share of the initial permeability at the peak field a powder
// core counts as saturated.
inline constexpr double kSaturationShare = 30;  // %
// A gapped ferrite's peak flux density above this share of its saturation
// flux density (at 100 °C, lower when hotter) leaves little margin.
inline constexpr double kFluxMargin = 0.8;
// The temperature rise shown as a figure up to here; above, the rule no
// longer holds and only "> 100 K" is said.
inline constexpr double kRiseRuleLimit = 100;  // K

// The typed A_e (mm²) and A_s (cm²) a core can have, from a chip choke's to
// far beyond the largest toroid's; outside, the figures would overflow.
inline constexpr double kAreaRange[] = {1E-3, 1E6};
inline constexpr double kSurfaceRange[] = {1E-3, 1E6};

// µ0, H/m.
inline constexpr double kMu0 = 4E-7 * 3.14159265358979323846;

// A_L's tolerance (%) for a tab's core: typed within kAlToleranceRange, else
// the family's: 8 alloy powders, 10 iron powder, a ferrite 25 ungapped (H14
// at its µi) or 5 gapped (or where `gapped` asks for a gapped core's).
inline constexpr double kAlToleranceRange[] = {0, 99};
double AlTolerance(const worksheet::Sheet& sheet, const magnetics::Material& material,
                   bool gapped = false);

// Adds the core figures and checks to a tab's analysis when the tab names a
// material (nothing otherwise).
void AnalyseCore(const worksheet::Sheet& sheet, Result& result,
                 const magnetics::MaterialLibrary& library);

// ∫₀^H p(h) dh (A/m), the field the incremental permeability's share adds up
// to: B = µ0·µ·∫ (to 1E-9 relative).
double SharedField(const magnetics::RollOff& fit, double field);

}  // namespace analysis
