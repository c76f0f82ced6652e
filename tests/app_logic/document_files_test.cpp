/*
 * Tests OpenDocumentFile and SaveDocumentFile. Each returns an empty string on success, and
 * otherwise "Cannot open" or "Cannot save" with the shown path in quotes, a newline and a reason.
 * Also tests WithDocumentExtension. The fixture gives each test a temporary folder that others can
 * enter. Permission cases run through FailureWithoutPrivileges, because root ignores mode bits.
 * OtherNames catches temporary files that a save leaves behind. Message tests check that the shown
 * path is valid UTF-8 and that long paths are shortened in the middle.
 */
#include "app/document_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <system_error>

#include "tests/support/temporary_folder.h"

namespace zonero {

namespace fs = std::filesystem;

namespace {

class DocumentFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is mode 0755.
        m_dir = m_temporary.Path();
        // Reachable for the unprivileged child of the permission tests.
        fs::permissions(m_dir, fs::perms::owner_all | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read |
                                   fs::perms::others_exec);
    }

    fs::path Write(const std::string& name, const std::string& contents) {
        const fs::path path = m_dir / name;
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Names in the folder other than `keep`: a temporary file left behind shows here.
    std::vector<std::string> OtherNames(const std::string& keep) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir)) {
            if (entry.path().filename() != keep) {
                names.push_back(entry.path().filename().string());
            }
        }
        return names;
    }

    test::TemporaryFolder m_temporary{"zonero-files"};
    fs::path m_dir;
};

// The tests run as root, whom permission bits do not stop: the command runs in a child
// that has given root up, and its message comes back through a pipe.
std::string FailureWithoutPrivileges(const std::function<std::string()>& command) {
    // A process that is not root is already stopped by permission bits, so the command runs
    // directly.
    if (::geteuid() != 0) {
        return command();
    }
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) {
        return "no pipe";
    }
    const pid_t pid = ::fork();
    // In the child, the read end is closed and the ids are dropped before the command runs.
    if (pid == 0) {
        ::close(pipe[0]);
        // The group changes first, because after setuid the process could no longer change it. If
        // either call fails, the child exits 255 and the parent reports "child failed".
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
            ::_exit(255);
        }
        const std::string message = command();
        // The exit status tells the parent whether the whole message went into the pipe.
        const bool sent = ::write(pipe[1], message.data(), message.size()) ==
                          static_cast<ssize_t>(message.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipe[1]);
    std::string message;
    std::array<char, 4096> buffer{};
    // Reads until end of file. It comes once the child exits, because the parent has closed its
    // own write end first.
    for (ssize_t count = 0; (count = ::read(pipe[0], buffer.data(), buffer.size())) > 0;) {
        message.append(buffer.data(), static_cast<std::size_t>(count));
    }
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The message is used only when the child exited with 0. A failed id drop or a short write
    // gives "child failed".
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? message : "child failed";
}

TEST_F(DocumentFilesTest, OpensAnyFileThatIsNotAFolder) {
    const fs::path empty = Write("empty.znr", "");
    // The bytes include a NUL, 0xFF and a PNG signature, so opening must not depend on the content
    // being text.
    const fs::path binary = Write("binary.ZNR", std::string("\0\xff\x89PNG\r\n\x1a\n", 10));
    const fs::path huge = m_dir / "huge.znr";
    { std::ofstream create(huge); }
    fs::resize_file(huge, 64ull << 30);  // sparse: takes no disk space
    const fs::path toZero = m_dir / "zero.znr";
    fs::create_symlink("/dev/zero", toZero);

    // An empty file, binary bytes, a 64 GiB sparse file and a link to a device all open.
    for (const auto& path : {empty, binary, huge, toZero}) {
        EXPECT_EQ(OpenDocumentFile(path), "") << path;
    }
    // Opening must leave the bytes and the size as they were.
    EXPECT_EQ(Read(binary), std::string("\0\xff\x89PNG\r\n\x1a\n", 10));
    EXPECT_EQ(fs::file_size(huge), 64ull << 30);
}

