#include "frame/main_frame.h"

#include <algorithm>
#include <ctime>
#include <future>
#include <utility>

#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include "app/splash/splash_window.h"
#include "dialogs/app_icon.h"
#include "dialogs/board_number_dialog.h"
#include "dialogs/dialog_builder.h"
#include "dialogs/high_score_dialog.h"
#include "dialogs/modal_runner.h"
#include "dialogs/settings_dialog.h"
#include "dialogs/statistics_dialog.h"
#include "dialogs/translated_text.h"
#include "drawing/pixel_drawing.h"
#include "frame/frame_size_limits.h"
#include "frame/game_texts.h"
#include "frame/good_job_dialog.h"
#include "frame/keyboard_shortcuts_dialog.h"
#include "frame/main_menu.h"
#include "frame/sizing/width_rule.h"
#include "frame/status_bar.h"
#include "model/game_record.h"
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
#include "accessible/accessible_text.h"
#include "view/always_on_top.h"
#include "view/board_view.h"

namespace zonero {

namespace {

// A resize counts as settled when no size change has come for this long.
constexpr int kSettleMilliseconds = 200;
// How often the first place and size are asked for again, and how many settles a window
// manager has to place the window before it is taken as it stands.
constexpr int kPlacementRequests = 3;
constexpr int kPlacementWaits = 10;
// The status bar draws a field's text this far inside each of the field's edges.
constexpr int kPaneTextMargin = 2;

// Read when shown: the language is chosen after static initialisation.
wxString IdleMessage() {
    return _("Ready");
}

}  // namespace

// Bound before anything else binds the frame's events: the handlers bound later, such as
// the size limits' and the application's, see each event first.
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
    Bind(wxEVT_UPDATE_UI, &MainFrame::OnUpdateSubmitGuess, this, res::IDC_SUBMIT_GUESS);
    Bind(wxEVT_MENU, &MainFrame::OnSettings, this, res::ID_SETTINGS);
    Bind(wxEVT_MENU, &MainFrame::OnHighScore, this, res::ID_HIGH_SCORE);
    Bind(wxEVT_MENU, &MainFrame::OnBoardNumber, this, res::ID_BOARD_NUMBER);
    Bind(wxEVT_MENU, &MainFrame::OnTodaysBoard, this, res::ID_TODAYS_BOARD);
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
    Bind(wxEVT_SIZE, &MainFrame::OnSize, this);
    Bind(wxEVT_MOVE, &MainFrame::OnMove, this);
    Bind(wxEVT_SHOW, &MainFrame::OnShow, this);
    Bind(wxEVT_IDLE, &MainFrame::OnIdle, this);
    Bind(wxEVT_MENU_OPEN, &MainFrame::OnMenuOpen, this);
    Bind(wxEVT_MENU_CLOSE, &MainFrame::OnMenuClose, this);
    Bind(wxEVT_CHAR_HOOK, &MainFrame::OnCharHook, this);
    Bind(wxEVT_TIMER, &MainFrame::OnSettleTimer, this, m_settleTimer.GetId());
}

MainFrame::MainFrame(Game& game, SecretSource nextSecret)
    : wxFrame(nullptr, wxID_ANY, WxFromUtf8(res::LoadString(res::IDS_APP_NAME))),
      m_game(game),
      m_nextSecret(std::move(nextSecret)),
      m_preferencesAsRead(LoadPreferences(Profile())),
      m_preferences(m_preferencesAsRead),
      m_settleTimer(this),
      m_parKeeper([this](std::uint32_t seed, const ParKeeper::Knowledge& knowledge) {
          CallAfter([this, seed, knowledge] { OnParKnown(seed, knowledge); });
      }),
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
    CreateStatusPanes();

    m_panel = new CluePanel(this, m_game, m_preferences);
    m_view = new BoardView(this, m_game, m_preferences);
    m_speech = std::make_unique<GameSpeech>(m_game, *m_view, *m_panel);
    m_panel->SetMinSize(wxSize(m_panel->GetPanelWidth(), -1));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_view, 1, wxEXPAND);
    sizer->Add(m_panel, 0, wxEXPAND);
    SetSizer(sizer);
    AttachPanelPrompts();
    m_keyboardAfterDialogs.emplace(*m_view);

    // Outer size from the store, or on a first run the default made for the text scale;
    // centred on the screen.
    KeepMinimumFrameSize(*this, *m_view, *m_panel);
    const wxSize preferred(m_preferences.width, m_preferences.height);
    m_settledRect =
        StartRect(*this, HasStoredSize(Profile())
                             ? preferred
                             : FirstStartSize(*this, *m_view, m_panel->GetPanelWidth(), preferred));
    SetSize(m_settledRect);
    if (m_preferences.maximized) {
        Maximize();
        m_restoreStoredSize = true;
    }

    SetIcons(AppIconBundle());

    m_game.AddListener(*this);

    // Up while the first board is prepared, before the window is first shown.
    SplashWindow::ShowSplash(this);
}

