/*
 * Exercises ReplaceFileAtomically, IsTemporaryFileOf and RemoveStaleTemporaries in a fresh folder
 * per test. After each call the tests read back the bytes, the permission bits and the sorted
 * folder listing. The fixture pins the umask to 022 so the expected modes can be worked out, and
 * restores the old umask afterwards. Tests that change process-wide state, a file size limit and a
 * signal disposition, do it in a forked child so the test runner keeps its own. A killed-writer
 * helper leaves a half-written temporary behind for the clean-up test.
 */
#include "base/atomic_file.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/killed_writer.h"
#include "tests/support/temporary_folder.h"

namespace zonero {

namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes; a file that cannot be opened reads as empty.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates or truncates the file, then writes the bytes unchanged.
void Write(const fs::path& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

// Uses lstat so a link is examined itself and not followed. The mask keeps the permission bits
// plus setuid, setgid and sticky, and drops the file-type bits.
mode_t ModeOf(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777U;
}

// Sorted so a listing can be compared whole against an expected vector. Hidden dot-names are
// listed too, which is how leftover temporaries show up.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class AtomicFileTest : public ::testing::Test {
protected:
    // With umask 022, a requested mode of 0666 comes out as 0644 for a new file.
    void SetUp() override { m_oldUmask = ::umask(022); }
    void TearDown() override { ::umask(m_oldUmask); }

    test::TemporaryFolder m_folder{"zonero-atomic"};
    mode_t m_oldUmask = 0;
};

TEST_F(AtomicFileTest, WritesTheBytesAndLeavesNoOtherFile) {
    const fs::path file = m_folder / "a.conf";
    struct Case {
        const char* what;
        std::function<void()> before;
        mode_t newFileMode;
        mode_t expectMode;
    };
    // A new file gets the asked mode less the umask, for example 0666 & ~022 = 0644. An existing
    // file keeps its own bits whatever mode is passed, for example 0640 stays 0640 though 0666 is
    // asked.
    const Case cases[] = {
        {"new file: the asked mode less the umask", [] {}, 0666, 0644},
        {"new private file", [] {}, 0600, 0600},
        {"an existing file keeps its bits",
         [&] {
             Write(file, "old");
             fs::permissions(file, fs::perms(0640));
         },
         0666, 0640},
        {"an existing read-only file keeps them too",
         [&] {
             Write(file, "old");
             fs::permissions(file, fs::perms(0444));
         },
         0600, 0444},
    };
    for (const Case& c : cases) {
        // Removes the file left by the previous case, so a "new file" case really starts with no
        // file; removing a missing file is not an error.
        fs::remove(file);
        c.before();
        ASSERT_EQ(ReplaceFileAtomically(file, "new bytes\n", c.newFileMode), 0) << c.what;
        EXPECT_EQ(Read(file), "new bytes\n") << c.what;
        EXPECT_EQ(ModeOf(file), c.expectMode) << c.what;
        // Exactly one name left means the temporary was renamed into place and nothing else was
        // created.
        EXPECT_EQ(Names(m_folder.Path()), std::vector<std::string>{"a.conf"}) << c.what;
    }
}

TEST_F(AtomicFileTest, ALinkAtTheNameIsReplacedAndItsTargetLeftAlone) {
    const fs::path victim = m_folder / "victim";
    Write(victim, "precious");
    // The name to be saved is a link pointing at another file.
    fs::create_symlink(victim, m_folder / "a.conf");
    ASSERT_EQ(ReplaceFileAtomically(m_folder / "a.conf", "new", 0600), 0);
    EXPECT_EQ(Read(victim), "precious");
    // The link itself is replaced by a regular file rather than written through.
    EXPECT_FALSE(fs::is_symlink(m_folder / "a.conf"));
    EXPECT_EQ(Read(m_folder / "a.conf"), "new");
}

// Whatever is planted in the folder beforehand, at any name, is never written through.
TEST_F(AtomicFileTest, PlantedLinksAreNeverWrittenThrough) {
    const fs::path victim = m_folder / "victim";
    Write(victim, "precious");
    const fs::path file = m_folder / "a.conf";
    // Plants links at names a temporary might plausibly take, including one built from this
    // process id.
    for (const std::string& guess : std::vector<std::string>{
             ".a.conf." + std::to_string(::getpid()), ".a.conf.tmp-XXXXXX", ".a.conf.tmp-",
             ".a.conf.tmp", "a.conf.tmp", ".a.conf.swp", "a.conf~"}) {
        fs::create_symlink(victim, m_folder / guess);
    }
    // Twenty saves give any temporary-naming scheme many chances to land on a planted name.
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(ReplaceFileAtomically(file, "round " + std::to_string(i), 0600), 0);
    }
    EXPECT_EQ(Read(victim), "precious");
    EXPECT_EQ(Read(file), "round 19");
}

