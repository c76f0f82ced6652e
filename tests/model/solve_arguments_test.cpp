/*
 * Checks the command-line side of the solver. ParseAreaName and AreaName convert between area
 * corners and names such as CD56. ParseSolveArguments reads seeds, area lists, "all", --survey and
 * --par, and MakeClue gives sorted colours. ParseAreaName takes only capitals: two adjacent column
 * letters, then two adjacent row digits. ParseSolveArguments takes areas in any case, and its
 * result holds one of SolveRequest, SurveyRequest or ParRequest, read here with std::get.
 */
#include "model/solve_arguments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/clue.h"
#include "tests/model/board_fixtures.h"

namespace zonero {

namespace {

// CD56 is column 2, row 4: letters count columns from A = 0, and digits count rows from 1 = 0.
TEST(AreaName, ReadsAreasAsTheClueListWritesThem) {
    const struct {
        std::string_view name;
        std::optional<AreaCorner> expected;
    } cases[] = {
        {"AB12", AreaCorner{0, 0}}, {"GH78", AreaCorner{6, 6}}, {"CD56", AreaCorner{2, 4}},
        {"cd56", std::nullopt},                              // the command line's own
        {"Gh12", std::nullopt},     {"AC12", std::nullopt},  // columns not next to each other
        {"BA12", std::nullopt},                              // the wrong way round
        {"AB13", std::nullopt},                              // rows not next to each other
        {"AB21", std::nullopt},     {"HI12", std::nullopt},  // past the last column
        {"AB89", std::nullopt},                              // past the last row
        {"AB01", std::nullopt},                              // rows count from 1
        {"@A12", std::nullopt},     {"AB1", std::nullopt},      {"AB123", std::nullopt},
        {"", std::nullopt},         {"12AB", std::nullopt},     {"AB 12", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseAreaName(c.name), c.expected) << c.name;
    }
}

TEST(AreaName, WritesEveryAreaAsItIsRead) {
    EXPECT_EQ(AreaName({2, 4}), "CD56");
    // Corners run from 0 to kBoardSide - 2 each way, since an area spans two columns and two rows;
    // every one must survive writing, then reading.
    for (int column = 0; column < kBoardSide - 1; ++column) {
        for (int row = 0; row < kBoardSide - 1; ++row) {
            const AreaCorner area{column, row};
            EXPECT_EQ(ParseAreaName(AreaName(area)), area) << AreaName(area);
        }
    }
}

// A seed must be a plain decimal within 32 bits, with no sign, blank, line feed or trailing
// letter; 4294967296 is one past the range.
TEST(SolveArguments, TellsGoodCommandLinesFromBadOnes) {
    using Args = std::vector<std::string_view>;
    const struct {
        Args args;
        bool good;
    } cases[] = {
        {{"1"}, true},
        {{"1", "AB12"}, true},
        {{"1", "cd56", "Gh12"}, true},  // any case
        {{"4294967295", "AB12", "GH78"}, true},
        {{"1", "all"}, true},
        {{"--survey", "200"}, true},
        {{}, false},
        {{"4294967296", "AB12"}, false},
        {{"-1", "AB12"}, false},
        {{"+1", "AB12"}, false},
        {{" 1", "AB12"}, false},  // a seed word has no blanks
        {{"1\n", "AB12"}, false},
        {{"", "AB12"}, false},
        {{"x", "AB12"}, false},
        {{"1x", "AB12"}, false},
        {{"1", "AB12", "ZZ99"}, false},
        {{"1", "all", "AB12"}, false},
        {{"1", "ALL"}, false},
        {{"--survey"}, false},
        {{"--survey", "0"}, false},
        {{"--survey", "ten"}, false},
        {{"--survey", "5", "6"}, false},
        {{"--survey", "1000001"}, false},
        {{"--par", "7"}, true},
        {{"--par", "0"}, true},  // neither the survey's lower bound nor its upper one
        {{"--par", "4294967295"}, true},
        {{"--par"}, false},
        {{"--par", "x"}, false},
        {{"--par", "7", "8"}, false},
    };
    // --survey refuses 0 and 1000001 and takes 200, while --par takes any 32-bit seed; each form
    // takes exactly one value.
    for (const auto& c : cases) {
        std::string joined;
        for (const std::string_view arg : c.args) {
            joined += std::string(arg) + ' ';
        }
        // The joined words name the failing case in the message.
        EXPECT_EQ(ParseSolveArguments(c.args).has_value(), c.good) << joined;
    }
}

TEST(SolveArguments, AllNamesEveryAreaOnce) {
    const std::vector<std::string_view> args = {"7", "all"};
    const auto parsed = ParseSolveArguments(args);
    ASSERT_TRUE(parsed.has_value());
    // std::get throws std::bad_variant_access if the parse gave another kind of request.
    const auto& request = std::get<SolveRequest>(*parsed);
    EXPECT_EQ(request.seed, 7u);
    ASSERT_EQ(request.areas.size(), 49u);
    for (int column = 0; column < 7; ++column) {
        for (int row = 0; row < 7; ++row) {
            // Each of the 49 corners must appear exactly once; no order is required.
            EXPECT_EQ(
                std::count(request.areas.begin(), request.areas.end(), AreaCorner{column, row}), 1);
        }
    }
}

TEST(SolveArguments, KeepsTheAreasInTheirOrder) {
    const std::vector<std::string_view> args = {"12", "GH78", "AB12", "cd56"};
    const auto parsed = ParseSolveArguments(args);
    ASSERT_TRUE(parsed.has_value());
    const auto& request = std::get<SolveRequest>(*parsed);
    EXPECT_EQ(request.seed, 12u);
    // The lower-case cd56 comes back as column 2, row 4, and the areas keep the command line's
    // order.
    EXPECT_EQ(request.areas, (std::vector<AreaCorner>{{6, 6}, {0, 0}, {2, 4}}));
}

TEST(SolveArguments, SurveyTakesItsCount) {
    const std::vector<std::string_view> args = {"--survey", "250"};
    const auto parsed = ParseSolveArguments(args);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(std::get<SurveyRequest>(*parsed).seeds, 250);
}

TEST(SolveArguments, ParTakesItsSeed) {
    const std::vector<std::string_view> args = {"--par", "4294967295"};
    const auto parsed = ParseSolveArguments(args);
    ASSERT_TRUE(parsed.has_value());
    // The largest 32-bit seed reaches the request unchanged.
    EXPECT_EQ(std::get<ParRequest>(*parsed).seed, 4294967295u);
}

// The rows listed run from row 1 down. Each clue lists the four squares' colour codes sorted, so
// which square holds which colour is not kept.
TEST(MakeClue, GivesTheAreasCodesInAscendingOrder) {
    const Board board = test::BoardFromRows({
        "41322222",
        "13344444",
        "11111111",
        "22223333",
        "33332222",
        "44441111",
        "12341234",
        "43214321",
    });
    const struct {
        int column, row;
        std::array<ColourCode, 4> colours;
    } cases[] = {
        {0, 0, {1, 1, 3, 4}},  // A1 4, B1 1, A2 1, B2 3
        {6, 6, {1, 2, 3, 4}},  // G7 3, H7 4, G8 2, H8 1
        {2, 1, {1, 1, 3, 4}},  // C2 3, D2 4, C3 1, D3 1
        {3, 3, {2, 2, 3, 3}},  // D4 2, E4 3, D5 3, E5 2
    };
    for (const auto& c : cases) {
        const Clue clue = MakeClue(board, c.column, c.row);
        EXPECT_EQ(clue.column, c.column);
        EXPECT_EQ(clue.row, c.row);
        EXPECT_EQ(clue.colours, c.colours) << c.column << "," << c.row;
    }
}

}  // namespace

}  // namespace zonero
