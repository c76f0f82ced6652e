#include "model/board_number.h"

#include <gtest/gtest.h>

#include <future>

#include "model/board_generator.h"
#include "model/game.h"

namespace zonero {
namespace {

TEST(BoardNumber, ANumberGivesTheBoardOfThatSeedEveryTime) {
    for (const std::uint32_t number : {0U, 1U, 20261217U, 1734451170U, 4294967295U}) {
        SCOPED_TRACE(number);
        const NumberedBoard board = BoardOfNumber(number);
        EXPECT_EQ(board.number, number);
        EXPECT_EQ(board.board, GenerateBoardFromSeed(number).board);
        EXPECT_TRUE(IsValidSecretBoard(board.board));
        // Typed back in, the number shown gives the same board.
        EXPECT_EQ(BoardOfNumber(*ParseBoardNumber(std::to_string(number))).board, board.board);
    }
    EXPECT_NE(BoardOfNumber(1).board, BoardOfNumber(2).board);
}

TEST(BoardNumber, ReadsWholeNumbersInTheSeedRangeOnly) {
    const struct {
        const char* text;
        std::optional<std::uint32_t> number;
    } cases[] = {
        {"0", 0U},
        {"42", 42U},
        {"4294967295", 4294967295U},
        {"  20261217\n", 20261217U},  // pasted with blanks around it
        {"007", 7U},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"4294967296", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"-1", std::nullopt},
        {"+5", std::nullopt},
        {"12 34", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"12abc", std::nullopt},
        {"\xef\xbc\x91", std::nullopt},  // a full-width digit one
        {"board 12", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseBoardNumber(c.text), c.number);
    }
}

TEST(BoardNumber, TheDateReadAsDigitsIsTheBoardOfTheDay) {
    EXPECT_EQ(BoardNumberOfDate(2026, 12, 17), 20261217U);
    EXPECT_EQ(BoardNumberOfDate(2027, 1, 1), 20270101U);
    EXPECT_EQ(BoardNumberOfDate(1999, 9, 9), 19990909U);
    const std::uint32_t today = TodaysBoardNumber();
    EXPECT_GE(today, 20260101U);
    EXPECT_LE(today, 99991231U);
}

// A chosen board could have been looked up with the tools: right is still right, but no
// hint count, however low, earns a row in the table.
TEST(BoardNumber, AChosenBoardNeverQualifies) {
    const NumberedBoard board = BoardOfNumber(99);
    for (const BoardOrigin origin : {BoardOrigin::Dealt, BoardOrigin::Chosen}) {
        Game game;
        std::promise<NumberedBoard> ready;
        ready.set_value(board);
        game.NewGame(ready.get_future().share(), origin);
        EXPECT_EQ(game.BoardNumber(), 99U);
        EXPECT_EQ(game.Origin(), origin);
        for (int k = 0; k < kBoardSide * kBoardSide; ++k) {
            game.PaintSquare(k / kBoardSide, k % kBoardSide,
                             board.board[SquareIndex(k / kBoardSide, k % kBoardSide)]);
        }
        // An empty table (last row score 1000) takes any right game that may enter it.
        EXPECT_EQ(game.Submit(1000), origin == BoardOrigin::Chosen
                                         ? SubmissionOutcome::RightNotQualifying
                                         : SubmissionOutcome::RightQualifying);
    }
}

TEST(BoardNumber, AContinuedGameKeepsItsNumberAndOrigin) {
    const NumberedBoard board = BoardOfNumber(5);
    Game played;
    std::promise<NumberedBoard> ready;
    ready.set_value(board);
    played.NewGame(ready.get_future().share(), BoardOrigin::Chosen);
    played.AskHint(1, 1);
    Game continued;
    ASSERT_TRUE(continued.Resume(played.Saved()));
    EXPECT_EQ(continued.BoardNumber(), 5U);
    EXPECT_EQ(continued.Origin(), BoardOrigin::Chosen);
    // A game whose number was never known stays without one.
    Game unnumbered;
    unnumbered.NewGame(board.board);
    EXPECT_EQ(unnumbered.BoardNumber(), std::nullopt);
    ASSERT_TRUE(continued.Resume(unnumbered.Saved()));
    EXPECT_EQ(continued.BoardNumber(), std::nullopt);
    EXPECT_EQ(continued.Origin(), BoardOrigin::Dealt);
}

}  // namespace
}  // namespace zonero
