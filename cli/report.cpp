#include "cli/report.h"

#include "cli/safe_text.h"
#include "worksheet/rows.h"

#include <array>
#include <cstdio>

namespace chokecalc {
namespace {

using worksheet::Cell;
using worksheet::Sheet;
using worksheet::Tab;

// Frames of a tab as the window groups its rows.
struct Frame {
    std::string_view captionCz;
    std::string_view captionEn;
    Cell first;
    Cell last;
};

constexpr std::array<Frame, 5> kFrames{{
    {"Zadání", "Input", Cell::C3, Cell::C11},
    {"Parametry tlumivky", "Choke parameters", Cell::H14, Cell::H17},
    {"Výsledky", "Results", Cell::C14, Cell::C24},
    {"Podklady pro výpočet Pw", "Data for calculation of Pw", Cell::H22, Cell::H26},
    {"Výpočet Pcu", "Calculated Pcu", Cell::L22, Cell::L22},
}};

// Width in characters of a UTF-8 text.
std::size_t Columns(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

void Pad(std::ostream& out, std::string_view text, std::size_t width, bool right) {
    const std::size_t columns = Columns(text);
    const std::string padding(width > columns ? width - columns : 0, ' ');
    if (right) out << padding;
    out << text;
    if (!right) out << padding;
}

std::string CsvField(std::string_view raw) {
    const std::string text = FormulaGuarded(ValidUtf8(raw));
    if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

std::string JsonString(std::string_view raw) {
    std::string out = "\"";
    for (char c : ValidUtf8(raw)) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

void WriteTextTab(std::ostream& out, const Sheet& sheet, Tab tab, std::string_view lang) {
    const bool czech = lang == "cz";
    const std::string_view tabCaption =
        tab == Tab::Up ? (czech ? "Vzestupný" : "Up") : (czech ? "Sestupný" : "Down");
    out << tabCaption << '\n';
    for (const Frame& frame : kFrames) {
        out << "  " << (czech ? frame.captionCz : frame.captionEn) << '\n';
        for (auto i = worksheet::Index(frame.first); i <= worksheet::Index(frame.last); ++i) {
            const auto cell = static_cast<Cell>(i);
            const auto& caption = worksheet::Caption(cell);
            const std::string shown =
                Printable(worksheet::IsInput(cell) ? sheet[cell] : sheet.Label(cell));
            out << "    ";
            Pad(out, caption.symbol, 3, false);
            Pad(out, caption.Subscript(czech), 14, false);
            Pad(out, shown, 12, true);
            if (!caption.unit.empty()) out << ' ' << caption.unit;
            out << '\n';
        }
    }
    out << "  " << Printable(sheet.sizeLine) << '\n';
}

void WriteJsonTab(std::ostream& out, const Sheet& sheet) {
    out << "{\"cells\": {";
    for (std::size_t i = 0; i < worksheet::kCellCount; ++i) {
        const auto cell = static_cast<Cell>(i);
        out << (i ? ", " : "") << JsonString(worksheet::CellName(cell)) << ": "
            << JsonString(sheet[cell]);
    }
    out << "}, \"labels\": {";
    for (std::size_t i = 0; i < worksheet::kComputedCount; ++i) {
        const Cell cell = worksheet::kComputedCells[i];
        out << (i ? ", " : "") << JsonString(worksheet::CellName(cell)) << ": "
            << JsonString(sheet.Label(cell));
    }
    out << "}, \"sizeClass\": " << JsonString(sheet.sizeClass)
        << ", \"sizeLine\": " << JsonString(sheet.sizeLine) << "}";
}

void WriteCsvHeader(std::ostream& out) {
    out << "tab";
    for (std::size_t i = 0; i < worksheet::kCellCount; ++i) {
        out << ';' << worksheet::CellName(static_cast<Cell>(i));
    }
    for (Cell cell : worksheet::kComputedCells) out << ";label " << worksheet::CellName(cell);
    out << ";sizeClass;sizeLine\n";
}

void WriteCsvRow(std::ostream& out, const Sheet& sheet, Tab tab) {
    out << worksheet::TabName(tab);
    for (const std::string& text : sheet.cells) out << ';' << CsvField(text);
    for (const std::string& label : sheet.labels) out << ';' << CsvField(label);
    out << ';' << CsvField(sheet.sizeClass) << ';' << CsvField(sheet.sizeLine) << '\n';
}

}  // namespace chokecalc
