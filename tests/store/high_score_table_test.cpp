/*
 * Tests the ten-row high score table, which the store keeps as one entry per row in the "Names"
 * and "Scores" sections, keyed "0" to "9". Expected tables are built with Rows, which pads a short
 * list with default rows. StoreRows writes a prepared table straight into the store, so
 * EnterHighScore can be checked against a known starting state. The cases cover several things:
 * per-field defaults, insertion order (ascending hints, a new row after equal ones, row 9
 * dropped), qualification against row 9, reset, and names kept byte for byte.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/high_score_table.h"
#include "tests/store/store_fixture.h"
#include "tests/support/settings_map.h"
#include "tests/support/settings_writes.h"

namespace zonero::test {
namespace {

// The row that every unwritten field reads as: a row with no stored name reads "Nobody", and a row
// with no readable score reads 1000.
HighScoreRow Empty() {
    return {"Nobody", 1000};
}

// Fills all rows with Empty(), then overwrites the first top.size() of them, so `top` must hold no
// more rows than the table.
HighScoreRows Rows(const std::vector<HighScoreRow>& top) {
    HighScoreRows rows;
    rows.fill(Empty());
    for (std::size_t r = 0; r < top.size(); ++r) {
        rows[r] = top[r];
    }
    return rows;
}

// Writes both fields of every row, padding rows included, so the store holds the full set of
// twenty values that EnterHighScore itself leaves.
void StoreRows(const SettingsStore& store, const HighScoreRows& rows) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        test::WriteSetting(store, "Names", std::to_string(r), rows[r].name);
        test::WriteSetting(store, "Scores", std::to_string(r), rows[r].score);
    }
}

using HighScoreTableTest = StoreTest;

// Whether a game with `hints` hints earns a row of the stored table.
bool Qualifies(const SettingsStore& store, int hints) {
    return QualifiesAgainst(ReadHighScores(store).back().score, hints);
}

TEST_F(HighScoreTableTest, EmptyTableReadsTenEmptyRowsAndEveryGameQualifies) {
    const SettingsStore store = Store();
    // With nothing stored, row 9 reads 1000, so only games with fewer than 1000 hints qualify: 999
    // gets in and 1000 does not.
    EXPECT_EQ(ReadHighScores(store), Rows({}));
    EXPECT_TRUE(Qualifies(store, 0));
    EXPECT_TRUE(Qualifies(store, 49));
    EXPECT_TRUE(Qualifies(store, 999));
    EXPECT_FALSE(Qualifies(store, 1000));
}

TEST_F(HighScoreTableTest, FirstEntryGoesToRowZeroAndWritesAllTwentyValues) {
    const SettingsStore store = Store();
    ASSERT_TRUE(EnterHighScore(store, "Alice", 12));
    EXPECT_EQ(ReadHighScores(store), Rows({{"Alice", 12}}));
    const auto entries = AsMap(store.Snapshot());
    // Three sections: "Settings" holding LastUser, plus "Names" and "Scores" with ten entries
    // each.
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries.at("Settings").at("LastUser"), "Alice");
    EXPECT_EQ(entries.at("Names").size(), 10U);
    EXPECT_EQ(entries.at("Scores").size(), 10U);
    // The padding rows are written out as well, not just the new row.
    EXPECT_EQ(entries.at("Names").at("9"), "Nobody");
    EXPECT_EQ(entries.at("Scores").at("9"), "1000");
}

TEST_F(HighScoreTableTest, PartlyStoredRowsReadTheirDefaultsIndependently) {
    const SettingsStore store = Store();
    WriteSetting(store, "Names", "2", "OnlyName");
    WriteSetting(store, "Scores", "4", 17);
    WriteSetting(store, "Names", "7", "Broken");
    WriteSetting(store, "Scores", "7", "lots");
    // Each field falls back to its default on its own: row 7 keeps its name although its score
    // "lots" cannot be read and so reads 1000.
    HighScoreRows expected = Rows({});
    expected[2].name = "OnlyName";
    expected[4].score = 17;
    expected[7].name = "Broken";
    EXPECT_EQ(ReadHighScores(store), expected);
}

TEST_F(HighScoreTableTest, InsertionKeepsOlderRowsAboveEqualScores) {
    struct Case {
        const char* what;
        std::vector<HighScoreRow> before;
        int hints;
        std::vector<HighScoreRow> after;
    };
    // A new row goes below every row whose score is at most `hints`. For example, with 5, 8, 8, 10
    // and 8 hints, it lands at index 3, after both 8s. In the last case, Rows pads with 1000s, and
    // "r" with 1000 stays ahead of those padding rows, so equal scores keep their earlier order.
    const Case cases[] = {
        {"below both 8s and above 10",
         {{"a", 5}, {"b", 8}, {"c", 8}, {"d", 10}},
         8,
         {{"a", 5}, {"b", 8}, {"c", 8}, {"new", 8}, {"d", 10}}},
        {"0 hints goes below an existing 0 and above everything else",
         {{"z", 0}, {"a", 3}},
         0,
         {{"z", 0}, {"new", 0}, {"a", 3}}},
        {"0 hints into an empty table", {}, 0, {{"new", 0}}},
        {"row 9 leaves the table",
         {{"a", 1},
          {"b", 2},
          {"c", 3},
          {"d", 4},
          {"e", 5},
          {"f", 6},
          {"g", 6},
          {"h", 7},
          {"i", 7},
          {"j", 7}},
         6,
         {{"a", 1},
          {"b", 2},
          {"c", 3},
          {"d", 4},
          {"e", 5},
          {"f", 6},
          {"g", 6},
          {"new", 6},
          {"h", 7},
          {"i", 7}}},
        {"a hand-edited table comes out sorted",
         {{"p", 9}, {"q", 2}, {"r", 1000}, {"s", -3}, {"t", 2}},
         4,
         {{"s", -3}, {"q", 2}, {"t", 2}, {"new", 4}, {"p", 9}, {"r", 1000}}},
    };
    for (const Case& c : cases) {
        // Both sides are padded to ten rows, so the comparison covers the whole table, including
        // which row fell off the end.
        EXPECT_EQ(InsertIntoHighScores(Rows(c.before), "new", c.hints), Rows(c.after)) << c.what;
    }
}

TEST_F(HighScoreTableTest, StoredInsertionFollowsTheSameOrder) {
    const SettingsStore store = Store();
    StoreRows(store, Rows({{"a", 5}, {"b", 8}, {"c", 8}, {"d", 10}}));
    ASSERT_TRUE(EnterHighScore(store, "Eve", 8));
    EXPECT_EQ(ReadHighScores(store), Rows({{"a", 5}, {"b", 8}, {"c", 8}, {"Eve", 8}, {"d", 10}}));
}

TEST_F(HighScoreTableTest, QualificationIsAgainstRowNineTakenUnsigned) {
    const SettingsStore store = Store();
    // With 7 in row 9, games with 7 or 8 hints fail and 6 gets in: a game must beat row 9
    // strictly.
    WriteSetting(store, "Scores", "9", 7);
    EXPECT_FALSE(Qualifies(store, 7));
    EXPECT_FALSE(Qualifies(store, 8));
    EXPECT_TRUE(Qualifies(store, 6));
    EXPECT_TRUE(Qualifies(store, 0));
    // A row 9 of 0 shuts out every game, since no hint count is below 0.
    WriteSetting(store, "Scores", "9", 0);
    EXPECT_FALSE(Qualifies(store, 0));
    // A negative score is a huge unsigned one: every game gets in.
    WriteSetting(store, "Scores", "9", -1);
    EXPECT_TRUE(Qualifies(store, 49));
    // A row 9 that cannot be read counts as its default 1000.
    WriteSetting(store, "Scores", "9", "many");
    EXPECT_TRUE(Qualifies(store, 999));
    EXPECT_FALSE(Qualifies(store, 1000));
}

TEST_F(HighScoreTableTest, ResetWritesTenEmptyRowsAndKeepsOtherSettings) {
    const SettingsStore store = Store();
    EnterHighScore(store, "Alice", 3);
    EnterHighScore(store, "Bob", 1);
    ASSERT_TRUE(ResetHighScores(store));
    EXPECT_EQ(ReadHighScores(store), Rows({}));
    const auto entries = AsMap(store.Snapshot());
    EXPECT_EQ(entries.at("Names").size(), 10U);
    EXPECT_EQ(entries.at("Scores").size(), 10U);
    // Reset touches only the two table sections, so LastUser still holds the last name entered.
    EXPECT_EQ(store.GetProfileString("Settings", "LastUser", ""), "Bob");
    ASSERT_TRUE(EnterHighScore(store, "Carol", 20));
    // After a reset every row is 1000 again, so the next entry takes row 0.
    EXPECT_EQ(ReadHighScores(store)[0], (HighScoreRow{"Carol", 20}));
}

TEST_F(HighScoreTableTest, NamesAreStoredAsGiven) {
    const SettingsStore store = Store();
    const std::string longName(45, 'x');
    const std::string awkward = " Zoë \"the\" [best]=1\\ ";
    EnterHighScore(store, longName, 4);
    EnterHighScore(store, awkward, 2);
    // The game with 2 hints sorts above the one with 4; quotes, brackets, '=', a backslash and
    // surrounding spaces all come back exactly as written.
    EXPECT_EQ(ReadHighScores(store), Rows({{awkward, 2}, {longName, 4}}));
}

}  // namespace
}  // namespace zonero::test
