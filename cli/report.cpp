#include "cli/report.h"

#include "analysis/analysis.h"
#include "cli/safe_text.h"
#include "texts/catalogue.h"
#include "texts/check_texts.h"
#include "worksheet/conversions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace chokecalc {
namespace {

using worksheet::Cell;
using worksheet::Sheet;
using worksheet::Tab;

using texts::Language;
using texts::TextId;

// Frames of a tab as the window groups its rows: the window's caption (its
// blanks dropped) and the small text it shows after it.
struct Frame {
    TextId caption;
    TextId after;
    Cell first;
    Cell last;
};

constexpr std::array<Frame, 5> kFrames{{
    {TextId::FrameInput, TextId::None, Cell::C3, Cell::C11},
    {TextId::FrameChoke, TextId::None, Cell::H14, Cell::H17},
    {TextId::FrameResults, TextId::None, Cell::C14, Cell::C24},
    {TextId::FrameField, TextId::CaptionSubscriptField, Cell::H22, Cell::H26},
    {TextId::FrameCopper, TextId::CaptionSubscriptCopper, Cell::L22, Cell::L22},
}};

std::string FrameCaption(const Frame& frame, Language lang) {
    std::string caption(texts::Text(frame.caption, lang));
    caption.erase(caption.find_last_not_of(' ') + 1);
    return caption.append(texts::Text(frame.after, lang));
}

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

// The six figures of the analysis, in their output order.
struct Figure {
    std::string_view name;
    std::optional<double> analysis::Result::*value;
};

constexpr std::array<Figure, 6> kFigures{{
    {"worstInput", &analysis::Result::worstInput},
    {"inductanceNeeded", &analysis::Result::inductanceNeeded},
    {"rippleMax", &analysis::Result::rippleMax},
    {"peakCurrentMax", &analysis::Result::peakCurrentMax},
    {"criticalCurrent", &analysis::Result::criticalCurrent},
    {"fluxSwingMax", &analysis::Result::fluxSwingMax},
}};

constexpr std::array<std::string_view, 3> kSeverityNames{"info", "warning", "error"};

// A JSON number in full double precision: the shortest text that reads back
// as the same double.
std::string JsonNumber(double value) {
    if (!std::isfinite(value)) return "null";  // JSON has no infinity
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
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

std::string SizeLine(const Sheet& sheet, Language lang) {
    return std::string(texts::Text(TextId::SizeLinePrefix, lang)).append(sheet.sizeClass);
}

void WriteTextTab(std::ostream& out, const Sheet& sheet, Tab tab, Language lang) {
    out << texts::Text(tab == Tab::Up ? TextId::TabUp : TextId::TabDown, lang) << '\n';
    for (const Frame& frame : kFrames) {
        out << "  " << FrameCaption(frame, lang) << '\n';
        for (auto i = worksheet::Index(frame.first); i <= worksheet::Index(frame.last); ++i) {
            const auto cell = static_cast<Cell>(i);
            const texts::CellTexts& row = texts::TextsOf(cell);
            const std::string shown =
                Printable(worksheet::IsInput(cell) ? sheet[cell] : sheet.Label(cell));
            out << "    ";
            Pad(out, texts::Text(row.symbol, lang), 3, false);
            Pad(out, texts::Text(row.subscript, lang), 14, false);
            Pad(out, shown, 12, true);
            if (row.unit != TextId::None) out << ' ' << texts::Text(row.unit, lang);
            out << '\n';
        }
    }
    out << "  " << SizeLine(sheet, lang) << '\n';

    // The design checks over the whole input range.
    const analysis::Result result = analysis::Analyse(sheet, tab);
    out << "  " << texts::Text(TextId::ChecksHeading, lang) << '\n';
    if (result.unavailable) {
        out << "    - " << texts::UnavailableText(*result.unavailable, lang) << '\n';
    } else if (result.checks.empty()) {
        out << "    - " << texts::Text(TextId::NoChecks, lang) << '\n';
    }
    for (const analysis::Check& check : result.checks) {
        out << "    - " << texts::CheckText(result, check, lang) << '\n';
    }
}

void WriteJsonTab(std::ostream& out, const Sheet& sheet, Tab tab, Language lang) {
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
        << ", \"sizeLine\": " << JsonString(SizeLine(sheet, lang));

    const analysis::Result result = analysis::Analyse(sheet, tab);
    out << ", \"analysis\": {";
    for (const Figure& figure : kFigures) {
        const auto& value = result.*figure.value;
        out << JsonString(figure.name) << ": " << (value ? JsonNumber(*value) : "null") << ", ";
    }
    out << "\"unavailable\": "
        << (result.unavailable ? JsonString(worksheet::CellName(*result.unavailable)) : "null")
        << ", \"checks\": [";
    for (std::size_t i = 0; i < result.checks.size(); ++i) {
        const analysis::Check& check = result.checks[i];
        out << (i ? ", " : "") << "{\"id\": " << JsonString(analysis::CheckName(check.id))
            << ", \"severity\": "
            << JsonString(kSeverityNames[static_cast<std::size_t>(check.severity)])
            << ", \"text\": " << JsonString(texts::CheckText(result, check, lang)) << "}";
    }
    out << "]}}";
}

void WriteCsvHeader(std::ostream& out) {
    out << "tab";
    for (std::size_t i = 0; i < worksheet::kCellCount; ++i) {
        out << ';' << worksheet::CellName(static_cast<Cell>(i));
    }
    for (Cell cell : worksheet::kComputedCells) out << ";label " << worksheet::CellName(cell);
    out << ";sizeClass;sizeLine";
    for (const Figure& figure : kFigures) out << ';' << figure.name;
    out << ";checks\n";
}

void WriteCsvRow(std::ostream& out, const Sheet& sheet, Tab tab, Language lang) {
    out << worksheet::TabName(tab);
    for (const std::string& text : sheet.cells) out << ';' << CsvField(text);
    for (const std::string& label : sheet.labels) out << ';' << CsvField(label);
    out << ';' << CsvField(sheet.sizeClass) << ';' << CsvField(SizeLine(sheet, lang));
    // The figures as the cells write numbers (decimal comma), empty when null.
    const analysis::Result result = analysis::Analyse(sheet, tab);
    for (const Figure& figure : kFigures) {
        const auto& value = result.*figure.value;
        out << ';' << (value ? worksheet::WriteDouble(*value) : std::string());
    }
    std::string ids;
    for (const analysis::Check& check : result.checks) {
        if (!ids.empty()) ids += ',';
        ids += analysis::CheckName(check.id);
    }
    out << ';' << CsvField(ids) << '\n';
}

}  // namespace chokecalc
