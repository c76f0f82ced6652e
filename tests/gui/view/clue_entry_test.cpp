// Building clue entries, merging them into a list, refreshing their unpainted flags, and
// the painting gesture's effect on one guess square.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/board.h"
#include "view/clue_building.h"
#include "view/clue_merge.h"
#include "view/guess_painting.h"

namespace {

std::string Text(const ClueEntry& entry) {
    return std::string(entry.View());
}

// A plain list with the clue list box's operations, recording the calls that matter.
struct FakeClueList {
    std::vector<ClueEntry> entries;
    std::vector<std::string> calls;
    int caret = -1;

    std::size_t GetEntryCount() const { return entries.size(); }
    ClueEntry& GetEntry(std::size_t k) { return entries.at(k); }
    void DeleteEntry(std::size_t k) {
        calls.push_back("delete " + std::to_string(k));
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(k));
    }
    void AddEntry(const ClueEntry& e) {
        calls.push_back("add " + Text(e));
        entries.push_back(e);
    }
    void ClearSelection() { calls.push_back("clear"); }
    void SetCaretRow(std::size_t k) {
        calls.push_back("caret " + std::to_string(k));
        caret = static_cast<int>(k);
    }
};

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
    const ClueEntry entry = BuildClueEntry(b.secret, b.guess, 2, 4);
    EXPECT_EQ(Text(entry), "CD56 : 11241");
    EXPECT_EQ(entry.text[ClueEntry::kLength], '\0');
}

TEST(ClueBuildingTest, CornersSolidAreasAndFlags) {
    Board secret{};
    Board guess{};
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 8; ++j) {
            secret[SquareIndex(i, j)] = 1 + (i + 2 * j) % 4;
        }
    }
    EXPECT_EQ(Text(BuildClueEntry(secret, guess, 0, 0)), "AB12 : 12341");
    EXPECT_EQ(Text(BuildClueEntry(secret, guess, 6, 6)), "GH78 : 12341");

    secret.fill(4);  // a solid area
    EXPECT_EQ(Text(BuildClueEntry(secret, guess, 3, 2)), "DE34 : 44441");

    // Painted, even wrongly, is painted: the flag tells painted from unpainted only.
    guess.fill(1);
    EXPECT_EQ(Text(BuildClueEntry(secret, guess, 3, 2)), "DE34 : 44440");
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

TEST(ClueMergeTest, NewAreasAppendAndTheSameAreaMovesToTheEnd) {
    const Boards b = ExampleBoards();
    FakeClueList list;
    MergeClue(list, BuildClueEntry(b.secret, b.guess, 2, 4));
    MergeClue(list, BuildClueEntry(b.secret, b.guess, 0, 0));
    MergeClue(list, BuildClueEntry(b.secret, b.guess, 5, 5));
    ASSERT_EQ(list.GetEntryCount(), 3u);
    EXPECT_EQ(list.caret, 2);

    // Asked again once D6 is painted: one entry, now last, with a fresh flag.
    Board guess = b.guess;
    guess[SquareIndex(3, 5)] = 1;
    list.calls.clear();
    MergeClue(list, BuildClueEntry(b.secret, guess, 2, 4));
    ASSERT_EQ(list.GetEntryCount(), 3u);
    EXPECT_EQ(Text(list.entries[0]), "AB12 : 33331");
    EXPECT_EQ(Text(list.entries[1]), "FG67 : 33331");
    EXPECT_EQ(Text(list.entries[2]), "CD56 : 11240");
    EXPECT_EQ(list.calls,
              (std::vector<std::string>{"delete 0", "clear", "add CD56 : 11240", "caret 2"}));

    // Asking the last one again leaves the list as it is.
    MergeClue(list, BuildClueEntry(b.secret, guess, 2, 4));
    EXPECT_EQ(list.GetEntryCount(), 3u);
    EXPECT_EQ(Text(list.entries[2]), "CD56 : 11240");
}

TEST(ClueMergeTest, KeyIsTheFirstElevenCharacters) {
    // Two entries that differ in their flag alone name the same area.
    const Boards b = ExampleBoards();
    FakeClueList list;
    ClueEntry stale = BuildClueEntry(b.secret, b.guess, 2, 4);
    stale.text[ClueEntry::kFlagPos] = '0';
    list.entries = {stale, BuildClueEntry(b.secret, b.guess, 1, 1)};
    MergeClue(list, BuildClueEntry(b.secret, b.guess, 2, 4));
    ASSERT_EQ(list.GetEntryCount(), 2u);
    EXPECT_EQ(Text(list.entries[1]), "CD56 : 11241");
}

TEST(ClueFlagsTest, RefreshFollowsTheGuess) {
    const Boards b = ExampleBoards();
    FakeClueList list;
    MergeClue(list, BuildClueEntry(b.secret, b.guess, 2, 4));  // CD56, D6 unpainted
    MergeClue(list, BuildClueEntry(b.secret, b.guess, 3, 5));  // DE67, all unpainted

    Board guess = b.guess;
    guess[SquareIndex(3, 5)] = 4;  // D6: completes CD56
    RefreshClueFlags(list, guess);
    EXPECT_EQ(list.entries[0].Flag(), '0');
    EXPECT_EQ(list.entries[1].Flag(), '1');

    guess[SquareIndex(2, 4)] = 0;  // C5 cleared again
    RefreshClueFlags(list, guess);
    EXPECT_EQ(list.entries[0].Flag(), '1');
    // Only the flag ever changes.
    EXPECT_EQ(list.entries[0].Key(), "CD56 : 1124");
}

TEST(ClueFlagsTest, MalformedLabelIsLeftAlone) {
    Board guess{};
    const std::string texts[] = {"HI12 : 11110", "AB89 : 11110", "AC12 : 11110",
                                 std::string(ClueEntry::kLength, '\0')};
    for (const std::string& text : texts) {
        ClueEntry entry;
        std::copy_n(text.begin(), ClueEntry::kLength, entry.text.begin());
        const ClueEntry before = entry;
        RefreshClueFlag(entry, guess);
        EXPECT_EQ(entry.text, before.text) << text;
    }
}

TEST(GuessPaintingTest, FiveClicksCycleBackToUnpainted) {
    Board guess{};
    const BoardSquare square{4, 6};
    const std::pair<ColourCode, ColourCode> expected[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}};
    for (const auto& [before, after] : expected) {
        const SquareChange change = PaintGuessSquare(guess, square, square);
        EXPECT_EQ(change.before, before);
        EXPECT_EQ(change.after, after);
        EXPECT_EQ(guess[SquareIndex(4, 6)], after);
    }
    Board untouched{};
    EXPECT_EQ(guess, untouched);
}

TEST(GuessPaintingTest, DragCopiesThePressedSquare) {
    Board guess{};
    guess[SquareIndex(1, 1)] = 3;  // blue
    guess[SquareIndex(5, 2)] = 1;  // red
    SquareChange change = PaintGuessSquare(guess, {5, 2}, {1, 1});
    EXPECT_EQ(change.before, 1);
    EXPECT_EQ(change.after, 3);
    EXPECT_EQ(guess[SquareIndex(5, 2)], 3);
    EXPECT_EQ(guess[SquareIndex(1, 1)], 3);  // the source is unchanged

    // Unpainted copies too.
    change = PaintGuessSquare(guess, {5, 2}, {0, 7});
    EXPECT_EQ(change.before, 3);
    EXPECT_EQ(change.after, 0);
    EXPECT_EQ(guess[SquareIndex(5, 2)], 0);
}

}  // namespace