MainFrame::~MainFrame() {
    m_game.RemoveListener(*this);
}

void MainFrame::OnGameChanged(GameChange change, int) {
    if (change == GameChange::NewGame || change == GameChange::ClueAdded) {
        UpdateHintsPane();
        AskParWhenReady();
    }
    if (change == GameChange::NewGame) {
        m_submitMessage.clear();
        m_shownSubmission = 0;
        m_parAsked = false;
        AskParWhenReady();
        ForgetAid();
    } else if (change == GameChange::ClueAdded && m_preferences.cluesFixBoard) {
        AskClueJudge();
    }
}

wxString MainFrame::RestingMessage() const {
    if (!m_submitMessage.empty()) {
        return m_submitMessage;
    }
    switch (m_aidMessage) {
        case AidMessage::Fixed:
            return _("The clues fix the board");
        case AidMessage::Several:
            return _("More than one board fits the clues");
        case AidMessage::None:
            break;
    }
    return IdleMessage();
}

void MainFrame::ShowAidMessage(AidMessage message) {
    if (message == m_aidMessage) {
        return;
    }
    m_aidMessage = message;
    // A menu's or a control's prompt keeps the pane until it ends.
    if (m_menuWidened || m_promptControl != nullptr) {
        m_aidMessagePending = true;
        return;
    }
    SetStatusText(RestingMessage(), 0);
}

void MainFrame::AskClueJudge() {
    if (m_game.Clues().empty()) {
        return;
    }
    // Until the answer comes the pane rests: the last answer was for fewer clues. The
    // marks stay, since more clues only rule out more.
    ShowAidMessage(AidMessage::None);
    m_view->SetAidVerdict({});
    m_clueJudge.Ask(m_game.Clues(), m_game.Secret());
}

void MainFrame::OnClueVerdict(std::uint64_t generation, const ClueVerdict& verdict) {
    if (!m_clueJudge.IsCurrent(generation) || !m_preferences.cluesFixBoard) {
        return;
    }
    ShowAidMessage(verdict.fixed ? AidMessage::Fixed : AidMessage::Several);
    m_view->SetRuledOut(verdict.ruledOut);
    const wxString spoken =
        verdict.fixed ? _("The clues fix the board") : _("More than one board fits the clues");
    m_view->SetAidVerdict(spoken);
    m_view->Announce(spoken);
}

void MainFrame::ForgetAid() {
    m_clueJudge.Forget();
    ShowAidMessage(AidMessage::None);
    m_view->SetRuledOut({});
    m_view->SetAidVerdict({});
}

ClueList& MainFrame::GetClueList() {
    return m_panel->List();
}

wxStatusBar* MainFrame::OnCreateStatusBar(int number, long style, wxWindowID id,
                                          const wxString& name) {
    auto* bar = new StatusBar(this, id, style, name);
    bar->SetFieldsCount(number);
    return bar;
}

void MainFrame::CreateStatusPanes() {
    wxStatusBar* bar = CreateStatusBar(2, wxSTB_DEFAULT_STYLE);
    const std::array styles = {wxSB_FLAT, wxSB_NORMAL};
    bar->SetStatusStyles(static_cast<int>(styles.size()), styles.data());
    bar->SetStatusText(IdleMessage(), 0);
    SetHintsPane(TranslatedText(res::kHintsPaneAtStart));
}

