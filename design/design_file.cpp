#include "design/design_file.h"

#include "files/safe_file.h"
#include "files/strict_json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <vector>

namespace design {
namespace {

using nlohmann::json;

constexpr std::array<std::string_view, worksheet::kTabCount> kTabKeys{"up", "down"};
// The tab's object holding the core texts, from format 2 on.
constexpr std::string_view kCoreKey = "core";

}  // namespace

Design DesignOf(const worksheet::Workbook& book) {
    Design design;
    for (worksheet::Tab tab : worksheet::kTabs) {
        for (std::size_t i = 0; i < worksheet::kInputCount; ++i) {
            design.inputs[worksheet::Index(tab)][i] = book[tab][worksheet::kInputCells[i]];
        }
        design.core[worksheet::Index(tab)] = book[tab].core;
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
        nlohmann::ordered_json core = nlohmann::ordered_json::object();
        for (worksheet::CoreField field : worksheet::kCoreFields) {
            core[std::string(worksheet::CoreFieldKey(field))] =
                design.core[worksheet::Index(tab)][static_cast<std::size_t>(field)];
        }
        cells[std::string(kCoreKey)] = core;
        file[std::string(kTabKeys[worksheet::Index(tab)])] = cells;
    }
    return file.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The length of a well-formed sequence starting here (0: none does).
        std::size_t length = 0;
        if (c < 0x80) {
            length = 1;
        } else if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
        }
        std::size_t n = 1;
        while (n < length && i + n < text.size() &&
               (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) {
            ++n;
        }
        // A character beyond 16 bits is two UTF-16 units; a cut sequence is
        // one replacement character, as is a byte that starts none.
        units += length == 4 && n == 4 ? 2 : 1;
        i += n;
    }
    return units;
}

