#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "model/board_generator.h"
#include "model/clue_reduction.h"
#include "model/solver.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kGames = 100;
constexpr std::uint32_t kFirstSeed = 1000;

// The clue sets a player meets: for each game the areas in a random order, asked one by
// one until the clues fix the board, each prefix one query; and all 49 clues.
const std::vector<std::vector<zonero::Clue>>& RealisticClueSets() {
    static const std::vector<std::vector<zonero::Clue>> sets = [] {
        std::vector<std::vector<zonero::Clue>> made;
        for (int game = 0; game < kGames; ++game) {
            const Board secret =
                GenerateBoardFromSeed(kFirstSeed + static_cast<std::uint32_t>(game)).board;
            std::vector<zonero::Clue> order = zonero::AllClues(secret);
            std::mt19937 shuffle(static_cast<std::uint32_t>(game));
            std::shuffle(order.begin(), order.end(), shuffle);
            std::vector<zonero::Clue> asked;
            for (const zonero::Clue& clue : order) {
                asked.push_back(clue);
                made.push_back(asked);
                if (zonero::CountBoards(asked).count == zonero::BoardCount::Unique) {
                    break;
                }
            }
            made.push_back(zonero::AllClues(secret));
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

template <typename Work>
double MicrosOf(Work&& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// One pass over every realistic clue set, each query timed on its own, next to the same
// number of literal generation runs, so that the spreads compare on one machine. The
// counters are microseconds.
void BM_QuerySpreadAgainstGeneration(benchmark::State& state) {
    const auto& sets = RealisticClueSets();
    const bool withColours = state.range(0) != 0;
    std::vector<double> queries;
    std::vector<double> generations;
    for (auto _ : state) {
        queries.clear();
        generations.clear();
        for (const auto& clues : sets) {
            queries.push_back(MicrosOf([&] {
                const zonero::CountResult count = zonero::CountBoards(clues);
                if (withColours) {
                    benchmark::DoNotOptimize(
                        zonero::PossibleColours(clues, Board{}, count.witnesses));
                }
                benchmark::DoNotOptimize(count.count);
            }));
        }
        for (std::size_t k = 0; k < sets.size(); ++k) {
            generations.push_back(MicrosOf([&] {
                benchmark::DoNotOptimize(
                    GenerateBoardFromSeed(kFirstSeed + static_cast<std::uint32_t>(k)).board);
            }));
        }
    }
    const Spread query = SpreadOf(queries);
    const Spread generation = SpreadOf(generations);
    state.counters["queries"] = static_cast<double>(queries.size());
    state.counters["query_median_us"] = query.median;
    state.counters["query_p99_us"] = query.p99;
    state.counters["query_max_us"] = *std::max_element(queries.begin(), queries.end());
    state.counters["generation_median_us"] = generation.median;
    state.counters["generation_p99_us"] = generation.p99;
    state.counters["median_in_generations"] = query.median / generation.median;
    state.counters["p99_in_generations"] = query.p99 / generation.median;
}
// 0: the count and its witnesses only; 1: also the possible colours of every square.
BENCHMARK(BM_QuerySpreadAgainstGeneration)
    ->ArgName("colours")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_GenerationRun(benchmark::State& state) {
    std::uint32_t seed = kFirstSeed;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GenerateBoardFromSeed(seed++).board);
    }
}
BENCHMARK(BM_GenerationRun)->Unit(benchmark::kMicrosecond);

void BM_AllCluesQuery(benchmark::State& state) {
    const std::vector<zonero::Clue> clues =
        zonero::AllClues(GenerateBoardFromSeed(kFirstSeed).board);
    for (auto _ : state) {
        const zonero::CountResult count = zonero::CountBoards(clues);
        benchmark::DoNotOptimize(zonero::PossibleColours(clues, Board{}, count.witnesses));
    }
}
BENCHMARK(BM_AllCluesQuery)->Unit(benchmark::kMicrosecond);

}  // namespace
