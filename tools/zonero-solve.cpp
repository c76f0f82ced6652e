// Asks the solver about a generated board: `zonero-solve SEED [AREA ...]` or
// `zonero-solve SEED all` prints none, unique or several for the clues of those areas,
// then each board found (at most two) as the eight rows from the top, each the codes of
// columns A to H. `zonero-solve --par SEED` prints the fewest clues that fix the board
// and one set of that many areas. `zonero-solve --survey N` tells, over the seeds 1 to N,
// how often all 49 clues fix the board, how many clues a greedy choice needs to fix it,
// and how the par is spread; Ctrl+C ends it early with the survey of the seeds done.

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <map>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "model/board_generator.h"
#include "model/solve_arguments.h"
#include "model/solver/solver.h"
#include "tools/tool_output.h"

using namespace zonero;

namespace {

constexpr int kUsageError = 2;
// The shell's status for a program ended by Ctrl+C.
constexpr int kInterrupted = 128 + SIGINT;
// A board whose par takes longer is counted as "at most" in a survey.
constexpr auto kSurveyParLimit = std::chrono::seconds(10);

int Usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s SEED [AREA ...]\n"
                 "       %s SEED all\n"
                 "       %s --par SEED\n"
                 "       %s --survey N\n"
                 "SEED is a whole number from 0 to 4294967295; an AREA is named as on the\n"
                 "clue list, two consecutive column letters A-H and two consecutive row\n"
                 "digits 1-8, such as CD56; N is from 1 to %d.\n",
                 program, program, program, program, zonero::kMaxSurveySeeds);
    return kUsageError;
}

int Solve(const SolveRequest& request) {
    const Board secret = GenerateBoardFromSeed(request.seed).board;
    std::vector<Clue> clues;
    for (const AreaCorner& area : request.areas) {
        clues.push_back(MakeClue(secret, area.column, area.row));
    }
    const CountResult result = CountBoards(clues, Board{}, std::span(&secret, 1));
    const char* names[] = {"none", "unique", "several"};
    std::puts(names[static_cast<int>(result.count)]);
    for (const Board& board : result.witnesses) {
        std::puts(BoardRows(board).c_str());
    }
    return 0;
}

int Par(const ParRequest& request) {
    const Board secret = GenerateBoardFromSeed(request.seed).board;
    const std::optional<ParResult> par = FindPar(secret);
    if (!par) {
        std::puts("no par: all 49 clues leave more than one board");
        return 0;
    }
    std::string areas;
    for (const Clue& clue : par->clues) {
        areas += (areas.empty() ? "" : " ") + AreaName({clue.column, clue.row});
    }
    std::printf("par %d\n%s\n", par->Size(), areas.c_str());
    return 0;
}

// Ctrl+C asks a survey to stop. The signal is taken by a thread of its own with sigwait,
// so that the stop is requested outside a signal handler.
class InterruptWatch {
public:
    InterruptWatch() {
        sigemptyset(&m_signals);
        sigaddset(&m_signals, SIGINT);
        pthread_sigmask(SIG_BLOCK, &m_signals, nullptr);
        m_thread = std::thread([this] {
            int signal = 0;
            sigwait(&m_signals, &signal);
            if (!m_done.load()) {
                m_stop.request_stop();
            }
        });
    }
    ~InterruptWatch() {
        m_done.store(true);
        pthread_kill(m_thread.native_handle(), SIGINT);
        m_thread.join();
    }
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

    std::stop_token Token() const { return m_stop.get_token(); }

private:
    sigset_t m_signals{};
    std::stop_source m_stop;
    std::atomic<bool> m_done{false};
    std::thread m_thread;  // last: it starts after every member it uses
};

struct SurveyTally {
    int seedsDone = 0;
    int fixedByAll = 0;
    long greedyClues = 0;
    long parClues = 0;
    int exactPars = 0;
    std::map<std::size_t, int> byGreedy;
    std::map<int, int> byPar;
    std::map<int, int> byParAtMost;
};

void PrintSurvey(const SurveyTally& tally) {
    std::printf("seeds 1 to %d\n", tally.seedsDone);
    std::printf("all 49 clues fix the board: %d of %d\n", tally.fixedByAll, tally.seedsDone);
    if (tally.fixedByAll == 0) {
        return;
    }
    std::printf("greedy clues that fix the board, over those %d: mean %.2f\n", tally.fixedByAll,
                static_cast<double>(tally.greedyClues) / tally.fixedByAll);
    std::printf("clues seeds\n");
    for (const auto& [clues, count] : tally.byGreedy) {
        std::printf("%5zu %5d\n", clues, count);
    }
    if (tally.exactPars > 0) {
        std::printf("par, over the %d found exactly: mean %.2f\n", tally.exactPars,
                    static_cast<double>(tally.parClues) / tally.exactPars);
    }
    std::printf("  par seeds\n");
    for (const auto& [par, count] : tally.byPar) {
        std::printf("%5d %5d\n", par, count);
    }
    if (!tally.byParAtMost.empty()) {
        std::printf("par at most, where %lld s ran out\n",
                    static_cast<long long>(kSurveyParLimit.count()));
        for (const auto& [par, count] : tally.byParAtMost) {
            std::printf("%5d %5d\n", par, count);
        }
    }
}

int Survey(int seeds) {
    const InterruptWatch interrupt;
    const std::stop_token stop = interrupt.Token();
    const bool showProgress = isatty(STDERR_FILENO) == 1;
    SurveyTally tally;
    for (int seed = 1; seed <= seeds && !stop.stop_requested(); ++seed) {
        if (showProgress) {
            std::fprintf(stderr, "\rseed %d of %d", seed, seeds);
        }
        const Board secret = GenerateBoardFromSeed(static_cast<std::uint32_t>(seed)).board;
        const auto kept = ReduceClues(secret);
        const std::optional<ParResult> par =
            kept ? FindPar(secret, stop, std::chrono::steady_clock::now() + kSurveyParLimit)
                 : std::nullopt;
        if (stop.stop_requested()) {
            // The seed under way is left out rather than counted half done.
            break;
        }
        ++tally.seedsDone;
        if (!kept) {
            continue;
        }
        ++tally.fixedByAll;
        tally.greedyClues += static_cast<long>(kept->size());
        ++tally.byGreedy[kept->size()];
        if (par && par->exact) {
            ++tally.exactPars;
            tally.parClues += par->Size();
            ++tally.byPar[par->Size()];
        } else if (par) {
            ++tally.byParAtMost[par->Size()];
        }
    }
    if (showProgress) {
        std::fputc('\n', stderr);
    }
    PrintSurvey(tally);
    return stop.stop_requested() ? kInterrupted : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const char* program = argc > 0 ? argv[0] : "zonero-solve";
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const auto request = ParseSolveArguments(args);
    if (!request) {
        return Usage(program);
    }
    if (const auto* survey = std::get_if<SurveyRequest>(&*request)) {
        return FinishOutput(program, Survey(survey->seeds));
    }
    if (const auto* par = std::get_if<ParRequest>(&*request)) {
        return FinishOutput(program, Par(*par));
    }
    return FinishOutput(program, Solve(std::get<SolveRequest>(*request)));
}
