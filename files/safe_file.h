#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace files {

// Reading and writing the program's own small files (lang.ini, designs)
// safely, without Qt: only regular files are read, reads are bounded, and a
// write never leaves a file emptied or half written when it fails.

struct ReadError {
    bool notAFile = false;  // a folder, a device, a FIFO...
    std::string reason;     // the system's reason otherwise
};

// The first bytes of a regular file, at most limit + 1 of them (one more than
// the limit tells the caller that the file is longer). A FIFO, a device or a
// folder is not even opened for reading, so nothing can block or act on it.
std::variant<std::string, ReadError> ReadRegularFile(const std::string& path, std::size_t limit);

// Replaces the file with the bytes, atomically: a new file in the same folder,
// written, synced and renamed over the old one. When the folder does not let a
// new file be made but the file itself is writable, the file is rewritten in
// place: not atomically, but never emptied first. Empty on success, else the
// system's reason; on failure the previous file stays as it was.
std::string WriteReplacing(const std::string& path, std::string_view bytes);

}  // namespace files
