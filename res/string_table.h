#pragma once

#include <string>

namespace zonero {

namespace res {

// What the status bar's message pane says while a command's menu item is highlighted or
// the pointer rests on its button, and the button's tooltip (none: null).
struct CommandTexts {
    const char* prompt;
    const char* tooltip = nullptr;
};

extern const CommandTexts kNewGameTexts;
extern const CommandTexts kSubmitGuessTexts;
extern const CommandTexts kHighScoreTexts;
extern const CommandTexts kBoardNumberTexts;
extern const CommandTexts kTodaysBoardTexts;
extern const CommandTexts kStatisticsTexts;
extern const CommandTexts kSettingsTexts;
extern const CommandTexts kExitTexts;
extern const CommandTexts kRulesTexts;
extern const CommandTexts kKeyboardShortcutsTexts;
extern const CommandTexts kAboutTexts;
extern const CommandTexts kClueListTexts;

// The hint pane until the first count replaces it.
extern const char* const kHintsPaneAtStart;

// The text of string resource `id` (the dialogs' strings and the credits of the picture
// numbers), or an empty string when there is none.
const std::string& LoadString(int id);

}  // namespace res

}  // namespace zonero
