#include "model/board_supply.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "model/board_generator.h"

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace zonero {

namespace {

using namespace std::chrono_literals;

// What the runs of one supply did. Held through a shared_ptr by the generator, since a
// run may outlive the supply and the test.
struct Runs {
    std::mutex mutex;
    std::condition_variable changed;
    int started = 0;
    int ended = 0;
    int active = 0;
    int mostActive = 0;
    bool released = true;  // runs after the first wait here while false

    void Release() {
        {
            std::scoped_lock lock(mutex);
            released = true;
        }
        changed.notify_all();
    }
    // Generous: only a supply that stopped preparing boards misses it.
    bool WaitForEnded(int count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 30s, [&] { return ended >= count; });
    }
    bool WaitForStarted(int count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 30s, [&] { return started >= count; });
    }
};

// Run n (from 0) returns the board of seed kFirstSeed + n, after a pause long enough
// that a hand-over which does not wait for its run, or runs that overlap, would show.
constexpr std::uint32_t kFirstSeed = 500;

BoardSupply::Generator Counting(const std::shared_ptr<Runs>& runs,
                                std::chrono::milliseconds pause = 20ms) {
    return [runs, pause] {
        int run = 0;
        {
            std::unique_lock lock(runs->mutex);
            run = runs->started++;
            runs->active++;
            runs->mostActive = std::max(runs->mostActive, runs->active);
            runs->changed.notify_all();
            if (run > 0) {
                runs->changed.wait(lock, [&] { return runs->released; });
            }
        }
        std::this_thread::sleep_for(pause);
        const NumberedBoard board = BoardOfNumber(kFirstSeed + static_cast<std::uint32_t>(run));
        {
            std::scoped_lock lock(runs->mutex);
            runs->active--;
            runs->ended++;
        }
        runs->changed.notify_all();
        return board;
    };
}

Board SeededBoard(int run) {
    return BoardOfNumber(kFirstSeed + static_cast<std::uint32_t>(run)).board;
}

TEST(BoardSupply, HandsOverTheBoardsInTheOrderOfTheirRuns) {
    auto runs = std::make_shared<Runs>();
    BoardSupply supply(Counting(runs));
    // Taken at once, before any run has ended: each future still gets its own run.
    std::vector<std::shared_future<NumberedBoard>> taken;
    for (int k = 0; k < 4; ++k) {
        taken.push_back(supply.TakeNext());
    }
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(taken[static_cast<std::size_t>(k)].get().board, SeededBoard(k)) << "game " << k;
    }
    // The board after the last one taken is being prepared, and nothing beyond it.
    ASSERT_TRUE(runs->WaitForEnded(5));
    std::this_thread::sleep_for(100ms);
    std::scoped_lock lock(runs->mutex);
    EXPECT_EQ(runs->started, 5);
}

TEST(BoardSupply, RunsNeverOverlap) {
    auto runs = std::make_shared<Runs>();
    BoardSupply supply(Counting(runs, 5ms));
    std::vector<std::shared_future<NumberedBoard>> taken;
    for (int k = 0; k < 8; ++k) {
        taken.push_back(supply.TakeNext());
        if (k % 3 == 0) {
            taken.back().wait();
        }
    }
    for (const auto& future : taken) {
        future.wait();
    }
    std::scoped_lock lock(runs->mutex);
    EXPECT_EQ(runs->mostActive, 1);
}

TEST(BoardSupply, PreparesOnlyTheFirstBoardUntilItIsTaken) {
    auto runs = std::make_shared<Runs>();
    BoardSupply supply(Counting(runs, 1ms));
    ASSERT_TRUE(runs->WaitForEnded(1));
    std::this_thread::sleep_for(100ms);
    {
        std::scoped_lock lock(runs->mutex);
        EXPECT_EQ(runs->started, 1);
    }
    EXPECT_EQ(supply.TakeNext().get().board, SeededBoard(0));
    EXPECT_TRUE(runs->WaitForStarted(2)) << "taking a board starts the next run";
}

