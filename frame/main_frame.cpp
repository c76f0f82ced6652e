#include "frame/main_frame.h"

#include <algorithm>
#include <utility>

#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>

#include "app/splash/splash_wnd.h"
#include "dialogs/app_icon.h"
#include "dialogs/dialog_builder.h"
#include "dialogs/high_score_dlg.h"
#include "dialogs/modal_runner.h"
#include "dialogs/settings_change.h"
#include "dialogs/settings_dlg.h"
#include "dialogs/translated_text.h"
#include "frame/frame_size_limits.h"
#include "frame/game_texts.h"
#include "frame/good_job_dlg.h"
#include "frame/main_menu.h"
#include "frame/score_table/high_score_table.h"
#include "frame/width_rule.h"
#include "panel/clue_list_box.h"
#include "panel/clue_panel.h"
#include "res/resource_ids.h"
#include "res/string_table.h"
#include "store/preferences_store.h"
#include "store/profile_keys.h"
#include "store/settings_store.h"
#include "view/always_on_top.h"
#include "view/label_metrics.h"
#include "view/zonero_view.h"

namespace {

// A resize counts as settled when no size change has come for this long.
constexpr int kSettleMilliseconds = 200;
// The status bar draws a field's text this far inside each of the field's edges.
constexpr int kPaneTextMargin = 2;

// Read when shown: the language is chosen after static initialisation.
wxString IdleMessage() {
    return _("Ready");
}

wxString FromUtf8(const std::string& text) {
    return wxString::FromUTF8(text);
}

WindowRect ToWindowRect(const wxRect& rc) {
    return {rc.x, rc.y, rc.width, rc.height};
}

wxRect ToWxRect(const WindowRect& rc) {
    return {rc.x, rc.y, rc.width, rc.height};
}

// The caption is the application title alone, the first field of the main string.
wxString AppTitle() {
    const std::string& str = res::LoadString(res::IDR_MAINFRAME);
    return FromUtf8(str.substr(0, str.find('\n')));
}

}  // namespace

CMainFrame::CMainFrame(zonero::Game& game, SecretSource nextSecret)
    : wxFrame(nullptr, wxID_ANY, AppTitle()),
      m_game(game),
      m_nextSecret(std::move(nextSecret)),
      m_preferencesAsRead(LoadPreferences(Profile())),
      m_preferences(m_preferencesAsRead),
      m_settleTimer(this),
      m_clueJudge([this](std::uint64_t generation, const zonero::ClueVerdict& verdict) {
          // On the judge's thread: the answer travels to the window's own.
          CallAfter([this, generation, verdict] { OnClueVerdict(generation, verdict); });
      }) {
    // Dialog units, and with them the panel's layout, follow the top-level window's font.
    // An own font is not inherited, so the view keeps its label font.
    SetOwnFont(DialogFont());
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));

    SetMenuBar(CreateMainMenu());
    for (const int command : MenuCommands()) {
        Bind(wxEVT_MENU, &CMainFrame::OnMenuItem, this, MenuItemIdOf(command));
        Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateMenuItem, this, MenuItemIdOf(command));
    }
    SetAcceleratorTable(CreateMainAccelerators());
    BindKeyOnlyCommands(*this);
    CreateStatusPanes();

    m_pPanel = new CCluePanel(this, m_game, m_preferences);
    m_pView = new CZoneroView(this, m_game, m_preferences);
    m_pPanel->SetMinSize(wxSize(m_pPanel->GetPanelWidth(), -1));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_pView, 1, wxEXPAND);
    sizer->Add(m_pPanel, 0, wxEXPAND);
    SetSizer(sizer);
    AttachPanelPrompts();

    // Outer size from the store, centred on the screen.
    zonero::KeepMinimumFrameSize(*this, *m_pView, *m_pPanel);
    m_rcSettled = zonero::StartRect(*this, wxSize(m_preferences.width, m_preferences.height));
    SetSize(m_rcSettled);
    if (m_preferences.maximized) {
        Maximize();
        m_bRestoreStoredSize = true;
    }

    Bind(wxEVT_TIMER, &CMainFrame::OnSettleTimer, this, m_settleTimer.GetId());
    SetIcons(AppIconBundle());

    m_game.AddListener(*this);

    // Up while the first board is prepared, before the window is first shown.
    CSplashWnd::ShowSplash(this);
}

