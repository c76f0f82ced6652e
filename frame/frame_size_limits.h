#pragma once

#include <wx/gdicmn.h>

#include "frame/sizing/width_rule.h"

class wxFrame;
class wxWindow;

namespace zonero {

class BoardView;

// The main window's size limits (window_size_limits.h) applied to the real window: the
// fonts of the board's labels and of the panel, the bars and borders as the toolkit
// reports them, and the work area of the screen the window is on.

// Keeps the smallest outer size of `frame` at the one that shows the whole board at its
// smallest playable squares and the whole panel, from now on and whenever the frame's
// bars or borders change their size. `view` draws the board, `panel` is the clue panel.
void KeepMinimumFrameSize(wxFrame& frame, const BoardView& view, const wxWindow& panel);

// The default outer size for a first start, where no size is stored: grown where the
// desktop draws text larger than its natural size, so that the board keeps the squares the
// default gives it at the natural size while the text, the bars and the clue panel, `panelWidth`
// pixels wide, grow.
wxSize FirstStartSize(const wxFrame& frame, const BoardView& view, int panelWidth,
                      wxSize defaultSize);

// Where the window starts: `stored` raised to the frame's minimum size and lowered to the
// work area of the main screen, centred on that screen and inside its work area.
wxRect StartRect(const wxFrame& frame, wxSize stored);

// `normal` made fit the same way for the screen the frame is on now, so that a size that
// could not be used is never written back.
wxSize SizeToStore(const wxFrame& frame, wxSize normal);

}  // namespace zonero
