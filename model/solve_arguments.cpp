/*
 * Turns the solve tool's command line into one of three requests. The arguments are either a mode
 * flag followed by exactly one number, or a seed followed by area names or the word all. Any
 * mismatch gives nothing, without saying which argument was wrong.
 */
#include "model/solve_arguments.h"

#include <algorithm>
#include <cctype>

#include "model/board_number.h"

namespace zonero {

std::optional<std::uint32_t> ParseSeed(std::string_view text) {
    // A board number, without the blanks a player may paste around one.
    return text.find_first_of(" \t\r\n") == std::string_view::npos ? ParseBoardNumber(text)
                                                                   : std::nullopt;
}

std::optional<ToolRequest> ParseSolveArguments(std::span<const std::string_view> args) {
    if (args.empty()) {
        return std::nullopt;
    }
    if (args.front() == "--survey" || args.front() == "--par") {
        const std::optional<std::uint32_t> number =
            args.size() == 2 ? ParseSeed(args[1]) : std::nullopt;
        // --par takes any number, 0 included. --survey needs 1 to kMaxSurveySeeds, which keeps the
        // cast to int in range.
        if (number && args.front() == "--par") {
            return ParRequest{*number};
        }
        if (!number || *number == 0 || *number > kMaxSurveySeeds) {
            return std::nullopt;
        }
        return SurveyRequest{static_cast<int>(*number)};
    }
    const std::optional<std::uint32_t> seed = ParseSeed(args.front());
    if (!seed) {
        return std::nullopt;
    }
    SolveRequest request{*seed, {}};
    const std::span<const std::string_view> names = args.subspan(1);
    // "all" counts only as the sole name; beside other names it goes to ParseAreaName like any
    // other.
    if (names.size() == 1 && names.front() == "all") {
        for (int column = 0; column < kAreasPerSide; ++column) {
            for (int row = 0; row < kAreasPerSide; ++row) {
                request.areas.push_back({column, row});
            }
        }
        return request;
    }
    for (const std::string_view name : names) {
        // Names are upper-cased first, so ab12 reads as AB12. Duplicate names are kept, and a seed
        // with no names gives an empty area list.
        std::string upper(name);
        std::ranges::transform(upper, upper.begin(),
                               [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        const std::optional<AreaCorner> area = ParseAreaName(upper);
        if (!area) {
            return std::nullopt;
        }
        request.areas.push_back(*area);
    }
    return request;
}

}  // namespace zonero
