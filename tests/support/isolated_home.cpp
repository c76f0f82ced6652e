/*
 * On the first call, builds one temporary home for the whole process, creates its home and XDG
 * folders, and points the matching environment variables at them; every later call returns the
 * same root.
 */
#include "tests/support/isolated_home.h"

#include "tests/support/temporary_folder.h"

#include <cstdlib>
#include <string>

namespace zonero::test {
namespace {

struct TempHome {
    TemporaryFolder folder{"zonero-home"};
    std::filesystem::path root = folder.Path();

    TempHome() {
        const std::pair<const char*, const char*> dirs[] = {
            {"HOME", "home"},
            {"XDG_CONFIG_HOME", "home/.config"},
            {"XDG_DATA_HOME", "home/.local/share"},
            {"XDG_CACHE_HOME", "home/.cache"},
            {"XDG_STATE_HOME", "home/.local/state"},
        };
        for (const auto& [var, sub] : dirs) {
            const auto dir = root / sub;
            std::filesystem::create_directories(dir);
            // The overwrite flag 1 replaces any value that was already set.
            setenv(var, dir.c_str(), 1);
        }
    }
};

}  // namespace

const std::filesystem::path& IsolateUserDirs() {
    // A function-local static is built only once, on the first call, so later calls neither make
    // new folders nor reset the variables.
    static const TempHome home;
    return home.root;
}

}  // namespace zonero::test
