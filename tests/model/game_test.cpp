// One game: its moves, what it derives from them, and how a submission is judged.
#include "model/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <future>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "model/board_generator.h"
#include "model/board_supply.h"
#include "tests/model/board_fixtures.h"

namespace zonero {
namespace {

using test::BoardFromRows;

// Four 4 by 4 blocks of colours 1 to 4; the area at (3, 3) straddles all four, so its clue holds
// each colour once.
const Board kQuarters = BoardFromRows({"11112222", "11112222", "11112222", "11112222", "33334444",
                                       "33334444", "33334444", "33334444"});

// One notification as the listener received it; square is -1 for changes that concern no single
// square, such as a clue or a new game.
struct Heard {
    GameChange change;
    int square;
    bool operator==(const Heard&) const = default;
};

// Keeps every notification in the order it arrives.
class Recorder : public GameListener {
public:
    void OnGameChanged(GameChange change, int square) override {
        heard.push_back({change, square});
    }
    std::vector<Heard> heard;
};

class GameTest : public ::testing::Test {
protected:
    // The listener is added after NewGame, so the setup's own NewGame notification is not recorded
    // and each test sees only its own changes.
    void SetUp() override {
        game.NewGame(kQuarters);
        game.AddListener(recorder);
    }
    // The recorder is declared after the game and so destroyed first; removing it here leaves the
    // game without that listener before it goes.
    void TearDown() override { game.RemoveListener(recorder); }

    // Paints every square with the board's colour, one PaintSquare call per square.
    void PaintAll(const Board& board) {
        for (int i = 0; i < kBoardSide; ++i) {
            for (int j = 0; j < kBoardSide; ++j) {
                game.PaintSquare(i, j, board[SquareIndex(i, j)]);
            }
        }
    }

