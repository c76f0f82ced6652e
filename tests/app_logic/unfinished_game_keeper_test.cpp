// When the unfinished game is read, kept and removed over one run of the program.
#include "app/unfinished_game_keeper.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/board_generator.h"
#include "model/saved_game_format.h"
#include "tests/support/killed_writer.h"
#include "tests/support/temporary_folder.h"

namespace zonero {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Fixed seeds give the same secrets on every run, and two different seeds let each check tell the
// earlier game from a new one.
const Board kEarlierSecret = GenerateBoardFromSeed(11).board;
const Board kNewSecret = GenerateBoardFromSeed(12).board;

// One clue at (2, 2) and square (0, 0) set to 3, so the earlier game differs from an untouched
// one. It is built anew on each call, so comparisons with game.Saved() compare equal values.
SavedGame EarlierGame() {
    SavedGame saved{kEarlierSecret, {}, {MakeClue(kEarlierSecret, 2, 2)}, {}, {}};
    saved.guess[SquareIndex(0, 0)] = 3;
    return saved;
}

// A missing or unreadable file gives an empty string, since the failed stream yields no
// characters.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class UnfinishedGameKeeperTest : public ::testing::Test {
protected:
    // Writes the encoded game straight to the file, as an earlier run would have left it, making
    // the folders first.
    void Keep(const SavedGame& saved) const {
        fs::create_directories(m_file.parent_path());
        std::ofstream(m_file, std::ios::binary) << EncodeSavedGame(saved);
    }
    // What the file holds now: nullopt when there is none.
    std::optional<std::string> Held() const {
        // symlink_status does not follow a link, so a link whose target is gone still counts as a
        // file being there.
        if (!fs::exists(fs::symlink_status(m_file))) {
            return std::nullopt;
        }
        return Bytes(m_file);
    }

    test::TemporaryFolder m_temporary{"zonero-keeper"};
    // The file sits two folders below "state", so each case can remove the whole "state" tree and
    // then check that none of it was made.
    fs::path m_file = m_temporary / "state" / "zonero" / "unfinished-game";
};

