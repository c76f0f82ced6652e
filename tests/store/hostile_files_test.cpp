#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <string>

#include "store/settings_store.h"
#include "tests/store/store_fixture.h"
#include "tests/support/settings_writes.h"

namespace zonero::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class HostileFilesTest : public StoreTest {
protected:
    // Runs `check` in a child that is killed after `seconds`: a store that hangs on a
    // FIFO or reads /dev/zero without end fails the test instead of freezing it.
    static void InChildWithin(int seconds, const std::function<bool()>& check) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::alarm(static_cast<unsigned>(seconds));
            ::_exit(check() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "the store hung or crashed (signal "
                                       << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << ")";
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
};

// A dotfiles manager keeps the real file elsewhere and links to it: the link stays a
// link and the file it points at gets the new content, in its own folder.
TEST_F(HostileFilesTest, ALinkedSettingsFileStaysALink) {
    const fs::path dotfiles = m_root / "dotfiles";
    fs::create_directories(dotfiles);
    fs::create_directories(m_folder);
    struct Case {
        const char* what;
        fs::path linkText;
    };
    const Case cases[] = {
        {"absolute link", dotfiles / "zonero.conf"},
        {"relative link", fs::path("..") / "dotfiles" / "zonero.conf"},
    };
    for (const Case& c : cases) {
        std::ofstream(dotfiles / "zonero.conf") << "; mine\n[Settings]\nWidth=600\n";
        fs::remove(m_file);
        fs::create_symlink(c.linkText, m_file);
        ASSERT_TRUE(WriteSetting(Store(), "Settings", "SwapButtons", 1)) << c.what;
        EXPECT_TRUE(fs::is_symlink(m_file)) << c.what;
        EXPECT_EQ(Store().GetProfileInt("Settings", "SwapButtons", 0), 1) << c.what;
        EXPECT_EQ(Store().GetProfileInt("Settings", "Width", 0), 600) << c.what;
        std::ifstream in(dotfiles / "zonero.conf");
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        EXPECT_THAT(text, HasSubstr("; mine")) << c.what;
        EXPECT_EQ(std::distance(fs::directory_iterator(dotfiles), fs::directory_iterator()), 1)
            << c.what << ": something was left beside the target";
    }
}

TEST_F(HostileFilesTest, AReadOnlyFileIsNeverWrittenAndSaidSoOnce) {
    WriteFileBytes("[Settings]\nWidth=600\n");
    fs::permissions(m_file, fs::perms(0444));
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(WriteSetting(Store(), "Settings", "Width", 700));
    EXPECT_FALSE(WriteSetting(Store(), "Settings", "Height", 500));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(FileBytes(), "[Settings]\nWidth=600\n");
    EXPECT_EQ(fs::status(m_file).permissions(), fs::perms(0444));
    EXPECT_EQ(Store().GetProfileInt("Settings", "Width", 0), 600);
    EXPECT_THAT(said, HasSubstr("read-only"));
    EXPECT_EQ(said.find("read-only"), said.rfind("read-only")) << said;
    // A write that changes nothing needs no file and is no failure.
    EXPECT_TRUE(WriteSetting(Store(), "Settings", "Width", 600));
}

// Whatever is at the path that is no settings file reads as no settings, never blocks,
// never eats memory, and is never replaced.
TEST_F(HostileFilesTest, WhatIsNoSettingsFileReadsAsDefaultsAndStays) {
    fs::create_directories(m_folder);
    struct Case {
        const char* what;
        std::function<void()> make;
        std::function<bool()> unchanged;
    };
    const Case cases[] = {
        {"a FIFO without a writer", [&] { ::mkfifo(m_file.c_str(), 0600); },
         [&] { return fs::is_fifo(m_file); }},
        {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", m_file); },
         [&] { return fs::is_symlink(m_file) && fs::read_symlink(m_file) == "/dev/zero"; }},
        {"a folder", [&] { fs::create_directory(m_file); },
         [&] { return fs::is_directory(m_file); }},
        {"a file of 17 MB",
         [&] {
             WriteFileBytes("[Settings]\nWidth=600\n");
             fs::resize_file(m_file, 17 * 1024 * 1024);
         },
         [&] { return fs::file_size(m_file) == 17 * 1024 * 1024; }},
    };
    for (const Case& c : cases) {
        fs::remove_all(m_file);
        c.make();
        ::testing::internal::CaptureStderr();
        InChildWithin(20, [&] {
            const SettingsStore store = Store();
            return store.GetProfileInt("Settings", "Width", 582) == 582 &&
                   !WriteSetting(store, "Settings", "Width", 700) &&
                   store.GetProfileString("Settings", "LastUser", "Anonymous") == "Anonymous";
        });
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(c.unchanged()) << c.what;
        EXPECT_THAT(said, HasSubstr("Zonero: the settings file")) << c.what;
    }
}

// Another process holding the lock for good must not freeze the program: the write is
// given up after a bounded wait, the next one gives up sooner, and nothing is lost.
TEST_F(HostileFilesTest, ALockHeldElsewhereDelaysAWriteOnlyABoundedTime) {
    ASSERT_TRUE(WriteSetting(Store(), "Settings", "Width", 600));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const int fd = ::open((m_file.string() + ".lock").c_str(), O_RDWR);
        ::flock(fd, LOCK_EX);
        ::write(ready[1], "x", 1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);

    ::testing::internal::CaptureStderr();
    InChildWithin(30, [&] {
        const SettingsStore store = Store();
        const auto start = std::chrono::steady_clock::now();
        const bool first = WriteSetting(store, "Settings", "Width", 700);
        const auto firstWait = std::chrono::steady_clock::now() - start;
        const bool second = WriteSetting(store, "Settings", "Height", 500);
        const auto secondWait = std::chrono::steady_clock::now() - start - firstWait;
        // The second wait is the shorter one whatever the machine's speed.
        return !first && !second && firstWait >= SettingsStore::kLockWait &&
               secondWait < SettingsStore::kLockWait;
    });
    const std::string said = ::testing::internal::GetCapturedStderr();
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_THAT(said, HasSubstr("locked by another process"));
    EXPECT_EQ(Store().GetProfileInt("Settings", "Width", 0), 600);
    EXPECT_TRUE(WriteSetting(Store(), "Settings", "Width", 700));
}

// Reads keep a parse only while the file is the same: every change from outside, by
// another copy's replacement or by an edit in place, is seen by the next read.
TEST_F(HostileFilesTest, ReadsSeeEveryChangeFromOutside) {
    const SettingsStore store = Store();
    ASSERT_TRUE(WriteSetting(store, "Settings", "Width", 600));
    EXPECT_EQ(store.GetProfileInt("Settings", "Width", 0), 600);
    ASSERT_TRUE(WriteSetting(Store(), "Settings", "Width", 610));
    EXPECT_EQ(store.GetProfileInt("Settings", "Width", 0), 610);
    WriteFileBytes("[Settings]\nWidth=6200\n");
    EXPECT_EQ(store.GetProfileInt("Settings", "Width", 0), 6200);
    fs::remove(m_file);
    EXPECT_EQ(store.GetProfileInt("Settings", "Width", 1), 1);
}

}  // namespace
}  // namespace zonero::test
