#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/clue.h"

namespace zonero {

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
