#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace files {

// Reading and writing the program's own small files (lang.ini, designs,
// reports) safely, without Qt: only regular files are read or replaced, reads
// are bounded, and a write never leaves a file emptied, cut or half written
// when it fails.

struct ReadError {
    bool notAFile = false;  // a folder, a device, a FIFO...
    std::string reason;     // the system's reason otherwise
    int code = 0;           // its errno value, for a reason in the user's language
};

// The first bytes of a regular file, at most limit + 1 of them (one more than
// the limit tells the caller that the file is longer). A FIFO, a device or a
// folder is not even opened for reading, so nothing can block or act on it.
std::variant<std::string, ReadError> ReadRegularFile(const std::string& path, std::size_t limit);

enum class WriteProblem {
    System,    // the system's reason
    Folder,    // the name is a folder's (or ends with '/')
    NotAFile,  // a FIFO, a device, a socket: nothing is written to it
    ReadOnly,  // the file has no write permission for this user
    Count
};

struct WriteError {
    WriteProblem problem = WriteProblem::System;
    std::string reason;  // the system's reason for WriteProblem::System
    int code = 0;        // its errno value, for a reason in the user's language
};

// Replaces the file with the bytes, atomically: a new file in the same folder,
// written, synced and renamed over the old one. A symbolic link is followed,
// so the file it names gets the bytes and the link stays. An existing file
// keeps its permission bits, its user.* extended attributes (and, as far as
// the system allows, its owner); a new one gets 0666 less the umask. A file
// with more than one name (hard links) is rewritten in place, so that every
// name keeps showing the same file. A folder, a FIFO or a device is refused,
// and so is a file without write permission. When the folder does not let a
// new file be made but the file itself is writable, the file is rewritten in
// place: its new length is reserved first, so a full disk or a size limit
// fails before any old byte is overwritten. nullopt on success; on failure
// the previous file stays as it was.
std::optional<WriteError> WriteReplacing(const std::string& path, std::string_view bytes);

}  // namespace files
