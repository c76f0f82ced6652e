#pragma once

#include <mutex>
#include <set>
#include <string>

namespace zonero {

// True the first time `key` comes up in this run: a failure that recurs at every save is
// said on stderr once, not at every save.
inline bool FirstTimeThisRun(const std::string& key) {
    static std::mutex s_mutex;
    static std::set<std::string> s_seen;
    const std::lock_guard lock(s_mutex);
    return s_seen.insert(key).second;
}

}  // namespace zonero
