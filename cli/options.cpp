#include "cli/options.h"

#include "worksheet/conversions.h"
#include "worksheet/typing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace chokecalc {
namespace {

using worksheet::Cell;
using worksheet::Tab;

std::string Quoted(std::string_view s) {
    std::string quoted;
    quoted.reserve(s.size() + 2);
    quoted.append(1, '\'').append(s).append(1, '\'');
    return quoted;
}

// A decimal with a fixed number of fraction digits, as a scaled integer.
struct FixedDecimal {
    __int128 units = 0;
    int scale = 0;
};

// Sweep numbers are scaled integers in 128 bits: 18 digits leave room for the
// rescaling to a common number of fraction digits and for the steps.
constexpr int kMaxDigits = 18;
constexpr int kMaxFractionDigits = 9;

std::optional<FixedDecimal> ParseDecimal(std::string_view text) {
    FixedDecimal d;
    int digits = 0;
    bool comma = false;
    for (char c : text) {
        // A decimal point reads as the cells read it: as the comma.
        if ((c == ',' || c == '.') && !comma) {
            comma = true;
        } else if (c >= '0' && c <= '9') {
            if (++digits > kMaxDigits) return std::nullopt;
            if (comma && ++d.scale > kMaxFractionDigits) return std::nullopt;
            d.units = d.units * 10 + (c - '0');
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;
    return d;
}

__int128 Rescale(const FixedDecimal& d, int scale) {
    __int128 units = d.units;
    for (int s = d.scale; s < scale; ++s) units *= 10;
    return units;
}

std::string FormatDecimal(__int128 units, int scale) {
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(units % 10)));
        units /= 10;
    } while (units > 0);
    if (static_cast<int>(digits.size()) <= scale) {
        digits.insert(0, static_cast<std::size_t>(scale + 1) - digits.size(), '0');
    }
    std::string out = digits.substr(0, digits.size() - static_cast<std::size_t>(scale));
    std::string fraction = digits.substr(digits.size() - static_cast<std::size_t>(scale));
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) out += "," + fraction;
    return out;
}

// "up.C4" -> tab and input cell.
std::variant<std::pair<Tab, Cell>, UsageError> ParseTarget(std::string_view target,
                                                           std::string_view argument,
                                                           bool coreKeys = false) {
    const auto dot = target.find('.');
    if (dot == std::string_view::npos) {
        return UsageError{"expected TAB.CELL in " + Quoted(argument)};
    }
    const auto tab = worksheet::TabByName(target.substr(0, dot));
    if (!tab) {
        return UsageError{"unknown tab " + Quoted(target.substr(0, dot)) + " in " +
                          Quoted(argument) + " (use up or down)"};
    }
    const auto cell = worksheet::CellByName(target.substr(dot + 1));
    if (!cell || !worksheet::IsInput(*cell)) {
        std::string keys;
        for (const worksheet::CoreFieldKeyRow& row : worksheet::kCoreFieldKeys) {
            keys += (keys.empty() ? "" : ", ") + std::string(row.key);
        }
        return UsageError{"unknown input cell " + Quoted(target.substr(dot + 1)) + " in " +
                          Quoted(argument) +
                          (coreKeys ? " (use C3 to C11, H14 to H17 or a core key: " + keys + ")"
                                    : std::string(" (use C3 to C11 or H14 to H17)"))};
    }
    return std::pair{*tab, *cell};
}