// One run: what is there at start, the setting at start, the play, the setting at close.
TEST_F(UnfinishedGameKeeperTest, KeepsExactlyTheGameThatIsUnfinishedWhileTheSettingIsOn) {
    // ThisGame is compared with the game's state at the moment of the check, not at its start.
    enum class File { Nothing, TheEarlierGame, ThisGame };
    // The fields follow one run in order: the file at start, the setting at start, the play, the
    // file after play, the setting at close, the file after close.
    const struct {
        const char* what;
        bool earlierGameKept;
        bool onAtStart;
        std::function<void(Game&)> play;
        File afterPlay;
        bool onAtClose;
        File afterClose;
    } cases[] = {
        {"off: a kept game is neither read nor written", true, false,
         [](Game& g) { g.AskHint(1, 1); }, File::TheEarlierGame, false, File::TheEarlierGame},
        {"off: nothing is made", false, false, [](Game& g) { g.PaintSquare(1, 1, 2); },
         File::Nothing, false, File::Nothing},
        {"on: an unfinished game is kept", false, true, [](Game& g) { g.AskHint(1, 1); },
         File::Nothing, true, File::ThisGame},
        {"on: an untouched game leaves nothing", false, true, [](Game&) {}, File::Nothing, true,
         File::Nothing},
        {"on: a submitted game leaves nothing", false, true,
         [](Game& g) {
             g.AskHint(1, 1);
             // A hint followed by a submit: the game was touched but is finished, so nothing may
             // be kept.
             g.Submit(1000);
         },
         File::Nothing, true, File::Nothing},
        {"on: the earlier game goes on and is kept with its new move", true, true,
         [](Game& g) { g.PaintSquare(7, 7, 4); }, File::TheEarlierGame, true, File::ThisGame},
        {"on: the earlier game left as it was is kept as it was", true, true, [](Game&) {},
         File::TheEarlierGame, true, File::TheEarlierGame},
        {"the earlier game submitted goes at once", true, true, [](Game& g) { g.Submit(1000); },
         File::Nothing, true, File::Nothing},
        {"the earlier game replaced by New Game goes at once", true, true,
         [](Game& g) { g.NewGame(kNewSecret); }, File::Nothing, true, File::Nothing},
        {"the new game after it is kept", true, true,
         [](Game& g) {
             // New Game removes the resumed game's file at once; the paint that follows makes the
             // new game the one kept at close.
             g.NewGame(kNewSecret);
             g.PaintSquare(3, 3, 1);
         },
         File::Nothing, true, File::ThisGame},
        {"turned off during the run: the file goes at close", true, true,
         [](Game& g) { g.AskHint(4, 4); }, File::TheEarlierGame, false, File::Nothing},
        {"turned on during the run: kept at close", false, false, [](Game& g) { g.AskHint(4, 4); },
         File::Nothing, true, File::ThisGame},
    };
    // Encoded once, since EarlierGame always builds the same game.
    const std::string earlier = EncodeSavedGame(EarlierGame());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts with no state folder, so nothing one case writes can leak into the
        // next.
        fs::remove_all(m_temporary / "state");
        if (c.earlierGameKept) {
            Keep(EarlierGame());
        }
        Game game;
        UnfinishedGameKeeper keeper(game, m_file);
        // True only when a kept game existed and the setting was on at start; otherwise the file
        // is not read at all.
        const bool resumed = keeper.ResumeAtStart(c.onAtStart);
        EXPECT_EQ(resumed, c.earlierGameKept && c.onAtStart);
        if (resumed) {
            EXPECT_EQ(game.Saved(), EarlierGame());
        } else {
            // Without a resumed game a new one starts from kNewSecret, as the program would.
            game.NewGame(kNewSecret);
        }
        const auto expect = [&](File held) {
            switch (held) {
                case File::Nothing:
                    EXPECT_EQ(Held(), std::nullopt);
                    break;
                case File::TheEarlierGame:
                    EXPECT_EQ(Held(), earlier);
                    break;
                case File::ThisGame:
                    EXPECT_EQ(Held(), EncodeSavedGame(game.Saved()));
                    break;
            }
        };
        // No case expects ThisGame after play. While the game runs, the file is only ever removed,
        // on a submit or a New Game, and is written only at close.
        c.play(game);
        expect(c.afterPlay);
        // Whether the game is written, removed or left alone is decided by the setting at close,
        // not the one at start.
        keeper.KeepAtClose(c.onAtClose);
        expect(c.afterClose);
        // With the setting never on and no file before, even the folders must not have been made.
        if (!c.earlierGameKept && !c.onAtStart && !c.onAtClose) {
            EXPECT_FALSE(fs::exists(m_temporary / "state")) << "nothing made while off";
        }
    }
}

TEST_F(UnfinishedGameKeeperTest, ARefusedFileIsNamedOnceAndANewGameStarts) {
    // The first 50 bytes of a real encoding, so the file exists but ends early.
    const std::string damaged = EncodeSavedGame(EarlierGame()).substr(0, 50);
    const struct {
        const char* what;
        bool fileThere;
        bool on;
        const char* said;  // empty: nothing
    } cases[] = {
        {"on, damaged", true, true, "cut short"},
        {"off, damaged", true, false, ""},
        {"on, missing", false, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_temporary / "state");
        if (c.fileThere) {
            fs::create_directories(m_file.parent_path());
            std::ofstream(m_file, std::ios::binary) << damaged;
        }
        Game game;
        UnfinishedGameKeeper keeper(game, m_file);
        ::testing::internal::CaptureStderr();
        const bool resumed = keeper.ResumeAtStart(c.on);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(resumed);
        // An empty expected text means the run must say nothing. Otherwise there is exactly one
        // line, counted by its newlines, naming the fault, the path and that a new game starts.
        if (*c.said == '\0') {
            EXPECT_EQ(said, "");
        } else {
            EXPECT_THAT(said, HasSubstr(c.said));
            EXPECT_THAT(said, HasSubstr(m_file.string()));
            EXPECT_THAT(said, HasSubstr("a new game starts"));
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        }
        // Nothing to keep: what is there stays for the player to look at.
        game.NewGame(kNewSecret);
        // The untouched new game has nothing to keep, so the damaged file stays byte for byte for
        // the player to look at.
        keeper.KeepAtClose(c.on);
        if (c.fileThere) {
            EXPECT_EQ(Bytes(m_file), damaged);
        }
    }
}

