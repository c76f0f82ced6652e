#pragma once

#include <string_view>

namespace zonero {

// The sections and entries of the settings file that more than one reader or writer
// names; the preferences' own entries are listed in preferences_store.cpp.
inline constexpr std::string_view kSettingsSection = "Settings";
inline constexpr std::string_view kLastUserKey = "LastUser";
inline constexpr std::string_view kDefaultLastUser = "Anonymous";

// The high score table: entries "0" to "9", one per row, in each of the two sections.
inline constexpr std::string_view kNamesSection = "Names";
inline constexpr std::string_view kDefaultName = "Nobody";
inline constexpr std::string_view kScoresSection = "Scores";
inline constexpr int kDefaultScore = 1000;

}  // namespace zonero
