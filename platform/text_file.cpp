#include "platform/text_file.h"

#include "files/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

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

std::optional<files::WriteError> WriteLine(const QString& path, const QByteArray& line) {
    return files::WriteReplacing(QFile::encodeName(path).toStdString(),
                                 (line + "\r\n").toStdString());
}

namespace {

QString ConfigFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/chokedesigner");
}

bool WorkingFolderWritable() { return ::access(".", W_OK | X_OK) == 0; }

}  // namespace

QString SettingsFileForReading(const QString& name) {
    if (QFileInfo::exists(name) || QFileInfo(name).isSymLink() || WorkingFolderWritable()) {
        return name;
    }
    return ConfigFolder() + u'/' + name;
}

QString SettingsFileForWriting(const QString& name) {
    const QString path = SettingsFileForReading(name);
    if (path != name) QDir().mkpath(ConfigFolder());
    return path;
}

}  // namespace platform
