#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/board.h"

namespace zonero {

// A board's number is the seed it was generated from: the same number always gives the
// same board, so players can pass boards on and play them again.
struct NumberedBoard {
    std::uint32_t number = 0;
    Board board{};
};

// Whether the player picked the board (by number or date) or was dealt one from the clock.
// A picked board can be looked up beforehand with the tools, so it earns no high score.
enum class BoardOrigin { Dealt, Chosen };

// The word the stored files give an origin.
constexpr std::string_view OriginWord(BoardOrigin origin) {
    return origin == BoardOrigin::Chosen ? "chosen" : "dealt";
}
std::optional<BoardOrigin> ParseOriginWord(std::string_view word);

NumberedBoard BoardOfNumber(std::uint32_t number);

// A number as a player types or pastes it: decimal digits only, from 0 to 4294967295,
// with blanks around it allowed; anything else gives nothing.
std::optional<std::uint32_t> ParseBoardNumber(std::string_view text);
// A number exactly as the stored files write it: as ParseBoardNumber reads it, without a
// blank or a leading zero.
std::optional<std::uint32_t> ParseWrittenNumber(std::string_view text);

// The board of a calendar day, the same for everyone: the date's digits read as one
// number, YYYYMMDD (17 December 2026 is board 20261217).
std::uint32_t BoardNumberOfDate(int year, int month, int day);

// The board of today's local date.
std::uint32_t TodaysBoardNumber();

}  // namespace zonero