std::variant<Sweep, UsageError> ParseSweep(std::string_view sweepText) {
    const std::string argument = "--sweep " + std::string(sweepText);
    const auto equals = sweepText.find('=');
    if (equals == std::string_view::npos) {
        return UsageError{"missing '=' in " + Quoted(argument)};
    }
    auto target = ParseTarget(sweepText.substr(0, equals), argument);
    if (auto* error = std::get_if<UsageError>(&target)) return *error;
    const auto [tab, cell] = std::get<std::pair<Tab, Cell>>(target);

    const std::string_view range = sweepText.substr(equals + 1);
    const auto colon1 = range.find(':');
    const auto colon2 = colon1 == std::string_view::npos ? colon1 : range.find(':', colon1 + 1);
    if (colon2 == std::string_view::npos || range.find(':', colon2 + 1) != std::string_view::npos) {
        return UsageError{"expected FROM:TO:STEP in " + Quoted(argument)};
    }
    auto values =
        SweepValues(range.substr(0, colon1), range.substr(colon1 + 1, colon2 - colon1 - 1),
                    range.substr(colon2 + 1));
    if (auto* error = std::get_if<UsageError>(&values)) {
        return UsageError{error->message + " in " + Quoted(argument)};
    }
    return Sweep{tab, cell, std::move(std::get<std::vector<std::string>>(values))};
}

}  // namespace

std::string_view LanguageCode(texts::Language language) { return texts::InfoOf(language).code; }

std::string LanguageCodes(std::string_view separator) {
    std::string codes;
    for (const texts::LanguageInfo& row : texts::kLanguageTable) {
        if (!codes.empty()) codes.append(separator);
        codes.append(row.code);
    }
    return codes;
}

std::variant<std::vector<std::string>, UsageError> SweepValues(std::string_view fromText,
                                                               std::string_view toText,
                                                               std::string_view stepText) {
    const auto from = ParseDecimal(fromText);
    const auto to = ParseDecimal(toText);
    const auto step = ParseDecimal(stepText);
    if (!from || !to || !step) {
        return UsageError{"FROM, TO and STEP must be numbers of at most " +
                          std::to_string(kMaxDigits) + " digits with at most " +
                          std::to_string(kMaxFractionDigits) + " after the decimal comma or point"};
    }
    const int scale = std::max({from->scale, to->scale, step->scale});
    const __int128 first = Rescale(*from, scale);
    const __int128 last = Rescale(*to, scale);
    const __int128 stride = Rescale(*step, scale);
    if (stride == 0) return UsageError{"STEP must not be zero"};
    const __int128 span = last >= first ? last - first : first - last;
    const __int128 count = span / stride + 1;
    if (count > static_cast<__int128>(kMaxSweepPoints)) {
        return UsageError{"a sweep may have at most " + std::to_string(kMaxSweepPoints) +
                          " points"};
    }
    std::vector<std::string> values;
    values.reserve(static_cast<std::size_t>(count));
    for (__int128 k = 0; k < count; ++k) {
        const __int128 units = last >= first ? first + k * stride : first - k * stride;
        values.push_back(FormatDecimal(units, scale));
    }
    return values;
}

namespace {

// --shapes, --parts, --wires, each also as --shapes=TEXT: the catalogue and
// the filter given with it.
std::optional<std::pair<Catalogue, std::optional<std::string_view>>> CatalogueOption(
    std::string_view arg) {
    constexpr std::pair<std::string_view, Catalogue> kOptions[] = {{"--shapes", Catalogue::Shapes},
                                                                   {"--parts", Catalogue::Parts},
                                                                   {"--wires", Catalogue::Wires}};
    for (const auto& [name, which] : kOptions) {
        if (arg == name) return std::pair{which, std::optional<std::string_view>()};
        if (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=') {
            return std::pair{which, std::optional(arg.substr(name.size() + 1))};
        }
    }
    return std::nullopt;
}

// A comma-separated list of names, each one of `names` (by its index); or
// the first unknown one.
template <std::size_t N>
std::variant<std::array<bool, N>, std::string> NameList(std::string_view list,
                                                        std::string_view (*name)(std::size_t)) {
    std::array<bool, N> chosen{};
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string_view word = list.substr(start, comma - start);
        bool known = false;
        for (std::size_t i = 0; i < N; ++i) {
            if (word == name(i)) chosen[i] = known = true;
        }
        if (!known) return std::string(word);
        start = comma + 1;
    }
    return chosen;
}

// A number at least zero as typed: digits with a decimal comma or point.
std::optional<double> NotNegativeNumber(std::string_view text) {
    std::string typed(text);
    std::replace(typed.begin(), typed.end(), '.', ',');
    const auto value = worksheet::ReadDouble(typed);
    if (!value || !std::isfinite(*value) || !(*value >= 0)) return std::nullopt;
    return value;
}

