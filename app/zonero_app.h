#pragma once

#include <memory>
#include <optional>

#include <wx/app.h>
#include <wx/weakref.h>

#include "app/unfinished_game_keeper.h"
#include "frame/main_frame.h"
#include "model/board_supply.h"
#include "model/game.h"

class wxCloseEvent;

namespace zonero {

// The application: roots the settings store, reads the command line, registers the
// file type with the desktop, makes the one game and the main window with its view,
// starts the first game (or continues the one kept from the last run) and shows the
// window. It answers the Help menu and the file commands, and lets the splash see every
// event first.
class ZoneroApp : public wxApp {
public:
    ZoneroApp();

    bool OnInit() override;
    int OnRun() override;
    int FilterEvent(wxEvent& event) override;

private:
    void ShowMainWindow();
    void OnMainWindowClose(wxCloseEvent& event);
    // A termination signal: ends every dialog and box, then closes as Exit does.
    void EndOnRequest();

    // Both outlive the main window, whose windows work on the game until they are gone.
    // The supply starts preparing the first board as soon as the application exists.
    BoardSupply m_boards;
    Game m_game;
    std::optional<UnfinishedGameKeeper> m_keeper;  // made with the main window
    wxWeakRef<MainFrame> m_mainFrame;              // the toolkit destroys it when it closes
    // Set when the start ends without a window: the program's exit status, 0 when the
    // file of "/p" opened, 1 when a file could not be opened.
    std::optional<int> m_exitWithoutWindow;
};

}  // namespace zonero

wxDECLARE_APP(zonero::ZoneroApp);
