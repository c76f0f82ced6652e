/*
 * Tests CountBoards, PossibleColours and ReduceClues on generated boards, and against a brute
 * force that tries every colour on a few open squares. Enumerate fills the unknown squares in
 * turn. In BruteForce it records how many full boards pass IsValidSecretBoard and FitsClues, and
 * which colours each square took on them. The tests then compare the counts (None, Unique,
 * Several), the witness boards returned, and the possible and unsettled colour masks. Some
 * searches are given known boards or a cap.
 */
#include "model/solver/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "model/board_generator.h"
#include "model/solver/par.h"
#include "tests/model/board_fixtures.h"

namespace zonero {

namespace {

using test::BoardFromRows;

// Every board that fills the unknown squares of `known` and obeys the rule and the clues,
// found by trying all colours on every unknown square.
struct BruteForce {
    // Number of full boards that passed; the solver's None, Unique and Several match 0, 1 and
    // more.
    int boards = 0;
    // For each square, bit c - 1 is set when some passing board has colour c there; a square
    // holding 3 on one board and 1 on another ends with 0b101.
    SquareColours colours{};
};

void Enumerate(Board& board, const std::vector<std::size_t>& unknown, std::size_t next,
               const std::vector<Clue>& clues, BruteForce& result) {
    // All unknown squares are filled: the board counts only if it keeps the rule and every clue.
    if (next == unknown.size()) {
        if (IsValidSecretBoard(board) && FitsClues(board, clues)) {
            ++result.boards;
            for (std::size_t index = 0; index < board.size(); ++index) {
                result.colours[index] |= static_cast<std::uint8_t>(1u << (board[index] - 1));
            }
        }
        return;
    }
    for (ColourCode code = 1; code <= kColourCount; ++code) {
        board[unknown[next]] = code;
        Enumerate(board, unknown, next + 1, clues, result);
    }
    // Back to 0, the unknown mark, so the board leaves each call as it came in and equals known
    // once the top call returns.
    board[unknown[next]] = 0;
}

BruteForce CountByBruteForce(const Board& known, const std::vector<Clue>& clues) {
    Board board = known;
    std::vector<std::size_t> unknown;
    for (std::size_t index = 0; index < board.size(); ++index) {
        // 0 marks a square whose colour is not known.
        if (board[index] == 0) {
            unknown.push_back(index);
        }
    }
    BruteForce result;
    Enumerate(board, unknown, 0, clues, result);
    return result;
}

// True when board keeps every square that known fixes, the rule and the clues; every witness must
// pass it.
bool Consistent(const Board& board, const std::vector<Clue>& clues, const Board& known) {
    for (std::size_t index = 0; index < board.size(); ++index) {
        if (known[index] != 0 && known[index] != board[index]) {
            return false;
        }
    }
    return IsValidSecretBoard(board) && FitsClues(board, clues);
}

// The witnesses fit everything and say what the count says.
void ExpectWitnessesMatch(const CountResult& result, const std::vector<Clue>& clues,
                          const Board& known = {}) {
    // The solver gives one witness for a unique board and two for several, so the count fixes how
    // many there must be.
    const std::size_t expected = result.count == BoardCount::None     ? 0
                                 : result.count == BoardCount::Unique ? 1
                                                                      : 2;
    ASSERT_EQ(result.witnesses.size(), expected);
    for (const Board& board : result.witnesses) {
        EXPECT_TRUE(Consistent(board, clues, known));
    }
    if (expected == 2) {
        // Two witnesses of Several must be different boards, or they would not show a second
        // board.
        EXPECT_NE(result.witnesses[0], result.witnesses[1]);
    }
}

std::vector<Clue> RandomClues(const Board& secret, std::mt19937& random, std::size_t count) {
    // All clues of the secret, shuffled, then cut to count; count must not exceed the number of
    // clues, or resize would add value-initialised clues.
    std::vector<Clue> clues = AllClues(secret);
    std::shuffle(clues.begin(), clues.end(), random);
    clues.resize(count);
    return clues;
}

// Squares that touch a square of another colour: leaving those open lets the brute force
// find other boards, where open squares deep inside a group would leave only the secret.
std::vector<std::size_t> BorderSquares(const Board& secret) {
    std::vector<std::size_t> squares;
    for (int i = 0; i < kBoardSide; ++i) {
        for (int j = 0; j < kBoardSide; ++j) {
            const ColourCode code = secret[SquareIndex(i, j)];
            // Index 7 is the last on each axis; each test checks that it stays inside the board
            // before comparing with a neighbour.
            const bool border = (i > 0 && secret[SquareIndex(i - 1, j)] != code) ||
                                (i < 7 && secret[SquareIndex(i + 1, j)] != code) ||
                                (j > 0 && secret[SquareIndex(i, j - 1)] != code) ||
                                (j < 7 && secret[SquareIndex(i, j + 1)] != code);
            if (border) {
                squares.push_back(SquareIndex(i, j));
            }
        }
    }
    return squares;
}

// Eight open border squares keep the brute force small, and seed % 5 * 3 gives 0, 3, 6, 9 or 12
// clues, with seed 5 getting none.
TEST(Solver, AgreesWithBruteForceOnBoardsWithFewOpenSquares) {
    std::mt19937 random(7);
    int several = 0;
    int unique = 0;
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        const Board secret = GenerateBoardFromSeed(seed).board;
        std::vector<std::size_t> open = BorderSquares(secret);
        std::shuffle(open.begin(), open.end(), random);
        open.resize(8);
        Board known = secret;
        for (const std::size_t index : open) {
            known[index] = 0;
        }
        const std::vector<Clue> clues = RandomClues(secret, random, seed % 5 * 3);
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", clues " << clues.size());

