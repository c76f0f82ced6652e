#include "model/solver/par_keeper.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "model/board_generator.h"
#include "model/thread_priority.h"

namespace zonero {

ParKeeper::ParKeeper(Report report, std::chrono::steady_clock::duration timeLimit)
    : m_report(std::move(report)), m_timeLimit(timeLimit) {}

ParKeeper::~ParKeeper() {
    {
        std::scoped_lock lock(m_mutex);
        m_stop.request_stop();
        m_waiting.clear();
        m_fixedAtWaiting.clear();
    }
    m_wake.notify_one();
    if (m_worker.joinable()) {
        m_worker.join();
    }
}

void ParKeeper::Request(std::uint32_t seed) {
    {
        std::scoped_lock lock(m_mutex);
        if (m_stop.stop_requested() || m_known.contains(seed) ||
            std::find(m_waiting.begin(), m_waiting.end(), seed) != m_waiting.end()) {
            return;
        }
        m_waiting.push_back(seed);
        StartWorker();
    }
    m_wake.notify_one();
}

void ParKeeper::RequestFixedAt(const Board& secret, std::vector<Clue> asked, FixedAtReport report) {
    {
        std::scoped_lock lock(m_mutex);
        if (m_stop.stop_requested()) {
            return;
        }
        m_fixedAtWaiting.push_back({secret, std::move(asked), std::move(report)});
        StartWorker();
    }
    m_wake.notify_one();
}

void ParKeeper::StartWorker() {
    if (m_worker.joinable() || m_threadFailed) {
        return;
    }
    try {
        m_worker = std::thread(&ParKeeper::Work, this);
    } catch (const std::system_error&) {
        // No thread to be had: what it would find stays unknown rather than make the
        // caller wait for a search.
        m_threadFailed = true;
    }
}

ParKeeper::Knowledge ParKeeper::Known(std::uint32_t seed) const {
    std::scoped_lock lock(m_mutex);
    const auto known = m_known.find(seed);
    return known == m_known.end() ? Knowledge{} : known->second;
}

void ParKeeper::Work() {
    // A par shown a little later is worth less than a program that never stutters.
    LowerCurrentThreadPriority();
    const std::stop_token stop = m_stop.get_token();
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] {
            return stop.stop_requested() || !m_waiting.empty() || !m_fixedAtWaiting.empty();
        });
        if (stop.stop_requested()) {
            return;
        }
        if (!m_fixedAtWaiting.empty()) {
            FixedAtQuestion question = std::move(m_fixedAtWaiting.front());
            m_fixedAtWaiting.pop_front();
            lock.unlock();
            const std::optional<int> fixedAt = FixedAtHint(question.secret, question.asked);
            lock.lock();
            if (stop.stop_requested()) {
                return;
            }
            question.report(fixedAt);
            continue;
        }
        const std::uint32_t seed = m_waiting.front();
        lock.unlock();
        const Board secret = GenerateBoardFromSeed(seed).board;
        const auto deadline = std::chrono::steady_clock::now() + m_timeLimit;
        const std::optional<ParResult> par = FindPar(secret, stop, deadline);
        lock.lock();
        if (stop.stop_requested()) {
            // A search cut short by the end says nothing worth keeping.
            return;
        }
        // Still waiting until now, so that a request meanwhile does not queue it twice.
        m_waiting.pop_front();
        if (!par && std::chrono::steady_clock::now() >= deadline) {
            // Out of time before even all 49 clues were judged: nothing is known.
            continue;
        }
        Knowledge knowledge;
        knowledge.state = par ? Knowledge::State::Known : Knowledge::State::NoPar;
        if (par) {
            knowledge.par = *par;
        }
        m_known.emplace(seed, knowledge);
        // Under the lock, so that no answer follows the destructor's start.
        if (m_report) {
            m_report(seed, knowledge);
        }
    }
}

}  // namespace zonero
