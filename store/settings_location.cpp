#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "store/settings_store.h"

namespace {

// An environment folder counts only when it is set, non-empty and absolute, as the XDG
// base directory rules ask.
const char* AbsoluteFolderFrom(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] == '/' ? value : nullptr;
}

std::filesystem::path HomeFolder() {
    if (const char* home = AbsoluteFolderFrom("HOME")) {
        return home;
    }
    if (const passwd* user = ::getpwuid(::getuid());
        user != nullptr && user->pw_dir != nullptr && user->pw_dir[0] == '/') {
        return user->pw_dir;
    }
    // No home at all: a path that cannot be written by an ordinary user, so the
    // program runs on defaults instead of scattering files into the working folder.
    return "/";
}

}  // namespace

std::filesystem::path CSettingsStore::DefaultPath() {
    std::filesystem::path configHome;
    if (const char* xdg = AbsoluteFolderFrom("XDG_CONFIG_HOME")) {
        configHome = xdg;
    } else {
        configHome = HomeFolder() / ".config";
    }
    return configHome / "Feldane Software" / "Zonero.conf";
}