        const BruteForce expected = CountByBruteForce(known, clues);
        const CountResult result = CountBoards(clues, known);
        ExpectWitnessesMatch(result, clues, known);
        const BoardCount expectedCount = expected.boards == 0   ? BoardCount::None
                                         : expected.boards == 1 ? BoardCount::Unique
                                                                : BoardCount::Several;
        EXPECT_EQ(result.count, expectedCount) << expected.boards << " boards";
        const ColourAnswer colours = PossibleColours(clues, known, result.witnesses);
        // No cap is given, so nothing may be left unsettled, and the possible colours must match
        // the brute force exactly.
        EXPECT_EQ(colours.unsettled, SquareColours{});
        EXPECT_EQ(colours.possible, expected.colours);
        // Without the witnesses the search has to find every colour itself.
        EXPECT_EQ(PossibleColours(clues, known).possible, expected.colours);
        several += expected.boards > 1 ? 1 : 0;
        unique += expected.boards == 1 ? 1 : 0;
    }
    // Both answers must have been put to the test.
    EXPECT_GT(several, 3);
    EXPECT_GT(unique, 3);
}

TEST(Solver, SecretAlwaysFitsItsOwnClues) {
    std::mt19937 random(11);
    for (std::uint32_t seed = 100; seed < 130; ++seed) {
        const Board secret = GenerateBoardFromSeed(seed).board;
        // random() % 50 keeps the count within the 49 clues.
        const std::vector<Clue> clues = RandomClues(secret, random, random() % 50);
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", clues " << clues.size());
        const CountResult result = CountBoards(clues);
        ASSERT_NE(result.count, BoardCount::None);
        ExpectWitnessesMatch(result, clues);
        if (result.count == BoardCount::Unique) {
            EXPECT_EQ(result.witnesses.front(), secret);
        }
        // Capped, so that few clues stay cheap: the secret's colours are never ruled out.
        const ColourAnswer colours = PossibleColours(clues, Board{}, {}, 200);
        for (std::size_t index = 0; index < secret.size(); ++index) {
            EXPECT_TRUE(MayHold(colours.possible, index, secret[index]) ||
                        MayHold(colours.unsettled, index, secret[index]))
                << "square " << index;
            // A colour is either proved possible or left unsettled, never both.
            EXPECT_EQ(colours.possible[index] & colours.unsettled[index], 0) << index;
        }
    }
}

