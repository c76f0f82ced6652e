#pragma once

#include <functional>

#include <wx/frame.h>
#include <wx/timer.h>

namespace zonero {

class BoardView;
class CluePanel;

// The main window's place and size: the first ones, asked for until a window manager has
// placed the window; the smallest size, which shows the whole board at its smallest
// playable squares and the whole panel; the width kept matched to the height once a resize
// by the player has settled; and the normal-state size to store. The rule runs once a
// resize has settled, since the toolkit reports no sizing in progress on every platform.
class WindowSizing {
public:
    // `view` draws the board and `panel` is the clue panel beside it; `decorated` tells
    // whether a window manager draws a frame around the window.
    WindowSizing(wxFrame& frame, const BoardView& view, const CluePanel& panel,
                 std::function<bool()> decorated);

    // The first place and size: `size` raised to the minimum size and lowered to the work
    // area of the main screen, centred on that screen; maximised as it was stored. Where no
    // size is stored, `size` is the default and grows where the desktop draws text larger
    // than its natural size, so that the board keeps the squares the default gives it.
    void Start(wxSize size, bool sizeStored, bool maximized);
    // The outer size of the window in its normal (not maximised) state.
    wxSize NormalSize() const;
    // `normal` made fit the same way for the screen the window is on now, so that a size
    // that could not be used is never written back.
    wxSize SizeToStore(wxSize normal) const;
    void Stop() { m_settleTimer.Stop(); }

private:
    wxSize MinimumSize() const;
    wxSize FirstStartSize(wxSize defaultSize) const;
    bool IsInNormalState() const;
    void OnSize(wxSizeEvent& event);
    void OnMove(wxMoveEvent& event);
    void OnShow(wxShowEvent& event);
    void OnSettleTimer(wxTimerEvent& event);
    // Asks again for the first place and size until the window has them; false once it
    // has, or once asking has not helped.
    bool PlaceAsAsked();
    void ApplyWidthRule();
    // Each asks for m_settledRect.
    void SetSizeForRule();
    void SetOwnSize();
    void Settle() { m_settleTimer.StartOnce(kSettleMilliseconds); }

    // A resize counts as settled when no size change has come for this long.
    static constexpr int kSettleMilliseconds = 200;

    wxFrame& m_frame;
    const BoardView& m_view;
    const CluePanel& m_panel;
    std::function<bool()> m_decorated;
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
