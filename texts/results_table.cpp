/*
 * Turns the analysis's invalid figures and the worksheet's cells into the texts the window, the
 * banner, the PDF note and the clipboard show. kInvalidTexts holds each InvalidReason's tool-tip
 * paragraph and short form at the reason's own index, which the static_asserts enforce so that
 * TextsOf can index it directly. Reasons joins the short forms of the reasons present, which the
 * banner and the report note fill into their catalogue texts. ResultsTable walks kRows in cell
 * order, keeps the tab's rows and writes one tab-separated line per row.
 */
#include "texts/results_table.h"

#include "texts/catalogue.h"
#include "texts/rows.h"
#include "texts/spreadsheet_field.h"
#include "worksheet/table_order.h"

#include <algorithm>
#include <array>
#include <utility>

namespace texts {
namespace {

using analysis::InvalidFigure;
using analysis::InvalidReason;

// Each reason's texts: the tool tip's paragraph and its short form, in the
// order of InvalidReason.
struct InvalidTexts {
    InvalidReason reason;
    TextId toolTip;
    TextId shortText;
};
constexpr auto kInvalidTexts = std::to_array<InvalidTexts>({
    {InvalidReason::NoRegulation, TextId::InvalidNoRegulation, TextId::InvalidShortNoRegulation},
    {InvalidReason::Impossible, TextId::InvalidImpossible, TextId::InvalidShortImpossible},
    {InvalidReason::CurrentStops, TextId::InvalidCurrentStops, TextId::InvalidShortCurrentStops},
});
static_assert(kInvalidTexts.size() == static_cast<std::size_t>(InvalidReason::Count));
constexpr bool InvalidTextsInOrder() {
    for (std::size_t i = 0; i < kInvalidTexts.size(); ++i) {
        if (static_cast<std::size_t>(kInvalidTexts[i].reason) != i) return false;
    }
    return true;
}
static_assert(InvalidTextsInOrder(), "row i words reason i");

const InvalidTexts& TextsOf(InvalidReason reason) {
    return kInvalidTexts[static_cast<std::size_t>(reason)];
}

// The reasons present, short, in the order of InvalidReason.
std::string Reasons(const std::vector<InvalidFigure>& invalid, Language language) {
    std::string reasons;
    for (const InvalidTexts& texts : kInvalidTexts) {
        const bool present =
            std::any_of(invalid.begin(), invalid.end(),
                        [&](const InvalidFigure& f) { return f.reason == texts.reason; });
        if (!present) continue;
        if (!reasons.empty()) reasons += "; ";
        reasons += Text(texts.shortText, language);
    }
    return reasons;
}

}  // namespace

std::string InvalidReasonText(const std::vector<InvalidFigure>& invalid, worksheet::Cell cell,
                              Language language) {
    // The first figure listed for the cell decides; a cell listed twice shows only its first
    // reason.
    for (const InvalidFigure& figure : invalid) {
        if (figure.cell == cell) return std::string(Text(TextsOf(figure.reason).toolTip, language));
    }
    return {};
}

std::string InvalidBannerText(const std::vector<InvalidFigure>& invalid, Language language) {
    // Without invalid figures there is no banner at all, not the banner with an empty list of
    // reasons.
    if (invalid.empty()) return {};
    return Fill(Text(TextId::InvalidBanner, language), {Reasons(invalid, language)});
}

std::string InvalidReportNote(const std::vector<InvalidFigure>& invalid, Language language) {
    if (invalid.empty()) return {};
    return Fill(Text(TextId::ReportInvalidNote, language), {Reasons(invalid, language)});
}

bool SizeLineInvalid(const std::vector<InvalidFigure>& invalid) {
    // C23 is the energy row (W with subscript L, in µJ), the figure the size line is read from.
    return std::any_of(invalid.begin(), invalid.end(),
                       [](const InvalidFigure& f) { return f.cell == worksheet::Cell::C23; });
}

std::string ShownResult(const worksheet::Sheet& sheet, worksheet::Cell cell) {
    std::string shown = sheet.Label(cell);
    // The mark follows the label directly, so a label "12,50" reads "12,50*".
    if (sheet.Kept(cell)) shown.append(kKeptMark);
    return shown;
}

std::string ResultsTable(const worksheet::Sheet& sheet, worksheet::Tab tab, Language language) {
    std::string table;
    for (const Row& row : kRows) {
        if (!ShownOn(row.cell, tab)) continue;
        // Inputs show the typed text of the cell itself; results show the result label with any
        // kept mark.
        const bool input = worksheet::IsInput(row.cell);
        // The value as the cell or its result label shows it; a tab in a
        // typed text would split the row, so it becomes a blank.
        std::string value = input ? sheet[row.cell] : ShownResult(sheet, row.cell);
        // Each control character is replaced in place, so the text keeps its length and the row
        // stays on one line.
        for (char& c : value) {
            if (c == '\t' || c == '\n' || c == '\r') c = ' ';
        }
        // A text a file brought (=1+1) reaches the spreadsheet as text, as in
        // chokecalc's CSV.
        table.append(SymbolText(row.cell, language)).append("\t");
        table.append(FormulaGuarded(value)).append("\t");
        table.append(Text(row.unit, language)).append("\n");
    }
    // The legend comes once, after all rows, when any cell keeps an earlier value.
    if (sheet.kept.any()) table.append(Text(TextId::ReportKeptNote, language)).append("\n");
    return table;
}

}  // namespace texts
