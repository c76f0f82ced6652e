#pragma once

#include <array>
#include <string_view>

#include "model/clue.h"

namespace zonero {

// One clue: "CD56 : 1124" plus an unpainted flag, 12 characters and a NUL.
//   0,1   the area's left and right column letters ('A' + i)
//   2,3   its top and bottom row digits ('1' + j)
//   4..6  " : "
//   7..10 the four secret codes as digits, ascending
//   11    '1' while any of the four guess squares is unpainted, else '0'
struct ClueEntry {
    static constexpr std::size_t kLength = 12;
    static constexpr std::size_t kKeyLength = 11;
    static constexpr std::size_t kFlagPos = 11;

    std::array<char, kLength + 1> text{};

    std::string_view View() const { return {text.data(), kLength}; }
    std::string_view Key() const { return {text.data(), kKeyLength}; }
    char Flag() const { return text[kFlagPos]; }
};

// The row of `clue` as the clue list shows it.
ClueEntry MakeClueEntry(const Clue& clue, bool hasUnpaintedSquare);

}  // namespace zonero
