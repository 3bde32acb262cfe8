#pragma once

#include "cli/listings.h"
#include "search/suggest.h"
#include "texts/language.h"
#include "worksheet/cells.h"
#include "worksheet/core_fields.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace chokecalc {

enum class Format { Text, Json, Csv };

// TAB.CELL=TEXT: one change of an input cell's text.
struct Assignment {
    worksheet::Tab tab;
    worksheet::Cell cell;
    std::string text;
    std::size_t order = 0;  // its place among all the edits of the line
};

// TAB.KEY=TEXT: one text typed beside the worksheet (material, area...).
struct CoreAssignment {
    worksheet::Tab tab;
    worksheet::CoreField field;
    std::string text;
    std::size_t order = 0;
};

// TAB.CELL=FROM:TO:STEP, the cell texts it takes in turn, generated exactly in decimal.
struct Sweep {
    worksheet::Tab tab;
    worksheet::Cell cell;
    std::vector<std::string> values;
};

// --suggest TAB with its options: chokes that work for the tab.
struct SuggestRequest {
    worksheet::Tab tab;
    search::Options search;
};

struct Options {
    bool help = false;
    bool version = false;
    texts::Language lang = texts::kFallbackLanguage;
    Format format = Format::Text;
    std::vector<Assignment> assignments;
    std::vector<CoreAssignment> coreAssignments;
    bool materials = false;  // --materials: list the material table
    // --shapes, --parts, --wires [TEXT]: list a catalogue's rows holding TEXT.
    std::optional<Catalogue> catalogue;
    std::string catalogueFilter;
    std::optional<Sweep> sweep;
    std::optional<std::string> design;  // --design FILE: start from it, not the defaults
    std::optional<std::string> save;    // --save FILE: the design after the edits
    std::optional<SuggestRequest> suggest;
};

// A rejected command line: one line that names the offending argument.
struct UsageError {
    std::string message;
};

inline constexpr std::size_t kMaxSweepPoints = 100000;

// The code of a language on the command line and in the output: "cz", "en".
std::string_view LanguageCode(texts::Language language);
// Every language's code, in the table's order, joined by separator: "cz|en".
std::string LanguageCodes(std::string_view separator);

std::variant<Options, UsageError> ParseArguments(const std::vector<std::string_view>& args);

// The texts FROM, FROM+STEP, ... up to TO (or down to it when TO < FROM), in
// exact decimal arithmetic. Numbers are digits with at most one decimal comma.
std::variant<std::vector<std::string>, UsageError> SweepValues(std::string_view from,
                                                               std::string_view to,
                                                               std::string_view step);

}  // namespace chokecalc
