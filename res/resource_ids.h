#pragma once

// The program's command, control and picture numbers.
namespace zonero::res {

// Pictures.
inline constexpr int IDB_SPLASH = 104;
inline constexpr int IDB_CREDIT_FIRST = 141;
inline constexpr int IDB_CREDIT_SECOND = 148;
inline constexpr int IDB_CREDIT_THIRD = 149;

// The commands of the menu, the keys and the panel's buttons. They start above the
// toolkit's own ids (wxID_HIGHEST, 5999, checked where the menu is made) and are no stock
// ids, which would bring stock labels and keys with them.
enum Command : int {
    ID_FILE_NEW = 6000,  // New Game
    ID_FILE_OPEN,
    ID_FILE_SAVE,
    ID_EDIT_CUT,
    ID_EDIT_COPY,
    ID_EDIT_PASTE,
    ID_EDIT_UNDO,
    ID_EDIT_REDO,
    ID_NEXT_PANE,
    ID_PREV_PANE,
    ID_APP_ABOUT,
    ID_APP_EXIT,
    ID_RULES,
    ID_SETTINGS,
    ID_HIGH_SCORE,
    ID_VIEW_FULL_SCREEN,  // F11 only; no menu item
    ID_KEYBOARD_SHORTCUTS,
    ID_CLEAR_GUESS,  // keys only, as ID_EDIT_REDO
    IDC_SUBMIT_GUESS,
    ID_BOARD_NUMBER,
    ID_TODAYS_BOARD,
    ID_STATISTICS,
};

// Panel controls.
inline constexpr int IDC_CLUE_LIST = 1000;
inline constexpr int IDC_TALLY_RED = 1020;
inline constexpr int IDC_TALLY_GREEN = 1021;
inline constexpr int IDC_TALLY_BLUE = 1022;
inline constexpr int IDC_TALLY_WHITE = 1023;

// Dialog controls. OK and Cancel are the toolkit's own ids for them (wxID_OK and
// wxID_CANCEL, checked where dialogs are made), which Enter and Escape press.
inline constexpr int IDC_OK = 5100;
inline constexpr int IDC_CANCEL = 5101;
inline constexpr int IDC_GRAPHICAL_HINT_MODE = 1010;
inline constexpr int IDC_SWAP_MOUSE_BUTTONS = 1011;
inline constexpr int IDC_HIGH_SCORE_NAMES = 1013;
inline constexpr int IDC_HIGH_SCORE_SCORES = 1014;
inline constexpr int IDC_PLAYER_NAME = 1015;
inline constexpr int IDC_GOOD_JOB_MESSAGE = 1016;
inline constexpr int IDC_RESET_SCORES = 1017;
inline constexpr int IDC_VERSION_TEXT = 1024;
inline constexpr int IDC_RULES_TEXT = 1028;
inline constexpr int IDC_ALWAYS_ON_TOP = 1030;
inline constexpr int IDC_HINT_HIGHLIGHTING = 1031;
inline constexpr int IDC_CREDIT_TEXT = 1032;
inline constexpr int IDC_COLOUR_SYMBOLS = 1033;
inline constexpr int IDC_RESUME_GAME = 1034;
inline constexpr int IDC_CLUES_FIX_BOARD = 1032;  // in another dialog than the credit text

}  // namespace zonero::res
