#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stop_token>
#include <vector>

#include "model/solver/idle_worker.h"
#include "model/solver/par.h"

namespace zonero {

// Finds the par of boards by number (seed) on a thread of its own at the lowest priority,
// one after the other, and remembers each answer for as long as it lives; on the same
// thread it finds when a submitted game's clues fixed its board. Nothing it offers waits
// for a search. The thread starts with the first request and ends with this
// object, which stops the search under way.
class ParKeeper {
public:
    // What is known of one seed's par.
    struct Knowledge {
        enum class State { Unknown, NoPar, Known };
        State state = State::Unknown;
        // With Known: exact, or an upper bound where the time limit ran out.
        ParResult par;
    };

    // Called on the keeper's thread with each answer, never once the destructor has
    // begun. It must not call back into the keeper; hand the answer to the thread that
    // wants it instead.
    using Report = std::function<void(std::uint32_t seed, const Knowledge& knowledge)>;

    // `timeLimit` bounds the search of one board; what it proved by then is kept.
    explicit ParKeeper(Report report,
                       std::chrono::steady_clock::duration timeLimit = std::chrono::seconds(60));
    ~ParKeeper();
    ParKeeper(const ParKeeper&) = delete;
    ParKeeper& operator=(const ParKeeper&) = delete;

    // Has the par of `seed` found, after the seeds asked before, unless it is known or
    // asked already.
    void Request(std::uint32_t seed);
    Knowledge Known(std::uint32_t seed) const;

    // Gives `report` the FixedAtHint of `asked`, on the keeper's thread on the same terms
    // as a par's report; it is worked out ahead of the pars waiting, since it takes little.
    using FixedAtReport = std::function<void(std::optional<int> fixedAt)>;
    void RequestFixedAt(const Board& secret, std::vector<Clue> asked, FixedAtReport report);

private:
    void FindParOf(std::uint32_t seed, const std::stop_token& stop);

    const Report m_report;
    const std::chrono::steady_clock::duration m_timeLimit;
    mutable std::mutex m_mutex;
    // Asked and not yet answered.
    std::set<std::uint32_t> m_asked;
    std::map<std::uint32_t, Knowledge> m_known;
    IdleWorker m_worker;  // last: its thread ends before the members its jobs use
};

}  // namespace zonero
