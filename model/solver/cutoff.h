#pragma once

#include <chrono>
#include <stop_token>

namespace zonero {

// When a long computation must give up: on request or at a deadline.
struct Cutoff {
    std::stop_token stop;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();

    bool Reached() const {
        return stop.stop_requested() || (deadline != std::chrono::steady_clock::time_point::max() &&
                                         std::chrono::steady_clock::now() >= deadline);
    }
};

}  // namespace zonero
