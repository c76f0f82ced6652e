#include "frame/main_frame.h"

#include <algorithm>
#include <utility>

#include <wx/settings.h>
#include <wx/sizer.h>

#include "app/splash/splash_window.h"
#include "dialogs/app_icon.h"
#include "dialogs/board_number_dialog.h"
#include "dialogs/dialog_builder.h"
#include "dialogs/high_score_dialog.h"
#include "dialogs/modal_runner.h"
#include "dialogs/settings_dialog.h"
#include "dialogs/statistics_dialog.h"
#include "frame/good_job_dialog.h"
#include "frame/keyboard_shortcuts_dialog.h"
#include "frame/main_menu.h"
#include "panel/clue_list.h"
#include "panel/clue_panel.h"
#include "panel/colour_tally.h"
#include "res/resource_ids.h"
#include "res/string_table.h"
#include "store/game_record_file.h"
#include "store/high_score_table.h"
#include "store/preferences_store.h"
#include "store/profile_keys.h"
#include "store/settings_store.h"
#include "text/wx_utf8.h"
#include "view/always_on_top.h"
#include "view/board_view.h"

namespace zonero {

// Bound before anything else binds the frame's events: the handlers bound later, such as
// the window sizing's and the application's, see each event first.
void MainFrame::BindOwnEvents() {
    Bind(wxEVT_MENU, &MainFrame::OnNewGame, this, res::ID_FILE_NEW);
    Bind(wxEVT_BUTTON, &MainFrame::OnNewGame, this, res::ID_FILE_NEW);
    Bind(wxEVT_BUTTON, &MainFrame::OnSubmitGuess, this, res::IDC_SUBMIT_GUESS);
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) {
            KeyboardShortcutsDialog dlg(this);
            RunModal(dlg);
        },
        res::ID_KEYBOARD_SHORTCUTS);
    Bind(
        wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(!m_game.IsSubmitted()); },
        res::IDC_SUBMIT_GUESS);
    Bind(wxEVT_MENU, &MainFrame::OnSettings, this, res::ID_SETTINGS);
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) {
            HighScoreDialog dlg(this);
            RunModal(dlg);
        },
        res::ID_HIGH_SCORE);
    Bind(wxEVT_MENU, &MainFrame::OnBoardNumber, this, res::ID_BOARD_NUMBER);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { PlayBoard(TodaysBoardNumber()); },
        res::ID_TODAYS_BOARD);
    Bind(wxEVT_MENU, &MainFrame::OnStatistics, this, res::ID_STATISTICS);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, res::ID_APP_EXIT);
    // Painting moves only: a hint counts for the score and is never taken back.
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { m_game.Undo(); }, res::ID_EDIT_UNDO);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { m_game.Redo(); }, res::ID_EDIT_REDO);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { m_game.ClearGuess(); }, res::ID_CLEAR_GUESS);
    // The status bar stays: its hint count counts for the score.
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) {
            ShowFullScreen(!IsFullScreen(), wxFULLSCREEN_ALL & ~wxFULLSCREEN_NOSTATUSBAR);
        },
        res::ID_VIEW_FULL_SCREEN);
    Bind(wxEVT_CLOSE_WINDOW, &MainFrame::OnClose, this);
    Bind(wxEVT_CHAR_HOOK, &MainFrame::OnCharHook, this);
}

