#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zonero {

// The top-left square of a 2x2 area, both 0..6.
struct AreaCorner {
    int column = 0;
    int row = 0;

    bool operator==(const AreaCorner&) const = default;
};

// An area named as on the clue list: two consecutive column letters, then two
// consecutive row digits, "CD56". Lower-case letters are accepted too.
std::optional<AreaCorner> ParseAreaName(std::string_view name);
// The name of an area as ParseAreaName reads it, in capitals.
std::string AreaName(AreaCorner area);

// A whole number from 0 to 4294967295, digits only.
std::optional<std::uint32_t> ParseSeed(std::string_view text);

// `SEED [AREA ...]` or `SEED all`: the clues of the secret board of SEED.
struct SolveRequest {
    std::uint32_t seed = 0;
    std::vector<AreaCorner> areas;
};

// `--survey N`: N seeds, from 1 to N.
struct SurveyRequest {
    int seeds = 0;
};

// `--par SEED`: the fewest clues that fix the board of SEED.
struct ParRequest {
    std::uint32_t seed = 0;
};

inline constexpr int kMaxSurveySeeds = 1000000;

using ToolRequest = std::variant<SolveRequest, SurveyRequest, ParRequest>;

// The command line of zonero-solve without the program name; nothing when it is wrong.
std::optional<ToolRequest> ParseSolveArguments(std::span<const std::string_view> args);

}  // namespace zonero
