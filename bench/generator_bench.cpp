/*
 * Times board generation from fixed seeds and, over 4096 recorded candidate swaps, compares the
 * plain board checks with the WorkingBoard mask checks. SwapCases builds the cases once from a
 * seeded walk. The plain benchmarks read each case's boards directly, while the mask benchmarks
 * first copy every before-board into a WorkingBoard so that construction stays outside the timed
 * loop. Each loop cycles through the cases in order, wrapping with a modulo.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "model/board_generator.h"
#include "tests/support/plain_board_rules.h"

using namespace zonero;
using namespace zonero::test;

namespace {

void BM_GenerateBoardFromSeed(benchmark::State& state) {
    const auto seed = static_cast<std::uint32_t>(state.range(0));
    std::int64_t candidates = 0;
    for (auto _ : state) {
        const GenerationResult result = GenerateBoardFromSeed(seed);
        benchmark::DoNotOptimize(result.board);
        // Summed over all iterations; as a kIsRate counter it is reported divided by the run's
        // elapsed time, which gives candidate swaps per second.
        candidates += result.candidateSwaps;
    }
    state.counters["candidate_swaps"] =
        benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kIsRate);
}
// Seed 1 runs all 2000 iterations (72,166 candidates); 14 stops early at a score of 0.
BENCHMARK(BM_GenerateBoardFromSeed)
    ->Arg(1)
    ->Arg(2)
    ->Arg(14)
    ->Arg(1718000000)
    ->Unit(benchmark::kMicrosecond);

// Candidate swaps met on a real walk, mostly refused like the generator's: the board
// before the swap (what the generator asks) and after it (what the plain check takes).
struct SwapCase {
    Board before;
    Board after;
    int i1, j1, i2, j2;
};

const std::vector<SwapCase>& SwapCases() {
    // Built once on first call and then shared, so every benchmark walks the same cases, and seed
    // 42 makes them repeat from run to run.
    static const std::vector<SwapCase> cases = [] {
        std::vector<SwapCase> made;
        RandomSequence random(42);
        WorkingBoard walk(StartingBoard(random.Next() % 4));
        while (made.size() < 4096) {
            const int i1 = random.Next() % 8, i2 = random.Next() % 8;
            const int j1 = random.Next() % 8, j2 = random.Next() % 8;
            // Swapping two squares of the same colour leaves the board unchanged, so such pairs
            // make no case.
            if (walk.At(SquareIndex(i1, j1)) == walk.At(SquareIndex(i2, j2))) {
                continue;
            }
            Board after = walk.Squares();
            SwapSquares(after, i1, j1, i2, j2);
            made.push_back({walk.Squares(), after, i1, j1, i2, j2});
            // Every 16 cases the walk is passed to RandomSwap, spreading the cases over the boards
            // it passes through.
            if (made.size() % 16 == 0) {
                RandomSwap(walk, random);
            }
        }
        return made;
    }();
    return cases;
}

std::vector<WorkingBoard> WorkingBoardsBefore() {
    std::vector<WorkingBoard> boards;
    for (const SwapCase& c : SwapCases()) {
        boards.emplace_back(c.before);
    }
    return boards;
}

void BM_SwapKeepsGroupsPlain(benchmark::State& state) {
    const auto& cases = SwapCases();
    std::size_t n = 0;
    for (auto _ : state) {
        const SwapCase& c = cases[n++ % cases.size()];
        benchmark::DoNotOptimize(SwapKeepsGroups(c.after, c.i1, c.j1, c.i2, c.j2));
    }
}
BENCHMARK(BM_SwapKeepsGroupsPlain);

// The full mask check alone, and behind the cheap condition as the generator asks it.
void BM_SwapWouldKeepGroupsMasks(benchmark::State& state) {
    const auto& cases = SwapCases();
    // Built before the loop so WorkingBoard construction is not timed; index k pairs each board
    // with its case.
    const std::vector<WorkingBoard> boards = WorkingBoardsBefore();
    const bool screened = state.range(0) != 0;
    std::size_t n = 0;
    for (auto _ : state) {
        const std::size_t k = n++ % cases.size();
        const SwapCase& c = cases[k];
        const std::size_t first = SquareIndex(c.i1, c.j1), second = SquareIndex(c.i2, c.j2);
        // With screened set, && short-circuits: the full mask check runs only when the cheap
        // MaySwapKeepGroups passes.
        benchmark::DoNotOptimize((!screened || boards[k].MaySwapKeepGroups(first, second)) &&
                                 boards[k].SwapWouldKeepGroups(first, second));
    }
}
BENCHMARK(BM_SwapWouldKeepGroupsMasks)->ArgName("screened")->Arg(0)->Arg(1);

void BM_CountSolidAreasPlain(benchmark::State& state) {
    const auto& cases = SwapCases();
    std::size_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CountSolidAreas(cases[n++ % cases.size()].before));
    }
}
BENCHMARK(BM_CountSolidAreasPlain);

void BM_CountSolidAreasMasks(benchmark::State& state) {
    const std::vector<WorkingBoard> boards = WorkingBoardsBefore();
    std::size_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(boards[n++ % boards.size()].CountSolidAreas());
    }
}
BENCHMARK(BM_CountSolidAreasMasks);

}  // namespace

BENCHMARK_MAIN();
