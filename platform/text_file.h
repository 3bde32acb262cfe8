#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// At most this many bytes are read from a file for its first line: lang.ini
// holds a two-letter code, and a huge or endless file must neither stall the
// start nor fill the memory.
inline constexpr qsizetype kFirstLineCap = 1024;

// The first line of a text file: the bytes before the first CR (a LF right
// after it belongs to the line end; a LF alone is part of the line). A file
// without CR is one line. Only a regular file is read (a FIFO, a device or a
// directory counts as unreadable, so nothing can block the caller), and only
// its first kFirstLineCap bytes. nullopt when the file is missing, unreadable
// or has no bytes at all.
std::optional<QByteArray> ReadFirstLine(const QString& path);

struct WriteResult {
    bool ok = true;
    QString error;  // the system's reason when !ok
};

// Replaces the file with line followed by CR LF, atomically: a failed or
// interrupted write (a full disk included) leaves the previous file as it was.
// When the folder does not let a new file be made but the file itself is
// writable, the file is rewritten in place instead: not atomically, but its old
// text is never emptied before the new one is written.
WriteResult WriteLine(const QString& path, const QByteArray& line);

}  // namespace platform
