#pragma once

#include "worksheet/workbook.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace design {

// A design file (.choke): JSON holding its format version, the program that
// wrote it, and the thirteen input texts of each tab exactly as they stand.
// The texts are data: reading never interprets them beyond being text.
//
//   {"format": 1, "program": "chokedesigner 1.0.15",
//    "up": {"C3": "12", ..., "H17": "0,29"}, "down": {...}}
inline constexpr int kFormat = 1;
// Larger files are refused before they are read.
inline constexpr std::size_t kMaxFileSize = 1 << 20;

// The input texts of both tabs, in the order of worksheet::kInputCells.
struct Design {
    std::array<std::array<std::string, worksheet::kInputCount>, worksheet::kTabCount> inputs;
};

enum class Problem {
    NotJson,      // not JSON, or not an object
    NewerFormat,  // written by a newer program
    MissingKey,   // detail: the key
    ExtraKey,     // detail: the key
    NotText,      // detail: the key whose value is not a string (or not an object)
    TooLarge,     // over kMaxFileSize
    Unreadable,   // detail: the system's reason
    NotAFile,     // a directory, a device...
};

struct Error {
    Problem problem;
    std::string detail;
};

// The design of a workbook's input cells.
Design DesignOf(const worksheet::Workbook& book);

// The file's bytes for a design; program is "chokedesigner 1.0.15" or the like.
std::string Write(const Design& design, std::string_view program);

// A design from the file's bytes, or why not.
std::variant<Design, Error> Read(std::string_view bytes);

// A design from a file: only a regular file of at most kMaxFileSize bytes is
// read.
std::variant<Design, Error> ReadFile(const std::string& path);

// Replaces the file with the bytes, atomically (a new file renamed over the
// old one), or in place when the folder does not let a new file be made but
// the file itself is writable. Empty on success, else the system's reason; a
// failed write leaves the previous file as it was (in place: as good as the
// system allows).
std::string WriteFile(const std::string& path, std::string_view bytes);

// Sets the input cells of both tabs to the design's texts as edits would: each
// changed cell, tab 0 first, followed by a recalculation.
void Apply(const Design& design, worksheet::Workbook& book);

}  // namespace design
