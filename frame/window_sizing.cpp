#include "frame/window_sizing.h"

#include <cmath>
#include <utility>

#include <gtk/gtk.h>
#include <wx/display.h>
#include <wx/utils.h>

#include "drawing/pixel_drawing.h"
#include "frame/sizing/window_size_limits.h"
#include "panel/clue_panel.h"
#include "res/dialog_template.h"
#include "view/board_view.h"
#include "view/label_metrics.h"

namespace zonero {

namespace {

// How often the first place and size are asked for again, and how many settles a window
// manager has to place the window before it is taken as it stands.
constexpr int kPlacementRequests = 3;
constexpr int kPlacementWaits = 10;

wxDisplay DisplayOf(const wxFrame& frame) {
    const int index = wxDisplay::GetFromWindow(&frame);
    return index == wxNOT_FOUND ? wxDisplay() : wxDisplay(static_cast<unsigned>(index));
}

wxSize Clamp(const wxFrame& frame, wxSize size, const wxDisplay& display) {
    const wxSize minimum = frame.GetMinSize();
    const PixelSize fit = ClampWindowSize({size.x, size.y}, {minimum.x, minimum.y},
                                          ToPixelRect(display.GetClientArea()));
    return {fit.width, fit.height};
}

// How many times its natural size the desktop draws text: a text scaling factor, as
// GDK_DPI_SCALE sets it, raises the screen's resolution above 96 dots per inch.
double TextScale() {
    const double resolution = gdk_screen_get_resolution(gdk_screen_get_default());
    return resolution > 0 ? resolution / 96.0 : 1.0;
}

}  // namespace

WindowSizing::WindowSizing(wxFrame& frame, const BoardView& view, const CluePanel& panel,
                           std::function<bool()> decorated)
    : m_frame(frame),
      m_view(view),
      m_panel(panel),
      m_decorated(std::move(decorated)),
      m_settleTimer(&frame) {
    frame.SetMinSize(MinimumSize());
    frame.Bind(wxEVT_SIZE, &WindowSizing::OnSize, this);
    frame.Bind(wxEVT_MOVE, &WindowSizing::OnMove, this);
    frame.Bind(wxEVT_SHOW, &WindowSizing::OnShow, this);
    frame.Bind(wxEVT_TIMER, &WindowSizing::OnSettleTimer, this, m_settleTimer.GetId());
}

wxSize WindowSizing::MinimumSize() const {
    const res::DialogTemplate& tmpl = res::kCluePanelTemplate;
    const wxSize panelSize = m_panel.ConvertDialogToPixels(wxSize(tmpl.cx, tmpl.cy));
    const PixelSize client =
        MinimumClientSize(m_view.GetLabelMetrics(), {panelSize.x, panelSize.y});
    return wxSize(client.width, client.height) + m_frame.GetSize() - m_frame.GetClientSize();
}

wxSize WindowSizing::FirstStartSize(wxSize defaultSize) const {
    const double scale = TextScale();
    const int panelWidth = m_panel.GetPanelWidth();
    const LabelMetrics font = m_view.GetLabelMetrics();
    const LabelMetrics natural =
        MeasureLabelMetrics(m_view.GetFont().Scaled(static_cast<float>(1 / scale)));
    const wxSize bars = m_frame.GetSize() - m_frame.GetClientSize();
    const ClientLayout scaled{{defaultSize.x - bars.x, defaultSize.y - bars.y}, font, panelWidth};
    // The menu bar and the status bar each hold a line of text, and grow with it.
    const int barsGrowth = 2 * (font.lineHeight - natural.lineHeight);
    const ClientLayout unscaled{{scaled.client.width, scaled.client.height + barsGrowth},
                                natural,
                                static_cast<int>(std::lround(panelWidth / scale))};
    const PixelSize client = FirstClientSize(unscaled, scaled);
    return wxSize(client.width, client.height) + bars;
}

void WindowSizing::Start(wxSize size, bool sizeStored, bool maximized) {
    const wxDisplay display;  // the main screen, where a new window opens
    const wxSize fit = Clamp(m_frame, sizeStored ? size : FirstStartSize(size), display);
    const wxRect rect = ToWxRect(PlaceWindow({fit.x, fit.y}, ToPixelRect(display.GetGeometry()),
                                             ToPixelRect(display.GetClientArea())));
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

wxSize WindowSizing::SizeToStore(wxSize normal) const {
    return Clamp(m_frame, normal, DisplayOf(m_frame));
}

void WindowSizing::OnSize(wxSizeEvent& event) {
    event.Skip();  // the frame lays out the view and the panel
    if (m_frame.IsBeingDeleted()) {
        return;  // the view and the panel may be gone already
    }
    // The menu and status bars have their real height only once the window is mapped, and
    // a wrapped menu bar changes it later.
    const wxSize minimum = MinimumSize();
    if (minimum != m_frame.GetMinSize()) {
        m_frame.SetMinSize(minimum);
    }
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
        m_awaitingWindowManager = !m_restoreStoredSize && m_decorated();
        Settle();
    }
    event.Skip();
}

void WindowSizing::SetOwnSize() {
    const bool outer = std::exchange(m_settingOwnSize, true);
    m_frame.SetSize(m_settledRect);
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
    SetOwnSize();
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
        SetSizeForRule();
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

void WindowSizing::SetSizeForRule() {
    m_ruleApplied = true;
    SetOwnSize();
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
                                              m_view.GetLabelMetrics(), m_panel.GetSize().x);
    m_settledRect = ToWxRect(target);
    if (target != ToPixelRect(now)) {
        SetSizeForRule();
    }
}

}  // namespace zonero
