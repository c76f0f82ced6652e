#include "model/board_supply.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <utility>

#include "model/board_generator.h"
#include "model/thread_priority.h"

namespace zonero {

struct BoardSupply::Shared {
    explicit Shared(Generator generatorIn) : generator(std::move(generatorIn)) {}

    const Generator generator;
    std::mutex mutex;
    std::condition_variable wake;
    // Boards asked for and not yet begun, oldest first.
    std::deque<std::promise<NumberedBoard>> requested;
    bool running = false;
    bool stopping = false;
};

namespace {

void Fulfil(const BoardSupply::Generator& generator, std::promise<NumberedBoard>& promise) {
    try {
        promise.set_value(generator());
    } catch (...) {
        promise.set_exception(std::current_exception());
    }
}

void Work(const std::shared_ptr<BoardSupply::Shared>& shared) {
    bool first = true;
    for (;;) {
        std::promise<NumberedBoard> promise;
        {
            std::unique_lock lock(shared->mutex);
            shared->wake.wait(lock, [&] { return shared->stopping || !shared->requested.empty(); });
            if (shared->stopping) {
                return;
            }
            promise = std::move(shared->requested.front());
            shared->requested.pop_front();
            shared->running = true;
        }
        if (!first) {
            // Only the first board is waited for; the others take time nobody else wants.
            LowerCurrentThreadPriority();
        }
        first = false;
        Fulfil(shared->generator, promise);
        std::scoped_lock lock(shared->mutex);
        shared->running = false;
    }
}

std::shared_future<NumberedBoard> Request(BoardSupply::Shared& shared) {
    std::promise<NumberedBoard> promise;
    std::shared_future<NumberedBoard> future = promise.get_future().share();
    {
        std::scoped_lock lock(shared.mutex);
        shared.requested.push_back(std::move(promise));
    }
    shared.wake.notify_one();
    return future;
}

}  // namespace

BoardSupply::BoardSupply()
    : BoardSupply([] {
          const GenerationResult result = GenerateBoardFromClock();
          return NumberedBoard{result.seed, result.board};
      }) {}

BoardSupply::BoardSupply(Generator generator)
    : m_shared(std::make_shared<Shared>(std::move(generator))),
      m_inPreparation(Request(*m_shared)) {
    StartWorker();
}

BoardSupply::~BoardSupply() {
    bool running = false;
    {
        std::scoped_lock lock(m_shared->mutex);
        m_shared->stopping = true;
        running = m_shared->running;
    }
    m_shared->wake.notify_one();
    if (!m_worker.joinable()) {
        return;
    }
    // An idle worker ends at once; a run may still wait for the clock, and nobody
    // wants its board any more.
    if (running) {
        m_worker.detach();
    } else {
        m_worker.join();
    }
}

void BoardSupply::StartWorker() {
    try {
        m_worker = std::thread(Work, m_shared);
    } catch (const std::system_error&) {
        // No thread to be had: TakeNext prepares each board itself, on its caller's.
    }
}

std::shared_future<NumberedBoard> BoardSupply::TakeNext() {
    if (!m_worker.joinable()) {
        // Better a wait now than a board that never comes.
        std::deque<std::promise<NumberedBoard>> requested;
        {
            std::scoped_lock lock(m_shared->mutex);
            requested.swap(m_shared->requested);
        }
        for (std::promise<NumberedBoard>& promise : requested) {
            Fulfil(m_shared->generator, promise);
        }
    }
    std::shared_future<NumberedBoard> handed = std::move(m_inPreparation);
    m_inPreparation = Request(*m_shared);
    return handed;
}

}  // namespace zonero