// A writer killed mid-write leaves its temporary behind; only such a file is removed
// later, never a file of the user's that merely looks like one.
TEST_F(AtomicFileTest, OnlyTemporariesLeftByOurWritersAreRemoved) {
    const fs::path file = m_folder / "a.conf";
    Write(file, "old");
    test::KillAWriterMidWrite(file);
    // Names sorts, so index 0 is taken to be the temporary; the IsTemporaryFileOf assertion below
    // confirms that guess.
    const std::vector<std::string> afterKill = Names(m_folder.Path());
    ASSERT_EQ(afterKill.size(), 2u);
    const std::string stale = afterKill[0];
    ASSERT_TRUE(IsTemporaryFileOf(file, stale)) << stale;

    // Killed writers' temporaries that are not ours to remove any more.
    test::KillAWriterMidWrite(file);
    // Two more kills give two more temporaries. One is handed to another owner and the other is
    // turned into a link, and both must then survive clean-up.
    test::KillAWriterMidWrite(file);
    std::vector<std::string> others;
    for (const std::string& name : Names(m_folder.Path())) {
        if (name != stale && name != "a.conf") {
            others.push_back(name);
        }
    }
    ASSERT_EQ(others.size(), 2u);
    const std::string anotherUsers = others[0];
    // Needs the right to change ownership; the check at the end expects this file to stay.
    ASSERT_EQ(::chown((m_folder / anotherUsers).c_str(), 12345, 12345), 0);
    const std::string aLink = others[1];
    fs::remove(m_folder / aLink);
    fs::create_symlink("a.conf", m_folder / aLink);

    std::string wrongCheck = stale;
    // A lookalike that differs from the real temporary only in its last character.
    wrongCheck.back() = wrongCheck.back() == 'A' ? 'B' : 'A';
    // Lookalikes that are near misses: a pattern-like name, a longer pattern, a changed last
    // character, one character short, one extra character and a dot prefix.
    const std::vector<std::string> usersFiles = {
        ".a.conf.tmp-AAAAAA", ".a.conf.zonero-tmp-AAAAAAAAAAAAAAAA",
        wrongCheck,           stale.substr(0, stale.size() - 1),
        stale + "x",          "." + stale};
    for (const std::string& name : usersFiles) {
        EXPECT_FALSE(IsTemporaryFileOf(file, name)) << name;
        Write(m_folder / name, "mine");
    }
    // A temporary belongs to one target name only, not to a different file in the same folder.
    EXPECT_FALSE(IsTemporaryFileOf(m_folder / "b.conf", stale));

    RemoveStaleTemporaries(file);
    const std::vector<std::string> left = Names(m_folder.Path());
    EXPECT_EQ(std::count(left.begin(), left.end(), stale), 0);
    for (const std::string& name : usersFiles) {
        EXPECT_EQ(Read(m_folder / name), "mine") << name;
    }
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(m_folder / anotherUsers)));
    EXPECT_TRUE(fs::is_symlink(m_folder / aLink));
    // The link planted at a killed writer's name points at a.conf, so this shows clean-up did not
    // write or delete through it.
    EXPECT_EQ(Read(file), "old");
}

TEST_F(AtomicFileTest, TemporariesFitBesideTheLongestName) {
    // 255 bytes is the usual longest single name on common file systems, so the temporary's name
    // cannot just be this name plus a suffix.
    const fs::path longest = m_folder / std::string(255, 'n');
    EXPECT_EQ(ReplaceFileAtomically(longest, "x", 0600), 0);
    EXPECT_EQ(Read(longest), "x");
}

// A failed save is said once per file, for writes that nobody else would report.
TEST_F(AtomicFileTest, AFailedWriteIsSaidOnceUnlessTheCallerReportsIt) {
    const fs::path missing = m_folder / "no-such-folder" / "a.conf";
    ::testing::internal::CaptureStderr();
    // The parent folder is missing, so the save fails with ENOENT; with LeftToCaller nothing is
    // printed.
    EXPECT_EQ(ReplaceFileAtomically(missing, "x", 0600, FailureNotice::LeftToCaller), ENOENT);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ReplaceFileAtomically(missing, "x", 0600), ENOENT);
    // Two failures for the same file produce only one line of stderr.
    EXPECT_EQ(ReplaceFileAtomically(missing, "y", 0600), ENOENT);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(missing.string()), std::string::npos) << said;
    EXPECT_NE(said.find("could not be saved"), std::string::npos) << said;
}

TEST_F(AtomicFileTest, FailuresLeaveTheOldFileAndNoTemporary) {
    const fs::path file = m_folder / "a.conf";
    struct Case {
        const char* what;
        fs::path target;
        int expectError;
    };
    fs::create_directory(m_folder / "dir.conf");
    // A folder at the name gives EISDIR. A missing parent gives ENOENT. A path ending in a
    // separator, which has no file name, gives EISDIR as well.
    const Case cases[] = {
        {"a folder at the name", m_folder / "dir.conf", EISDIR},
        {"a missing folder", m_folder / "missing" / "a.conf", ENOENT},
        {"no name at all", m_folder.Path() / "", EISDIR},
    };
    Write(file, "old");
    for (const Case& c : cases) {
        EXPECT_EQ(ReplaceFileAtomically(c.target, "new", 0600), c.expectError) << c.what;
        EXPECT_EQ(Read(file), "old") << c.what;
        // After every failure the listing still holds only the two prior entries, so no temporary
        // is left over.
        EXPECT_EQ(Names(m_folder.Path()), (std::vector<std::string>{"a.conf", "dir.conf"}))
            << c.what;
    }
}

// A file size limit (ulimit -f) must fail the write with EFBIG, not kill the process,
// and the half-written temporary must go. The program ignores SIGXFSZ at start-up; the
// child here does the same.
TEST_F(AtomicFileTest, AFileSizeLimitFailsTheWriteAndRemovesTheTemporary) {
    const fs::path file = m_folder / "icon.png";
    Write(file, "old");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        // Caps files written by this child at 4096 bytes, far below the 100000 it tries to write.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(ReplaceFileAtomically(file, std::string(100000, 'x'), 0644));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // If the signal had not been ignored, the child would have been killed instead of exiting, and
    // this reports which signal it was.
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), EFBIG);
    EXPECT_EQ(Read(file), "old");
    EXPECT_EQ(Names(m_folder.Path()), std::vector<std::string>{"icon.png"});
}

}  // namespace

}  // namespace zonero
