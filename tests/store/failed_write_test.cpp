#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>

#include "frame/score_table/high_score_table.h"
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
    std::filesystem::remove_all(m_folder);
    {
        std::ofstream blocker(m_folder);
        blocker << "not a folder";
    }
    const SettingsStore store = Store();
    EXPECT_FALSE(WriteSetting(store, "Settings", "Width", 700));
    EXPECT_FALSE(InsertHighScore(store, "Alice", 3));
    EXPECT_EQ(store.GetProfileInt("Settings", "Width", 582), 582);
    EXPECT_TRUE(std::filesystem::is_regular_file(m_folder));
}

TEST_F(FailedWriteTest, DiskFullMidWriteLosesNothing) {
    const SettingsStore store = Store();
    ASSERT_TRUE(WriteSetting(store, "Settings", "LastUser", "Alice"));
    ASSERT_TRUE(InsertHighScore(store, "Alice", 7));
    const std::string before = FileBytes();

    // A file size limit makes write() fail part-way, as a full disk does.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{before.size() + 100, before.size() + 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool written = WriteSetting(store, "Settings", "Big", std::string(1 << 20, 'b'));
        _exit(written ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write must report failure";
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(TemporaryFileCount(), 0);
    EXPECT_EQ(ReadHighScores(store)[0], (HighScoreRow{"Alice", 7}));
}

}  // namespace
}  // namespace zonero::test
