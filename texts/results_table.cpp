#include "texts/results_table.h"

#include "texts/catalogue.h"
#include "texts/spreadsheet_field.h"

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
        // A text a file brought (=1+1) reaches the spreadsheet as text, as in
        // chokecalc's CSV.
        table.append(SymbolText(row.cell, language)).append("\t");
        table.append(FormulaGuarded(value)).append("\t");
        table.append(Text(cell.unit, language)).append("\n");
    }
    return table;
}

}  // namespace texts
