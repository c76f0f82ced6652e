// Where the unfinished game is kept, and how the file is written, read and removed.
#include "store/saved_game_file.h"

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "model/board_generator.h"
#include "model/saved_game_format.h"
#include "tests/support/isolated_home.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temporary_folder.h"

namespace zonero::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Builds a game from the board generated for seed, with one guess of 4 at square (2, 3). For clues
// = 49, k runs from 0 to 48 and passes every pair of k % 7 and k / 7 from (0, 0) to (6, 6).
SavedGame GameOfSeed(unsigned seed, int clues) {
    SavedGame saved;
    saved.secret = GenerateBoardFromSeed(seed).board;
    saved.guess[SquareIndex(2, 3)] = 4;
    for (int k = 0; k < clues; ++k) {
        saved.clues.push_back(MakeClue(saved.secret, k % 7, k / 7));
    }
    return saved;
}

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces any existing content; the temporary stream is closed at the end of the statement.
void WriteBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// lstat reports a link's own mode, not its target's, and the mask keeps permission bits and drops
// the file type.
mode_t ModeOf(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777U;
}

class SavedGameFileTest : public ::testing::Test {
protected:
    void SetUp() override { IsolateUserDirs(); }

    TemporaryFolder m_temporary{"zonero-saved-game"};
    // Two levels that do not exist yet, as on a first run without ~/.local/state.
    fs::path m_folder = m_temporary / "state" / "zonero";
    // Neither level exists before a test, so a write has to create both.
    fs::path m_file = m_folder / "unfinished-game";
};

TEST_F(SavedGameFileTest, LivesInXdgStateHomeWhenAbsoluteElseInDotLocalState) {
    const ScopedEnv home("HOME", "/home/tester");
    const struct {
        const char* xdg;
        const char* expected;
    } cases[] = {
        {"/custom/state", "/custom/state/zonero/unfinished-game"},
        {nullptr, "/home/tester/.local/state/zonero/unfinished-game"},
        {"", "/home/tester/.local/state/zonero/unfinished-game"},
        {"relative/state", "/home/tester/.local/state/zonero/unfinished-game"},
        {"~/state", "/home/tester/.local/state/zonero/unfinished-game"},
    };
    for (const auto& c : cases) {
        const ScopedEnv xdg("XDG_STATE_HOME", c.xdg);
        // Normalising makes only the resulting path count, not how it was joined; relative, tilde
        // and empty values must fall back to HOME.
        EXPECT_EQ(SavedGamePath().lexically_normal(), fs::path(c.expected))
            << (c.xdg == nullptr ? "unset" : c.xdg);
    }
}

TEST_F(SavedGameFileTest, AWriteMakesAPrivateFolderAndReadsBack) {
    const SavedGame saved = GameOfSeed(3, 5);
    // An empty problem string means success.
    ASSERT_EQ(WriteSavedGame(m_file, saved, 0).problem, "");
    EXPECT_EQ(ModeOf(m_folder), 0700U);
    // Both folder levels the write created must be private.
    EXPECT_EQ(ModeOf(m_folder.parent_path()), 0700U);
    EXPECT_EQ(ModeOf(m_file), 0600U);
    EXPECT_EQ(Bytes(m_file), EncodeSavedGame(saved));
    const SavedGameRead read = ReadSavedGame(m_file);
    ASSERT_TRUE(read.game.has_value()) << read.problem;
    EXPECT_EQ(*read.game, saved);
    EXPECT_EQ(read.problem, "");
}

// The new file is renamed over the old one: a reader holding the old one (here a second
// link to it) sees it whole, and nothing is left beside the file.
TEST_F(SavedGameFileTest, AWriteReplacesTheOldFileWhole) {
    const SavedGame first = GameOfSeed(3, 49);
    const SavedGame second = GameOfSeed(4, 1);
    ASSERT_EQ(WriteSavedGame(m_file, first, 0).problem, "");
    const fs::path held = m_temporary / "held";
    // The hard link keeps the old file reachable; if the write replaced it by rename, held still
    // has the first game's bytes.
    fs::create_hard_link(m_file, held);
    ASSERT_EQ(WriteSavedGame(m_file, second, 0).problem, "");
    EXPECT_EQ(Bytes(held), EncodeSavedGame(first));
    EXPECT_EQ(Bytes(m_file), EncodeSavedGame(second));
    // Exactly one entry in the folder means that no temporary file was left.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);
}

