#include "files/strict_json.h"

#include "files/user_text.h"

#include <set>
#include <vector>

namespace files {

namespace {
// A detail quotes the file: a key of any length is named by its start.
constexpr std::size_t kDetailLength = 120;
}  // namespace

StrictJson ReadStrictJson(std::string_view text) {
    using nlohmann::json;
    // The keys of each open object, and the key path to the last one.
    std::vector<std::set<std::string>> openObjects;
    std::vector<std::string> path;
    std::string duplicate;
    const json::parser_callback_t noteKeys = [&](int, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::object_start) openObjects.emplace_back();
        if (event == json::parse_event_t::object_end && !openObjects.empty()) {
            openObjects.pop_back();
        }
        if (event == json::parse_event_t::key && !openObjects.empty() && parsed.is_string()) {
            const std::string key = parsed.get<std::string>();
            path.resize(openObjects.size());
            path.back() = key;
            if (!openObjects.back().insert(key).second && duplicate.empty()) {
                for (const std::string& part : path) {
                    duplicate.append(duplicate.empty() ? "" : ".").append(part);
                }
            }
        }
        return true;
    };
    StrictJson read;
    try {
        read.value = json::parse(text, noteKeys, true);
    } catch (const json::out_of_range& error) {
        // "number overflow parsing '1e400'": the number is between the quotes.
        const std::string what = error.what();
        const std::size_t open = what.find('\''), close = what.rfind('\'');
        read.fault = StrictJson::Fault::NumberTooLarge;
        if (open != std::string::npos && close > open)
            read.detail = Shortened(what.substr(open + 1, close - open - 1), kDetailLength);
        return read;
    } catch (const json::exception&) {
        read.fault = StrictJson::Fault::Syntax;
        return read;
    }
    if (!duplicate.empty()) {
        read.fault = StrictJson::Fault::DuplicateKey;
        read.detail = Shortened(duplicate, kDetailLength);
    }
    return read;
}

}  // namespace files
