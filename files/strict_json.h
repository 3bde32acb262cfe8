#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace files {

// A data file's JSON read strictly: a key given twice in one object is
// refused (JSON leaves its meaning open, and the parser would keep only the
// last), and a number too large for a double is named as such rather than
// taken for a syntax error.
struct StrictJson {
    enum class Fault { None, Syntax, NumberTooLarge, DuplicateKey };
    nlohmann::json value;  // discarded unless fault is None
    Fault fault = Fault::None;
    std::string detail;  // NumberTooLarge: the number as written; DuplicateKey: its path ("up.C7")
};

StrictJson ReadStrictJson(std::string_view text);

}  // namespace files
