#pragma once

#include "files/safe_file.h"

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

// Replaces the file with line followed by CR LF as files::WriteReplacing does:
// atomically, keeping the file's permissions and following a link; a failed or
// interrupted write (a full disk included) leaves the previous file as it was.
// nullopt on success, else why not.
std::optional<files::WriteError> WriteLine(const QString& path, const QByteArray& line);

// Where a one-line settings file (lang.ini) is kept. A file of that name in
// the working directory always wins; without one, the file goes there when the
// folder lets it be made, else into $XDG_CONFIG_HOME/chokedesigner/ (by
// default ~/.config/chokedesigner/), so that a program started where it may
// not write still remembers its setting.
QString SettingsFileForReading(const QString& name);
// As SettingsFileForReading, for writing: the configuration folder is made
// when it is chosen and missing.
QString SettingsFileForWriting(const QString& name);

}  // namespace platform
