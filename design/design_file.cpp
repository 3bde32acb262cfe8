#include "design/design_file.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace design {
namespace {

using nlohmann::json;

constexpr std::array<std::string_view, worksheet::kTabCount> kTabKeys{"up", "down"};

}  // namespace

Design DesignOf(const worksheet::Workbook& book) {
    Design design;
    for (worksheet::Tab tab : worksheet::kTabs) {
        for (std::size_t i = 0; i < worksheet::kInputCount; ++i) {
            design.inputs[worksheet::Index(tab)][i] = book[tab][worksheet::kInputCells[i]];
        }
    }
    return design;
}

std::string Write(const Design& design, std::string_view program) {
    // ordered_json keeps the keys in the order written: format first, the
    // cells in the window's order.
    nlohmann::ordered_json file;
    file["format"] = kFormat;
    file["program"] = std::string(program);
    for (worksheet::Tab tab : worksheet::kTabs) {
        nlohmann::ordered_json cells = nlohmann::ordered_json::object();
        for (std::size_t i = 0; i < worksheet::kInputCount; ++i) {
            // Texts that are not valid UTF-8 are written with replacement
            // characters rather than refused.
            cells[std::string(worksheet::CellName(worksheet::kInputCells[i]))] =
                design.inputs[worksheet::Index(tab)][i];
        }
        file[std::string(kTabKeys[worksheet::Index(tab)])] = cells;
    }
    return file.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

std::variant<Design, Error> Read(std::string_view bytes) {
    if (bytes.size() > kMaxFileSize) return Error{Problem::TooLarge, {}};
    const json file = json::parse(bytes, nullptr, false);
    if (file.is_discarded() || !file.is_object()) return Error{Problem::NotJson, {}};

    // A newer format is named as such, whatever else it holds.
    if (file.contains("format") && file["format"].is_number_integer() &&
        file["format"].get<long long>() > kFormat) {
        return Error{Problem::NewerFormat, {}};
    }
    const std::set<std::string> keys{"format", "program", "up", "down"};
    for (const auto& [key, value] : file.items()) {
        if (!keys.count(key)) return Error{Problem::ExtraKey, key};
    }
    for (const std::string& key : {"format", "program", "up", "down"}) {
        if (!file.contains(key)) return Error{Problem::MissingKey, key};
    }
    if (!file["format"].is_number_integer()) return Error{Problem::NotJson, "format"};
    if (file["format"].get<long long>() > kFormat) return Error{Problem::NewerFormat, {}};
    if (file["format"].get<long long>() < 1) return Error{Problem::NotJson, "format"};
    if (!file["program"].is_string()) return Error{Problem::NotText, "program"};

    Design design;
    for (worksheet::Tab tab : worksheet::kTabs) {
        const std::string tabKey(kTabKeys[worksheet::Index(tab)]);
        const json& cells = file[tabKey];
        if (!cells.is_object()) return Error{Problem::NotText, tabKey};
        for (const auto& [key, value] : cells.items()) {
            const auto cell = worksheet::CellByName(key);
            if (!cell || !worksheet::IsInput(*cell) || worksheet::CellName(*cell) != key) {
                return Error{Problem::ExtraKey, tabKey + "." + key};
            }
        }
        for (std::size_t i = 0; i < worksheet::kInputCount; ++i) {
            const std::string name(worksheet::CellName(worksheet::kInputCells[i]));
            if (!cells.contains(name)) return Error{Problem::MissingKey, tabKey + "." + name};
            if (!cells[name].is_string()) return Error{Problem::NotText, tabKey + "." + name};
            design.inputs[worksheet::Index(tab)][i] = cells[name].get<std::string>();
        }
    }
    return design;
}

std::variant<Design, Error> ReadFile(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return Error{Problem::Unreadable, std::strerror(errno)};
    if (!S_ISREG(status.st_mode)) return Error{Problem::NotAFile, {}};
    if (static_cast<std::size_t>(status.st_size) > kMaxFileSize)
        return Error{Problem::TooLarge, {}};
    // O_NONBLOCK: should a FIFO take the file's place meanwhile, no wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Error{Problem::Unreadable, std::strerror(errno)};
    std::string bytes;
    char buffer[65536];
    Error error{Problem::Unreadable, {}};
    bool failed = ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode);
    if (failed) error = {Problem::NotAFile, {}};
    while (!failed) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error.detail = std::strerror(errno);
            failed = true;
        }
        if (n <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > kMaxFileSize) {
            error = {Problem::TooLarge, {}};
            failed = true;
        }
    }
    ::close(fd);
    if (failed) return error;
    return Read(bytes);
}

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

std::string WriteInPlace(const std::string& path, std::string_view bytes) {
    // Not emptied first: the new text overwrites the old one, then the file is
    // cut to its length.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    const bool ok = WriteAll(fd, bytes) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 &&
                    ::fsync(fd) == 0;
    const int reason = errno;
    ::close(fd);
    return ok ? std::string() : std::strerror(reason);
}

}  // namespace

std::string WriteFile(const std::string& path, std::string_view bytes) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    std::string temporary = (slash == std::string::npos ? std::string() : folder) + ".choke-XXXXXX";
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

void Apply(const Design& design, worksheet::Workbook& book) {
    for (worksheet::Tab tab : worksheet::kTabs) {
        for (std::size_t i = 0; i < worksheet::kInputCount; ++i) {
            std::string& text = book[tab][worksheet::kInputCells[i]];
            const std::string& wanted = design.inputs[worksheet::Index(tab)][i];
            if (text == wanted) continue;
            text = wanted;
            worksheet::Recalculate(book);
        }
    }
}

}  // namespace design