TEST_F(DocumentFilesTest, OpeningAFifoWithoutWriterDoesNotBlock) {
    const fs::path fifo = m_dir / "pipe.znr";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The open runs on another thread, so a blocking open cannot hang the test body.
    auto opened = std::async(std::launch::async, [&] { return OpenDocumentFile(fifo); });
    if (opened.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Give the blocked open a writer so that the test ends, failed.
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        ADD_FAILURE() << "opening a FIFO blocked";
        opened.wait();
        ::close(writer);
        return;
    }
    EXPECT_EQ(opened.get(), "");
}

TEST_F(DocumentFilesTest, FailsForWhatCannotBeOpened) {
    const fs::path file = Write("plain.znr", "x");
    // A dangling link reports a missing file. A link to itself reports the system's ELOOP text
    // with a period added.
    fs::create_symlink(m_dir / "nowhere.znr", m_dir / "dangling.znr");
    fs::create_symlink(m_dir / "loop.znr", m_dir / "loop.znr");
    fs::create_directory(m_dir / "folder.znr");

    const struct {
        fs::path path;
        std::string reason;
    } cases[] = {
        {m_dir / "missing.znr", "The file does not exist."},
        {m_dir / "dangling.znr", "The file does not exist."},
        {m_dir / "folder.znr", "It is a folder, not a file."},
        {file / "child.znr", "A part of the path is not a folder."},
        {m_dir / "loop.znr", std::generic_category().message(ELOOP) + "."},
        {"", "The file does not exist."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OpenDocumentFile(c.path), "Cannot open \"" + c.path.string() + "\".\n" + c.reason)
            << c.path;
    }
}

TEST_F(DocumentFilesTest, FailureMessagesAreTextWhateverTheFileName) {
    const struct {
        std::string name;
        std::string shown;
    } cases[] = {
        {"ünïcode.znr", "ünïcode.znr"},
        {"\xff\xfe.znr", "\uFFFD\uFFFD.znr"},
        {"half\xc3.znr", "half\uFFFD.znr"},
        {"overlong\xc0\xaf.znr", "overlong\uFFFD\uFFFD.znr"},
        {"surrogate\xed\xa0\x80.znr", "surrogate\uFFFD\uFFFD\uFFFD.znr"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OpenDocumentFile(m_dir / c.name),
                  "Cannot open \"" + (m_dir / c.shown).string() + "\".\nThe file does not exist.");
        // Saving into a missing folder reports the folder, with the same replacement in the shown
        // path.
        EXPECT_EQ(SaveDocumentFile(m_dir / "missing" / c.name),
                  "Cannot save \"" + (m_dir / "missing" / c.shown).string() +
                      "\".\nThe folder does not exist.");
    }
}

// A name of any length shows in at most 80 characters, its start and its end kept, and
// never cut inside a character.
TEST_F(DocumentFilesTest, LongNamesShowShortenedInTheMiddle) {
    const std::string ellipsis = "\u2026";
    const std::string huge = "start/" + std::string(131000, 'x') + "/end.znr";
    // Here é is two bytes, so the limit counts characters, not bytes.
    const std::string wide = std::string(20, 'a') + [] {
        std::string s;
        for (int i = 0; i < 100; ++i) {
            s += "\u00e9";
        }
        return s;
    }() + "tail.znr";
    const struct {
        std::string name;
        std::string shown;
    } cases[] = {
        {std::string(80, 'n'), std::string(80, 'n')},
        {std::string(81, 'n'), std::string(39, 'n') + ellipsis + std::string(40, 'n')},
        {huge, "start/" + std::string(33, 'x') + ellipsis + std::string(32, 'x') + "/end.znr"},
        {wide, std::string(20, 'a') +
                   [] {
                       std::string s;
                       for (int i = 0; i < 19; ++i) {
                           s += "\u00e9";
                       }
                       return s;
                   }() +
                   ellipsis +
                   [] {
                       std::string s;
                       for (int i = 0; i < 32; ++i) {
                           s += "\u00e9";
                       }
                       return s;
                   }() +
                   "tail.znr"},
    };
    for (const auto& c : cases) {
        const std::string message = OpenDocumentFile(c.name);
        // Only the first line is compared, because the reason after the newline depends on why the
        // path fails.
        EXPECT_EQ(message.substr(0, message.find('\n')), "Cannot open \"" + c.shown + "\".")
            << c.name.size();
    }
}

