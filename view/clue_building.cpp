/*
 * Builds the text of one clue entry for a 2×2 area whose top-left square is column i, row j: the
 * area's label, the secret's four colour codes in sorted order, and a flag telling whether the
 * guess still has an unpainted square there. RefreshClueFlag rewrites only that flag after the
 * guess changes, recovering the area from the entry's own label.
 */
#include "view/clue_building.h"

#include <algorithm>
#include <array>

namespace {

// True only for a top-left corner whose 2×2 area lies fully on the board, so both i and j must be
// at most kBoardSide - 2.
constexpr bool IsAreaCorner(int i, int j) {
    return i >= 0 && i < kBoardSide - 1 && j >= 0 && j < kBoardSide - 1;
}

}  // namespace

// Code 0 counts as unpainted; the caller must pass a corner that IsAreaCorner accepts, since the
// four indices are not checked here.
char UnpaintedFlag(const Board& guess, int i, int j) {
    const bool unpainted = guess[SquareIndex(i, j)] == 0 || guess[SquareIndex(i, j + 1)] == 0 ||
                           guess[SquareIndex(i + 1, j)] == 0 ||
                           guess[SquareIndex(i + 1, j + 1)] == 0;
    return unpainted ? '1' : '0';
}

ClueEntry BuildClueEntry(const Board& secret, const Board& guess, int i, int j) {
    std::array<ColourCode, 4> codes = {secret[SquareIndex(i, j)], secret[SquareIndex(i, j + 1)],
                                       secret[SquareIndex(i + 1, j)],
                                       secret[SquareIndex(i + 1, j + 1)]};
    // Sorting hides which square holds which colour, so the clue tells only the multiset: secret
    // codes 3, 0, 2, 3 are written as "0233".
    std::sort(codes.begin(), codes.end());

    ClueEntry entry;
    auto& t = entry.text;
    // The column letters come first, then the row digits: i = 2, j = 4 gives "CD56".
    t[0] = static_cast<char>('A' + i);
    t[1] = static_cast<char>('A' + i + 1);
    t[2] = static_cast<char>('1' + j);
    t[3] = static_cast<char>('1' + j + 1);
    t[4] = ' ';
    t[5] = ':';
    t[6] = ' ';
    for (std::size_t k = 0; k < codes.size(); ++k) {
        t[7 + k] = static_cast<char>('0' + codes[k]);
    }
    t[ClueEntry::kFlagPos] = UnpaintedFlag(guess, i, j);
    t[ClueEntry::kLength] = '\0';
    return entry;
}

// Only the flag position is rewritten; an entry whose label fails the check below is left
// unchanged.
void RefreshClueFlag(ClueEntry& entry, const Board& guess) {
    const int i = entry.LeftColumn();
    const int j = entry.TopRow();
    // The label is the entry's only record of its area; read it defensively so that a
    // malformed entry can never reach outside the board.
    if (!IsAreaCorner(i, j) || entry.text[1] != entry.text[0] + 1 ||
        entry.text[3] != entry.text[2] + 1) {
        return;
    }
    entry.text[ClueEntry::kFlagPos] = UnpaintedFlag(guess, i, j);
}
