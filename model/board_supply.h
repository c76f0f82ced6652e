#pragma once

#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "model/board_number.h"

namespace zonero {

// Prepares secret boards one game ahead on a thread of its own. The first board is
// prepared at once at the caller's priority, because a player is waiting for it; every
// later one at the lowest priority. Runs never overlap, so each run waits for a later
// clock second than the one before and consecutive boards never share a seed.
class BoardSupply {
public:
    // One whole generation run: the wait for the clock, the seed and the walk.
    using Generator = std::function<NumberedBoard()>;

    // Boards seeded from the clock.
    BoardSupply();
    explicit BoardSupply(Generator generator);
    // Waits only for a thread that has nothing to do; a run still going is left to end
    // on its own (or with the process) and its board is dropped.
    ~BoardSupply();
    BoardSupply(const BoardSupply&) = delete;
    BoardSupply& operator=(const BoardSupply&) = delete;

    // Hands over the board in preparation, finished or not, and has the following one
    // prepared once it is finished.
    std::shared_future<NumberedBoard> TakeNext();

    struct Shared;

private:
    void StartWorker();

    // Shared with the worker thread, which may outlive this object.
    std::shared_ptr<Shared> m_shared;
    std::shared_future<NumberedBoard> m_inPreparation;
    std::thread m_worker;
};

}  // namespace zonero
