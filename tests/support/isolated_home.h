#pragma once

#include <filesystem>

namespace zonero::test {

// Points HOME and every per-user XDG folder of this process at a fresh temporary
// folder, so that no test reads or writes the real user's files. Idempotent; the
// folder is removed when the process ends.
const std::filesystem::path& IsolateUserDirs();

}  // namespace zonero::test
