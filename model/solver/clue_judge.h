#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

#include "model/board.h"
#include "model/clue.h"
#include "model/solver/clue_verdict.h"
#include "model/solver/idle_worker.h"

namespace zonero {

// Judges the clues of a game on a thread of its own at the lowest priority, so that a
// slow search never holds up the window. Only the newest question counts: asking again,
// or forgetting, stops the search under way and drops its answer. The thread starts with
// the first question and ends with this object.
class ClueJudge {
public:
    using Judgement = std::function<std::optional<ClueVerdict>(std::span<const Clue>, const Board&,
                                                               std::stop_token)>;
    // Called on the judge's thread with the answer to the newest question, never after
    // a later Ask or Forget has returned, nor once the destructor has begun. It must not
    // call back into the judge; hand the answer to the thread that wants it instead.
    using Report = std::function<void(std::uint64_t generation, const ClueVerdict& verdict)>;

    explicit ClueJudge(Report report, Judgement judgement = JudgeClues);
    // Stops the search under way and waits for the thread, which a stop ends soon.
    ~ClueJudge();
    ClueJudge(const ClueJudge&) = delete;
    ClueJudge& operator=(const ClueJudge&) = delete;

    // Has the clues judged against the secret they came from; returns the question's
    // generation, which its report carries.
    std::uint64_t Ask(std::vector<Clue> clues, const Board& secret);
    // Every question asked so far goes unanswered.
    void Forget();
    // Whether `generation` is still the newest question, for a report that travelled.
    bool IsCurrent(std::uint64_t generation) const;

private:
    // With m_mutex held: the question under way, if any, is stale from now on.
    void StaleAll();

    const Report m_report;
    const Judgement m_judgement;
    mutable std::mutex m_mutex;
    std::uint64_t m_generation = 0;
    std::stop_source m_current;
    IdleWorker m_worker;  // last: its thread ends before the members its jobs use
};

}  // namespace zonero
