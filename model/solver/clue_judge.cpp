#include "model/solver/clue_judge.h"

#include <system_error>
#include <utility>

#include "model/thread_priority.h"

namespace zonero {

ClueJudge::ClueJudge(Report report, Judgement judgement)
    : m_report(std::move(report)), m_judgement(std::move(judgement)) {}

ClueJudge::~ClueJudge() {
    {
        std::scoped_lock lock(m_mutex);
        m_stopping = true;
        StaleAll();
    }
    m_wake.notify_one();
    if (m_worker.joinable()) {
        m_worker.join();
    }
}

void ClueJudge::StaleAll() {
    ++m_generation;
    m_current.request_stop();
    m_current = std::stop_source();
    m_waiting.reset();
}

std::uint64_t ClueJudge::Ask(std::vector<Clue> clues, const Board& secret) {
    std::uint64_t generation = 0;
    {
        std::scoped_lock lock(m_mutex);
        StaleAll();
        generation = m_generation;
        m_waiting = Question{generation, std::move(clues), secret, m_current.get_token()};
        if (!m_worker.joinable() && !m_threadFailed) {
            try {
                m_worker = std::thread(&ClueJudge::Work, this);
            } catch (const std::system_error&) {
                // No thread to be had: the question goes unanswered rather than make the
                // window wait for a search.
                m_threadFailed = true;
            }
        }
    }
    m_wake.notify_one();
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

bool ClueJudge::HasThread() const {
    std::scoped_lock lock(m_mutex);
    return m_worker.joinable();
}

void ClueJudge::Work() {
    // Help that comes a moment later is worth less than a window that never stutters.
    LowerCurrentThreadPriority();
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || m_waiting.has_value(); });
        if (m_stopping) {
            return;
        }
        const Question question = std::move(*m_waiting);
        m_waiting.reset();
        lock.unlock();
        const std::optional<ClueVerdict> verdict =
            m_judgement(question.clues, question.secret, question.stop);
        lock.lock();
        // Reported under the lock, so that no answer to an older question follows a
        // later Ask or Forget.
        if (verdict.has_value() && !m_stopping && question.generation == m_generation) {
            m_report(question.generation, *verdict);
        }
    }
}

}  // namespace zonero