std::variant<Design, Error> Read(std::string_view bytes) {
    if (bytes.size() > kMaxFileSize) return Error{Problem::TooLarge, {}};
    files::StrictJson read = files::ReadStrictJson(bytes);
    if (read.fault == files::StrictJson::Fault::DuplicateKey) {
        return Error{Problem::DuplicateKey, read.detail};
    }
    const json& file = read.value;
    if (read.fault != files::StrictJson::Fault::None || !file.is_object()) {
        return Error{Problem::NotJson, {}};
    }

    // A newer format is named as such, whatever else it holds.
    if (file.contains("format") && file["format"].is_number_unsigned() &&
        file["format"].get<std::uint64_t>() > static_cast<std::uint64_t>(kFormat)) {
        return Error{Problem::NewerFormat, std::to_string(file["format"].get<std::uint64_t>())};
    }
    // A whole number too large for the reader's integers arrives as a double.
    if (file.contains("format") && file["format"].is_number_float() &&
        file["format"].get<double>() > kFormat &&
        std::floor(file["format"].get<double>()) == file["format"].get<double>()) {
        char number[32];
        std::snprintf(number, sizeof number, "%.3g", file["format"].get<double>());
        return Error{Problem::NewerFormat, number};
    }
    const std::set<std::string> keys{"format", "program", "up", "down"};
    for (const auto& [key, value] : file.items()) {
        if (!keys.count(key)) return Error{Problem::ExtraKey, key};
    }
    for (const char* key : {"format", "program", "up", "down"}) {
        if (!file.contains(key)) return Error{Problem::MissingKey, key};
    }
    const json& format = file["format"];
    if (!format.is_number_integer()) return Error{Problem::FormatNotWhole, {}};
    if (!format.is_number_unsigned() && format.get<std::int64_t>() < 1) {
        return Error{Problem::FormatTooSmall, std::to_string(format.get<std::int64_t>())};
    }
    if (format.get<std::uint64_t>() < 1) return Error{Problem::FormatTooSmall, "0"};
    if (!file["program"].is_string()) return Error{Problem::NotText, "program"};

    Design design;
    for (worksheet::Tab tab : worksheet::kTabs) {
        const std::string tabKey(kTabKeys[worksheet::Index(tab)]);
        const json& cells = file[tabKey];
        if (!cells.is_object()) return Error{Problem::NotText, tabKey};
        const bool withCore = format.get<std::uint64_t>() >= 2;
        for (const auto& [key, value] : cells.items()) {
            if (withCore && key == kCoreKey) continue;
            const auto cell = worksheet::CellByName(key);
            if (!cell || !worksheet::IsInput(*cell) || worksheet::CellName(*cell) != key) {
                return Error{Problem::ExtraKey, tabKey + "." + key};
            }
        }
        for (std::size_t i = 0; i < worksheet::kInputCount; ++i) {
            const std::string name(worksheet::CellName(worksheet::kInputCells[i]));
            if (!cells.contains(name)) return Error{Problem::MissingKey, tabKey + "." + name};
            if (!cells[name].is_string()) return Error{Problem::NotText, tabKey + "." + name};
            std::string text = cells[name].get<std::string>();
            if (Utf16Length(text) > worksheet::kMaxInputLength) {
                return Error{Problem::TextTooLong, tabKey + "." + name};
            }
            if (text.find('\0') != std::string::npos) {
                return Error{Problem::NulCharacter, tabKey + "." + name};
            }
            design.inputs[worksheet::Index(tab)][i] = std::move(text);
        }
        if (!withCore) continue;
        const std::string corePath = tabKey + "." + std::string(kCoreKey);
        if (!cells.contains(kCoreKey)) return Error{Problem::MissingKey, corePath};
        const json& core = cells[std::string(kCoreKey)];
        if (!core.is_object()) return Error{Problem::NotText, corePath};
        // A key newer than the file's format was not written by a program
        // of that format: refused, not read as if the file were newer.
        for (const auto& [key, value] : core.items()) {
            const auto field = worksheet::CoreFieldByKey(key);
            if (!field || static_cast<std::uint64_t>(worksheet::CoreFieldSince(*field)) >
                              format.get<std::uint64_t>()) {
                return Error{Problem::ExtraKey, corePath + "." + key};
            }
        }
        for (worksheet::CoreField field : worksheet::kCoreFields) {
            const std::string key(worksheet::CoreFieldKey(field));
            const std::string path = corePath + "." + key;
            // A field newer than the file's format stays empty.
            const bool expected = format.get<std::uint64_t>() >=
                                  static_cast<std::uint64_t>(worksheet::CoreFieldSince(field));
            if (!expected && !core.contains(key)) continue;
            if (!core.contains(key)) return Error{Problem::MissingKey, path};
            if (!core[key].is_string()) return Error{Problem::NotText, path};
            std::string text = core[key].get<std::string>();
            if (Utf16Length(text) > worksheet::kMaxInputLength) {
                return Error{Problem::TextTooLong, path};
            }
            if (text.find('\0') != std::string::npos) return Error{Problem::NulCharacter, path};
            design.core[worksheet::Index(tab)][static_cast<std::size_t>(field)] = std::move(text);
        }
    }
    return design;
}

Error ErrorOf(const files::ReadError& error) {
    return error.notAFile ? Error{Problem::NotAFile, {}, 0}
                          : Error{Problem::Unreadable, error.reason, error.code};
}

std::variant<Design, Error> ReadFile(const std::string& path) {
    const auto read = files::ReadRegularFile(path, kMaxFileSize);
    if (const auto* error = std::get_if<files::ReadError>(&read)) return ErrorOf(*error);
    // Read refuses what is longer than kMaxFileSize.
    return Read(std::get<std::string>(read));
}

std::optional<files::WriteError> WriteFile(const std::string& path, std::string_view bytes) {
    return files::WriteReplacing(path, bytes);
}

worksheet::Workbook Opened(const Design& design) {
    worksheet::Workbook book = worksheet::NewWorkbook();
    worksheet::Recalculate(book);
    for (worksheet::Tab tab : worksheet::kTabs) {
        for (std::size_t i = 0; i < worksheet::kInputCount; ++i) {
            std::string& text = book[tab][worksheet::kInputCells[i]];
            const std::string& wanted = design.inputs[worksheet::Index(tab)][i];
            if (text == wanted) continue;
            text = wanted;
            worksheet::Recalculate(book);
        }
        // No cell reads the core texts.
        book[tab].core = design.core[worksheet::Index(tab)];
    }
    return book;
}

}  // namespace design
