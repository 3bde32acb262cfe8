#pragma once

#include "magnetics/materials.h"
#include "texts/language.h"
#include "worksheet/workbook.h"

#include <ostream>
#include <string>
#include <string_view>

namespace chokecalc {

// The size line of a tab as the window shows it: the prefix in the language,
// then the size class.
std::string SizeLine(const worksheet::Sheet& sheet, texts::Language lang);

// Readable report of one tab: each row with symbol, subscript, shown value and
// unit, then the size line and the range checks, in the language.
void WriteTextTab(std::ostream& out, const worksheet::Sheet& sheet, worksheet::Tab tab,
                  texts::Language lang, const magnetics::MaterialSource& materials);

// JSON: {"lang": code, "up": tab, "down": tab}, each tab
// {"cells": {...}, "labels": {...}, "sizeClass": "...", "sizeLine": "...",
//  "analysis": {the figures over the range, "unavailable", "checks": [{"id", "severity",
//  "text"}]}},
// on one line.
std::string JsonDocument(const worksheet::Workbook& book, texts::Language lang,
                         std::string_view code, const magnetics::MaterialSource& materials);
// A sweep's row: {"lang": code, "value": the cell's text, "up" or "down": tab}.
std::string JsonSweepRow(const worksheet::Sheet& sheet, worksheet::Tab tab, texts::Language lang,
                         std::string_view code, std::string_view value,
                         const magnetics::MaterialSource& materials);

// Semicolon-separated: a header row, then one row per tab; the analysis's
// figures and the ids of its checks (joined by ',') close each row.
// A CSV field: valid UTF-8, guarded against a spreadsheet's formulas, quoted
// where it holds the separator, a quote or a line end.
std::string CsvField(std::string_view raw);

void WriteCsvHeader(std::ostream& out);
void WriteCsvRow(std::ostream& out, const worksheet::Sheet& sheet, worksheet::Tab tab,
                 texts::Language lang, const magnetics::MaterialSource& materials);

}  // namespace chokecalc