TEST(BoardSupply, ClockSeededBoardsObeyTheRuleAndDiffer) {
    BoardSupply supply;
    const NumberedBoard first = supply.TakeNext().get();
    const NumberedBoard second = supply.TakeNext().get();
    EXPECT_TRUE(IsValidSecretBoard(first.board));
    EXPECT_TRUE(IsValidSecretBoard(second.board));
    EXPECT_NE(first.number, second.number) << "consecutive boards come from different seconds";
    // The number is the board's own: it gives the same board again.
    EXPECT_EQ(BoardOfNumber(first.number).board, first.board);
    EXPECT_EQ(BoardOfNumber(second.number).board, second.board);
}

TEST(BoardSupply, AFailedRunReachesItsTakerAndTheNextRunGoesOn) {
    auto calls = std::make_shared<std::atomic<int>>(0);
    BoardSupply supply([calls]() -> NumberedBoard {
        if ((*calls)++ == 0) {
            throw std::runtime_error("no board");
        }
        return {1, StartingBoard(1)};
    });
    std::shared_future<NumberedBoard> failed = supply.TakeNext();
    EXPECT_THROW(failed.get(), std::runtime_error);
    EXPECT_EQ(supply.TakeNext().get().board, StartingBoard(1));
}

TEST(BoardSupply, DestructionDoesNotWaitForARunInProgress) {
    auto runs = std::make_shared<Runs>();
    runs->released = false;
    std::shared_future<NumberedBoard> inProgress;
    std::shared_future<NumberedBoard> neverStarted;
    std::promise<void> destroyed;
    std::future<void> done = destroyed.get_future();
    std::thread owner([&] {
        {
            BoardSupply supply(Counting(runs, 1ms));
            EXPECT_EQ(supply.TakeNext().get().board, SeededBoard(0));
            inProgress = supply.TakeNext();
            neverStarted = supply.TakeNext();
            runs->WaitForStarted(2);
        }
        destroyed.set_value();
    });
    // Generous: only a destructor that waits for the held-up run can miss it.
    const bool returned = done.wait_for(30s) == std::future_status::ready;
    runs->Release();
    owner.join();
    EXPECT_TRUE(returned) << "the destructor waited for the run in progress";

    // The run that was going still delivers to whoever kept its future; the one that
    // never began is abandoned, not left hanging.
    EXPECT_EQ(inProgress.get().board, SeededBoard(1));
    try {
        neverStarted.get();
        ADD_FAILURE() << "a board that was never generated was handed over";
    } catch (const std::future_error& error) {
        EXPECT_EQ(error.code(), std::future_errc::broken_promise);
    }
    std::scoped_lock lock(runs->mutex);
    EXPECT_EQ(runs->started, 2);
}

#if defined(__linux__)
struct Scheduling {
    int policy = -1;
    int nice = -100;
    bool operator==(const Scheduling&) const = default;
};

Scheduling CurrentScheduling() {
    Scheduling scheduling;
    sched_param param{};
    pthread_getschedparam(pthread_self(), &scheduling.policy, &param);
    scheduling.nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    return scheduling;
}

TEST(BoardSupply, FirstRunAtTheCreatorsPriorityLaterRunsAtTheLowest) {
    const Scheduling creator = CurrentScheduling();
    // Written by the first three runs only; each is read after its run has ended.
    auto seen = std::make_shared<std::array<Scheduling, 3>>();
    auto run = std::make_shared<std::atomic<std::size_t>>(0);
    BoardSupply supply([seen, run] {
        if (const std::size_t k = (*run)++; k < seen->size()) {
            (*seen)[k] = CurrentScheduling();
        }
        return NumberedBoard{0, StartingBoard(0)};
    });
    for (int k = 0; k < 3; ++k) {
        supply.TakeNext().get();
    }
    EXPECT_EQ((*seen)[0], creator) << "the run the player waits for";
    for (const std::size_t k : {1u, 2u}) {
        const Scheduling& background = (*seen)[k];
        EXPECT_TRUE(background.policy == SCHED_IDLE || background.nice == 19)
            << "run " << k << ": policy " << background.policy << ", nice " << background.nice;
    }
}
#endif

}  // namespace

}  // namespace zonero
