#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/board.h"

namespace zonero {

// The top-left square of a 2x2 area, both 0..6.
struct AreaCorner {
    int column = 0;
    int row = 0;

    bool operator==(const AreaCorner&) const = default;
};

inline constexpr int kAreasPerSide = kBoardSide - 1;
inline constexpr int kAreaCount = kAreasPerSide * kAreasPerSide;

// Area k has its top-left square in column k / 7 and row k % 7: column by column, as
// AllClues lists them.
constexpr std::size_t AreaIndex(int column, int row) {
    return static_cast<std::size_t>(column * kAreasPerSide + row);
}

// The area's name as the clue list shows it: two consecutive column letters, then two
// consecutive row digits, "CD56".
std::string AreaName(AreaCorner area);

// The area of such a name (capital letters only); nothing for any other text.
std::optional<AreaCorner> ParseAreaName(std::string_view name);

// What a hint tells: the 2x2 area with top-left square (column, row), both 0..6, and its
// four secret codes in ascending order, not their places.
struct Clue {
    int column = 0;
    int row = 0;
    std::array<ColourCode, 4> colours{};

    bool operator==(const Clue&) const = default;
};

Clue MakeClue(const Board& secret, int column, int row);

// The clue as the clue list shows it in text mode: "CD56 : 1124", the area's name and
// its four codes as digits.
std::string ClueText(const Clue& clue);

bool IsAreaOnBoard(int column, int row);

// The clue's area lies on the board and `board` holds the clue's colours there.
bool FitsBoard(const Clue& clue, const Board& board);

}  // namespace zonero
