#pragma once

#include "worksheet/cells.h"
#include "worksheet/workbook.h"

#include <string_view>
#include <vector>

namespace analysis {

// Why a worksheet figure lies outside its physical meaning. The worksheet's
// value is kept (its formulas are the contract); the views grey it and say why.
enum class InvalidReason {
    NoRegulation,  // the range passes the output: the formulas assume regulation throughout
    Impossible,    // an inductance, energy, ripple, peak or loss below zero, a duty outside 0 to 1
    CurrentStops,  // a valley current, field or flux below zero: the current stops at 0 A
    Count
};

struct InvalidFigure {
    worksheet::Cell cell;
    InvalidReason reason;
};

// The computed cells of a tab whose figures have no physical meaning, in the
// order of the cells. `regulates` says whether the converter regulates over
// the whole entered range (the analysis knows; without it nothing is judged
// on that ground).
std::vector<InvalidFigure> InvalidFigures(const worksheet::Sheet& sheet, bool regulates);

}  // namespace analysis