// Buttons and the list show their prompt in the message pane while the pointer rests
// on them, and their tooltip.
void MainFrame::AttachPanelPrompts() {
    const struct {
        wxWindow* control;
        const res::CommandTexts& texts;
    } controls[] = {
        {m_panel->FindWindow(res::IDC_SUBMIT_GUESS), res::kSubmitGuessTexts},
        {m_panel->FindWindow(res::ID_FILE_NEW), res::kNewGameTexts},
        {&GetClueList(), res::kClueListTexts},
    };
    for (const auto& [control, texts] : controls) {
        if (texts.tooltip != nullptr) {
            control->SetToolTip(TranslatedText(texts.tooltip));
        }
        const wxString prompt = TranslatedText(texts.prompt);
        control->Bind(wxEVT_ENTER_WINDOW, [this, control, prompt](wxMouseEvent& event) {
            SetStatusText(prompt, 0);
            m_promptControl = control;
            event.Skip();
        });
        control->Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& event) {
            EndPanelPrompt();
            event.Skip();
        });
    }
}

void MainFrame::EndPanelPrompt() {
    SetStatusText(RestingMessage(), 0);
    m_promptControl = nullptr;
    m_aidMessagePending = false;
}

void MainFrame::SetHintsPane(const wxString& text) {
    wxStatusBar* bar = GetStatusBar();
    wxClientDC dc(bar);
    dc.SetFont(bar->GetFont());
    int textWidth = dc.GetTextExtent(text).x + 2 * (bar->GetBorderX() + kPaneTextMargin);
    if (bar->HasFlag(wxSTB_SIZEGRIP)) {
        // The size grip lies over the last field's right end.
        textWidth += bar->GetClientSize().y;
    }
    const std::array widths = {-1, textWidth};
    bar->SetStatusWidths(static_cast<int>(widths.size()), widths.data());
    bar->SetStatusText(text, kHintsPane);
}

void MainFrame::UpdateHintsPane() {
    const int hints = m_game.HintCount();
    // The size grip, measured by the bar's height, shares the pane; a window manager
    // may map the window, and give the bar its height, only after the first update.
    const int barHeight = GetStatusBar()->GetClientSize().y;
    if ((hints == m_shownHints && barHeight == m_shownBarHeight) || m_menuWidened) {
        return;
    }
    // While the window is first mapped the bar can be too low for its panes, and setting
    // a pane's text then repaints a negative rectangle; the bar's next height comes back here.
    wxRect pane;
    if (!GetStatusBar()->GetFieldRect(kHintsPane, pane) || pane.IsEmpty()) {
        return;
    }
    m_shownHints = hints;
    m_shownBarHeight = barHeight;
    SetHintsPane(WxFromUtf8(HintsPaneText(hints)));
}

void MainFrame::OnIdle(wxIdleEvent& event) {
    // The count comes with each change of the game; this catches the status bar's
    // height, which a window manager may set only after the first update.
    UpdateHintsPane();
    // A control disabled under the pointer reports no leaving; the prompt ends anyway
    // once the pointer is elsewhere.
    if (m_promptControl != nullptr &&
        !m_promptControl->GetScreenRect().Contains(wxGetMousePosition())) {
        EndPanelPrompt();
    }
    // After a menu has closed, and the toolkit has put back what the pane said before.
    if (m_aidMessagePending && !m_menuWidened && m_promptControl == nullptr) {
        m_aidMessagePending = false;
        SetStatusText(RestingMessage(), 0);
    }
    // The bar draws its panes itself; a reader gets them as its name. Many places set
    // them, and an unchanged name tells nothing.
    if (wxStatusBar* bar = GetStatusBar(); bar != nullptr) {
        wxString panes;
        for (int i = 0; i < bar->GetFieldsCount(); ++i) {
            const wxString text = bar->GetStatusText(i).Strip(wxString::both);
            if (!text.empty()) {
                panes += (panes.empty() ? "" : ", ") + text;
            }
        }
        SetAccessibleName(*bar, panes);
    }
    event.Skip();
}

void MainFrame::OnMenuOpen(wxMenuEvent& event) {
    wxStatusBar* bar = GetStatusBar();
    if (!m_menuWidened && bar->GetFieldsCount() == 2) {
        m_savedPaneWidths = {bar->GetStatusWidth(0), bar->GetStatusWidth(kHintsPane)};
        m_savedHintsPane = bar->GetStatusText(kHintsPane);
        const int style = wxSB_FLAT;
        bar->SetFieldsCount(1);
        bar->SetStatusStyles(1, &style);
        m_menuWidened = true;
    }
    event.Skip();
}

