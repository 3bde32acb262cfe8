#include "cli/report.h"

#include "analysis/analysis.h"
#include "cli/safe_text.h"
#include "texts/build_texts.h"
#include "texts/catalogue.h"
#include "texts/check_texts.h"
#include "texts/core_section_texts.h"
#include "texts/figures.h"
#include "texts/results_table.h"
#include "texts/rows.h"
#include "texts/spreadsheet_field.h"
#include "worksheet/conversions.h"
#include "worksheet/table_order.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

namespace chokecalc {
namespace {

using worksheet::Cell;
using worksheet::Sheet;
using worksheet::Tab;

using texts::Language;
using texts::TextId;

// A frame's caption as the window shows it: its blanks dropped and the small
// text after it.
std::string FrameCaption(const texts::FrameTexts& frame, Language lang) {
    std::string caption(texts::Text(frame.caption, lang));
    caption.erase(caption.find_last_not_of(' ') + 1);
    return caption.append(texts::Text(frame.captionSubscript, lang));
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

// The severities' names, in the order of analysis::Severity.
constexpr auto kSeverityNames = std::to_array<std::pair<analysis::Severity, std::string_view>>({
    {analysis::Severity::Info, "info"},
    {analysis::Severity::Warning, "warning"},
    {analysis::Severity::Error, "error"},
});
static_assert(kSeverityNames.size() == analysis::kSeverityCount, "one name per severity");
static_assert(worksheet::InEnumOrder(kSeverityNames), "row i names severity i");

// Rows of label and value, the labels padded to the widest.
void WriteRows(std::ostream& out, const std::vector<texts::CoreLine>& lines) {
    std::size_t width = 0;
    for (const texts::CoreLine& line : lines) width = std::max(width, Columns(line.label));
    for (const texts::CoreLine& line : lines) {
        out << "    ";
        Pad(out, line.label, width, false);
        out << "  " << Printable(line.value) << '\n';
    }
}

// The core section of the text report: the inputs, the figures, the
// material and why figures are missing, and what the figures assume.
void WriteCoreSection(std::ostream& out, const analysis::Result& result, Language lang) {
    const analysis::CoreResult& core = *result.core;
    out << "  " << texts::Text(TextId::CoreHeading, lang) << '\n';
    auto lines = texts::CoreInputLines(core, lang);
    const auto figures =
        texts::CoreFigureLines(core, result.checks, lang, texts::ShowsBuildLosses(result));
    lines.insert(lines.end(), figures.begin(), figures.end());
    WriteRows(out, lines);
    for (const std::string& line :
         texts::CoreAboutLines(core, lang, texts::ShowsBuildLosses(result))) {
        out << "    " << Printable(line) << '\n';
    }
    out << "    " << texts::Text(TextId::CoreFitsNote, lang) << '\n';
    out << "    " << texts::Text(texts::CoreNotesOf(result), lang) << '\n';
}

// The choke as built: its rows, what keeps it (or a part of it) from being
// figured, and what they assume.
void WriteBuildSection(std::ostream& out, const analysis::Result& result, Language lang) {
    out << "  " << texts::Text(TextId::BuildHeading, lang) << '\n';
    if (result.build) WriteRows(out, texts::BuildLines(*result.build, lang));
    if (const std::string problem = texts::BuildProblemText(result, lang); !problem.empty()) {
        out << "    " << Printable(problem) << '\n';
    }
    if (result.build) out << "    " << texts::Text(TextId::BuildNotes, lang) << '\n';
}

}  // namespace

std::string CsvField(std::string_view raw) {
    const std::string text = texts::FormulaGuarded(ValidUtf8(raw));
    if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string SizeLine(const Sheet& sheet, Language lang) {
    return std::string(texts::Text(TextId::SizeLinePrefix, lang)).append(sheet.sizeClass);
}

void WriteTextTab(std::ostream& out, const Sheet& sheet, Tab tab, Language lang,
                  const magnetics::MaterialSource& materials) {
    out << texts::Text(tab == Tab::Up ? TextId::TabUp : TextId::TabDown, lang) << '\n';
    for (const texts::FrameTexts& frame : texts::kFrames) {
        if (!texts::FrameShownOn(frame.id, tab)) continue;
        out << "  " << FrameCaption(frame, lang) << '\n';
        for (const texts::Row& row : texts::kRows) {
            if (row.frame != frame.id || !texts::ShownOn(row.cell, tab)) continue;
            const Cell cell = row.cell;
            const std::string shown =
                Printable(worksheet::IsInput(cell) ? sheet[cell] : texts::ShownResult(sheet, cell));
            out << "    ";
            Pad(out, texts::Text(row.symbol, lang), 3, false);
            Pad(out, texts::Text(row.subscript, lang), 14, false);
            Pad(out, shown, 12, true);
            if (row.unit != TextId::None) out << ' ' << texts::Text(row.unit, lang);
            out << '\n';
        }
    }
    out << "  " << SizeLine(sheet, lang) << '\n';
    if (sheet.kept.any()) out << "  " << texts::Text(TextId::ReportKeptNote, lang) << '\n';

    // The range checks over the whole input range.
    const analysis::Result result = analysis::Analyse(sheet, tab, materials);
    out << "  " << texts::Text(TextId::ChecksHeading, lang) << '\n';
    // A material's name from the user's file can reach a check's text.
    for (const std::string& line : texts::CheckLines(result, lang)) {
        out << "    - " << Printable(line) << '\n';
    }
    // The operating points, their columns as wide as their widest text.
    const auto table = texts::OperatingPointTable(result, lang);
    if (!table.empty()) out << "  " << texts::Text(TextId::OperatingPoints, lang) << '\n';
    std::vector<std::size_t> widths(table.empty() ? 0 : table.front().size(), 0);
    for (const auto& row : table) {
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], Columns(row[c]));
    }
    for (const auto& row : table) {
        out << "   ";
        for (std::size_t c = 0; c < row.size(); ++c) {
            out << ' ';
            // Names and modes to the left, figures to the right.
            Pad(out, row[c], widths[c], !texts::PointColumnIsText(c));
        }
        out << '\n';
    }
    if (!table.empty()) {
        for (const std::string& line : texts::OperatingPointNotes(result, lang)) {
            out << "    " << line << '\n';
        }
    }
    // With a material chosen, the core after the analysis.
    if (result.core) WriteCoreSection(out, result, lang);
    if (result.build || result.buildProblem) WriteBuildSection(out, result, lang);
}

namespace {

// A JSON text: valid UTF-8 (invalid sequences become U+FFFD) as every output is.
nlohmann::ordered_json Json(std::string_view text) { return ValidUtf8(text); }

// One tab: its cells, labels, size class and line, and its analysis.
nlohmann::ordered_json JsonTab(const Sheet& sheet, Tab tab, Language lang,
                               const magnetics::MaterialSource& materials) {
    nlohmann::ordered_json cells = nlohmann::ordered_json::object();
    for (const worksheet::CellRow& row : worksheet::kCellTable) {
        if (texts::ShownOn(row.cell, tab)) cells[std::string(row.name)] = Json(sheet[row.cell]);
    }
    nlohmann::ordered_json labels = nlohmann::ordered_json::object();
    for (Cell cell : worksheet::kComputedCells) {
        if (texts::ShownOn(cell, tab)) {
            labels[std::string(worksheet::CellName(cell))] = Json(sheet.Label(cell));
        }
    }
    const analysis::Result result = analysis::Analyse(sheet, tab, materials);
    nlohmann::ordered_json analysis = nlohmann::ordered_json::object();
    for (const texts::RangeFigure& figure : texts::RangeFigures()) {
        const auto& value = result.*figure.value;
        // JSON has no infinity: a figure that is not finite is null.
        analysis[std::string(figure.key)] =
            value && std::isfinite(*value) ? nlohmann::ordered_json(*value) : nullptr;
    }
    analysis["unavailable"] = result.unavailable
                                  ? nlohmann::ordered_json(worksheet::CellName(*result.unavailable))
                                  : nullptr;
    nlohmann::ordered_json checks = nlohmann::ordered_json::array();
    for (const analysis::Check& check : result.checks) {
        checks.push_back(
            {{"id", analysis::CheckName(check.id)},
             {"severity", kSeverityNames[static_cast<std::size_t>(check.severity)].second},
             {"text", Json(texts::CheckText(result, check, lang))}});
    }
    analysis["checks"] = checks;
    // The operating points in full precision, null where a figure is missing.
    nlohmann::ordered_json points = nlohmann::ordered_json::array();
    const auto number = [](const std::optional<double>& value) {
        return value && std::isfinite(*value) ? nlohmann::ordered_json(*value) : nullptr;
    };
    for (const analysis::OperatingPoint& p : result.operatingPoints) {
        nlohmann::ordered_json point = nlohmann::ordered_json::object();
        for (const auto& [key, datum] : texts::PointData(p)) {
            point[std::string(key)] = std::visit(
                [&](const auto& value) -> nlohmann::ordered_json {
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, std::optional<double>>)
                        return number(value);
                    else
                        return value;
                },
                datum);
        }
        points.push_back(std::move(point));
    }
    analysis["operatingPoints"] = points;
    // With a material chosen: the core figures in full precision, null where missing.
    if (result.core) {
        const analysis::CoreResult& c = *result.core;
        nlohmann::ordered_json core = {
            {"material", Json(c.material)},
            {"unavailable", c.unavailable ? Json(*c.unavailable) : nullptr}};
        for (const texts::CoreFigure& figure : texts::CoreFigures())
            core[std::string(figure.key)] = number(c.*figure.value);
        core["turnsAtLoadReason"] =
            c.turnsAtLoadReason ? Json(analysis::TurnsReasonName(*c.turnsAtLoadReason)) : nullptr;
        nlohmann::ordered_json choices = nlohmann::ordered_json::array();
        for (const analysis::TurnsChoice& choice : c.turnsChoices) {
            // A whole count, written as one (40, not 40.0).
            choices.push_back({{"turns", std::llround(choice.turns)},
                               {"inductanceAtLoad", number(choice.inductanceAtLoad)},
                               {"rippleMaxAtLoad", number(choice.rippleMaxAtLoad)},
                               {"meets", choice.meets},
                               {"chosen", choice.chosen}});
        }
        core["turnsChoices"] = choices;
        analysis["core"] = core;
    } else {
        analysis["core"] = nullptr;
    }
    // The choke as built: the winding, and the losses where they are known.
    const auto text = [](const std::string& value) -> nlohmann::ordered_json {
        return value.empty() ? nlohmann::ordered_json(nullptr) : Json(value);
    };
    if (result.build) {
        const analysis::ChokeBuild& b = *result.build;
        const magnetics::Winding& w = b.winding;
        analysis["winding"] = {{"shape", text(b.shape)},
                               {"part", text(b.part)},
                               {"le", number(b.parameters.pathLength)},
                               {"Ae", number(b.parameters.area)},
                               {"Ve", number(b.parameters.volume)},
                               {"figuresLe", number(b.figuresPathLength)},
                               {"figuresAe", number(b.figuresArea)},
                               {"coatedEstimate", b.coatedEstimate},
                               {"partMaterialNotInTable", text(b.partMaterialNotInTable)},
                               {"windowArea", number(b.parameters.window)},
                               {"AL", number(b.inductanceFactor)},
                               {"ALFrom", !b.inductanceFactorTyped      ? "geometry"
                                          : b.inductanceFactorEstimated ? "coatedEstimate"
                                                                        : "typed"},
                               {"alTolerance", number(b.tolerance)},
                               {"rippleMaxWorstCase", number(b.rippleMaxWorstCase)},
                               {"fluxPeakMaxWorstCase", number(b.fluxPeakMaxWorstCase)},
                               {"wire", text(b.wire)},
                               {"strands", b.strands},
                               {"layers", w.Layers()},
                               {"turnsPerLayer", w.turnsPerLayer},
                               {"fill", number(w.fill * 100)},
                               {"turnLength", number(w.meanTurnLength)},
                               {"wireLength", number(w.wireLength)},
                               {"resistance20", number(w.resistance20)},
                               {"resistanceHot", b.losses ? number(b.losses->resistanceHot)
                                                          : nlohmann::ordered_json(nullptr)},
                               {"surface", number(w.surface)},
                               {"volume", number(w.volume)},
                               {"fits", w.fits}};
    } else {
        analysis["winding"] = nullptr;
    }
    // What keeps the choke as built (or its losses) from being figured.
    if (result.buildProblem) {
        const analysis::BuildProblem& p = *result.buildProblem;
        analysis["buildProblem"] = {{"input", p.input},
                                    {"problem", analysis::BuildFaultName(p.fault)},
                                    {"text", Json(texts::BuildProblemText(result, lang))}};
    } else {
        analysis["buildProblem"] = nullptr;
    }
    if (result.build && result.build->losses) {
        const analysis::ChokeBuild::Losses& l = *result.build->losses;
        const std::optional<double> rise =
            l.temperature ? std::optional(*l.temperature - result.build->ambient) : std::nullopt;
        analysis["losses"] = {
            {"point", "largestLoss"},
            {"input", number(l.input)},
            {"copperDc", number(l.copperDc)},
            {"copperRipple", number(l.copperRipple)},
            {"copperEddy", number(l.copperEddy)},
            {"core", l.coreFigured ? number(l.core) : nullptr},
            {"coreFirstOrder", l.coreFigured ? number(l.coreFirstOrder) : nullptr},
            {"blendedFitsRatio", l.fitsDisagree ? number(l.fitsDisagree->ratio) : nullptr},
            {"total", l.coreFigured ? number(l.Total()) : nullptr},
            {"copperAloneLowerBound", !l.coreFigured},
            {"temperature", number(l.temperature)},
            {"temperatureRise", number(rise)},
            {"steadyAboveLimit", number(l.steadyAbove)}};
    } else {
        analysis["losses"] = nullptr;
    }
    // The computed cells that keep a text from earlier values: their inputs
    // could not give them (an unreadable text, a zero divisor).
    nlohmann::ordered_json kept = nlohmann::ordered_json::array();
    for (Cell cell : worksheet::kComputedCells) {
        if (sheet.Kept(cell) && texts::ShownOn(cell, tab))
            kept.push_back(worksheet::CellName(cell));
    }
    // The computed cells whose figures have no physical meaning (their values
    // stay in cells and labels, as the worksheet computes them).
    nlohmann::ordered_json invalid = nlohmann::ordered_json::array();
    for (const analysis::InvalidFigure& figure : result.invalid) {
        if (texts::ShownOn(figure.cell, tab)) invalid.push_back(worksheet::CellName(figure.cell));
    }
    return {{"cells", cells},
            {"labels", labels},
            {"sizeClass", Json(sheet.sizeClass)},
            {"sizeLine", Json(SizeLine(sheet, lang))},
            {"kept", kept},
            {"invalid", invalid},
            {"analysis", analysis}};
}

std::string Dump(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

std::string JsonDocument(const worksheet::Workbook& book, Language lang, std::string_view code,
                         const magnetics::MaterialSource& materials) {
    nlohmann::ordered_json document = {{"lang", code}};
    for (Tab tab : worksheet::kTabs) {
        document[std::string(worksheet::TabName(tab))] = JsonTab(book[tab], tab, lang, materials);
    }
    return Dump(document);
}

std::string JsonSweepRow(const Sheet& sheet, Tab tab, Language lang, std::string_view code,
                         std::string_view value, const magnetics::MaterialSource& materials) {
    nlohmann::ordered_json row = {{"lang", code}, {"value", Json(value)}};
    row[std::string(worksheet::TabName(tab))] = JsonTab(sheet, tab, lang, materials);
    return Dump(row);
}

void WriteCsvHeader(std::ostream& out) {
    out << "tab";
    for (std::size_t i = 0; i < worksheet::kCellCount; ++i) {
        out << ';' << worksheet::CellName(static_cast<Cell>(i));
    }
    for (Cell cell : worksheet::kComputedCells) out << ";label " << worksheet::CellName(cell);
    out << ";sizeClass;sizeLine";
    for (const texts::RangeFigure& figure : texts::RangeFigures()) out << ';' << figure.key;
    out << ";checks\n";
}

void WriteCsvRow(std::ostream& out, const Sheet& sheet, Tab tab, Language lang,
                 const magnetics::MaterialSource& materials) {
    // One header serves both tabs: a row the tab does not show leaves its fields empty.
    out << worksheet::TabName(tab);
    for (const worksheet::CellRow& row : worksheet::kCellTable) {
        out << ';' << (texts::ShownOn(row.cell, tab) ? CsvField(sheet[row.cell]) : std::string());
    }
    for (Cell cell : worksheet::kComputedCells) {
        out << ';'
            << (texts::ShownOn(cell, tab) ? CsvField(texts::ShownResult(sheet, cell))
                                          : std::string());
    }
    out << ';' << CsvField(sheet.sizeClass) << ';' << CsvField(SizeLine(sheet, lang));
    // The figures as the cells write numbers (decimal comma), empty when null.
    const analysis::Result result = analysis::Analyse(sheet, tab, materials);
    for (const texts::RangeFigure& figure : texts::RangeFigures()) {
        const auto& value = result.*figure.value;
        out << ';' << (value ? worksheet::WriteDouble(*value).value_or("") : std::string());
    }
    std::string ids;
    for (const analysis::Check& check : result.checks) {
        if (!ids.empty()) ids += ',';
        ids += analysis::CheckName(check.id);
    }
    out << ';' << CsvField(ids) << '\n';
}

}  // namespace chokecalc
