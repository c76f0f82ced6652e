// Prints generated boards: `zonero-board SEED [SEED ...]` for given seeds, or
// `zonero-board --clock` for one board seeded from the clock as the game does.
// Each board is one line: seed, iterations, best score, then the eight rows from the
// top, each the codes of columns A to H.

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "model/board_generator.h"

using namespace zonero;

namespace {

constexpr int kUsageError = 2;
constexpr int kWriteError = 1;

// Output that could not be written, such as to a full disk, is a failure: the status
// must not claim otherwise.
int Finish(const char* program) {
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::fprintf(stderr, "%s: cannot write the output: %s\n", program, std::strerror(errno));
        return kWriteError;
    }
    return 0;
}

void PrintResult(const GenerationResult& result) {
    std::string line = std::to_string(result.seed) + ' ' + std::to_string(result.iterations) + ' ' +
                       std::to_string(result.bestScore);
    for (int j = 0; j < kBoardSide; ++j) {
        line += ' ';
        for (int i = 0; i < kBoardSide; ++i) {
            line += static_cast<char>('0' + result.board[SquareIndex(i, j)]);
        }
    }
    std::puts(line.c_str());
}

bool ParseSeed(std::string_view text, std::uint32_t& seed) {
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, seed);
    return !text.empty() && error == std::errc{} && ptr == end;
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
        return Finish(program);
    }
    std::vector<std::uint32_t> seeds;
    for (const std::string_view arg : args) {
        std::uint32_t seed = 0;
        if (!ParseSeed(arg, seed)) {
            return Usage(program);
        }
        seeds.push_back(seed);
    }
    for (const std::uint32_t seed : seeds) {
        PrintResult(GenerateBoardFromSeed(seed));
    }
    return Finish(program);
}
