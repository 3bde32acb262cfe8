#include "files/safe_file.h"
#include "files/user_text.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

namespace files {
namespace {

namespace fs = std::filesystem;

class SafeFileTest : public ::testing::Test {
  public:
    void SetUp() override {
        char pattern[] = "/tmp/safe-file-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        ::chmod(dir_.c_str(), 0755);
        fs::remove_all(dir_);
    }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }
    void Put(const std::string& name, const std::string& bytes, mode_t mode = 0644) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
        ASSERT_EQ(::chmod(Path(name).c_str(), mode), 0);
    }
    std::string Get(const std::string& name) const {
        std::ifstream file(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    mode_t Mode(const std::string& name) const {
        struct stat status {};
        return ::stat(Path(name).c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
    }
    std::size_t Entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {}));
    }

  protected:
    std::string dir_;
};

// Runs body in a child process (so that limits and identities it takes on do
// not touch the test) and returns its exit status; 99 when it did not exit.
int InChild(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

// Root ignores permissions; a child that is to meet them becomes nobody.
bool BecomeNobody() { return ::geteuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0); }

// What saving does to the file that is there, or to none.
struct SaveCase {
    const char* name;
    std::function<void(SafeFileTest&)> before;  // prepares "a.choke"
    std::optional<WriteProblem> problem;        // nullopt: saved
    std::function<void(SafeFileTest&)> after;   // checks the result
};
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class SaveCaseTest : public SafeFileTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveCaseTest, SavesAsTheFileAsks) {
    const SaveCase& c = GetParam();
    const mode_t umask = ::umask(027);
    c.before(*this);
    const auto error = WriteReplacing(Path("a.choke"), "new");
    ::umask(umask);
    if (c.problem) {
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->problem, *c.problem) << error->reason;
    } else {
        EXPECT_FALSE(error.has_value()) << error->reason;
    }
    c.after(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SaveCaseTest,
    ::testing::Values(
        SaveCase{"NewFileGetsTheUmask", [](SafeFileTest&) {}, std::nullopt,
                 [](SafeFileTest& t) {
                     EXPECT_EQ(t.Get("a.choke"), "new");
                     EXPECT_EQ(t.Mode("a.choke"), 0640u);  // 0666 less umask 027
                 }},
        SaveCase{"PrivateFileStaysPrivate", [](SafeFileTest& t) { t.Put("a.choke", "old", 0600); },
                 std::nullopt,
                 [](SafeFileTest& t) {
                     EXPECT_EQ(t.Get("a.choke"), "new");
                     EXPECT_EQ(t.Mode("a.choke"), 0600u);
                 }},
        SaveCase{"SharedFileStaysShared", [](SafeFileTest& t) { t.Put("a.choke", "old", 0666); },
                 std::nullopt, [](SafeFileTest& t) { EXPECT_EQ(t.Mode("a.choke"), 0666u); }},
        SaveCase{"LinkStaysALinkAndItsTargetChanges",
                 [](SafeFileTest& t) {
                     ASSERT_EQ(::mkdir(t.Path("real").c_str(), 0755), 0);
                     t.Put("real/b.choke", "old", 0640);
                     ASSERT_EQ(::symlink("real/b.choke", t.Path("a.choke").c_str()), 0);
                 },
                 std::nullopt,
                 [](SafeFileTest& t) {
                     EXPECT_TRUE(fs::is_symlink(t.Path("a.choke")));
                     EXPECT_EQ(t.Get("real/b.choke"), "new");
                     EXPECT_EQ(t.Mode("real/b.choke"), 0640u);
                 }},
        // Every name of a file with hard links keeps showing the one file.
        SaveCase{"HardLinkedFileStaysOneFile",
                 [](SafeFileTest& t) {
                     t.Put("a.choke", "old", 0644);
                     ASSERT_EQ(::link(t.Path("a.choke").c_str(), t.Path("b.choke").c_str()), 0);
                 },
                 std::nullopt,
                 [](SafeFileTest& t) {
                     EXPECT_EQ(t.Get("a.choke"), "new");
                     EXPECT_EQ(t.Get("b.choke"), "new");
                     EXPECT_EQ(t.Entries(), 2u);
                 }},
        SaveCase{"ReadOnlyFileIsRefused", [](SafeFileTest& t) { t.Put("a.choke", "old", 0444); },
                 WriteProblem::ReadOnly,
                 [](SafeFileTest& t) { EXPECT_EQ(t.Get("a.choke"), "old"); }},
        SaveCase{"FifoIsRefusedWithoutWaiting",
                 [](SafeFileTest& t) { ASSERT_EQ(::mkfifo(t.Path("a.choke").c_str(), 0644), 0); },
                 WriteProblem::NotAFile,
                 [](SafeFileTest& t) { EXPECT_TRUE(fs::is_fifo(t.Path("a.choke"))); }},
        SaveCase{"LinkToADeviceIsRefused",
                 [](SafeFileTest& t) {
                     ASSERT_EQ(::symlink("/dev/null", t.Path("a.choke").c_str()), 0);
                 },
                 WriteProblem::NotAFile, [](SafeFileTest&) {}},
        SaveCase{"FolderIsRefused",
                 [](SafeFileTest& t) { ASSERT_EQ(::mkdir(t.Path("a.choke").c_str(), 0755), 0); },
                 WriteProblem::Folder,
                 [](SafeFileTest& t) { EXPECT_TRUE(fs::is_directory(t.Path("a.choke"))); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Desktop tools keep tags and origins in user.* attributes; a save keeps them.
TEST_F(SafeFileTest, UserAttributesAreKept) {
    Put("a.choke", "old");
    const std::string tag = "red";
    if (::setxattr(Path("a.choke").c_str(), "user.tag", tag.data(), tag.size(), 0) != 0) {
        GTEST_SKIP() << "the file system keeps no user attributes here";
    }
    ASSERT_FALSE(WriteReplacing(Path("a.choke"), "new"));
    EXPECT_EQ(Get("a.choke"), "new");
    char value[16] = {};
    const ssize_t length = ::getxattr(Path("a.choke").c_str(), "user.tag", value, sizeof value);
    EXPECT_EQ(std::string(value, static_cast<std::size_t>(std::max<ssize_t>(length, 0))), tag);
}

TEST_F(SafeFileTest, NameEndingInASlashIsAFolder) {
    const auto error = WriteReplacing(dir_ + "/", "new");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->problem, WriteProblem::Folder);
    const auto missing = WriteReplacing(Path("missing/"), "new");
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->problem, WriteProblem::Folder);
}

TEST_F(SafeFileTest, AtomicSaveLeavesNoOtherFile) {
    ASSERT_FALSE(WriteReplacing(Path("a.choke"), "first"));
    ASSERT_FALSE(WriteReplacing(Path("a.choke"), "second"));
    EXPECT_EQ(Get("a.choke"), "second");
    EXPECT_EQ(Entries(), 1u);
}

// A full disk or a file-size limit: RLIMIT_FSIZE makes every write beyond the
// limit fail (with SIGXFSZ ignored, as EFBIG), as a full disk does. Both ways
// of saving keep the old file whole: the atomic one never touches it, the one
// in place (folder not writable, file writable) reserves the new length first.
struct LimitCase {
    const char* name;
    bool folderWritable;
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class SizeLimitTest : public SafeFileTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(SizeLimitTest, LongerTextBeyondTheLimitKeepsTheOldFile) {
    const std::string old(100, 'o');
    Put("a.choke", old, 0666);
    if (!GetParam().folderWritable) {
        ASSERT_EQ(::chmod(dir_.c_str(), 0555), 0);
    }
    const int status = InChild([this] {
        if (!GetParam().folderWritable && !BecomeNobody()) return 3;
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 4;
        const auto error = WriteReplacing(Path("a.choke"), std::string(5000, 'n'));
        return !error ? 1 : error->reason.empty() ? 2 : error->code != EFBIG ? 5 : 0;
    });
    ::chmod(dir_.c_str(), 0755);
    EXPECT_EQ(status, 0) << "1: reported success, 2: no reason given, 5: not 'File too large'";
    EXPECT_EQ(Get("a.choke"), old);
    EXPECT_EQ(Entries(), 1u);
}

TEST_P(SizeLimitTest, ShorterTextIsWritten) {
    Put("a.choke", std::string(100, 'o'), 0666);
    if (!GetParam().folderWritable) {
        ASSERT_EQ(::chmod(dir_.c_str(), 0555), 0);
    }
    const int status = InChild([this] {
        if (!GetParam().folderWritable && !BecomeNobody()) return 3;
        return WriteReplacing(Path("a.choke"), "new") ? 1 : 0;
    });
    ::chmod(dir_.c_str(), 0755);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Get("a.choke"), "new");
}

INSTANTIATE_TEST_SUITE_P(Paths, SizeLimitTest,
                         ::testing::Values(LimitCase{"Atomic", true}, LimitCase{"InPlace", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SafeFileTest, ReadRefusesAFifoWithoutWaiting) {
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0644), 0);
    const auto start = std::chrono::steady_clock::now();
    const auto read = ReadRegularFile(Path("fifo"), 100);
    ASSERT_TRUE(std::holds_alternative<ReadError>(read));
    EXPECT_TRUE(std::get<ReadError>(read).notAFile);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

}  // namespace

// A name from a user's file: refused for what would garble or reverse the
// lines, lists and commands that show it; quoted with such characters shown
// as U+FFFD and cut to a length.
struct UserTextCase {
    const char* name;
    std::string text;
    files::UserTextFault fault;
};

class UserTextTest : public ::testing::TestWithParam<UserTextCase> {};

TEST_P(UserTextTest, RefusesWhatALineCannotShow) {
    EXPECT_EQ(files::CheckUserText(GetParam().text), GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UserTextTest,
    ::testing::Values(
        UserTextCase{"Plain", "Kool M\u00b5 60 \u2013 T 41/23/15", files::UserTextFault::None},
        UserTextCase{"TwoHundredCharacters", std::string(200, 'w'), files::UserTextFault::None},
        UserTextCase{"TwoHundredOne", std::string(201, 'w'), files::UserTextFault::TooLong},
        UserTextCase{"Nul", std::string("a\0b", 3), files::UserTextFault::Control},
        UserTextCase{"Escape", "a\x1b[31mb", files::UserTextFault::Control},
        UserTextCase{"C1", "a\u0085b", files::UserTextFault::Control},
        UserTextCase{"LineSeparator", "a\u2028b", files::UserTextFault::Control},
        UserTextCase{"RightToLeftOverride", "a\u202eb", files::UserTextFault::Bidi},
        UserTextCase{"FirstStrongIsolate", "a\u2068b", files::UserTextFault::Bidi},
        UserTextCase{"RightToLeftMark", "a\u200fb", files::UserTextFault::Bidi},
        UserTextCase{"ArabicLetterMark", "a\u061cb", files::UserTextFault::Bidi},
        UserTextCase{"BrokenUtf8", "a\xc3", files::UserTextFault::NotUtf8},
        UserTextCase{"Overlong", "\xc0\xaf", files::UserTextFault::NotUtf8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UserTextTest, QuotedShowsRefusedCharactersAndCuts) {
    EXPECT_EQ(files::Quoted("ab\u202ecd\x1b", 60), "ab\ufffdcd\ufffd");
    EXPECT_EQ(files::Quoted("\xff", 60), "\ufffd");
    EXPECT_EQ(files::Quoted(std::string(70, 'x'), 60), std::string(60, 'x') + "\u2026");
    // Whole characters only: a cut never splits a UTF-8 sequence.
    EXPECT_EQ(files::Shortened("\u00b5\u00b5\u00b5", 2), "\u00b5\u00b5\u2026");
}

}  // namespace files
