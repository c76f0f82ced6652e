/*
 * Checks the game record file: appending, amending the newest matching game, resetting and reading
 * back, the permissions it creates, appends from two processes at once, kills during an append,
 * and each damaged or odd thing found at its path. Game() varies only the number, and Numbers()
 * turns a result into a set, so the tests compare which games survive rather than their order. A
 * damaged file is expected to be renamed in its folder to a name starting with games.damaged-,
 * which SetAside() finds.
 */
#include "store/game_record_file.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <set>
#include <thread>

#include "base/regular_file.h"
#include "tests/support/killed_writer.h"
#include "tests/support/temporary_folder.h"

namespace zonero {
namespace {

using ::testing::HasSubstr;
using namespace std::chrono_literals;

// Every field but the number is fixed, so two games differ only by number unless a test changes a
// field itself.
RecordedGame Game(std::uint32_t number) {
    return {"2026-12-17 15:59:30", number, BoardOrigin::Dealt, 12, true, {}, true, {}};
}

std::set<std::uint32_t> Numbers(const std::vector<RecordedGame>& games) {
    std::set<std::uint32_t> numbers;
    for (const RecordedGame& game : games) {
        // A game read without a number counts as 0 here; the set also folds duplicate numbers,
        // which the two-process test relies on.
        numbers.insert(game.number.value_or(0));
    }
    return numbers;
}

std::vector<std::filesystem::path> SetAside(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("games.damaged-")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

void Write(const std::filesystem::path& file, const std::string& bytes) {
    // Binary mode keeps the bytes as given, NULs and line ends included; the stream closes at the
    // end of the statement.
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(GameRecordFile, AppendsKeepsAndResets) {
    test::TemporaryFolder folder;
    const auto file = folder / "zonero" / "games";
    EXPECT_TRUE(ReadGameRecord(file).games.empty());
    for (std::uint32_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(AppendToGameRecord(file, Game(k)).problem, "");
    }
    EXPECT_EQ(Numbers(ReadGameRecord(file).games), (std::set<std::uint32_t>{1, 2, 3}));
    // The folder the first append made is owner-only, 0700, and the file grants nothing to group
    // or others.
    struct stat st {};
    ASSERT_EQ(::stat((folder / "zonero").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700U);
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0077, 0U);
    // Reset returns an empty list, and the check after it shows no file was set aside on the way.
    EXPECT_TRUE(ResetGameRecord(file).games.empty());
    EXPECT_TRUE(ReadGameRecord(file).games.empty());
    EXPECT_TRUE(SetAside(file.parent_path()).empty());
}

// A game recorded before its par was known takes it later: the newest line equal to the
// one written changes, no other game does, and a game gone from the record stays gone.
TEST(GameRecordFile, AmendsTheNewestGameAsWrittenOnly) {
    test::TemporaryFolder folder;
    const auto file = folder / "games";
    RecordedGame later = Game(5);
    later.hints = 3;
    // Two lines equal Game(5); only the last of them must take the amendment, while later, which
    // differs by its hints, is left as it was.
    for (const RecordedGame& game : {Game(5), Game(6), later, Game(5)}) {
        AppendToGameRecord(file, game);
    }
    RecordedGame amended = Game(5);
    amended.par = 8;
    amended.fixedAt = 9;
    const std::vector<RecordedGame> expected = {Game(5), Game(6), later, amended};
    EXPECT_EQ(AmendGameRecord(file, Game(5), amended).games, expected);
    EXPECT_EQ(ReadGameRecord(file).games, expected);
    // Amended again with what it already holds, or for a game not there: nothing changes.
    EXPECT_EQ(AmendGameRecord(file, amended, amended).games, expected);
    EXPECT_EQ(AmendGameRecord(file, Game(7), amended).games, expected);
    ResetGameRecord(file);
    // After a reset the game is gone, so amending it finds nothing and adds nothing.
    EXPECT_TRUE(AmendGameRecord(file, Game(5), amended).games.empty());
    EXPECT_TRUE(ReadGameRecord(file).games.empty());
}

// Two copies that finish games at the same moment both keep theirs.
TEST(GameRecordFile, TwoProcessesAppendingAtOnceLoseNoGame) {
    test::TemporaryFolder folder;
    const auto file = folder / "games";
    // Each child appends 100 games numbered copy*1000+k, so the two ranges never overlap and 200
    // distinct numbers are expected.
    constexpr std::uint32_t kEach = 100;
    std::vector<pid_t> children;
    for (std::uint32_t copy = 0; copy < 2; ++copy) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (std::uint32_t k = 0; k < kEach; ++k) {
                // A reported problem ends the child with status 1, which the parent's check turns
                // into a failure.
                if (!AppendToGameRecord(file, Game(copy * 1000 + k)).problem.empty()) {
                    ::_exit(1);
                }
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const GameRecordResult read = ReadGameRecord(file);
    // Equal counts of games and of distinct numbers mean no game was lost and none was written
    // twice.
    EXPECT_EQ(read.games.size(), 2 * kEach);
    EXPECT_EQ(Numbers(read.games).size(), 2 * kEach);
}

// A copy killed at any moment of an append leaves the record whole: every game it
// finished recording is there, and nothing is damaged.
TEST(GameRecordFile, AKillDuringAnAppendLosesNoRecordedGame) {
    test::TemporaryFolder folder;
    const auto file = folder / "games";
    // A large record widens the window in which a kill lands inside a write.
    Write(file, EncodeGameRecord(std::vector<RecordedGame>(3000, Game(1))));
    // Numbers start far above the 3000 copies of game 1, so they never collide with them.
    std::uint32_t next = 100000;
    for (int round = 0; round < 12; ++round) {
        std::array<int, 2> channel{};
        ASSERT_EQ(::pipe(channel.data()), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(channel[0]);
            // The child appends without end and stops only when killed.
            for (std::uint32_t k = next;; ++k) {
                if (AppendToGameRecord(file, Game(k)).problem.empty()) {
                    // Only what the append reported done counts as recorded.
                    if (::write(channel[1], &k, sizeof k) != sizeof k) {
                        ::_exit(1);
                    }
                }
            }
        }
        ::close(channel[1]);
        // The delay grows by 13 ms each round, so the kills land at different points of an append.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 13 * round));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        std::uint32_t last = 0;
        bool any = false;
        // Numbers arrive in the order they were appended; the last one read is the newest append
        // the child saw succeed, and every number from next up to it must be in the record.
        for (std::uint32_t k = 0; ::read(channel[0], &k, sizeof k) == sizeof k;) {
            last = k;
            any = true;
        }
        ::close(channel[0]);
        // Nothing on stderr while reading shows that the record was not found damaged and set
        // aside.
        testing::internal::CaptureStderr();
        const GameRecordResult read = ReadGameRecord(file);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        const std::set<std::uint32_t> numbers = Numbers(read.games);
        for (std::uint32_t k = next; any && k <= last; ++k) {
            EXPECT_TRUE(numbers.contains(k)) << "round " << round << ", game " << k;
        }
        // The next round starts two past the last reported number, skipping the one that may have
        // been in progress when the kill landed and may or may not be in the file.
        next = (any ? last : next) + 2;
    }
    EXPECT_TRUE(SetAside(folder.Path()).empty());
    // The temporary file of a writer killed inside write() goes with the next change.
    test::KillAWriterMidWrite(file);
    // An append after the killed writer must remove its leftover temporary file, so only the
    // record and its lock file may remain.
    AppendToGameRecord(file, Game(7));
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "games" || name == "games.lock") << name;
    }
}

// Whatever is found at the record's place, the program goes on: the file is set aside
// (renamed, never deleted) with one line on stderr, and the games still readable stay.
TEST(GameRecordFile, SetsAsideEveryDamagedFormAndKeepsWhatCanBeRead) {
    // Two encoded games that serve as the readable part of several damaged forms; cutting five
    // bytes off the end spoils the second line, which is why that case keeps only game 1.
    const std::string good = EncodeGameRecord(std::vector<RecordedGame>{Game(1), Game(2)});
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        std::set<std::uint32_t> kept;
    } cases[] = {
        {"another program's file", [](const auto& f) { Write(f, "[Settings]\nWidth=1\n"); }, {}},
        {"a damaged line", [&](const auto& f) { Write(f, good + "2026-99 junk\n"); }, {1, 2}},
        {"cut short", [&](const auto& f) { Write(f, good.substr(0, good.size() - 5)); }, {1}},
        {"binary junk",
         [](const auto& f) {
             Write(f, std::string("\x7f"
                                  "ELF\0\xff",
                                  6));
         },
         {}},
        {"too large",
         [&](const auto& f) { Write(f, good + std::string(kMaxGameRecordBytes, 'x')); },
         {}},
        {"a link to another file",
         [&](const auto& f) {
             // The link points at a sound record, yet the record's place is still set aside rather
             // than followed, and the target must come through unchanged.
             Write(f.parent_path() / "elsewhere", good);
             std::filesystem::create_symlink("elsewhere", f);
         },
         {}},
        {"a folder", [](const auto& f) { std::filesystem::create_directory(f); }, {}},
        {"a FIFO", [](const auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, {}},
        {"unreadable",
         [&](const auto& f) {
             Write(f, good);
             // No permissions make the file unreadable for an ordinary user; the loop skips this
             // case under root.
             std::filesystem::permissions(f, std::filesystem::perms::none);
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TemporaryFolder folder;
        const auto file = folder / "games";
        c.make(file);
        if (std::string(c.what) == "unreadable" && ::geteuid() == 0) {
            continue;  // root reads it anyway
        }
        testing::internal::CaptureStderr();
        // The append is what meets the damage: it must succeed with no problem, say one line about
        // setting the file aside, and return the games still readable plus game 9.
        const GameRecordResult appended = AppendToGameRecord(file, Game(9));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_THAT(said, HasSubstr("set aside"));
        EXPECT_EQ(appended.problem, "");
        std::set<std::uint32_t> expected = c.kept;
        expected.insert(9);
        EXPECT_EQ(Numbers(appended.games), expected);
        // Exactly one set-aside file is in the folder, whatever form the damage took.
        EXPECT_EQ(SetAside(folder.Path()).size(), 1U);
        // The new file is sound: read again, nothing more is said or set aside.
        testing::internal::CaptureStderr();
        EXPECT_EQ(Numbers(ReadGameRecord(file).games), expected);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(SetAside(folder.Path()).size(), 1U);
        // Only the link case makes this file, and its bytes must still equal the good record.
        if (std::filesystem::exists(folder / "elsewhere")) {
            EXPECT_EQ(ReadRegularFile(folder / "elsewhere", 1 << 20).bytes, good)
                << "a link's target is never written through";
        }
    }
}

}  // namespace
}  // namespace zonero
