// What a New Game costs in the running program: a new game on the supply's next board,
// waited for as the first hint waits for it, with the generator run it waits for and
// the one it starts.
// CPU time comes from getrusage: RUSAGE_SELF counts every thread of the process,
// RUSAGE_THREAD the calling (user-interface) thread alone; their difference over a
// stretch of time is what the generator threads used in it.
// Usage: zonero_measure_new_game [samples]   (default 7)

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "model/board_generator.h"
#include "model/board_supply.h"
#include "model/game.h"

using namespace zonero;

namespace {

using namespace std::chrono_literals;

// A new game whose secret board is then needed, as by the game's first hint.
void NewGameAndWait(zonero::Game& game, zonero::BoardSupply& boards) {
    game.NewGame(boards.TakeNext(), zonero::BoardOrigin::Dealt);
    static_cast<void>(game.Secret());
}

double Milliseconds(const timeval& tv) {
    return static_cast<double>(tv.tv_sec) * 1e3 + static_cast<double>(tv.tv_usec) / 1e3;
}

double CpuMilliseconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
}

struct Reading {
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    double process = CpuMilliseconds(RUSAGE_SELF);
    double thread = CpuMilliseconds(RUSAGE_THREAD);
};

double WallBetween(const Reading& a, const Reading& b) {
    return std::chrono::duration<double, std::milli>(b.wall - a.wall).count();
}

// CPU of every thread but this one between two readings.
double OtherThreadsBetween(const Reading& a, const Reading& b) {
    return (b.process - a.process) - (b.thread - a.thread);
}

// The clock-seeded generator with a count of the runs that have ended. The document
// never waits for its background run; a figure waits for it here, so that one sample's
// run does not overlap the next sample.
class RunCounter {
public:
    zonero::BoardSupply::Generator Generator() const {
        return [state = m_state] {
            const GenerationResult result = GenerateBoardFromClock();
            const NumberedBoard board{result.seed, result.board};
            {
                std::scoped_lock lock(state->mutex);
                ++state->ended;
            }
            state->changed.notify_all();
            return board;
        };
    }

    void WaitUntilEnded(int runs) const {
        std::unique_lock lock(m_state->mutex);
        m_state->changed.wait(lock, [&] { return m_state->ended >= runs; });
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        int ended = 0;
    };
    // Shared with runs that may outlive their document.
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// Starts at a given fraction of a wall-clock second, so that the clock waits of the
// samples spread over their whole range instead of locking to one phase.
void SleepToPhase(double fraction) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto second = floor<seconds>(now);
    auto target = second + duration_cast<system_clock::duration>(duration<double>(fraction));
    if (target <= now) {
        target += 1s;
    }
    std::this_thread::sleep_until(target);
}

class Figure {
public:
    explicit Figure(const char* name) : m_name(name) {}
    void Add(double value) { m_values.push_back(value); }
    void Print() {
        std::sort(m_values.begin(), m_values.end());
        const std::size_t n = m_values.size();
        const double median =
            n % 2 == 1 ? m_values[n / 2] : (m_values[n / 2 - 1] + m_values[n / 2]) / 2;
        std::printf("    %-34s median %9.3f ms   min %9.3f   max %9.3f\n", m_name, median,
                    m_values.front(), m_values.back());
    }

private:
    const char* m_name;
    std::vector<double> m_values;
};

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const auto phase = [count](int k) { return (k + 0.5) / count; };

    // Start-up: no board is waiting, so the call starts a run at normal priority and
    // waits for it, the wait for the clock's next second included.
    {
        Figure wall("wall (clock wait + one run)"), cpu("process CPU until the board is ready");
        for (int k = 0; k < count; ++k) {
            const RunCounter runs;
            SleepToPhase(phase(k));
            const Reading before;
            zonero::BoardSupply boards(runs.Generator());
            zonero::Game game;
            NewGameAndWait(game, boards);
            const Reading after;
            wall.Add(WallBetween(before, after));
            cpu.Add(after.process - before.process);
            runs.WaitUntilEnded(2);
        }
        std::printf(
            "the first board (start-up: the document made, the first new game, its board taken), "
            "%d samples, start phases spread over 1 s\n",
            count);
        wall.Print();
        cpu.Print();
    }

    const RunCounter runs;
    zonero::BoardSupply boards(runs.Generator());
    zonero::Game game;
    NewGameAndWait(game, boards);
    int games = 1;
    runs.WaitUntilEnded(games + 1);

    // A later game, the background board ready: the hand-over the player waits for, and
    // the whole cost of the game's board, the background run it starts included.
    {
        Figure wall("New Game wall"), ui("New Game UI-thread CPU"),
            whole("UI thread + the run it starts");
        for (int k = 0; k < count; ++k) {
            const Reading before;
            NewGameAndWait(game, boards);
            const Reading returned;
            runs.WaitUntilEnded(++games + 1);
            const Reading ended;
            wall.Add(WallBetween(before, returned));
            ui.Add(returned.thread - before.thread);
            whole.Add(returned.thread - before.thread + OtherThreadsBetween(before, ended));
        }
        std::printf("later New Game, board ready, %d samples\n", count);
        wall.Print();
        ui.Print();
        whole.Print();
    }

    // Two games in quick succession: the second waits for the run the first started.
    {
        Figure wall("wall (waits for that run)"), ui("UI-thread CPU");
        for (int k = 0; k < count; ++k) {
            SleepToPhase(phase(k));
            NewGameAndWait(game, boards);
            const Reading before;
            NewGameAndWait(game, boards);
            const Reading after;
            wall.Add(WallBetween(before, after));
            ui.Add(after.thread - before.thread);
            games += 2;
            runs.WaitUntilEnded(games + 1);
        }
        std::printf("New Game right after New Game, %d samples\n", count);
        wall.Print();
        ui.Print();
    }
    return 0;
}