// A whole number from `least` to `most`.
std::optional<int> WholeNumber(std::string_view text, int least, int most) {
    if (text.empty() || text.size() > 6 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const int value = std::stoi(std::string(text));
    if (value < least || value > most) return std::nullopt;
    return value;
}

// The options that only --suggest takes, and whether one was given.
struct SuggestOptions {
    search::Options search;
    bool given = false;
    std::optional<std::string_view> wireKinds;  // --wires KINDS beside --suggest
};

// TAB.CELL=TEXT (an input cell) or TAB.KEY=TEXT (a core text beside the
// worksheet), its text as typing it enters it; or why not.
std::optional<UsageError> ReadAssignment(std::string_view arg, Options& options) {
    const auto equals = arg.find('=');
    if (equals == std::string_view::npos) {
        return UsageError{"missing '=' in " + Quoted(arg) + " (expected TAB.CELL=TEXT)"};
    }
    const std::string_view text = arg.substr(equals + 1);
    if (text.size() > worksheet::kMaxInputLength) {
        return UsageError{"the text for " + Quoted(arg.substr(0, equals)) + " is longer than the " +
                          std::to_string(worksheet::kMaxInputLength) + " characters a cell holds"};
    }
    // TAB.material=ID, TAB.area=TEXT...: the core beside the worksheet.
    const std::string_view name = arg.substr(0, equals);
    const auto dot = name.find('.');
    const auto field = dot == std::string_view::npos
                           ? std::nullopt
                           : worksheet::CoreFieldByKey(name.substr(dot + 1));
    if (field && worksheet::TabByName(name.substr(0, dot))) {
        std::string fieldText(text);
        if (worksheet::IsNumberField(*field)) {
            const worksheet::Sign sign = worksheet::SignOf(*field);
            auto typed = worksheet::TypedText(text, sign);
            if (!typed) {
                return UsageError{"a number field cannot be typed to hold the text of " +
                                  Quoted(arg) +
                                  (sign == worksheet::Sign::Minus
                                       ? " (digits, the decimal comma and the minus sign only)"
                                       : " (digits and the decimal comma only)")};
            }
            fieldText = std::move(*typed);
        }
        options.coreAssignments.push_back(
            {*worksheet::TabByName(name.substr(0, dot)), *field, std::move(fieldText),
             options.assignments.size() + options.coreAssignments.size()});
        return std::nullopt;
    }
    auto target = ParseTarget(name, arg, true);
    if (auto* error = std::get_if<UsageError>(&target)) return *error;
    const auto [tab, cell] = std::get<std::pair<Tab, Cell>>(target);
    // The text as typing it into the cell enters it: a point becomes the
    // decimal comma, and a character the cell refuses is refused.
    auto typed = worksheet::TypedText(text);
    if (!typed) {
        return UsageError{"a cell cannot be typed to hold the text of " + Quoted(arg) +
                          " (digits and the decimal comma only)"};
    }
    options.assignments.push_back({tab, cell, std::move(*typed),
                                   options.assignments.size() + options.coreAssignments.size()});
    return std::nullopt;
}

}  // namespace

