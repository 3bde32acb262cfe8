#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <functional>

namespace {

class TextFileTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path(const char* name) const { return dir_.filePath(QLatin1String(name)); }
    void Write(const char* name, const QByteArray& bytes) const {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QByteArray Read(const char* name) const {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
};

// Runs body in a child process (so that limits and identities it takes on do
// not touch the test) and returns its exit status; 99 when it did not exit.
int InChild(const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

TEST_F(TextFileTest, FifoIsUnreadableAndDoesNotBlock) {
    ASSERT_EQ(mkfifo(QFile::encodeName(Path("lang.ini")).constData(), 0600), 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(platform::ReadFirstLine(Path("lang.ini")));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(TextFileTest, DevicesAndDirectoriesAreUnreadable) {
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Path("zero")));
    EXPECT_FALSE(platform::ReadFirstLine(Path("zero")));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder")));
    EXPECT_FALSE(platform::ReadFirstLine(Path("folder")));
}

TEST_F(TextFileTest, ReadsTheFirstLineOfARegularFileThroughALink) {
    Write("real", "en\r\ncz\r\n");
    ASSERT_TRUE(QFile::link(Path("real"), Path("lang.ini")));
    EXPECT_EQ(platform::ReadFirstLine(Path("lang.ini")), QByteArray("en"));
}

TEST_F(TextFileTest, ReadsNoMoreThanTheCap) {
    Write("lang.ini", QByteArray(3 * platform::kFirstLineCap, 'x') + "\r\n");
    EXPECT_EQ(platform::ReadFirstLine(Path("lang.ini")), QByteArray(platform::kFirstLineCap, 'x'));
}

// RLIMIT_FSIZE makes every write that grows a file fail, as a full disk does.
TEST_F(TextFileTest, FullDiskKeepsTheOldFileAndReportsTheFailure) {
    Write("lang.ini", "cz\r\n");
    const int status = InChild([this] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        if (setrlimit(RLIMIT_FSIZE, &none) != 0) return 3;
        const auto error = platform::WriteLine(Path("lang.ini"), "en");
        return !error ? 1 : error->reason.empty() ? 2 : 0;
    });
    EXPECT_EQ(status, 0) << "1: reported success, 2: no reason given";
    EXPECT_EQ(Read("lang.ini"), QByteArray("cz\r\n"));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"lang.ini"});
}

// The atomic write needs a new file in the folder; when only the file itself
// is writable it is rewritten in place. Root ignores permissions, so the
// child takes the identity of nobody first.
TEST_F(TextFileTest, FolderNotWritableFileWritableWritesInPlace) {
    Write("lang.ini", "cz\r\n");
    ASSERT_TRUE(QFile::setPermissions(Path("lang.ini"), QFile::ReadOwner | QFile::WriteOwner |
                                                            QFile::ReadOther | QFile::WriteOther));
    ASSERT_TRUE(QFile::setPermissions(
        dir_.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    const int status = InChild([this] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 3;
        return platform::WriteLine(Path("lang.ini"), "en") ? 1 : 0;
    });
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Read("lang.ini"), QByteArray("en\r\n"));
}

// Started where it may not write, without a lang.ini there, the program keeps
// its language in the configuration folder and finds it there next time; a
// lang.ini in the working directory still wins.
TEST_F(TextFileTest, UnwritableWorkingFolderUsesTheConfigurationFolder) {
    const QString work = Path("work"), config = Path("config");
    ASSERT_TRUE(QDir().mkdir(work) && QDir().mkdir(config));
    ASSERT_TRUE(QFile::setPermissions(
        work, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    const auto everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(config, everyone) &&
                QFile::setPermissions(dir_.path(), everyone));
    const int status = InChild([&] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 3;
        if (!QDir::setCurrent(work)) return 4;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        const QString written = platform::SettingsFileForWriting(QStringLiteral("lang.ini"));
        if (written != config + QStringLiteral("/chokedesigner/lang.ini")) return 5;
        if (platform::WriteLine(written, "en")) return 6;
        const QString read = platform::SettingsFileForReading(QStringLiteral("lang.ini"));
        return platform::ReadFirstLine(read) == QByteArray("en") ? 0 : 7;
    });
    EXPECT_EQ(status, 0) << "5: not the configuration folder, 6: not written, 7: not read back";
    EXPECT_EQ(QFile(config + QStringLiteral("/chokedesigner/lang.ini")).size(), 4);

    // A lang.ini in the working directory wins, for reading and writing.
    QFile::setPermissions(work, everyone);
    {
        QFile file(work + QStringLiteral("/lang.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("cz\r\n");
    }
    QFile::setPermissions(work,
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    const int wins = InChild([&] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 3;
        if (!QDir::setCurrent(work)) return 4;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        const QString read = platform::SettingsFileForReading(QStringLiteral("lang.ini"));
        return read == QStringLiteral("lang.ini") &&
                       platform::ReadFirstLine(read) == QByteArray("cz")
                   ? 0
                   : 1;
    });
    QFile::setPermissions(work, everyone);
    EXPECT_EQ(wins, 0);
}

}  // namespace
