#pragma once

namespace zonero {

// The program's command, control, string and picture numbers. Commands keep their
// historic numbers so that menus, buttons and accelerators meet in one handler.
namespace res {

// Menu, accelerators, application icon and the document template's string.
inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDI_DOCUMENT = 129;

// Dialog templates.
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_CLUE_PANEL = 102;
inline constexpr int IDD_RULES = 140;
inline constexpr int IDD_SETTINGS = 142;
inline constexpr int IDD_HIGH_SCORES = 143;
inline constexpr int IDD_GOOD_JOB = 146;

// Pictures.
inline constexpr int IDB_SPLASH = 104;
inline constexpr int IDB_CREDIT_FIRST = 141;
inline constexpr int IDB_CREDIT_SECOND = 148;
inline constexpr int IDB_CREDIT_THIRD = 149;

// Commands.
inline constexpr int ID_FILE_NEW = 57600;  // New Game
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_EDIT_CUT = 57635;
inline constexpr int ID_EDIT_COPY = 57634;
inline constexpr int ID_EDIT_PASTE = 57637;
inline constexpr int ID_EDIT_UNDO = 57643;
inline constexpr int ID_NEXT_PANE = 57680;
inline constexpr int ID_PREV_PANE = 57681;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_RULES = 32771;
inline constexpr int ID_SETTINGS = 32772;
inline constexpr int ID_HIGH_SCORE = 32773;
inline constexpr int ID_VIEW_FULL_SCREEN = 32774;  // F11 only; no menu item
inline constexpr int ID_EDIT_REDO = 32775;         // keys only, as the two below
inline constexpr int ID_CLEAR_GUESS = 32776;
inline constexpr int ID_BOARD_NUMBER = 32777;
inline constexpr int ID_TODAYS_BOARD = 32778;
inline constexpr int ID_STATISTICS = 32779;
inline constexpr int IDC_SUBMIT_GUESS = 1002;

// Panel controls.
inline constexpr int IDC_CLUE_LIST = 1000;
inline constexpr int IDC_TALLY_RED = 1020;
inline constexpr int IDC_TALLY_GREEN = 1021;
inline constexpr int IDC_TALLY_BLUE = 1022;
inline constexpr int IDC_TALLY_WHITE = 1023;
inline constexpr int ID_VIEW_CLUE_PANEL = 59396;

// Status bar.
inline constexpr int ID_STATUS_BAR = 59393;
inline constexpr int ID_INDICATOR_HINTS = 105;
inline constexpr int ID_STATUS_TIMER = 4096;

// Dialog controls.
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

// Strings without a command of their own.
inline constexpr int IDS_APP_NAME = 57344;
inline constexpr int IDS_RULES_FIRST = 61204;
inline constexpr int IDS_RULES_SECOND = 61205;
inline constexpr int IDS_TOO_MANY_CHARACTERS = 61716;

}  // namespace res

}  // namespace zonero
