#pragma once

#include "texts/language.h"
#include "worksheet/workbook.h"

#include <string>

namespace texts {

// A tab's inputs and results as the window shows them, one line per row of the
// tab: symbol with subscript, value, unit, separated by tabs, so that a
// spreadsheet pastes it into cells.
std::string ResultsTable(const worksheet::Sheet& sheet, worksheet::Tab tab, Language language);

}  // namespace texts
