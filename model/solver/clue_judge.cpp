/*
 * Keeps one generation counter and one stop source, both under a mutex. Each Ask or Forget bumps
 * the counter and stops the current source. A posted job checks its generation before judging, and
 * again under the lock before reporting.
 */
#include "model/solver/clue_judge.h"

#include <utility>

namespace zonero {

ClueJudge::ClueJudge(Report report, Judgement judgement)
    : m_report(std::move(report)), m_judgement(std::move(judgement)) {}

ClueJudge::~ClueJudge() {
    std::scoped_lock lock(m_mutex);
    // The question is made stale first, so a running search is told to stop before the worker is
    // stopped.
    StaleAll();
    m_worker.Stop();
}

void ClueJudge::StaleAll() {
    ++m_generation;
    m_current.request_stop();
    // A fresh source, so that the next question's token does not start out stopped.
    m_current = std::stop_source();
}

std::uint64_t ClueJudge::Ask(std::vector<Clue> clues, const Board& secret) {
    std::scoped_lock lock(m_mutex);
    StaleAll();
    const std::uint64_t generation = m_generation;
    m_worker.Post([this, generation, clues = std::move(clues), secret,
                   question = m_current.get_token()](const std::stop_token&) {
        if (!IsCurrent(generation)) {
            return;
        }
        // The judgement runs without the lock, so Ask and Forget can stop it meanwhile. A verdict
        // of nothing is never reported.
        const std::optional<ClueVerdict> verdict = m_judgement(clues, secret, question);
        // Reported under the lock, so that no answer to an older question follows a
        // later Ask or Forget.
        std::scoped_lock reportLock(m_mutex);
        if (verdict.has_value() && generation == m_generation) {
            m_report(generation, *verdict);
        }
    });
    return generation;
}

void ClueJudge::Forget() {
    std::scoped_lock lock(m_mutex);
    StaleAll();
}

bool ClueJudge::IsCurrent(std::uint64_t generation) const {
    std::scoped_lock lock(m_mutex);
    return generation == m_generation;
}

}  // namespace zonero