// Two copies of the program over one file; each step is one copy's move or close.
TEST_F(UnfinishedGameKeeperTest, TwoCopiesKeepOnlyWhatEachReadOrWrote) {
    enum class Holder { Nothing, A, B };
    const struct {
        const char* what;
        bool earlierGameKept;  // both copies then continue it
        std::function<void(Game& a, UnfinishedGameKeeper& keeperA, Game& b,
                           UnfinishedGameKeeper& keeperB)>
            run;
        Holder held;       // whose game the file holds at the end
        const char* said;  // empty: nothing
    } cases[] = {
        {"B's New Game leaves the game A kept meanwhile", true,
         [](Game& a, UnfinishedGameKeeper& keeperA, Game& b, UnfinishedGameKeeper&) {
             a.PaintSquare(5, 5, 2);
             keeperA.KeepAtClose(true);
             b.NewGame(kNewSecret);
         },
         Holder::A, ""},
        {"a game submitted in A does not come back when B closes", true,
         [](Game& a, UnfinishedGameKeeper&, Game& b, UnfinishedGameKeeper& keeperB) {
             // A's submit removes the file. B's close must not write back its own copy of that
             // game, and says once that it is not kept again.
             a.Submit(1000);
             b.PaintSquare(5, 5, 2);
             keeperB.KeepAtClose(true);
         },
         Holder::Nothing, "not kept again"},
        {"a game replaced in A does not come back when B closes", true,
         [](Game& a, UnfinishedGameKeeper&, Game&, UnfinishedGameKeeper& keeperB) {
             a.NewGame(kNewSecret);
             keeperB.KeepAtClose(true);
         },
         Holder::Nothing, "not kept again"},
        {"A played last and closed first: A's game stays", false,
         [](Game& a, UnfinishedGameKeeper& keeperA, Game& b, UnfinishedGameKeeper& keeperB) {
             // B moves first and A last. When B closes after A, the file keeps A's game because it
             // was played later, so the order of play decides, not the order of closing.
             b.PaintSquare(1, 1, 1);
             a.PaintSquare(2, 2, 2);
             keeperA.KeepAtClose(true);
             keeperB.KeepAtClose(true);
         },
         Holder::A, "played later in another copy"},
        {"B played last and closed last: B's game replaces A's", false,
         [](Game& a, UnfinishedGameKeeper& keeperA, Game& b, UnfinishedGameKeeper& keeperB) {
             a.PaintSquare(2, 2, 2);
             b.PaintSquare(1, 1, 1);
             keeperA.KeepAtClose(true);
             keeperB.KeepAtClose(true);
         },
         Holder::B, "played later, is kept instead"},
        {"the same game continued in both: the later moves stay", true,
         [](Game& a, UnfinishedGameKeeper& keeperA, Game& b, UnfinishedGameKeeper& keeperB) {
             b.PaintSquare(1, 1, 1);
             a.PaintSquare(2, 2, 2);
             keeperB.KeepAtClose(true);
             keeperA.KeepAtClose(true);
         },
         Holder::A, "played later, is kept instead"},
        {"A closes twice over its own file without a word", true,
         [](Game& a, UnfinishedGameKeeper& keeperA, Game&, UnfinishedGameKeeper&) {
             // Rewriting a file this copy wrote itself is no conflict, so the second close writes
             // silently.
             keeperA.KeepAtClose(true);
             a.PaintSquare(2, 2, 2);
             keeperA.KeepAtClose(true);
         },
         Holder::A, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_temporary / "state");
        if (c.earlierGameKept) {
            Keep(EarlierGame());
        }
        Game a;
        Game b;
        UnfinishedGameKeeper keeperA(a, m_file);
        UnfinishedGameKeeper keeperB(b, m_file);
        // With no kept game, A starts from kEarlierSecret and B from kNewSecret, so their games
        // differ. With a kept game, both resume the same one.
        for (auto [game, keeper] : {std::pair{&a, &keeperA}, std::pair{&b, &keeperB}}) {
            if (!keeper->ResumeAtStart(true)) {
                game->NewGame(game == &a ? kEarlierSecret : kNewSecret);
            }
        }
        ::testing::internal::CaptureStderr();
        c.run(a, keeperA, b, keeperB);
        const std::string said = ::testing::internal::GetCapturedStderr();
        switch (c.held) {
            case Holder::Nothing:
                EXPECT_EQ(Held(), std::nullopt);
                break;
            case Holder::A:
                EXPECT_EQ(Held(), EncodeSavedGame(a.Saved()));
                break;
            case Holder::B:
                EXPECT_EQ(Held(), EncodeSavedGame(b.Saved()));
                break;
        }
        if (*c.said == '\0') {
            EXPECT_EQ(said, "");
        } else {
            EXPECT_THAT(said, HasSubstr(c.said));
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        }
    }
}

