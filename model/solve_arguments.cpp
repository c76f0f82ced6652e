#include "model/solve_arguments.h"

#include <cctype>
#include <charconv>

#include "model/board.h"

namespace zonero {

namespace {

constexpr int kAreasPerSide = kBoardSide - 1;

}  // namespace

std::optional<AreaCorner> ParseAreaName(std::string_view name) {
    if (name.size() != 4) {
        return std::nullopt;
    }
    const auto upper = [](char c) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    };
    const int left = upper(name[0]) - 'A';
    const int right = upper(name[1]) - 'A';
    const int top = name[2] - '1';
    const int bottom = name[3] - '1';
    if (left < 0 || left >= kAreasPerSide || right != left + 1 || top < 0 || top >= kAreasPerSide ||
        bottom != top + 1) {
        return std::nullopt;
    }
    return AreaCorner{left, top};
}

std::string AreaName(AreaCorner area) {
    return {static_cast<char>('A' + area.column), static_cast<char>('A' + area.column + 1),
            static_cast<char>('1' + area.row), static_cast<char>('1' + area.row + 1)};
}

std::optional<std::uint32_t> ParseSeed(std::string_view text) {
    std::uint32_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, seed);
    if (text.empty() || error != std::errc{} || ptr != end) {
        return std::nullopt;
    }
    return seed;
}

std::optional<ToolRequest> ParseSolveArguments(std::span<const std::string_view> args) {
    if (args.empty()) {
        return std::nullopt;
    }
    if (args.front() == "--survey") {
        const std::optional<std::uint32_t> seeds =
            args.size() == 2 ? ParseSeed(args[1]) : std::nullopt;
        if (!seeds || *seeds == 0 || *seeds > kMaxSurveySeeds) {
            return std::nullopt;
        }
        return SurveyRequest{static_cast<int>(*seeds)};
    }
    if (args.front() == "--par") {
        const std::optional<std::uint32_t> seed =
            args.size() == 2 ? ParseSeed(args[1]) : std::nullopt;
        if (!seed) {
            return std::nullopt;
        }
        return ParRequest{*seed};
    }
    const std::optional<std::uint32_t> seed = ParseSeed(args.front());
    if (!seed) {
        return std::nullopt;
    }
    SolveRequest request{*seed, {}};
    const std::span<const std::string_view> names = args.subspan(1);
    if (names.size() == 1 && names.front() == "all") {
        for (int column = 0; column < kAreasPerSide; ++column) {
            for (int row = 0; row < kAreasPerSide; ++row) {
                request.areas.push_back({column, row});
            }
        }
        return request;
    }
    for (const std::string_view name : names) {
        const std::optional<AreaCorner> area = ParseAreaName(name);
        if (!area) {
            return std::nullopt;
        }
        request.areas.push_back(*area);
    }
    return request;
}

}  // namespace zonero