TEST(Solver, TheSecretPassedInCountsAsOneBoardFound) {
    std::mt19937 random(5);
    for (std::uint32_t seed = 300; seed < 310; ++seed) {
        const Board secret = GenerateBoardFromSeed(seed).board;
        const std::vector<Clue> clues = RandomClues(secret, random, seed % 10 * 5);
        const CountResult cold = CountBoards(clues);
        // Offering the secret as a board already found must not change the count, and the secret
        // must come back as the first witness.
        const CountResult told = CountBoards(clues, Board{}, std::span(&secret, 1));
        EXPECT_EQ(told.count, cold.count) << "seed " << seed;
        ExpectWitnessesMatch(told, clues);
        EXPECT_EQ(told.witnesses.front(), secret);
    }
}

TEST(Solver, BoardsPassedInThatDoNotFitAreIgnored) {
    const Board secret = GenerateBoardFromSeed(1).board;
    const Board other = GenerateBoardFromSeed(2).board;
    const std::vector<Clue> clues = AllClues(secret);
    Board broken = secret;
    // These boards need not fit: another seed's board, the secret with its first and last squares
    // swapped, and a board of one colour. None may turn a unique count into several.
    std::swap(broken[0], broken[63]);
    const std::vector<Board> offered = {other, broken, test::FilledBoard(1)};
    const CountResult result = CountBoards(clues, Board{}, offered);
    EXPECT_EQ(result.count, BoardCount::Unique);
    ExpectWitnessesMatch(result, clues);
}

TEST(Solver, AllFortyNineCluesFixTheGeneratedBoards) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        const Board secret = GenerateBoardFromSeed(seed).board;
        const std::vector<Clue> clues = AllClues(secret);
        const CountResult result = CountBoards(clues);
        ExpectWitnessesMatch(result, clues);
        // Boards that all 49 clues leave open are only checked for sound witnesses.
        if (result.count != BoardCount::Unique) {
            continue;
        }
        EXPECT_EQ(result.witnesses.front(), secret) << "seed " << seed;
        const ColourAnswer colours = PossibleColours(clues);
        for (std::size_t index = 0; index < secret.size(); ++index) {
            // A fixed board leaves each square one bit: colour 2 gives 0b10.
            EXPECT_EQ(colours.possible[index], 1u << (secret[index] - 1)) << "seed " << seed;
        }
    }
}

TEST(Solver, NoCluesLeaveSeveralBoards) {
    // With no clue and nothing known, several boards fit, and the two witnesses must differ.
    const CountResult result = CountBoards({});
    EXPECT_EQ(result.count, BoardCount::Several);
    ExpectWitnessesMatch(result, {});
}

TEST(Solver, KnownSquaresAloneCanFixTheBoard) {
    const Board secret = GenerateBoardFromSeed(3).board;
    Board known = secret;
    // One square is open; the test expects the other 63 to leave only one colour for it that keeps
    // the rule.
    known[SquareIndex(4, 4)] = 0;
    const CountResult result = CountBoards({}, known);
    EXPECT_EQ(result.count, BoardCount::Unique);
    ASSERT_EQ(result.witnesses.size(), 1u);
    EXPECT_EQ(result.witnesses.front(), secret);
}

// Builds a clue without reading any board, so cases can hold clues that MakeClue could never
// produce.
Clue AreaClue(int column, int row, std::array<ColourCode, 4> colours) {
    return Clue{column, row, colours};
}

