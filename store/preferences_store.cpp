#include "store/preferences_store.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "store/profile_keys.h"

namespace zonero {

namespace {

// When a flag is written at exit.
enum class Written {
    // When this copy changed it or the file lacks it, so that the file holds it after a
    // first run and a change another copy stored meanwhile survives.
    ChangedOrMissing,
    // Every time: the window's state is this copy's own, as is its size.
    Always,
    // Only when this copy changed it: a flag added later, so that a file written with the
    // defaults keeps the form it had before.
    Changed,
};

struct FlagRow {
    std::string_view key;
    bool Preferences::*member;
    Written written;
};

constexpr FlagRow kFlags[] = {
    {"SwapButtons", &Preferences::swapButtons, Written::ChangedOrMissing},
    {"AlwaysOnTop", &Preferences::alwaysOnTop, Written::ChangedOrMissing},
    {"TextMode", &Preferences::textMode, Written::ChangedOrMissing},
    {"HighlightMode", &Preferences::highlightMode, Written::ChangedOrMissing},
    {"Maximized", &Preferences::maximized, Written::Always},
    {"ColourSymbols", &Preferences::colourSymbols, Written::Changed},
    {"ResumeGame", &Preferences::resumeGame, Written::Changed},
    {"CluesFixBoard", &Preferences::cluesFixBoard, Written::Changed},
};

constexpr std::pair<std::string_view, int Preferences::*> kSize[] = {
    {"Width", &Preferences::width},
    {"Height", &Preferences::height},
};

bool Missing(const SettingsEntries& entries, std::string_view key) {
    return !entries.Find(kSettingsSection, key);
}

}  // namespace

Preferences LoadPreferences(const SettingsStore& store) {
    const SettingsEntries entries = store.Snapshot();
    const Preferences defaults;
    Preferences preferences;
    for (const auto& [key, member, written] : kFlags) {
        preferences.*member =
            ReadProfileInt(entries, kSettingsSection, key, defaults.*member ? 1 : 0) != 0;
    }
    for (const auto& [key, member] : kSize) {
        preferences.*member = ReadProfileInt(entries, kSettingsSection, key, defaults.*member);
    }
    return preferences;
}

bool HasStoredSize(const SettingsStore& store) {
    const SettingsEntries entries = store.Snapshot();
    return std::ranges::any_of(kSize,
                               [&](const auto& row) { return !Missing(entries, row.first); });
}

bool SavePreferences(const SettingsStore& store, const Preferences& asRead,
                     const Preferences& now) {
    return store.Transact([&](SettingsEntries& entries) {
        for (const auto& [key, member] : kSize) {
            SetProfileInt(entries, kSettingsSection, key, now.*member);
        }
        for (const auto& [key, member, written] : kFlags) {
            const bool changed = asRead.*member != now.*member;
            if (changed || written == Written::Always ||
                (written == Written::ChangedOrMissing && Missing(entries, key))) {
                SetProfileInt(entries, kSettingsSection, key, now.*member ? 1 : 0);
            }
        }
    });
}

}  // namespace zonero
