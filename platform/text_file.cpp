#include "platform/text_file.h"

#include <QFile>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace platform {

std::optional<QByteArray> ReadFirstLine(const QString& path) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat status {};
    QByteArray bytes;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        bytes.resize(kFirstLineCap);
        qsizetype filled = 0;
        while (filled < kFirstLineCap) {
            const ssize_t n =
                ::read(fd, bytes.data() + filled, static_cast<std::size_t>(kFirstLineCap - filled));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            filled += n;
            if (bytes.left(filled).contains('\r')) break;
        }
        bytes.truncate(filled);
    }
    ::close(fd);
    if (bytes.isEmpty()) return std::nullopt;
    const qsizetype cr = bytes.indexOf('\r');
    return cr < 0 ? bytes : bytes.left(cr);
}

WriteResult WriteLine(const QString& path, const QByteArray& line) {
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) return {false, file.errorString()};
    const QByteArray bytes = line + "\r\n";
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
