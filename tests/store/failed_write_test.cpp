/*
 * Makes settings and high-score writes fail in ways that hold even for root, and checks what is
 * left afterwards: the old file unchanged, no temporary file, a failure reported, and one line
 * said on stderr. The failures are forced by a plain file where the folder belongs, a file size
 * limit set with setrlimit, and a folder where the lock file belongs. The size limit and the
 * stderr redirect are set in a forked child, so they never reach the test process, which reads the
 * child's exit status as the result of its writes.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <fstream>
#include <functional>
#include <string>

#include "store/high_score_table.h"
#include "store/settings_store.h"
#include "tests/store/store_fixture.h"
#include "tests/support/settings_writes.h"

namespace zonero::test {
namespace {

using FailedWriteTest = StoreTest;

// Tests run as root, for whom permissions stop nothing; these make the write fail in
// ways that hold for root too.

TEST_F(FailedWriteTest, FolderPathTakenByAFile) {
    std::filesystem::create_directories(m_root);
    WriteFileBytes("");
    // With the folder removed after the file was written, a plain file can take its name, so any
    // write needs a folder that cannot be made.
    std::filesystem::remove_all(m_folder);
    {
        std::ofstream blocker(m_folder);
        blocker << "not a folder";
    }
    const SettingsStore store = Store();
    EXPECT_FALSE(test::WriteSetting(store, "Settings", "Width", 700));
    EXPECT_FALSE(EnterHighScore(store, "Alice", 3));
    EXPECT_EQ(store.GetProfileInt("Settings", "Width", 582), 582);
    // The blocking file must still be there: the failed write leaves what it found.
    EXPECT_TRUE(std::filesystem::is_regular_file(m_folder));
}

TEST_F(FailedWriteTest, DiskFullMidWriteLosesNothing) {
    const SettingsStore store = Store();
    ASSERT_TRUE(test::WriteSetting(store, "Settings", "LastUser", "Alice"));
    ASSERT_TRUE(EnterHighScore(store, "Alice", 7));
    const std::string before = FileBytes();

    // A file size limit makes write() fail part-way, as a full disk does.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Ignoring SIGXFSZ makes a write() past the limit return an error instead of killing the
        // child.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit leaves 100 bytes above the current size, so the 1 MiB value starts to be
        // written and fails part-way.
        const rlimit limit{before.size() + 100, before.size() + 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool written = WriteSetting(store, "Settings", "Big", std::string(1 << 20, 'b'));
        // Exit status 0 means the write reported failure; _exit ends the child without running the
        // parent's test teardown.
        _exit(written ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write must report failure";
    // The file is byte for byte what it was, and the high score entered before the failure still
    // reads back.
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(TemporaryFileCount(), 0);
    EXPECT_EQ(ReadHighScores(store)[0], (HighScoreRow{"Alice", 7}));
}

// A failed save is said on stderr, once however often it fails: the player would
// otherwise lose settings without a word.
TEST_F(FailedWriteTest, AFailedSaveIsSaidOnce) {
    const struct {
        const char* what;
        std::function<void()> inChild;
        const char* said;
    } cases[] = {
        {"disk full (file size limit)",
         [] {
             std::signal(SIGXFSZ, SIG_IGN);
             const rlimit limit{100, 100};
             setrlimit(RLIMIT_FSIZE, &limit);
         },
         "could not be saved"},
        {"lock file unusable",
         [this] { std::filesystem::create_directory(m_folder / "Zonero.conf.lock"); }, "lock file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty folder, so nothing left by the previous case changes the
        // result.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        // A pipe, as a file for the messages would be cut by the size limit too.
        int said[2];
        ASSERT_EQ(pipe(said), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // In the child, stderr is pointed at the pipe's write end before the case's failure is set
        // up and the store is made.
        if (child == 0) {
            ::dup2(said[1], 2);
            c.inChild();
            const SettingsStore store = Store();
            // Two separate writes fail here, yet at most one line may come of them.
            const bool first = test::WriteSetting(store, "Settings", "Big", std::string(4096, 'b'));
            const bool second =
                test::WriteSetting(store, "Settings", "Other", std::string(4096, 'o'));
            _exit(first || second ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the writes must report failure";
        // The parent closes its own write end so that read() sees end of file once the child has
        // exited.
        close(said[1]);
        std::string text;
        std::array<char, 4096> buffer{};
        for (ssize_t got = 0; (got = read(said[0], buffer.data(), buffer.size())) > 0;) {
            text.append(buffer.data(), static_cast<std::size_t>(got));
        }
        close(said[0]);
        // Exactly one newline in everything the child said means one message for both failures.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        EXPECT_NE(text.find(c.said), std::string::npos) << text;
        EXPECT_EQ(TemporaryFileCount(), 0);
    }
}

}  // namespace
}  // namespace zonero::test
