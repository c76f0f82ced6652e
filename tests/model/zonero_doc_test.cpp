#include "model/zonero_doc.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <future>
#include <semaphore>
#include <thread>

#include "model/board_generator.h"

#if defined(__linux__)
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

using namespace std::chrono_literals;

TEST(CZoneroDoc, TitleStaysBlah) {
    CZoneroDoc doc;
    EXPECT_EQ(doc.GetTitle(), "blah");
    for (const char* title : {"Untitled", "game.znr", "/home/someone/My Game.ZNR", ""}) {
        doc.SetTitle(title);
        EXPECT_EQ(doc.GetTitle(), "blah") << title;
    }
}

// The real game path: seeded from the clock, the second game from the background run.
TEST(CZoneroDoc, ClockSeededGamesAreValidAndDiffer) {
    CZoneroDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(IsValidSecretBoard(doc.m_secretBoard));
    EXPECT_EQ(doc.m_guessBoard, Board{});
    const Board first = doc.m_secretBoard;

    doc.m_guessBoard.fill(3);
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(IsValidSecretBoard(doc.m_secretBoard));
    EXPECT_EQ(doc.m_guessBoard, Board{});
    EXPECT_NE(doc.m_secretBoard, first) << "successive games come from different seeds";
    doc.WaitForBackgroundGeneration();
}

TEST(GenerateBoardFromClock, SeedsFromTheNextSecond) {
    const std::time_t before = std::time(nullptr);
    const GenerationResult result = GenerateBoardFromClock();
    EXPECT_GT(result.seed, static_cast<std::uint32_t>(before));
    EXPECT_LE(result.seed, static_cast<std::uint32_t>(std::time(nullptr)));
    EXPECT_EQ(result.board, GenerateBoardFromSeed(result.seed).board);
}

// Injected generators: seeds counted up from kFirstSeed, so each game's board is known.
// They keep their state in statics because a run must not depend on the document.
constexpr std::uint32_t kFirstSeed = 500;
std::atomic<std::uint32_t> g_nextSeed{kFirstSeed};

int SeededGenerator() {
    const std::uint32_t seed = g_nextSeed++;
    // Slow enough that a hand-over without waiting for the run would read a stale board.
    std::this_thread::sleep_for(30ms);
    const GenerationResult result = GenerateBoardFromSeed(seed);
    g_generatedBoard = result.board;
    return result.iterations;
}

TEST(CZoneroDoc, EachGameTakesTheBoardGeneratedInTheBackground) {
    g_nextSeed = kFirstSeed;
    CZoneroDoc doc(SeededGenerator);
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_secretBoard, GenerateBoardFromSeed(kFirstSeed).board);

    // At once, while the background run is still going.
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_secretBoard, GenerateBoardFromSeed(kFirstSeed + 1).board);

    // The third run was started at once and is the only one pending.
    doc.WaitForBackgroundGeneration();
    EXPECT_EQ(g_nextSeed, kFirstSeed + 3);
    EXPECT_EQ(g_generatedBoard, GenerateBoardFromSeed(kFirstSeed + 2).board);
}

#if defined(__linux__)
struct Scheduling {
    int policy = -1;
    int nice = -100;
};

Scheduling CurrentScheduling() {
    Scheduling scheduling;
    sched_param param{};
    pthread_getschedparam(pthread_self(), &scheduling.policy, &param);
    scheduling.nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    return scheduling;
}

// Each run's scheduling, in the order of the runs.
std::array<Scheduling, 3> g_runScheduling{};
std::atomic<std::size_t> g_schedulingRuns{0};

int SchedulingRecordingGenerator() {
    const std::size_t run = g_schedulingRuns++;
    if (run < g_runScheduling.size()) {
        g_runScheduling[run] = CurrentScheduling();
    }
    g_generatedBoard = StartingBoard(0);
    return 1;
}

TEST(CZoneroDoc, FirstRunAtTheCallersPriorityLaterRunsAtTheLowest) {
    const Scheduling caller = CurrentScheduling();
    g_schedulingRuns = 0;
    CZoneroDoc doc(SchedulingRecordingGenerator);
    doc.OnNewDocument();
    doc.OnNewDocument();
    doc.WaitForBackgroundGeneration();
    ASSERT_EQ(g_schedulingRuns, 3u);
    // The run the player waits for.
    EXPECT_EQ(g_runScheduling[0].policy, caller.policy);
    EXPECT_EQ(g_runScheduling[0].nice, caller.nice);
    for (const std::size_t run : {1u, 2u}) {
        const Scheduling& background = g_runScheduling[run];
        EXPECT_TRUE(background.policy == SCHED_IDLE || background.nice == 19)
            << "run " << run << ": policy " << background.policy << ", nice " << background.nice;
    }
}
#endif

std::binary_semaphore g_releaseRun{0};
std::binary_semaphore g_runEnded{0};
std::atomic<int> g_blockingRuns{0};

// The first run ends at once; the next blocks until released and writes nothing, so
// that once detached it cannot disturb another document.
int BlockingGenerator() {
    if (g_blockingRuns++ == 0) {
        g_generatedBoard = StartingBoard(2);
        return 1;
    }
    g_releaseRun.acquire();
    g_runEnded.release();
    return 1;
}

TEST(CZoneroDoc, DestructionDoesNotWaitForTheBackgroundRun) {
    g_blockingRuns = 0;
    std::promise<void> destroyed;
    std::future<void> done = destroyed.get_future();
    std::thread owner([&destroyed] {
        CZoneroDoc doc(BlockingGenerator);
        doc.OnNewDocument();
        EXPECT_EQ(doc.m_secretBoard, StartingBoard(2));
        destroyed.set_value();
    });
    // Generous: only a destructor that waits for the blocked run can miss it.
    const bool returned = done.wait_for(30s) == std::future_status::ready;
    g_releaseRun.release();
    owner.join();
    g_runEnded.acquire();
    EXPECT_TRUE(returned) << "the destructor waited for the background run";
}

}  // namespace
