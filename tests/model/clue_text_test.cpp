// The clue list's text of a clue, the game's merging of clues into its list, and the unpainted
// flags following the guess.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/board.h"
#include "model/game.h"
#include "tests/support/clue_building.h"

namespace zonero {

namespace {

// The rows of the clue list as the game's clues make them, each with '1' after it while
// its area has an unpainted square (the list draws such a row red), else '0'.
std::vector<std::string> Rows(const Game& game) {
    std::vector<std::string> rows;
    for (const Clue& clue : game.Clues()) {
        rows.push_back(ClueText(clue) + (game.HasUnpaintedSquare(clue) ? '1' : '0'));
    }
    return rows;
}

struct Boards {
    Board secret{};
    Board guess{};
};

// The example: columns C, D and rows 5, 6 hold 2 at C5, 1 at C6, 4 at D5, 1 at D6; the
// player painted C5, C6 and D5 but not D6.
Boards ExampleBoards() {
    Boards b;
    b.secret.fill(3);
    b.secret[SquareIndex(2, 4)] = 2;
    b.secret[SquareIndex(2, 5)] = 1;
    b.secret[SquareIndex(3, 4)] = 4;
    b.secret[SquareIndex(3, 5)] = 1;
    b.guess[SquareIndex(2, 4)] = 3;
    b.guess[SquareIndex(2, 5)] = 1;
    b.guess[SquareIndex(3, 4)] = 2;
    return b;
}

TEST(ClueBuildingTest, TheExampleEntry) {
    const Boards b = ExampleBoards();
    EXPECT_EQ(BuildClueText(b.secret, 2, 4), "CD56 : 1124");
    EXPECT_EQ(UnpaintedFlag(b.guess, 2, 4), '1');
}

TEST(ClueBuildingTest, CornersSolidAreasAndFlags) {
    Board secret{};
    Board guess{};
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 8; ++j) {
            secret[SquareIndex(i, j)] = 1 + (i + 2 * j) % 4;
        }
    }
    EXPECT_EQ(BuildClueText(secret, 0, 0), "AB12 : 1234");
    EXPECT_EQ(BuildClueText(secret, 6, 6), "GH78 : 1234");
    EXPECT_EQ(UnpaintedFlag(guess, 0, 0), '1');
    EXPECT_EQ(UnpaintedFlag(guess, 6, 6), '1');

    secret.fill(4);  // a solid area
    EXPECT_EQ(BuildClueText(secret, 3, 2), "DE34 : 4444");

    // Painted, even wrongly, is painted: the flag tells painted from unpainted only.
    guess.fill(1);
    EXPECT_EQ(UnpaintedFlag(guess, 3, 2), '0');
    for (const auto& [i, j] : {std::pair{3, 2}, {3, 3}, {4, 2}, {4, 3}}) {
        Board one = guess;
        one[SquareIndex(i, j)] = 0;
        EXPECT_EQ(UnpaintedFlag(one, 3, 2), '1') << i << "," << j;
    }
    // A square just outside the area plays no part.
    Board outside = guess;
    outside[SquareIndex(5, 2)] = 0;
    outside[SquareIndex(3, 4)] = 0;
    EXPECT_EQ(UnpaintedFlag(outside, 3, 2), '0');
}

// The example as a game: its secret and the player's three painted squares.
void StartExample(Game& game) {
    const Boards b = ExampleBoards();
    game.NewGame(b.secret);
    for (int k = 0; k < 64; ++k) {
        if (b.guess[static_cast<std::size_t>(k)] != 0) {
            game.PaintSquare(k / 8, k % 8, b.guess[static_cast<std::size_t>(k)]);
        }
    }
}

TEST(ClueMergeTest, NewAreasAppendAndTheSameAreaMovesToTheEnd) {
    Game game;
    StartExample(game);
    game.AskHint(2, 4);
    game.AskHint(0, 0);
    game.AskHint(5, 5);
    ASSERT_EQ(game.HintCount(), 3);

    // Asked again once D6 is painted: one entry, now last, with a fresh flag.
    game.PaintSquare(3, 5, 1);
    game.AskHint(2, 4);
    EXPECT_EQ(Rows(game),
              (std::vector<std::string>{"AB12 : 33331", "FG67 : 33331", "CD56 : 11240"}));

    // Asking the last one again leaves the list as it is.
    game.AskHint(2, 4);
    EXPECT_EQ(Rows(game),
              (std::vector<std::string>{"AB12 : 33331", "FG67 : 33331", "CD56 : 11240"}));
}

TEST(ClueFlagsTest, FlagsFollowTheGuess) {
    Game game;
    StartExample(game);
    game.AskHint(2, 4);  // CD56, D6 unpainted
    game.AskHint(3, 5);  // DE67, all unpainted
    EXPECT_EQ(Rows(game), (std::vector<std::string>{"CD56 : 11241", "DE67 : 13331"}));

    game.PaintSquare(3, 5, 4);  // D6: completes CD56
    EXPECT_EQ(Rows(game), (std::vector<std::string>{"CD56 : 11240", "DE67 : 13331"}));

    game.PaintSquare(2, 4, 0);  // C5 cleared again
    EXPECT_EQ(Rows(game)[0], "CD56 : 11241");
}

}  // namespace

}  // namespace zonero
