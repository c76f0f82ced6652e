#include "model/clock_seed.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace zonero {

std::uint32_t WaitForNextSecond() {
    using namespace std::chrono_literals;
    const std::time_t start = std::time(nullptr);
    std::this_thread::sleep_until(std::chrono::system_clock::from_time_t(start) + 1s);
    // std::time may read a coarser clock that ticks over a little after the boundary.
    while (std::time(nullptr) == start) {
        std::this_thread::sleep_for(1ms);
    }
    return static_cast<std::uint32_t>(std::time(nullptr));
}

}  // namespace zonero
