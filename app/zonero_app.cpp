#include "app/zonero_app.h"

#include <filesystem>

#include <wx/menu.h>

#include "app/command_line.h"
#include "app/desktop_registration.h"
#include "app/file_commands.h"
#include "app/splash/splash_window.h"
#include "app/termination_signals.h"
#include "app/translations.h"
#include "dialogs/about_dialog.h"
#include "dialogs/modal_runner.h"
#include "dialogs/rules_dialog.h"
#include "frame/main_frame.h"
#include "res/resource_ids.h"
#include "store/saved_game_file.h"
#include "store/settings_store.h"

namespace zonero {

// The toolkit makes the application object before it initialises itself: the first
// board, which waits for the clock's next second, is prepared from here on (the board
// supply member starts it).
ZoneroApp::ZoneroApp() {
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) {
            AboutDialog dlg(m_mainFrame.get());
            RunModal(dlg);
        },
        res::ID_APP_ABOUT);
    Bind(
        wxEVT_MENU,
        [](wxCommandEvent&) {
            RulesDialog dlg(nullptr);
            RunModal(dlg);
        },
        res::ID_RULES);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OpenDocumentWithDialog(m_mainFrame.get()); },
        res::ID_FILE_OPEN);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { SaveDocumentWithDialog(m_mainFrame.get()); },
        res::ID_FILE_SAVE);
}

// The toolkit's own option parsing (wxApp::OnInit) is not used: its options are not
// the program's, and it would refuse "-p".
bool ZoneroApp::OnInit() {
    WatchTerminationRequests([this] { EndOnRequest(); });
    SetVendorName("Feldane Software");
    SetAppName("Zonero");
    SetAppDisplayName("Zonero");
    RootSettingsStore(SettingsStore::DefaultPath());
    SetUpTranslations(RunningExecutable());
    const CommandLine commandLine = ParseCommandLine(ProgramArguments());
    SplashWindow::SetSplashAllowed(commandLine.splashAllowed);
    if (commandLine.action == StartAction::NewGame) {
        // Before the rest of start-up, which it is there to cover; the main window takes
        // it over once it exists. A start with a file shows it with the window instead,
        // after the file has opened, so that it cannot hide a message about the file.
        SplashWindow::ShowSplash(nullptr);
    }
    RegisterDesktopFileType();

    if (commandLine.action != StartAction::NewGame) {
        // The document has no content: a file that opens changes nothing, one that does
        // not ends the start after saying why.
        if (!OpenAndReport(std::filesystem::path(commandLine.fileName), nullptr)) {
            // A request to end, which also ends the box, is no failure of the start.
            m_exitWithoutWindow = TerminationRequested() ? 0 : 1;
            return true;
        }
        if (commandLine.action == StartAction::PrintAndExit) {
            m_exitWithoutWindow = 0;  // nothing to print
            return true;
        }
    }

    m_mainFrame = new MainFrame(m_game, [this] { return m_boards.TakeNext(); });
    SetTopWindow(m_mainFrame);
    // A game kept from the last run continues on its own secret; the board in preparation
    // waits for the next New Game. Otherwise the first game starts at once: its board may
    // still be in preparation, and only what needs the secret (a hint, Submit Guess)
    // waits for it.
    m_keeper.emplace(m_game, SavedGamePath());
    if (commandLine.board) {
        // Asked for by number: the kept game stays kept for a later start.
        m_mainFrame->PlayBoard(*commandLine.board);
    } else if (!m_keeper->ResumeAtStart(m_mainFrame->GetPreferences().resumeGame)) {
        m_game.NewGame(m_boards.TakeNext(), BoardOrigin::Dealt);
    }
    // Exit and the termination signals close the window the same way.
    m_mainFrame->Bind(wxEVT_CLOSE_WINDOW, &ZoneroApp::OnMainWindowClose, this);
    ShowMainWindow();

    m_mainFrame->DragAcceptFiles(true);
    m_mainFrame->Bind(wxEVT_DROP_FILES, [this](wxDropFilesEvent& event) {
        OpenDroppedFiles(event, m_mainFrame.get());
    });
    // A request that came during the start, before there was a window to close, closes
    // it as soon as the main loop runs.
    if (TerminationRequested()) {
        CallAfter([this] { EndOnRequest(); });
    }
    return true;
}

// A start that ends without a window runs no event loop; returning false from OnInit
// instead would make the toolkit end with status 255 whatever happened.
int ZoneroApp::OnRun() {
    return m_exitWithoutWindow ? *m_exitWithoutWindow : wxApp::OnRun();
}

int ZoneroApp::FilterEvent(wxEvent& event) {
    return SplashWindow::FilterSplashInput(event) ? Event_Processed : Event_Skip;
}

void ZoneroApp::ShowMainWindow() {
    // Under a window manager the toolkit first lays a new window out in a 2 x 1 placeholder
    // while it learns the size of the window's frame, and a menu bar squeezed into that
    // makes GTK complain. A hidden menu bar takes no part in that layout; it shows as soon
    // as the window does, before anything is painted.
    wxMenuBar* menuBar = m_mainFrame->GetMenuBar();
    menuBar->Show(false);
    m_mainFrame->Bind(wxEVT_SHOW, [menuBar](wxShowEvent& event) {
        if (event.IsShown()) {
            menuBar->Show();
        }
        event.Skip();
    });
    m_mainFrame->Show();
}

// Dialogs and boxes go first, as Escape would end them; the window closes once the code
// that ran them has returned, as it may still use the window. Before the main window
// exists, OnInit looks at the request itself once it has made one.
void ZoneroApp::EndOnRequest() {
    if (IsModalRunning()) {
        EndModalDialogs();
        AfterModalDialogs([this] { EndOnRequest(); });
        return;
    }
    if (m_mainFrame && !m_mainFrame->IsBeingDeleted()) {
        // A splash still up would keep the program alive until its own time is out.
        SplashWindow::CloseSplash();
        m_mainFrame->Close();
        // A closed window is destroyed when the loop next goes idle; with no input coming
        // (a session ending) nothing else would wake it.
        wxWakeUpIdle();
    }
}

void ZoneroApp::OnMainWindowClose(wxCloseEvent& event) {
    m_keeper->KeepAtClose(m_mainFrame->GetPreferences().resumeGame);
    event.Skip();  // the frame stores its settings and goes
}

}  // namespace zonero