TEST_F(SavedGameFileTest, AMissingFileOrFolderIsSilent) {
    // Covers a file whose folder is missing as well as one absent from an existing folder.
    for (const fs::path& file : {m_file, m_temporary / "unfinished-game"}) {
        const SavedGameRead read = ReadSavedGame(file);
        EXPECT_FALSE(read.game.has_value());
        EXPECT_EQ(read.problem, "") << file;
        EXPECT_EQ(RemoveSavedGame(file), "");
    }
    // Neither reading nor removing may create the folder.
    EXPECT_FALSE(fs::exists(m_folder));
}

// What is at the file's place and is no regular file of ours is refused on reading and
// left exactly as it is by a write and a removal.
TEST_F(SavedGameFileTest, LinksAndOtherThingsAreRefusedAndLeftAlone) {
    const fs::path target = m_temporary / "elsewhere";
    const std::string targetBytes = EncodeSavedGame(GameOfSeed(5, 2));
    const struct {
        const char* what;
        std::function<void()> make;
        const char* problem;
    } cases[] = {
        {"a link to a sound saved game", [&] { fs::create_symlink(target, m_file); },
         "no regular file"},
        {"a dangling link", [&] { fs::create_symlink(m_temporary / "nothing", m_file); },
         "no regular file"},
        {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", m_file); },
         "no regular file"},
        {"a FIFO", [&] { ::mkfifo(m_file.c_str(), 0600); }, "no regular file"},
        {"a folder", [&] { fs::create_directory(m_file); }, "no regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh folder and a rewritten target, so earlier cases leave no
        // trace.
        fs::remove_all(m_temporary / "state");
        fs::create_directories(m_folder);
        WriteBytes(target, targetBytes);
        c.make();
        // symlink_status records what was placed there without following links, for comparison
        // after the write and removal.
        const auto status = fs::symlink_status(m_file);

        const SavedGameRead read = ReadSavedGame(m_file);
        EXPECT_FALSE(read.game.has_value());
        EXPECT_THAT(read.problem, HasSubstr(c.problem));
        EXPECT_THAT(WriteSavedGame(m_file, GameOfSeed(6, 1), 0).problem, HasSubstr(c.problem));
        // The removal reports no problem, yet the thing at the file's place must stay, as checked
        // below.
        EXPECT_EQ(RemoveSavedGame(m_file), "");

        EXPECT_EQ(fs::symlink_status(m_file).type(), status.type());
        EXPECT_EQ(Bytes(target), targetBytes);
        // The folder still holds only the one thing that the case made.
        EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);
    }
}

TEST_F(SavedGameFileTest, AnOversizedOrDamagedFileIsRefusedWithItsReason) {
    const std::string good = EncodeSavedGame(GameOfSeed(3, 2));
    const struct {
        const char* what;
        std::string bytes;
        const char* problem;
    } cases[] = {
        {"larger than any saved game", good + std::string(1 << 20, '\n'), "too large"},
        {"cut short", good.substr(0, good.size() / 2), "cut short"},
        {"empty", "", "cut short"},
        {"another program's file",
         "\x7f"
         "ELF\x02\x01\x01",
         "not plain text"},
    };
    // The folder is made once; each case overwrites the file.
    fs::create_directories(m_folder);
    for (const auto& c : cases) {
        WriteBytes(m_file, c.bytes);
        const SavedGameRead read = ReadSavedGame(m_file);
        EXPECT_FALSE(read.game.has_value()) << c.what;
        EXPECT_THAT(read.problem, HasSubstr(c.problem)) << c.what;
    }
}

TEST_F(SavedGameFileTest, RemovingTakesTheFileAway) {
    ASSERT_EQ(WriteSavedGame(m_file, GameOfSeed(3, 1), 0).problem, "");
    EXPECT_EQ(RemoveSavedGame(m_file), "");
    // symlink_status makes even a dangling link count as still existing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(m_file)));
    // Removal takes only the file; the folder stays.
    EXPECT_TRUE(fs::is_directory(m_folder));
}

// Tests run as root, for whom permissions stop nothing: a file where the folder should
// be stops the write for anyone.
TEST_F(SavedGameFileTest, AFailedWriteSaysWhyAndChangesNothing) {
    fs::create_directories(m_folder.parent_path());
    // A regular file stands where the folder should be, so the write cannot create the folder.
    WriteBytes(m_folder, "not a folder");
    EXPECT_THAT(WriteSavedGame(m_file, GameOfSeed(3, 1), 0).problem, HasSubstr("folder"));
    EXPECT_EQ(Bytes(m_folder), "not a folder");
    // An empty path stands for having no home folder, and the write refuses it.
    EXPECT_THAT(WriteSavedGame({}, GameOfSeed(3, 1), 0).problem, HasSubstr("no home"));
}

}  // namespace
}  // namespace zonero::test