MainFrame::MainFrame(Game& game, SecretSource nextSecret)
    : wxFrame(nullptr, wxID_ANY, WxFromUtf8(res::kAppName)),
      m_game(game),
      m_nextSecret(std::move(nextSecret)),
      m_preferencesAsRead(LoadPreferences(Profile())),
      m_preferences(m_preferencesAsRead),
      m_record(*this, [this](const wxString& message) { m_panes->ShowSubmission(message); }),
      m_clueJudge([this](std::uint64_t generation, const ClueVerdict& verdict) {
          // On the judge's thread: the answer travels to the window's own.
          CallAfter([this, generation, verdict] { OnClueVerdict(generation, verdict); });
      }) {
    BindOwnEvents();
    // Dialog units, and with them the panel's layout, follow the top-level window's font.
    // An own font is not inherited, so the view keeps its label font.
    SetOwnFont(DialogFont());
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));

    SetMenuBar(CreateMainMenu());
    SetAcceleratorTable(CreateMainAccelerators());
    // Asked only once the view exists: the panes rest on the aid's verdict after a change.
    m_panes.emplace(*this, m_game, [this] { return m_view->AidVerdict(); });

    m_panel = new CluePanel(this, m_game, m_preferences);
    m_view = new BoardView(this, m_game, m_preferences);
    m_panel->SetMinSize(wxSize(m_panel->GetPanelWidth(), -1));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_view, 1, wxEXPAND);
    sizer->Add(m_panel, 0, wxEXPAND);
    SetSizer(sizer);
    m_panes->AttachPrompt(*m_panel->FindWindow(res::IDC_SUBMIT_GUESS), res::kSubmitGuessTexts);
    m_panes->AttachPrompt(*m_panel->FindWindow(res::ID_FILE_NEW), res::kNewGameTexts);
    m_panes->AttachPrompt(m_panel->List(), res::kClueListTexts);
    m_keyboardAfterDialogs.emplace(*m_view);

    m_sizing.emplace(*this, *m_view, *m_panel, [this] {
        const DecorSize& frame = m_decorSize;
        return frame.left + frame.right + frame.top + frame.bottom > 0;
    });
    m_sizing->Start(wxSize(m_preferences.width, m_preferences.height), HasStoredSize(Profile()),
                    m_preferences.maximized);

    SetIcons(AppIconBundle());

    m_game.AddListener(*this);

    // Up while the first board is prepared, before the window is first shown.
    SplashWindow::ShowSplash(this);
}

MainFrame::~MainFrame() {
    m_game.RemoveListener(*this);
}

void MainFrame::OnGameChanged(GameChange change, int) {
    if (change == GameChange::NewGame) {
        m_record.NewGame();
        m_panes->ShowSubmission({});
        ForgetAid();
    } else if (change == GameChange::ClueAdded && m_preferences.cluesFixBoard) {
        AskClueJudge();
    }
    if (change == GameChange::NewGame || change == GameChange::ClueAdded) {
        m_panes->UpdateHints();
        m_record.AskPar(m_game);
    }
}

void MainFrame::AskClueJudge() {
    if (m_game.Clues().empty()) {
        return;
    }
    // Until the answer comes the pane rests: the last answer was for fewer clues. The
    // marks stay, since more clues only rule out more.
    m_view->SetAidVerdict({});
    m_panes->Rest();
    m_clueJudge.Ask(m_game.Clues(), m_game.Secret());
}

void MainFrame::OnClueVerdict(std::uint64_t generation, const ClueVerdict& verdict) {
    if (!m_clueJudge.IsCurrent(generation) || !m_preferences.cluesFixBoard) {
        return;
    }
    const wxString words =
        verdict.fixed ? _("The clues fix the board") : _("More than one board fits the clues");
    m_view->SetRuledOut(verdict.ruledOut);
    m_view->SetAidVerdict(words);
    m_panes->Rest();
    m_view->Announce(words);
}

void MainFrame::ForgetAid() {
    m_clueJudge.Forget();
    m_view->SetRuledOut({});
    m_view->SetAidVerdict({});
    m_panes->Rest();
}

void MainFrame::OnNewGame(wxCommandEvent&) {
    m_game.NewGame(m_nextSecret(), BoardOrigin::Dealt);
    // A click on "New Game" leaves the keyboard on the button; the new game is played
    // on the board.
    m_view->SetFocus();
}

void MainFrame::PlayBoard(std::uint32_t number) {
    m_game.NewGame(ReadyBoard(BoardOfNumber(number)), BoardOrigin::Chosen);
}

void MainFrame::OnBoardNumber(wxCommandEvent&) {
    BoardNumberDialog dlg(this, m_game.BoardNumber());
    if (RunModal(dlg) == wxID_OK && dlg.Chosen()) {
        PlayBoard(*dlg.Chosen());
    }
}

void MainFrame::OnStatistics(wxCommandEvent&) {
    StatisticsDialog dlg(this, GameRecordPath());
    if (RunModal(dlg) == wxID_OK && dlg.BoardToPlay()) {
        PlayBoard(*dlg.BoardToPlay());
    }
}

