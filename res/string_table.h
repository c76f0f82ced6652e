#pragma once

namespace zonero::res {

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

// The program's name, the caption of its window and of its message boxes.
inline constexpr const char* kAppName = "Zonero";

// The rules, two texts of the catalogue shown one after the other.
extern const char* const kRulesFirst;
extern const char* const kRulesSecond;

// The text beside credit picture `pictureId` (an IDB_CREDIT_ number), empty for any other.
const char* CreditText(int pictureId);

}  // namespace zonero::res
