/*
 * Forks processes that write to one settings store at the same time, or that are killed in the
 * middle of a write, and then reads the store back in the parent to count entries and high-score
 * rows that went missing. The first test holds its children at a pipe until all are forked, and
 * each child reports its failure count as its exit status. The second test times one write, then
 * kills a looping writer after a random delay measured against that time. A report pipe tells the
 * parent which writes had returned success, and each of those must still be present along with the
 * earlier filler and score.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "store/high_score_table.h"
#include "store/settings_store.h"
#include "tests/store/store_fixture.h"
#include "tests/support/settings_writes.h"

namespace zonero::test {
namespace {

using MultiProcessTest = StoreTest;

// Returns -1 when the wait fails or the child ended by a signal rather than by exiting, so a
// crashed child can never look like a success (0).
int ExitCodeOf(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

TEST_F(MultiProcessTest, TwoCopiesWritingAtOnceLoseNothing) {
    constexpr int kProcesses = 2;
    constexpr int kWritesEach = 150;
    constexpr int kGamesEach = 5;
    const SettingsStore store = Store();

    // Nothing is ever written to this pipe, so a child's read returns only at EOF, once every
    // write end is closed. Each child closes its own copy first, and the parent closes its copy
    // only after forking every child, so all children start together.
    int startGate[2];
    ASSERT_EQ(pipe(startGate), 0);
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(startGate[1]);
            char go = 0;
            (void)!read(startGate[0], &go, 1);  // returns at EOF: both start together
            int failures = 0;
            const std::string section = "Copy" + std::to_string(p);
            for (int i = 0; i < kWritesEach; ++i) {
                failures += WriteSetting(store, section, "e" + std::to_string(i), i) ? 0 : 1;
                // With 150 writes and 5 games a score goes in every 30th write, at i = 0, 30, 60,
                // 90, 120, giving games 0 to 4; the score p * 5 + game keeps scores of the two
                // copies apart.
                if (i % (kWritesEach / kGamesEach) == 0) {
                    const int game = i / (kWritesEach / kGamesEach);
                    const std::string name =
                        "copy " + std::to_string(p) + " game " + std::to_string(game);
                    failures += EnterHighScore(store, name, p * kGamesEach + game) ? 0 : 1;
                }
            }
            // The count is capped at 100 because only the low byte of an exit status reaches the
            // parent.
            _exit(failures > 100 ? 100 : failures);
        }
        children.push_back(child);
    }
    close(startGate[0]);
    close(startGate[1]);
    for (const pid_t child : children) {
        EXPECT_EQ(ExitCodeOf(child), 0) << "a write reported failure";
    }

    int lost = 0;
    for (int p = 0; p < kProcesses; ++p) {
        const std::string section = "Copy" + std::to_string(p);
        for (int i = 0; i < kWritesEach; ++i) {
            // The default -1 marks an absent entry; any value other than i counts as one lost
            // write.
            lost += store.GetProfileInt(section, "e" + std::to_string(i), -1) == i ? 0 : 1;
        }
    }
    std::set<std::string> rowNames;
    for (const HighScoreRow& row : ReadHighScores(store)) {
        rowNames.insert(row.name);
    }
    int lostGames = 0;
    for (int p = 0; p < kProcesses; ++p) {
        for (int game = 0; game < kGamesEach; ++game) {
            lostGames +=
                rowNames.contains("copy " + std::to_string(p) + " game " + std::to_string(game))
                    ? 0
                    : 1;
        }
    }
    std::cout << "[ figures  ] " << kProcesses * kWritesEach << " entry writes, lost " << lost
              << "; " << kProcesses * kGamesEach << " high score inserts, lost " << lostGames
              << "\n";
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(lostGames, 0);
    // No temporary file may remain once both writers have finished.
    EXPECT_EQ(TemporaryFileCount(), 0);
}

TEST_F(MultiProcessTest, WriterKilledAtAnyMomentLeavesAWholeFile) {
    constexpr int kRounds = 60;
    const SettingsStore store = Store();
    // A large file widens the window in which a kill lands inside a write.
    const std::string filler(32 * 1024, 'f');
    ASSERT_TRUE(test::WriteSetting(store, "Filler", "Big", filler));
    ASSERT_TRUE(EnterHighScore(store, "Before", 1));

    // Kills land anywhere within about four writes, however fast this build writes.
    std::chrono::microseconds oneWrite{0};
    // The slowest of three timed writes sets the delay range, e.g. a 2000 µs write gives kills
    // between 0 and 8000 µs after the fork.
    for (int i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(WriteSetting(store, "Kill", "calibration", i));
        oneWrite = std::max(oneWrite, std::chrono::duration_cast<std::chrono::microseconds>(
                                          std::chrono::steady_clock::now() - start));
    }
    // A fresh seed is drawn each run and printed with every failing round, so a failure can be
    // replayed.
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::int64_t> delayMicroseconds(0, 4 * oneWrite.count());
    std::set<int> committed;
    int next = 0;
    int killsLeavingTemporaries = 0;
    int inFlightLanded = 0;
    int problems = 0;
    for (int round = 0; round < kRounds; ++round) {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const int first = next;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            // The child loops until it is killed; a key is reported only after its write returned
            // success, so each reported key is surely committed.
            for (int i = first;; ++i) {
                if (WriteSetting(store, "Kill", "k" + std::to_string(i), i)) {
                    (void)!write(report[1], &i, sizeof i);
                }
            }
        }
        // The parent drops its write end so that the read below reaches EOF once the killed
        // child's end is gone.
        close(report[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        int value = 0;
        int last = first - 1;
        // Reads until EOF or a short read; last ends as the highest reported key, or first - 1
        // when the child reported nothing.
        while (read(report[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) {
            committed.insert(value);
            last = value;
        }
        close(report[0]);
        // E.g. after k10 is reported, k11 is the key checked as possibly in flight, k12 is never
        // used, and the next writer starts at k13.
        next = last + 3;  // leaves room for the write that may have been under way

        // A leftover temporary file shows that the kill landed inside a write; this only feeds the
        // printed figures.
        killsLeavingTemporaries += TemporaryFileCount() > 0 ? 1 : 0;
        const auto entries = store.Snapshot();
        // The write under way at the kill may or may not have landed, so either its absence (-1)
        // or its full value passes, and anything else breaks the file.
        const int underWay = last + 1;
        // The untouched filler value and the first high-score row must survive every kill exactly.
        bool whole = ReadProfileString(entries, "Filler", "Big", "") == filler &&
                     ReadHighScores(store)[0] == (HighScoreRow{"Before", 1});
        for (const int k : committed) {
            whole = whole && ReadProfileInt(entries, "Kill", "k" + std::to_string(k), -1) == k;
        }
        const int inFlight = ReadProfileInt(entries, "Kill", "k" + std::to_string(underWay), -1);
        whole = whole && (inFlight == -1 || inFlight == underWay);
        inFlightLanded += inFlight == underWay ? 1 : 0;
        problems += whole ? 0 : 1;
        EXPECT_TRUE(whole) << "round " << round << ", seed " << seed;
    }
    // The next writer clears what the killed ones left behind.
    ASSERT_TRUE(WriteSetting(store, "Kill", "after", 1));
    EXPECT_EQ(TemporaryFileCount(), 0);
    std::cout << "[ figures  ] one write " << oneWrite.count() / 1000 << " ms; " << kRounds
              << " writers killed (seed " << seed << "), " << committed.size()
              << " committed writes"
              << "; kills inside a write (temporary file left): " << killsLeavingTemporaries
              << "; killed write that had already landed: " << inFlightLanded
              << "; broken files: " << problems << "\n";
}

}  // namespace
}  // namespace zonero::test
