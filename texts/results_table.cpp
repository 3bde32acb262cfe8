#include "texts/results_table.h"

#include "texts/catalogue.h"
#include "texts/rows.h"
#include "texts/spreadsheet_field.h"

namespace texts {

std::string ShownResult(const worksheet::Sheet& sheet, worksheet::Cell cell) {
    std::string shown = sheet.Label(cell);
    if (sheet.Kept(cell)) shown.append(kKeptMark);
    return shown;
}

std::string ResultsTable(const worksheet::Sheet& sheet, worksheet::Tab tab, Language language) {
    std::string table;
    for (const Row& row : kRows) {
        if (!ShownOn(row.cell, tab)) continue;
        const bool input = worksheet::IsInput(row.cell);
        // The value as the cell or its result label shows it; a tab in a
        // typed text would split the row, so it becomes a blank.
        std::string value = input ? sheet[row.cell] : ShownResult(sheet, row.cell);
        for (char& c : value) {
            if (c == '\t' || c == '\n' || c == '\r') c = ' ';
        }
        // A text a file brought (=1+1) reaches the spreadsheet as text, as in
        // chokecalc's CSV.
        table.append(SymbolText(row.cell, language)).append("\t");
        table.append(FormulaGuarded(value)).append("\t");
        table.append(Text(row.unit, language)).append("\n");
    }
    if (sheet.kept.any()) table.append(Text(TextId::ReportKeptNote, language)).append("\n");
    return table;
}

}  // namespace texts
