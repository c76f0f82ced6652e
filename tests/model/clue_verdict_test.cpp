#include "model/solver/clue_verdict.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <vector>

#include "model/board_generator.h"
#include "model/solver/par.h"

namespace zonero {

namespace {

std::vector<Clue> ShuffledClues(const Board& secret, std::uint32_t shuffle) {
    std::vector<Clue> clues = AllClues(secret);
    std::mt19937 random(shuffle);
    std::shuffle(clues.begin(), clues.end(), random);
    return clues;
}

// The clues a player asks one by one: every fourth prefix is judged as the game judges it,
// and checked against the plain solver's answers for the same clues, uncapped. From twelve
// clues on, since the uncapped search takes tens of seconds on a single clue.
TEST(ClueVerdict, AgreesWithTheSolverAlongAGame) {
    int fixedSeen = 0;
    int ruledOutSeen = 0;
    int impossible = 0;
    for (std::uint32_t seed = 40; seed < 43; ++seed) {
        const Board secret = GenerateBoardFromSeed(seed).board;
        const std::vector<Clue> order = ShuffledClues(secret, seed);
        for (std::size_t asked = 12; asked <= order.size(); asked += 4) {
            const std::vector<Clue> clues(order.begin(),
                                          order.begin() + static_cast<std::ptrdiff_t>(asked));
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", clues " << asked);
            const std::optional<ClueVerdict> verdict = JudgeClues(clues, secret);
            ASSERT_TRUE(verdict.has_value());
            const CountResult count = CountBoards(clues);
            EXPECT_EQ(verdict->fixed, count.count == BoardCount::Unique);
            const ColourAnswer full = PossibleColours(clues);
            ASSERT_EQ(full.unsettled, SquareColours{});
            for (std::size_t index = 0; index < secret.size(); ++index) {
                // Sound: nothing that some board shows is ruled out, the secret's colour
                // least of all.
                EXPECT_EQ(verdict->ruledOut[index] & full.possible[index], 0) << index;
                EXPECT_FALSE(IsRuledOut(verdict->ruledOut, index, secret[index]));
                ruledOutSeen += std::popcount(verdict->ruledOut[index]);
                impossible += std::popcount(static_cast<unsigned>(0xf & ~full.possible[index]));
            }
            if (verdict->fixed) {
                ++fixedSeen;
                break;
            }
        }
    }
    // Both answers must have been put to the test; the capped search proves nearly all
    // that can be proved.
    EXPECT_GT(fixedSeen, 0);
    EXPECT_GE(ruledOutSeen * 10, impossible * 9) << ruledOutSeen << " of " << impossible;
}

TEST(ClueVerdict, FixedCluesRuleOutEveryColourButTheSecretsOwn) {
    const Board secret = GenerateBoardFromSeed(1).board;
    const std::vector<Clue> clues = AllClues(secret);
    ASSERT_EQ(CountBoards(clues).count, BoardCount::Unique);
    const std::optional<ClueVerdict> verdict = JudgeClues(clues, secret);
    ASSERT_TRUE(verdict.has_value());
    EXPECT_TRUE(verdict->fixed);
    for (std::size_t index = 0; index < secret.size(); ++index) {
        for (ColourCode code = 1; code <= kColourCount; ++code) {
            EXPECT_EQ(IsRuledOut(verdict->ruledOut, index, code), code != secret[index])
                << "square " << index << ", colour " << code;
        }
        EXPECT_FALSE(IsRuledOut(verdict->ruledOut, index, 0)) << "unpainted";
    }
}

TEST(ClueVerdict, OneClueRulesOutOnlyWhatItsAreaCannotHold) {
    const Board secret = GenerateBoardFromSeed(5).board;
    const Clue clue = MakeClue(secret, 3, 3);
    const std::optional<ClueVerdict> verdict = JudgeClues(std::span(&clue, 1), secret);
    ASSERT_TRUE(verdict.has_value());
    EXPECT_FALSE(verdict->fixed);
    for (int i = 0; i < kBoardSide; ++i) {
        for (int j = 0; j < kBoardSide; ++j) {
            const std::size_t index = SquareIndex(i, j);
            const bool inArea = (i == 3 || i == 4) && (j == 3 || j == 4);
            for (ColourCode code = 1; code <= kColourCount; ++code) {
                const bool inClue =
                    std::find(clue.colours.begin(), clue.colours.end(), code) != clue.colours.end();
                if (!inArea || inClue) {
                    EXPECT_FALSE(IsRuledOut(verdict->ruledOut, index, code))
                        << i << "," << j << " colour " << code;
                } else {
                    EXPECT_TRUE(IsRuledOut(verdict->ruledOut, index, code))
                        << i << "," << j << " colour " << code;
                }
            }
        }
    }
}

TEST(ClueVerdict, AStoppedJudgementAnswersNothing) {
    const Board secret = GenerateBoardFromSeed(9).board;
    const std::vector<Clue> order = ShuffledClues(secret, 9);
    std::stop_source stop;
    stop.request_stop();
    for (const std::size_t asked : {3u, 12u, 49u}) {
        const std::vector<Clue> clues(order.begin(),
                                      order.begin() + static_cast<std::ptrdiff_t>(asked));
        EXPECT_FALSE(JudgeClues(clues, secret, stop.get_token()).has_value()) << asked;
    }
}

// A stop makes the solver give up at once: no board found, nothing settled that a search
// would have had to settle.
TEST(ClueVerdict, AStoppedSolverSettlesNothingItWouldHaveToSearchFor) {
    const Board secret = GenerateBoardFromSeed(12).board;
    const std::vector<Clue> order = ShuffledClues(secret, 12);
    const std::vector<Clue> clues(order.begin(), order.begin() + 10);
    std::stop_source stop;
    stop.request_stop();
    EXPECT_TRUE(CountBoards(clues, Board{}, {}, stop.get_token()).witnesses.empty());
    const ColourAnswer colours = PossibleColours(clues, Board{}, {}, 0, stop.get_token());
    EXPECT_EQ(colours.possible, SquareColours{});
    EXPECT_NE(colours.unsettled, SquareColours{});
}

}  // namespace

}  // namespace zonero
