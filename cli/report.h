#pragma once

#include "worksheet/workbook.h"

#include <ostream>
#include <string_view>

namespace chokecalc {

// Readable report of one tab: each row with symbol, subscript, shown value and
// unit, then the size line. Captions follow lang ("cz" Czech, else English).
void WriteTextTab(std::ostream& out, const worksheet::Sheet& sheet, worksheet::Tab tab,
                  std::string_view lang);

// {"cells": {...}, "labels": {...}, "sizeClass": "...", "sizeLine": "..."}
void WriteJsonTab(std::ostream& out, const worksheet::Sheet& sheet);

// Semicolon-separated: a header row, then one row per tab.
void WriteCsvHeader(std::ostream& out);
void WriteCsvRow(std::ostream& out, const worksheet::Sheet& sheet, worksheet::Tab tab);

// A JSON string literal for any byte string (invalid UTF-8 becomes U+FFFD).
std::string JsonString(std::string_view text);

}  // namespace chokecalc
