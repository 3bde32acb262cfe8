#pragma once

#include "files/safe_file.h"
#include "worksheet/workbook.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace design {

// A design file (.choke): JSON holding its format version, the program that
// wrote it, and every input text of each tab exactly as it stands,
// with the texts typed beside the worksheet for the core checks. The texts
// are data: reading never interprets them beyond being text.
//
//   {"format": 4, "program": "chokedesigner 1.0.15",
//    "up": {"C3": "12", ..., "H17": "0,29",
//           "core": {"material": "", "area": "", ..., "shape": "", ..., "fillLimit": "",
//                    "alSource": ""}},
//    "down": {...}}
//
// Every field of worksheet::kCoreFieldKeys is in "core". Older files still
// open: format 1 (without "core") with the core texts empty, format 2 with
// the fields of the choke as built (shape to fill limit) empty, format 3
// without where A_L came from (a typed A_L counts as the datasheet's).
inline constexpr int kFormat = 4;
// Larger files are refused before they are read.
inline constexpr std::size_t kMaxFileSize = 1 << 20;

// The input texts of both tabs, in the order of worksheet::kInputCells.
struct Design {
    std::array<std::array<std::string, worksheet::kInputCount>, worksheet::kTabCount> inputs;
    std::array<worksheet::CoreTexts, worksheet::kTabCount> core;
};

enum class Problem {
    NotJson,         // not JSON, or not an object
    NewerFormat,     // written by a newer program; detail: its format number
    MissingKey,      // detail: the key
    ExtraKey,        // detail: the key
    NotText,         // detail: the key whose value is not a string (or not an object)
    TooLarge,        // over kMaxFileSize
    Unreadable,      // detail: the system's reason
    NotAFile,        // a directory, a device...
    FormatNotWhole,  // "format" is not a whole number
    FormatTooSmall,  // detail: the format number, below 1
    DuplicateKey,    // detail: the key given twice
    TextTooLong,     // detail: the key whose text is longer than worksheet::kMaxInputLength
    NulCharacter,    // detail: the key whose text holds a NUL, which no cell can show or pass on
    Count
};

struct Error {
    Problem problem;
    std::string detail;
    int code = 0;  // Unreadable: the system's errno value
};

// The design of a workbook: its input cells and core texts.
Design DesignOf(const worksheet::Workbook& book);

// The file's bytes for a design; program is "chokedesigner 1.0.15" or the like.
std::string Write(const Design& design, std::string_view program);

// A design from the file's bytes, or why not.
std::variant<Design, Error> Read(std::string_view bytes);

// The problem of a file that could not be read (a folder, a device, the
// system's reason).
Error ErrorOf(const files::ReadError& error);

// A design from a file: only a regular file of at most kMaxFileSize bytes is
// read.
std::variant<Design, Error> ReadFile(const std::string& path);

// Replaces the file with the bytes as files::WriteReplacing does: atomically,
// keeping the file's permissions and links; nullopt on success. A failed write
// leaves the previous file as it was.
std::optional<files::WriteError> WriteFile(const std::string& path, std::string_view bytes);

// The workbook a design gives, wherever and whenever it is opened: the default
// inputs recalculated once, as a new window shows them, then each input text
// of the design that differs, tab 0 first, as one edit followed by a
// recalculation. A text that cannot be read leaves the figures that depend on
// it as the defaults computed them (see Sheet::kept).
worksheet::Workbook Opened(const Design& design);

// The length of a text in UTF-16 code units, as a window's text field counts
// it (an invalid byte counts as one replacement character).
std::size_t Utf16Length(std::string_view text);

}  // namespace design
