#pragma once

#include <string_view>

#include "store/settings_entries.h"
#include "store/settings_store.h"

namespace zonero::test {

// One setting written as the program writes settings, in a transaction of its own: for
// tests that start from a file that holds it.
inline bool WriteSetting(const SettingsStore& store, std::string_view section,
                         std::string_view entry, std::string_view value) {
    return store.Transact([&](SettingsEntries& entries) { entries.Set(section, entry, value); });
}

inline bool WriteSetting(const SettingsStore& store, std::string_view section,
                         std::string_view entry, int value) {
    return store.Transact(
        [&](SettingsEntries& entries) { SetProfileInt(entries, section, entry, value); });
}

}  // namespace zonero::test
