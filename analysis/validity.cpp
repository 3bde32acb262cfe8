#include "analysis/validity.h"

#include "worksheet/conversions.h"
#include "worksheet/table_order.h"

#include <array>
#include <utility>

namespace analysis {
namespace {

using worksheet::Cell;

// What a computed figure means, and so which values it cannot take.
enum class Meaning {
    Duty,         // an on-time fraction: 0 to 1
    NonNegative,  // an inductance, energy, ripple, peak current, loss
    Valley,       // the lowest current of a period and its field and flux: a
                  // diode converter's choke current stops at 0 A
};

// clang-format off
constexpr auto kMeanings = std::to_array<std::pair<Cell, Meaning>>({
    {Cell::C14, Meaning::Duty},          // δ max
    {Cell::C15, Meaning::Duty},          // δ min
    {Cell::C16, Meaning::NonNegative},   // L max
    {Cell::C17, Meaning::NonNegative},   // L min
    {Cell::C18, Meaning::NonNegative},   // ΔI at the lowest ripple
    {Cell::C19, Meaning::NonNegative},   // peak current at the low limit
    {Cell::C20, Meaning::Valley},        // valley current at the low limit
    {Cell::C21, Meaning::NonNegative},   // peak current at the high limit
    {Cell::C22, Meaning::Valley},        // valley current at the high limit
    {Cell::C23, Meaning::NonNegative},   // W_L
    {Cell::C24, Meaning::NonNegative},   // RMS current
    {Cell::H22, Meaning::Valley},        // H min
    {Cell::H23, Meaning::NonNegative},   // H max
    {Cell::H24, Meaning::Valley},        // B min
    {Cell::H25, Meaning::NonNegative},   // B max
    {Cell::H26, Meaning::NonNegative},   // ΔB
    {Cell::L22, Meaning::NonNegative},   // P_cu
});
// clang-format on
static_assert(kMeanings.size() == worksheet::kComputedCount, "a meaning for every computed cell");

constexpr bool MeaningsInCellOrder() {
    for (std::size_t i = 0; i < kMeanings.size(); ++i) {
        if (kMeanings[i].first != worksheet::kComputedCells[i]) return false;
    }
    return true;
}
static_assert(MeaningsInCellOrder(), "row i gives the meaning of computed cell i");

}  // namespace

std::vector<InvalidFigure> InvalidFigures(const worksheet::Sheet& sheet, bool regulates) {
    std::vector<InvalidFigure> invalid;
    for (const auto& [cell, meaning] : kMeanings) {
        if (!regulates) {
            invalid.push_back({cell, InvalidReason::NoRegulation});
            continue;
        }
        const auto value = worksheet::ReadDouble(sheet[cell]);
        if (!value) continue;
        switch (meaning) {
            case Meaning::Duty:
                if (*value < 0 || *value > 1) invalid.push_back({cell, InvalidReason::Impossible});
                break;
            case Meaning::NonNegative:
                if (*value < 0) invalid.push_back({cell, InvalidReason::Impossible});
                break;
            case Meaning::Valley:
                if (*value < 0) invalid.push_back({cell, InvalidReason::CurrentStops});
                break;
        }
    }
    return invalid;
}

}  // namespace analysis
