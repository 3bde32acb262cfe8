#pragma once

#include <QString>

#include <string_view>

namespace ui {

// A catalogue text as rich text for a label: its subscripts (texts::
// SubscriptRuns) set as subscripts, everything else escaped. Never for a text
// a user typed or a file brought.
QString RichSymbols(std::string_view catalogueText);

// The same text as a screen reader reads it: the subscripts after a space.
QString PlainSymbols(std::string_view catalogueText);

}  // namespace ui
