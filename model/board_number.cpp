/*
 * Turns a board number into its board by using the number as the generator's seed, and reads
 * numbers back, either as a player types them or as the stored files write them. It also maps
 * origin words to origins and derives the number of a calendar date.
 */
#include "model/board_number.h"

#include <charconv>
#include <ctime>
#include <string>

#include "model/board_generator.h"

namespace zonero {

NumberedBoard BoardOfNumber(std::uint32_t number) {
    return {number, GenerateBoardFromSeed(number).board};
}

std::optional<std::uint32_t> ParseBoardNumber(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    // The last non-blank always exists once a first was found: "  42\n" gives first 2, last 3,
    // keeping "42".
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    // from_chars alone would take a leading minus sign; digits only.
    if (text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::uint32_t number = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, number);
    // An all-digit text too large for 32 bits, such as "4294967296", fails here as out of range.
    if (error != std::errc{} || ptr != end) {
        return std::nullopt;
    }
    return number;
}

std::optional<std::uint32_t> ParseWrittenNumber(std::string_view text) {
    const std::optional<std::uint32_t> number = ParseBoardNumber(text);
    // Re-spelling the value rejects "007" and " 7", which ParseBoardNumber accepts.
    return number && std::to_string(*number) == text ? number : std::nullopt;
}

std::optional<BoardOrigin> ParseOriginWord(std::string_view word) {
    for (const BoardOrigin origin : {BoardOrigin::Dealt, BoardOrigin::Chosen}) {
        if (word == OriginWord(origin)) {
            return origin;
        }
    }
    return std::nullopt;
}

std::uint32_t BoardNumberOfDate(int year, int month, int day) {
    return static_cast<std::uint32_t>(year * 10000 + month * 100 + day);
}

std::uint32_t TodaysBoardNumber() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // tm_year counts years from 1900 and tm_mon months from 0, hence the offsets.
    localtime_r(&now, &local);
    return BoardNumberOfDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace zonero
