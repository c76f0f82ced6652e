#include "frame/main_frame.h"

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
#include "dialogs/modal_runner.h"
#include "frame/game_texts.h"
#include "frame/good_job_dlg.h"
#include "frame/main_menu.h"
#include "frame/score_table/high_score_table.h"
#include "frame/width_rule.h"
#include "panel/clue_list_box.h"
#include "panel/clue_panel.h"
#include "res/resource_ids.h"
#include "res/string_table.h"
#include "store/profile_keys.h"
#include "store/settings_store.h"
#include "view/label_metrics.h"
#include "view/zonero_view.h"

namespace {

// A resize counts as settled when no size change has come for this long.
constexpr int kSettleMilliseconds = 200;
// The status bar draws a field's text this far inside each of the field's edges.
constexpr int kPaneTextMargin = 2;

const wxString kIdleMessage = "Ready";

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

CMainFrame::CMainFrame(CZoneroDoc& doc)
    : wxFrame(nullptr, wxID_ANY, AppTitle()), m_doc(doc), m_settleTimer(this) {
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
    CreateStatusPanes();

    // The view finds the clue list and the tallies among its parent's descendants, so
    // the panel comes first.
    m_pPanel = new CCluePanel(this);
    m_pView = new CZoneroView(this, m_doc);
    m_pPanel->SetMinSize(wxSize(m_pPanel->GetPanelWidth(), -1));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_pView, 1, wxEXPAND);
    sizer->Add(m_pPanel, 0, wxEXPAND);
    SetSizer(sizer);
    AttachPanelPrompts();

    // Outer size from the store, centred on the screen.
    const CSettingsStore& store = Profile();
    const int width =
        store.GetProfileInt(profile::kSettings, profile::kWidth, profile::kDefaultWidth);
    const int height =
        store.GetProfileInt(profile::kSettings, profile::kHeight, profile::kDefaultHeight);
    const wxSize screen = wxGetDisplaySize();
    m_rcSettled = wxRect((screen.x - width) / 2, (screen.y - height) / 2, width, height);
    SetSize(m_rcSettled);
    if (store.GetProfileInt(profile::kSettings, profile::kMaximized, profile::kDefaultMaximized) !=
        0) {
        Maximize();
        m_bRestoreStoredSize = true;
    }

    Bind(wxEVT_TIMER, &CMainFrame::OnSettleTimer, this, m_settleTimer.GetId());
    SetIcons(AppIconBundle());

    // Up while the first board is prepared, before the window is first shown.
    CSplashWnd::ShowSplash(this);
}

CMainFrame::~CMainFrame() = default;

CClueListBox& CMainFrame::GetClueList() {
    return m_pPanel->ClueList();
}

void CMainFrame::CreateStatusPanes() {
    wxStatusBar* bar = CreateStatusBar(2, wxSTB_DEFAULT_STYLE);
    const std::array styles = {wxSB_FLAT, wxSB_NORMAL};
    bar->SetStatusStyles(static_cast<int>(styles.size()), styles.data());
    bar->SetStatusText(kIdleMessage, 0);
    SetHintsPane(FromUtf8(res::LoadString(res::ID_INDICATOR_HINTS)));
}

// Buttons and the list show their prompt in the message pane while the pointer rests
// on them, and the part after the prompt's line feed as a tooltip.
void CMainFrame::AttachPanelPrompts() {
    for (const int id : {res::IDC_SUBMIT_GUESS, res::ID_FILE_NEW, res::IDC_CLUE_LIST}) {
        wxWindow* control = m_pPanel->FindControl(id);
        if (control == nullptr) {
            continue;
        }
        const std::string& str = res::LoadString(id);
        if (const std::string tip = res::TooltipOf(str); !tip.empty()) {
            control->SetToolTip(FromUtf8(tip));
        }
        const wxString prompt = FromUtf8(res::PromptOf(str));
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
    SetStatusText(kIdleMessage, 0);
    m_pPromptControl = nullptr;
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
    const int hints = static_cast<int>(GetClueList().GetEntryCount());
    // The size grip, measured by the bar's height, shares the pane; a window manager
    // may map the window, and give the bar its height, only after the first update.
    const int barHeight = GetStatusBar()->GetClientSize().y;
    if ((hints == m_nShownHints && barHeight == m_nShownBarHeight) || m_bMenuWidened) {
        return;
    }
    m_nShownHints = hints;
    m_nShownBarHeight = barHeight;
    SetHintsPane(FromUtf8(HintsPaneText(hints)));
}

void CMainFrame::OnIdle(wxIdleEvent& event) {
    UpdateHintsPane();
    // A control disabled under the pointer reports no leaving; the prompt ends anyway
    // once the pointer is elsewhere.
    if (m_pPromptControl != nullptr &&
        !m_pPromptControl->GetScreenRect().Contains(wxGetMousePosition())) {
        EndPanelPrompt();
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
    m_pView->OnNewGame();
}

void CMainFrame::OnUpdateSubmitGuess(wxUpdateUIEvent& event) {
    event.Enable(m_pView->CanSubmit());
}

// The view owns the interface settings and opens the Game menu's two dialogs.
void CMainFrame::OnSettings(wxCommandEvent&) {
    m_pView->OnSettings();
}

void CMainFrame::OnHighScore(wxCommandEvent&) {
    m_pView->OnHighScore();
}

void CMainFrame::OnSubmitGuess(wxCommandEvent&) {
    // A submitted game is over whether or not the guess is right: the view freezes and
    // shows the wrong squares before anything else happens.
    m_pView->SetRevealed(true);
    if (!BoardsEqual(m_doc.m_guessBoard, m_doc.m_secretBoard)) {
        return;
    }
    const int hints = static_cast<int>(GetClueList().GetEntryCount());
    const CSettingsStore& store = Profile();
    if (!Qualifies(store, hints)) {
        wxMessageDialog box(this, FromUtf8(GoodJobBoxMessage(hints)), "Good Job",
                            wxOK | wxICON_NONE);
        RunModal(box);
        return;
    }
    CGoodJobDlg dlg(this);
    dlg.m_strMessage = FromUtf8(GoodJobDialogMessage(hints));
    dlg.m_strName = FromUtf8(
        store.GetProfileString(profile::kSettings, profile::kLastUser, profile::kDefaultLastUser));
    // OK, Escape and the close box all enter the game; only OK takes an edited name.
    RunModal(dlg);
    const std::string name = dlg.m_strName.utf8_string();
    InsertHighScore(name, hints);
    store.WriteProfileString(profile::kSettings, profile::kLastUser, name);
}

void CMainFrame::InsertHighScore(std::string name, int hints) {
    ::InsertHighScore(Profile(), std::move(name), hints);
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
    const CSettingsStore& store = Profile();
    const wxSize normal = GetNormalSize();
    store.WriteProfileInt(profile::kSettings, profile::kWidth, normal.x);
    store.WriteProfileInt(profile::kSettings, profile::kHeight, normal.y);
    store.WriteProfileInt(profile::kSettings, profile::kMaximized, IsMaximized() ? 1 : 0);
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

// A pure move keeps the settled size, so the settled position follows it. A move that
// comes with a new size (a left edge dragged) leaves the old position for the rule.
void CMainFrame::OnMove(wxMoveEvent& event) {
    if (m_bRuleArmed && IsInNormalState() && GetSize() == m_rcSettled.GetSize()) {
        m_rcSettled.SetPosition(GetPosition());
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

// clang-format off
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
wxEND_EVENT_TABLE()
