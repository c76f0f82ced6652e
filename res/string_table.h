#pragma once

#include "res/resource_ids.h"
#include "res/translatable.h"

namespace zonero::res {

// What the status bar's message pane says while a command's menu item is highlighted or
// the pointer rests on its button, and the button's tooltip (none: null).
struct CommandTexts {
    const char* prompt;
    const char* tooltip = nullptr;
};

inline constexpr CommandTexts kNewGameTexts{N_("Start a new game"), N_("New Game")};
inline constexpr CommandTexts kSubmitGuessTexts{
    N_("Compare your solution to the actually solution"), N_("Submit Guess")};
inline constexpr CommandTexts kHighScoreTexts{N_("View the high score list")};
inline constexpr CommandTexts kBoardNumberTexts{
    N_("Show this board's number, or play a board by its number")};
inline constexpr CommandTexts kTodaysBoardTexts{N_("Play the board of today's date")};
inline constexpr CommandTexts kStatisticsTexts{N_("View the record of your games")};
inline constexpr CommandTexts kSettingsTexts{N_("Change the game interface settings")};
inline constexpr CommandTexts kExitTexts{N_("Quit the application; prompts to save documents")};
inline constexpr CommandTexts kRulesTexts{N_("Rules information/nRules")};
inline constexpr CommandTexts kKeyboardShortcutsTexts{
    N_("List every key and mouse button of the game")};
inline constexpr CommandTexts kAboutTexts{
    N_("Display program information, version number and copyright")};
inline constexpr CommandTexts kClueListTexts{N_("Ready")};

// The hint pane until the first count replaces it.
inline constexpr const char* kHintsPaneAtStart = N_("Date");

// The program's name, the caption of its window and of its message boxes.
inline constexpr const char* kAppName = "Zonero";

// The rules, two texts of the catalogue shown one after the other.
inline constexpr const char* kRulesFirst =
    N_("OBJECTIVE:\n\n"
       "The computer starts the game by arranging squares of 4 different colours on an 8x8 "
       "grid.  There are 16 squares of each colour.  Each set of 16 squares must be placed in "
       "one group, where every square is horizontally or vertically adjacent to at least one "
       "square of the same colour.\n\n"
       "Your object is to guess the arrangement correctly, while asking the computer for as "
       "few hints as possible.\n\n");
inline constexpr const char* kRulesSecond =
    N_("PLAY:\n\n"
       "You ask for a hint by highlighting any 2x2 area of the grid, using the left mouse "
       "button.  The computer reports the number of squares of each colour in the selected "
       "area in the hint box on the right side of the window.\n\n"
       "When you feel sure what colour a particular square is, then click that square "
       "repeatedly with the right mouse button until it turns to the desired colour.  The "
       "computer keeps track of how many squares you have highlighted in each colour.\n\n"
       "Once the board is complete, click the \"Submit Guess\" button.  If your guess is "
       "right, then the computer will congratulate you, and may add you to the high score "
       "list.  If not, it will show which squares you guessed incorrectly.\n\n"
       "You can begin a new game at any time by clicking the \"New Game\" button.\n\n");

// The About box's credits in the order a right press steps through them: a picture (an
// IDB_CREDIT_ number) and the text beside it.
struct Credit {
    int pictureId;
    const char* text;
};

inline constexpr Credit kCredits[] = {
    {IDB_CREDIT_FIRST, N_("      With a little help\n      from my friends....")},
    {IDB_CREDIT_SECOND,
     N_("              The Zonero team\n     Much help with the\n          Windows API")},
    {IDB_CREDIT_THIRD, N_("              Zonero contributors\n     Much help with the\nBoard "
                          "Generation Algorythm")},
};

}  // namespace zonero::res
