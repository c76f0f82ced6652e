/*
 * Builds the main window's menu bar and its accelerator table. Each menu item's help string is the
 * translated prompt from its command's CommandTexts. The table maps keys to command ids apart from
 * the menu, so it also issues commands that have no item, such as Undo, Paste, the pane keys and
 * full screen.
 */
#include "frame/main_menu.h"

#include <array>

#include <wx/defs.h>
#include <wx/menu.h>
#include <wx/translation.h>

#include "dialogs/translated_text.h"
#include "res/resource_ids.h"
#include "res/string_table.h"

namespace zonero {

namespace {

// wxWidgets keeps the ids up to wxID_HIGHEST for its own stock commands; the game's first command
// id must lie above them, so its handlers do not catch a stock command.
static_assert(static_cast<int>(res::ID_FILE_NEW) > static_cast<int>(wxID_HIGHEST));

void AppendCommand(wxMenu* menu, int command, const wxString& text,
                   const res::CommandTexts& texts) {
    // The prompt becomes the item's help string, which the frame shows in its status bar while the
    // item is highlighted.
    menu->Append(command, text, TranslatedText(texts.prompt));
}

}  // namespace

wxMenuBar* CreateMainMenu() {
    auto* game = new wxMenu;
    AppendCommand(game, res::ID_FILE_NEW, _("&New Game\tCtrl+N"), res::kNewGameTexts);
    AppendCommand(game, res::ID_BOARD_NUMBER, _("&Board Number..."), res::kBoardNumberTexts);
    AppendCommand(game, res::ID_TODAYS_BOARD, _("&Today's Board"), res::kTodaysBoardTexts);
    AppendCommand(game, res::ID_HIGH_SCORE, _("&High Score..."), res::kHighScoreTexts);
    AppendCommand(game, res::ID_STATISTICS, _("St&atistics..."), res::kStatisticsTexts);
    AppendCommand(game, res::ID_SETTINGS, _("&Settings..."), res::kSettingsTexts);
    game->AppendSeparator();
    AppendCommand(game, res::ID_APP_EXIT, _("E&xit"), res::kExitTexts);

    auto* help = new wxMenu;
    AppendCommand(help, res::ID_RULES, _("Zonero &Rules..."), res::kRulesTexts);
    AppendCommand(help, res::ID_KEYBOARD_SHORTCUTS, _("&Keyboard Shortcuts"),
                  res::kKeyboardShortcutsTexts);
    AppendCommand(help, res::ID_APP_ABOUT, _("&About Zonero..."), res::kAboutTexts);

    auto* bar = new wxMenuBar;
    // Once appended, each menu is owned by the bar.
    bar->Append(game, _("&Game"));
    bar->Append(help, _("&Help"));
    return bar;
}

wxAcceleratorTable CreateMainAccelerators() {
    // Deduction sizes the array from its entries, so adding a key needs no count. Undo, Copy,
    // Paste, Redo and Keyboard Shortcuts each take two keys.
    std::array entries = {
        wxAcceleratorEntry(wxACCEL_CTRL, 'N', res::ID_FILE_NEW),
        wxAcceleratorEntry(wxACCEL_CTRL, 'O', res::ID_FILE_OPEN),
        wxAcceleratorEntry(wxACCEL_CTRL, 'S', res::ID_FILE_SAVE),
        wxAcceleratorEntry(wxACCEL_CTRL, 'Z', res::ID_EDIT_UNDO),
        wxAcceleratorEntry(wxACCEL_ALT, WXK_BACK, res::ID_EDIT_UNDO),
        // Shift+Delete is no Cut here: it reaches the board, where it clears the cursor
        // square as Delete does.
        wxAcceleratorEntry(wxACCEL_CTRL, 'X', res::ID_EDIT_CUT),
        wxAcceleratorEntry(wxACCEL_CTRL, 'C', res::ID_EDIT_COPY),
        wxAcceleratorEntry(wxACCEL_CTRL, WXK_INSERT, res::ID_EDIT_COPY),
        wxAcceleratorEntry(wxACCEL_CTRL, 'V', res::ID_EDIT_PASTE),
        wxAcceleratorEntry(wxACCEL_SHIFT, WXK_INSERT, res::ID_EDIT_PASTE),
        wxAcceleratorEntry(wxACCEL_NORMAL, WXK_F6, res::ID_NEXT_PANE),
        wxAcceleratorEntry(wxACCEL_SHIFT, WXK_F6, res::ID_PREV_PANE),
        wxAcceleratorEntry(wxACCEL_CTRL, 'Q', res::ID_APP_EXIT),
        wxAcceleratorEntry(wxACCEL_NORMAL, WXK_F1, res::ID_RULES),
        wxAcceleratorEntry(wxACCEL_NORMAL, WXK_F11, res::ID_VIEW_FULL_SCREEN),
        wxAcceleratorEntry(wxACCEL_CTRL | wxACCEL_SHIFT, 'Z', res::ID_EDIT_REDO),
        wxAcceleratorEntry(wxACCEL_CTRL, 'Y', res::ID_EDIT_REDO),
        wxAcceleratorEntry(wxACCEL_CTRL | wxACCEL_SHIFT, WXK_DELETE, res::ID_CLEAR_GUESS),
        // Ctrl+? as GNOME programs have it, on layouts where ? is Shift+/ and where not.
        wxAcceleratorEntry(wxACCEL_CTRL, '?', res::ID_KEYBOARD_SHORTCUTS),
        wxAcceleratorEntry(wxACCEL_CTRL | wxACCEL_SHIFT, '/', res::ID_KEYBOARD_SHORTCUTS),
    };
    // The cast matches the constructor's int count.
    return wxAcceleratorTable(static_cast<int>(entries.size()), entries.data());
}

}  // namespace zonero