CMainFrame::~CMainFrame() {
    m_game.RemoveListener(*this);
}

void CMainFrame::OnGameChanged(zonero::GameChange change, int) {
    if (change == zonero::GameChange::NewGame || change == zonero::GameChange::ClueAdded) {
        UpdateHintsPane();
    }
    if (change == zonero::GameChange::NewGame) {
        ForgetAid();
    } else if (change == zonero::GameChange::ClueAdded && m_preferences.cluesFixBoard) {
        AskClueJudge();
    }
}

wxString CMainFrame::RestingMessage() const {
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

void CMainFrame::ShowAidMessage(AidMessage message) {
    if (message == m_aidMessage) {
        return;
    }
    m_aidMessage = message;
    // A menu's or a control's prompt keeps the pane until it ends.
    if (m_bMenuWidened || m_pPromptControl != nullptr) {
        m_bAidMessagePending = true;
        return;
    }
    SetStatusText(RestingMessage(), 0);
}

void CMainFrame::AskClueJudge() {
    if (m_game.Clues().empty()) {
        return;
    }
    // Until the answer comes the pane rests: the last answer was for fewer clues. The
    // marks stay, since more clues only rule out more.
    ShowAidMessage(AidMessage::None);
    m_clueJudge.Ask(m_game.Clues(), m_game.Secret());
}

void CMainFrame::OnClueVerdict(std::uint64_t generation, const zonero::ClueVerdict& verdict) {
    if (!m_clueJudge.IsCurrent(generation) || !m_preferences.cluesFixBoard) {
        return;
    }
    ShowAidMessage(verdict.fixed ? AidMessage::Fixed : AidMessage::Several);
    m_pView->SetRuledOut(verdict.ruledOut);
}

void CMainFrame::ForgetAid() {
    m_clueJudge.Forget();
    ShowAidMessage(AidMessage::None);
    m_pView->SetRuledOut({});
}

CClueListBox& CMainFrame::GetClueList() {
    return m_pPanel->ClueList();
}

void CMainFrame::CreateStatusPanes() {
    wxStatusBar* bar = CreateStatusBar(2, wxSTB_DEFAULT_STYLE);
    const std::array styles = {wxSB_FLAT, wxSB_NORMAL};
    bar->SetStatusStyles(static_cast<int>(styles.size()), styles.data());
    bar->SetStatusText(IdleMessage(), 0);
    SetHintsPane(zonero::TranslatedText(res::LoadString(res::ID_INDICATOR_HINTS)));
}

// Buttons and the list show their prompt in the message pane while the pointer rests
// on them, and the part after the prompt's line feed as a tooltip.
void CMainFrame::AttachPanelPrompts() {
    for (const int id : {res::IDC_SUBMIT_GUESS, res::ID_FILE_NEW, res::IDC_CLUE_LIST}) {
        wxWindow* control = m_pPanel->FindControl(id);
        if (control == nullptr) {
            continue;
        }
        const wxString str = zonero::TranslatedText(res::LoadString(id));
        if (const wxString tip = str.AfterFirst('\n'); !tip.empty()) {
            control->SetToolTip(tip);
        }
        const wxString prompt = str.BeforeFirst('\n');
        control->Bind(wxEVT_ENTER_WINDOW, [this, control, prompt](wxMouseEvent& event) {
            SetStatusText(prompt, 0);
            m_pPromptControl = control;
            event.Skip();
        });
        control->Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& event) {
            EndPanelPrompt();
            event.Skip();
        });
    }
}

void CMainFrame::EndPanelPrompt() {
    SetStatusText(RestingMessage(), 0);
    m_pPromptControl = nullptr;
    m_bAidMessagePending = false;
}

