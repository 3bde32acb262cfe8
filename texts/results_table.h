#pragma once

#include "analysis/validity.h"
#include "texts/language.h"
#include "worksheet/workbook.h"

#include <string>
#include <string_view>
#include <vector>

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

// Figures outside their physical meaning (analysis::InvalidFigures): why one
// cell's figure is not valid, a tool tip's paragraph (empty where it is); the
// banner naming every reason present, and the PDF's note below its table
// (empty without such figures).
std::string InvalidReasonText(const std::vector<analysis::InvalidFigure>& invalid,
                              worksheet::Cell cell, Language language);
std::string InvalidBannerText(const std::vector<analysis::InvalidFigure>& invalid,
                              Language language);
std::string InvalidReportNote(const std::vector<analysis::InvalidFigure>& invalid,
                              Language language);
// Whether the size line stands on an invalid figure (the energy it is read from).
bool SizeLineInvalid(const std::vector<analysis::InvalidFigure>& invalid);

}  // namespace texts