std::variant<Options, UsageError> ParseArguments(const std::vector<std::string_view>& args) {
    Options options;
    SuggestOptions suggestOptions;
    std::set<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // An option's value may follow as the next argument or after '='.
        auto optionValue = [&](std::string_view name) -> std::optional<std::string_view> {
            if (arg == name) {
                if (i + 1 < args.size()) return args[++i];
                return std::nullopt;
            }
            return arg.substr(name.size() + 1);
        };
        auto isOption = [&](std::string_view name) {
            return arg == name || (arg.size() > name.size() && arg.substr(0, name.size()) == name &&
                                   arg[name.size()] == '=');
        };
        // An option given twice would keep only one of its values unseen.
        if (arg.starts_with("--")) {
            const std::string name(arg.substr(0, std::min(arg.find('='), arg.size())));
            if (!given.insert(name).second) {
                return UsageError{"option " + Quoted(name) + " is given twice"};
            }
        }

        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--materials") {
            options.materials = true;
        } else if (const auto listed = CatalogueOption(arg)) {
            if (options.catalogue) return UsageError{"only one catalogue can be listed at a time"};
            options.catalogue = listed->first;
            if (listed->second) {
                options.catalogueFilter = std::string(*listed->second);
            } else if (i + 1 < args.size() && !args[i + 1].starts_with('-') &&
                       args[i + 1].find('=') == std::string_view::npos) {
                // A following word that is neither an option nor an edit filters.
                options.catalogueFilter = std::string(args[++i]);
            }
        } else if (isOption("--lang")) {
            const auto value = optionValue("--lang");
            if (!value) {
                return UsageError{"option '--lang' needs a value (" + LanguageCodes(" or ") + ")"};
            }
            const auto language = texts::LanguageByCode(*value);
            if (!language) {
                return UsageError{"unknown language " + Quoted(*value) + " for '--lang' (use " +
                                  LanguageCodes(" or ") + ")"};
            }
            options.lang = *language;
        } else if (isOption("--format")) {
            const auto value = optionValue("--format");
            if (!value) return UsageError{"option '--format' needs a value (text, json or csv)"};
            if (*value == "text") {
                options.format = Format::Text;
            } else if (*value == "json") {
                options.format = Format::Json;
            } else if (*value == "csv") {
                options.format = Format::Csv;
            } else {
                return UsageError{"unknown format " + Quoted(*value) +
                                  " for '--format' (use text, json or csv)"};
            }
        } else if (isOption("--design") || isOption("--save")) {
            const bool design = isOption("--design");
            const auto value = optionValue(design ? "--design" : "--save");
            if (!value || value->empty()) {
                return UsageError{std::string("option '") + (design ? "--design" : "--save") +
                                  "' needs a FILE"};
            }
            (design ? options.design : options.save) = std::string(*value);
        } else if (isOption("--sweep")) {
            const auto value = optionValue("--sweep");
            if (!value) return UsageError{"option '--sweep' needs TAB.CELL=FROM:TO:STEP"};
            if (options.sweep) return UsageError{"only one '--sweep' is allowed"};
            auto sweep = ParseSweep(*value);
            if (auto* error = std::get_if<UsageError>(&sweep)) return *error;
            options.sweep = std::move(std::get<Sweep>(sweep));
        } else if (isOption("--suggest")) {
            const auto value = optionValue("--suggest");
            const auto tab = value ? worksheet::TabByName(*value) : std::nullopt;
            if (!tab) return UsageError{"option '--suggest' needs a TAB (up or down)"};
            if (options.suggest) return UsageError{"only one '--suggest' is allowed"};
            options.suggest = SuggestRequest{*tab, {}};
        } else if (isOption("--top")) {
            const auto value = optionValue("--top");
            const auto top = value ? WholeNumber(*value, 1, 10000) : std::nullopt;
            if (!top) return UsageError{"option '--top' needs a whole number from 1 to 10000"};
            suggestOptions.search.top = *top;
            suggestOptions.given = true;
        } else if (isOption("--sort")) {
            const auto value = optionValue("--sort");
            std::optional<search::SortBy> sort;
            for (std::size_t i = 0; value && i < static_cast<std::size_t>(search::SortBy::Count);
                 ++i) {
                if (*value == search::SortName(static_cast<search::SortBy>(i))) {
                    sort = static_cast<search::SortBy>(i);
                }
            }
            if (!sort) return UsageError{"option '--sort' needs one of loss, volume or diameter"};
            suggestOptions.search.sort = *sort;
            suggestOptions.given = true;
        } else if (isOption("--families")) {
            const auto value = optionValue("--families");
            if (!value) return UsageError{"option '--families' needs a LIST"};
            auto families = NameList<search::kFamilyCount>(*value, [](std::size_t i) {
                return search::FamilyName(static_cast<search::Family>(i));
            });
            if (const auto* unknown = std::get_if<std::string>(&families)) {
                return UsageError{"unknown family " + Quoted(*unknown) +
                                  " for '--families' (iron-powder, mpp, high-flux, sendust, "
                                  "ferrite)"};
            }
            suggestOptions.search.families = std::get<0>(families);
            suggestOptions.given = true;
        } else if (arg == "--all-shapes") {
            suggestOptions.search.allShapes = true;
            suggestOptions.given = true;
        } else if (isOption("--max-od") || isOption("--max-height")) {
            const bool outer = isOption("--max-od");
            const std::string_view name = outer ? "--max-od" : "--max-height";
            const auto value = optionValue(name);
            const auto mm = value ? NotNegativeNumber(*value) : std::nullopt;
            if (!mm) {
                return UsageError{"option '" + std::string(name) +
                                  "' needs a size in mm (0: no limit)"};
            }
            // 0 is no limit, as in the window's dialog.
            auto& limit = outer ? suggestOptions.search.maxOuter : suggestOptions.search.maxHeight;
            if (*mm > 0) limit = *mm;
            suggestOptions.given = true;
        } else if (isOption("--strands")) {
            const auto value = optionValue("--strands");
            const auto strands = value ? WholeNumber(*value, 1, 16) : std::nullopt;
            if (!strands) return UsageError{"option '--strands' needs a whole number from 1 to 16"};
            suggestOptions.search.maxStrands = *strands;
            suggestOptions.given = true;
        } else if (arg.size() > 1 && arg.front() == '-') {
            return UsageError{"unknown option " + Quoted(arg)};
        } else if (auto error = ReadAssignment(arg, options)) {
            return *error;
        }
    }
    if (options.suggest) {
        // Beside --suggest, --wires names the wire kinds allowed.
        if (options.catalogue == Catalogue::Wires && options.catalogueFilter.empty()) {
            return UsageError{
                "option '--wires' beside '--suggest' needs KINDS (grade1, grade2, "
                "heavy, litz)"};
        }
        if (options.catalogue == Catalogue::Wires) {
            auto kinds =
                NameList<search::kWireKindCount>(options.catalogueFilter, [](std::size_t i) {
                    return search::WireKindName(static_cast<search::WireKind>(i));
                });
            if (const auto* unknown = std::get_if<std::string>(&kinds)) {
                return UsageError{"unknown wire kind " + Quoted(*unknown) +
                                  " for '--wires' (grade1, grade2, heavy, litz)"};
            }
            suggestOptions.search.wires = std::get<0>(kinds);
            options.catalogue.reset();
            options.catalogueFilter.clear();
        } else if (options.catalogue) {
            return UsageError{"'--suggest' lists suggestions, not a catalogue"};
        }
        if (options.materials || options.sweep) {
            return UsageError{"'--suggest' does not go with '--materials' or '--sweep'"};
        }
        options.suggest->search = suggestOptions.search;
    } else if (suggestOptions.given) {
        return UsageError{
            "'--top', '--sort', '--families', '--all-shapes', '--max-od', "
            "'--max-height' and '--strands' go with '--suggest'"};
    }
    // A listing prints a table, not a design: what acts on a design (or a
    // second listing) would be dropped without a word.
    const bool listing = options.materials || options.catalogue;
    if (options.materials && options.catalogue) {
        return UsageError{
            "only one of '--materials', '--shapes', '--parts' and '--wires' at a time"};
    }
    if (listing && (!options.assignments.empty() || !options.coreAssignments.empty() ||
                    options.design || options.save || options.sweep)) {
        return UsageError{
            "a listing ('--materials', '--shapes', '--parts', '--wires') does not go with edits, "
            "'--design', '--save' or '--sweep'"};
    }
    if (options.materials && options.format == Format::Csv) {
        return UsageError{"'--materials' lists the materials as text or json, not csv"};
    }
    if (options.catalogue && options.format == Format::Csv) {
        return UsageError{"the catalogues are listed as text or json, not csv"};
    }
    return options;
}

}  // namespace chokecalc
