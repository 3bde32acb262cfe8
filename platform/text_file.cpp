#include "platform/text_file.h"

#include "files/safe_file.h"

#include <QFile>

namespace platform {

std::optional<QByteArray> ReadFirstLine(const QString& path) {
    const auto read = files::ReadRegularFile(QFile::encodeName(path).toStdString(),
                                             static_cast<std::size_t>(kFirstLineCap));
    const auto* bytes = std::get_if<std::string>(&read);
    if (!bytes || bytes->empty()) return std::nullopt;
    // Only the first kFirstLineCap bytes count, then the line ends at the first CR.
    const QByteArray text = QByteArray::fromStdString(*bytes).left(kFirstLineCap);
    const qsizetype cr = text.indexOf('\r');
    return cr < 0 ? text : text.left(cr);
}

WriteResult WriteLine(const QString& path, const QByteArray& line) {
    const std::string reason =
        files::WriteReplacing(QFile::encodeName(path).toStdString(), (line + "\r\n").toStdString());
    if (reason.empty()) return {};
    return {false, QString::fromLocal8Bit(reason.data(), static_cast<qsizetype>(reason.size()))};
}

}  // namespace platform
