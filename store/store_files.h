#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "base/file_descriptor.h"

namespace zonero {

// A real settings file is well under 4 KB; anything past this is no settings file.
inline constexpr std::size_t kMaxSettingsFileBytes = 16 * 1024 * 1024;

// Creates `folder` and any missing parent with mode 0700.
bool MakeFolder(const std::filesystem::path& folder);

struct StoreLock {
    FileDescriptor fd;  // holds the lock until it closes; empty when there is no lock
    bool timedOut = false;
    // Why there is no lock; empty when there is one or the lock file failed.
    std::string problem;
};

// An exclusive flock on `file`.lock beside `file` (made when missing, in its folder made
// first), waited for at most `wait`. A lock file that cannot be opened or locked is said
// once per run on stderr.
StoreLock LockBesideFile(const std::filesystem::path& file, std::chrono::milliseconds wait);

}  // namespace zonero
