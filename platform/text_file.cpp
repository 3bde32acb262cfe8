#include "platform/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Rewrites an existing file in place, for a folder that does not let a new file
// be made. Not atomic, but the file is never emptied first: the old text is
// overwritten by the new one and only then cut to its length.
WriteResult WriteInPlace(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return {false, file.errorString()};
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.resize(bytes.size())) {
        return {false, file.errorString()};
    }
    return {};
}

}  // namespace

std::optional<QByteArray> ReadFirstLine(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // Not even opened unless it is a regular file: opening a device can act on it.
    struct stat status {};
    if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    // O_NONBLOCK: should a FIFO take the file's place meanwhile, opening it for
    // reading would otherwise wait for a writer.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    QByteArray bytes;
    bool failed = ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode);
    if (!failed) {
        bytes.resize(kFirstLineCap);
        qsizetype filled = 0;
        while (filled < kFirstLineCap && !bytes.left(filled).contains('\r')) {
            const ssize_t n =
                ::read(fd, bytes.data() + filled, static_cast<std::size_t>(kFirstLineCap - filled));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) failed = true;
            if (n <= 0) break;
            filled += n;
        }
        bytes.truncate(filled);
    }
    ::close(fd);
    if (failed || bytes.isEmpty()) return std::nullopt;
    const qsizetype cr = bytes.indexOf('\r');
    return cr < 0 ? bytes : bytes.left(cr);
}

WriteResult WriteLine(const QString& path, const QByteArray& line) {
    const QByteArray bytes = line + "\r\n";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        const QFileInfo existing(path);
        const QFileInfo folder(existing.absolutePath());
        if (existing.isFile() && existing.isWritable() && !folder.isWritable()) {
            return WriteInPlace(path, bytes);
        }
        return {false, file.errorString()};
    }
    // commit() of Qt 6.4 reports success even when its last flush fails (a full
    // disk), and would replace the file with an empty one: flush and check first.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {false, reason};
    }
    if (!file.commit()) return {false, file.errorString()};
    return {};
}

}  // namespace platform
