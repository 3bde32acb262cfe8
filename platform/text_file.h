#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// The first line of a text file: the bytes before the first CR (a LF right
// after it belongs to the line end; a LF alone is part of the line). A file
// without CR is one line. nullopt when the file is missing, unreadable or has
// no bytes at all.
std::optional<QByteArray> ReadFirstLine(const QString& path);

struct WriteResult {
    bool ok = true;
    QString error;  // the system's reason when !ok
};

// Replaces the file with line followed by CR LF, atomically: a failed or
// interrupted write leaves the previous file as it was.
WriteResult WriteLine(const QString& path, const QByteArray& line);

}  // namespace platform
