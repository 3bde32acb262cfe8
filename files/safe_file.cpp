#include "files/safe_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace files {
namespace {

WriteError SystemError(int reason) { return {WriteProblem::System, std::strerror(reason), reason}; }

ReadError ReadFailure(int reason) { return ReadError{false, std::strerror(reason), reason}; }

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file a path names, its symbolic links followed as an editor follows
// them: the last link's target, which need not exist yet.
std::variant<std::string, WriteError> FollowLinks(std::string path) {
    for (int depth = 0; depth < 40; ++depth) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
        std::string target(static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)) + 256,
                           '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0) return SystemError(errno);
        target.resize(static_cast<std::size_t>(n));
        path = !target.empty() && target.front() == '/' ? target : FolderOf(path) + target;
    }
    return SystemError(ELOOP);
}

// The new text overwrites the old one, and only then is the file cut to its
// length. The space for a longer text is reserved first: when it cannot be
// had, nothing of the old text has been touched.
std::optional<WriteError> WriteInPlace(const std::string& path, std::string_view bytes) {
    // Read access too where the file allows it: where the file system cannot
    // reserve space itself, the C library's reservation reads each block.
    int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == EACCES)
        fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return SystemError(errno);
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return WriteError{WriteProblem::NotAFile, {}, 0};
    }
    const auto length = static_cast<off_t>(bytes.size());
    if (length > status.st_size) {
        const int reason = ::posix_fallocate(fd, 0, length);
        if (reason != 0) {
            // Whatever was reserved before the failure goes again.
            (void)::ftruncate(fd, status.st_size);
            ::close(fd);
            return SystemError(reason);
        }
    }
    const bool ok = WriteAll(fd, bytes) && ::ftruncate(fd, length) == 0 && ::fsync(fd) == 0;
    const int reason = errno;
    ::close(fd);
    if (!ok) return SystemError(reason);
    return std::nullopt;
}

// The user's extended attributes (user.*: tags, origins, checksums that
// desktop tools keep) of the old file, copied to the new one; as far as the
// file system keeps them.
void CopyUserAttributes(const std::string& from, int to) {
    const ssize_t size = ::listxattr(from.c_str(), nullptr, 0);
    if (size <= 0) return;
    std::string names(static_cast<std::size_t>(size), '\0');
    const ssize_t listed = ::listxattr(from.c_str(), names.data(), names.size());
    if (listed <= 0) return;
    names.resize(static_cast<std::size_t>(listed));
    for (std::size_t start = 0; start < names.size();) {
        const std::string name = names.c_str() + start;
        start += name.size() + 1;
        if (name.rfind("user.", 0) != 0) continue;
        const ssize_t length = ::getxattr(from.c_str(), name.c_str(), nullptr, 0);
        if (length < 0) continue;
        std::string value(static_cast<std::size_t>(length), '\0');
        const ssize_t got = ::getxattr(from.c_str(), name.c_str(), value.data(), value.size());
        if (got < 0) continue;
        (void)::fsetxattr(to, name.c_str(), value.data(), static_cast<std::size_t>(got), 0);
    }
}

// A new, empty file beside the target, with the given permission bits (less
// the umask); its name is returned through temporary.
int CreateTemporary(const std::string& folder, mode_t mode, std::string& temporary) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const unsigned serial = counter.fetch_add(1) * 2654435761u ^
                                static_cast<unsigned>(::getpid()) ^
                                static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(&serial));
        temporary = folder + ".save-" + std::to_string(::getpid()) + "-" + std::to_string(serial);
        const int fd =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

std::variant<std::string, ReadError> ReadRegularFile(const std::string& path, std::size_t limit) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return ReadFailure(errno);
    if (!S_ISREG(status.st_mode)) return ReadError{true, {}, 0};
    // O_NONBLOCK: should a FIFO take the file's place meanwhile, opening it for
    // reading would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return ReadFailure(errno);
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return ReadError{true, {}, 0};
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
            return ReadFailure(reason);
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

std::optional<WriteError> WriteReplacing(const std::string& requested, std::string_view bytes) {
    auto followed = FollowLinks(requested);
    if (const auto* error = std::get_if<WriteError>(&followed)) return *error;
    const std::string& path = std::get<std::string>(followed);

    struct stat status {};
    const bool exists = ::stat(path.c_str(), &status) == 0;
    if (!exists && errno != ENOENT) return SystemError(errno);
    if ((exists && S_ISDIR(status.st_mode)) || (!path.empty() && path.back() == '/')) {
        return WriteError{WriteProblem::Folder, {}, 0};
    }
    if (exists && !S_ISREG(status.st_mode)) return WriteError{WriteProblem::NotAFile, {}, 0};
    // A file without any write permission is read-only even for root, as
    // editors treat it.
    if (exists && ((status.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0)) {
        return WriteError{WriteProblem::ReadOnly, {}, 0};
    }

    // A file with other names (hard links) keeps being one file under all of
    // them only when rewritten in place.
    if (exists && status.st_nlink > 1) return WriteInPlace(path, bytes);

    std::string temporary;
    const int fd = CreateTemporary(FolderOf(path), exists ? 0600 : 0666, temporary);
    if (fd < 0) {
        const int reason = errno;
        if (exists && (reason == EACCES || reason == EPERM || reason == EROFS)) {
            return WriteInPlace(path, bytes);
        }
        return SystemError(reason);
    }
    if (exists) {
        // The old file's owner and group, then its permission bits. A file
        // that cannot keep its owner and group this way (someone else's file
        // that we may write) is rewritten in place instead, so that saving
        // never takes the owner's access away.
        if (::fchown(fd, status.st_uid, status.st_gid) != 0) (void)::fchown(fd, -1, status.st_gid);
        struct stat made {};
        if (::fstat(fd, &made) != 0 || made.st_uid != status.st_uid ||
            made.st_gid != status.st_gid) {
            ::close(fd);
            ::unlink(temporary.c_str());
            return WriteInPlace(path, bytes);
        }
        (void)::fchmod(fd, status.st_mode & 07777);
        CopyUserAttributes(path, fd);
    }
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const int reason = errno;
    ::close(fd);
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int failure = written ? errno : reason;
        ::unlink(temporary.c_str());
        return SystemError(failure);
    }
    return std::nullopt;
}

}  // namespace files
