#include "files/safe_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {
namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The new text overwrites the old one, and only then is the file cut to its length.
std::string WriteInPlace(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    const bool ok = WriteAll(fd, bytes) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 &&
                    ::fsync(fd) == 0;
    const int reason = errno;
    ::close(fd);
    return ok ? std::string() : std::strerror(reason);
}

}  // namespace

std::variant<std::string, ReadError> ReadRegularFile(const std::string& path, std::size_t limit) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return ReadError{false, std::strerror(errno)};
    if (!S_ISREG(status.st_mode)) return ReadError{true, {}};
    // O_NONBLOCK: should a FIFO take the file's place meanwhile, opening it for
    // reading would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return ReadError{false, std::strerror(errno)};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return ReadError{true, {}};
    }
    std::string bytes;
    char buffer[65536];
    while (bytes.size() <= limit) {
        const std::size_t wanted = std::min(sizeof buffer, limit + 1 - bytes.size());
        const ssize_t n = ::read(fd, buffer, wanted);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int reason = errno;
            ::close(fd);
            return ReadError{false, std::strerror(reason)};
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

std::string WriteReplacing(const std::string& path, std::string_view bytes) {
    const std::size_t slash = path.rfind('/');
    std::string temporary =
        (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + ".save-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        const int reason = errno;
        struct stat status {};
        if ((reason == EACCES || reason == EPERM || reason == EROFS) &&
            ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            ::access(path.c_str(), W_OK) == 0) {
            return WriteInPlace(path, bytes);
        }
        return std::strerror(reason);
    }
    ::fchmod(fd, 0644);
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const int reason = errno;
    ::close(fd);
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int failure = written ? errno : reason;
        ::unlink(temporary.c_str());
        return std::strerror(failure);
    }
    return {};
}

}  // namespace files
