#include "texts/results_table.h"

#include "texts/catalogue.h"

namespace texts {

std::string ResultsTable(const worksheet::Sheet& sheet, Language language) {
    std::string table;
    for (const worksheet::CellRow& row : worksheet::kCellTable) {
        const CellTexts& cell = TextsOf(row.cell);
        // The value as the cell or its result label shows it; a tab in a
        // typed text would split the row, so it becomes a blank.
        std::string value = row.input ? sheet[row.cell] : sheet.Label(row.cell);
        for (char& c : value) {
            if (c == '\t' || c == '\n' || c == '\r') c = ' ';
        }
        table.append(SymbolText(row.cell, language)).append("\t").append(value).append("\t");
        table.append(Text(cell.unit, language)).append("\n");
    }
    return table;
}

}  // namespace texts
