#pragma once

#include "analysis/choke_build.h"
#include "analysis/core_model.h"
#include "analysis/validity.h"
#include "worksheet/workbook.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace analysis {

// What a careful designer checks beyond the worksheet: the whole input range,
// not only its two ends, and whether the choke current stays continuous. Read
// from a tab's cells as the worksheet reads them, in the worksheet's units
// (V, A, µH, mT) and with its drop model (transistor drop C9, diode drop C10).
// The worksheet's own cells stay as they are.

enum class Severity { Info, Warning, Error, Count };

enum class CheckId {
    RippleAboveEntered,  // the entered ripple C8 is exceeded inside the range
    Discontinuous,       // below the critical output current the current stops each period
    NoRegulation,        // the converter cannot reach the output somewhere in the range
    FluxSwingTwoPoints,  // Up tab: the ΔB result spans two operating points
    // With a core material chosen (see core_model.h):
    RollOff,               // the DC bias lowers the inductance until the ripple exceeds C8
    Saturation,            // the core saturates at the largest peak current
    FluxMargin,            // a gapped ferrite's peak flux density is near its saturation
    TemperatureRise,       // copper and core loss heat the choke beyond the limit
    Turns,                 // under load the choke misses C16 by more than 10 %
    MaterialPermeability,  // H14 differs from the material's initial permeability
    NotChecked,            // some core figures could not be judged (and why)
    // With the choke as built (see choke_build.h):
    WindingFit,      // the wires do not fit the bore (error), or exceed the fill limit (warning)
    ThermalRunaway,  // no steady temperature below 200 °C
    AcLoss,          // the eddy excess is more than a fifth of the copper loss
    CoatedEstimate,  // a coated powder ring's A_e and A_L are estimates (no A_L typed)
    Ageing,          // an iron-powder core above 100 °C
    ResistanceMismatch,  // H17 typed more than 5 % off the chosen wire's R_DC
    Count                // not a check: the number of checks
};
inline constexpr std::size_t kCheckCount = static_cast<std::size_t>(CheckId::Count);
inline constexpr std::size_t kSeverityCount = static_cast<std::size_t>(Severity::Count);

struct Check {
    CheckId id;
    Severity severity;
};

std::string_view CheckName(CheckId id);  // "ripple-above-entered", ...
Severity SeverityOf(CheckId id);

// The converter on one tab, from its input cells and the recommended inductance.
struct Model {
    worksheet::Tab tab;
    double low;         // V: the lower of the two input limits C4 and C5
    double high;        // V: the higher one
    double output;      // V: C6
    double current;     // A: C7
    double ripple;      // A: C8, the entered ripple
    double dropT;       // V: C9
    double dropD;       // V: C10
    double frequency;   // Hz: C11 kHz
    double inductance;  // H: C16 µH; 0 when C16 holds no usable inductance
    // The core H14, H15, H16, when readable and with a length.
    struct Core {
        double permeability;
        double turns;
        double length;  // mm
    };
    std::optional<Core> core;

    // At input voltage v, with the recommended inductance, in whichever
    // conduction mode holds there (a diode rectifier: the current stops at
    // zero): whether the current is continuous (its mean at least half the
    // continuous ripple), the duty cycle (the on-time fraction), the fraction
    // of the period in which the current falls, the mean choke current (A),
    // the ripple (A; discontinuous: the peak), the peak and valley currents
    // (A), and the inductance that keeps the entered ripple (µH; continuous
    // while C8 is at most twice the mean current, else the discontinuous form).
    bool Continuous(double v) const;
    double Duty(double v) const;
    double FallDuty(double v) const;
    double Current(double v) const;
    double Ripple(double v) const;
    double Peak(double v) const;
    double Valley(double v) const;
    double Needed(double v) const;
    // The continuous-mode figures, whatever mode holds.
    double ContinuousDuty(double v) const;
    double ContinuousRipple(double v) const;
    // s = C6 + C10, the voltage the choke discharges into beyond the input.
    double OutputSide() const;
    double DiscontinuousPeak(double v) const;
    // The flux density (mT) of a current, as the worksheet computes B from H;
    // the core must be known.
    double Flux(double amps) const;
    // The span of input voltages where the topology converts (D strictly
    // between 0 and 1); the buck's has no upper end, and ConvertsTo gives the
    // end its plot shows (twice the high limit or more).
    double ConvertsFrom() const;
    double ConvertsTo() const;
};

