#include "model/solver/par.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <random>
#include <span>
#include <thread>
#include <vector>

#include "model/board_generator.h"
#include "model/solver/board_count.h"
#include "model/solver/hitting_set.h"

namespace zonero {

namespace {

using namespace std::chrono_literals;

bool Fixes(const Board& secret, std::span<const Clue> clues) {
    return CountBoards(clues, Board{}, std::span(&secret, 1)).count == BoardCount::Unique;
}

// Every element subset of size `size` (a bit pattern over `elements` bits), in turn,
// until `visit` returns false.
template <typename Visit>
bool EverySubset(int elements, int size, Visit visit) {
    std::vector<int> chosen(static_cast<std::size_t>(size));
    for (int k = 0; k < size; ++k) {
        chosen[static_cast<std::size_t>(k)] = k;
    }
    for (;;) {
        std::uint64_t subset = 0;
        for (const int element : chosen) {
            subset |= std::uint64_t{1} << element;
        }
        if (!visit(subset)) {
            return false;
        }
        int k = size - 1;
        while (k >= 0 && chosen[static_cast<std::size_t>(k)] == elements - size + k) {
            --k;
        }
        if (k < 0) {
            return true;
        }
        ++chosen[static_cast<std::size_t>(k)];
        for (int next = k + 1; next < size; ++next) {
            chosen[static_cast<std::size_t>(next)] = chosen[static_cast<std::size_t>(next - 1)] + 1;
        }
    }
}

TEST(SmallestHittingSet, AgreesWithTryingEverySubset) {
    std::mt19937 random(3);
    for (int round = 0; round < 60; ++round) {
        const int elements = 6 + round % 7;
        std::vector<ElementSet> sets(static_cast<std::size_t>(3 + round % 11));
        for (ElementSet& set : sets) {
            while (set == 0) {
                set = random() & ((ElementSet{1} << elements) - 1) &
                      (random() & ((ElementSet{1} << elements) - 1));
            }
        }
        int expected = 0;
        while (EverySubset(elements, expected, [&](std::uint64_t subset) {
            return std::any_of(sets.begin(), sets.end(),
                               [&](ElementSet set) { return (set & subset) == 0; });
        })) {
            ++expected;
        }
        const std::optional<ElementSet> found = SmallestHittingSet(sets, 0, Cutoff{});
        ASSERT_TRUE(found.has_value()) << round;
        EXPECT_EQ(std::popcount(*found), expected) << round;
        for (const ElementSet set : sets) {
            EXPECT_NE(set & *found, 0u) << round;
        }
    }
}

// A search asks at every step; the cutoff looks at the stop and the clock only now and
// then, but must not miss either for long, nor forget one it has seen.
TEST(Cutoff, SeesAStopOrAPassedDeadlineWithinSixtyFourQuestionsAndKeepsIt) {
    const auto seenWithin = [](Cutoff& cutoff) {
        int questions = 1;
        while (!cutoff.Reached() && questions <= 64) {
            ++questions;
        }
        return questions;
    };
    Cutoff never;
    EXPECT_EQ(seenWithin(never), 65) << "neither a stop nor a deadline";

    std::stop_source stop;
    Cutoff stopped{stop.get_token()};
    EXPECT_FALSE(stopped.Reached());
    stop.request_stop();
    EXPECT_LE(seenWithin(stopped), 64);

    Cutoff past{{}, std::chrono::steady_clock::now() - 1s};
    EXPECT_TRUE(past.Reached()) << "at the first question";

    Cutoff soon{{}, std::chrono::steady_clock::now() + 200ms};
    EXPECT_FALSE(soon.Reached());
    std::this_thread::sleep_until(soon.deadline + 1ms);
    EXPECT_LE(seenWithin(soon), 64);
    soon.deadline = std::chrono::steady_clock::time_point::max();
    EXPECT_TRUE(soon.Reached()) << "a deadline once passed stays passed";
}

TEST(SmallestHittingSet, GivesUpWhenStopped) {
    std::stop_source stop;
    stop.request_stop();
    const ElementSet sets[] = {0b011, 0b110};
    EXPECT_FALSE(SmallestHittingSet(sets, 0, Cutoff{stop.get_token()}).has_value());
    EXPECT_EQ(SmallestHittingSet(sets, 0, Cutoff{}), ElementSet{0b010});
}

// The set fixes the board, and each of its clues is needed.
void ExpectFixingAndMinimal(const Board& secret, const ParResult& par) {
    EXPECT_TRUE(Fixes(secret, par.clues));
    for (std::size_t left = 0; left < par.clues.size(); ++left) {
        std::vector<Clue> fewer = par.clues;
        fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(left));
        EXPECT_FALSE(Fixes(secret, fewer)) << "clue " << left << " is not needed";
    }
    for (const Clue& clue : par.clues) {
        EXPECT_EQ(clue, MakeClue(secret, clue.column, clue.row));
    }
}

// No set of par - 1 areas fixes the board, tried one by one: boards met so far that fit
// a set (by their own clues) show it open; the counting search settles the others.
void ExpectNoSmallerSetFixes(const Board& secret, int par) {
    const std::vector<Clue> all = AllClues(secret);
    std::vector<std::uint64_t> tellingAreas;  // per board met, the areas whose clue differs
    int searched = 0;
    EverySubset(49, par - 1, [&](std::uint64_t subset) {
        if (std::any_of(tellingAreas.begin(), tellingAreas.end(),
                        [&](std::uint64_t areas) { return (areas & subset) == 0; })) {
            return true;
        }
        std::vector<Clue> clues;
        for (std::uint64_t rest = subset; rest != 0; rest &= rest - 1) {
            clues.push_back(all[static_cast<std::size_t>(std::countr_zero(rest))]);
        }
        ++searched;
        const CountResult count = CountBoards(clues, Board{}, std::span(&secret, 1));
        EXPECT_EQ(count.count, BoardCount::Several) << "a smaller set fixes the board";
        if (count.count != BoardCount::Several) {
            return false;
        }
        const Board& other =
            count.witnesses.front() == secret ? count.witnesses.back() : count.witnesses.front();
        std::uint64_t areas = 0;
        for (std::size_t area = 0; area < all.size(); ++area) {
            if (MakeClue(other, all[area].column, all[area].row) != all[area]) {
                areas |= std::uint64_t{1} << area;
            }
        }
        tellingAreas.push_back(areas);
        return true;
    });
    EXPECT_GT(searched, 0);
}

// Seed 5 has a par of 6, small enough to try all 1.9 million sets of five areas.
TEST(FindPar, IsExactWhereEveryLesserSetCanBeTried) {
    const Board secret = GenerateBoardFromSeed(5).board;
    const std::optional<ParResult> par = FindPar(secret);
    ASSERT_TRUE(par.has_value());
    EXPECT_TRUE(par->exact);
    ExpectFixingAndMinimal(secret, *par);
    ASSERT_EQ(par->Size(), 6);
    ExpectNoSmallerSetFixes(secret, par->Size());
}

TEST(FindPar, EverySetItReportsFixesTheBoardAndNeedsEachClue) {
    for (const std::uint32_t seed : {1u, 3u, 4u, 12u}) {
        const Board secret = GenerateBoardFromSeed(seed).board;
        const std::optional<ParResult> par = FindPar(secret);
        ASSERT_TRUE(par.has_value()) << seed;
        EXPECT_TRUE(par->exact) << seed;
        ExpectFixingAndMinimal(secret, *par);
        // Never more than the greedy choice, which is one fixing set among many.
        EXPECT_LE(par->Size(), static_cast<int>(ReduceClues(secret)->size())) << seed;
    }
}

TEST(FindPar, StoppedEarlySaysAtMostWithASetThatStillFixes) {
    const Board secret = GenerateBoardFromSeed(2).board;
    bool sawAtMost = false;
    for (auto limit = 1ms; limit < 10s && !sawAtMost; limit *= 2) {
        const std::optional<ParResult> par =
            FindPar(secret, {}, std::chrono::steady_clock::now() + limit);
        if (!par || par->exact) {
            continue;
        }
        sawAtMost = true;
        EXPECT_TRUE(Fixes(secret, par->clues));
        // Never the useless bound of all 49 areas: the greedy set bounds it at worst.
        EXPECT_LE(par->Size(), static_cast<int>(ReduceClues(secret)->size()));
    }
    EXPECT_TRUE(sawAtMost);

    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(FindPar(secret, stop.get_token()).has_value());
}

TEST(FixedAtHint, NamesTheFirstHintAfterWhichOneBoardFits) {
    const Board secret = GenerateBoardFromSeed(9).board;
    std::vector<Clue> all = AllClues(secret);
    std::mt19937 random(5);
    for (int order = 0; order < 3; ++order) {
        std::shuffle(all.begin(), all.end(), random);
        int expected = 0;
        while (!Fixes(secret, std::span(all).first(static_cast<std::size_t>(++expected)))) {
        }
        EXPECT_EQ(FixedAtHint(secret, all), expected) << order;
        // Asked no further than that hint, and one short of it.
        const auto upTo = std::span(all).first(static_cast<std::size_t>(expected));
        EXPECT_EQ(FixedAtHint(secret, upTo), expected) << order;
        EXPECT_EQ(FixedAtHint(secret, upTo.first(upTo.size() - 1)), std::nullopt) << order;
    }
    EXPECT_EQ(FixedAtHint(secret, {}), std::nullopt);
}

}  // namespace

}  // namespace zonero
