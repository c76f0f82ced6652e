/*
 * Checks that ClueJudge answers a clue question on a background thread started by the first Ask,
 * and that each Ask returns a new generation that IsCurrent reports until a newer Ask or Forget
 * replaces it. Only the current question's answer reaches the report callback, and never once
 * Forget has returned. Reports gathers the (generation, verdict) pairs under a mutex for the test
 * thread to wait on. HeldJudgement stands in for the solver, so a test decides when each question
 * ends and can see which question an answer belongs to. On Linux the judging thread is expected to
 * run at the lowest priority.
 */
#include "model/solver/clue_judge.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "model/board_generator.h"
#include "model/solver/par.h"
#include "tests/support/thread_count.h"

#if defined(__linux__)
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace zonero {

namespace {

using namespace std::chrono_literals;

// Generous: only a judge that lost a question or an answer misses it.
constexpr auto kPatience = 30s;

// What a judge reported, waited for from the test's thread.
struct Reports {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::pair<std::uint64_t, ClueVerdict>> received;

    // The callback runs on the judge's thread; it appends under the mutex and wakes any WaitFor.
    ClueJudge::Report Sink() {
        return [this](std::uint64_t generation, const ClueVerdict& verdict) {
            {
                std::scoped_lock lock(mutex);
                received.emplace_back(generation, verdict);
            }
            changed.notify_all();
        };
    }
    bool WaitFor(std::size_t count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, kPatience, [&] { return received.size() >= count; });
    }
    // Returns a copy taken under the lock, so the test can read it while the judge's thread may
    // still report.
    std::vector<std::pair<std::uint64_t, ClueVerdict>> Received() {
        std::scoped_lock lock(mutex);
        return received;
    }
};

// A judgement the test holds: each question waits until released or stopped, and then
// answers "fixed" with its number of clues as the one ruled-out colour of square 0.
struct HeldJudgement {
    std::mutex mutex;
    std::condition_variable_any changed;
    int started = 0;
    int stopped = 0;
    int released = 0;
#if defined(__linux__)
    // Recorded by the judging thread inside the judgement, under the mutex.
    int policy = -1;
    int nice = 0;
#endif

    // Runs are numbered from 0 in the order they start, and run n may finish only once Release has
    // been called more than n times. The wait also ends when the judge requests a stop, and that
    // run counts as stopped. The verdict carries the number of clues, so SomeClues(count) shows
    // which question was answered.
    ClueJudge::Judgement Judge() {
        return [this](std::span<const Clue> clues, const Board&,
                      std::stop_token stop) -> std::optional<ClueVerdict> {
            std::unique_lock lock(mutex);
            const int run = started++;
#if defined(__linux__)
            policy = sched_getscheduler(0);
            nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
#endif
            changed.notify_all();
            if (!changed.wait(lock, stop, [&] { return released > run; })) {
                ++stopped;
                changed.notify_all();
                return std::nullopt;
            }
            ClueVerdict verdict;
            verdict.fixed = true;
            verdict.ruledOut[0] = static_cast<std::uint8_t>(clues.size());
            return verdict;
        };
    }
    void Release() {
        {
            std::scoped_lock lock(mutex);
            ++released;
        }
        changed.notify_all();
    }
    bool WaitForStarted(int count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, kPatience, [&] { return started >= count; });
    }
    bool WaitForStopped(int count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, kPatience, [&] { return stopped >= count; });
    }
};

// The first count clues of a generated board; a shorter list only serves to tell questions apart
// by their size.
std::vector<Clue> SomeClues(std::size_t count) {
    std::vector<Clue> clues = AllClues(GenerateBoardFromSeed(3).board);
    clues.resize(count);
    return clues;
}

TEST(ClueJudge, StartsNoThreadUntilAsked) {
    const std::size_t before = test::ThreadCount();
    Reports reports;
    const ClueJudge judge(reports.Sink());
    // Constructing the judge adds no thread to the process count.
    EXPECT_EQ(test::ThreadCount(), before);
}

TEST(ClueJudge, AnswersWithTheRealSolverOffTheAskingThread) {
    const Board secret = GenerateBoardFromSeed(1).board;
    const std::vector<Clue> clues = AllClues(secret);
    Reports reports;
    ClueJudge judge(reports.Sink());
    const std::size_t before = test::ThreadCount();
    const std::uint64_t generation = judge.Ask(clues, secret);
    // The first Ask starts exactly one thread.
    EXPECT_EQ(test::ThreadCount(), before + 1);
    ASSERT_TRUE(reports.WaitFor(1));
    const auto received = reports.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].first, generation);
    EXPECT_TRUE(judge.IsCurrent(generation));
    // With no judgement given, the judge's verdict must equal calling JudgeClues directly.
    EXPECT_EQ(received[0].second, *JudgeClues(clues, secret));
}