    Game game;
    Recorder recorder;
};

// A right guess qualifies only with fewer hints than the last row's score, a tie not included; any
// wrong or unpainted square makes the outcome Wrong whatever the hints.
TEST(JudgeSubmissionTest, OutcomeTable) {
    Board oneWrong = kQuarters;
    oneWrong[SquareIndex(7, 7)] = 3;
    Board oneUnpainted = kQuarters;
    oneUnpainted[0] = 0;
    struct Case {
        const Board& guess;
        int hints;
        int lastRowScore;
        SubmissionOutcome outcome;
    };
    const Case cases[] = {
        {kQuarters, 5, 1000, SubmissionOutcome::RightQualifying},
        {kQuarters, 999, 1000, SubmissionOutcome::RightQualifying},
        {kQuarters, 1000, 1000, SubmissionOutcome::RightNotQualifying},  // a tie earns nothing
        {kQuarters, 12, 9, SubmissionOutcome::RightNotQualifying},
        {kQuarters, 0, 0, SubmissionOutcome::RightNotQualifying},
        {kQuarters, 49, -1, SubmissionOutcome::RightQualifying},  // unsigned: -1 is the largest
        {oneWrong, 0, 1000, SubmissionOutcome::Wrong},
        {oneUnpainted, 0, 1000, SubmissionOutcome::Wrong},
        {Board{}, 0, 1000, SubmissionOutcome::Wrong},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JudgeSubmission(c.guess, kQuarters, c.hints, c.lastRowScore), c.outcome)
            << c.hints << " against " << c.lastRowScore;
    }
}

// Asking the same area again adds no clue but moves it to the end, so after (3, 3), (0, 0), (3, 3)
// the order is (0, 0) then (3, 3). Each ask still notifies ClueAdded, three in all.
TEST_F(GameTest, HintsMergeOnePerAreaNewestLast) {
    game.AskHint(3, 3);
    game.AskHint(0, 0);
    game.AskHint(3, 3);
    ASSERT_EQ(game.HintCount(), 2);
    EXPECT_EQ(game.Clues()[0], (Clue{0, 0, {1, 1, 1, 1}}));
    EXPECT_EQ(game.Clues()[1], (Clue{3, 3, {1, 2, 3, 4}}));
    EXPECT_EQ(recorder.heard, (std::vector<Heard>(3, {GameChange::ClueAdded, -1})));
}

// For each square of the area at (2, 5) in turn, paints every other square of the board; one blank
// anywhere in the area is enough to flag the clue.
TEST_F(GameTest, AnyOneUnpaintedSquareOfTheAreaFlagsItsClue) {
    game.AskHint(2, 5);
    const Clue clue = game.Clues()[0];
    const std::size_t area[] = {SquareIndex(2, 5), SquareIndex(3, 5), SquareIndex(2, 6),
                                SquareIndex(3, 6)};
    for (const std::size_t blank : area) {
        game.ClearGuess();
        for (int column = 0; column < kBoardSide; ++column) {
            for (int row = 0; row < kBoardSide; ++row) {
                if (SquareIndex(column, row) != blank) {
                    game.PaintSquare(column, row, 4);
                }
            }
        }
        EXPECT_TRUE(game.HasUnpaintedSquare(clue)) << "square " << blank;
    }
    // Unpainted squares around the area, none in it.
    game.ClearGuess();
    // Paints only the four area squares, leaving the rest of the board blank, to show that blanks
    // outside the area do not flag it.
    for (const std::size_t square : area) {
        game.PaintSquare(static_cast<int>(square / kBoardSide),
                         static_cast<int>(square % kBoardSide), 1);
    }
    EXPECT_FALSE(game.HasUnpaintedSquare(clue));
}

// The last square of the area clears the flag; painting it again moves a count between tallies,
// and painting 0 unpaints it.
TEST_F(GameTest, PaintingDrivesTalliesAndUnpaintedFlags) {
    game.AskHint(3, 3);
    const Clue& clue = game.Clues()[0];
    EXPECT_TRUE(game.HasUnpaintedSquare(clue));
    game.PaintSquare(3, 3, 1);
    game.PaintSquare(4, 3, 2);
    game.PaintSquare(3, 4, 3);
    EXPECT_TRUE(game.HasUnpaintedSquare(clue));
    game.PaintSquare(4, 4, 4);
    EXPECT_FALSE(game.HasUnpaintedSquare(clue));
    game.PaintSquare(4, 4, 1);
    // After repainting (4, 4) from 4 to 1 the area holds 1, 2, 3, 1: two of colour 1, one of
    // colour 2 and none of colour 4.
    EXPECT_EQ(game.Tally(1), 2);
    EXPECT_EQ(game.Tally(2), 1);
    EXPECT_EQ(game.Tally(4), 0);
    game.PaintSquare(4, 4, 0);
    EXPECT_TRUE(game.HasUnpaintedSquare(clue));
    EXPECT_EQ(game.Tally(1), 1);
    EXPECT_EQ(recorder.heard.back(),
              (Heard{GameChange::GuessSquare, static_cast<int>(SquareIndex(4, 4))}));
}

// The guess is mostly unpainted, so the submission is Wrong. After it, AskHint and PaintSquare
// change nothing: one hint remains and (1, 1) keeps colour 2 until NewGame resets both.
TEST_F(GameTest, SubmittedGameTakesNoMoveUntilTheNextGame) {
    game.AskHint(0, 0);
    game.PaintSquare(1, 1, 2);
    EXPECT_EQ(game.Submit(1000), SubmissionOutcome::Wrong);
    EXPECT_TRUE(game.IsSubmitted());
    game.AskHint(5, 5);
    game.PaintSquare(1, 1, 3);
    EXPECT_EQ(game.HintCount(), 1);
    EXPECT_EQ(game.Guess()[SquareIndex(1, 1)], 2);

    game.NewGame(test::FilledBoard(2));
    EXPECT_FALSE(game.IsSubmitted());
    EXPECT_EQ(game.HintCount(), 0);
    EXPECT_EQ(game.Guess(), Board{});
    EXPECT_EQ(recorder.heard.back(), (Heard{GameChange::NewGame, -1}));
}

// Submit judges with the game's own hint count: two hints against 3 qualify, three against 3 are a
// tie and do not.
TEST_F(GameTest, RightGuessIsJudgedWithItsHintCount) {
    game.AskHint(0, 0);
    game.AskHint(6, 6);
    PaintAll(kQuarters);
    EXPECT_EQ(game.Submit(3), SubmissionOutcome::RightQualifying);
    game.NewGame(kQuarters);
    game.AskHint(0, 0);
    game.AskHint(6, 6);
    game.AskHint(2, 2);
    PaintAll(kQuarters);
    EXPECT_EQ(game.Submit(3), SubmissionOutcome::RightNotQualifying);
}

// The game starts on a shared future that has no board yet. Painting goes ahead without it, while
// AskHint must wait for the board, since the clue matches board 7 even when the hint is asked
// before the other thread delivers it.
TEST_F(GameTest, SecretInPreparationIsWaitedForByTheFirstHint) {
    std::promise<NumberedBoard> later;
    game.NewGame(later.get_future().share(), BoardOrigin::Dealt);
    game.PaintSquare(0, 0, 4);  // painting needs no secret
    std::thread maker([&] { later.set_value(BoardOfNumber(7)); });
    game.AskHint(0, 0);
    maker.join();
    EXPECT_EQ(game.Clues()[0], MakeClue(GenerateBoardFromSeed(7).board, 0, 0));
}

// Undo and redo over sequences of moves: after each step the guess, the tallies and the
// clue's unpainted flag are as the moves still in force make them.
TEST_F(GameTest, UndoAndRedoFollowTheMoves) {
    // Each case is one step and the state expected after it. Hints never enter the undo history:
    // the Undo after the hint takes back the paint of column 1 and the hint count stays 1. Clear
    // is one move that Undo restores whole, and a new paint after an Undo empties the redo list,
    // so the following Redo reports false.
    enum Step { Paint, Clear, Hint, Undo, Redo };
    struct Case {
        Step step;
        int column;
        ColourCode colour;                  // for Paint
        bool moved;                         // what Undo or Redo reports
        std::array<ColourCode, 3> squares;  // columns 0..2 of row 0 afterwards
        int hints;
    };
    const Case cases[] = {
        {Paint, 0, 1, true, {1, 0, 0}, 0}, {Paint, 1, 2, true, {1, 2, 0}, 0},
        {Paint, 1, 3, true, {1, 3, 0}, 0}, {Undo, 0, 0, true, {1, 2, 0}, 0},
        {Hint, 0, 0, true, {1, 2, 0}, 1},  {Undo, 0, 0, true, {1, 0, 0}, 1},
        {Redo, 0, 0, true, {1, 2, 0}, 1},  {Redo, 0, 0, true, {1, 3, 0}, 1},
        {Redo, 0, 0, false, {1, 3, 0}, 1}, {Clear, 0, 0, true, {0, 0, 0}, 1},
        {Undo, 0, 0, true, {1, 3, 0}, 1},  {Paint, 2, 4, true, {1, 3, 4}, 1},
        {Redo, 0, 0, false, {1, 3, 4}, 1}, {Undo, 0, 0, true, {1, 3, 0}, 1},
        {Undo, 0, 0, true, {1, 2, 0}, 1},  {Undo, 0, 0, true, {1, 0, 0}, 1},
        {Undo, 0, 0, true, {0, 0, 0}, 1},  {Undo, 0, 0, false, {0, 0, 0}, 1},
    };
    int step = 0;
    for (const Case& c : cases) {
        // Steps other than Undo and Redo always expect true.
        bool moved = true;
        switch (c.step) {
            case Paint:
                game.PaintSquare(c.column, 0, c.colour);
                break;
            case Clear:
                game.ClearGuess();
                break;
            case Hint:
                game.AskHint(0, 0);
                break;
            case Undo:
                moved = game.Undo();
                break;
            case Redo:
                moved = game.Redo();
                break;
        }
        SCOPED_TRACE(step++);
        EXPECT_EQ(moved, c.moved);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(game.Guess()[SquareIndex(i, 0)], c.squares[static_cast<std::size_t>(i)]);
        }
        // Only the three squares of row 0 are ever painted, so they alone decide every tally.
        for (ColourCode colour = 1; colour <= kColourCount; ++colour) {
            EXPECT_EQ(game.Tally(colour),
                      static_cast<int>(std::count(c.squares.begin(), c.squares.end(), colour)));
        }
        EXPECT_EQ(game.HintCount(), c.hints);
        if (game.HintCount() > 0) {
            // AB12 holds (0,0), (0,1), (1,0), (1,1): row 1 is never painted here.
            EXPECT_TRUE(game.HasUnpaintedSquare(game.Clues()[0]));
        }
    }
}

