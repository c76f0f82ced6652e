#pragma once

#include <functional>

#include <wx/frame.h>
#include <wx/timer.h>

#include "view/geometry/board_layout.h"

namespace zonero {

// The main window's place and size: the first ones asked for until a window manager has
// placed the window, its width kept matched to its height once a resize by the player
// has settled, and the normal-state size to store. The rule runs once a resize has
// settled, since the toolkit reports no sizing in progress on every platform.
class WindowSizing {
public:
    // What the width rule reads, as it is at the moment it runs.
    struct Measures {
        std::function<LabelMetrics()> labelFont;
        std::function<int()> panelWidth;
        // Whether a window manager draws a frame around the window.
        std::function<bool()> decorated;
    };

    WindowSizing(wxFrame& frame, Measures measures);

    // The first place and size, from the store; maximised as it was stored.
    void Start(const wxRect& rect, bool maximized);
    // The outer size of the window in its normal (not maximised) state.
    wxSize NormalSize() const;
    void Stop() { m_settleTimer.Stop(); }

private:
    bool IsInNormalState() const;
    void OnSize(wxSizeEvent& event);
    void OnMove(wxMoveEvent& event);
    void OnShow(wxShowEvent& event);
    void OnSettleTimer(wxTimerEvent& event);
    // Asks again for the first place and size until the window has them; false once it
    // has, or once asking has not helped.
    bool PlaceAsAsked();
    void ApplyWidthRule();
    void SetSizeForRule(const wxRect& rect);
    void SetOwnSize(const wxRect& rect);
    void Settle() { m_settleTimer.StartOnce(kSettleMilliseconds); }

    // A resize counts as settled when no size change has come for this long.
    static constexpr int kSettleMilliseconds = 200;

    wxFrame& m_frame;
    Measures m_measures;
    wxTimer m_settleTimer;
    // The window as it last settled in its normal state: the base of the width rule and
    // the size stored on close.
    wxRect m_settledRect;
    wxSize m_nonClientSize;  // outer minus client size at m_settledRect
    bool m_ruleArmed = false;
    bool m_ruleApplied = false;        // the last size change was the rule's own
    bool m_restoreStoredSize = false;  // started maximised: no normal size seen yet
    bool m_leftNormalState = false;    // maximised or minimised since the last settle
    // Until the first settle: a window manager places a new window once it maps it, after
    // the toolkit has shown it, and may map it where and as large as the toolkit's
    // placeholder was; its first configure is no choice of the player's.
    bool m_awaitingWindowManager = false;
    int m_placementRequests = 0;    // how often the first place and size were asked again
    int m_placementWaits = 0;       // settles spent waiting for the window manager
    bool m_settingOwnSize = false;  // the size and move events come from SetOwnSize
};

}  // namespace zonero