TEST(ClueJudge, ANewQuestionStopsTheOldOneAndOnlyTheNewOneIsAnswered) {
    HeldJudgement held;
    Reports reports;
    ClueJudge judge(reports.Sink(), held.Judge());
    const std::uint64_t first = judge.Ask(SomeClues(1), Board{});
    ASSERT_TRUE(held.WaitForStarted(1));
    const std::uint64_t second = judge.Ask(SomeClues(2), Board{});
    EXPECT_NE(first, second);
    EXPECT_FALSE(judge.IsCurrent(first));
    EXPECT_TRUE(judge.IsCurrent(second));
    ASSERT_TRUE(held.WaitForStopped(1));
    ASSERT_TRUE(held.WaitForStarted(2));
    // Releases are counted from the start: the stopped first run took run number 0, so the second
    // run needs a count above 1, hence two releases.
    held.Release();
    held.Release();
    ASSERT_TRUE(reports.WaitFor(1));
    const auto received = reports.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].first, second);
    // Two clues, so the answer is the second question's.
    EXPECT_EQ(received[0].second.ruledOut[0], 2);
}

// Questions asked faster than they are answered: only the newest is answered.
TEST(ClueJudge, OfManyQuickQuestionsOnlyTheNewestIsAnswered) {
    HeldJudgement held;
    Reports reports;
    ClueJudge judge(reports.Sink(), held.Judge());
    judge.Ask(SomeClues(1), Board{});
    ASSERT_TRUE(held.WaitForStarted(1));
    std::uint64_t newest = 0;
    for (std::size_t count = 2; count <= 6; ++count) {
        newest = judge.Ask(SomeClues(count), Board{});
    }
    // Six releases exceed any run number the newest question can have, whether or not the judge
    // started the questions in between.
    for (int k = 0; k < 6; ++k) {
        held.Release();
    }
    ASSERT_TRUE(reports.WaitFor(1));
    judge.Forget();  // waits for nothing, but no answer may come after it
    const auto received = reports.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].first, newest);
    EXPECT_EQ(received[0].second.ruledOut[0], 6);
}

TEST(ClueJudge, ForgettingDropsTheAnswerUnderWay) {
    HeldJudgement held;
    Reports reports;
    ClueJudge judge(reports.Sink(), held.Judge());
    const std::uint64_t asked = judge.Ask(SomeClues(3), Board{});
    ASSERT_TRUE(held.WaitForStarted(1));
    judge.Forget();
    EXPECT_FALSE(judge.IsCurrent(asked));
    // Forget requests a stop of the held run, which gives up without an answer.
    ASSERT_TRUE(held.WaitForStopped(1));
    // The next question is answered as usual.
    const std::uint64_t next = judge.Ask(SomeClues(4), Board{});
    held.Release();
    held.Release();
    ASSERT_TRUE(reports.WaitFor(1));
    const auto received = reports.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].first, next);
}

// An answer that completes just as it is forgotten: a search near its end that does not
// look at its stop any more must still not be reported once Forget has returned.
TEST(ClueJudge, AnAnswerCompletedAfterForgetIsNotReported) {
    Reports reports;
    std::mutex mutex;
    std::condition_variable changed;
    int calls = 0;
    bool open = false;
    // This judgement ignores its stop token: the first call blocks until open is set, then returns
    // a verdict as if its search had just finished.
    ClueJudge judge(reports.Sink(), [&](std::span<const Clue>, const Board&, std::stop_token) {
        std::unique_lock lock(mutex);
        if (calls++ == 0) {
            changed.notify_all();
            changed.wait(lock, [&] { return open; });
        }
        return std::optional<ClueVerdict>(ClueVerdict{});
    });
    judge.Ask(SomeClues(1), Board{});
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, kPatience, [&] { return calls == 1; }));
    }
    // Forget returns while the first call is still blocked, so the verdict it later returns must
    // be dropped.
    judge.Forget();
    {
        std::scoped_lock lock(mutex);
        open = true;
    }
    changed.notify_all();
    // A later question is answered by the same thread, after the first one was dealt with.
    const std::uint64_t later = judge.Ask(SomeClues(1), Board{});
    ASSERT_TRUE(reports.WaitFor(1));
    const auto received = reports.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].first, later);
}

TEST(ClueJudge, DestroyingItStopsTheSearchAndWaitsForTheThread) {
    // Held in a shared_ptr, and its counters are read under its mutex after the judge is gone.
    auto held = std::make_shared<HeldJudgement>();
    Reports reports;
    {
        ClueJudge judge(reports.Sink(), held->Judge());
        judge.Ask(SomeClues(5), Board{});
        ASSERT_TRUE(held->WaitForStarted(1));
    }
    // The thread has ended: nothing of it runs any more.
    std::scoped_lock lock(held->mutex);
    // Destruction requested a stop, so the run ended without an answer, and the thread was joined
    // before the judge's scope closed.
    EXPECT_EQ(held->stopped, 1);
    EXPECT_TRUE(reports.Received().empty());
}

#if defined(__linux__)
TEST(ClueJudge, JudgesAtTheLowestPriority) {
    HeldJudgement held;
    Reports reports;
    ClueJudge judge(reports.Sink(), held.Judge());
    judge.Ask(SomeClues(1), Board{});
    held.Release();
    ASSERT_TRUE(reports.WaitFor(1));
    std::scoped_lock lock(held.mutex);
    // Either policy is accepted, since the judge may lower its priority by scheduling class or by
    // nice value.
    EXPECT_TRUE(held.policy == SCHED_IDLE || held.nice == 19)
        << "policy " << held.policy << ", nice " << held.nice;
}
#endif

}  // namespace

}  // namespace zonero
