#pragma once

#include "texts/language.h"
#include "worksheet/workbook.h"

#include <string>
#include <string_view>

namespace texts {

// A result as the window shows it: the label's text, marked with kKeptMark
// when the figure could not be computed from the inputs and keeps an earlier
// value (the catalogue's ReportKeptNote explains the mark).
inline constexpr std::string_view kKeptMark = "*";
std::string ShownResult(const worksheet::Sheet& sheet, worksheet::Cell cell);

// A tab's inputs and results as the window shows them, one line per row of the
// tab: symbol with subscript, value, unit, separated by tabs, so that a
// spreadsheet pastes it into cells; with a kept figure, its legend last.
std::string ResultsTable(const worksheet::Sheet& sheet, worksheet::Tab tab, Language language);

}  // namespace texts