void CMainFrame::SetHintsPane(const wxString& text) {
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

void CMainFrame::UpdateHintsPane() {
    const int hints = m_game.HintCount();
    // The size grip, measured by the bar's height, shares the pane; a window manager
    // may map the window, and give the bar its height, only after the first update.
    const int barHeight = GetStatusBar()->GetClientSize().y;
    if ((hints == m_nShownHints && barHeight == m_nShownBarHeight) || m_bMenuWidened) {
        return;
    }
    // While the window is first mapped the bar can be too low for its panes, and setting
    // a pane's text then repaints a negative rectangle; the bar's next height comes back here.
    wxRect pane;
    if (!GetStatusBar()->GetFieldRect(kHintsPane, pane) || pane.IsEmpty()) {
        return;
    }
    m_nShownHints = hints;
    m_nShownBarHeight = barHeight;
    SetHintsPane(FromUtf8(HintsPaneText(hints)));
}

void CMainFrame::OnIdle(wxIdleEvent& event) {
    // The count comes with each change of the game; this catches the status bar's
    // height, which a window manager may set only after the first update.
    UpdateHintsPane();
    // A control disabled under the pointer reports no leaving; the prompt ends anyway
    // once the pointer is elsewhere.
    if (m_pPromptControl != nullptr &&
        !m_pPromptControl->GetScreenRect().Contains(wxGetMousePosition())) {
        EndPanelPrompt();
    }
    // After a menu has closed, and the toolkit has put back what the pane said before.
    if (m_bAidMessagePending && !m_bMenuWidened && m_pPromptControl == nullptr) {
        m_bAidMessagePending = false;
        SetStatusText(RestingMessage(), 0);
    }
    event.Skip();
}

void CMainFrame::OnMenuOpen(wxMenuEvent& event) {
    wxStatusBar* bar = GetStatusBar();
    if (!m_bMenuWidened && bar->GetFieldsCount() == 2) {
        m_cxSavedPanes = {bar->GetStatusWidth(0), bar->GetStatusWidth(kHintsPane)};
        m_strSavedHintsPane = bar->GetStatusText(kHintsPane);
        const int style = wxSB_FLAT;
        bar->SetFieldsCount(1);
        bar->SetStatusStyles(1, &style);
        m_bMenuWidened = true;
    }
    event.Skip();
}

void CMainFrame::OnMenuClose(wxMenuEvent& event) {
    if (m_bMenuWidened) {
        wxStatusBar* bar = GetStatusBar();
        const std::array styles = {wxSB_FLAT, wxSB_NORMAL};
        bar->SetFieldsCount(2, m_cxSavedPanes.data());
        bar->SetStatusStyles(static_cast<int>(styles.size()), styles.data());
        bar->SetStatusText(m_strSavedHintsPane, kHintsPane);
        m_bMenuWidened = false;
    }
    event.Skip();
}

void CMainFrame::OnMenuItem(wxCommandEvent& event) {
    wxCommandEvent command(wxEVT_MENU, CommandOfMenuItem(event.GetId()));
    command.SetEventObject(event.GetEventObject());
    ProcessWindowEvent(command);
}

void CMainFrame::OnUpdateMenuItem(wxUpdateUIEvent& event) {
    wxUpdateUIEvent update(CommandOfMenuItem(event.GetId()));
    update.SetEventObject(event.GetEventObject());
    if (!ProcessWindowEvent(update)) {
        return;
    }
    if (update.GetSetEnabled()) {
        event.Enable(update.GetEnabled());
    }
    if (update.GetSetText()) {
        event.SetText(update.GetText());
    }
}

void CMainFrame::OnNewGame(wxCommandEvent&) {
    m_game.NewGame(m_nextSecret());
}

void CMainFrame::OnUpdateSubmitGuess(wxUpdateUIEvent& event) {
    event.Enable(!m_game.IsSubmitted());
}

void CMainFrame::OnSettings(wxCommandEvent&) {
    CClueListBox& list = GetClueList();
    const InterfaceSettings current{
        m_preferences.textMode ? 1 : 0, m_preferences.highlightMode ? 1 : 0,
        m_preferences.swapButtons ? 1 : 0, m_preferences.alwaysOnTop ? 1 : 0};
    CSettingsDlg dlg(this);
    dlg.SetFields(FieldsForDialog(current));
    dlg.m_bCluesFixBoard = m_preferences.cluesFixBoard ? 1 : 0;
    if (RunModal(dlg) != wxID_OK) {
        return;
    }
    const SettingsChange change = ApplySettingsDialog(current, dlg.GetFields());
    if (change.bRepaintClueList) {
        list.Refresh(true);
    }
    if (change.topmost != TopmostChange::None) {
        ApplyAlwaysOnTop(this, change.topmost == TopmostChange::On);
    }
    // Stored when the window closes, with whatever else changed.
    m_preferences.textMode = change.next.nTextMode != 0;
    m_preferences.highlightMode = change.next.nHighlightMode != 0;
    m_preferences.swapButtons = change.next.bSwapButtons != 0;
    m_preferences.alwaysOnTop = change.next.bAlwaysOnTop != 0;
    const bool aid = dlg.m_bCluesFixBoard != 0;
    if (aid != m_preferences.cluesFixBoard) {
        m_preferences.cluesFixBoard = aid;
        if (aid) {
            AskClueJudge();  // the clues so far
        } else {
            ForgetAid();
        }
    }
}

void CMainFrame::OnHighScore(wxCommandEvent&) {
    CHighScoreDlg dlg(this);
    RunModal(dlg);
}

void CMainFrame::OnSubmitGuess(wxCommandEvent&) {
    // A submitted game is over whether or not the guess is right: the board freezes and
    // shows the wrong squares before anything else happens.
    const CSettingsStore& store = Profile();
    const int hints = m_game.HintCount();
    switch (m_game.Submit(LastRowScore(store))) {
        case zonero::SubmissionOutcome::Wrong:
            return;
        case zonero::SubmissionOutcome::RightNotQualifying: {
            wxMessageDialog box(this, FromUtf8(GoodJobBoxMessage(hints)), _("Good Job"),
                                wxOK | wxICON_NONE);
            RunModal(box);
            return;
        }
        case zonero::SubmissionOutcome::RightQualifying:
            break;
    }
    CGoodJobDlg dlg(this);
    dlg.m_strMessage = FromUtf8(GoodJobDialogMessage(hints));
    dlg.m_strName = FromUtf8(
        store.GetProfileString(profile::kSettings, profile::kLastUser, profile::kDefaultLastUser));
    // OK, Escape and the close box all enter the game; only OK takes an edited name.
    RunModal(dlg);
    EnterHighScore(store, dlg.m_strName.utf8_string(), hints);
}

// Tab and Shift+Tab go round the board, "Submit Guess", "New Game" and the clue list in
// that order; the frame is no dialog, so the toolkit would not take the board along.
void CMainFrame::OnCharHook(wxKeyEvent& event) {
    if (event.GetKeyCode() != WXK_TAB || event.ControlDown() || event.AltDown()) {
        event.Skip();
        return;
    }
    const std::array<wxWindow*, 4> order = {m_pView, m_pPanel->FindControl(res::IDC_SUBMIT_GUESS),
                                            m_pPanel->FindControl(res::ID_FILE_NEW),
                                            &GetClueList()};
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

// Painting moves only: a hint counts for the score and is never taken back.
void CMainFrame::OnUndo(wxCommandEvent&) {
    m_game.Undo();
}

void CMainFrame::OnRedo(wxCommandEvent&) {
    m_game.Redo();
}

void CMainFrame::OnClearGuess(wxCommandEvent&) {
    m_game.ClearGuess();
}

void CMainFrame::OnAppExit(wxCommandEvent&) {
    Close();
}

bool CMainFrame::IsInNormalState() const {
    return !IsMaximized() && !IsIconized() && !IsFullScreen();
}

wxSize CMainFrame::GetNormalSize() const {
    return IsInNormalState() ? GetSize() : m_rcSettled.GetSize();
}

void CMainFrame::OnClose(wxCloseEvent& event) {
    const wxSize normal = zonero::SizeToStore(*this, GetNormalSize());
    m_preferences.width = normal.x;
    m_preferences.height = normal.y;
    m_preferences.maximized = IsMaximized();
    SavePreferences(Profile(), m_preferencesAsRead, m_preferences);
    m_settleTimer.Stop();
    event.Skip();  // the base class destroys the window, which ends the program
}

void CMainFrame::OnSize(wxSizeEvent& event) {
    event.Skip();  // the base class lays out the view and the panel
    if (!IsShown()) {
        return;  // the size asked for before showing is no resize; showing starts the timer
    }
    if (IsInNormalState()) {
        m_settleTimer.StartOnce(kSettleMilliseconds);
    } else {
        m_bLeftNormalState = true;
        m_settleTimer.Stop();
    }
}

// A move settles like a resize: only once it is over can a pure move (same size, the
// settled position follows) be told from a left edge dragged (new size, refused). The
// window system may report the move of a left-edge drag before its new size, so the
// size seen at the move itself decides nothing.
void CMainFrame::OnMove(wxMoveEvent& event) {
    if (m_bRuleArmed && IsShown() && IsInNormalState()) {
        m_settleTimer.StartOnce(kSettleMilliseconds);
    }
    event.Skip();
}

void CMainFrame::OnShow(wxShowEvent& event) {
    if (event.IsShown() && !m_bRuleArmed) {
        m_settleTimer.StartOnce(kSettleMilliseconds);
    }
    event.Skip();
}

void CMainFrame::OnSettleTimer(wxTimerEvent&) {
    if (!IsInNormalState()) {
        return;
    }
    const bool restored = std::exchange(m_bLeftNormalState, false);
    if (restored && std::exchange(m_bRestoreStoredSize, false) &&
        GetSize() != m_rcSettled.GetSize()) {
        // Started maximised, the window had no normal size of its own, and the window
        // system restores it to whatever it first asked for: bring back the stored one.
        SetSizeForRule(m_rcSettled);
        return;
    }
    if (!m_bRuleArmed || m_bRuleApplied || restored) {
        // The size the window was first shown with, the size the rule just asked for
        // (or what the window system made of it) and a restored size are taken as they
        // are.
        m_rcSettled = GetRect();
        m_szNonClient = GetSize() - GetClientSize();
        m_bRuleArmed = true;
        m_bRuleApplied = false;
        return;
    }
    ApplyWidthRule();
}

void CMainFrame::SetSizeForRule(const wxRect& rect) {
    m_bRuleApplied = true;
    SetSize(rect);
    // Also when the window system sends no size change back.
    m_settleTimer.StartOnce(kSettleMilliseconds);
}

void CMainFrame::ApplyWidthRule() {
    const wxRect now = GetRect();
    if (now.GetSize() == m_rcSettled.GetSize()) {
        m_rcSettled = now;  // moved only
        return;
    }
    wxClientDC dc(m_pView);
    dc.SetFont(m_pView->GetFont());
    const LabelMetrics label = MeasureLabelMetrics(dc);
    // The bars and borders as measured at the last settled size: a proposal too small
    // for the menu and status bars reports no sensible client area.
    const WindowRect target = SettleUserResize(ToWindowRect(m_rcSettled), ToWindowRect(now),
                                               NonClientSize{m_szNonClient.x, m_szNonClient.y},
                                               RuleFontMeasures{label.lineHeight, label.widestChar},
                                               m_pPanel->GetSize().x);
    m_rcSettled = ToWxRect(target);
    if (target != ToWindowRect(now)) {
        SetSizeForRule(m_rcSettled);
    }
}

wxBEGIN_EVENT_TABLE(CMainFrame, wxFrame)
    EVT_MENU(res::ID_FILE_NEW, CMainFrame::OnNewGame)
    EVT_BUTTON(res::ID_FILE_NEW, CMainFrame::OnNewGame)
    EVT_BUTTON(res::IDC_SUBMIT_GUESS, CMainFrame::OnSubmitGuess)
    EVT_UPDATE_UI(res::IDC_SUBMIT_GUESS, CMainFrame::OnUpdateSubmitGuess)
    EVT_MENU(res::ID_SETTINGS, CMainFrame::OnSettings)
    EVT_MENU(res::ID_HIGH_SCORE, CMainFrame::OnHighScore)
    EVT_MENU(res::ID_APP_EXIT, CMainFrame::OnAppExit)
    EVT_CLOSE(CMainFrame::OnClose)
    EVT_SIZE(CMainFrame::OnSize)
    EVT_MOVE(CMainFrame::OnMove)
    EVT_SHOW(CMainFrame::OnShow)
    EVT_IDLE(CMainFrame::OnIdle)
    EVT_MENU_OPEN(CMainFrame::OnMenuOpen)
    EVT_MENU_CLOSE(CMainFrame::OnMenuClose)
    EVT_CHAR_HOOK(CMainFrame::OnCharHook)
    EVT_MENU(res::ID_EDIT_UNDO, CMainFrame::OnUndo)
    EVT_MENU(res::ID_EDIT_REDO, CMainFrame::OnRedo)
    EVT_MENU(res::ID_CLEAR_GUESS, CMainFrame::OnClearGuess)
wxEND_EVENT_TABLE()
