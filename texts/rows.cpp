/*
 * Builds a cell's texts from its kRows row: the symbol with any subscript after a blank, and the
 * tool tip with any second line after a newline.
 */
#include "texts/rows.h"

namespace texts {

std::string SymbolText(worksheet::Cell cell, Language language) {
    const Row& row = RowFor(cell);
    std::string symbol(Text(row.symbol, language));
    if (row.subscript != TextId::None) symbol.append(" ").append(Text(row.subscript, language));
    return symbol;
}

std::string RowToolTip(worksheet::Cell cell, Language language) {
    const Row& row = RowFor(cell);
    std::string tip(Text(row.toolTip, language));
    if (row.toolTipMore != TextId::None) tip.append("\n").append(Text(row.toolTipMore, language));
    return tip;
}

}  // namespace texts
