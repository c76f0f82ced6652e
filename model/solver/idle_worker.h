#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace zonero {

// Runs jobs one after the other on a thread of its own at the lowest priority, so that a
// slow search never holds up the caller. The thread starts with the first job; where no
// thread is to be had the jobs go undone rather than make the caller wait for a search.
class IdleWorker {
public:
    // Ends soon once the token it is given is stopped.
    using Job = std::function<void(std::stop_token)>;

    IdleWorker() = default;
    // Stops and waits for the thread, which a stop ends soon.
    ~IdleWorker();
    IdleWorker(const IdleWorker&) = delete;
    IdleWorker& operator=(const IdleWorker&) = delete;

    // Queues `job` after the others, or with `urgent` after the urgent ones only.
    void Post(Job job, bool urgent = false);
    // Drops the jobs not begun and stops the one under way; no job runs from now on.
    void Stop();

private:
    void Work();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    std::size_t m_urgent = 0;  // the first jobs of m_jobs, posted urgent
    std::stop_source m_stop;
    bool m_threadFailed = false;
    std::thread m_thread;  // last: it starts after every member it uses
};

}  // namespace zonero