void MainFrame::OnMenuClose(wxMenuEvent& event) {
    if (m_menuWidened) {
        wxStatusBar* bar = GetStatusBar();
        const std::array styles = {wxSB_FLAT, wxSB_NORMAL};
        bar->SetFieldsCount(2, m_savedPaneWidths.data());
        bar->SetStatusStyles(static_cast<int>(styles.size()), styles.data());
        bar->SetStatusText(m_savedHintsPane, kHintsPane);
        m_menuWidened = false;
    }
    event.Skip();
}

void MainFrame::OnNewGame(wxCommandEvent&) {
    m_game.NewGame(m_nextSecret(), BoardOrigin::Dealt);
    // A click on "New Game" leaves the keyboard on the button; the new game is played
    // on the board.
    m_view->SetFocus();
}

void MainFrame::PlayBoard(std::uint32_t number) {
    std::promise<NumberedBoard> ready;
    ready.set_value(BoardOfNumber(number));
    m_game.NewGame(ready.get_future().share(), BoardOrigin::Chosen);
}

void MainFrame::OnBoardNumber(wxCommandEvent&) {
    BoardNumberDialog dlg(this, m_game.BoardNumber());
    if (RunModal(dlg) == wxID_OK && dlg.Chosen()) {
        PlayBoard(*dlg.Chosen());
    }
}

void MainFrame::OnTodaysBoard(wxCommandEvent&) {
    PlayBoard(TodaysBoardNumber());
}

void MainFrame::OnStatistics(wxCommandEvent&) {
    StatisticsDialog dlg(this, store::GameRecordPath());
    if (RunModal(dlg) == wxID_OK && dlg.BoardToPlay()) {
        PlayBoard(*dlg.BoardToPlay());
    }
}

void MainFrame::AskParWhenReady() {
    if (m_parAsked || !m_game.IsSecretReady()) {
        return;
    }
    m_parAsked = true;
    if (const auto number = m_game.BoardNumber()) {
        m_parKeeper.Request(*number);
    }
}

namespace {

// "Par 8; your clues fixed the board at hint 9 of 14", or as much of it as is known.
wxString ParLine(const RecordedGame& game) {
    wxString par;
    if (game.par) {
        par = game.parExact ? wxString::Format(_("Par %d"), *game.par)
                            : wxString::Format(_("Par at most %d"), *game.par);
    }
    if (!game.fixedAt) {
        return par;
    }
    const wxString fixed = wxString::Format(_("your clues fixed the board at hint %d of %d"),
                                            *game.fixedAt, game.hints);
    return par.empty() ? fixed : par + "; " + fixed;
}

void TakePar(RecordedGame& game, const ParKeeper::Knowledge& known) {
    if (known.state == ParKeeper::Knowledge::State::Known) {
        game.par = known.par.Size();
        game.parExact = known.par.exact;
    }
}

}  // namespace

void MainFrame::RecordSubmission(bool right) {
    RecordedGame game;
    game.when = LocalTimeText(std::time(nullptr));
    game.number = m_game.BoardNumber();
    game.origin = m_game.Origin();
    game.hints = m_game.HintCount();
    game.right = right;
    if (game.number) {
        TakePar(game, m_parKeeper.Known(*game.number));
    }
    // A record that cannot be written is said on stderr; the game goes on.
    store::AppendToGameRecord(store::GameRecordPath(), game);
    const std::uint64_t serial = ++m_submissions;
    m_unsettled[serial] = {game, false};
    m_shownSubmission = serial;
    ShowSubmission(game, false);
    m_parKeeper.RequestFixedAt(m_game.Secret(), m_game.Clues(),
                               [this, serial](std::optional<int> fixedAt) {
                                   CallAfter([this, serial, fixedAt] {
                                       RecordedGame now = m_unsettled.at(serial).game;
                                       now.fixedAt = fixedAt;
                                       AmendSubmission(serial, now, true);
                                   });
                               });
}

void MainFrame::OnParKnown(std::uint32_t seed, const ParKeeper::Knowledge& knowledge) {
    for (auto it = m_unsettled.begin(); it != m_unsettled.end();) {
        // Amending may settle the game, and erase it.
        const auto [serial, unsettled] = *it++;
        if (unsettled.game.number == seed && !unsettled.game.par) {
            RecordedGame now = unsettled.game;
            TakePar(now, knowledge);
            AmendSubmission(serial, now, unsettled.fixedAtKnown);
        }
    }
}