// The dialog writes the preferences on OK; they are stored when the window closes.
void MainFrame::OnSettings(wxCommandEvent&) {
    const Preferences before = m_preferences;
    SettingsDialog dlg(this, m_preferences);
    if (RunModal(dlg) != wxID_OK) {
        return;
    }
    const Preferences& now = m_preferences;
    const bool symbolsChanged = now.colourSymbols != before.colourSymbols;
    if (symbolsChanged || now.textMode != before.textMode ||
        now.highlightMode != before.highlightMode) {
        m_panel->List().Refresh(true);
    }
    if (symbolsChanged) {
        m_view->Refresh(false);
        for (ColourCode code = 1; code <= 4; ++code) {
            m_panel->Tally(code).Refresh(false);
        }
    }
    if (now.alwaysOnTop != before.alwaysOnTop) {
        ApplyAlwaysOnTop(this, now.alwaysOnTop);
    }
    if (now.cluesFixBoard != before.cluesFixBoard) {
        if (now.cluesFixBoard) {
            AskClueJudge();  // the clues so far
        } else {
            ForgetAid();
        }
    }
}

namespace {

// "You finished using only 3 hints": the word stays plural for one hint in English; a
// catalogue may tell them apart.
wxString GoodJobMessage(int hints) {
    return wxString::Format(
        wxPLURAL("You finished using only %d hints", "You finished using only %d hints",
                 static_cast<unsigned>(std::max(hints, 0))),
        hints);
}

}  // namespace

void MainFrame::OnSubmitGuess(wxCommandEvent&) {
    // The button disables itself, and a disabled button that keeps the keyboard swallows
    // every key, the window's own too; the board takes it before any dialog opens, so
    // that the keyboard comes back there.
    m_view->SetFocus();
    // A submitted game is over whether or not the guess is right: the board freezes and
    // shows the wrong squares before anything else happens.
    const SettingsStore& store = Profile();
    const int hints = m_game.HintCount();
    const SubmissionOutcome outcome = m_game.Submit(ReadHighScores(store).back().score);
    m_record.Record(m_game, outcome != SubmissionOutcome::Wrong);
    switch (outcome) {
        case SubmissionOutcome::Wrong:
            return;
        case SubmissionOutcome::RightNotQualifying:
            ShowMessageBox(GoodJobMessage(hints) + ".", _("Good Job"), wxOK | wxICON_NONE, this);
            return;
        case SubmissionOutcome::RightQualifying:
            break;
    }
    GoodJobDialog dlg(this);
    dlg.m_message = GoodJobMessage(hints);
    dlg.m_name =
        WxFromUtf8(store.GetProfileString(kSettingsSection, kLastUserKey, kDefaultLastUser));
    // OK, Escape and the close box all enter the game; only OK takes an edited name.
    RunModal(dlg);
    EnterHighScore(store, Utf8FromWx(dlg.m_name), hints);
}

// Tab and Shift+Tab go round the board, "Submit Guess", "New Game" and the clue list in
// that order; the frame is no dialog, so the toolkit would not take the board along.
void MainFrame::OnCharHook(wxKeyEvent& event) {
    if (event.GetKeyCode() != WXK_TAB || event.ControlDown() || event.AltDown()) {
        event.Skip();
        return;
    }
    const std::array<wxWindow*, 4> order = {m_view, m_panel->FindWindow(res::IDC_SUBMIT_GUESS),
                                            m_panel->FindWindow(res::ID_FILE_NEW),
                                            &m_panel->List()};
    const auto current = std::find(order.begin(), order.end(), wxWindow::FindFocus());
    if (current == order.end()) {
        event.Skip();
        return;
    }
    const std::size_t count = order.size();
    const std::size_t step = event.ShiftDown() ? count - 1 : 1;
    std::size_t k = static_cast<std::size_t>(current - order.begin());
    for (std::size_t tried = 1; tried < count; ++tried) {
        k = (k + step) % count;
        if (order[k]->IsEnabled() && order[k]->IsShown()) {
            order[k]->SetFocus();
            return;
        }
    }
}

void MainFrame::OnClose(wxCloseEvent& event) {
    const wxSize normal = m_sizing->SizeToStore(GetNormalSize());
    m_preferences.width = normal.x;
    m_preferences.height = normal.y;
    m_preferences.maximized = IsMaximized();
    SavePreferences(Profile(), m_preferencesAsRead, m_preferences);
    m_sizing->Stop();
    event.Skip();  // the base class destroys the window, which ends the program
}

}  // namespace zonero
