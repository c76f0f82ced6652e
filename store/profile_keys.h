#pragma once

#include <string_view>

#include "model/preferences.h"

namespace zonero {

// The sections and entries the program keeps, with the defaults every reader uses.
namespace profile {

inline constexpr std::string_view kSettings = "Settings";
inline constexpr std::string_view kWidth = "Width";
inline constexpr int kDefaultWidth = Preferences{}.width;
inline constexpr std::string_view kHeight = "Height";
inline constexpr int kDefaultHeight = Preferences{}.height;
inline constexpr std::string_view kMaximized = "Maximized";
inline constexpr int kDefaultMaximized = Preferences{}.maximized ? 1 : 0;
inline constexpr std::string_view kSwapButtons = "SwapButtons";
inline constexpr int kDefaultSwapButtons = Preferences{}.swapButtons ? 1 : 0;
inline constexpr std::string_view kAlwaysOnTop = "AlwaysOnTop";
inline constexpr int kDefaultAlwaysOnTop = Preferences{}.alwaysOnTop ? 1 : 0;
inline constexpr std::string_view kTextMode = "TextMode";
inline constexpr int kDefaultTextMode = Preferences{}.textMode ? 1 : 0;
inline constexpr std::string_view kHighlightMode = "HighlightMode";
inline constexpr int kDefaultHighlightMode = Preferences{}.highlightMode ? 1 : 0;
inline constexpr std::string_view kCluesFixBoard = "CluesFixBoard";
inline constexpr int kDefaultCluesFixBoard = Preferences{}.cluesFixBoard ? 1 : 0;
inline constexpr std::string_view kLastUser = "LastUser";
inline constexpr std::string_view kDefaultLastUser = "Anonymous";
inline constexpr std::string_view kColourSymbols = "ColourSymbols";
inline constexpr int kDefaultColourSymbols = Preferences{}.colourSymbols ? 1 : 0;
inline constexpr std::string_view kResumeGame = "ResumeGame";
inline constexpr int kDefaultResumeGame = Preferences{}.resumeGame ? 1 : 0;

// The high score table: entries "0" to "9", one per row, in each of the two sections.
inline constexpr std::string_view kNames = "Names";
inline constexpr std::string_view kDefaultName = "Nobody";
inline constexpr std::string_view kScores = "Scores";
inline constexpr int kDefaultScore = 1000;

}  // namespace profile

}  // namespace zonero