// NewGame drops the moves made before it. Submit drops both directions of the history, including
// the redo left by the Undo before it. Clearing an empty guess records no move.
TEST_F(GameTest, NewGameAndSubmitForgetTheMoves) {
    game.PaintSquare(0, 0, 1);
    game.NewGame(kQuarters);
    EXPECT_FALSE(game.Undo());
    game.PaintSquare(0, 0, 2);
    game.Undo();
    game.Submit(1000);
    EXPECT_FALSE(game.Redo());
    EXPECT_FALSE(game.Undo());
    EXPECT_EQ(game.Guess(), Board{});
    // An empty guess clears to nothing: no move to take back.
    game.NewGame(kQuarters);
    game.ClearGuess();
    EXPECT_FALSE(game.Undo());
}

// The program's path: each new game takes the next board of the supply, in order, and
// starts with a clear guess.
TEST(GameFromSupplyTest, EachGameTakesTheNextBoard) {
    // Shared: a run still going when the supply is gone ends on its own.
    auto nextSeed = std::make_shared<std::atomic<std::uint32_t>>(500);
    // The supply makes each board by calling this function, which hands out seeds 500, 501 and 502
    // in turn.
    BoardSupply supply([nextSeed] { return BoardOfNumber((*nextSeed)++); });
    Game game;
    for (std::uint32_t seed = 500; seed < 503; ++seed) {
        // A square is painted before each NewGame, so the empty guess after it shows that NewGame
        // clears the guess.
        game.PaintSquare(2, 2, 3);
        game.NewGame(supply.TakeNext(), BoardOrigin::Dealt);
        EXPECT_EQ(game.Guess(), Board{});
        EXPECT_EQ(game.Secret(), GenerateBoardFromSeed(seed).board);
        // The board number is the seed given to BoardOfNumber.
        EXPECT_EQ(game.BoardNumber(), seed);
    }
}

}  // namespace
}  // namespace zonero
