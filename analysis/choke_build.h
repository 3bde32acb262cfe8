#pragma once

#include "analysis/core_model.h"
#include "magnetics/copper_loss.h"
#include "magnetics/materials.h"
#include "magnetics/ring.h"
#include "magnetics/winding.h"
#include "worksheet/workbook.h"

#include <optional>
#include <string>

namespace analysis {

struct Result;

// The choke as it will be built: a ring (a catalogue part, a shape, or typed
// dimensions), a wire (from the catalogue or typed) and H15 turns. The
// winding follows the ring and wire layer by layer; with a material whose
// choke under load is known, the losses follow at the input voltage of the
// range where their total is largest: the copper loss (DC, the ripple's
// harmonics, their eddy excess by Dowell) with the copper at the choke's
// temperature, the core loss by iGSE (ferrites at that temperature), and the
// temperature itself by the toroid rule on the wound surface (a typed A_s
// wins), solved as a fixed point.
struct ChokeBuild {
    std::string shape;  // the shape's id; empty for typed dimensions
    std::string part;   // the part number, or empty
    std::string wire;   // the wire's id; empty for a typed wire
    magnetics::WireGeometry wireGeometry;
    magnetics::RingDimensions ring;
    magnetics::RingParameters parameters;
    double inductanceFactor = 0;  // nH/N²: typed, else µ0·H14·A_e/l_e of the ring
    bool inductanceFactorTyped = false;
    // With A_L typed: the permeability it implies, A_L·l_e/(µ0·A_e), which the
    // core figures take in place of H14.
    std::optional<double> impliedPermeability;
    // A typed A_L a suggestion estimated from a coated ring's geometry
    // (where it came from kept beside it), not the datasheet's.
    bool inductanceFactorEstimated = false;
    // The ring carries after-coating limits (a powder maker's): its
    // geometry's A_e and A_L run 13–28 % above the maker's tables.
    bool coatedRing = false;
    // Such a ring without the datasheet's A_e typed (A_e beside the sheet is
    // the geometry's, as the ring wrote it): ΔB and the core loss are
    // estimates, and L too unless A_L is typed (judged with a powder material).
    bool coatedEstimate = false;
    // The A_e (mm²) and l_e (mm) the figures take: A_e beside the sheet and
    // H16 where the core figures have them, else the ring's.
    double figuresArea = 0, figuresPathLength = 0;
    // H17 (Ω) where it is more than kResistanceMismatch off the winding's
    // R_DC at 20 °C: the worksheet's copper loss then is not this choke's.
    std::optional<double> resistanceTyped;
    // A part whose material the table does not hold: the maker's name for it.
    std::string partMaterialNotInTable;
    int strands = 1;
    magnetics::Winding winding;
    // A_L's tolerance (%: typed, else the family's: 8 alloy powders, 10 iron
    // powder, a ferrite 25 ungapped (H14 at its µi) or 5 gapped), with a
    // material; and the worst cases it allows over the range: the largest
    // ripple at A_L − tolerance (A) and the largest peak flux density at
    // A_L + tolerance (mT), with the inputs (V) where they are reached. The
    // roll-off check judges the ripple, the saturation and flux-margin checks
    // the flux density at these ends; where only the tolerance makes a check
    // fire, it says so (the ...AtTolerance flags).
    std::optional<double> tolerance;
    std::optional<double> rippleMaxWorstCase, fluxPeakMaxWorstCase;
    double rippleWorstInput = 0, fluxWorstInput = 0;
    bool rollOffAtTolerance = false, saturationAtTolerance = false, fluxMarginAtTolerance = false;
    double frequency = 0;  // Hz: C11, where the losses are figured
    double ambient = 0;    // °C
    double fillLimit = 0;  // %