void MainFrame::AmendSubmission(std::uint64_t serial, const RecordedGame& now, bool fixedAtKnown) {
    Unsettled& unsettled = m_unsettled.at(serial);
    store::AmendGameRecord(store::GameRecordPath(), unsettled.game, now);
    unsettled = {now, fixedAtKnown};
    if (serial == m_shownSubmission) {
        ShowSubmission(now, fixedAtKnown);
    }
    const bool parSettled =
        now.par || !now.number ||
        m_parKeeper.Known(*now.number).state != ParKeeper::Knowledge::State::Unknown;
    if (fixedAtKnown && parSettled) {
        m_unsettled.erase(serial);
    }
}

void MainFrame::ShowSubmission(const RecordedGame& game, bool fixedAtKnown) {
    const wxString parLine = fixedAtKnown ? ParLine(game) : wxString();
    if (game.right && game.origin == BoardOrigin::Chosen) {
        m_submitMessage = _("A chosen board enters no high score table");
        if (!parLine.empty()) {
            m_submitMessage += ". " + parLine;
        }
    } else if (!parLine.empty()) {
        m_submitMessage = parLine;
    } else if (game.number) {
        m_submitMessage = wxString::Format(_("Board %u"), *game.number);
    }
    if (!m_menuWidened && m_promptControl == nullptr) {
        SetStatusText(RestingMessage(), 0);
    } else {
        m_aidMessagePending = true;
    }
}

