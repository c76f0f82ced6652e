// The saved game's text form and the moves of Game that keep and continue a game.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/board_generator.h"
#include "model/game.h"
#include "model/saved_game_format.h"
#include "tests/model/board_fixtures.h"
#include "tests/support/plain_board_rules.h"

namespace zonero {
namespace {

using test::BoardFromRows;
using test::CountSolidAreas;
using test::SwapKeepsGroups;
using test::SwapSquares;
using ::testing::HasSubstr;

// Four colours, each filling one 4x4 quarter as a single group of sixteen squares; the damaged
// boards further down are made by changing this one.
const Board kQuarters = BoardFromRows({"11112222", "11112222", "11112222", "11112222", "33334444",
                                       "33334444", "33334444", "33334444"});
// Generated from seed 7, so the cases that record board number 7 match the board of their number,
// which the decoder checks.
const Board kGenerated = GenerateBoardFromSeed(7).board;

// Makes the clue of each (column, row) area corner from secret, keeping the order given, which the
// saved form keeps too.
std::vector<Clue> CluesOf(const Board& secret, const std::vector<std::pair<int, int>>& areas) {
    std::vector<Clue> clues;
    for (const auto& [column, row] : areas) {
        clues.push_back(MakeClue(secret, column, row));
    }
    return clues;
}

// Every area, in an order that is neither row nor column order.
std::vector<Clue> AllCluesShuffled(const Board& secret) {
    std::vector<std::pair<int, int>> areas;
    for (int k = 0; k < 49; ++k) {
        const int area = (k * 20) % 49;  // 20 and 49 share no factor: each area once
        // Area n is column n / 7 and row n % 7: k = 1 gives 20, column 2 row 6, and k = 3 gives 60
        // % 49 = 11, column 1 row 4.
        areas.emplace_back(area / 7, area % 7);
    }
    return CluesOf(secret, areas);
}

Board MixedGuess() {
    Board guess{};
    for (std::size_t k = 0; k < guess.size(); ++k) {
        // Values run 0 to 4, so unpainted squares mix with every colour: k = 0 gives 0, k = 1
        // gives 2, and k = 5 gives (35 + 1) % 5 = 1.
        guess[k] = static_cast<ColourCode>((k * 7 + k / 5) % 5);
    }
    return guess;
}

// Matches the version one text below: the area at (3,3) is DE45, whose quarters give 1 2 3 4, and
// (0,0) is AB12, all 1. With no number and no origin it is written as version 1.
SavedGame Sample() {
    return {kQuarters,
            BoardFromRows({"1.......", "........", "........", "........", "........", "........",
                           "........", ".......4"}),
            CluesOf(kQuarters, {{3, 3}, {0, 0}}),
            {},
            {}};
}

// Every case must survive encode, decode and encode again unchanged, so the decoder loses nothing
// and the encoder writes the same text for equal games.
TEST(SavedGameFormat, RoundTripsEveryKindOfGame) {
    const struct {
        const char* what;
        SavedGame game;
    } cases[] = {
        {"no clues, nothing painted", {kGenerated, {}, {}, {}, {}}},
        {"some clues in the order asked",
         {kGenerated, {}, CluesOf(kGenerated, {{6, 6}, {0, 0}, {3, 2}}), {}, {}}},
        {"painted squares, no clue", {kGenerated, MixedGuess(), {}, {}, {}}},
        {"the guess equals the secret",
         {kQuarters, kQuarters, CluesOf(kQuarters, {{1, 5}}), {}, {}}},
        {"all 49 clues", {kGenerated, MixedGuess(), AllCluesShuffled(kGenerated), {}, {}}},
        {"a dealt board with its number",
         {kGenerated, MixedGuess(), CluesOf(kGenerated, {{1, 1}}), 7, BoardOrigin::Dealt}},
        {"a chosen board", {kGenerated, {}, {}, 7, BoardOrigin::Chosen}},
        {"the largest number",
         {BoardOfNumber(4294967295U).board, {}, {}, 4294967295U, BoardOrigin::Chosen}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Asserted first, so that a failure below lies in the text form and not in an unsound
        // case.
        ASSERT_TRUE(SavedGameProblem(c.game).empty());
        const std::string text = EncodeSavedGame(c.game);
        // The largest cases, with all 49 clues and a board number, must still fit within
        // kMaxSavedGameBytes.
        EXPECT_LE(text.size(), kMaxSavedGameBytes);
        const DecodedGame decoded = DecodeSavedGame(text);
        ASSERT_TRUE(decoded.game.has_value()) << decoded.problem;
        EXPECT_EQ(*decoded.game, c.game);
        EXPECT_EQ(EncodeSavedGame(*decoded.game), text);

        // A glance does not give the secret away: its line shows no run of its colours.
        std::string plain;
        for (const ColourCode code : c.game.secret) {
            plain += static_cast<char>('0' + code);
        }
        // The + 1 skips the line feed, so the substring starts at "secret" and ends before the
        // next line feed.
        const std::size_t from = text.find("\nsecret ") + 1;
        const std::string secret = text.substr(from, text.find('\n', from) - from);
        // Seven characters for "secret " and 32 hex digits, as in the version one text.
        EXPECT_EQ(secret.size(), 39U);
        // Each step takes one board row of eight colour digits; none may appear in the line as
        // written.
        for (std::size_t k = 0; k + 8 <= plain.size(); k += 8) {
            EXPECT_EQ(secret.find(plain.substr(k, 8)), std::string::npos) << secret;
        }
    }
}

// A file written by this version must read in every later one: the form is fixed.
TEST(SavedGameFormat, ReadsTheVersionOneForm) {
    // Literal on purpose: reading it and writing Sample must both give exactly these bytes.
    const std::string text =
        "Zonero saved game\n"
        "version 1\n"
        "secret 5a6917429d8e6f1b6b7d80b625535e09\n"
        "guess 1000000000000000000000000000000000000000000000000000000000000004\n"
        "clues 2\n"
        "DE45 1234\n"
        "AB12 1111\n";
    const DecodedGame decoded = DecodeSavedGame(text);
    ASSERT_TRUE(decoded.game.has_value()) << decoded.problem;
    EXPECT_EQ(*decoded.game, Sample());
    EXPECT_EQ(EncodeSavedGame(Sample()), text);
}

TEST(SavedGameFormat, RefusesEveryDamagedForm) {
    const std::string good = EncodeSavedGame(Sample());
    // Copies good with the first match of from replaced. The EXPECT_NE names any from that is
    // missing, since replace at npos then throws std::out_of_range.
    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // A game with a board number is written with version 2 and a "board 7 chosen" line, which the
    // numbered cases edit.
    const std::string numberedGood =
        EncodeSavedGame({kGenerated, {}, CluesOf(kGenerated, {{2, 2}}), 7, BoardOrigin::Chosen});
    const auto numbered = [&](std::string_view from, std::string_view to) {
        std::string text = numberedGood;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    Board twoGroups = kQuarters;  // sixteen reds, but in two groups
    // Swapping the corners keeps sixteen squares each of colour 1 and colour 4, but cuts one
    // square of each off from its group.
    SwapSquares(twoGroups, 0, 0, 7, 7);
    Board seventeenReds = kQuarters;
    // Colour 1 gains a seventeenth square and colour 4 drops to fifteen.
    seventeenReds[SquareIndex(7, 7)] = 1;
    SavedGame wrongClue = Sample();
    // Area (3,3) really holds 1 2 3 4, so these colours contradict the secret while still reading
    // as a clue.
    wrongClue.clues[0].colours = {1, 1, 2, 2};

    // Each text must be refused with a problem containing the given words. The cut cases rely on
    // the last line "AB12 1111\n" being ten bytes, so size - 10 drops it whole and size - 3 leaves
    // "AB12 11".
    const struct {
        const char* what;
        std::string text;
        const char* problem;
    } cases[] = {
        {"empty", "", "cut short"},
        {"cut in the first line", good.substr(0, 6), "cut short"},
        {"cut in a clue line", good.substr(0, good.size() - 3), "cut short"},
        {"a clue line missing", good.substr(0, good.size() - 10), "cut short"},
        {"no last line feed", good.substr(0, good.size() - 1), "cut short"},
        {"wrong version", replaced("version 1", "version 3"), "another version"},
        {"no version", replaced("version 1", "release 1"), "no saved game"},
        {"bad magic", replaced("Zonero saved game", "Zonero saved gamf"), "no saved game"},
        {"another program's file", "[Settings]\nWidth=582\n", "no saved game"},
        {"invalid UTF-8", replaced("AB12", "AB\xff\xfe"), "not plain text"},
        {"valid UTF-8 that is no ASCII", replaced("clues", "clu\xc3\xa9s"), "not plain text"},
        {"a NUL", replaced("guess 1", std::string("guess \0", 7)), "not plain text"},
        {"a carriage return", replaced("version 1\n", "version 1\r\n"), "not plain text"},
        {"a tab", replaced("clues 2", "clues\t2"), "not plain text"},
        {"secret in capitals", replaced("secret 5a6917429d", "secret 5A6917429D"), "secret board"},
        {"secret too short", replaced("secret 5a", "secret "), "secret board"},
        {"secret breaks the rule: two groups",
         EncodeSavedGame({twoGroups, {}, CluesOf(twoGroups, {{0, 0}}), {}, {}}), "rule"},
        {"secret breaks the rule: seventeen reds", EncodeSavedGame({seventeenReds, {}, {}, {}, {}}),
         "rule"},
        {"clue inconsistent with the secret", EncodeSavedGame(wrongClue), "does not match"},
        {"guess value 5", replaced("guess 1", "guess 5"), "guess"},
        {"guess one square short", replaced("guess 10", "guess 1"), "guess"},
        {"guess one square long", replaced("guess 1", "guess 10"), "guess"},
        {"clue count larger than the clues", replaced("clues 2", "clues 3"), "cut short"},
        {"clue count past 49", replaced("clues 2", "clues 50"), "number of clues"},
        {"clue count with a leading zero", replaced("clues 2", "clues 02"), "number of clues"},
        {"clue count with a sign", replaced("clues 2", "clues +2"), "number of clues"},
        {"clue count huge", replaced("clues 2", "clues 99999999999999999999"), "number of clues"},
        {"clue count missing", replaced("clues 2", "clues "), "number of clues"},
        {"area off the board", replaced("DE45", "HI45"), "clue is unreadable"},
        {"area of columns apart", replaced("DE45", "DF45"), "clue is unreadable"},
        {"area of rows apart", replaced("DE45", "DE46"), "clue is unreadable"},
        {"area in small letters", replaced("AB12", "ab12"), "clue is unreadable"},
        {"clue colour 0", replaced("1111", "0111"), "clue is unreadable"},
        {"the same area twice", replaced("DE45 1234", "AB12 1111"), "twice"},
        {"extra data after the clues", good + "x\n", "more after"},
        {"a second game after the first", good + good, "more after"},
        {"clue count smaller than the clues", replaced("clues 2", "clues 1"), "more after"},
        {"oversized", good + std::string(kMaxSavedGameBytes, '\n'), "too large"},
        {"numbered: no board line", numbered("board 7 chosen\n", ""), "board number"},
        {"numbered: no origin", numbered("board 7 chosen", "board 7"), "board number"},
        {"numbered: unknown origin", numbered("chosen", "picked"), "board number"},
        {"numbered: leading zero", numbered("board 7", "board 07"), "board number"},
        {"numbered: sign", numbered("board 7", "board +7"), "board number"},
        {"numbered: past the seed range", numbered("board 7", "board 4294967296"), "board number"},
        {"numbered: another board's number", numbered("board 7", "board 8"),
         "not the board of its number"},
        {"numbered: version 1 with a board line", numbered("version 2", "version 1"),
         "secret board"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DecodedGame decoded = DecodeSavedGame(c.text);
        EXPECT_FALSE(decoded.game.has_value());
        EXPECT_THAT(std::string(decoded.problem), HasSubstr(c.problem));
    }
}

// Wherever a write was cut off, what is left is refused, never half a game.
TEST(SavedGameFormat, RefusesEveryShorterPrefix) {
    // Two clues and a mixed guess give a text with every kind of line. length stops one short of
    // the whole, so every proper prefix is tried, the empty one included.
    const std::string good =
        EncodeSavedGame({kGenerated, MixedGuess(), CluesOf(kGenerated, {{2, 2}, {5, 1}}), {}, {}});
    for (std::size_t length = 0; length < good.size(); ++length) {
        EXPECT_FALSE(DecodeSavedGame(good.substr(0, length)).game.has_value()) << length;
    }
}

class Recorder : public GameListener {
public:
    // Records each change in the order heard; the int argument is not used.
    void OnGameChanged(GameChange change, int) override { heard.push_back(change); }
    std::vector<GameChange> heard;
};

TEST(GameResume, ContinuesTheGameAsLeftWithNothingToTakeBack) {
    Game played;
    played.NewGame(kGenerated);
    played.AskHint(4, 4);
    played.PaintSquare(0, 0, 3);
    played.PaintSquare(4, 4, 2);
    played.AskHint(0, 0);
    played.AskHint(4, 4);  // asked again: to the end of the list
    const SavedGame saved = played.Saved();

    Game resumed;
    // The resumed game starts from another board with paint of its own, so the checks below show
    // that Resume replaces all of it.
    resumed.NewGame(kQuarters);
    resumed.PaintSquare(1, 1, 1);
    Recorder recorder;
    resumed.AddListener(recorder);
    ASSERT_TRUE(resumed.Resume(saved));
    resumed.RemoveListener(recorder);

    // Resume tells listeners once, as a new game, and sends nothing for each square or clue.
    EXPECT_EQ(recorder.heard, std::vector<GameChange>{GameChange::NewGame});
    EXPECT_EQ(resumed.Secret(), played.Secret());
    EXPECT_EQ(resumed.Guess(), played.Guess());
    EXPECT_EQ(resumed.Clues(), played.Clues());
    EXPECT_EQ(resumed.Clues().back(), MakeClue(kGenerated, 4, 4));
    // Two, not three: the repeated (4,4) is not counted again.
    EXPECT_EQ(resumed.HintCount(), 2);
    for (ColourCode colour = 1; colour <= 4; ++colour) {
        EXPECT_EQ(resumed.Tally(colour), played.Tally(colour)) << colour;
    }
    for (const Clue& clue : resumed.Clues()) {
        EXPECT_EQ(resumed.HasUnpaintedSquare(clue), played.HasUnpaintedSquare(clue));
    }
    EXPECT_FALSE(resumed.IsSubmitted());
    EXPECT_FALSE(resumed.Undo()) << "the moves of the last run are not kept";
    // The game that was saved still has its moves, so the refusal to undo above comes from Resume.
    EXPECT_TRUE(played.Undo());

    // Play goes on from there.
    resumed.PaintSquare(7, 7, 4);
    // The undo history starts at the resumed state: one undo brings back exactly the saved guess.
    EXPECT_TRUE(resumed.Undo());
    EXPECT_EQ(resumed.Guess(), saved.guess);
}

TEST(GameResume, RefusesAnUnsoundRecordAndChangesNothing) {
    Game game;
    game.NewGame(kQuarters);
    game.AskHint(0, 0);
    game.PaintSquare(2, 2, 3);
    // One hint and one painted square, so there are moves that a refused Resume must leave in
    // place.
    const SavedGame before = game.Saved();

    SavedGame brokenRule{kQuarters, {}, {}, {}, {}};
    // Same counts as kQuarters, but colours 1 and 4 are each split into two groups.
    SwapSquares(brokenRule.secret, 0, 0, 7, 7);
    SavedGame badGuess = before;
    badGuess.guess[5] = 5;
    SavedGame twice = before;
    twice.clues.push_back(twice.clues.front());
    SavedGame offBoard = before;
    // Column 7 has no area, since an area spans two of the eight columns.
    offBoard.clues.push_back({7, 0, {1, 1, 2, 2}});
    SavedGame lying = before;
    // Area (0,0) of kQuarters is all colour 1, so all 4 contradicts the secret.
    lying.clues.front().colours = {4, 4, 4, 4};
    for (const SavedGame& bad : {brokenRule, badGuess, twice, offBoard, lying}) {
        Recorder recorder;
        game.AddListener(recorder);
        EXPECT_FALSE(game.Resume(bad));
        game.RemoveListener(recorder);
        EXPECT_TRUE(recorder.heard.empty());
        EXPECT_EQ(game.Saved(), before);
        EXPECT_TRUE(game.Undo()) << "the moves stay too";
        // Redo returns the game to before, so the next bad record is tried against the same state.
        EXPECT_TRUE(game.Redo());
    }
}

// A game counts as unfinished only with a hint or a painted square and no submission. Clearing the
// guess keeps the hints, so after a clear only the case with a hint stays true.
TEST(GameResume, UnfinishedMeansAHintOrAPaintedSquareNotSubmitted) {
    const struct {
        const char* what;
        void (*play)(Game&);
        bool unfinished;
    } cases[] = {
        {"untouched", [](Game&) {}, false},
        {"one hint", [](Game& g) { g.AskHint(3, 3); }, true},
        {"one painted square", [](Game& g) { g.PaintSquare(5, 2, 4); }, true},
        {"painted, then cleared",
         [](Game& g) {
             g.PaintSquare(5, 2, 4);
             g.ClearGuess();
         },
         false},
        {"painted, then taken back",
         [](Game& g) {
             g.PaintSquare(5, 2, 4);
             g.Undo();
         },
         false},
        {"a hint, the guess cleared",
         [](Game& g) {
             g.AskHint(0, 0);
             g.ClearGuess();
         },
         true},
        {"submitted with hints and paint",
         [](Game& g) {
             g.AskHint(0, 0);
             g.PaintSquare(0, 0, 1);
             g.Submit(1000);
         },
         false},
        {"submitted untouched", [](Game& g) { g.Submit(1000); }, false},
    };
    for (const auto& c : cases) {
        Game game;
        game.NewGame(kQuarters);
        c.play(game);
        EXPECT_EQ(game.IsUnfinished(), c.unfinished) << c.what;
    }
}

}  // namespace
}  // namespace zonero
