#include "tests/support/isolated_home.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace zonero::test {
namespace {

struct TempHome {
    std::filesystem::path root;

    TempHome() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zonero-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary home folder");
        }
        root = pattern;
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
            setenv(var, dir.c_str(), 1);
        }
    }
    ~TempHome() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;
};

}  // namespace

const std::filesystem::path& IsolateUserDirs() {
    static const TempHome home;
    return home.root;
}

}  // namespace zonero::test