TEST_F(DocumentFilesTest, FailsForAnUnreadableFile) {
    const fs::path file = Write("secret.znr", "x");
    // With no permissions, the owner can read the file only as root, so the check runs without
    // privileges.
    fs::permissions(file, fs::perms::none);
    EXPECT_EQ(FailureWithoutPrivileges([&] { return OpenDocumentFile(file); }),
              "Cannot open \"" + file.string() + "\".\nYou have no permission to read it.");
}

TEST_F(DocumentFilesTest, SavesAnEmptyFileAndLeavesNothingElse) {
    const fs::path path = m_dir / "blah.ZNR";
    ASSERT_EQ(SaveDocumentFile(path), "");
    EXPECT_TRUE(fs::is_regular_file(path));
    EXPECT_EQ(fs::file_size(path), 0u);
    // Nothing but the saved file remains in the folder.
    EXPECT_TRUE(OtherNames("blah.ZNR").empty());
}

TEST_F(DocumentFilesTest, SavingOverAFileEmptiesItAndKeepsItsPermissions) {
    const fs::path path = Write("old.znr", "previous contents");
    // The file has mode 0640, and saving must empty it in place of giving it a new default mode.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(SaveDocumentFile(path), "");
    EXPECT_EQ(fs::file_size(path), 0u);
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_TRUE(OtherNames("old.znr").empty());
}

TEST_F(DocumentFilesTest, SavingOverASymbolicLinkReplacesTheLinkNotItsTarget) {
    const fs::path victim = Write("victim.txt", "must survive");
    const fs::path link = m_dir / "link.znr";
    fs::create_symlink(victim, link);
    ASSERT_EQ(SaveDocumentFile(link), "");
    // The link itself becomes an empty regular file, and its target keeps its bytes.
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_EQ(fs::file_size(link), 0u);
    EXPECT_EQ(Read(victim), "must survive");
}

TEST_F(DocumentFilesTest, SaveFailuresChangeNothing) {
    fs::create_directory(m_dir / "folder.znr");
    Write("folder.znr/inside", "kept");
    const struct {
        fs::path path;
        std::string reason;
    } cases[] = {
        {m_dir / "missing" / "blah.ZNR", "The folder does not exist."},
        {m_dir / "folder.znr", "A folder of that name is in the way."},
        {m_dir / "folder.znr" / "", "A folder of that name is in the way."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SaveDocumentFile(c.path), "Cannot save \"" + c.path.string() + "\".\n" + c.reason)
            << c.path;
    }
    // A failed save must leave the folder's contents and the folder itself as they were.
    EXPECT_EQ(Read(m_dir / "folder.znr" / "inside"), "kept");
    EXPECT_TRUE(OtherNames("folder.znr").empty());
}

TEST_F(DocumentFilesTest, SavingIntoAReadOnlyFolderFailsAndLeavesNoFile) {
    const fs::path folder = m_dir / "readonly";
    fs::create_directory(folder);
    // The folder is mode 0705: others may read and enter it but not write to it.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    const fs::path path = folder / "blah.ZNR";
    EXPECT_EQ(FailureWithoutPrivileges([&] { return SaveDocumentFile(path); }),
              "Cannot save \"" + path.string() + "\".\nYou have no permission to write there.");
    // The failed save must leave no temporary or partial file in the folder.
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST(DocumentExtensionTest, AddsTheExtensionOnlyToANameWithout) {
    // The extension is added only to a name without one. Any existing extension, of any case or
    // kind, stays. A path ending in a slash stays as it is.
    const std::pair<fs::path, fs::path> cases[] = {
        {"game", "game.ZNR"},       {"/home/me/game", "/home/me/game.ZNR"},
        {"game.znr", "game.znr"},   {"notes.txt", "notes.txt"},
        {"/home/me/", "/home/me/"},
    };
    for (const auto& [typed, saved] : cases) {
        EXPECT_EQ(WithDocumentExtension(typed), saved) << typed;
    }
}

}  // namespace

}  // namespace zonero
