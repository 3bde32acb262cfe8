#include "design/design_file.h"

#include "files/safe_file.h"

#include <nlohmann/json.hpp>

#include <set>

namespace design {
namespace {

using nlohmann::json;

constexpr std::array<std::string_view, worksheet::kTabCount> kTabKeys{"up", "down"};

}  // namespace

Design DesignOf(const worksheet::Workbook& book) {
    Design design;
    for (worksheet::Tab tab : worksheet::kTabs) {
        for (std::size_t i = 0; i < worksheet::kInputCount; ++i) {
            design.inputs[worksheet::Index(tab)][i] = book[tab][worksheet::kInputCells[i]];
        }
    }
    return design;
}

std::string Write(const Design& design, std::string_view program) {
    // ordered_json keeps the keys in the order written: format first, the
    // cells in the window's order.
    nlohmann::ordered_json file;
    file["format"] = kFormat;
    file["program"] = std::string(program);
    for (worksheet::Tab tab : worksheet::kTabs) {
        nlohmann::ordered_json cells = nlohmann::ordered_json::object();
        for (std::size_t i = 0; i < worksheet::kInputCount; ++i) {
            // Texts that are not valid UTF-8 are written with replacement
            // characters rather than refused.
            cells[std::string(worksheet::CellName(worksheet::kInputCells[i]))] =
                design.inputs[worksheet::Index(tab)][i];
        }
        file[std::string(kTabKeys[worksheet::Index(tab)])] = cells;
    }
    return file.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

std::variant<Design, Error> Read(std::string_view bytes) {
    if (bytes.size() > kMaxFileSize) return Error{Problem::TooLarge, {}};
    const json file = json::parse(bytes, nullptr, false);
    if (file.is_discarded() || !file.is_object()) return Error{Problem::NotJson, {}};

    // A newer format is named as such, whatever else it holds.
    if (file.contains("format") && file["format"].is_number_integer() &&
        file["format"].get<long long>() > kFormat) {
        return Error{Problem::NewerFormat, {}};
    }
    const std::set<std::string> keys{"format", "program", "up", "down"};
    for (const auto& [key, value] : file.items()) {
        if (!keys.count(key)) return Error{Problem::ExtraKey, key};
    }
    for (const std::string& key : {"format", "program", "up", "down"}) {
        if (!file.contains(key)) return Error{Problem::MissingKey, key};
    }
    if (!file["format"].is_number_integer()) return Error{Problem::NotJson, "format"};
    if (file["format"].get<long long>() > kFormat) return Error{Problem::NewerFormat, {}};
    if (file["format"].get<long long>() < 1) return Error{Problem::NotJson, "format"};
    if (!file["program"].is_string()) return Error{Problem::NotText, "program"};

    Design design;
    for (worksheet::Tab tab : worksheet::kTabs) {
        const std::string tabKey(kTabKeys[worksheet::Index(tab)]);
        const json& cells = file[tabKey];
        if (!cells.is_object()) return Error{Problem::NotText, tabKey};
        for (const auto& [key, value] : cells.items()) {
            const auto cell = worksheet::CellByName(key);
            if (!cell || !worksheet::IsInput(*cell) || worksheet::CellName(*cell) != key) {
                return Error{Problem::ExtraKey, tabKey + "." + key};
            }
        }
        for (std::size_t i = 0; i < worksheet::kInputCount; ++i) {
            const std::string name(worksheet::CellName(worksheet::kInputCells[i]));
            if (!cells.contains(name)) return Error{Problem::MissingKey, tabKey + "." + name};
            if (!cells[name].is_string()) return Error{Problem::NotText, tabKey + "." + name};
            design.inputs[worksheet::Index(tab)][i] = cells[name].get<std::string>();
        }
    }
    return design;
}

std::variant<Design, Error> ReadFile(const std::string& path) {
    const auto read = files::ReadRegularFile(path, kMaxFileSize);
    if (const auto* error = std::get_if<files::ReadError>(&read)) {
        return error->notAFile ? Error{Problem::NotAFile, {}}
                               : Error{Problem::Unreadable, error->reason};
    }
    // Read refuses what is longer than kMaxFileSize.
    return Read(std::get<std::string>(read));
}

std::string WriteFile(const std::string& path, std::string_view bytes) {
    return files::WriteReplacing(path, bytes);
}

void Apply(const Design& design, worksheet::Workbook& book) {
    for (worksheet::Tab tab : worksheet::kTabs) {
        for (std::size_t i = 0; i < worksheet::kInputCount; ++i) {
            std::string& text = book[tab][worksheet::kInputCells[i]];
            const std::string& wanted = design.inputs[worksheet::Index(tab)][i];
            if (text == wanted) continue;
            text = wanted;
            worksheet::Recalculate(book);
        }
    }
}

}  // namespace design