// A file the user cannot read, or made unreadable, is never replaced nor removed, and
// said once in a run.
TEST_F(UnfinishedGameKeeperTest, AnUnreadableFileIsLeftAloneAndSaidOnce) {
    const std::string earlier = EncodeSavedGame(EarlierGame());
    const struct {
        const char* what;
        // Permission bits given to the file before the run, such as 0000 for none or 0200 for
        // owner write only.
        mode_t mode;
        bool anotherUsers;
        bool onAtStart;
    } cases[] = {
        {"made unreadable, on from the start", 0000, false, true},
        {"made unreadable, turned on during the run", 0000, false, false},
        {"write-only for its owner", 0200, false, true},
        {"another user's private file", 0600, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_temporary / "state");
        Keep(EarlierGame());
        if (c.anotherUsers) {
            // The file is given to another owner id, so with 0600 this process cannot read it;
            // ASSERT ends the test if the change is refused.
            ASSERT_EQ(::chown(m_file.c_str(), 12345, 12345), 0);
        }
        ASSERT_EQ(::chmod(m_file.c_str(), c.mode), 0);
        // Recorded so the run can be shown not to change the file's permissions.
        const fs::file_status before = fs::status(m_file);

        Game game;
        UnfinishedGameKeeper keeper(game, m_file);
        ::testing::internal::CaptureStderr();
        // With the setting on or off at start, the file is not resumed. In the second case the
        // setting is first on at close, and the single message must still come from that close.
        EXPECT_FALSE(keeper.ResumeAtStart(c.onAtStart));
        game.NewGame(kNewSecret);
        game.PaintSquare(3, 3, 1);
        // Closing with a played game and the setting on would normally write the file; here the
        // unreadable file must win.
        keeper.KeepAtClose(true);
        const std::string said = ::testing::internal::GetCapturedStderr();

        // Same bytes and same permissions: neither replaced, removed nor made readable.
        EXPECT_EQ(Bytes(m_file), earlier);
        EXPECT_EQ(fs::status(m_file).permissions(), before.permissions());
        EXPECT_THAT(said, HasSubstr("cannot be read"));
        EXPECT_THAT(said, HasSubstr(m_file.string()));
        // Start and close together say it in one line.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

// What a writer killed mid-write left beside the file goes at the next write.
TEST_F(UnfinishedGameKeeperTest, AKeptGameRemovesTemporariesLeftByACrash) {
    fs::create_directories(m_file.parent_path());
    test::KillAWriterMidWrite(m_file);
    // The killed writer left exactly one entry beside the file: its temporary.
    ASSERT_EQ(std::distance(fs::directory_iterator(m_file.parent_path()), {}), 1);
    Game game;
    UnfinishedGameKeeper keeper(game, m_file);
    game.NewGame(kNewSecret);
    game.AskHint(2, 2);
    keeper.KeepAtClose(true);
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(m_file.parent_path())) {
        names.push_back(item.path().filename().string());
    }
    // Directory order is unspecified, so the names are sorted before comparing.
    std::sort(names.begin(), names.end());
    // Only the game and its lock file remain; the temporary is gone and the lock file stays.
    EXPECT_EQ(names, (std::vector<std::string>{"unfinished-game", "unfinished-game.lock"}));
}

}  // namespace
}  // namespace zonero