    // The losses, where the material and the choke under load are known.
    struct Losses {
        double input;  // V: where the total is largest
        double copperDc, copperRipple, copperEddy;
        double core;            // W: iGSE (iron powder: its two mechanisms)
        double coreFirstOrder;  // W: the makers' figure at half the swing, same temperature
        double resistanceHot;   // Ω at the temperature
        std::optional<double> temperature;  // °C; null: no steady state below 200 °C
        // Without one below 200 °C: the steady temperature up to 400 °C, where
        // there is one (null: the choke runs away).
        std::optional<double> steadyAbove;
        double surface;  // mm²: the one the rise is taken on
        bool surfaceTyped;
        int harmonics;
        // False where the loss fit has no range for the frequency (a ferrite
        // beyond its fits): the core loss is not figured (0 here), and the
        // temperature is the copper's alone, a lower bound.
        bool coreFigured = true;
        // Where the frequency lies where two of a ferrite's fits are blended
        // and they disagree by more than kBlendedFitsDisagree at its flux
        // density: the edge (Hz) and the ratio; the core loss is uncertain by it.
        std::optional<magnetics::FitDisagreement> fitsDisagree;
        double Copper() const { return copperDc + copperRipple + copperEddy; }
        double Total() const { return Copper() + core; }
    };
    std::optional<Losses> losses;
};

// Why the choke as built is not figured, or figured without an input: the
// input (a core field's key, or "H15") and what is wrong with it.
enum class BuildFault {
    NotInCatalogue,  // a part, shape or wire the catalogues do not hold
    Missing,         // a figure the others need is not given
    NotANumber,
    OutOfRange,  // beyond [low, high], the range its figures are computed for
    NotWhole,    // a count that is not a whole number
    NotBelow,    // not below `other` (ID below OD)
    Above,       // above `other` (d_c above d_o)
    Count
};
enum class BuildEffect {
    NoChoke,      // the choke as built is not figured
    NoLosses,     // its winding is, its losses and temperature are not
    DefaultUsed,  // it is, with the input's default in place of the typed text
    Count
};
struct BuildProblem {
    std::string input;
    BuildFault fault;
    BuildEffect effect = BuildEffect::NoChoke;
    std::string other;         // NotBelow, Above: the input it is judged against
    double low = 0, high = 0;  // OutOfRange
    std::string typed;         // NotInCatalogue: the name as typed
    bool operator==(const BuildProblem&) const = default;
};
std::string_view BuildFaultName(BuildFault fault);  // "notInCatalogue", "missing", ...

// H17 may differ from the chosen winding's R_DC at 20 °C by this share
// (its four typed digits, a datasheet's rounding) before the mismatch is said.
inline constexpr double kResistanceMismatch = 0.05;

// Two blended loss fits that disagree by more than this factor at their edge
// are said to.
inline constexpr double kBlendedFitsDisagree = 1.5;

// The ambient temperatures (°C) the losses are figured for.
inline constexpr double kLeastAmbient = -60;
inline constexpr double kMostAmbient = 180;

// The inputs of the range the choke as built is figured at.
inline constexpr int kRangePoints = 9;

// A_L's tolerance for the tab's choke (typed, else the family's) and the worst
// cases it allows over the range: the largest ripple at A_L − tolerance (A)
// and the largest peak flux density at A_L + tolerance (mT), with the inputs
// (V) where they are reached; where the material and the choke under load
// are known.
struct ToleranceCases {
    double tolerance;  // %
    double rippleMax, rippleInput;
    double fluxPeakMax, fluxInput;
};
std::optional<ToleranceCases> WorstCasesOf(const worksheet::Sheet& sheet, const Result& result);

// A_L's tolerance typed (%) within this range; the fill limit (%) within
// the other.
inline constexpr auto& kToleranceRange = kAlToleranceRange;
inline constexpr double kFillLimitRange[] = {1, 100};
// H15's turns for the choke as built.
inline constexpr double kTurnsRange[] = {1, 1E6};
inline constexpr double kStrandsRange[] = {1, 1000};

// The ambient (°C) and the fill limit (%) the choke as built is figured
// with, and the search takes: as typed within their ranges, else the
// defaults.
double AmbientOf(const worksheet::Sheet& sheet);
double FillLimitOf(const worksheet::Sheet& sheet);

// The tab's choke as built, where a ring, a wire and H15 are known (the
// catalogues from the source); null otherwise. Where the tab names a ring
// and an input keeps the choke (or a part of it) from being figured, the
// first such input and why (`problem`); none where nothing is named yet.
std::optional<ChokeBuild> BuildChoke(const worksheet::Sheet& sheet, const Result& result,
                                     const magnetics::MaterialSource& source,
                                     std::optional<BuildProblem>& problem,
                                     magnetics::SpectrumCache* spectra = nullptr);

// The checks of the choke as built join the tab's: winding-fit (error: no
// room in the bore; warning: above the fill limit), thermal-runaway,
// ac-loss (the eddy excess above a fifth of the copper loss), coated-estimate
// (a coated powder ring's geometry without a typed A_L, with a material),
// ageing (iron powder above 100 °C); and with a temperature, the
// temperature-rise check is judged from it (hot copper, iGSE) in place of
// the first-order figures, and what that leaves unjudged is no longer listed.
// A typed A_L on a coated ring within the makers' 13–28 % below its geometry
// (each end widened by the 5 % the check allows) is no mismatch.
void JudgeBuild(Result& result);

// The share of a coated ring's geometric A_L its maker's tables give: from,
// to.
inline constexpr double kCoatedShare[] = {0.72, 0.87};

// The figures a choice owns, written as if typed when an edit changes the
// choice: a ring (shape, part or dimensions) writes its l_e into H16 and its
// A_e beside the worksheet, a part with a material of the table also the
// material and its µi into H14; a wire (catalogue or typed, with the strands)
// writes R_DC at 20 °C into H17, and so does a change of the ring or of H15
// while H17 still holds the wire's figure. A figure typed over one stays
// until the choice changes again. `before` is the tab before the edit,
// `after` with it; true where a cell changed (the book is to be
// recalculated).
bool FollowChoices(const worksheet::Sheet& before, worksheet::Sheet& after,
                   const magnetics::MaterialSource& source);

// A figure written as typed: four significant digits, decimal comma, no
// trailing zeros (60, 95,58, 0,03399); empty for a figure that cannot be
// typed so (not finite, or beyond 10^±15), which is then not written.
std::string OwnedText(double value);

}  // namespace analysis
