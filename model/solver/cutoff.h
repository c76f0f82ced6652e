#pragma once

#include <chrono>
#include <cstdint>
#include <stop_token>

namespace zonero {

// When a long computation must give up: on request or at a deadline. A search asks at
// every step, so both are looked at on every 64th question only: a look at the clock costs
// more than a step. Once reached, it stays reached.
struct Cutoff {
    std::stop_token stop;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();

    bool Reached() {
        constexpr std::uint64_t kQuestionsPerLook = 64;
        if (!reached && questions++ % kQuestionsPerLook == 0) {
            reached = stop.stop_requested() ||
                      (deadline != std::chrono::steady_clock::time_point::max() &&
                       std::chrono::steady_clock::now() >= deadline);
        }
        return reached;
    }

    std::uint64_t questions = 0;
    bool reached = false;
};

}  // namespace zonero
