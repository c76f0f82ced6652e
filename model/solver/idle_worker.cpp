/*
 * Keeps jobs in one queue under a mutex, with urgent ones in a counted prefix, and runs them in
 * order on a thread started on demand that waits on a condition variable. Stop empties the queue
 * and signals the shared stop token.
 */
#include "model/solver/idle_worker.h"

#include <system_error>
#include <utility>

#include "model/thread_priority.h"

namespace zonero {

IdleWorker::~IdleWorker() {
    Stop();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void IdleWorker::Post(Job job, bool urgent) {
    {
        std::scoped_lock lock(m_mutex);
        if (m_stop.stop_requested()) {
            return;
        }
        // With two urgent jobs queued, an urgent post goes to index 2 and the count becomes 3.
        m_jobs.insert(
            urgent ? m_jobs.begin() + static_cast<std::ptrdiff_t>(m_urgent++) : m_jobs.end(),
            std::move(job));
        if (!m_thread.joinable() && !m_threadFailed) {
            try {
                m_thread = std::thread(&IdleWorker::Work, this);
            } catch (const std::system_error&) {
                // No retry after a failure, so queued jobs then stay undone.
                m_threadFailed = true;
            }
        }
    }
    m_wake.notify_one();
}

void IdleWorker::Stop() {
    {
        std::scoped_lock lock(m_mutex);
        m_stop.request_stop();
        m_jobs.clear();
        m_urgent = 0;
    }
    m_wake.notify_one();
}

void IdleWorker::Work() {
    // An answer a moment later is worth less than a caller that never stutters.
    LowerCurrentThreadPriority();
    const std::stop_token stop = m_stop.get_token();
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return stop.stop_requested() || !m_jobs.empty(); });
        if (stop.stop_requested()) {
            return;
        }
        const Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_urgent -= m_urgent > 0 ? 1 : 0;
        // Unlocked while the job runs, so Post and Stop need not wait for it.
        lock.unlock();
        job(stop);
        lock.lock();
    }
}

}  // namespace zonero
