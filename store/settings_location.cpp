#include "base/home_folder.h"
#include "store/settings_store.h"

std::filesystem::path CSettingsStore::DefaultPath() {
    std::filesystem::path configHome = zonero::XdgFolder("XDG_CONFIG_HOME", ".config");
    if (configHome.empty()) {
        // No home at all: a path that cannot be written by an ordinary user, so the
        // program runs on defaults instead of scattering files into the working folder.
        configHome = "/.config";
    }
    return configHome / "Feldane Software" / "Zonero.conf";
}
