/*
 * Resolves the home folder and XDG base folders from the environment, accepting only absolute
 * paths, falling back to the password database and then to an empty path.
 */
#include "base/home_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace zonero {
namespace {

// Null when the variable is unset or relative, so an empty value also falls through to the next
// source.
const char* AbsoluteFolderFrom(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] == '/' ? value : nullptr;
}

}  // namespace

std::filesystem::path HomeFolder() {
    if (const char* home = AbsoluteFolderFrom("HOME")) {
        return home;
    }
    if (const passwd* user = ::getpwuid(::getuid());
        user != nullptr && user->pw_dir != nullptr && user->pw_dir[0] == '/') {
        return user->pw_dir;
    }
    return {};
}

std::filesystem::path XdgFolder(const char* variable, std::string_view belowHome) {
    if (const char* folder = AbsoluteFolderFrom(variable)) {
        return folder;
    }
    const std::filesystem::path home = HomeFolder();
    return home.empty() ? home : home / belowHome;
}

}  // namespace zonero
