#include "model/solver/par_keeper.h"

#include <utility>

#include "model/board_generator.h"

namespace zonero {

ParKeeper::ParKeeper(Report report, std::chrono::steady_clock::duration timeLimit)
    : m_report(std::move(report)), m_timeLimit(timeLimit) {}

ParKeeper::~ParKeeper() {
    // Under the lock, so that no answer follows the destructor's start.
    std::scoped_lock lock(m_mutex);
    m_worker.Stop();
}

void ParKeeper::Request(std::uint32_t seed) {
    std::scoped_lock lock(m_mutex);
    if (m_known.contains(seed) || !m_asked.insert(seed).second) {
        return;
    }
    m_worker.Post([this, seed](const std::stop_token& stop) { FindParOf(seed, stop); });
}

void ParKeeper::RequestFixedAt(const Board& secret, std::vector<Clue> asked, FixedAtReport report) {
    m_worker.Post(
        [this, secret, asked = std::move(asked),
         report = std::move(report)](const std::stop_token& stop) {
            const std::optional<int> fixedAt = FixedAtHint(secret, asked);
            std::scoped_lock lock(m_mutex);
            if (!stop.stop_requested()) {
                report(fixedAt);
            }
        },
        true);
}

ParKeeper::Knowledge ParKeeper::Known(std::uint32_t seed) const {
    std::scoped_lock lock(m_mutex);
    const auto known = m_known.find(seed);
    return known == m_known.end() ? Knowledge{} : known->second;
}

void ParKeeper::FindParOf(std::uint32_t seed, const std::stop_token& stop) {
    const Board secret = GenerateBoardFromSeed(seed).board;
    const auto deadline = std::chrono::steady_clock::now() + m_timeLimit;
    const std::optional<ParResult> par = FindPar(secret, stop, deadline);
    std::scoped_lock lock(m_mutex);
    if (stop.stop_requested()) {
        // A search cut short by the end says nothing worth keeping.
        return;
    }
    // Asked until now, so that a request meanwhile does not queue it twice.
    m_asked.erase(seed);
    if (!par && std::chrono::steady_clock::now() >= deadline) {
        // Out of time before even all 49 clues were judged: nothing is known.
        return;
    }
    const Knowledge knowledge{par ? Knowledge::State::Known : Knowledge::State::NoPar,
                              par.value_or(ParResult{})};
    m_known.emplace(seed, knowledge);
    // Under the lock, so that no answer follows the destructor's start.
    m_report(seed, knowledge);
}

}  // namespace zonero
