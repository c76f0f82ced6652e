/*
 * Tests the text form of the game record and the statistics drawn from a list of games. Games
 * built by Won, Lost and EveryKind go through EncodeGameRecord and back through DecodeGameRecord,
 * which returns every game it could read and a problem text that stays empty when nothing went
 * wrong. Damaged texts check that a bad line loses only itself, while a text without the right
 * header, of another version or over the byte bound gives no games at all. ComputeStatistics is
 * checked on a hand-made run of wins and losses.
 */
#include "model/game_record.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zonero {
namespace {

using ::testing::HasSubstr;

// A right game with the given hint count; every other field is the same in each call, so two
// results differ only in hints. Its empty optionals encode as "-", as the line built for the
// damaged-text cases shows.
RecordedGame Won(int hints) {
    return {"2026-12-17 15:59:30", 1734451170U, BoardOrigin::Dealt, hints, true, {}, true, {}};
}

// The same game judged wrong, so a run of Won and Lost calls differs only in hints and verdict.
RecordedGame Lost(int hints) {
    RecordedGame game = Won(hints);
    game.right = false;
    return game;
}

// One game of each shape: with and without a board number, both origins, right and wrong, an exact
// par and a bounded one, a fixing hint and none. It also holds edge values: second 60, the largest
// 32-bit number and 49 hints.
std::vector<RecordedGame> EveryKind() {
    return {
        Won(14),
        {"2026-12-18 00:00:00", 20261218U, BoardOrigin::Chosen, 9, true, 8, true, 9},
        {"2027-01-01 23:59:60", {}, BoardOrigin::Dealt, 0, false, 11, false, {}},
        {"1999-09-09 09:09:09", 4294967295U, BoardOrigin::Chosen, 49, false, {}, true, 49},
    };
}

TEST(GameRecordFormat, RoundTripsEveryKindOfGame) {
    const std::vector<RecordedGame> games = EveryKind();
    const std::string text = EncodeGameRecord(games);
    // The exact par 8 is written bare, while the bounded par of the next line is written "<=11"
    // and an empty field "-".
    EXPECT_THAT(text, HasSubstr("\n2026-12-18 00:00:00 20261218 chosen 9 right 8 9\n"));
    EXPECT_THAT(text, HasSubstr("\n2027-01-01 23:59:60 - dealt 0 wrong <=11 -\n"));
    const DecodedRecord decoded = DecodeGameRecord(text);
    EXPECT_EQ(decoded.problem, "");
    EXPECT_EQ(decoded.games, games);
    // A record of no games is still a readable record: the header alone decodes with no problem.
    EXPECT_EQ(DecodeGameRecord(EncodeGameRecord({})).games.size(), 0U);
    EXPECT_EQ(DecodeGameRecord(EncodeGameRecord({})).problem, "");
}

// A damaged line costs that line only; a text that is no record gives nothing.
TEST(GameRecordFormat, KeepsEveryReadableLineOfADamagedText) {
    const std::string good = EncodeGameRecord(EveryKind());
    // The header every record needs; with "version 2" in its place the decoder refuses the whole
    // text.
    const std::string head = "Zonero game record\nversion 1\n";
    // One good line, joined to the header and to broken lines to build the damaged texts.
    const std::string line = "2026-12-17 15:59:30 7 dealt 3 right - -\n";
    // Each case names the damage, how many games must survive and a word the problem text must
    // contain. Where good lines follow a broken one, their count shows that decoding goes on past
    // a bad line.
    const struct {
        const char* what;
        std::string text;
        std::size_t games;
        const char* problem;
    } cases[] = {
        {"empty", "", 0, "no record"},
        {"another program's file", "[Settings]\nWidth=582\n", 0, "no record"},
        {"another version", "Zonero game record\nversion 2\n" + line, 0, "another version"},
        {"too large", good + std::string(kMaxGameRecordBytes, '\n'), 0, "too large"},
        {"cut in the last line", good.substr(0, good.size() - 4), 3, "1 line"},
        {"no last line feed", good.substr(0, good.size() - 1), 3, "1 line"},
        {"a blank line", head + line + "\n" + line, 2, "1 line"},
        {"a NUL",
         head + line + std::string("2026-12-17 15:59:30 7\0dealt 3 right - -\n", 40) + line, 2,
         "1 line"},
        {"no ASCII", head + "2026-12-17 15:59:30 7 d\xc3\xa9\x61lt 3 right - -\n" + line, 1,
         "1 line"},
        {"a carriage return", head + "2026-12-17 15:59:30 7 dealt 3 right - -\r\n" + line, 1,
         "1 line"},
        {"month 13", head + "2026-13-17 15:59:30 7 dealt 3 right - -\n" + line, 1, "1 line"},
        {"hour 24", head + "2026-12-17 24:00:00 7 dealt 3 right - -\n" + line, 1, "1 line"},
        {"number past the range", head + "2026-12-17 15:59:30 4294967296 dealt 3 right - -\n", 0,
         "1 line"},
        {"number with a leading zero", head + "2026-12-17 15:59:30 07 dealt 3 right - -\n", 0,
         "1 line"},
        {"unknown origin", head + "2026-12-17 15:59:30 7 picked 3 right - -\n", 0, "1 line"},
        {"hints past 49", head + "2026-12-17 15:59:30 7 dealt 50 right - -\n", 0, "1 line"},
        {"hints with a leading zero", head + "2026-12-17 15:59:30 7 dealt 03 right - -\n", 0,
         "1 line"},
        {"hints negative", head + "2026-12-17 15:59:30 7 dealt -3 right - -\n", 0, "1 line"},
        {"no verdict", head + "2026-12-17 15:59:30 7 dealt 3 maybe - -\n", 0, "1 line"},
        {"par of junk", head + "2026-12-17 15:59:30 7 dealt 3 right <=x -\n", 0, "1 line"},
        {"fixed at hint 0", head + "2026-12-17 15:59:30 7 dealt 3 right 2 0\n", 0, "1 line"},
        {"a field too many", head + "2026-12-17 15:59:30 7 dealt 3 right - - -\n", 0, "1 line"},
        {"two blanks", head + "2026-12-17  15:59:30 7 dealt 3 right - -\n", 0, "1 line"},
        {"two bad lines", head + "x\n" + line + "y\n", 1, "2 lines"},
    };
    // Only the count and a substring are checked, so the problem text may say more than the case
    // names.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DecodedRecord decoded = DecodeGameRecord(c.text);
        EXPECT_EQ(decoded.games.size(), c.games);
        EXPECT_THAT(decoded.problem, HasSubstr(c.problem));
    }
}

