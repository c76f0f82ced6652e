#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/file_descriptor.h"

namespace zonero::store {

// A real settings file is well under 4 KB; anything past this is no settings file.
inline constexpr std::size_t kMaxSettingsFileBytes = 16 * 1024 * 1024;

// The whole content of the settings file. A file that does not exist (or whose folder
// does not) reads as empty; nullopt when something is there that is no readable regular
// file of at most kMaxSettingsFileBytes.
std::optional<std::string> ReadSettingsFile(const std::filesystem::path& file);

// Creates `folder` and any missing parent with mode 0700.
bool MakeFolder(const std::filesystem::path& folder);

// An exclusive flock on `lockFile` (created when missing), released when the returned
// descriptor closes; an empty descriptor when the lock cannot be had.
FileDescriptor LockExclusively(const std::filesystem::path& lockFile);

// Removes temporary files left behind by writers that were killed mid-write. Only safe
// under the lock, when no other writer can be using one.
void RemoveStaleTemporaries(const std::filesystem::path& file);

}  // namespace zonero::store
