#pragma once

#include "texts/language.h"
#include "worksheet/workbook.h"

#include <string>

namespace texts {

// A tab's inputs and results as the window shows them, one row per cell:
// symbol with subscript, value, unit, separated by tabs, so that a spreadsheet
// pastes it into cells.
std::string ResultsTable(const worksheet::Sheet& sheet, Language language);

}  // namespace texts