// Writes five games past kMaxRecordedGames, numbered 0 upward; the decoded list holds the last
// kMaxRecordedGames of them, so it runs from number 5 to number kMaxRecordedGames + 4.
TEST(GameRecordFormat, KeepsTheNewestGamesUpToTheBound) {
    std::vector<RecordedGame> games;
    for (std::size_t k = 0; k < kMaxRecordedGames + 5; ++k) {
        games.push_back(Won(static_cast<int>(k % 50)));
        games.back().number = static_cast<std::uint32_t>(k);
    }
    const DecodedRecord decoded = DecodeGameRecord(EncodeGameRecord(games));
    ASSERT_EQ(decoded.games.size(), kMaxRecordedGames);
    EXPECT_EQ(decoded.games.front().number, 5U);
    EXPECT_EQ(decoded.games.back().number, kMaxRecordedGames + 4);
    // A full record of this size stays under the byte bound, so it is never refused as too large.
    EXPECT_LT(EncodeGameRecord(games).size(), kMaxGameRecordBytes);
}

TEST(GameStatistics, CountsRunsHintsAndTheChart) {
    // No games: nothing played, no fewest hints and an empty chart.
    const GameStatistics none = ComputeStatistics({});
    EXPECT_EQ(none.played, 0);
    EXPECT_EQ(none.fewestHints, std::nullopt);
    EXPECT_TRUE(none.wonByHints.empty());

    // Wins and losses give runs of 2, 3 and 1: the best run is 3 and, since the last game is won,
    // the current run is 1.
    const std::vector<RecordedGame> games = {Won(10), Won(12), Lost(3),  Won(8),
                                             Won(12), Won(14), Lost(30), Won(12)};
    const GameStatistics stats = ComputeStatistics(games);
    EXPECT_EQ(stats.played, 8);
    EXPECT_EQ(stats.won, 6);
    EXPECT_EQ(stats.bestRun, 3);
    EXPECT_EQ(stats.currentRun, 1);
    // Only won games count: 68 hints over six wins.
    EXPECT_DOUBLE_EQ(stats.averageHints, (10 + 12 + 8 + 12 + 14 + 12) / 6.0);
    EXPECT_EQ(stats.fewestHints, 8);
    // Fifteen entries cover hint counts 0 to 14, the most in any won game here; the loss with 30
    // hints does not stretch the chart.
    ASSERT_EQ(stats.wonByHints.size(), 15U);
    EXPECT_EQ(stats.wonByHints[12], 3);
    EXPECT_EQ(stats.wonByHints[8], 1);
    EXPECT_EQ(stats.wonByHints[3], 0) << "a lost game is not in the chart";

    const std::vector<RecordedGame> lastLost = {Won(1), Won(2), Lost(3)};
    // A loss as the last game ends the current run at 0, while the best run of two wins is kept.
    EXPECT_EQ(ComputeStatistics(lastLost).currentRun, 0);
    EXPECT_EQ(ComputeStatistics(lastLost).bestRun, 2);
}

}  // namespace
}  // namespace zonero
