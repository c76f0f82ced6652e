// Asks the solver about a generated board: `zonero-solve SEED [AREA ...]` or
// `zonero-solve SEED all` prints none, unique or several for the clues of those areas,
// then each board found (at most two) as the eight rows from the top, each the codes of
// columns A to H. `zonero-solve --survey N` tells, over the seeds 1 to N, how often all 49
// clues fix the board and how many clues a greedy choice needs to fix it.

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/board_generator.h"
#include "model/clue_reduction.h"
#include "model/solve_arguments.h"
#include "model/solver.h"

using namespace zonero;

namespace {

constexpr int kUsageError = 2;

int Usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s SEED [AREA ...]\n"
                 "       %s SEED all\n"
                 "       %s --survey N\n"
                 "SEED is a whole number from 0 to 4294967295; an AREA is named as on the\n"
                 "clue list, two consecutive column letters A-H and two consecutive row\n"
                 "digits 1-8, such as CD56; N is from 1 to %d.\n",
                 program, program, program, zonero::kMaxSurveySeeds);
    return kUsageError;
}

std::string BoardRows(const Board& board) {
    std::string line;
    for (int j = 0; j < kBoardSide; ++j) {
        if (j > 0) {
            line += ' ';
        }
        for (int i = 0; i < kBoardSide; ++i) {
            line += static_cast<char>('0' + board[SquareIndex(i, j)]);
        }
    }
    return line;
}

int Solve(const zonero::SolveRequest& request) {
    const Board secret = GenerateBoardFromSeed(request.seed).board;
    std::vector<zonero::Clue> clues;
    for (const zonero::AreaCorner& area : request.areas) {
        clues.push_back(zonero::MakeClue(secret, area.column, area.row));
    }
    const zonero::CountResult result = zonero::CountBoards(clues, Board{}, std::span(&secret, 1));
    const char* names[] = {"none", "unique", "several"};
    std::puts(names[static_cast<int>(result.count)]);
    for (const Board& board : result.witnesses) {
        std::puts(BoardRows(board).c_str());
    }
    return 0;
}

int Survey(int seeds) {
    int fixedByAll = 0;
    long totalClues = 0;
    std::map<std::size_t, int> byClues;
    for (int seed = 1; seed <= seeds; ++seed) {
        const Board secret = GenerateBoardFromSeed(static_cast<std::uint32_t>(seed)).board;
        const auto kept = zonero::ReduceClues(secret);
        if (!kept) {
            continue;
        }
        ++fixedByAll;
        totalClues += static_cast<long>(kept->size());
        ++byClues[kept->size()];
    }
    std::printf("seeds 1 to %d\n", seeds);
    std::printf("all 49 clues fix the board: %d of %d\n", fixedByAll, seeds);
    if (fixedByAll == 0) {
        return 0;
    }
    std::printf("greedy clues that fix the board, over those %d: mean %.2f\n", fixedByAll,
                static_cast<double>(totalClues) / fixedByAll);
    std::printf("clues seeds\n");
    for (const auto& [clues, count] : byClues) {
        std::printf("%5zu %5d\n", clues, count);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const char* program = argc > 0 ? argv[0] : "zonero-solve";
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const auto request = zonero::ParseSolveArguments(args);
    if (!request) {
        return Usage(program);
    }
    if (const auto* survey = std::get_if<zonero::SurveyRequest>(&*request)) {
        return Survey(survey->seeds);
    }
    return Solve(std::get<zonero::SolveRequest>(*request));
}
