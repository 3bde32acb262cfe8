#include "platform/text_file.h"

#include <QFile>
#include <QSaveFile>

namespace platform {

std::optional<QByteArray> ReadFirstLine(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.isEmpty()) return std::nullopt;
    const qsizetype cr = bytes.indexOf('\r');
    return cr < 0 ? bytes : bytes.left(cr);
}

WriteResult WriteLine(const QString& path, const QByteArray& line) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {false, file.errorString()};
    if (file.write(line + "\r\n") != line.size() + 2 || !file.commit()) {
        return {false, file.errorString()};
    }
    return {};
}

}  // namespace platform
