#pragma once

#include "magnetics/materials.h"
#include "worksheet/workbook.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace search {

// Chokes that work for a tab's converter, found over the ring and wire
// catalogues with the tab's own model: each candidate core (a catalogue part
// with its material, or every shape with every allowed material) gets the
// fewest turns that keep the ripple within C8 at A_L − tolerance and the core
// within its limits at the peak, then more turns while the total loss falls,
// each count with the wire (and parallel strands) of least copper loss that
// fits the fill limit, and the losses and temperature solved as the tab
// solves them. A suggestion put into the tab gives the tab the same figures:
// each is computed on a copy of the tab with exactly the edits it names.

enum class Family { IronPowder, Mpp, HighFlux, Sendust, Ferrite, Count };
inline constexpr std::size_t kFamilyCount = static_cast<std::size_t>(Family::Count);
std::string_view FamilyName(Family family);  // "iron-powder", "mpp", ...
std::optional<Family> FamilyOf(const magnetics::Material& material);

enum class WireKind { Grade1, Grade2, Heavy, Litz, Count };
inline constexpr std::size_t kWireKindCount = static_cast<std::size_t>(WireKind::Count);
std::string_view WireKindName(WireKind kind);  // "grade1", "grade2", "heavy", "litz"

enum class SortBy { Loss, Volume, Diameter, Count };
std::string_view SortName(SortBy sort);  // "loss", "volume", "diameter"

// Why a candidate core gave no suggestion.
enum class Rejection {
    Saturation,   // no turn count keeps the ripple within C8 and the core within its limits
    Window,       // no allowed wire fits the bore within the fill limit (or the wound size)
    Temperature,  // every count that fits runs above the rise allowed, or away
    Unjudged,     // the tab's converter or the core's figures cannot be analysed
    Count
};
inline constexpr std::size_t kRejectionCount = static_cast<std::size_t>(Rejection::Count);
std::string_view RejectionName(Rejection rejection);  // "saturation", ..., "unjudged"

struct Options {
    // Default: the powder families.
    std::array<bool, kFamilyCount> families{true, true, true, true, false};
    bool allShapes = false;           // every shape with every allowed material, not parts only
    std::optional<double> maxOuter;   // mm: the wound ring's outer diameter at most
    std::optional<double> maxHeight;  // mm: the wound ring's height at most
    std::array<bool, kWireKindCount> wires{true, false, false, false};  // default round grade 1
    int maxStrands = 4;  // wires wound side by side, 1 to this
    int top = 20;
    SortBy sort = SortBy::Loss;
};

// One edit of the tab that puts a suggestion there, as chokecalc's TAB.KEY=
// or TAB.CELL= takes it: the key ("part", "material", "H15", ...) and text.
using Edit = std::pair<std::string, std::string>;

struct Suggestion {
    std::string maker, part, shape, material;  // part and maker empty for a shape
    int turns = 0;
    std::string wire;
    int strands = 1;
    int layers = 0;
    double fill = 0;  // %
    // A powder ring with after-coating limits: its geometry's A_L reduced by
    // kCoatedReduction, typed as the tab's A_L (nH/N²).
    std::optional<double> reducedFactor;
    double inductanceNoLoad = 0, inductanceAtLoad = 0;                    // µH
    double rippleMaxAtLoad = 0;                                           // A
    double fluxPeakMax = 0;                                               // mT
    double permeabilityAtPeak = 0;                                        // %
    double coreLoss = 0, copperDc = 0, copperRipple = 0, copperEddy = 0;  // W
    double totalLoss = 0;                                                 // W
    double temperatureRise = 0;                                           // K
    double volume = 0;      // mm³: the wound envelope
    double woundOuter = 0;  // mm
    bool pareto = false;    // no other suggestion has both less loss and less volume
    std::vector<Edit> edits;
};

struct Outcome {
    std::size_t candidates = 0;  // cores tried
    std::array<std::size_t, kRejectionCount> rejected{};
    std::vector<Suggestion> suggestions;  // ranked, at most `top`
    bool cancelled = false;
};

// Follows a running search: cores done of all, and a request to stop.
struct Progress {
    std::atomic<std::size_t> done{0};
    std::atomic<std::size_t> total{0};
    std::atomic<bool> cancel{false};
};

// The geometry's A_L of a powder ring with after-coating limits, reduced by
// this share: the makers' tables run 13–28 % below it.
inline constexpr double kCoatedReduction = 0.20;

// The search over the tab of the book (its converter, rise limit, ambient and
// fill limit), with the catalogues and materials of the source; on `threads`
// threads (0: the machine's). Deterministic: the same ranking whatever the
// threads. Stops early when progress.cancel is set (cancelled).
Outcome Suggest(const worksheet::Workbook& book, worksheet::Tab tab,
                const magnetics::MaterialSource& source, const Options& options, Progress& progress,
                unsigned threads = 0);

// Whether a choke of this total loss (W) and wound volume (mm³) is on the
// Pareto front of the suggestions: none has both less loss and less volume
// (one of them strictly).
bool OnParetoFront(double totalLoss, double volume, const std::vector<Suggestion>& suggestions);

// The sheet of the tab with a suggestion's edits applied as the window and
// chokecalc apply them (each followed by the choices and a recalculation).
void ApplyEdits(worksheet::Workbook& book, worksheet::Tab tab, const std::vector<Edit>& edits,
                const magnetics::MaterialSource& source);

}  // namespace search
