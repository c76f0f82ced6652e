#include "frame/window_sizing.h"

#include <utility>

#include <wx/utils.h>

#include "drawing/pixel_drawing.h"
#include "frame/sizing/width_rule.h"

namespace zonero {

namespace {

// How often the first place and size are asked for again, and how many settles a window
// manager has to place the window before it is taken as it stands.
constexpr int kPlacementRequests = 3;
constexpr int kPlacementWaits = 10;

}  // namespace

WindowSizing::WindowSizing(wxFrame& frame, Measures measures)
    : m_frame(frame), m_measures(std::move(measures)), m_settleTimer(&frame) {
    frame.Bind(wxEVT_SIZE, &WindowSizing::OnSize, this);
    frame.Bind(wxEVT_MOVE, &WindowSizing::OnMove, this);
    frame.Bind(wxEVT_SHOW, &WindowSizing::OnShow, this);
    frame.Bind(wxEVT_TIMER, &WindowSizing::OnSettleTimer, this, m_settleTimer.GetId());
}

void WindowSizing::Start(const wxRect& rect, bool maximized) {
    m_settledRect = rect;
    m_frame.SetSize(rect);
    if (maximized) {
        m_frame.Maximize();
        m_restoreStoredSize = true;
    }
}

bool WindowSizing::IsInNormalState() const {
    return !m_frame.IsMaximized() && !m_frame.IsIconized() && !m_frame.IsFullScreen();
}

wxSize WindowSizing::NormalSize() const {
    return IsInNormalState() ? m_frame.GetSize() : m_settledRect.GetSize();
}

void WindowSizing::OnSize(wxSizeEvent& event) {
    event.Skip();  // the frame lays out the view and the panel
    if (!m_frame.IsShown()) {
        return;  // the size asked for before showing is no resize; showing starts the timer
    }
    if (IsInNormalState()) {
        if (!m_ruleArmed && !m_settingOwnSize) {
            m_awaitingWindowManager = false;
        }
        Settle();
    } else {
        m_leftNormalState = true;
        m_settleTimer.Stop();
    }
}

// A move settles like a resize: only once it is over can a pure move (same size, the
// settled position follows) be told from a left edge dragged (new size, refused). The
// window system may report the move of a left-edge drag before its new size, so the
// size seen at the move itself decides nothing.
void WindowSizing::OnMove(wxMoveEvent& event) {
    if (m_frame.IsShown() && IsInNormalState()) {
        if (!m_ruleArmed && !m_settingOwnSize) {
            m_awaitingWindowManager = false;  // it has placed the window
        }
        Settle();
    }
    event.Skip();
}

void WindowSizing::OnShow(wxShowEvent& event) {
    if (event.IsShown() && !m_ruleArmed) {
        // The toolkit learns the frame a window manager draws around the window before it
        // shows it; with one, the window's place comes only once the manager has mapped it.
        m_awaitingWindowManager = !m_restoreStoredSize && m_measures.decorated();
        Settle();
    }
    event.Skip();
}

void WindowSizing::SetOwnSize(const wxRect& rect) {
    const bool outer = std::exchange(m_settingOwnSize, true);
    m_frame.SetSize(rect);
    m_settingOwnSize = outer;
}

bool WindowSizing::PlaceAsAsked() {
    if (m_awaitingWindowManager && m_placementWaits < kPlacementWaits) {
        ++m_placementWaits;
        Settle();
        return true;
    }
    if (m_frame.GetRect() == m_settledRect || m_placementRequests == kPlacementRequests) {
        return false;
    }
    ++m_placementRequests;
    SetOwnSize(m_settledRect);
    Settle();
    return true;
}

void WindowSizing::OnSettleTimer(wxTimerEvent&) {
    if (!IsInNormalState()) {
        return;
    }
    if (m_ruleArmed && wxGetMouseState().ButtonIsDown(wxMOUSE_BTN_ANY)) {
        // The player still holds the border: the window manager's configure after the
        // release, not this pause, ends the resize.
        Settle();
        return;
    }
    if (!m_ruleArmed && !m_restoreStoredSize && PlaceAsAsked()) {
        return;
    }
    const bool restored = std::exchange(m_leftNormalState, false);
    if (restored && std::exchange(m_restoreStoredSize, false) &&
        m_frame.GetSize() != m_settledRect.GetSize()) {
        // Started maximised, the window had no normal size of its own, and the window
        // system restores it to whatever it first asked for: bring back the stored one.
        SetSizeForRule(m_settledRect);
        return;
    }
    if (!m_ruleArmed || m_ruleApplied || restored) {
        // The size the window was first shown with, the size the rule just asked for
        // (or what the window system made of it) and a restored size are taken as they
        // are.
        m_settledRect = m_frame.GetRect();
        m_nonClientSize = m_frame.GetSize() - m_frame.GetClientSize();
        m_ruleArmed = true;
        m_ruleApplied = false;
        return;
    }
    ApplyWidthRule();
}

void WindowSizing::SetSizeForRule(const wxRect& rect) {
    m_ruleApplied = true;
    SetOwnSize(rect);
    Settle();  // also when the window system sends no size change back
}

void WindowSizing::ApplyWidthRule() {
    const wxRect now = m_frame.GetRect();
    if (now.GetSize() == m_settledRect.GetSize()) {
        m_settledRect = now;  // moved only
        return;
    }
    // The bars and borders as measured at the last settled size: a proposal too small
    // for the menu and status bars reports no sensible client area.
    const PixelRect target = SettleUserResize(ToPixelRect(m_settledRect), ToPixelRect(now),
                                              {m_nonClientSize.x, m_nonClientSize.y},
                                              m_measures.labelFont(), m_measures.panelWidth());
    m_settledRect = ToWxRect(target);
    if (target != ToPixelRect(now)) {
        SetSizeForRule(m_settledRect);
    }
}

}  // namespace zonero
