#include "cli/suggestions.h"

#include "cli/report.h"
#include "cli/safe_text.h"
#include "texts/catalogue.h"
#include "texts/suggestion_texts.h"
#include "worksheet/cells.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace chokecalc {
namespace {

// An edit as the chokecalc argument that makes it: "down.part=0077083A7".
std::string Argument(worksheet::Tab tab, const search::Edit& edit) {
    return std::string(worksheet::TabName(tab)) + "." + edit.first + "=" + edit.second;
}

// An argument quoted as a POSIX shell reads it: a quote inside as '\''.
std::string ShellQuoted(const std::string& argument) {
    std::string quoted(1, '\'');
    for (char c : argument) {
        if (c == '\'') {
            quoted.append("'\\''");
        } else {
            quoted.push_back(c);
        }
    }
    quoted.push_back('\'');
    return quoted;
}

nlohmann::ordered_json JsonValue(const texts::SuggestionValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return text->empty() ? nlohmann::ordered_json(nullptr)
                             : nlohmann::ordered_json(ValidUtf8(*text));
    }
    if (const auto* whole = std::get_if<int>(&value)) return *whole;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    return std::get<double>(value);
}

void WriteJson(std::ostream& out, const search::Outcome& outcome, const SuggestRequest& request) {
    const search::Options& o = request.search;
    nlohmann::ordered_json families = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < search::kFamilyCount; ++i) {
        if (o.families[i]) families.push_back(search::FamilyName(static_cast<search::Family>(i)));
    }
    nlohmann::ordered_json wires = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < search::kWireKindCount; ++i) {
        if (o.wires[i]) wires.push_back(search::WireKindName(static_cast<search::WireKind>(i)));
    }
    const auto orNull = [](const std::optional<double>& v) {
        return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr);
    };
    nlohmann::ordered_json document = {{"tab", worksheet::TabName(request.tab)},
                                       {"options",
                                        {{"top", o.top},
                                         {"sort", search::SortName(o.sort)},
                                         {"families", families},
                                         {"allShapes", o.allShapes},
                                         {"maxOuterDiameter", orNull(o.maxOuter)},
                                         {"maxHeight", orNull(o.maxHeight)},
                                         {"wires", wires},
                                         {"strands", o.maxStrands}}},
                                       {"candidates", outcome.candidates},
                                       {"rejected", nlohmann::ordered_json::object()},
                                       {"cancelled", outcome.cancelled},
                                       {"suggestions", nlohmann::ordered_json::array()}};
    for (std::size_t i = 0; i < search::kRejectionCount; ++i) {
        document["rejected"]
                [std::string(search::RejectionName(static_cast<search::Rejection>(i)))] =
                    outcome.rejected[i];
    }
    int rank = 0;
    for (const search::Suggestion& s : outcome.suggestions) {
        nlohmann::ordered_json row = {{"rank", ++rank}};
        for (const texts::SuggestionColumn& column : texts::SuggestionColumns()) {
            row[std::string(column.key)] = JsonValue(column.value(s));
        }
        row["reducedAL"] = s.reducedFactor ? nlohmann::ordered_json(*s.reducedFactor)
                                           : nlohmann::ordered_json(nullptr);
        nlohmann::ordered_json edits = nlohmann::ordered_json::array();
        for (const search::Edit& edit : s.edits)
            edits.push_back(ValidUtf8(Argument(request.tab, edit)));
        row["edits"] = edits;
        document["suggestions"].push_back(row);
    }
    out << document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

// The text table: the brief columns, each as wide as its widest cell.
void WriteText(std::ostream& out, const search::Outcome& outcome, const SuggestRequest& request,
               texts::Language language) {
    const std::vector<const texts::SuggestionColumn*> columns = texts::BriefSuggestionColumns();
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> heading{
        std::string(texts::Text(texts::TextId::SuggestRank, language))};
    for (const auto* c : columns) heading.emplace_back(texts::Text(c->heading, language));
    rows.push_back(heading);
    int rank = 0;
    for (const search::Suggestion& s : outcome.suggestions) {
        std::vector<std::string> row{std::to_string(++rank)};
        for (const auto* c : columns)
            row.push_back(Printable(texts::SuggestionCell(c->value(s), language)));
        rows.push_back(row);
    }
    std::vector<std::size_t> widths(heading.size(), 0);
    const auto width = [](const std::string& text) {
        // Characters, not bytes: a UTF-8 continuation byte adds none.
        return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }));
    };
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], width(row[i]));
    }
    if (!outcome.suggestions.empty()) {
        for (const auto& row : rows) {
            std::string line;
            for (std::size_t i = 0; i < row.size(); ++i) {
                line += row[i] +
                        std::string(widths[i] - width(row[i]) + (i + 1 < row.size() ? 2 : 0), ' ');
            }
            while (!line.empty() && line.back() == ' ') line.pop_back();
            out << line << '\n';
        }
    } else {
        out << texts::Text(texts::TextId::SuggestNone, language) << '\n';
    }
    out << Printable(texts::SuggestionSummary(outcome, language)) << '\n';
    rank = 0;
    for (const search::Suggestion& s : outcome.suggestions) {
        std::string line = std::to_string(++rank) + ":";
        for (const search::Edit& edit : s.edits) {
            line.push_back(' ');
            line += ShellQuoted(Argument(request.tab, edit));
        }
        out << Printable(line) << '\n';
    }
}

// CSV: every column, headed in the language, ';'-separated; a text (a
// catalogue's name may come from a user's file) shown as a terminal may show
// it and guarded as a spreadsheet field.
void WriteCsv(std::ostream& out, const search::Outcome& outcome, const SuggestRequest& request,
              texts::Language language) {
    out << CsvField(texts::Text(texts::TextId::SuggestRank, language));
    for (const texts::SuggestionColumn& c : texts::SuggestionColumns()) {
        out << ';' << CsvField(texts::Text(c.heading, language));
    }
    out << ";edits\n";
    int rank = 0;
    for (const search::Suggestion& s : outcome.suggestions) {
        out << ++rank;
        for (const texts::SuggestionColumn& c : texts::SuggestionColumns()) {
            const texts::SuggestionValue value = c.value(s);
            out << ';';
            if (const auto* text = std::get_if<std::string>(&value)) {
                out << CsvField(Printable(*text));
            } else if (const auto* flag = std::get_if<bool>(&value)) {
                out << (*flag ? '1' : '0');
            } else {
                out << texts::SuggestionCell(value, language);
            }
        }
        // Each edit quoted as a shell takes it: its texts may hold spaces.
        std::string edits;
        for (const search::Edit& edit : s.edits) {
            if (!edits.empty()) edits.push_back(' ');
            edits += ShellQuoted(Argument(request.tab, edit));
        }
        out << ';' << CsvField(Printable(edits)) << '\n';
    }
}

}  // namespace

void WriteSuggestions(std::ostream& out, const search::Outcome& outcome,
                      const SuggestRequest& request, const Options& options) {
    switch (options.format) {
        case Format::Json:
            WriteJson(out, outcome, request);
            break;
        case Format::Csv:
            WriteCsv(out, outcome, request, options.lang);
            break;
        case Format::Text:
            WriteText(out, outcome, request, options.lang);
            break;
    }
}

}  // namespace chokecalc
