#pragma once

// How many threads this process runs, as the kernel lists them. Compared around one call
// it tells whether the call started a thread: a thread is listed from the moment its
// creation returns until it is joined.
#include <cstddef>
#include <filesystem>
#include <iterator>

namespace zonero::test {

inline std::size_t ThreadCount() {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

}  // namespace zonero::test