TEST(Solver, ContradictoryCluesLeaveNoBoard) {
    Board cornerKnown{};
    // Colour 1 on square (0,7), which lies in area (0,6). Under clue 1 2 2 2, that corner's two
    // neighbours in the area both hold 2, cutting it off from its colour. Under 2 2 3 3, no square
    // of the area may hold 1.
    cornerKnown[SquareIndex(0, 7)] = 1;
    const struct {
        const char* name;
        std::vector<Clue> clues;
        Board known;
    } cases[] = {
        {"one area, two answers", {AreaClue(2, 2, {1, 1, 2, 3}), AreaClue(2, 2, {1, 2, 3, 4})}, {}},
        {"overlapping areas disagree on their shared squares",
         {AreaClue(0, 0, {1, 1, 1, 1}), AreaClue(1, 0, {2, 2, 2, 2})},
         {}},
        {"five solid areas of one colour are twenty squares",
         {AreaClue(0, 0, {3, 3, 3, 3}), AreaClue(2, 0, {3, 3, 3, 3}), AreaClue(4, 0, {3, 3, 3, 3}),
          AreaClue(6, 0, {3, 3, 3, 3}), AreaClue(0, 2, {3, 3, 3, 3})},
         {}},
        {"a corner square cut off from its colour", {AreaClue(0, 6, {1, 2, 2, 2})}, cornerKnown},
        {"a known square against its clue", {AreaClue(0, 6, {2, 2, 3, 3})}, cornerKnown},
        {"an area off the board", {AreaClue(7, 0, {1, 2, 3, 4})}, {}},
        {"a colour that does not exist", {AreaClue(3, 3, {0, 1, 2, 3})}, {}},
        // Solid areas of one colour in opposite corners: joining them takes nine more
        // squares, seventeen in all.
        {"two groups too far apart",
         {AreaClue(0, 0, {4, 4, 4, 4}), AreaClue(6, 6, {4, 4, 4, 4})},
         {}},
    };
    // Every contradiction must leave no board, no witness and no colour at all, possible or
    // unsettled.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CountResult result = CountBoards(c.clues, c.known);
        EXPECT_EQ(result.count, BoardCount::None);
        EXPECT_TRUE(result.witnesses.empty());
        const ColourAnswer colours = PossibleColours(c.clues, c.known);
        EXPECT_EQ(colours.possible, SquareColours{});
        EXPECT_EQ(colours.unsettled, SquareColours{});
    }
}

TEST(Solver, ACappedSearchLeavesPairsUnsettledAndNeverGuesses) {
    const Board secret = GenerateBoardFromSeed(1000).board;
    std::mt19937 random(0);
    const std::vector<Clue> clues = RandomClues(secret, random, 3);
    // A cap of 1 with the secret offered stops the search early, so some colours stay unsettled,
    // yet each square's secret colour must still be possible.
    const ColourAnswer capped = PossibleColours(clues, Board{}, std::span(&secret, 1), 1);
    EXPECT_NE(capped.unsettled, SquareColours{});
    for (std::size_t index = 0; index < secret.size(); ++index) {
        EXPECT_TRUE(MayHold(capped.possible, index, secret[index]));
        EXPECT_EQ(capped.possible[index] & capped.unsettled[index], 0);
    }
}

// ReduceClues must keep fewer than 49 clues that still fix the secret, and dropping any single one
// of them must leave several boards.
TEST(Solver, GreedyClueReductionKeepsOnlyCluesThatAreNeeded) {
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        const Board secret = GenerateBoardFromSeed(seed).board;
        const auto kept = ReduceClues(secret);
        ASSERT_TRUE(kept.has_value());
        ASSERT_LT(kept->size(), 49u);
        const CountResult result = CountBoards(*kept);
        ASSERT_EQ(result.count, BoardCount::Unique) << "seed " << seed;
        EXPECT_EQ(result.witnesses.front(), secret);
        for (std::size_t k = 0; k < kept->size(); ++k) {
            std::vector<Clue> fewer = *kept;
            fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(k));
            // The secret is offered as a board already found, as in the test above, so a second
            // fitting board is enough for Several.
            EXPECT_EQ(CountBoards(fewer, Board{}, std::span(&secret, 1)).count, BoardCount::Several)
                << "seed " << seed << ", clue " << k << " could go";
        }
    }
}

}  // namespace

}  // namespace zonero