// One operating point of the converter with the recommended inductance.
enum class PointKind { Low, Worst, Peak, High, Count };
std::string_view PointName(PointKind kind);  // "low", "worst", "peak", "high"

struct OperatingPoint {
    PointKind kind;
    double input;                     // V
    double duty;                      // the on-time fraction
    bool continuous;                  // the choke current never stops
    double current;                   // A: the mean choke current
    double ripple;                    // A
    double peak;                      // A
    double valley;                    // A
    std::optional<double> fluxPeak;   // mT: the flux density at the peak current
    std::optional<double> fluxSwing;  // mT: its swing within the period
};

struct Result {
    // The figures over the range; null when the analysis is unavailable
    // (or the converter cannot regulate).
    std::optional<double> worstInput;        // V: where the needed inductance is largest
    std::optional<double> inductanceNeeded;  // µH: that inductance
    std::optional<double> rippleMax;         // A: the largest ripple with C16
    std::optional<double> rippleInput;       // V: where it is reached
    std::optional<double> peakCurrentMax;    // A: the largest peak current with C16
    std::optional<double> peakInput;         // V: where it is reached
    std::optional<double> criticalCurrent;   // A: the output current below which the valley
                                             //    reaches zero somewhere in the range
    std::optional<double> fluxSwingMax;      // mT: the largest flux swing in one period
    // Where the current stops each period at the entered load within the
    // input range (V, from..to), or null where it never does.
    std::optional<std::pair<double, double>> discontinuousSpan;
    // The low limit, the worst point, the point of the largest peak current
    // (where it differs from the others) and the high limit (where it differs
    // from the low one), in rising order of kind; empty without the figures.
    std::vector<OperatingPoint> operatingPoints;
    // Without regulation: the input voltage where it stops (Up: where the
    // input reaches the output; Down: where it falls below the output), or
    // null where the input side itself is unusable.
    std::optional<double> regulationLimit;
    // Without regulation over the whole range, the part of it that regulates
    // (V, from..to) where it starts at the limit the converter is designed
    // from: the figures, points and core figures then cover that span, with
    // the inductance it needs in place of C16 (model->inductance).
    std::optional<std::pair<double, double>> regulatingSpan;
    // The entered range (C4, C5 less nothing: V, from..to), with a model.
    std::optional<std::pair<double, double>> enteredRange;
    // The first cell that makes the analysis impossible, or null: C4 to C11
    // unreadable, C8 or C11 not above zero, or C16 not a positive inductance.
    std::optional<worksheet::Cell> unavailable;
    std::vector<Check> checks;
    // The model the figures come from, for the plots: also without the figures
    // when the converter does not regulate over the whole range or C16 is
    // unusable (its inductance then 0); null when the inputs are unusable
    // (C4 to C11 unreadable, C8 or C11 not above zero) or s = C6 + C10 is not
    // above zero.
    std::optional<Model> model;
    // The core checks' figures, with a material chosen (its checks join
    // `checks`); null without one.
    std::optional<CoreResult> core;
    // With a material whose figures under load could be computed, the
    // operating points, the largest peak current and where it is reached are
    // those of the choke under load (L(V) rolled off by the DC field, B from
    // the integral of the incremental permeability), not of C16.
    bool followsCore = false;
    // The worksheet's figures outside their physical meaning, in cell order.
    std::vector<InvalidFigure> invalid;
    // The choke as built, where the tab names a ring and a wire.
    std::optional<ChokeBuild> build;
    // Where the tab names a ring: the input that keeps the choke as built (or
    // its losses) from being figured, or whose default stands in its place.
    std::optional<BuildProblem> buildProblem;
};

// The analysis of one tab after a Recalculate, with the core checks of the
// material the tab names (from the materials given; read only then).
// With `spectra`, the current's harmonics of a wave figured before are
// reused (a search winding many wires on one core and turn count).
Result Analyse(const worksheet::Sheet& sheet, worksheet::Tab tab,
               const magnetics::MaterialSource& materials,
               magnetics::SpectrumCache* spectra = nullptr);

// Where the ripple and the peak current are largest over the range with the
// model's inductance, exactly; and (Up) where the current stops and starts
// being continuous, in rising order.
struct Extremes {
    double rippleInput;
    double peakInput;
    std::vector<double> boundaries;
};
Extremes ExtremesOf(const Model& m);

}  // namespace analysis
