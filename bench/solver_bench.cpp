#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "model/board_generator.h"
#include "model/solver/solver.h"

namespace zonero {

namespace {

constexpr int kGames = 100;
constexpr std::uint32_t kFirstSeed = 1000;
// The per-square search's cap in the bench.
constexpr std::uint64_t kChoiceCap = 100;

struct ClueSet {
    Board secret;
    std::vector<Clue> clues;
};

// The clue sets a player meets: for each game the areas in a random order, asked one by
// one until the clues fix the board, each prefix one query; and all 49 clues.
const std::vector<ClueSet>& RealisticClueSets() {
    static const std::vector<ClueSet> sets = [] {
        std::vector<ClueSet> made;
        for (int game = 0; game < kGames; ++game) {
            const Board secret =
                GenerateBoardFromSeed(kFirstSeed + static_cast<std::uint32_t>(game)).board;
            std::vector<Clue> order = AllClues(secret);
            std::mt19937 shuffle(static_cast<std::uint32_t>(game));
            std::shuffle(order.begin(), order.end(), shuffle);
            std::vector<Clue> asked;
            for (const Clue& clue : order) {
                asked.push_back(clue);
                made.push_back({secret, asked});
                if (CountBoards(asked, Board{}, std::span(&secret, 1)).count ==
                    BoardCount::Unique) {
                    break;
                }
            }
            made.push_back({secret, AllClues(secret)});
        }
        return made;
    }();
    return sets;
}

struct Spread {
    double median = 0;
    double p99 = 0;
};

Spread SpreadOf(std::vector<double> micros) {
    std::sort(micros.begin(), micros.end());
    const std::size_t n = micros.size();
    const std::size_t p99 = (99 * n + 99) / 100 - 1;
    return {micros[n / 2], micros[std::min(p99, n - 1)]};
}

// Processor time of this thread: the machine is shared, and other programs' turns on the
// processor would otherwise land in the spread.
double ThreadMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

template <typename Work>
double MicrosOf(Work&& work) {
    const double start = ThreadMicros();
    work();
    return ThreadMicros() - start;
}

enum Query { kCountAsTheGame = 0, kCountCold = 1, kCountAndColours = 2, kAidVerdict = 3 };

// One pass over every realistic clue set, each query timed on its own, next to the same
// number of literal generation runs, so that the spreads compare on one machine. The
// counters are microseconds of processor time.
//   0: CountBoards as the game asks it, with the secret as one board already found;
//   1: CountBoards with nothing but the clues;
//   2: as 0, then PossibleColours with the witnesses, its search capped at kChoiceCap;
//   3: JudgeClues, the whole question of the game's aid after a hint.
void BM_QuerySpreadAgainstGeneration(benchmark::State& state) {
    const auto& sets = RealisticClueSets();
    const auto query = static_cast<Query>(state.range(0));
    std::vector<double> queries;
    std::vector<double> generations;
    int unsettled = 0;
    for (auto _ : state) {
        queries.clear();
        generations.clear();
        unsettled = 0;
        for (const ClueSet& set : sets) {
            const std::span<const Board> secret(&set.secret, query == kCountCold ? 0 : 1);
            if (query == kAidVerdict) {
                queries.push_back(
                    MicrosOf([&] { benchmark::DoNotOptimize(JudgeClues(set.clues, set.secret)); }));
                continue;
            }
            queries.push_back(MicrosOf([&] {
                const CountResult count = CountBoards(set.clues, Board{}, secret);
                benchmark::DoNotOptimize(count.count);
                if (query == kCountAndColours) {
                    const ColourAnswer colours =
                        PossibleColours(set.clues, Board{}, count.witnesses, kChoiceCap);
                    unsettled += colours.unsettled == SquareColours{} ? 0 : 1;
                }
            }));
        }
        for (std::size_t k = 0; k < sets.size(); ++k) {
            generations.push_back(MicrosOf([&] {
                benchmark::DoNotOptimize(
                    GenerateBoardFromSeed(kFirstSeed + static_cast<std::uint32_t>(k)).board);
            }));
        }
    }
    const Spread spread = SpreadOf(queries);
    const Spread generation = SpreadOf(generations);
    state.counters["queries"] = static_cast<double>(queries.size());
    state.counters["query_median_us"] = spread.median;
    state.counters["query_p99_us"] = spread.p99;
    state.counters["query_max_us"] = *std::max_element(queries.begin(), queries.end());
    state.counters["generation_median_us"] = generation.median;
    state.counters["generation_p99_us"] = generation.p99;
    state.counters["median_in_generations"] = spread.median / generation.median;
    state.counters["p99_in_generations"] = spread.p99 / generation.median;
    if (query == kCountAndColours) {
        state.counters["unsettled_queries"] = unsettled;
    }
}
BENCHMARK(BM_QuerySpreadAgainstGeneration)
    ->ArgName("query")
    ->Arg(kCountAsTheGame)
    ->Arg(kCountCold)
    ->Arg(kCountAndColours)
    ->Arg(kAidVerdict)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The par of random boards, each timed on its own next to its generation run. The
// counters are seconds of processor time; `at_most` counts the boards whose search was
// cut short, which with no deadline stays 0.
void BM_ParOfRandomBoards(benchmark::State& state) {
    constexpr int kBoards = 200;
    std::mt19937 draw(2026);
    std::vector<std::uint32_t> seeds(kBoards);
    for (std::uint32_t& seed : seeds) {
        seed = static_cast<std::uint32_t>(draw());
    }
    std::vector<double> pars;
    std::vector<double> generations;
    int atMost = 0;
    double clues = 0;
    for (auto _ : state) {
        pars.clear();
        generations.clear();
        for (const std::uint32_t seed : seeds) {
            Board secret{};
            generations.push_back(MicrosOf([&] { secret = GenerateBoardFromSeed(seed).board; }) /
                                  1e6);
            std::optional<ParResult> par;
            pars.push_back(MicrosOf([&] { par = FindPar(secret); }) / 1e6);
            atMost += par && par->exact ? 0 : 1;
            clues += par ? par->Size() : 0;
        }
    }
    const Spread spread = SpreadOf(pars);
    const Spread generation = SpreadOf(generations);
    state.counters["boards"] = static_cast<double>(pars.size());
    state.counters["par_median_s"] = spread.median;
    state.counters["par_p99_s"] = spread.p99;
    state.counters["par_max_s"] = *std::max_element(pars.begin(), pars.end());
    state.counters["generation_median_s"] = generation.median;
    state.counters["generation_p99_s"] = generation.p99;
    state.counters["mean_par"] = clues / static_cast<double>(pars.size());
    state.counters["at_most"] = atMost;
}
BENCHMARK(BM_ParOfRandomBoards)->Iterations(1)->Unit(benchmark::kSecond);

void BM_GenerationRun(benchmark::State& state) {
    std::uint32_t seed = kFirstSeed;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GenerateBoardFromSeed(seed++).board);
    }
}
BENCHMARK(BM_GenerationRun)->Unit(benchmark::kMicrosecond);

void BM_AllCluesQuery(benchmark::State& state) {
    const std::vector<Clue> clues = AllClues(GenerateBoardFromSeed(kFirstSeed).board);
    for (auto _ : state) {
        const CountResult count = CountBoards(clues);
        benchmark::DoNotOptimize(PossibleColours(clues, Board{}, count.witnesses).possible);
    }
}
BENCHMARK(BM_AllCluesQuery)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace zonero
