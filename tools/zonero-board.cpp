// Prints generated boards: `zonero-board SEED [SEED ...]` for given seeds, or
// `zonero-board --clock` for one board seeded from the clock as the game does.
// Each board is one line: seed, iterations, best score, then the eight rows from the
// top, each the codes of columns A to H.

#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "model/board_generator.h"
#include "model/solve_arguments.h"
#include "tools/tool_output.h"

using namespace zonero;

namespace {

constexpr int kUsageError = 2;

void PrintResult(const GenerationResult& result) {
    std::printf("%u %d %d %s\n", static_cast<unsigned>(result.seed), result.iterations,
                result.bestScore, BoardRows(result.board).c_str());
}

int Usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s SEED [SEED ...]\n"
                 "       %s --clock\n"
                 "SEED is a whole number from 0 to 4294967295.\n",
                 program, program);
    return kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
    const char* program = argc > 0 ? argv[0] : "zonero-board";
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (args.empty()) {
        return Usage(program);
    }
    if (args.front() == "--clock") {
        if (args.size() != 1) {
            return Usage(program);
        }
        PrintResult(GenerateBoardFromClock());
        return FinishOutput(program, 0);
    }
    std::vector<std::uint32_t> seeds;
    for (const std::string_view arg : args) {
        const std::optional<std::uint32_t> seed = ParseSeed(arg);
        if (!seed) {
            return Usage(program);
        }
        seeds.push_back(*seed);
    }
    for (const std::uint32_t seed : seeds) {
        PrintResult(GenerateBoardFromSeed(seed));
    }
    return FinishOutput(program, 0);
}
