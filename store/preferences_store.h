#pragma once

#include "model/preferences.h"
#include "store/settings_store.h"

namespace zonero {

// Preferences in section "Settings" of the store, one entry each, yes/no as the integers
// 0 and 1 (any other integer reads as yes).

// All of them from one reading of the file, each with its default.
Preferences LoadPreferences(const SettingsStore& store);

// Whether the window's size was ever stored: not on a first run.
bool HasStoredSize(const SettingsStore& store);

// Stores what this copy of the program changed since `asRead` (what LoadPreferences gave
// at start), so that a change another copy stored meanwhile survives; the window's
// geometry, this copy's own, always. One transaction. Returns whether it succeeded.
bool SavePreferences(const SettingsStore& store, const Preferences& asRead, const Preferences& now);

}  // namespace zonero
