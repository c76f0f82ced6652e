#include "base/home_folder.h"
#include "store/settings_store.h"

namespace zonero {

std::filesystem::path SettingsStore::DefaultPath() {
    std::filesystem::path configHome = XdgFolder("XDG_CONFIG_HOME", ".config");
    if (configHome.empty()) {
        // No home at all: a path that cannot be written by an ordinary user, so the
        // program runs on defaults instead of scattering files into the working folder.
        configHome = "/.config";
    }
    return configHome / "Feldane Software" / "Zonero.conf";
}

}  // namespace zonero
