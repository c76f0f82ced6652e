#include "store/preferences_store.h"

#include <string_view>

#include "store/profile_keys.h"

namespace zonero {

namespace {

bool ReadYesNo(const SettingsStore::Entries& entries, std::string_view entry, int defaultValue) {
    return ReadProfileInt(entries, profile::kSettings, entry, defaultValue) != 0;
}

// A value another copy stored meanwhile stays unless this copy changed it; a missing one
// is written, so that the file holds every setting after a first run.
void WriteIfChanged(SettingsStore::Entries& entries, std::string_view entry, bool asRead,
                    bool now) {
    const auto section = entries.find(profile::kSettings);
    const bool missing = section == entries.end() || !section->second.contains(entry);
    if (asRead != now || missing) {
        SetProfileInt(entries, profile::kSettings, entry, now ? 1 : 0);
    }
}

// A setting added later that is off unless chosen: the file gains it only once a player
// changes it, so that a file written with the defaults keeps the form it had before.
void WriteIfToggled(SettingsStore::Entries& entries, std::string_view entry, bool asRead,
                    bool now) {
    if (asRead != now) {
        SetProfileInt(entries, profile::kSettings, entry, now ? 1 : 0);
    }
}

}  // namespace

Preferences LoadPreferences(const SettingsStore& store) {
    const SettingsStore::Entries entries = store.Snapshot();
    Preferences preferences;
    preferences.swapButtons =
        ReadYesNo(entries, profile::kSwapButtons, profile::kDefaultSwapButtons);
    preferences.alwaysOnTop =
        ReadYesNo(entries, profile::kAlwaysOnTop, profile::kDefaultAlwaysOnTop);
    preferences.textMode = ReadYesNo(entries, profile::kTextMode, profile::kDefaultTextMode);
    preferences.highlightMode =
        ReadYesNo(entries, profile::kHighlightMode, profile::kDefaultHighlightMode);
    preferences.width =
        ReadProfileInt(entries, profile::kSettings, profile::kWidth, profile::kDefaultWidth);
    preferences.height =
        ReadProfileInt(entries, profile::kSettings, profile::kHeight, profile::kDefaultHeight);
    preferences.maximized = ReadYesNo(entries, profile::kMaximized, profile::kDefaultMaximized);
    preferences.colourSymbols =
        ReadYesNo(entries, profile::kColourSymbols, profile::kDefaultColourSymbols);
    preferences.resumeGame = ReadYesNo(entries, profile::kResumeGame, profile::kDefaultResumeGame);
    preferences.cluesFixBoard =
        ReadYesNo(entries, profile::kCluesFixBoard, profile::kDefaultCluesFixBoard);
    return preferences;
}

bool SavePreferences(const SettingsStore& store, const Preferences& asRead,
                     const Preferences& now) {
    return store.Transact([&](SettingsStore::Entries& entries) {
        WriteIfChanged(entries, profile::kSwapButtons, asRead.swapButtons, now.swapButtons);
        WriteIfChanged(entries, profile::kAlwaysOnTop, asRead.alwaysOnTop, now.alwaysOnTop);
        WriteIfChanged(entries, profile::kTextMode, asRead.textMode, now.textMode);
        WriteIfChanged(entries, profile::kHighlightMode, asRead.highlightMode, now.highlightMode);
        SetProfileInt(entries, profile::kSettings, profile::kWidth, now.width);
        SetProfileInt(entries, profile::kSettings, profile::kHeight, now.height);
        SetProfileInt(entries, profile::kSettings, profile::kMaximized, now.maximized ? 1 : 0);
        WriteIfToggled(entries, profile::kColourSymbols, asRead.colourSymbols, now.colourSymbols);
        WriteIfToggled(entries, profile::kResumeGame, asRead.resumeGame, now.resumeGame);
        WriteIfToggled(entries, profile::kCluesFixBoard, asRead.cluesFixBoard, now.cluesFixBoard);
    });
}

}  // namespace zonero
