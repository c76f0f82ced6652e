/*
 * Tests ParKeeper, which runs par searches and fixed-at-hint questions on a thread of its own and
 * reports answers through a callback. Reports collects each par report under a mutex together with
 * the reporting thread and, on Linux, that thread's scheduling policy and nice value. WaitFor
 * blocks the test until enough reports have come in or kPatience runs out. The tests check that a
 * repeated request is searched once and remembered, that RequestFixedAt goes ahead of searches not
 * yet begun, and that destroying the keeper does not wait for queued searches.
 */
#include "model/solver/par_keeper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "model/board_generator.h"
#include "model/clue.h"

#if defined(__linux__)
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace zonero {

namespace {

using namespace std::chrono_literals;

// Generous: only a keeper that lost a request or an answer misses it.
constexpr auto kPatience = 120s;

struct Reports {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::pair<std::uint32_t, ParKeeper::Knowledge>> received;
    std::thread::id reporter;
    // Stays -1 where the platform calls below are not made.
    int policy = -1;
    int nice = 0;

    // The callback captures this, so Reports must outlive the keeper; each test declares Reports
    // before the keeper, which is therefore destroyed first.
    ParKeeper::Report Sink() {
        return [this](std::uint32_t seed, const ParKeeper::Knowledge& knowledge) {
            {
                std::scoped_lock lock(mutex);
                received.emplace_back(seed, knowledge);
                reporter = std::this_thread::get_id();
#if defined(__linux__)
                // Both calls run on the reporting thread and read its own settings, not those of
                // the test's thread.
                policy = sched_getscheduler(0);
                nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
#endif
            }
            // Notifies after the lock is released, so a woken waiter can take the mutex at once.
            changed.notify_all();
        };
    }
    // Returns false when kPatience passes first; the tests turn that into a failure with
    // ASSERT_TRUE.
    bool WaitFor(std::size_t count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, kPatience, [&] { return received.size() >= count; });
    }
};

TEST(ParKeeper, FindsEachParOnceOnALowPriorityThreadAndRemembersIt) {
    Reports reports;
    ParKeeper keeper(reports.Sink());
    EXPECT_EQ(keeper.Known(5).state, ParKeeper::Knowledge::State::Unknown);
    keeper.Request(5);
    // The second request for 5 comes before the first answer, yet only one report follows.
    keeper.Request(5);
    ASSERT_TRUE(reports.WaitFor(1));
    // Asked again once known, then another: the next answer is the other one's.
    keeper.Request(5);
    keeper.Request(3);
    ASSERT_TRUE(reports.WaitFor(2));

    const ParKeeper::Knowledge known = keeper.Known(5);
    ASSERT_EQ(known.state, ParKeeper::Knowledge::State::Known);
    const std::optional<ParResult> direct = FindPar(GenerateBoardFromSeed(5).board);
    ASSERT_TRUE(direct.has_value());
    EXPECT_TRUE(known.par.exact);
    EXPECT_EQ(known.par.clues, direct->clues);
    EXPECT_EQ(keeper.Known(3).state, ParKeeper::Knowledge::State::Known);

    std::scoped_lock lock(reports.mutex);
    // Exactly two reports: the repeated requests for 5 caused a single search, and the one made
    // once 5 was known caused none.
    ASSERT_EQ(reports.received.size(), 2u);
    EXPECT_EQ(reports.received[0].first, 5u);
    EXPECT_EQ(reports.received[1].first, 3u);
    EXPECT_EQ(reports.received[0].second.par.clues, known.par.clues);
    EXPECT_NE(reports.reporter, std::this_thread::get_id());
#if defined(__linux__)
    // Either the idle policy or the lowest nice value counts as a low-priority thread.
    EXPECT_TRUE(reports.policy == SCHED_IDLE || reports.nice == 19)
        << "policy " << reports.policy << ", nice " << reports.nice;
#endif
}

// The hint that fixed a submitted game's board comes from the keeper's thread, ahead of
// every par search that had not begun when it was asked.
TEST(ParKeeper, FindsWhenTheCluesFixedTheBoardAheadOfThePars) {
    Reports reports;
    ParKeeper keeper(reports.Sink(), 1h);
    // Ten searches are queued before the question, so an answer that comes first jumped the queue.
    for (std::uint32_t seed = 20; seed < 30; ++seed) {
        keeper.Request(seed);
    }
    const Board secret = GenerateBoardFromSeed(7).board;
    std::vector<Clue> asked;
    // All 49 areas, from k = 48 down to 0; asking every area fixes the board, so the answer must
    // hold a hint.
    for (int k = 48; k >= 0; --k) {
        asked.push_back(MakeClue(secret, k % 7, k / 7));
    }
    std::size_t parsBefore = 0;
    // The outer optional shows that the callback has run; the inner one is its answer, which may
    // itself be empty.
    std::optional<std::optional<int>> answer;
    std::thread::id answerer;
    {
        std::scoped_lock lock(reports.mutex);
        parsBefore = reports.received.size();
    }
    keeper.RequestFixedAt(secret, asked, [&](std::optional<int> fixedAt) {
        {
            std::scoped_lock lock(reports.mutex);
            answer = fixedAt;
            answerer = std::this_thread::get_id();
            // Turns the count taken before the request into the number of par reports that arrived
            // between request and answer.
            parsBefore = reports.received.size() - parsBefore;
        }
        reports.changed.notify_all();
    });
    std::unique_lock lock(reports.mutex);
    ASSERT_TRUE(reports.changed.wait_for(lock, kPatience, [&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, FixedAtHint(secret, asked));
    EXPECT_TRUE(answer->has_value());
    EXPECT_NE(answerer, std::this_thread::get_id());
    // At most the search under way when it was asked came first.
    EXPECT_LE(parsBefore, 1u);
}

// The keeper is destroyed with ten searches queued; its end must come well inside kPatience and
// report fewer than ten.
TEST(ParKeeper, EndsWithoutWaitingForTheSearchesAsked) {
    Reports reports;
    const auto start = std::chrono::steady_clock::now();
    {
        ParKeeper keeper(reports.Sink(), 1h);
        for (std::uint32_t seed = 50; seed < 60; ++seed) {
            keeper.Request(seed);
        }
    }
    // Ten searches would take far longer than a stop; nothing is reported once it ends.
    std::scoped_lock lock(reports.mutex);
    EXPECT_LT(reports.received.size(), 10u);
    EXPECT_LT(std::chrono::steady_clock::now() - start, kPatience);
}

}  // namespace

}  // namespace zonero
