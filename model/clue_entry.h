#pragma once

#include <array>
#include <string_view>

#include "model/clue.h"

namespace zonero {

// One clue as text: "CD56 : 1124", 11 characters and a NUL.
//   0,1   the area's left and right column letters ('A' + i)
//   2,3   its top and bottom row digits ('1' + j)
//   4..6  " : "
//   7..10 the four secret codes as digits, ascending
struct ClueEntry {
    static constexpr std::size_t kLength = 11;

    std::array<char, kLength + 1> text{};

    std::string_view View() const { return {text.data(), kLength}; }
};

// The row of `clue` as the clue list shows it in text mode.
ClueEntry MakeClueEntry(const Clue& clue);

}  // namespace zonero