void MainFrame::OnUpdateSubmitGuess(wxUpdateUIEvent& event) {
    event.Enable(!m_game.IsSubmitted());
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
        GetClueList().Refresh(true);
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

void MainFrame::OnHighScore(wxCommandEvent&) {
    HighScoreDialog dlg(this);
    RunModal(dlg);
}

void MainFrame::OnSubmitGuess(wxCommandEvent&) {
    // The button disables itself, and a disabled button that keeps the keyboard swallows
    // every key, the window's own too; the board takes it before any dialog opens, so
    // that the keyboard comes back there.
    m_view->SetFocus();
    // A submitted game is over whether or not the guess is right: the board freezes and
    // shows the wrong squares before anything else happens.
    const SettingsStore& store = Profile();
    const int hints = m_game.HintCount();
    const SubmissionOutcome outcome = m_game.Submit(LastRowScore(store));
    m_speech->AnnounceSubmission();
    RecordSubmission(outcome != SubmissionOutcome::Wrong);
    switch (outcome) {
        case SubmissionOutcome::Wrong:
            return;
        case SubmissionOutcome::RightNotQualifying: {
            wxMessageDialog box(this, WxFromUtf8(GoodJobBoxMessage(hints)), _("Good Job"),
                                wxOK | wxICON_NONE);
            RunModal(box);
            return;
        }
        case SubmissionOutcome::RightQualifying:
            break;
    }
    GoodJobDialog dlg(this);
    dlg.m_message = WxFromUtf8(GoodJobDialogMessage(hints));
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
                                            m_panel->FindWindow(res::ID_FILE_NEW), &GetClueList()};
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

bool MainFrame::IsInNormalState() const {
    return !IsMaximized() && !IsIconized() && !IsFullScreen();
}

wxSize MainFrame::GetNormalSize() const {
    return IsInNormalState() ? GetSize() : m_settledRect.GetSize();
}

void MainFrame::OnClose(wxCloseEvent& event) {
    const wxSize normal = SizeToStore(*this, GetNormalSize());
    m_preferences.width = normal.x;
    m_preferences.height = normal.y;
    m_preferences.maximized = IsMaximized();
    SavePreferences(Profile(), m_preferencesAsRead, m_preferences);
    m_settleTimer.Stop();
    event.Skip();  // the base class destroys the window, which ends the program
}

void MainFrame::OnSize(wxSizeEvent& event) {
    event.Skip();  // the base class lays out the view and the panel
    if (!IsShown()) {
        return;  // the size asked for before showing is no resize; showing starts the timer
    }
    if (IsInNormalState()) {
        if (!m_ruleArmed && !m_settingOwnSize) {
            m_awaitingWindowManager = false;
        }
        m_settleTimer.StartOnce(kSettleMilliseconds);
    } else {
        m_leftNormalState = true;
        m_settleTimer.Stop();
    }
}

// A move settles like a resize: only once it is over can a pure move (same size, the
// settled position follows) be told from a left edge dragged (new size, refused). The
// window system may report the move of a left-edge drag before its new size, so the
// size seen at the move itself decides nothing.
void MainFrame::OnMove(wxMoveEvent& event) {
    if (IsShown() && IsInNormalState()) {
        if (!m_ruleArmed && !m_settingOwnSize) {
            m_awaitingWindowManager = false;  // it has placed the window
        }
        m_settleTimer.StartOnce(kSettleMilliseconds);
    }
    event.Skip();
}

void MainFrame::OnShow(wxShowEvent& event) {
    if (event.IsShown() && !m_ruleArmed) {
        // The toolkit learns the frame a window manager draws around the window before it
        // shows it; with one, the window's place comes only once the manager has mapped it.
        const DecorSize& frame = m_decorSize;
        m_awaitingWindowManager =
            !m_restoreStoredSize && frame.left + frame.right + frame.top + frame.bottom > 0;
        m_settleTimer.StartOnce(kSettleMilliseconds);
    }
    event.Skip();
}

void MainFrame::SetOwnSize(const wxRect& rect) {
    const bool outer = std::exchange(m_settingOwnSize, true);
    SetSize(rect);
    m_settingOwnSize = outer;
}

bool MainFrame::PlaceAsAsked() {
    if (m_awaitingWindowManager && m_placementWaits < kPlacementWaits) {
        ++m_placementWaits;
        m_settleTimer.StartOnce(kSettleMilliseconds);
        return true;
    }
    if (GetRect() == m_settledRect || m_placementRequests == kPlacementRequests) {
        return false;
    }
    ++m_placementRequests;
    SetOwnSize(m_settledRect);
    m_settleTimer.StartOnce(kSettleMilliseconds);
    return true;
}

void MainFrame::OnSettleTimer(wxTimerEvent&) {
    if (!IsInNormalState()) {
        return;
    }
    if (m_ruleArmed && wxGetMouseState().ButtonIsDown(wxMOUSE_BTN_ANY)) {
        // The player still holds the border: the window manager's configure after the
        // release, not this pause, ends the resize.
        m_settleTimer.StartOnce(kSettleMilliseconds);
        return;
    }
    if (!m_ruleArmed && !m_restoreStoredSize && PlaceAsAsked()) {
        return;
    }
    const bool restored = std::exchange(m_leftNormalState, false);
    if (restored && std::exchange(m_restoreStoredSize, false) &&
        GetSize() != m_settledRect.GetSize()) {
        // Started maximised, the window had no normal size of its own, and the window
        // system restores it to whatever it first asked for: bring back the stored one.
        SetSizeForRule(m_settledRect);
        return;
    }
    if (!m_ruleArmed || m_ruleApplied || restored) {
        // The size the window was first shown with, the size the rule just asked for
        // (or what the window system made of it) and a restored size are taken as they
        // are.
        m_settledRect = GetRect();
        m_nonClientSize = GetSize() - GetClientSize();
        m_ruleArmed = true;
        m_ruleApplied = false;
        return;
    }
    ApplyWidthRule();
}

void MainFrame::SetSizeForRule(const wxRect& rect) {
    m_ruleApplied = true;
    SetOwnSize(rect);
    // Also when the window system sends no size change back.
    m_settleTimer.StartOnce(kSettleMilliseconds);
}

void MainFrame::ApplyWidthRule() {
    const wxRect now = GetRect();
    if (now.GetSize() == m_settledRect.GetSize()) {
        m_settledRect = now;  // moved only
        return;
    }
    // The bars and borders as measured at the last settled size: a proposal too small
    // for the menu and status bars reports no sensible client area.
    const PixelRect target = SettleUserResize(ToPixelRect(m_settledRect), ToPixelRect(now),
                                              NonClientSize{m_nonClientSize.x, m_nonClientSize.y},
                                              m_view->GetLabelMetrics(), m_panel->GetSize().x);
    m_settledRect = ToWxRect(target);
    if (target != ToPixelRect(now)) {
        SetSizeForRule(m_settledRect);
    }
}

}  // namespace zonero
